#include "importcommands.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>

#include "documentsession.h"
#include "filedialogs.h"
#include "flowprogress.h"
#include "importchoices.h"
#include "importformats.h"
#include "pictureimport.h"
#include "settings.h"
#include "windowmessages.h"

namespace {

// The status bar names a few of the pages drawn below the chosen resolution.
constexpr int lowered_pages_named = 3;

QStringList Local_Files(const QMimeData& clipboard)
{
    QStringList file_names;
    for (const QUrl& url : clipboard.urls())
        if (url.isLocalFile())
            file_names << url.toLocalFile();
    return file_names;
}

QString Lowered_Text(const QStringList& lowered)
{
    QString named = lowered.mid(0, lowered_pages_named).join(QStringLiteral(", "));
    if (lowered.size() > lowered_pages_named)
        named += TImportCommands::tr(" and %1 more").arg(lowered.size() - lowered_pages_named);
    return TImportCommands::tr("; drawn below the chosen resolution to keep within the picture size limit: %1")
        .arg(named);
}

} // namespace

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
    const QStringList file_names =
        QFileDialog::getOpenFileNames(d_window, tr("Import one or more supported image files"),
                                      d_settings.Get_Working_Path(), Import_Dialog_Filter());
    if (file_names.isEmpty())
        return false;
    d_settings.Set_Working_Path(Folder_Of(file_names.first()));
    Import_Files(file_names, true);
    return true;
}

// The pages of the files of several pages are chosen first, so that the
// flow's progress runs without a question in between.
void TImportCommands::Import_Files(const QStringList& file_names, bool first_into_shown_page)
{
    const std::vector<TImportPart> parts = TImportChoices(d_window, d_settings).Ask(file_names);
    TFlowProgress progress(d_window, tr("Importing pictures ..."), 0);
    const TImportResult result = TPictureImport::Run(d_session, parts, first_into_shown_page, progress);
    Show_Result(result, file_names.size(), QString());
}

// The progress goes on while the new page's picture is decoded for showing.
void TImportCommands::Add_Files(const QStringList& file_names)
{
    const std::vector<TImportPart> parts = TImportChoices(d_window, d_settings).Ask(file_names);
    QString shown;
    TImportResult result;
    {
        TFlowProgress progress(d_window, tr("Importing pictures ..."), 0);
        result = TPictureImport::Run(d_session, parts, false, progress);
        shown = Show_New_Page(result.first_page_id, progress);
    }
    Show_Result(result, file_names.size(), shown);
}

// The page's name for the status bar, or an empty text without a page.
QString TImportCommands::Show_New_Page(int page_id, TProgress& progress)
{
    if (page_id < 0)
        return QString();
    TPictureImport::Decode_Before_Showing(d_session.Data().Get_Page_Picture(page_id), progress);
    d_session.Show_Page(page_id);
    return d_session.Data().Get_Page_Name(page_id);
}

// Each file or page that cannot be imported is named in one message at the
// end, so that the user learns of every skipped one without a box for each.
void TImportCommands::Show_Result(const TImportResult& result, int file_count, const QString& shown)
{
    QString done = result.cancelled ? tr("Import cancelled after %1 of %2 files").arg(result.files_read).arg(file_count)
                                    : tr("Imported %1 of %2 files").arg(result.files_imported).arg(file_count);
    if (result.pages_imported != result.files_imported)
        done += tr(" as %1 pages").arg(result.pages_imported);
    if (!shown.isEmpty())
        done += tr(", showing \"%1\"").arg(shown);
    if (!result.lowered.isEmpty())
        done += Lowered_Text(result.lowered);
    d_messages.Show_Done(done);
    if (!result.failures.isEmpty())
        d_messages.Show_Warning_List(tr("Error Importing Images"), tr("These files were not imported:"),
                                     result.failures);
}

void TImportCommands::Paste()
{
    const QMimeData* mime_data = QGuiApplication::clipboard()->mimeData();
    const QStringList file_names = mime_data ? Local_Files(*mime_data) : QStringList();
    if (!file_names.isEmpty()) {
        Add_Files(file_names);
        return;
    }
    if (!mime_data || !TPictureImport::Has_Picture(*mime_data)) {
        d_messages.Show(tr("Nothing to Paste"), tr("The clipboard holds no image."), QString(),
                        QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    Paste_Picture(*mime_data);
}

// The window repaints while a picture file's bytes are decoded.
void TImportCommands::Paste_Picture(const QMimeData& clipboard)
{
    TFlowProgress progress(d_window, tr("Pasting the picture ..."), 0);
    const QString failure = TPictureImport::Paste(d_session, clipboard, progress);
    if (failure.isEmpty() && !progress.Was_Cancelled()) {
        const QString name = Show_New_Page(d_session.Data().Get_Page_Ids().last(), progress);
        d_messages.Show_Done(tr("Pasted the picture as page \"%1\"").arg(name));
        return;
    }
    if (failure.isEmpty())
        return;
    d_messages.Show(tr("Picture Not Pasted"),
                    tr("The clipboard's picture was not pasted: %1.").arg(failure.toHtmlEscaped()), QString(),
                    QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}
