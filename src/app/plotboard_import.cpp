// The import of pictures as pages: from the Import command, dropped files
// and the clipboard.

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include "filedialogs.h"
#include "flowprogress.h"
#include "pictureimport.h"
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
        this, QStringLiteral("Import one or more supported image files"), d_settings.Get_Working_Path(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));
    if (file_names.isEmpty()) {
        Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
        return;
    }
    d_settings.Set_Working_Path(Folder_Of(file_names.first()));
    Import_Files(file_names, true);
}

// Each file that cannot be imported is named in one message at the end, so
// that the user learns of every skipped file without a box for each.
void TPlotboard::Import_Files(const QStringList& file_names, bool first_into_shown_page)
{
    TFlowProgress progress(this, QStringLiteral("Importing pictures ..."), file_names.size());
    const TImportResult result = TPictureImport::Run(*d_session, file_names, first_into_shown_page, progress);
    if (result.cancelled)
        d_messages.Show_Done(
            QStringLiteral("Import cancelled after %1 of %2 files").arg(result.files_read).arg(file_names.size()));
    else
        d_messages.Show_Done(QStringLiteral("Imported %1 of %2 files").arg(result.imported).arg(file_names.size()));
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    if (result.failures.isEmpty())
        return;
    // The box shows rich text: the names are escaped and the lines broken
    // with tags.
    QStringList lines;
    for (const QString& failure : result.failures)
        lines << failure.toHtmlEscaped();
    d_messages.Show(QStringLiteral("Error Importing Images"),
                    QStringLiteral("These files were not imported:<br>") + lines.join(QStringLiteral("<br>")),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

// The window repaints while a picture file's bytes are decoded.
void TPlotboard::Edit_Paste_Image()
{
    const QMimeData* mime_data = QGuiApplication::clipboard()->mimeData();
    if (!mime_data || !TPictureImport::Has_Picture(*mime_data)) {
        d_messages.Show(QStringLiteral("Nothing to Paste"), QStringLiteral("The clipboard holds no image."), QString(),
                        QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    TFlowProgress progress(this, QStringLiteral("Pasting the picture ..."), 0);
    const QString failure = TPictureImport::Paste(*d_session, *mime_data, progress);
    if (failure.isEmpty())
        return;
    d_messages.Show(QStringLiteral("Picture Not Pasted"),
                    QStringLiteral("The clipboard's picture was not pasted: %1.").arg(failure.toHtmlEscaped()),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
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
