#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QMimeData>
#include <QStringList>
#include <QUndoCommand>
#include <QUrl>
#include <QtConcurrent>

#include "commands.h"
#include "flowprogress.h"
#include "imageloading.h"
#include "pagewidget.h"
#include "picturework.h"
#include "plotboard.h"

namespace {

QStringList Local_Files(const QMimeData* mime_data)
{
    QStringList file_names;
    for (const QUrl& url : mime_data->urls())
        if (url.isLocalFile())
            file_names << url.toLocalFile();
    return file_names;
}

} // namespace

void TPlotboard::File_Import()
{
    const QStringList file_names = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Import one or more supported image files"), d_working_dir.absolutePath(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));
    if (file_names.isEmpty()) {
        Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
        return;
    }
    Set_Working_Dir_To_Folder_Of(file_names.first());
    Import_Files(file_names, true);
}

// One step for the whole import, with a part for each picture read. Each
// file that cannot be imported is named in one message at the end, so that
// the user learns of every skipped file without a box for each. A cancelled
// import keeps the pictures read before the cancel.
void TPlotboard::Import_Files(const QStringList& file_names, bool first_into_shown_page)
{
    QStringList failures;
    auto* import = new QUndoCommand(QStringLiteral("Import"));
    TFlowProgress progress(this, QStringLiteral("Importing pictures ..."), file_names.size());
    int index = 0;
    for (; index < file_names.size() && progress.Step(index); ++index) {
        const QString failure =
            Add_Import_Part(file_names.at(index), first_into_shown_page && index == 0, import, &progress);
        if (!failure.isEmpty())
            failures << QStringLiteral("%1: %2")
                            .arg(QDir::toNativeSeparators(file_names.at(index)), failure)
                            .toHtmlEscaped();
    }
    const int imported = import->childCount();
    Push_Import(import);
    if (progress.Was_Cancelled())
        Show_Done(QStringLiteral("Import cancelled after %1 of %2 files").arg(index).arg(file_names.size()));
    else
        Show_Done(QStringLiteral("Imported %1 of %2 files").arg(imported).arg(file_names.size()));
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    // The box shows rich text: the names are escaped and the lines broken
    // with tags.
    if (!failures.isEmpty())
        Run_Message_Box(QStringLiteral("Error Importing Images"),
                        QStringLiteral("These files were not imported:<br>") + failures.join(QStringLiteral("<br>")),
                        QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

QString TPlotboard::Import_Image(const QString& file_name, bool into_shown_page)
{
    auto* import = new QUndoCommand(QStringLiteral("Import"));
    TFlowProgress progress(this, QStringLiteral("Importing pictures ..."), 1);
    const QString failure = Add_Import_Part(file_name, into_shown_page, import, &progress);
    Push_Import(import);
    return failure;
}

// A shown page without items and without a picture, one added empty, may
// take the image as its background; otherwise the image becomes a new last
// page, so that an import never takes the place of a picture.
// Why the file could not be imported, or an empty text.
// The picture is decoded on a worker while the window repaints, and its
// PNG bytes are encoded in the background from then on.
QString TPlotboard::Add_Import_Part(const QString& file_name, bool into_shown_page, QUndoCommand* import,
                                    TFlowProgress* progress)
{
    const QFuture<TImportedImage> loading = QtConcurrent::run(Load_Image_For_Import, file_name);
    progress->Wait_For(loading);
    const TImportedImage imported = loading.result();
    if (imported.image.isNull())
        return imported.failure;
    const TPagePicture picture = Encode_In_Background(imported.image);
    const int page_id = d_session->Shown_Page_Id();
    const TPageItem* page = d_data.Get_Page(page_id);
    if (!into_shown_page || !page || !page->data_items.empty() || !page->picture.Is_Null())
        new TAddPageCommand(&d_document, picture, import);
    else
        new TSetPageImageCommand(&d_document, page_id, picture, import);
    return QString();
}

// An import of pictures none of which could be read changes nothing.
void TPlotboard::Push_Import(QUndoCommand* import)
{
    if (import->childCount() > 0)
        Push_New_Pages(import);
    else
        delete import;
}

// A window that shows no page shows the first new one, so that the user
// sees what came in; otherwise what is on screen stays as it is.
void TPlotboard::Push_New_Pages(QUndoCommand* command)
{
    const bool none_shown = d_session->Shown_Page_Id() < 0;
    const int first_new_index = d_data.Get_Page_Count();
    d_session->Push(command);
    if (none_shown && first_new_index < d_data.Get_Page_Count())
        d_session->Show_Page(d_data.Get_Page_Ids().at(first_new_index));
}

void TPlotboard::Edit_Paste_Image()
{
    const QMimeData* mime_data = QGuiApplication::clipboard()->mimeData();
    const QImage image = mime_data && mime_data->hasImage() ? qvariant_cast<QImage>(mime_data->imageData()) : QImage();
    if (image.isNull()) {
        Run_Message_Box(QStringLiteral("Nothing to Paste"), QStringLiteral("The clipboard holds no image."), QString(),
                        QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    Push_New_Pages(new TAddPageCommand(&d_document, Encode_In_Background(image)));
}

void TPlotboard::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Local_Files(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// The program that the files are dragged from waits until the drop is
// accepted; the question about unsaved changes and the import's message
// come after that, from the event loop.
void TPlotboard::dropEvent(QDropEvent* event)
{
    const QStringList file_names = Local_Files(event->mimeData());
    if (file_names.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, file_names]() { Open_Files(file_names); }, Qt::QueuedConnection);
}
