<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAddItemCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
</context>
<context>
    <name>TAddPageCommand</name>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: not enough memory</source>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: nicht genug Speicher</translation>
    </message>
</context>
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
    <name>TDocumentFile</name>
    <message>
        <source>Invalid file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
    <message>
        <source>XML Item position invalid</source>
        <translation>XML: ungültige Position eines Elements</translation>
    </message>
    <message>
        <source>Header line %1 was longer than %2 characters and has been cut.</source>
        <translation>Kopfzeile %1 war länger als %2 Zeichen und wurde gekürzt.</translation>
    </message>
    <message>
        <source>The name of page %1 was longer than %2 characters and has been cut.</source>
        <translation>Der Name von Seite %1 war länger als %2 Zeichen und wurde gekürzt.</translation>
    </message>
    <message>
        <source>XML entity declarations not allowed</source>
        <translation>XML-Entitätsdeklarationen sind nicht erlaubt</translation>
    </message>
    <message>
        <source>XML Version not recognized</source>
        <translation>XML-Version nicht erkannt</translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Cannot save the background of page &quot;%1&quot;: %2</source>
        <translation>Der Hintergrund der Seite „%1“ kann nicht gespeichert werden: %2</translation>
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
    <name>TDocumentOpen</name>
    <message>
        <source>The picture of page %1, &quot;%2&quot;, cannot be shown (%3); it is kept as stored.</source>
        <translation>Das Bild der Seite %1, „%2“, kann nicht angezeigt werden (%3); es bleibt erhalten, wie es gespeichert ist.</translation>
    </message>
    <message>
        <source>Cannot open file for reading</source>
        <translation>Datei kann nicht zum Lesen geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TDocumentSave</name>
    <message>
        <source>Not enough memory to save the document</source>
        <translation>Nicht genug Speicher, um das Dokument zu speichern</translation>
    </message>
    <message>
        <source>The folder %1 does not let the program make a file in it. A save writes the document to a temporary file in the document&apos;s folder first, so that the old file stays whole until the new one is complete. (%2)</source>
        <translation>Im Ordner %1 darf das Programm keine Datei anlegen. Beim Speichern wird das Dokument zuerst in eine temporäre Datei im Ordner des Dokuments geschrieben, damit die alte Datei erhalten bleibt, bis die neue vollständig ist. (%2)</translation>
    </message>
    <message>
        <source>Cannot open file for writing: </source>
        <translation>Datei kann nicht zum Schreiben geöffnet werden: </translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Datei kann nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>TDocumentSession</name>
    <message>
        <source>Change Item Value</source>
        <translation>Wert des Elements ändern</translation>
    </message>
    <message>
        <source>Change Item Text</source>
        <translation>Text des Elements ändern</translation>
    </message>
    <message>
        <source>Change Item Outline</source>
        <translation>Umriss des Elements ändern</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Element verschieben</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Elemente verschieben</translation>
    </message>
    <message>
        <source>Change Item Status</source>
        <translation>Status des Elements ändern</translation>
    </message>
    <message>
        <source>Change Item Category</source>
        <translation>Kategorie des Elements ändern</translation>
    </message>
    <message>
        <source>Change Item Responsible</source>
        <translation>Verantwortliche des Elements ändern</translation>
    </message>
    <message>
        <source>Remove Pointer</source>
        <translation>Zeiger entfernen</translation>
    </message>
    <message>
        <source>Move Pointer</source>
        <translation>Zeiger verschieben</translation>
    </message>
    <message>
        <source>Add Pointer</source>
        <translation>Zeiger hinzufügen</translation>
    </message>
    <message>
        <source>Change Report Settings</source>
        <translation>Berichtseinstellungen ändern</translation>
    </message>
</context>
<context>
    <name>TExportCommands</name>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Export image files</source>
        <translation>Bilddateien exportieren</translation>
    </message>
    <message>
        <source>Exporting images...</source>
        <translation>Bilder werden exportiert ...</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Error Exporting Images</source>
        <translation>Fehler beim Exportieren der Bilder</translation>
    </message>
    <message>
        <source>Not every page could be exported as an image.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Nicht jede Seite konnte als Bild exportiert werden.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Export PDF file</source>
        <translation>PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Exporting the PDF report...</source>
        <translation>Der PDF-Bericht wird exportiert ...</translation>
    </message>
    <message>
        <source>Error Exporting PDF</source>
        <translation>Fehler beim Exportieren des PDF</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.&lt;br&gt;&lt;br&gt;%2</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Der Bericht wird gedruckt ...</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Drucken abgebrochen</translation>
    </message>
    <message>
        <source>Error Printing</source>
        <translation>Fehler beim Drucken</translation>
    </message>
    <message>
        <source>The report cannot be printed.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Der Bericht kann nicht gedruckt werden.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Export item list</source>
        <translation>Elementliste exportieren</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Error Exporting Item List</source>
        <translation>Fehler beim Exportieren der Elementliste</translation>
    </message>
    <message>
        <source>The item list would replace the open Plotboard file. Choose another file name.</source>
        <translation>Die Elementliste würde die geöffnete Plotboard-Datei ersetzen. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Open document: %1</source>
        <translation>Geöffnetes Dokument: %1</translation>
    </message>
    <message>
        <source>The item list cannot be saved.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>Die Elementliste kann nicht gespeichert werden.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>1 marker lies too far beside the picture to be drawn and was left out of the export. The document keeps them; drag them nearer to the picture to show them.</source>
        <translation>1 Markierung liegt zu weit neben dem Bild, um gezeichnet zu werden, und wurde beim Export ausgelassen. Das Dokument behält sie; ziehen Sie sie näher an das Bild, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>%1 markers lie too far beside the picture to be drawn and were left out of the export. The document keeps them; drag them nearer to the picture to show them.</source>
        <translation>%1 Markierungen liegen zu weit neben dem Bild, um gezeichnet zu werden, und wurden beim Export ausgelassen. Das Dokument behält sie; ziehen Sie sie näher an das Bild, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>Markers Left Out</source>
        <translation>Markierungen ausgelassen</translation>
    </message>
    <message>
        <source>Export Refused</source>
        <translation>Export abgelehnt</translation>
    </message>
    <message>
        <source>The chosen file is the open Plotboard document; the export would overwrite it. Choose another name.</source>
        <translation>Die gewählte Datei ist das geöffnete Plotboard-Dokument; der Export würde es überschreiben. Wählen Sie einen anderen Namen.</translation>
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
    <name>THeaderLinesCommand</name>
    <message>
        <source>Change Report Header</source>
        <translation>Berichtskopf ändern</translation>
    </message>
</context>
<context>
    <name>TImageExport</name>
    <message>
        <source>The document has no pages.</source>
        <translation>Das Dokument hat keine Seiten.</translation>
    </message>
    <message>
        <source>the page is missing from the document</source>
        <translation>die Seite fehlt im Dokument</translation>
    </message>
    <message>
        <source>its file would overwrite the open document</source>
        <translation>ihre Datei würde das geöffnete Dokument überschreiben</translation>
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
    <name>TImportCommands</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>; drawn below the chosen resolution to keep within the picture size limit: %1</source>
        <translation>; unter der gewählten Auflösung gezeichnet, um die Grenze der Bildgröße einzuhalten: %1</translation>
    </message>
    <message>
        <source>Import one or more supported image files</source>
        <translation>Eine oder mehrere unterstützte Bilddateien importieren</translation>
    </message>
    <message>
        <source>Importing pictures ...</source>
        <translation>Bilder werden importiert ...</translation>
    </message>
    <message>
        <source>Import cancelled after %1 of %2 files</source>
        <translation>Import nach %1 von %2 Dateien abgebrochen</translation>
    </message>
    <message>
        <source>Imported %1 of %2 files</source>
        <translation>%1 von %2 Dateien importiert</translation>
    </message>
    <message>
        <source> as %1 pages</source>
        <translation> als %1 Seiten</translation>
    </message>
    <message>
        <source>, showing &quot;%1&quot;</source>
        <translation>, „%1“ wird angezeigt</translation>
    </message>
    <message>
        <source>Error Importing Images</source>
        <translation>Fehler beim Importieren der Bilder</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Diese Dateien wurden nicht importiert:</translation>
    </message>
    <message>
        <source>Nothing to Paste</source>
        <translation>Nichts zum Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no image.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>Pasting the picture ...</source>
        <translation>Bild wird eingefügt ...</translation>
    </message>
    <message>
        <source>Pasted the picture as page &quot;%1&quot;</source>
        <translation>Bild als Seite „%1“ eingefügt</translation>
    </message>
    <message>
        <source>Picture Not Pasted</source>
        <translation>Bild nicht eingefügt</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture was not pasted: %1.</source>
        <translation>Das Bild der Zwischenablage wurde nicht eingefügt: %1.</translation>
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
    <name>TItemCounts</name>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>%1 in progress</source>
        <translation>%1 in Arbeit</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 angezeigt</translation>
    </message>
</context>
<context>
    <name>TItemDisplayFormat</name>
    <message>
        <source>Item [%1] %2</source>
        <translation>Element [%1] %2</translation>
    </message>
</context>
<context>
    <name>TItemFieldsEditor</name>
    <message>
        <source>Item Category</source>
        <translation>Kategorie des Elements</translation>
    </message>
    <message>
        <source>Item Responsible</source>
        <translation>Verantwortliche des Elements</translation>
    </message>
    <message>
        <source>Item Status</source>
        <translation>Status des Elements</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TItemFieldsXml</name>
    <message>
        <source>XML Item pointer invalid</source>
        <translation>XML: ungültiger Zeiger eines Elements</translation>
    </message>
</context>
<context>
    <name>TItemFilter</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Not Done</source>
        <translation>Nicht erledigt</translation>
    </message>
</context>
<context>
    <name>TItemFilterBar</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Items</source>
        <translation>Elemente suchen</translation>
    </message>
    <message>
        <source>Status Filter</source>
        <translation>Statusfilter</translation>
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
    <name>TItemStatus</name>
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
</context>
<context>
    <name>TLabelColorCommand</name>
    <message>
        <source>Change Item Colour</source>
        <translation>Farbe der Elemente ändern</translation>
    </message>
</context>
<context>
    <name>TLabelSizeCommand</name>
    <message>
        <source>Change Item Size</source>
        <translation>Größe der Elemente ändern</translation>
    </message>
</context>
<context>
    <name>TLabelWidget</name>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Element entfernen</translation>
    </message>
    <message>
        <source>Item Value:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Item Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Border Type:</source>
        <translation>Umriss:</translation>
    </message>
    <message>
        <source>Item Value</source>
        <translation>Nummer des Elements</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Text des Elements</translation>
    </message>
    <message>
        <source>Border Type</source>
        <translation>Umriss der Markierung</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Kein Umriss</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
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
    <name>TMarkerLookControls</name>
    <message>
        <source>One Color</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>By Status</source>
        <translation>Nach Status</translation>
    </message>
    <message>
        <source>Item Colors</source>
        <translation>Farben der Elemente</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Item Style</source>
        <translation>Form der Elemente</translation>
    </message>
    <message>
        <source>Item Colors:</source>
        <translation>Farben der Elemente:</translation>
    </message>
    <message>
        <source>Item Style:</source>
        <translation>Form der Elemente:</translation>
    </message>
</context>
<context>
    <name>TNameValidator</name>
    <message>
        <source>This character cannot be stored in the document and was not taken.</source>
        <translation>Dieses Zeichen kann im Dokument nicht gespeichert werden und wurde nicht übernommen.</translation>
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
    <name>TPageWidget</name>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Page List</source>
        <translation>Seitenliste</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Remove Page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Page Item Name</source>
        <translation>Name der Seite</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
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
    <name>TPdfJpegs</name>
    <message>
        <source>The report would be larger than 2 GiB.</source>
        <translation>Der Bericht wäre größer als 2 GiB.</translation>
    </message>
    <message>
        <source>The report&apos;s pictures could not be stored: %1.</source>
        <translation>Die Bilder des Berichts konnten nicht gespeichert werden: %1.</translation>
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
    <name>TPictureImport</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>not a readable image</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>%1 at %2 dpi</source>
        <translation>%1 mit %2 dpi</translation>
    </message>
</context>
<context>
    <name>TPictureInfo</name>
    <message>
        <source>Taken %1</source>
        <translation>Aufgenommen %1</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the form of the date a photo was taken</comment>
        <translation>d.M.yyyy HH:mm</translation>
    </message>
    <message>
        <source>Facing %1°</source>
        <translation>Blickrichtung %1°</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>N</source>
        <comment>north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <comment>south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <comment>east</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>W</translation>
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
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>&amp;Importieren ...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import background image for plotboard.</source>
        <translation>Importiert ein Bild als Hintergrund einer Seite.</translation>
    </message>
    <message>
        <source>&amp;Export Images ...</source>
        <translation>Bilder e&amp;xportieren ...</translation>
    </message>
    <message>
        <source>Export Images</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <source>Export plotboard page images.</source>
        <translation>Exportiert die Seiten als Bilder.</translation>
    </message>
    <message>
        <source>Export &amp;PDF ...</source>
        <translation>&amp;PDF exportieren ...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Export plotboard pages as PDF.</source>
        <translation>Exportiert die Seiten als PDF.</translation>
    </message>
    <message>
        <source>Export Item &amp;List ...</source>
        <translation>Element&amp;liste exportieren ...</translation>
    </message>
    <message>
        <source>Export Item List</source>
        <translation>Elementliste exportieren</translation>
    </message>
    <message>
        <source>Export the items of all pages as a CSV file.</source>
        <translation>Exportiert die Elemente aller Seiten als CSV-Datei.</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Berichts&amp;einstellungen ...</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Set the report&apos;s logo, footer, page numbers and cover page.</source>
        <translation>Legt Logo, Fußzeile, Seitenzahlen und Titelseite des Berichts fest.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Show the report&apos;s pages as they will be printed.</source>
        <translation>Zeigt die Seiten des Berichts, wie sie gedruckt werden.</translation>
    </message>
    <message>
        <source>Prin&amp;t ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the report.</source>
        <translation>Druckt den Bericht.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Reindex &amp;Items ...</source>
        <translation>Elemente &amp;neu nummerieren ...</translation>
    </message>
    <message>
        <source>Select &amp;All Items</source>
        <translation>&amp;Alle Elemente auswählen</translation>
    </message>
    <message>
        <source>&amp;Find Items</source>
        <translation>Elemente &amp;suchen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>Paste Image as &amp;Page</source>
        <translation>Bild als Seite &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Item List</source>
        <translation>Elementliste</translation>
    </message>
    <message>
        <source>Item Lis&amp;t</source>
        <translation>Element&amp;liste</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Seiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Plotboard - annotated picture reports</source>
        <translation>Plotboard - Berichte aus kommentierten Bildern</translation>
    </message>
    <message>
        <source>&amp;Edit Text</source>
        <translation>Text &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Outline</source>
        <translation>&amp;Umriss</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Status</translation>
    </message>
    <message>
        <source>Add &amp;Pointer</source>
        <translation>&amp;Zeiger hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Pointer</source>
        <translation>Zeiger &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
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
        <source>Help - About</source>
        <translation>Hilfe - Über</translation>
    </message>
    <message>
        <source>Plotboard - Version 3.0</source>
        <translation>Plotboard - Version 3.0</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source> [read-only]</source>
        <translation> [schreibgeschützt]</translation>
    </message>
    <message>
        <source>Removed %1. Undo with Ctrl+Z</source>
        <translation>%1 entfernt. Rückgängig mit Strg+Z</translation>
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
    <name>TRecoveryNote</name>
    <message>
        <source>a field is missing or out of its range</source>
        <translation>ein Feld fehlt oder liegt außerhalb seines Bereichs</translation>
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
    <name>TReindexDialog</name>
    <message>
        <source>Next 1X</source>
        <translation>Nächste 1X</translation>
    </message>
    <message>
        <source>Next 10X</source>
        <translation>Nächste 10X</translation>
    </message>
    <message>
        <source>Next 100X</source>
        <translation>Nächste 100X</translation>
    </message>
    <message>
        <source>Next 1000X</source>
        <translation>Nächste 1000X</translation>
    </message>
    <message>
        <source>All Pages, All Items</source>
        <translation>Alle Seiten, alle Elemente</translation>
    </message>
    <message>
        <source>Current Page, All Items</source>
        <translation>Aktuelle Seite, alle Elemente</translation>
    </message>
    <message>
        <source>Current Page, Selected Items</source>
        <translation>Aktuelle Seite, ausgewählte Elemente</translation>
    </message>
    <message>
        <source>Current Page, Shown Items</source>
        <translation>Aktuelle Seite, angezeigte Elemente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>First Item Value:</source>
        <translation>Wert des ersten Elements:</translation>
    </message>
    <message>
        <source>Increment Over Page:</source>
        <translation>Sprung je Seite:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Reindex Items</source>
        <translation>Elemente neu nummerieren</translation>
    </message>
</context>
<context>
    <name>TRemoveItemsCommand</name>
    <message>
        <source>Remove Item</source>
        <translation>Element entfernen</translation>
    </message>
    <message>
        <source>Remove %1 Items</source>
        <translation>%1 Elemente entfernen</translation>
    </message>
</context>
<context>
    <name>TRemovePagesCommand</name>
    <message>
        <source>Remove Page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>Remove %1 Pages</source>
        <translation>%1 Seiten entfernen</translation>
    </message>
</context>
<context>
    <name>TRenamePageCommand</name>
    <message>
        <source>Rename Page</source>
        <translation>Seite umbenennen</translation>
    </message>
</context>
<context>
    <name>TRenumberCommand</name>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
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
        <source>Renumbering items...</source>
        <translation>Elemente werden neu nummeriert ...</translation>
    </message>
    <message>
        <source>Renumber Items</source>
        <translation>Elemente neu nummerieren</translation>
    </message>
    <message>
        <source>Renumbered %1 on %2</source>
        <translation>%1 auf %2 neu nummeriert</translation>
    </message>
</context>
<context>
    <name>TReorderPagesCommand</name>
    <message>
        <source>Move Page</source>
        <translation>Seite verschieben</translation>
    </message>
</context>
<context>
    <name>TReportFrameCommand</name>
    <message>
        <source>Change Report Settings</source>
        <translation>Berichtseinstellungen ändern</translation>
    </message>
</context>
<context>
    <name>TReportHeaderDialog</name>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>Berichts&amp;einstellungen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Header 1 Text:</source>
        <translation>Kopfzeile 1:</translation>
    </message>
    <message>
        <source>Header 2 Text:</source>
        <translation>Kopfzeile 2:</translation>
    </message>
    <message>
        <source>Report Header</source>
        <translation>Berichtskopf</translation>
    </message>
</context>
<context>
    <name>TReportSettingsDialog</name>
    <message>
        <source>&amp;Number the pages (Page k of n)</source>
        <translation>Seiten &amp;nummerieren (Seite k von n)</translation>
    </message>
    <message>
        <source>&amp;Cover Page</source>
        <translation>&amp;Deckblatt</translation>
    </message>
    <message>
        <source>Choose &amp;Logo ...</source>
        <translation>&amp;Logo wählen ...</translation>
    </message>
    <message>
        <source>&amp;Remove Logo</source>
        <translation>Logo &amp;entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Header &amp;1 Text:</source>
        <translation>Kopfzeile &amp;1:</translation>
    </message>
    <message>
        <source>Header &amp;2 Text:</source>
        <translation>Kopfzeile &amp;2:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>&amp;Footer Text:</source>
        <translation>&amp;Fußzeile:</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Inspector:</source>
        <translation>P&amp;rüfer:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Dat&amp;um:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>The logo cannot be read: %1.</source>
        <translation>Das Logo kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or JPEG picture.</source>
        <translation>Das Logo muss ein PNG- oder JPEG-Bild sein.</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Logo Not Taken</source>
        <translation>Logo nicht übernommen</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
</context>
<context>
    <name>TSetPageImageCommand</name>
    <message>
        <source>Set Page Picture</source>
        <translation>Bild der Seite setzen</translation>
    </message>
</context>
<context>
    <name>TSettingsWidget</name>
    <message>
        <source>PDF Page Titles</source>
        <translation>PDF-Seitentitel</translation>
    </message>
    <message>
        <source>PDF Photo Details</source>
        <translation>PDF-Fotodetails</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Track Selected Item</source>
        <translation>Ausgewähltem Element folgen</translation>
    </message>
    <message>
        <source>Item Size Follows Picture</source>
        <translation>Elementgröße folgt dem Bild</translation>
    </message>
    <message>
        <source>New pages draw their items at the item size as seen with the page fitted to the window</source>
        <translation>Neue Seiten zeichnen ihre Elemente in der Elementgröße, wie sie bei an das Fenster angepasster Seite erscheint</translation>
    </message>
    <message>
        <source>Item Display Format:</source>
        <translation>Anzeigeformat der Elemente:</translation>
    </message>
    <message>
        <source>Item Color:</source>
        <translation>Farbe der Elemente:</translation>
    </message>
    <message>
        <source>Item Size:</source>
        <translation>Größe der Elemente:</translation>
    </message>
    <message>
        <source>PDF Orientation</source>
        <translation>PDF-Ausrichtung</translation>
    </message>
    <message>
        <source>PDF Resolution</source>
        <translation>PDF-Auflösung</translation>
    </message>
    <message>
        <source>Item Label</source>
        <translation>Inhalt der Markierung</translation>
    </message>
    <message>
        <source>PDF Item Legend</source>
        <translation>PDF-Legende</translation>
    </message>
    <message>
        <source>PDF Pictures</source>
        <translation>PDF-Bilder</translation>
    </message>
    <message>
        <source>Tell in each page&apos;s title line when and where its photo was taken</source>
        <translation>In der Titelzeile jeder Seite angeben, wann und wo ihr Foto aufgenommen wurde</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>96 DPI</source>
        <translation>96 DPI</translation>
    </message>
    <message>
        <source>180 DPI</source>
        <translation>180 DPI</translation>
    </message>
    <message>
        <source>276 DPI</source>
        <translation>276 DPI</translation>
    </message>
    <message>
        <source>372 DPI</source>
        <translation>372 DPI</translation>
    </message>
    <message>
        <source>Number or Text</source>
        <translation>Nummer oder Text</translation>
    </message>
    <message>
        <source>Number and Caption</source>
        <translation>Nummer und Beschriftung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Below Picture</source>
        <translation>Unter dem Bild</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>All items, only those the item list&apos;s filter shows, or all after a page that counts them by status and by category</source>
        <translation>Alle Elemente, nur die vom Filter der Elementliste gezeigten, oder alle nach einer Seite, die sie nach Status und Kategorie zählt</translation>
    </message>
    <message>
        <source>PDF Items</source>
        <translation>PDF-Elemente</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>As Filtered</source>
        <translation>Wie gefiltert</translation>
    </message>
    <message>
        <source>Summary Page</source>
        <translation>Übersichtsseite</translation>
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
    <name>TXmlFile</name>
    <message>
        <source>ERR: Reference %1 XML parse error at line %2 column %3: %4</source>
        <translation>FEHLER: Verweis %1: XML-Fehler in Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>ERR: Reference %1 XML nested deeper than %2 levels</source>
        <translation>FEHLER: Verweis %1: XML tiefer als %2 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>ERR:  Cannot read data from a NULL node</source>
        <translation>FEHLER: Aus einem leeren Knoten können keine Daten gelesen werden</translation>
    </message>
    <message>
        <source>ERR: Node Text for &apos;%1&apos; is not optional.</source>
        <translation>FEHLER: Der Text des Knotens „%1“ ist nicht optional.</translation>
    </message>
    <message>
        <source>ERR: Node &apos;%1&apos; is missing from node &apos;%2&apos; and not optional.</source>
        <translation>FEHLER: Der Knoten „%1“ fehlt im Knoten „%2“ und ist nicht optional.</translation>
    </message>
    <message>
        <source>ERR: Parent &apos;%1&apos; does not have nodes and they are not optional.</source>
        <translation>FEHLER: Der Knoten „%1“ hat keine Unterknoten, und sie sind nicht optional.</translation>
    </message>
    <message>
        <source>ERR:  Cannot write file &apos;%1&apos;.  Reason: %2</source>
        <translation>FEHLER: Die Datei „%1“ kann nicht geschrieben werden. Grund: %2</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file &apos;%1&apos; for reading.</source>
        <translation>FEHLER: Die Datei „%1“ kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file: &apos;%1&apos;.  Reason: %2</source>
        <translation>FEHLER: Die Datei „%1“ kann nicht geöffnet werden. Grund: %2</translation>
    </message>
    <message>
        <source>ERR:  Identification &apos;%1&apos; does not match &apos;%2&apos;</source>
        <translation>FEHLER: Die Kennung „%1“ passt nicht zu „%2“</translation>
    </message>
    <message>
        <source>ERR: The &apos;File_Version&apos; attribute is missing.</source>
        <translation>FEHLER: Das Attribut „File_Version“ fehlt.</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file &apos;%1&apos; for writing</source>
        <translation>FEHLER: Die Datei „%1“ kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>ERR:  Cannot get child from a NULL node</source>
        <translation>FEHLER: Ein leerer Knoten hat keine Unterknoten</translation>
    </message>
    <message>
        <source>ERR:  Cannot get sibling from a NULL node</source>
        <translation>FEHLER: Ein leerer Knoten hat keine Nachbarknoten</translation>
    </message>
    <message>
        <source>ERR: Node &apos;%1&apos; does not have siblings and they are not optional.</source>
        <translation>FEHLER: Der Knoten „%1“ hat keine Nachbarknoten, und sie sind nicht optional.</translation>
    </message>
    <message>
        <source>ERR:  Cannot read attribute from a NULL node</source>
        <translation>FEHLER: Aus einem leeren Knoten kann kein Attribut gelesen werden</translation>
    </message>
    <message>
        <source>ERR: Node attribute &apos;%1&apos; missing and not optional.</source>
        <translation>FEHLER: Das Attribut „%1“ fehlt und ist nicht optional.</translation>
    </message>
    <message>
        <source>ERR:  Cannot create node from a NULL node</source>
        <translation>FEHLER: In einem leeren Knoten kann kein Knoten angelegt werden</translation>
    </message>
    <message>
        <source>ERR:  Cannot create an unnamed node</source>
        <translation>FEHLER: Ein Knoten ohne Namen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>ERR:  Cannot append data to a NULL node</source>
        <translation>FEHLER: An einen leeren Knoten können keine Daten angehängt werden</translation>
    </message>
    <message>
        <source>ERR:  Cannot write node &apos;%1&apos; with data &apos;%2&apos;</source>
        <translation>FEHLER: Der Knoten „%1“ mit den Daten „%2“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>ERR:  Cannot create an unnamed attribute</source>
        <translation>FEHLER: Ein Attribut ohne Namen kann nicht angelegt werden</translation>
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
