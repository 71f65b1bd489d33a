#include <QFileDialog>
#include <QImage>
#include <QStringList>
#include <QUndoCommand>

#include "commands.h"
#include "imageloading.h"
#include "plotboard.h"

void TPlotboard::File_Import()
{
    const QStringList file_names = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Import one or more supported image files"), d_working_dir.absolutePath(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));
    if (!file_names.isEmpty())
        Set_Working_Dir_To_Folder_Of(file_names.first());

    // One step for the whole import, with a part for each picture read.
    auto* import = new QUndoCommand(QStringLiteral("Import"));
    for (const QString& file_name : file_names)
        Add_Import_Part(file_name, import);
    Push_Import(import);
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

void TPlotboard::Import_Image(const QString& file_name)
{
    auto* import = new QUndoCommand(QStringLiteral("Import"));
    Add_Import_Part(file_name, import);
    Push_Import(import);
}

// An import of pictures none of which could be read changes nothing.
void TPlotboard::Push_Import(QUndoCommand* import)
{
    if (import->childCount() > 0)
        Push(import);
    else
        delete import;
}

// An empty active page takes the image as its background; otherwise the image
// becomes a new last page, and what is on screen stays as it is.
void TPlotboard::Add_Import_Part(const QString& file_name, QUndoCommand* import)
{
    const QImage image = Load_Image_File(file_name);
    if (image.isNull())
        return;

    const int page_id = d_data.Get_Active_Page_Id();
    if (page_id < 0 || d_data.Has_Items())
        new TAddPageCommand(&d_document, image, import);
    else
        new TSetPageImageCommand(&d_document, page_id, image, import);
}
