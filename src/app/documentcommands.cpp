#include "documentcommands.h"

#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>

#include "autosave.h"
#include "documentfile.h"
#include "documentlock.h"
#include "documentopen.h"
#include "documentsave.h"
#include "documentsession.h"
#include "filedialogs.h"
#include "flowprogress.h"
#include "legacyfile.h"
#include "recentmenu.h"
#include "recoverydialog.h"
#include "recoverynote.h"
#include "samefile.h"
#include "settings.h"
#include "windowmessages.h"
#include "xmlfile.h"

namespace {

bool Is_Legacy_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".pbd"), Qt::CaseInsensitive);
}

QString Pages_Phrase(int count)
{
    return count == 1 ? TDocumentCommands::tr("1 page") : TDocumentCommands::tr("%1 pages").arg(count);
}

// The path and the reason of a failure, as an error box shows them.
QString Path_And_Reason(const QString& file_name, const QString& reason)
{
    return QStringLiteral("<br><br>%1<br>%2")
        .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped(), reason.toHtmlEscaped());
}

QString Holder_Text(const QString& file_name, const TLockHolder& holder)
{
    return TDocumentCommands::tr("%1 was opened by %2 on %3 (%4, process %5). When two windows save one document, "
                                 "each saves over the other's changes.")
        .arg(QDir::toNativeSeparators(file_name), holder.user, holder.host, holder.application)
        .arg(holder.pid)
        .toHtmlEscaped();
}

} // namespace

TDocumentCommands::TDocumentCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings,
                                     TWindowMessages& messages, TRecentMenu& recent, QObject* parent)
    : QObject(parent),
      d_window(window),
      d_session(session),
      d_settings(settings),
      d_messages(messages),
      d_recent(recent),
      d_autosave(new TAutosave(&session, &d_recovery, this))
{
    constexpr int ms_per_minute = 60 * 1000;
    d_autosave->Set_Interval(d_settings.Get_Autosave_Minutes() * ms_per_minute);
    connect(d_autosave, &TAutosave::Failed, this, [this](const QString& error) {
        d_messages.Show_Done(tr("The recovery copy could not be written: %1").arg(error));
    });
    connect(&d_recent, &TRecentMenu::Open_Requested, this, &TDocumentCommands::Open_Recent);
}

TDocumentCommands::~TDocumentCommands() = default;

void TDocumentCommands::New()
{
    if (May_Close_Document())
        Start_New_Document();
}

// The marker settings carry over to the new document; its numbering starts
// again at 1.
void TDocumentCommands::Start_New_Document()
{
    TDocument empty;
    empty.Take_Settings_From(d_session.Document());
    empty.Set_Next_Value(1);
    d_session.Start(empty, QString());
    d_lock.reset();
    d_identity = TFileIdentity();
}

void TDocumentCommands::Open()
{
    if (!May_Close_Document())
        return;
    const QString name =
        QFileDialog::getOpenFileName(d_window, tr("Select a Plotsheet file to open"), d_settings.Get_Working_Path(),
                                     tr("Plotsheet files (*.plotsheet *.pbd)"));
    if (!name.isEmpty())
        Open_Document(name);
}

// A failed open leaves the file name and the modified flag as the reader left
// them: unchanged when it failed before replacing the document, emptied and
// cleared when it failed after. A legacy document is saved only under a name
// asked for anew.
bool TDocumentCommands::Open_Document(const QString& file_name)
{
    bool opened = false;
    if (Is_Legacy_Document_Name(file_name)) {
        opened = Read_Legacy(file_name.left(file_name.size() - 4));
        if (opened) {
            d_lock.reset();
            d_identity = TFileIdentity();
            d_messages.Show_Done(tr("Imported the legacy document %1").arg(QFileInfo(file_name).fileName()));
        } else {
            d_messages.Show_Error(tr("Error Loading Data"), tr("The legacy Plotboard file cannot be loaded")
                                                                + Path_And_Reason(file_name, d_error));
        }
    } else {
        std::unique_ptr<TDocumentLock> lock;
        bool read_only = false;
        if (!Lock_For_Open(file_name, &lock, &read_only))
            return false;
        const TFlowEnd end = Read(file_name);
        opened = end.Is_Done();
        if (opened) {
            d_session.Set_File_Name(file_name);
            d_session.Set_Read_Only(read_only);
            if (lock)
                d_lock = std::move(lock);
            d_identity = TFileIdentity::Of(file_name);
        } else if (end.kind == TFlowEnd::Cancelled) {
            d_messages.Show_Done(tr("Open cancelled"));
        } else {
            d_messages.Show_Error(tr("Error Loading Data"),
                                  tr("The Plotboard file cannot be loaded") + Path_And_Reason(file_name, d_error));
        }
        // A document read in part has no file of its own.
        if (!opened && d_session.File_Name().isEmpty()) {
            d_lock.reset();
            d_identity = TFileIdentity();
        }
    }
    if (opened)
        d_recent.Remember(file_name);
    Set_Working_Folder_Of(Is_Legacy_Document_Name(file_name) ? file_name.left(file_name.size() - 4) : file_name);
    return opened;
}

// A file that is gone, or that is no regular file any more, leaves the list.
void TDocumentCommands::Open_Recent(const QString& file_name)
{
    const QFileInfo file(file_name);
    if (!file.isFile()) {
        d_recent.Forget(file_name);
        d_messages.Show_Warning(tr("File Not Found"),
                                (file.exists() ? tr("%1 is no document file; it is taken off the list of recent files.")
                                               : tr("%1 no longer exists; it is taken off the list of recent files."))
                                    .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped()));
        return;
    }
    if (May_Close_Document())
        Open_Document(file_name);
}

QStringList TDocumentCommands::Open_Documents(const QStringList& file_names)
{
    QStringList others;
    for (const QString& file_name : file_names) {
        if (!Is_Document_Name(file_name))
            others << file_name;
        else if (May_Close_Document())
            Open_Document(file_name);
    }
    return others;
}

// A read-only document, opened while another window had it, and an untitled
// one are saved under a name asked for.
bool TDocumentCommands::Save()
{
    if (d_session.File_Name().isEmpty() || d_session.Is_Read_Only())
        return Save_As();
    if (!Is_Own_File_Unchanged())
        return Ask_Before_Saving_Over_A_Changed_File();
    return Save_Over_Own_File();
}

bool TDocumentCommands::Save_Over_Own_File()
{
    const QString file_name = d_session.File_Name();
    const TFlowEnd end = Save_To(file_name);
    if (end.Is_Done()) {
        d_session.Mark_Saved();
        d_identity = TFileIdentity::Of(file_name);
        return true;
    }
    if (end.kind == TFlowEnd::Cancelled)
        d_messages.Show_Done(tr("Save cancelled"));
    else
        Show_Save_Failure(file_name);
    return !d_session.Is_Modified();
}

// A file that is gone is no file the save would write over.
bool TDocumentCommands::Is_Own_File_Unchanged() const
{
    return d_identity.Path() != d_session.File_Name() || d_identity.Is_Unchanged()
           || !QFileInfo::exists(d_session.File_Name());
}

// A file changed on disk since it was opened or saved, by another program or
// another window, is replaced only when the user says so.
bool TDocumentCommands::Ask_Before_Saving_Over_A_Changed_File()
{
    const int answer = d_messages.Show(
        tr("The file was changed by another program since it was opened."),
        QDir::toNativeSeparators(d_session.File_Name()).toHtmlEscaped(), QString(), QMessageBox::Warning,
        QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel, QMessageBox::Cancel,
        {{QMessageBox::Save, tr("Save Anyway")}, {QMessageBox::SaveAll, tr("Save As ...")}});
    if (answer == QMessageBox::SaveAll)
        return Save_As();
    return answer == QMessageBox::Save && Save_Over_Own_File();
}

// The name stays also after a failure, so that a later Save tries the same
// file again.
bool TDocumentCommands::Save_As()
{
    const QString file_name = Ask_Save_File_Name(d_window, d_settings.Get_Working_Path(), tr("Save plotboard file"),
                                                 tr("Plotboard Files (*.plotsheet)"), QStringLiteral("plotsheet"));
    if (file_name.isEmpty())
        return false;
    std::unique_ptr<TDocumentLock> lock;
    if (!Lock_For_Save(file_name, &lock))
        return false;

    const TFlowEnd end = Save_To(file_name);
    if (end.kind == TFlowEnd::Cancelled) {
        d_messages.Show_Done(tr("Save cancelled"));
        return false;
    }
    d_session.Set_File_Name(file_name);
    Set_Working_Folder_Of(file_name);
    if (!end.Is_Done()) {
        Show_Save_Failure(file_name);
        return !d_session.Is_Modified();
    }
    d_session.Mark_Saved();
    d_session.Set_Read_Only(false);
    if (lock)
        d_lock = std::move(lock);
    d_identity = TFileIdentity::Of(file_name);
    d_recent.Remember(file_name);
    return true;
}

// The window repaints and shows the progress while the document is written.
TFlowEnd TDocumentCommands::Save_To(const QString& file_name)
{
    const int page_count = d_session.Data().Get_Page_Count();
    TFlowProgress progress(d_window, tr("Saving %1 ...").arg(QFileInfo(file_name).fileName()), page_count);
    const TFlowEnd end = TDocumentSave::Run(d_session.Document(), file_name, progress);
    if (end.Is_Done())
        d_messages.Show_Done(tr("Saved %1 to %2").arg(Pages_Phrase(page_count), QFileInfo(file_name).fileName()));
    d_error = end.error;
    return end;
}

// The file's full path and the reason, and the offer to save it elsewhere.
void TDocumentCommands::Show_Save_Failure(const QString& file_name)
{
    const int answer = d_messages.Show(tr("Error Saving Data"),
                                       tr("The Plotboard file cannot be saved.") + Path_And_Reason(file_name, d_error),
                                       QString(), QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Save,
                                       QMessageBox::Ok, {{QMessageBox::Save, tr("Save As ...")}});
    if (answer == QMessageBox::Save)
        Save_As();
}

// The file is read into a document of its own, which starts with the
// window's settings and next value. A cancelled open leaves the window's
// document as it was; a file that fails in its settings leaves the pages,
// with what was read of the settings before the field that does not fit.
// From there on the window shows what is read from the file, also the pages
// read before a record that does not fit. The name of the old document no
// longer belongs to it, and a partly read file must not be overwritten by a
// later Save with the part that could be read.
TFlowEnd TDocumentCommands::Read(const QString& file_name)
{
    TDocument read;
    read.Take_Settings_From(d_session.Document());
    TFlowProgress progress(d_window, tr("Opening %1 ...").arg(QFileInfo(file_name).fileName()), 0);
    const TDocumentRead result = TDocumentOpen::Run(file_name, read, progress);
    d_error = result.end.error;
    if (result.end.kind == TFlowEnd::Cancelled)
        return result.end;
    if (!result.past_settings) {
        d_session.Document().Take_Settings_From(read);
        return result.end;
    }
    d_session.Start(read, QString());
    if (!result.end.Is_Done())
        return result.end;
    // A document read whole shows its first page.
    const TData& data = d_session.Data();
    if (data.Get_Page_Count() > 0)
        d_session.Show_Page(data.Get_Page_Ids().first());
    d_messages.Show_Done(
        tr("Opened %1 from %2").arg(Pages_Phrase(data.Get_Page_Count()), QFileInfo(file_name).fileName()));
    Show_Read_Warnings(file_name, result.warnings);
    return result.end;
}

// A legacy document is read into a document of its own, which starts with the
// window's settings, and replaces the window's when it was read whole.
bool TDocumentCommands::Read_Legacy(const QString& base_name)
{
    TDocument read;
    read.Take_Settings_From(d_session.Document());
    QStringList warnings;
    if (!TLegacyFile::Read(base_name, read, &d_error, &warnings)) {
        d_session.Document().Take_Settings_From(read);
        return false;
    }
    d_session.Start(read, QString());
    d_session.Show_Page(d_session.Data().Get_Page_Ids().first());
    Show_Read_Warnings(base_name + QStringLiteral(".pbd"), warnings);
    return true;
}

// What a reading had to change to read the file, in one message.
void TDocumentCommands::Show_Read_Warnings(const QString& file_name, const QStringList& warnings)
{
    if (warnings.isEmpty())
        return;
    d_messages.Show_Warning_List(tr("Document Opened With Changes"),
                                 tr("%1 was opened, but not every part of it as stored:")
                                     .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped()),
                                 warnings);
}

// False when the user would rather not open the document another window
// has. The open document's own lock serves it again; where no lock can be
// made at all, the document opens as it always did.
bool TDocumentCommands::Lock_For_Open(const QString& file_name, std::unique_ptr<TDocumentLock>* lock, bool* read_only)
{
    *read_only = false;
    if (d_lock && Is_Same_File(file_name, d_session.File_Name()))
        return true;
    *lock = std::make_unique<TDocumentLock>();
    const TDocumentLock::TTaking taking = (*lock)->Take(file_name);
    if (taking == TDocumentLock::Failed)
        d_messages.Show_Done(
            tr("%1 cannot be kept from a second window: %2").arg(QFileInfo(file_name).fileName(), (*lock)->Error()));
    if (taking != TDocumentLock::Held_Elsewhere)
        return true;
    const TLockHolder holder = (*lock)->Holder();
    lock->reset();
    const int answer =
        d_messages.Show(tr("%1 is open in another window").arg(QFileInfo(file_name).fileName().toHtmlEscaped()),
                        Holder_Text(file_name, holder), QString(), QMessageBox::Warning,
                        QMessageBox::Open | QMessageBox::Ignore | QMessageBox::Cancel, QMessageBox::Open,
                        {{QMessageBox::Open, tr("Open Read-Only")}, {QMessageBox::Ignore, tr("Open Anyway")}});
    *read_only = answer == QMessageBox::Open;
    return answer != QMessageBox::Cancel;
}

// A save must not write over a document another window has open.
bool TDocumentCommands::Lock_For_Save(const QString& file_name, std::unique_ptr<TDocumentLock>* lock)
{
    if (d_lock && Is_Same_File(file_name, d_session.File_Name()))
        return true;
    *lock = std::make_unique<TDocumentLock>();
    if ((*lock)->Take(file_name) != TDocumentLock::Held_Elsewhere)
        return true;
    d_messages.Show_Error(tr("%1 is open in another window").arg(QFileInfo(file_name).fileName().toHtmlEscaped()),
                          Holder_Text(file_name, (*lock)->Holder()) + QStringLiteral("<br><br>")
                              + tr("Choose another name to save the document."));
    return false;
}

bool TDocumentCommands::May_Close_Document()
{
    if (!d_session.Is_Modified())
        return true;
    const int answer = d_messages.Show(
        tr("Save changes to \"%1\" before closing?").arg(Shown_Name().toHtmlEscaped()), QString(), QString(),
        QMessageBox::Question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void TDocumentCommands::End_Cleanly()
{
    d_recovery.Remove_Own().waitForFinished();
}

// Written before the program ends, on this thread: the system waits a few
// seconds at most.
void TDocumentCommands::Write_Emergency_Copy()
{
    if (d_session.Is_Modified())
        Keep_Recovery_Copy();
}

// This instance's recovery copy of the document, written before it returns.
TFlowEnd TDocumentCommands::Keep_Recovery_Copy()
{
    try {
        return d_recovery
            .Write_Own(TDocumentFile::Snapshot(d_session.Document()),
                       TRecoveryNote::Of(d_session.Document(), d_session.File_Name()))
            .result();
    } catch (const TXmlFileException& exception) {
        // A text XML cannot hold cannot be saved either; the last copy stays.
        return TFlowEnd::Failure(exception.d_message);
    } catch (const std::bad_alloc&) {
        return TFlowEnd::Failure(tr("not enough memory"));
    }
}

// The copies another instance offers at the same time are left to it. A
// copy is deleted only when the user chose to discard it, or once what it
// holds is safe in this instance's own copy.
void TDocumentCommands::Offer_Recovery()
{
    QList<TRecoveryCopy> copies;
    for (const TRecoveryCopy& copy : d_recovery.Ended_Copies())
        if (d_recovery.Take(copy).Is_Done())
            copies << copy;
    if (copies.isEmpty())
        return;
    TRecoveryDialog dialog(copies, d_window);
    const bool decided = dialog.exec() == QDialog::Accepted;
    for (int row = 0; row < copies.size(); ++row) {
        const TRecoveryDialog::TChoice choice = decided ? dialog.Choice(row) : TRecoveryDialog::TChoice::Later;
        if (choice == TRecoveryDialog::TChoice::Recover) {
            Recover(copies[row]);
        } else if (choice == TRecoveryDialog::TChoice::Discard) {
            const TFlowEnd end = d_recovery.Remove_Taken(copies[row]);
            if (!end.Is_Done())
                d_messages.Show_Done(tr("The recovery copy could not be discarded: %1").arg(end.error));
        } else {
            d_recovery.Release_Taken(copies[row]);
        }
    }
}

// The copy opens as the document it was made of, with that document's file
// name and changes to save: Save writes to the original.
void TDocumentCommands::Recover(const TRecoveryCopy& copy)
{
    const QString original = copy.note.document_path;
    std::unique_ptr<TDocumentLock> lock;
    bool read_only = false;
    if (!original.isEmpty() && !Lock_For_Open(original, &lock, &read_only)) {
        d_recovery.Release_Taken(copy);
        return;
    }
    const TFlowEnd end = Read(copy.file_name);
    if (!end.Is_Done()) {
        d_recovery.Release_Taken(copy);
        if (end.kind != TFlowEnd::Cancelled)
            d_messages.Show_Error(tr("Error Loading Data"),
                                  tr("The recovery copy cannot be opened; it is kept for the next start.")
                                      + Path_And_Reason(copy.file_name, d_error));
        return;
    }
    d_session.Set_File_Name(original);
    d_session.Set_Read_Only(read_only);
    d_session.Mark_Modified();
    d_lock = std::move(lock);
    d_identity = original.isEmpty() ? TFileIdentity() : TFileIdentity::Of(original);
    if (!original.isEmpty())
        Set_Working_Folder_Of(original);
    // Until this instance's own copy holds the document, the taken one
    // stays: a crash now must not lose it.
    if (Keep_Recovery_Copy().Is_Done())
        d_recovery.Remove_Taken(copy);
    d_messages.Show_Done(
        tr("Recovered %1 as it was at %2; save it to keep it")
            .arg(Shown_Name(), QLocale().toString(copy.note.written.toLocalTime(), QLocale::ShortFormat)));
}

bool TDocumentCommands::Is_Document_Name(const QString& file_name)
{
    return file_name.endsWith(QStringLiteral(".plotsheet"), Qt::CaseInsensitive) || Is_Legacy_Document_Name(file_name);
}

QString TDocumentCommands::Last_Error() const
{
    return d_error;
}

void TDocumentCommands::Set_Working_Folder_Of(const QString& file_name)
{
    d_settings.Set_Working_Path(Folder_Of(file_name));
}

QString TDocumentCommands::Shown_Name() const
{
    return d_session.File_Name().isEmpty() ? tr("Untitled") : QFileInfo(d_session.File_Name()).fileName();
}
