<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TCheckedOutput</name>
    <message>
        <source>Only part of the report reached the file, the disk may be full (%1).</source>
        <translation>Nur ein Teil des Berichts hat die Datei erreicht, der Datenträger ist vielleicht voll (%1).</translation>
    </message>
    <message>
        <source>The report cannot be made: %1. Choose a lower PDF Resolution.</source>
        <translation>Der Bericht kann nicht erstellt werden: %1. Wählen Sie eine niedrigere PDF Resolution.</translation>
    </message>
    <message>
        <source>The report came out damaged, so it was not saved: %1.</source>
        <translation>Der Bericht ist beschädigt und wurde deshalb nicht gespeichert: %1.</translation>
    </message>
</context>
<context>
    <name>TCopyPositionAction</name>
    <message>
        <source>Copy &amp;Position</source>
        <translation>&amp;Position kopieren</translation>
    </message>
    <message>
        <source>Copy where the photo was taken, as a geo: link</source>
        <translation>Kopiert, wo das Foto aufgenommen wurde, als geo:-Link</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 was opened by %2 on %3 (%4, process %5). When two windows save one document, each saves over the other&apos;s changes.</source>
        <translation>%1 wurde von %2 auf %3 geöffnet (%4, Prozess %5). Wenn zwei Fenster ein Dokument speichern, überschreibt jedes die Änderungen des anderen.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Select a Plotsheet file to open</source>
        <translation>Plotsheet-Datei zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Plotsheet files (*.plotsheet *.pbd)</source>
        <translation>Plotsheet-Dateien (*.plotsheet *.pbd)</translation>
    </message>
    <message>
        <source>Imported the legacy document %1</source>
        <translation>Das alte Dokument %1 wurde importiert</translation>
    </message>
    <message>
        <source>Error Loading Data</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>The legacy Plotboard file cannot be loaded</source>
        <translation>Die alte Plotboard-Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Open cancelled</source>
        <translation>Öffnen abgebrochen</translation>
    </message>
    <message>
        <source>The Plotboard file cannot be loaded</source>
        <translation>Die Plotboard-Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 is no document file; it is taken off the list of recent files.</source>
        <translation>%1 ist keine Dokumentdatei; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent files.</source>
        <translation>%1 existiert nicht mehr; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Speichern abgebrochen</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened.</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Save plotboard file</source>
        <translation>Plotboard-Datei speichern</translation>
    </message>
    <message>
        <source>Plotboard Files (*.plotsheet)</source>
        <translation>Plotboard-Dateien (*.plotsheet)</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Error Saving Data</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The Plotboard file cannot be saved.</source>
        <translation>Die Plotboard-Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 wird geöffnet ...</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>%1 aus %2 geöffnet</translation>
    </message>
    <message>
        <source>Document Opened With Changes</source>
        <translation>Dokument mit Änderungen geöffnet</translation>
    </message>
    <message>
        <source>%1 was opened, but not every part of it as stored:</source>
        <translation>%1 wurde geöffnet, aber nicht jeder Teil so, wie er gespeichert war:</translation>
    </message>
    <message>
        <source>%1 cannot be kept from a second window: %2</source>
        <translation>%1 kann nicht vor einem zweiten Fenster geschützt werden: %2</translation>
    </message>
    <message>
        <source>%1 is open in another window</source>
        <translation>%1 ist in einem anderen Fenster geöffnet</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Choose another name to save the document.</source>
        <translation>Wählen Sie einen anderen Namen, um das Dokument zu speichern.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>The recovery copy could not be discarded: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht verworfen werden: %1</translation>
    </message>
    <message>
        <source>The recovery copy cannot be opened; it is kept for the next start.</source>
        <translation>Die Wiederherstellungskopie kann nicht geöffnet werden; sie bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Recovered %1 as it was at %2; save it to keep it</source>
        <translation>%1 wiederhergestellt, wie es am %2 war; speichern Sie es, um es zu behalten</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>TDocumentFields</name>
    <message>
        <source>Item ID &apos;%1&apos; is beyond the integer range</source>
        <translation>Die Element-ID „%1“ liegt außerhalb des Ganzzahlbereichs</translation>
    </message>
    <message>
        <source>The text of item %1 on page %2 was longer than %3 characters and has been cut.</source>
        <translation>Der Text von Element %1 auf Seite %2 war länger als %3 Zeichen und wurde gekürzt.</translation>
    </message>
</context>
<context>
    <name>TDocumentLock</name>
    <message>
        <source>The lock of %1 cannot be made: its folder takes no new file (%2), and the system names no runtime folder</source>
        <translation>Die Sperre von %1 kann nicht angelegt werden: Ihr Ordner nimmt keine neue Datei auf (%2), und das System nennt keinen Laufzeitordner</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>TFileWriting</name>
    <message>
        <source>its PNG would be larger than 2 GiB</source>
        <translation>sein PNG wäre größer als 2 GiB</translation>
    </message>
    <message>
        <source>not enough memory to encode it as PNG</source>
        <translation>nicht genug Speicher, um es als PNG zu kodieren</translation>
    </message>
    <message>
        <source>The name belongs to something other than a regular file.</source>
        <translation>Der Name gehört zu etwas anderem als einer gewöhnlichen Datei.</translation>
    </message>
    <message>
        <source>the picture of %1 x %2 pixels cannot be encoded as PNG (%3)</source>
        <translation>das Bild mit %1 x %2 Pixeln kann nicht als PNG kodiert werden (%3)</translation>
    </message>
</context>
<context>
    <name>TFlowProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TImageLoading</name>
    <message>
        <source>not a readable image</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>too large: %1 x %2</source>
        <translation>zu groß: %1 x %2</translation>
    </message>
</context>
<context>
    <name>TImportFormats</name>
    <message>
        <source>Image and PDF Files (%1)</source>
        <translation>Bild- und PDF-Dateien (%1)</translation>
    </message>
</context>
<context>
    <name>TImportedPicture</name>
    <message>
        <source>not a readable image</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
</context>
<context>
    <name>TItemListExport</name>
    <message>
        <source>Cannot open file for writing: %1</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TLegacyFile</name>
    <message>
        <source>XML entity declarations not allowed</source>
        <translation>XML-Entitätsdeklarationen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Background image not found</source>
        <translation>Hintergrundbild nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
</context>
<context>
    <name>TLegendTable</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Responsible</source>
        <translation>Verantwortlich</translation>
    </message>
</context>
<context>
    <name>TPageChoice</name>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>no page %1: the file has %2</source>
        <translation>keine Seite %1: Die Datei hat %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a page or a range of pages such as 1-3</source>
        <translation>„%1“ ist weder eine Seite noch ein Seitenbereich wie 1-3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards</source>
        <translation>„%1“ läuft rückwärts</translation>
    </message>
</context>
<context>
    <name>TPageChoiceDialog</name>
    <message>
        <source>%1 has %2 pages.</source>
        <translation>%1 hat %2 Seiten.</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>such as 1-3, 7</source>
        <translation>etwa 1-3, 7</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Import PDF Pages</source>
        <translation>PDF-Seiten importieren</translation>
    </message>
    <message>
        <source>Import TIFF Pages</source>
        <translation>TIFF-Seiten importieren</translation>
    </message>
</context>
<context>
    <name>TPdfExport</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The report would take about %1 GiB with lossless pictures, more than the 2 GiB a PDF report can have. Choose Compact for PDF Pictures, or a lower PDF Resolution.</source>
        <translation>Der Bericht würde mit verlustfreien Bildern etwa %1 GiB belegen, mehr als die 2 GiB, die ein PDF-Bericht haben kann. Wählen Sie Compact für PDF Pictures oder eine niedrigere PDF Resolution.</translation>
    </message>
    <message>
        <source>The name belongs to something other than a regular file.</source>
        <translation>Der Name gehört zu etwas anderem als einer gewöhnlichen Datei.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Das Dokument hat keine Seiten.</translation>
    </message>
    <message>
        <source>No page has an item that the item list&apos;s filter shows. Choose All for PDF Items, or change the filter.</source>
        <translation>Keine Seite hat ein Element, das der Filter der Elementliste zeigt. Wählen Sie All für PDF Items, oder ändern Sie den Filter.</translation>
    </message>
</context>
<context>
    <name>TPdfReport</name>
    <message>
        <source>The report could not be completed.</source>
        <translation>Der Bericht konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>The report could not be started.</source>
        <translation>Der Bericht konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(Fortsetzung)</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TPdfSource</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a damaged PDF</source>
        <translation>%1 ist ein beschädigtes PDF</translation>
    </message>
    <message>
        <source>%1 is protected by a password</source>
        <translation>%1 ist durch ein Passwort geschützt</translation>
    </message>
    <message>
        <source>%1 has no pages</source>
        <translation>%1 hat keine Seiten</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 hat keine Seite %2</translation>
    </message>
    <message>
        <source>page %1 of %2 could not be drawn</source>
        <translation>Seite %1 von %2 konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>TPdfTrailerCheck</name>
    <message>
        <source>it does not end with the place of its cross-reference table</source>
        <translation>es endet nicht mit der Stelle seiner Querverweistabelle</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, which no file has</source>
        <translation>es endet mit %1 als Stelle seiner Querverweistabelle, die keine Datei hat</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, but it has none</source>
        <translation>es endet mit %1 als Stelle seiner Querverweistabelle, hat aber keine</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, which starts at %2</source>
        <translation>es endet mit %1 als Stelle seiner Querverweistabelle, die bei %2 beginnt</translation>
    </message>
</context>
<context>
    <name>TPhotoJpeg</name>
    <message>
        <source>the picture of %1 x %2 pixels cannot be encoded as JPEG (%3)</source>
        <translation>das Bild mit %1 x %2 Pixeln kann nicht als JPEG kodiert werden (%3)</translation>
    </message>
    <message>
        <source>not enough memory to encode it as JPEG</source>
        <translation>nicht genug Speicher, um es als JPEG zu kodieren</translation>
    </message>
</context>
<context>
    <name>TPictureDecoder</name>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>damaged picture</source>
        <translation>beschädigtes Bild</translation>
    </message>
    <message>
        <source>too large to show: %1 x %2</source>
        <translation>zu groß zum Anzeigen: %1 x %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
</context>
<context>
    <name>TPicturePlaceholder</name>
    <message>
        <source>Picture Not Shown</source>
        <translation>Bild nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>TPlotboard</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>TRecentMenu</name>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>TRecoveryDialog</name>
    <message>
        <source>Untitled document</source>
        <translation>Unbenanntes Dokument</translation>
    </message>
    <message>
        <source>Its description cannot be read: %1</source>
        <translation>Seine Beschreibung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <source>%1 - written %2 - %3</source>
        <translation>%1 - geschrieben am %2 - %3</translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation>Dokumente wiederherstellen</translation>
    </message>
    <message>
        <source>Plotboard ended without closing these documents. Their last changes were kept in recovery copies.</source>
        <translation>Plotboard wurde beendet, ohne diese Dokumente zu schließen. Ihre letzten Änderungen wurden in Wiederherstellungskopien aufbewahrt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>TRecoveryStore</name>
    <message>
        <source>The recovery copy %1 cannot be written: %2</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The note %1 of a recovery copy cannot be written: %2</source>
        <translation>Die Notiz %1 einer Wiederherstellungskopie kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed: %2</source>
        <translation>Die Datei %1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The note %1 cannot be read: %2</source>
        <translation>Die Notiz %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>The note %1 is damaged: %2</source>
        <translation>Die Notiz %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is being recovered by another running instance</source>
        <translation>Die Wiederherstellungskopie %1 wird von einer anderen laufenden Instanz wiederhergestellt</translation>
    </message>
    <message>
        <source>The lock file %1 of a recovery copy cannot be made: %2</source>
        <translation>Die Sperrdatei %1 einer Wiederherstellungskopie kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is gone</source>
        <translation>Die Wiederherstellungskopie %1 ist verschwunden</translation>
    </message>
    <message>
        <source>The folder %1 for recovery copies cannot be made: %2</source>
        <translation>Der Ordner %1 für Wiederherstellungskopien kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>another instance holds it</source>
        <translation>eine andere Instanz hält sie</translation>
    </message>
    <message>
        <source>The lock file %1 of the recovery copy cannot be made: %2</source>
        <translation>Die Sperrdatei %1 der Wiederherstellungskopie kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>TRegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>TTranslations</name>
    <message>
        <source>Qt&apos;s own texts in the language &quot;%1&quot; are missing from %2: the package qttranslations5-l10n brings them.</source>
        <translation>Die eigenen Texte von Qt in der Sprache „%1“ fehlen in %2: Das Paket qttranslations5-l10n bringt sie mit.</translation>
    </message>
</context>
<context>
    <name>TWindowMessages</name>
    <message>
        <source>and %L1 more</source>
        <translation>und %L1 weitere</translation>
    </message>
</context>
<context>
    <name>TZoomControl</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Image Magnification</source>
        <translation>Bildvergrößerung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The language of the window (%1) instead of the system&apos;s.</source>
        <translation>Die Sprache des Fensters (%1) statt der des Systems.</translation>
    </message>
    <message>
        <source>Plotboard - annotated picture reports</source>
        <translation>Plotboard - Berichte aus kommentierten Bildern</translation>
    </message>
    <message>
        <source>A Plotboard document (.plotsheet, or a legacy .pbd) to open, or an image file to import as a new page.</source>
        <translation>Ein Plotboard-Dokument (.plotsheet oder ein altes .pbd) zum Öffnen oder eine Bilddatei zum Importieren als neue Seite.</translation>
    </message>
    <message>
        <source>Plotboard has no texts in the language &quot;%1&quot;; it speaks %2.</source>
        <translation>Plotboard hat keine Texte in der Sprache „%1“; es spricht %2.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
</TS>
