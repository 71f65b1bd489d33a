<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TCheckedOutput</name>
    <message>
        <source>Only part of the report reached the file, the disk may be full (%1).</source>
        <translation>Seule une partie du rapport a atteint le fichier, le disque est peut-être plein (%1).</translation>
    </message>
    <message>
        <source>The report cannot be made: %1. Choose a lower PDF Resolution.</source>
        <translation>Le rapport ne peut pas être créé&#xa0;: %1. Choisissez une PDF Resolution plus basse.</translation>
    </message>
    <message>
        <source>The report came out damaged, so it was not saved: %1.</source>
        <translation>Le rapport est endommagé, il n’a donc pas été enregistré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TCopyPositionAction</name>
    <message>
        <source>Copy &amp;Position</source>
        <translation>Copier la &amp;position</translation>
    </message>
    <message>
        <source>Copy where the photo was taken, as a geo: link</source>
        <translation>Copier le lieu où la photo a été prise, comme lien geo:</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>%1 was opened by %2 on %3 (%4, process %5). When two windows save one document, each saves over the other&apos;s changes.</source>
        <translation>%1 a été ouvert par %2 sur %3 (%4, processus %5). Quand deux fenêtres enregistrent un même document, chacune écrase les modifications de l’autre.</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>La copie de récupération n’a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select a Plotsheet file to open</source>
        <translation>Choisir un fichier Plotsheet à ouvrir</translation>
    </message>
    <message>
        <source>Plotsheet files (*.plotsheet *.pbd)</source>
        <translation>Fichiers Plotsheet (*.plotsheet *.pbd)</translation>
    </message>
    <message>
        <source>Imported the legacy document %1</source>
        <translation>Ancien document %1 importé</translation>
    </message>
    <message>
        <source>Error Loading Data</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>The legacy Plotboard file cannot be loaded</source>
        <translation>L’ancien fichier Plotboard ne peut pas être chargé</translation>
    </message>
    <message>
        <source>Open cancelled</source>
        <translation>Ouverture annulée</translation>
    </message>
    <message>
        <source>The Plotboard file cannot be loaded</source>
        <translation>Le fichier Plotboard ne peut pas être chargé</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>%1 is no document file; it is taken off the list of recent files.</source>
        <translation>%1 n’est pas un fichier de document&#xa0;; il est retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the list of recent files.</source>
        <translation>%1 n’existe plus&#xa0;; il est retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Enregistrement annulé</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened.</source>
        <translation>Le fichier a été modifié par un autre programme depuis son ouverture.</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Save plotboard file</source>
        <translation>Enregistrer le fichier Plotboard</translation>
    </message>
    <message>
        <source>Plotboard Files (*.plotsheet)</source>
        <translation>Fichiers Plotboard (*.plotsheet)</translation>
    </message>
    <message>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1 ...</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%2 enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error Saving Data</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>The Plotboard file cannot be saved.</source>
        <translation>Le fichier Plotboard ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Ouverture de %1 ...</translation>
    </message>
    <message>
        <source>Opened %1 from %2</source>
        <translation>%2 ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Document Opened With Changes</source>
        <translation>Document ouvert avec des modifications</translation>
    </message>
    <message>
        <source>%1 was opened, but not every part of it as stored:</source>
        <translation>%1 a été ouvert, mais pas entièrement tel qu’il était enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cannot be kept from a second window: %2</source>
        <translation>%1 ne peut pas être protégé d’une deuxième fenêtre&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is open in another window</source>
        <translation>%1 est ouvert dans une autre fenêtre</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Choose another name to save the document.</source>
        <translation>Choisissez un autre nom pour enregistrer le document.</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The recovery copy could not be discarded: %1</source>
        <translation>La copie de récupération n’a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recovery copy cannot be opened; it is kept for the next start.</source>
        <translation>La copie de récupération ne peut pas être ouverte&#xa0;; elle est conservée pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Recovered %1 as it was at %2; save it to keep it</source>
        <translation>%1 récupéré tel qu’il était le %2&#xa0;; enregistrez-le pour le conserver</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>TDocumentFields</name>
    <message>
        <source>Item ID &apos;%1&apos; is beyond the integer range</source>
        <translation>L’identifiant d’élément «&#xa0;%1&#xa0;» dépasse la plage des entiers</translation>
    </message>
    <message>
        <source>The text of item %1 on page %2 was longer than %3 characters and has been cut.</source>
        <translation>Le texte de l’élément %1 de la page %2 dépassait %3 caractères et a été coupé.</translation>
    </message>
</context>
<context>
    <name>TDocumentLock</name>
    <message>
        <source>The lock of %1 cannot be made: its folder takes no new file (%2), and the system names no runtime folder</source>
        <translation>Le verrou de %1 ne peut pas être créé&#xa0;: son dossier n’accepte aucun nouveau fichier (%2), et le système n’indique aucun dossier d’exécution</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TFileWriting</name>
    <message>
        <source>its PNG would be larger than 2 GiB</source>
        <translation>son PNG dépasserait 2 Gio</translation>
    </message>
    <message>
        <source>not enough memory to encode it as PNG</source>
        <translation>mémoire insuffisante pour l’encoder en PNG</translation>
    </message>
    <message>
        <source>The name belongs to something other than a regular file.</source>
        <translation>Ce nom désigne autre chose qu’un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the picture of %1 x %2 pixels cannot be encoded as PNG (%3)</source>
        <translation>l’image de %1 x %2 pixels ne peut pas être encodée en PNG (%3)</translation>
    </message>
</context>
<context>
    <name>TFlowProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TImageLoading</name>
    <message>
        <source>not a readable image</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <source>too large: %1 x %2</source>
        <translation>trop grande&#xa0;: %1 x %2</translation>
    </message>
</context>
<context>
    <name>TImportFormats</name>
    <message>
        <source>Image and PDF Files (%1)</source>
        <translation>Fichiers image et PDF (%1)</translation>
    </message>
</context>
<context>
    <name>TImportedPicture</name>
    <message>
        <source>not a readable image</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
</context>
<context>
    <name>TItemListExport</name>
    <message>
        <source>Cannot open file for writing: %1</source>
        <translation>Impossible d’ouvrir le fichier en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1</source>
        <translation>Impossible d’écrire le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TLegacyFile</name>
    <message>
        <source>XML entity declarations not allowed</source>
        <translation>Les déclarations d’entités XML ne sont pas autorisées</translation>
    </message>
    <message>
        <source>Background image not found</source>
        <translation>Image de fond introuvable</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
</context>
<context>
    <name>TLegendTable</name>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Responsible</source>
        <translation>Responsable</translation>
    </message>
</context>
<context>
    <name>TPageChoice</name>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>no page %1: the file has %2</source>
        <translation>pas de page %1&#xa0;: le fichier a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a page or a range of pages such as 1-3</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni une page ni une plage de pages comme 1-3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards</source>
        <translation>«&#xa0;%1&#xa0;» va à rebours</translation>
    </message>
</context>
<context>
    <name>TPageChoiceDialog</name>
    <message>
        <source>%1 has %2 pages.</source>
        <translation>%1 a %2 pages.</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Pages&#xa0;:</translation>
    </message>
    <message>
        <source>such as 1-3, 7</source>
        <translation>par exemple 1-3, 7</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Import PDF Pages</source>
        <translation>Importer des pages PDF</translation>
    </message>
    <message>
        <source>Import TIFF Pages</source>
        <translation>Importer des pages TIFF</translation>
    </message>
</context>
<context>
    <name>TPdfExport</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The report would take about %1 GiB with lossless pictures, more than the 2 GiB a PDF report can have. Choose Compact for PDF Pictures, or a lower PDF Resolution.</source>
        <translation>Le rapport occuperait environ %1 Gio avec des images sans perte, plus que les 2 Gio qu’un rapport PDF peut avoir. Choisissez Compact pour PDF Pictures, ou une PDF Resolution plus basse.</translation>
    </message>
    <message>
        <source>The name belongs to something other than a regular file.</source>
        <translation>Le nom appartient à autre chose qu’un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The document has no pages.</source>
        <translation>Le document n’a pas de pages.</translation>
    </message>
    <message>
        <source>No page has an item that the item list&apos;s filter shows. Choose All for PDF Items, or change the filter.</source>
        <translation>Aucune page n’a d’élément que le filtre de la liste des éléments affiche. Choisissez All pour PDF Items, ou modifiez le filtre.</translation>
    </message>
</context>
<context>
    <name>TPdfReport</name>
    <message>
        <source>The report could not be completed.</source>
        <translation>Le rapport n’a pas pu être achevé.</translation>
    </message>
    <message>
        <source>The report could not be started.</source>
        <translation>Le rapport n’a pas pu être commencé.</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(suite)</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n de plus</numerusform>
            <numerusform>%n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TPdfSource</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a damaged PDF</source>
        <translation>%1 est un PDF endommagé</translation>
    </message>
    <message>
        <source>%1 is protected by a password</source>
        <translation>%1 est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>%1 has no pages</source>
        <translation>%1 n’a aucune page</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 n’a pas de page %2</translation>
    </message>
    <message>
        <source>page %1 of %2 could not be drawn</source>
        <translation>la page %1 de %2 n’a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>TPdfTrailerCheck</name>
    <message>
        <source>it does not end with the place of its cross-reference table</source>
        <translation>il ne se termine pas par la position de sa table de références croisées</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, which no file has</source>
        <translation>il se termine par %1 comme position de sa table de références croisées, qu’aucun fichier n’a</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, but it has none</source>
        <translation>il se termine par %1 comme position de sa table de références croisées, mais il n’en a pas</translation>
    </message>
    <message>
        <source>it ends with %1 as the place of its cross-reference table, which starts at %2</source>
        <translation>il se termine par %1 comme position de sa table de références croisées, qui commence à %2</translation>
    </message>
</context>
<context>
    <name>TPhotoJpeg</name>
    <message>
        <source>the picture of %1 x %2 pixels cannot be encoded as JPEG (%3)</source>
        <translation>l’image de %1 x %2 pixels ne peut pas être encodée en JPEG (%3)</translation>
    </message>
    <message>
        <source>not enough memory to encode it as JPEG</source>
        <translation>mémoire insuffisante pour l’encoder en JPEG</translation>
    </message>
</context>
<context>
    <name>TPictureDecoder</name>
    <message>
        <source>not a picture</source>
        <translation>pas une image</translation>
    </message>
    <message>
        <source>damaged picture</source>
        <translation>image endommagée</translation>
    </message>
    <message>
        <source>too large to show: %1 x %2</source>
        <translation>trop grande pour être affichée&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
</context>
<context>
    <name>TPicturePlaceholder</name>
    <message>
        <source>Picture Not Shown</source>
        <translation>Image non affichée</translation>
    </message>
</context>
<context>
    <name>TPlotboard</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>TRecentMenu</name>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>TRecoveryDialog</name>
    <message>
        <source>Untitled document</source>
        <translation>Document sans titre</translation>
    </message>
    <message>
        <source>Its description cannot be read: %1</source>
        <translation>Sa description ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>jamais enregistré</translation>
    </message>
    <message>
        <source>%1 - written %2 - %3</source>
        <translation>%1 - écrit le %2 - %3</translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation>Récupérer des documents</translation>
    </message>
    <message>
        <source>Plotboard ended without closing these documents. Their last changes were kept in recovery copies.</source>
        <translation>Plotboard s’est arrêté sans fermer ces documents. Leurs dernières modifications ont été conservées dans des copies de récupération.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Decide Later</source>
        <translation>Décider plus tard</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>TRecoveryStore</name>
    <message>
        <source>The recovery copy %1 cannot be written: %2</source>
        <translation>La copie de récupération %1 ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The note %1 of a recovery copy cannot be written: %2</source>
        <translation>La note %1 d’une copie de récupération ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The file %1 cannot be removed: %2</source>
        <translation>Le fichier %1 ne peut pas être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The note %1 cannot be read: %2</source>
        <translation>La note %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>elle est trop grande</translation>
    </message>
    <message>
        <source>The note %1 is damaged: %2</source>
        <translation>La note %1 est endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is being recovered by another running instance</source>
        <translation>La copie de récupération %1 est en cours de récupération par une autre instance</translation>
    </message>
    <message>
        <source>The lock file %1 of a recovery copy cannot be made: %2</source>
        <translation>Le fichier de verrou %1 d’une copie de récupération ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The recovery copy %1 is gone</source>
        <translation>La copie de récupération %1 a disparu</translation>
    </message>
    <message>
        <source>The folder %1 for recovery copies cannot be made: %2</source>
        <translation>Le dossier %1 des copies de récupération ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>another instance holds it</source>
        <translation>une autre instance le détient</translation>
    </message>
    <message>
        <source>The lock file %1 of the recovery copy cannot be made: %2</source>
        <translation>Le fichier de verrou %1 de la copie de récupération ne peut pas être créé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TRegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TTranslations</name>
    <message>
        <source>Qt&apos;s own texts in the language &quot;%1&quot; are missing from %2: the package qttranslations5-l10n brings them.</source>
        <translation>Les textes propres à Qt dans la langue «&#xa0;%1&#xa0;» manquent dans %2&#xa0;: le paquet qttranslations5-l10n les fournit.</translation>
    </message>
</context>
<context>
    <name>TWindowMessages</name>
    <message>
        <source>and %L1 more</source>
        <translation>et %L1 de plus</translation>
    </message>
</context>
<context>
    <name>TZoomControl</name>
    <message>
        <source>Zoom:</source>
        <translation>Zoom&#xa0;:</translation>
    </message>
    <message>
        <source>Image Magnification</source>
        <translation>Agrandissement de l’image</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The language of the window (%1) instead of the system&apos;s.</source>
        <translation>La langue de la fenêtre (%1) au lieu de celle du système.</translation>
    </message>
    <message>
        <source>Plotboard - annotated picture reports</source>
        <translation>Plotboard - rapports d’images annotées</translation>
    </message>
    <message>
        <source>A Plotboard document (.plotsheet, or a legacy .pbd) to open, or an image file to import as a new page.</source>
        <translation>Un document Plotboard (.plotsheet, ou un ancien .pbd) à ouvrir, ou un fichier image à importer comme nouvelle page.</translation>
    </message>
    <message>
        <source>Plotboard has no texts in the language &quot;%1&quot;; it speaks %2.</source>
        <translation>Plotboard n’a pas de textes dans la langue «&#xa0;%1&#xa0;»&#xa0;; il parle %2.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
</context>
</TS>
