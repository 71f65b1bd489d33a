#include "importcommands.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>

#include "documentsession.h"
#include "filedialogs.h"
#include "flowprogress.h"
#include "pictureimport.h"
#include "settings.h"
#include "windowmessages.h"

TImportCommands::TImportCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings,
                                 TWindowMessages& messages, QObject* parent)
    : QObject(parent),
      d_window(window),
      d_session(session),
      d_settings(settings),
      d_messages(messages)
{}

bool TImportCommands::Import()
{
    const QStringList file_names = QFileDialog::getOpenFileNames(
        d_window, QStringLiteral("Import one or more supported image files"), d_settings.Get_Working_Path(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));
    if (file_names.isEmpty())
        return false;
    d_settings.Set_Working_Path(Folder_Of(file_names.first()));
    Import_Files(file_names, true);
    return true;
}

// Each file that cannot be imported is named in one message at the end, so
// that the user learns of every skipped file without a box for each.
void TImportCommands::Import_Files(const QStringList& file_names, bool first_into_shown_page)
{
    TFlowProgress progress(d_window, QStringLiteral("Importing pictures ..."), file_names.size());
    const TImportResult result = TPictureImport::Run(d_session, file_names, first_into_shown_page, progress);
    if (result.cancelled)
        d_messages.Show_Done(
            QStringLiteral("Import cancelled after %1 of %2 files").arg(result.files_read).arg(file_names.size()));
    else
        d_messages.Show_Done(QStringLiteral("Imported %1 of %2 files").arg(result.imported).arg(file_names.size()));
    if (!result.failures.isEmpty())
        d_messages.Show_Warning_List(QStringLiteral("Error Importing Images"),
                                     QStringLiteral("These files were not imported:"), result.failures);
}

// The window repaints while a picture file's bytes are decoded.
void TImportCommands::Paste()
{
    const QMimeData* mime_data = QGuiApplication::clipboard()->mimeData();
    if (!mime_data || !TPictureImport::Has_Picture(*mime_data)) {
        d_messages.Show(QStringLiteral("Nothing to Paste"), QStringLiteral("The clipboard holds no image."), QString(),
                        QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    TFlowProgress progress(d_window, QStringLiteral("Pasting the picture ..."), 0);
    const QString failure = TPictureImport::Paste(d_session, *mime_data, progress);
    if (failure.isEmpty())
        return;
    d_messages.Show(QStringLiteral("Picture Not Pasted"),
                    QStringLiteral("The clipboard's picture was not pasted: %1.").arg(failure.toHtmlEscaped()),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}
