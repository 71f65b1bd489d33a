#include <atomic>
#include <new>
#include <vector>

#include <QByteArray>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QString>
#include <QtConcurrent>

#include "documentfile.h"
#include "flowprogress.h"
#include "legacyfile.h"
#include "pagewidget.h"
#include "picturework.h"
#include "plotboard.h"
#include "regularfile.h"
#include "xmlfile.h"

namespace {

struct TSaveResult
{
    bool written = false;
    QString error;
    std::vector<TBlockPlace> picture_places;
};

const QString no_memory_to_save = QStringLiteral("Not enough memory to save the document");

// On a worker thread: the snapshot and the file are all it touches. The file
// keeps its old content until the new content is complete and committed: a
// failure or a cancel at any point leaves the old document on disk.
TSaveResult Save_Snapshot(const TDocumentSnapshot& snapshot, const QString& file_name, std::atomic<int>* pages_done,
                          const std::atomic<bool>* cancelled)
{
    TSaveResult result;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = QStringLiteral("Cannot open file for writing");
        return result;
    }
    try {
        result.written = TDocumentFile::Write(snapshot, file, &result.error, &result.picture_places,
                                              [pages_done, cancelled](int done, int) {
                                                  *pages_done = done;
                                                  return !*cancelled;
                                              });
    } catch (const std::bad_alloc&) {
        result.error = no_memory_to_save;
    }
    if (result.written && !file.commit()) {
        result.written = false;
        result.error = QStringLiteral("Cannot write file: ") + file.errorString();
    }
    return result;
}

QList<TPagePicture> Pictures_Of(const TDocumentSnapshot& snapshot)
{
    QList<TPagePicture> pictures;
    for (const TDocumentSnapshot::TPage& page : snapshot.pages)
        pictures << page.picture;
    return pictures;
}

QList<TPagePicture> Pictures_Of(const TData& data)
{
    QList<TPagePicture> pictures;
    for (const int page_id : data.Get_Page_Ids())
        pictures << data.Get_Page_Picture(page_id);
    return pictures;
}

} // namespace

bool TPlotboard::Write_Document(const QString& file_name)
{
    return Save_Document(file_name) == TFlowEnd::Done;
}

// The pictures that still need their bytes are encoded on all workers at
// once while a worker writes the pages in order; the window repaints and
// shows the progress meanwhile.
TPlotboard::TFlowEnd TPlotboard::Save_Document(const QString& file_name)
{
    TDocumentSnapshot snapshot;
    try {
        snapshot = TDocumentFile::Snapshot(d_document);
    } catch (TXmlFileException exception) {
        d_error_text = exception.d_message;
        return TFlowEnd::Failed;
    } catch (const std::bad_alloc&) {
        d_error_text = no_memory_to_save;
        return TFlowEnd::Failed;
    }
    const QList<TPagePicture> pictures = Pictures_Of(snapshot);
    Encode_All_In_Background(pictures);

    TFlowProgress progress(this, QStringLiteral("Saving %1 ...").arg(QFileInfo(file_name).fileName()), pictures.size());
    if (!progress.Wait_For(d_decoding))
        return TFlowEnd::Cancelled;
    std::atomic<int> pages_done{0};
    const QFuture<TSaveResult> saving =
        QtConcurrent::run(Save_Snapshot, snapshot, file_name, &pages_done, &progress.Cancel_Flag());
    progress.Wait_For(saving, &pages_done);
    const TSaveResult result = saving.result();
    if (!result.written) {
        d_error_text = result.error;
        return progress.Was_Cancelled() && result.error.isEmpty() ? TFlowEnd::Cancelled : TFlowEnd::Failed;
    }
    // The pictures' bytes are now in the saved file, and memory holds them
    // no more.
    const TFilePlace saved_file = TFilePlace::Of(file_name, 0, 0);
    for (int index = 0; index < pictures.size(); ++index) {
        const TBlockPlace& block = result.picture_places[static_cast<std::size_t>(index)];
        TFilePlace place = saved_file;
        place.offset = block.offset;
        place.length = block.length;
        if (block.offset >= 0)
            pictures.at(index).Keep_In_File(place);
    }
    Show_Done(QStringLiteral("Saved %1 to %2").arg(Pages_Phrase(pictures.size()), QFileInfo(file_name).fileName()));
    return TFlowEnd::Done;
}

bool TPlotboard::Read_Document(const QString& file_name)
{
    return Load_Document(file_name) == TFlowEnd::Done;
}

TPlotboard::TFlowEnd TPlotboard::Load_Document(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        d_error_text = QStringLiteral("Cannot open file for reading");
        return TFlowEnd::Failed;
    }

    // The file is read into a document of its own, which starts with the
    // window's settings and next value.
    const int page_id_counter = next_page_id;
    TDocument read;
    read.Take_Settings_From(d_document);
    bool past_settings = false;
    TFlowProgress progress(this, QStringLiteral("Opening %1 ...").arg(QFileInfo(file_name).fileName()), 0);
    const bool whole = TDocumentFile::Read(file, file_name, read, &past_settings, &d_error_text, nullptr,
                                           [&progress](int done, int count) {
                                               progress.Set_Step_Count(count);
                                               return progress.Step(done);
                                           });
    // The first page is decoded before it shows, on a worker, so that the
    // window repaints meanwhile; the others follow in the background.
    if (whole && read.Data().Get_Page_Count() > 0) {
        const TPagePicture first = read.Data().Get_Page_Picture(read.Data().Get_Page_Ids().first());
        progress.Wait_For(QtConcurrent::run([first]() { first.Decode(); }));
    }
    if (progress.Was_Cancelled()) {
        // The window keeps its document as it was.
        next_page_id = page_id_counter;
        return TFlowEnd::Cancelled;
    }
    if (!past_settings) {
        // The window keeps its pages; what was read of the settings before
        // a field that does not fit is applied all the same.
        next_page_id = page_id_counter;
        d_document.Take_Settings_From(read);
        return TFlowEnd::Failed;
    }

    // From here the window shows what is read from the file, also the pages
    // read before a record that does not fit. The name of the old document no
    // longer belongs to it, and a partly read file must not be overwritten by
    // a later Save with the part that could be read.
    Set_File_Name(QString());
    d_document.Replace_With(read);
    Start_History();
    // A document read whole shows its first page, as a click on its entry would.
    if (whole && d_data.Get_Page_Count() > 0)
        d_page_widget->Select_Page(d_data.Get_Page_Ids().first());
    d_decoding = Decode_In_Background(Pictures_Of(d_data));
    if (!whole)
        return TFlowEnd::Failed;
    Show_Done(QStringLiteral("Opened %1 from %2")
                  .arg(Pages_Phrase(d_data.Get_Page_Count()), QFileInfo(file_name).fileName()));
    return TFlowEnd::Done;
}

// A legacy document is read into a document of its own, which starts with the
// window's settings, and replaces the window's when it was read whole.
bool TPlotboard::Import_Legacy(const QString& base_name)
{
    const int page_id_counter = next_page_id;
    TDocument read;
    read.Take_Settings_From(d_document);
    if (!TLegacyFile::Read(base_name, read, &d_error_text, nullptr)) {
        next_page_id = page_id_counter;
        d_document.Take_Settings_From(read);
        return false;
    }
    d_document.Replace_With(read);
    d_page_widget->Select_Page(d_data.Get_Page_Ids().first());
    return true;
}

// A page's items as XML, for the active page.
QByteArray TPlotboard::Write_Items_Xml()
{
    const TPageItem* page = d_data.Get_Page(d_data.Get_Active_Page_Id());
    return TDocumentFile::Write_Items_Xml(page ? page->data_items : std::vector<TDataItem>());
}

void TPlotboard::Read_Items_Xml(const QByteArray& xml)
{
    TDocumentFile::Read_Items_Xml(xml, d_data, nullptr);
}

// The dialog adds the suffix before it asks about overwriting, so the
// question is about the file that will be written. A native dialog that
// ignores the default suffix gets it added here.
QString TPlotboard::Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, caption, d_working_dir.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString name = dialog.selectedFiles().first();
    if (name.isEmpty())
        return name;
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += QLatin1Char('.') + suffix;
    return name;
}

// True, after telling the user, when the file is the open document's own.
// Both names are compared as the files they lead to, so that a link or a
// detour through ".." is no way round; a name of no file yet is compared as
// written, so that two files still to be made never count as one.
bool TPlotboard::Is_Open_Document_File(const QString& file_name) const
{
    if (d_file_name.isEmpty())
        return false;
    const QFileInfo chosen(file_name);
    const QFileInfo document(d_file_name);
    if (chosen.exists() && document.exists())
        return chosen.canonicalFilePath() == document.canonicalFilePath();
    return chosen.absoluteFilePath() == document.absoluteFilePath();
}

bool TPlotboard::Refuse_Document_File(const QString& file_name)
{
    if (!Is_Open_Document_File(file_name))
        return false;
    Run_Message_Box(QStringLiteral("Export Refused"),
                    QStringLiteral("The chosen file is the open Plotboard document; the export would overwrite "
                                   "it. Choose another name."),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void TPlotboard::File_SaveAs()
{
    const QString name =
        Ask_Save_File_Name(QStringLiteral("Save plotboard file"), QStringLiteral("Plotboard Files (*.plotsheet)"),
                           QStringLiteral("plotsheet"));
    if (name.isEmpty())
        return;

    const TFlowEnd end = Save_Document(name);
    if (end == TFlowEnd::Cancelled) {
        Show_Done(QStringLiteral("Save cancelled"));
        return;
    }
    const bool written = end == TFlowEnd::Done;
    if (!written)
        Show_Error(QStringLiteral("Error Saving Data"), QStringLiteral("The Plotboard file cannot be saved."));
    // Also after a failure, so that a later Save tries the same file again.
    Set_File_Name(name);
    if (written) {
        Mark_Saved();
        Remember_Recent_File(name);
    }
    Set_Working_Dir_To_Folder_Of(name);
}

void TPlotboard::File_Save()
{
    if (d_file_name.isEmpty()) {
        File_SaveAs();
        return;
    }
    const TFlowEnd end = Save_Document(d_file_name);
    if (end == TFlowEnd::Done)
        Mark_Saved();
    else if (end == TFlowEnd::Cancelled)
        Show_Done(QStringLiteral("Save cancelled"));
    else
        Show_Error(QStringLiteral("Error Saving Data"), QStringLiteral("The Plotboard file cannot be saved."));
}

void TPlotboard::File_Open()
{
    if (!May_Discard_Changes())
        return;

    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Select a Plotsheet file to open"),
                                                      d_working_dir.absolutePath(),
                                                      QStringLiteral("Plotsheet files (*.plotsheet *.pbd)"));
    if (!name.isEmpty())
        Open_Document(name);
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

// A failed open leaves the file name and the modified flag as the reader left
// them: unchanged when it failed before replacing the document, emptied and
// cleared when it failed after.
bool TPlotboard::Open_Document(const QString& name)
{
    bool opened = false;
    QString base_name = name;
    if (Is_Legacy_Document_Name(name)) {
        base_name.chop(4);
        opened = Import_Legacy(base_name);
        if (opened) {
            // A legacy document is saved only under a name asked for anew.
            Set_File_Name(QString());
            Start_History();
            Show_Done(QStringLiteral("Imported the legacy document %1").arg(QFileInfo(name).fileName()));
        } else {
            Show_Error(QStringLiteral("Error Loading Data"),
                       QStringLiteral("The legacy Plotboard file cannot be loaded"));
        }
    } else {
        const TFlowEnd end = Load_Document(name);
        opened = end == TFlowEnd::Done;
        if (opened) {
            Set_File_Name(name);
            Start_History();
        } else if (end == TFlowEnd::Cancelled) {
            Show_Done(QStringLiteral("Open cancelled"));
        } else {
            Show_Error(QStringLiteral("Error Loading Data"), QStringLiteral("The Plotboard file cannot be loaded"));
        }
    }
    if (opened)
        Remember_Recent_File(name);
    Set_Working_Dir_To_Folder_Of(base_name);
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    return opened;
}

bool TPlotboard::Is_Legacy_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".pbd"), Qt::CaseInsensitive);
}

bool TPlotboard::Is_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".plotsheet"), Qt::CaseInsensitive) || Is_Legacy_Document_Name(file_name);
}

// The documents open in turn, each after the question about unsaved changes;
// the images then become new pages of the document that is open, so that no
// page already there takes one of them.
void TPlotboard::Open_Files(const QStringList& file_names)
{
    QStringList images;
    for (const QString& file_name : file_names) {
        if (!Is_Document_Name(file_name))
            images << file_name;
        else if (May_Discard_Changes())
            Open_Document(file_name);
    }
    if (!images.isEmpty())
        Import_Files(images, false);
}

void TPlotboard::closeEvent(QCloseEvent* event)
{
    // The preferences are stored before the question, so that they are kept
    // also when the user then cancels the close.
    Store_Settings();
    if (!d_modified) {
        event->accept();
        return;
    }

    const int answer = Run_Message_Box(
        QStringLiteral("Data Not Saved"), QStringLiteral("Do you want to save the Plotboard data?"), QString(),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        File_Save();
        // Still modified: the save dialog was cancelled or the write failed,
        // and closing now would throw away the work the user asked to keep.
        if (d_modified)
            event->ignore();
        else
            event->accept();
    } else if (answer == QMessageBox::Cancel) {
        event->ignore();
    } else {
        event->accept();
    }
}
