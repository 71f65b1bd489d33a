<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAddItemCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
</context>
<context>
    <name>TAddPageCommand</name>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <translation>La copie de récupération ne peut pas être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: not enough memory</source>
        <translation>La copie de récupération ne peut pas être écrite&#xa0;: mémoire insuffisante</translation>
    </message>
</context>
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
    <name>TDocumentFile</name>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
    <message>
        <source>XML Item position invalid</source>
        <translation>XML&#xa0;: position d’un élément non valide</translation>
    </message>
    <message>
        <source>Header line %1 was longer than %2 characters and has been cut.</source>
        <translation>La ligne d’en-tête %1 dépassait %2 caractères et a été coupée.</translation>
    </message>
    <message>
        <source>The name of page %1 was longer than %2 characters and has been cut.</source>
        <translation>Le nom de la page %1 dépassait %2 caractères et a été coupé.</translation>
    </message>
    <message>
        <source>XML entity declarations not allowed</source>
        <translation>Les déclarations d’entités XML ne sont pas permises</translation>
    </message>
    <message>
        <source>XML Version not recognized</source>
        <translation>Version XML non reconnue</translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Impossible d’écrire le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot save the background of page &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer le fond de la page «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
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
    <name>TDocumentOpen</name>
    <message>
        <source>The picture of page %1, &quot;%2&quot;, cannot be shown (%3); it is kept as stored.</source>
        <translation>L’image de la page %1, «&#xa0;%2&#xa0;», ne peut pas être affichée (%3)&#xa0;; elle est conservée telle qu’enregistrée.</translation>
    </message>
    <message>
        <source>Cannot open file for reading</source>
        <translation>Impossible d’ouvrir le fichier en lecture</translation>
    </message>
</context>
<context>
    <name>TDocumentSave</name>
    <message>
        <source>Not enough memory to save the document</source>
        <translation>Mémoire insuffisante pour enregistrer le document</translation>
    </message>
    <message>
        <source>The folder %1 does not let the program make a file in it. A save writes the document to a temporary file in the document&apos;s folder first, so that the old file stays whole until the new one is complete. (%2)</source>
        <translation>Le dossier %1 ne permet pas au programme d’y créer un fichier. L’enregistrement écrit d’abord le document dans un fichier temporaire du dossier du document, pour que l’ancien fichier reste entier jusqu’à ce que le nouveau soit complet. (%2)</translation>
    </message>
    <message>
        <source>Cannot open file for writing: </source>
        <translation>Impossible d’ouvrir le fichier en écriture&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot write file: </source>
        <translation>Impossible d’écrire le fichier&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TDocumentSession</name>
    <message>
        <source>Change Item Value</source>
        <translation>Modifier la valeur de l’élément</translation>
    </message>
    <message>
        <source>Change Item Text</source>
        <translation>Modifier le texte de l’élément</translation>
    </message>
    <message>
        <source>Change Item Outline</source>
        <translation>Modifier le contour de l’élément</translation>
    </message>
    <message>
        <source>Move Item</source>
        <translation>Déplacer l’élément</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Déplacer les éléments</translation>
    </message>
    <message>
        <source>Change Item Status</source>
        <translation>Modifier l’état de l’élément</translation>
    </message>
    <message>
        <source>Change Item Category</source>
        <translation>Modifier la catégorie de l’élément</translation>
    </message>
    <message>
        <source>Change Item Responsible</source>
        <translation>Modifier le responsable de l’élément</translation>
    </message>
    <message>
        <source>Remove Pointer</source>
        <translation>Retirer le pointeur</translation>
    </message>
    <message>
        <source>Move Pointer</source>
        <translation>Déplacer le pointeur</translation>
    </message>
    <message>
        <source>Add Pointer</source>
        <translation>Ajouter un pointeur</translation>
    </message>
    <message>
        <source>Change Report Settings</source>
        <translation>Modifier les paramètres du rapport</translation>
    </message>
</context>
<context>
    <name>TExportCommands</name>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Export image files</source>
        <translation>Exporter des fichiers image</translation>
    </message>
    <message>
        <source>Exporting images...</source>
        <translation>Exportation des images ...</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Exportation de %1 vers %2 terminée</translation>
    </message>
    <message>
        <source>Error Exporting Images</source>
        <translation>Erreur lors de l’exportation des images</translation>
    </message>
    <message>
        <source>Not every page could be exported as an image.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Certaines pages n’ont pas pu être exportées comme images.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Export PDF file</source>
        <translation>Exporter un fichier PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exporting the PDF report...</source>
        <translation>Exportation du rapport PDF ...</translation>
    </message>
    <message>
        <source>Error Exporting PDF</source>
        <translation>Erreur lors de l’exportation du PDF</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.&lt;br&gt;&lt;br&gt;%2</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit.&lt;br&gt;&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>Printing the report...</source>
        <translation>Impression du rapport ...</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>Error Printing</source>
        <translation>Erreur d’impression</translation>
    </message>
    <message>
        <source>The report cannot be printed.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Le rapport ne peut pas être imprimé.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Export item list</source>
        <translation>Exporter la liste des éléments</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error Exporting Item List</source>
        <translation>Erreur lors de l’exportation de la liste des éléments</translation>
    </message>
    <message>
        <source>The item list would replace the open Plotboard file. Choose another file name.</source>
        <translation>La liste des éléments remplacerait le fichier Plotboard ouvert. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Open document: %1</source>
        <translation>Document ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>The item list cannot be saved.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;%2</source>
        <translation>La liste des éléments ne peut pas être enregistrée.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>1 marker lies too far beside the picture to be drawn and was left out of the export. The document keeps them; drag them nearer to the picture to show them.</source>
        <translation>1 repère est trop loin à côté de l’image pour être dessiné et a été omis de l’exportation. Le document le conserve&#xa0;; rapprochez-le de l’image pour l’afficher.</translation>
    </message>
    <message>
        <source>%1 markers lie too far beside the picture to be drawn and were left out of the export. The document keeps them; drag them nearer to the picture to show them.</source>
        <translation>%1 repères sont trop loin à côté de l’image pour être dessinés et ont été omis de l’exportation. Le document les conserve&#xa0;; rapprochez-les de l’image pour les afficher.</translation>
    </message>
    <message>
        <source>Markers Left Out</source>
        <translation>Repères omis</translation>
    </message>
    <message>
        <source>Export Refused</source>
        <translation>Exportation refusée</translation>
    </message>
    <message>
        <source>The chosen file is the open Plotboard document; the export would overwrite it. Choose another name.</source>
        <translation>Le fichier choisi est le document Plotboard ouvert&#xa0;; l’exportation l’écraserait. Choisissez un autre nom.</translation>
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
    <name>THeaderLinesCommand</name>
    <message>
        <source>Change Report Header</source>
        <translation>Modifier l’en-tête du rapport</translation>
    </message>
</context>
<context>
    <name>TImageExport</name>
    <message>
        <source>The document has no pages.</source>
        <translation>Le document n’a aucune page.</translation>
    </message>
    <message>
        <source>the page is missing from the document</source>
        <translation>la page manque dans le document</translation>
    </message>
    <message>
        <source>its file would overwrite the open document</source>
        <translation>son fichier écraserait le document ouvert</translation>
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
    <name>TImportCommands</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>; drawn below the chosen resolution to keep within the picture size limit: %1</source>
        <translation>&#xa0;; dessinées sous la résolution choisie pour rester dans la taille d’image maximale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import one or more supported image files</source>
        <translation>Importer un ou plusieurs fichiers d’image pris en charge</translation>
    </message>
    <message>
        <source>Importing pictures ...</source>
        <translation>Importation des images ...</translation>
    </message>
    <message>
        <source>Import cancelled after %1 of %2 files</source>
        <translation>Importation annulée après %1 fichiers sur %2</translation>
    </message>
    <message>
        <source>Imported %1 of %2 files</source>
        <translation>%1 fichiers sur %2 importés</translation>
    </message>
    <message>
        <source> as %1 pages</source>
        <translation> en %1 pages</translation>
    </message>
    <message>
        <source>, showing &quot;%1&quot;</source>
        <translation>, «&#xa0;%1&#xa0;» affichée</translation>
    </message>
    <message>
        <source>Error Importing Images</source>
        <translation>Erreur à l’importation des images</translation>
    </message>
    <message>
        <source>These files were not imported:</source>
        <translation>Ces fichiers n’ont pas été importés&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing to Paste</source>
        <translation>Rien à coller</translation>
    </message>
    <message>
        <source>The clipboard holds no image.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <source>Pasting the picture ...</source>
        <translation>Collage de l’image ...</translation>
    </message>
    <message>
        <source>Pasted the picture as page &quot;%1&quot;</source>
        <translation>Image collée comme page «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Picture Not Pasted</source>
        <translation>Image non collée</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture was not pasted: %1.</source>
        <translation>L’image du presse-papiers n’a pas été collée&#xa0;: %1.</translation>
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
    <name>TItemCounts</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 ouvert(s)</translation>
    </message>
    <message>
        <source>%1 in progress</source>
        <translation>%1 en cours</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 affiché(s)</translation>
    </message>
</context>
<context>
    <name>TItemDisplayFormat</name>
    <message>
        <source>Item [%1] %2</source>
        <translation>Élément [%1] %2</translation>
    </message>
</context>
<context>
    <name>TItemFieldsEditor</name>
    <message>
        <source>Item Category</source>
        <translation>Catégorie de l’élément</translation>
    </message>
    <message>
        <source>Item Responsible</source>
        <translation>Responsable de l’élément</translation>
    </message>
    <message>
        <source>Item Status</source>
        <translation>État de l’élément</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable&#xa0;:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>TItemFieldsXml</name>
    <message>
        <source>XML Item pointer invalid</source>
        <translation>XML&#xa0;: pointeur d’un élément non valide</translation>
    </message>
</context>
<context>
    <name>TItemFilter</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Not Done</source>
        <translation>Non terminés</translation>
    </message>
</context>
<context>
    <name>TItemFilterBar</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Items</source>
        <translation>Rechercher des éléments</translation>
    </message>
    <message>
        <source>Status Filter</source>
        <translation>Filtre d’état</translation>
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
    <name>TItemStatus</name>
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
</context>
<context>
    <name>TLabelColorCommand</name>
    <message>
        <source>Change Item Colour</source>
        <translation>Modifier la couleur des éléments</translation>
    </message>
</context>
<context>
    <name>TLabelSizeCommand</name>
    <message>
        <source>Change Item Size</source>
        <translation>Modifier la taille des éléments</translation>
    </message>
</context>
<context>
    <name>TLabelWidget</name>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Retirer l’élément</translation>
    </message>
    <message>
        <source>Item Value:</source>
        <translation>Numéro&#xa0;:</translation>
    </message>
    <message>
        <source>Item Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Border Type:</source>
        <translation>Contour&#xa0;:</translation>
    </message>
    <message>
        <source>Item Value</source>
        <translation>Numéro de l’élément</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texte de l’élément</translation>
    </message>
    <message>
        <source>Border Type</source>
        <translation>Contour du repère</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Aucun contour</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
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
    <name>TMarkerLookControls</name>
    <message>
        <source>One Color</source>
        <translation>Une couleur</translation>
    </message>
    <message>
        <source>By Status</source>
        <translation>Selon l’état</translation>
    </message>
    <message>
        <source>Item Colors</source>
        <translation>Couleurs des éléments</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Pastille</translation>
    </message>
    <message>
        <source>Item Style</source>
        <translation>Forme des éléments</translation>
    </message>
    <message>
        <source>Item Colors:</source>
        <translation>Couleurs des éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Item Style:</source>
        <translation>Forme des éléments&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TNameValidator</name>
    <message>
        <source>This character cannot be stored in the document and was not taken.</source>
        <translation>Ce caractère ne peut pas être enregistré dans le document et n’a pas été pris.</translation>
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
    <name>TPageWidget</name>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Page List</source>
        <translation>Liste des pages</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Remove Page</source>
        <translation>Retirer la page</translation>
    </message>
    <message>
        <source>Page Item Name</source>
        <translation>Nom de la page</translation>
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
        <translation>Page %1</translation>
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
    <name>TPdfJpegs</name>
    <message>
        <source>The report would be larger than 2 GiB.</source>
        <translation>Le rapport dépasserait 2 Gio.</translation>
    </message>
    <message>
        <source>The report&apos;s pictures could not be stored: %1.</source>
        <translation>Les images du rapport n’ont pas pu être enregistrées&#xa0;: %1.</translation>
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
    <name>TPictureImport</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>not a readable image</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>%1 at %2 dpi</source>
        <translation>%1 à %2 dpi</translation>
    </message>
</context>
<context>
    <name>TPictureInfo</name>
    <message>
        <source>Taken %1</source>
        <translation>Prise le %1</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <comment>the form of the date a photo was taken</comment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>Facing %1°</source>
        <translation>Orientée à %1°</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Appareil %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Fichier %1</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <comment>west</comment>
        <translation>O</translation>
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
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Ouvrir ...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>&amp;Importer ...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import background image for plotboard.</source>
        <translation>Importe une image comme fond d’une page.</translation>
    </message>
    <message>
        <source>&amp;Export Images ...</source>
        <translation>E&amp;xporter les images ...</translation>
    </message>
    <message>
        <source>Export Images</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Export plotboard page images.</source>
        <translation>Exporte les pages en images.</translation>
    </message>
    <message>
        <source>Export &amp;PDF ...</source>
        <translation>Exporter en &amp;PDF ...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export plotboard pages as PDF.</source>
        <translation>Exporte les pages en PDF.</translation>
    </message>
    <message>
        <source>Export Item &amp;List ...</source>
        <translation>Exporter la &amp;liste des éléments ...</translation>
    </message>
    <message>
        <source>Export Item List</source>
        <translation>Exporter la liste des éléments</translation>
    </message>
    <message>
        <source>Export the items of all pages as a CSV file.</source>
        <translation>Exporte les éléments de toutes les pages en fichier CSV.</translation>
    </message>
    <message>
        <source>Report Settin&amp;gs ...</source>
        <translation>Paramè&amp;tres du rapport ...</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>Set the report&apos;s logo, footer, page numbers and cover page.</source>
        <translation>Définit le logo, le pied de page, les numéros de page et la page de garde du rapport.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Aperç&amp;u avant impression ...</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Show the report&apos;s pages as they will be printed.</source>
        <translation>Montre les pages du rapport telles qu’elles seront imprimées.</translation>
    </message>
    <message>
        <source>Prin&amp;t ...</source>
        <translation>Impri&amp;mer ...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the report.</source>
        <translation>Imprime le rapport.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Reindex &amp;Items ...</source>
        <translation>Renu&amp;méroter les éléments ...</translation>
    </message>
    <message>
        <source>Select &amp;All Items</source>
        <translation>&amp;Sélectionner tous les éléments</translation>
    </message>
    <message>
        <source>&amp;Find Items</source>
        <translation>&amp;Chercher des éléments</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>À &amp;propos ...</translation>
    </message>
    <message>
        <source>Paste Image as &amp;Page</source>
        <translation>Coller l’image comme &amp;page</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Item List</source>
        <translation>Liste des éléments</translation>
    </message>
    <message>
        <source>Item Lis&amp;t</source>
        <translation>&amp;Liste des éléments</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Paramètre&amp;s</translation>
    </message>
    <message>
        <source>Plotboard - annotated picture reports</source>
        <translation>Plotboard - rapports d’images annotées</translation>
    </message>
    <message>
        <source>&amp;Edit Text</source>
        <translation>&amp;Modifier le texte</translation>
    </message>
    <message>
        <source>&amp;Outline</source>
        <translation>&amp;Contour</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Statut</translation>
    </message>
    <message>
        <source>Add &amp;Pointer</source>
        <translation>&amp;Ajouter un pointeur</translation>
    </message>
    <message>
        <source>&amp;Remove Pointer</source>
        <translation>&amp;Retirer le pointeur</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;upprimer</translation>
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
        <source>Help - About</source>
        <translation>Aide - À propos</translation>
    </message>
    <message>
        <source>Plotboard - Version 3.0</source>
        <translation>Plotboard - version 3.0</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source> [read-only]</source>
        <translation> [en lecture seule]</translation>
    </message>
    <message>
        <source>Removed %1. Undo with Ctrl+Z</source>
        <translation>Retrait de %1. Annuler avec Ctrl+Z</translation>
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
    <name>TRecoveryNote</name>
    <message>
        <source>a field is missing or out of its range</source>
        <translation>un champ manque ou sort de sa plage</translation>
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
    <name>TReindexDialog</name>
    <message>
        <source>Next 1X</source>
        <translation>1X suivant</translation>
    </message>
    <message>
        <source>Next 10X</source>
        <translation>10X suivant</translation>
    </message>
    <message>
        <source>Next 100X</source>
        <translation>100X suivant</translation>
    </message>
    <message>
        <source>Next 1000X</source>
        <translation>1000X suivant</translation>
    </message>
    <message>
        <source>All Pages, All Items</source>
        <translation>Toutes les pages, tous les éléments</translation>
    </message>
    <message>
        <source>Current Page, All Items</source>
        <translation>Page actuelle, tous les éléments</translation>
    </message>
    <message>
        <source>Current Page, Selected Items</source>
        <translation>Page actuelle, éléments sélectionnés</translation>
    </message>
    <message>
        <source>Current Page, Shown Items</source>
        <translation>Page actuelle, éléments affichés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>First Item Value:</source>
        <translation>Valeur du premier élément&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Over Page:</source>
        <translation>Saut par page&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Reindex Items</source>
        <translation>Renuméroter les éléments</translation>
    </message>
</context>
<context>
    <name>TRemoveItemsCommand</name>
    <message>
        <source>Remove Item</source>
        <translation>Retirer l’élément</translation>
    </message>
    <message>
        <source>Remove %1 Items</source>
        <translation>Retirer %1 éléments</translation>
    </message>
</context>
<context>
    <name>TRemovePagesCommand</name>
    <message>
        <source>Remove Page</source>
        <translation>Retirer la page</translation>
    </message>
    <message>
        <source>Remove %1 Pages</source>
        <translation>Retirer %1 pages</translation>
    </message>
</context>
<context>
    <name>TRenamePageCommand</name>
    <message>
        <source>Rename Page</source>
        <translation>Renommer la page</translation>
    </message>
</context>
<context>
    <name>TRenumberCommand</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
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
        <source>Renumbering items...</source>
        <translation>Renumérotation des éléments ...</translation>
    </message>
    <message>
        <source>Renumber Items</source>
        <translation>Renuméroter les éléments</translation>
    </message>
    <message>
        <source>Renumbered %1 on %2</source>
        <translation>Renumérotation de %1 sur %2 terminée</translation>
    </message>
</context>
<context>
    <name>TReorderPagesCommand</name>
    <message>
        <source>Move Page</source>
        <translation>Déplacer la page</translation>
    </message>
</context>
<context>
    <name>TReportFrameCommand</name>
    <message>
        <source>Change Report Settings</source>
        <translation>Modifier les paramètres du rapport</translation>
    </message>
</context>
<context>
    <name>TReportHeaderDialog</name>
    <message>
        <source>Report &amp;Settings ...</source>
        <translation>&amp;Paramètres du rapport ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Header 1 Text:</source>
        <translation>En-tête 1&#xa0;:</translation>
    </message>
    <message>
        <source>Header 2 Text:</source>
        <translation>En-tête 2&#xa0;:</translation>
    </message>
    <message>
        <source>Report Header</source>
        <translation>En-tête du rapport</translation>
    </message>
</context>
<context>
    <name>TReportSettingsDialog</name>
    <message>
        <source>&amp;Number the pages (Page k of n)</source>
        <translation>&amp;Numéroter les pages (Page k sur n)</translation>
    </message>
    <message>
        <source>&amp;Cover Page</source>
        <translation>Page de &amp;couverture</translation>
    </message>
    <message>
        <source>Choose &amp;Logo ...</source>
        <translation>Choisir le &amp;logo ...</translation>
    </message>
    <message>
        <source>&amp;Remove Logo</source>
        <translation>&amp;Retirer le logo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Header &amp;1 Text:</source>
        <translation>En-tête &amp;1&#xa0;:</translation>
    </message>
    <message>
        <source>Header &amp;2 Text:</source>
        <translation>En-tête &amp;2&#xa0;:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Footer Text:</source>
        <translation>&amp;Pied de page&#xa0;:</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>Pro&amp;jet&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Inspector:</source>
        <translation>&amp;Inspecteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xte&#xa0;:</translation>
    </message>
    <message>
        <source>The logo cannot be read: %1.</source>
        <translation>Le logo ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or JPEG picture.</source>
        <translation>Le logo doit être une image PNG ou JPEG.</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Choisir le logo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Logo Not Taken</source>
        <translation>Logo non retenu</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Aucun logo</translation>
    </message>
</context>
<context>
    <name>TSetPageImageCommand</name>
    <message>
        <source>Set Page Picture</source>
        <translation>Définir l’image de la page</translation>
    </message>
</context>
<context>
    <name>TSettingsWidget</name>
    <message>
        <source>PDF Page Titles</source>
        <translation>Titres des pages du PDF</translation>
    </message>
    <message>
        <source>PDF Photo Details</source>
        <translation>Détails des photos du PDF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Track Selected Item</source>
        <translation>Suivre l’élément sélectionné</translation>
    </message>
    <message>
        <source>Item Size Follows Picture</source>
        <translation>Taille des éléments selon l’image</translation>
    </message>
    <message>
        <source>New pages draw their items at the item size as seen with the page fitted to the window</source>
        <translation>Les nouvelles pages dessinent leurs éléments à la taille des éléments vue quand la page est ajustée à la fenêtre</translation>
    </message>
    <message>
        <source>Item Display Format:</source>
        <translation>Format d’affichage des éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Item Color:</source>
        <translation>Couleur des éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Item Size:</source>
        <translation>Taille des éléments&#xa0;:</translation>
    </message>
    <message>
        <source>PDF Orientation</source>
        <translation>Orientation du PDF</translation>
    </message>
    <message>
        <source>PDF Resolution</source>
        <translation>Résolution du PDF</translation>
    </message>
    <message>
        <source>Item Label</source>
        <translation>Contenu du repère</translation>
    </message>
    <message>
        <source>PDF Item Legend</source>
        <translation>Légende du PDF</translation>
    </message>
    <message>
        <source>PDF Pictures</source>
        <translation>Images du PDF</translation>
    </message>
    <message>
        <source>Tell in each page&apos;s title line when and where its photo was taken</source>
        <translation>Indiquer dans la ligne de titre de chaque page quand et où sa photo a été prise</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Numéro ou texte</translation>
    </message>
    <message>
        <source>Number and Caption</source>
        <translation>Numéro et libellé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Below Picture</source>
        <translation>Sous l’image</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>All items, only those the item list&apos;s filter shows, or all after a page that counts them by status and by category</source>
        <translation>Tous les éléments, seulement ceux que montre le filtre de la liste des éléments, ou tous après une page qui les compte par statut et par catégorie</translation>
    </message>
    <message>
        <source>PDF Items</source>
        <translation>Éléments du PDF</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>As Filtered</source>
        <translation>Comme filtrés</translation>
    </message>
    <message>
        <source>Summary Page</source>
        <translation>Page de synthèse</translation>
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
    <name>TXmlFile</name>
    <message>
        <source>ERR: Reference %1 XML parse error at line %2 column %3: %4</source>
        <translation>ERREUR&#xa0;: référence %1&#xa0;: erreur XML à la ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>ERR: Reference %1 XML nested deeper than %2 levels</source>
        <translation>ERREUR&#xa0;: référence %1&#xa0;: XML imbriqué sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>ERR:  Cannot read data from a NULL node</source>
        <translation>ERREUR&#xa0;: impossible de lire des données d’un nœud nul</translation>
    </message>
    <message>
        <source>ERR: Node Text for &apos;%1&apos; is not optional.</source>
        <translation>ERREUR&#xa0;: le texte du nœud «&#xa0;%1&#xa0;» n’est pas facultatif.</translation>
    </message>
    <message>
        <source>ERR: Node &apos;%1&apos; is missing from node &apos;%2&apos; and not optional.</source>
        <translation>ERREUR&#xa0;: le nœud «&#xa0;%1&#xa0;» manque dans le nœud «&#xa0;%2&#xa0;» et n’est pas facultatif.</translation>
    </message>
    <message>
        <source>ERR: Parent &apos;%1&apos; does not have nodes and they are not optional.</source>
        <translation>ERREUR&#xa0;: le nœud «&#xa0;%1&#xa0;» n’a pas de nœuds enfants, qui ne sont pas facultatifs.</translation>
    </message>
    <message>
        <source>ERR:  Cannot write file &apos;%1&apos;.  Reason: %2</source>
        <translation>ERREUR&#xa0;: impossible d’écrire le fichier «&#xa0;%1&#xa0;». Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file &apos;%1&apos; for reading.</source>
        <translation>ERREUR&#xa0;: impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en lecture.</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file: &apos;%1&apos;.  Reason: %2</source>
        <translation>ERREUR&#xa0;: impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>ERR:  Identification &apos;%1&apos; does not match &apos;%2&apos;</source>
        <translation>ERREUR&#xa0;: l’identification «&#xa0;%1&#xa0;» ne correspond pas à «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>ERR: The &apos;File_Version&apos; attribute is missing.</source>
        <translation>ERREUR&#xa0;: l’attribut «&#xa0;File_Version&#xa0;» manque.</translation>
    </message>
    <message>
        <source>ERR:  Cannot open file &apos;%1&apos; for writing</source>
        <translation>ERREUR&#xa0;: impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en écriture</translation>
    </message>
    <message>
        <source>ERR:  Cannot get child from a NULL node</source>
        <translation>ERREUR&#xa0;: un nœud nul n’a pas d’enfant</translation>
    </message>
    <message>
        <source>ERR:  Cannot get sibling from a NULL node</source>
        <translation>ERREUR&#xa0;: un nœud nul n’a pas de voisin</translation>
    </message>
    <message>
        <source>ERR: Node &apos;%1&apos; does not have siblings and they are not optional.</source>
        <translation>ERREUR&#xa0;: le nœud «&#xa0;%1&#xa0;» n’a pas de voisins, qui ne sont pas facultatifs.</translation>
    </message>
    <message>
        <source>ERR:  Cannot read attribute from a NULL node</source>
        <translation>ERREUR&#xa0;: impossible de lire un attribut d’un nœud nul</translation>
    </message>
    <message>
        <source>ERR: Node attribute &apos;%1&apos; missing and not optional.</source>
        <translation>ERREUR&#xa0;: l’attribut «&#xa0;%1&#xa0;» manque et n’est pas facultatif.</translation>
    </message>
    <message>
        <source>ERR:  Cannot create node from a NULL node</source>
        <translation>ERREUR&#xa0;: impossible de créer un nœud dans un nœud nul</translation>
    </message>
    <message>
        <source>ERR:  Cannot create an unnamed node</source>
        <translation>ERREUR&#xa0;: impossible de créer un nœud sans nom</translation>
    </message>
    <message>
        <source>ERR:  Cannot append data to a NULL node</source>
        <translation>ERREUR&#xa0;: impossible d’ajouter des données à un nœud nul</translation>
    </message>
    <message>
        <source>ERR:  Cannot write node &apos;%1&apos; with data &apos;%2&apos;</source>
        <translation>ERREUR&#xa0;: impossible d’écrire le nœud «&#xa0;%1&#xa0;» avec les données «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>ERR:  Cannot create an unnamed attribute</source>
        <translation>ERREUR&#xa0;: impossible de créer un attribut sans nom</translation>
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
