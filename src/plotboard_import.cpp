#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QMimeData>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

#include "displaywidget.h"
#include "imageloading.h"
#include "labelwidget.h"
#include "pagewidget.h"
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

// Each file that cannot be imported is named in one message at the end, so
// that the user learns of every skipped file without a box for each.
void TPlotboard::Import_Files(const QStringList& file_names, bool first_into_shown_page)
{
    QStringList failures;
    bool imported = false;
    for (int index = 0; index < file_names.size(); ++index) {
        const QString failure = Import_Image(file_names.at(index), first_into_shown_page && index == 0);
        if (failure.isEmpty())
            imported = true;
        else
            failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file_names.at(index)), failure)
                            .toHtmlEscaped();
    }
    if (imported)
        Set_Modified(true);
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
    const TImportedImage imported = Load_Image_For_Import(file_name);
    if (imported.image.isNull())
        return imported.failure;
    Add_Imported_Image(imported.image, into_shown_page);
    return QString();
}

// A shown page without items may take the image as its background; otherwise
// the image becomes a new last page, and what is on screen stays as it is.
void TPlotboard::Add_Imported_Image(const QImage& image, bool into_shown_page)
{
    if (!into_shown_page || d_data.Get_Active_Page_Id() < 0 || d_data.Has_Items()) {
        d_page_widget->Add_Page_Entry(d_data.Add_Page(image));
        return;
    }

    d_data.Set_Image(image);
    d_display_widget->Set_Background(QPixmap::fromImage(image));
    Fit_Picture_When_First_Shown();
    d_label_widget->setEnabled(true);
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
    Add_Imported_Image(image, false);
    Set_Modified(true);
    Set_Document_Actions_Enabled(true);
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
    QMetaObject::invokeMethod(this, [this, file_names]() { Open_Files(file_names); }, Qt::QueuedConnection);
}
