// The document file commands of the main window: the questions they ask,
// the flows that read and write the file, and what they show afterwards.

#include <QByteArray>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>

#include "documentfile.h"
#include "documentopen.h"
#include "documentsave.h"
#include "flowprogress.h"
#include "legacyfile.h"
#include "plotboard.h"

bool TPlotboard::Write_Document(const QString& file_name)
{
    return Save_Document(file_name).Is_Done();
}

// The window repaints and shows the progress while the document is written.
TFlowEnd TPlotboard::Save_Document(const QString& file_name)
{
    const int page_count = d_data.Get_Page_Count();
    TFlowProgress progress(this, QStringLiteral("Saving %1 ...").arg(QFileInfo(file_name).fileName()), page_count);
    const TFlowEnd end = TDocumentSave::Run(d_document, file_name, progress);
    if (end.Is_Done())
        Show_Done(QStringLiteral("Saved %1 to %2").arg(Pages_Phrase(page_count), QFileInfo(file_name).fileName()));
    d_error_text = end.error;
    return end;
}

bool TPlotboard::Read_Document(const QString& file_name)
{
    return Load_Document(file_name).Is_Done();
}

// The file is read into a document of its own, which starts with the
// window's settings and next value. A cancelled open leaves the window's
// document as it was; a file that fails in its settings leaves the pages,
// with what was read of the settings before the field that does not fit.
// From there on the window shows what is read from the file, also the pages
// read before a record that does not fit. The name of the old document no
// longer belongs to it, and a partly read file must not be overwritten by a
// later Save with the part that could be read.
TFlowEnd TPlotboard::Load_Document(const QString& file_name)
{
    TDocument read;
    read.Take_Settings_From(d_document);
    TFlowProgress progress(this, QStringLiteral("Opening %1 ...").arg(QFileInfo(file_name).fileName()), 0);
    const TDocumentRead result = TDocumentOpen::Run(file_name, read, progress);
    d_error_text = result.end.error;
    if (result.end.kind == TFlowEnd::Cancelled)
        return result.end;
    if (!result.past_settings) {
        d_document.Take_Settings_From(read);
        return result.end;
    }
    d_session->Start(read, QString());
    if (!result.end.Is_Done())
        return result.end;
    // A document read whole shows its first page.
    if (d_data.Get_Page_Count() > 0)
        d_session->Show_Page(d_data.Get_Page_Ids().first());
    Show_Done(QStringLiteral("Opened %1 from %2")
                  .arg(Pages_Phrase(d_data.Get_Page_Count()), QFileInfo(file_name).fileName()));
    Show_Read_Warnings(file_name, result.warnings);
    return result.end;
}

// What a reading had to change to read the file, in one message.
void TPlotboard::Show_Read_Warnings(const QString& file_name, const QStringList& warnings)
{
    if (warnings.isEmpty())
        return;
    QStringList lines;
    for (const QString& warning : warnings)
        lines << warning.toHtmlEscaped();
    Run_Message_Box(QStringLiteral("Document Opened With Changes"),
                    QStringLiteral("%1 was opened, but not every part of it as stored:<br>")
                            .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped())
                        + lines.join(QStringLiteral("<br>")),
                    QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

// A legacy document is read into a document of its own, which starts with the
// window's settings, and replaces the window's when it was read whole.
bool TPlotboard::Import_Legacy(const QString& base_name)
{
    TDocument read;
    read.Take_Settings_From(d_document);
    QStringList warnings;
    if (!TLegacyFile::Read(base_name, read, &d_error_text, &warnings)) {
        d_document.Take_Settings_From(read);
        return false;
    }
    d_session->Start(read, QString());
    d_session->Show_Page(d_data.Get_Page_Ids().first());
    Show_Read_Warnings(base_name + QStringLiteral(".pbd"), warnings);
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
    if (d_session->File_Name().isEmpty())
        return false;
    const QFileInfo chosen(file_name);
    const QFileInfo document(d_session->File_Name());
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
    if (end.kind == TFlowEnd::Cancelled) {
        Show_Done(QStringLiteral("Save cancelled"));
        return;
    }
    const bool written = end.Is_Done();
    if (!written)
        Show_Error(QStringLiteral("Error Saving Data"), QStringLiteral("The Plotboard file cannot be saved."));
    // Also after a failure, so that a later Save tries the same file again.
    d_session->Set_File_Name(name);
    if (written) {
        d_session->Mark_Saved();
        Remember_Recent_File(name);
    }
    Set_Working_Dir_To_Folder_Of(name);
}

void TPlotboard::File_Save()
{
    if (d_session->File_Name().isEmpty()) {
        File_SaveAs();
        return;
    }
    const TFlowEnd end = Save_Document(d_session->File_Name());
    if (end.Is_Done())
        d_session->Mark_Saved();
    else if (end.kind == TFlowEnd::Cancelled)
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
            Show_Done(QStringLiteral("Imported the legacy document %1").arg(QFileInfo(name).fileName()));
        } else {
            Show_Error(QStringLiteral("Error Loading Data"),
                       QStringLiteral("The legacy Plotboard file cannot be loaded"));
        }
    } else {
        const TFlowEnd end = Load_Document(name);
        opened = end.Is_Done();
        if (opened) {
            d_session->Set_File_Name(name);
        } else if (end.kind == TFlowEnd::Cancelled) {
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
    if (!d_session->Is_Modified()) {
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
        if (d_session->Is_Modified())
            event->ignore();
        else
            event->accept();
    } else if (answer == QMessageBox::Cancel) {
        event->ignore();
    } else {
        event->accept();
    }
}
