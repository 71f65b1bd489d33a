/*
 * Takes each export from the user's choice to a message about its outcome. For images, the PDF and
 * printing, a command asks its question and a separate _To method does the work: it reads the page
 * ids from the session, runs the export under a progress that lives in its own block, then reads
 * the TExportResult. Marker style and report options are gathered anew for a run from the panel,
 * the item list and the document. The header dialog is made once, kept, and refilled when the
 * document signals changed header lines.
 */
#include "exportcommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "documentsession.h"
#include "filedialogs.h"
#include "flowprogress.h"
#include "imageexport.h"
#include "itemlistexport.h"
#include "labelwidget.h"
#include "markerlookcontrols.h"
#include "pdfexport.h"
#include "reportheaderdialog.h"
#include "reportsettingsdialog.h"
#include "samefile.h"
#include "settings.h"
#include "settingswidget.h"
#include "windowmessages.h"

namespace {

// One page has a text of its own: 1 gives "1 page", while 0 and 3 give "0 pages" and "3 pages".
QString Pages_Phrase(int count)
{
    return count == 1 ? TExportCommands::tr("1 page") : TExportCommands::tr("%1 pages").arg(count);
}

} // namespace

TExportCommands::TExportCommands(QMainWindow* window, TDocumentSession& session, TSettings& settings,
                                 TWindowMessages& messages, const TSettingsWidget& panel, const TLabelWidget& items,
                                 QObject* parent)
    : QObject(parent),
      d_window(window),
      d_session(session),
      d_settings(settings),
      d_messages(messages),
      d_panel(panel),
      d_items(items)
{
    // The connection is to the TDocument that the session returns at construction, so the dialog
    // follows the document only as long as the session keeps that same object.
    connect(&d_session.Document(), &TDocument::Header_Lines_Changed, this, &TExportCommands::Show_Header_Lines);
}

void TExportCommands::Export_Images()
{
    const QString folder = QFileDialog::getExistingDirectory(d_window, tr("Export image files"),
                                                             d_settings.Get_Working_Path(), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string; the stored working path then stays as it
    // was.
    if (folder.isEmpty())
        return;
    // Stored before the run, so the next dialog starts in this folder even if the export fails or
    // is cancelled.
    d_settings.Set_Working_Path(folder);
    Export_Images_To(folder);
}

// A cancelled export keeps the pages written so far and is no failure. A
// document without pages has no pages to count, only its failure. The image
// export goes on past a page it cannot write and names every such page, with
// its reason, at the end.
void TExportCommands::Export_Images_To(const QString& folder)
{
    const QList<int> page_ids = d_session.Data().Get_Page_Ids();
    TExportResult result;
    {
        // The block ends the progress before any message below appears; result is declared outside
        // because it must outlive it.
        TFlowProgress progress(d_window, tr("Exporting images..."), page_ids.size());
        result =
            TImageExport(d_session.Document(), Marker_Style(), d_session.File_Name()).Run(folder, page_ids, progress);
    }
    // The count is of pages written, not pages asked for: if 2 of 5 pages fail, this says 3 pages
    // and the error below names the other two.
    if (!page_ids.isEmpty())
        d_messages.Show_Done(
            result.cancelled
                ? tr("Export cancelled")
                : tr("Exported %1 to %2").arg(Pages_Phrase(result.pages_written), QDir::toNativeSeparators(folder)));
    // After a cancel, neither the left-out markers nor the failures gathered so far are shown.
    if (!result.cancelled)
        Show_Left_Out(result);
    if (result.cancelled || result.failures.isEmpty())
        return;
    // The message holds HTML line breaks, so the folder is escaped; an ampersand or angle bracket
    // in its name would otherwise be read as markup. The reasons go separately and unescaped, one
    // per line.
    d_messages.Show_Error(tr("Error Exporting Images"),
                          tr("Not every page could be exported as an image.<br><br>%1")
                              .arg(QDir::toNativeSeparators(folder).toHtmlEscaped()),
                          result.failures.join(QLatin1Char('\n')));
}

// The accepted lines are the document's at once, as one step, whether or
// not a file is chosen after them.
void TExportCommands::Export_Pdf()
{
    TReportHeaderDialog* dialog = Header_Dialog();
    if (dialog->exec() != QDialog::Accepted)
        return;
    d_session.Set_Header_Lines(dialog->Get_Header_1_Text(), dialog->Get_Header_2_Text());
    const QString file_name = Ask_Save_File_Name(tr("Export PDF file"), tr("PDF File (*.pdf)"), QStringLiteral("pdf"));
    // The empty name of a cancelled dialog is tested first. Either way out leaves the working path
    // alone, but the header lines are already in the document.
    if (file_name.isEmpty() || Refuse_Document_File(file_name))
        return;
    // Report_Options leaves the header lines out, so they are filled in here from the document,
    // which has just been given the dialog's lines.
    TPdfOptions options = Report_Options();
    options.header_1 = d_session.Document().Get_Header_1();
    options.header_2 = d_session.Document().Get_Header_2();
    Export_Pdf_To(file_name, options);
    // The folder is remembered whatever came of the export, since Export_Pdf_To reports to the
    // user and returns nothing.
    d_settings.Set_Working_Path(Folder_Of(file_name));
}

// The progress is gone before a failure is shown.
void TExportCommands::Export_Pdf_To(const QString& file_name, const TPdfOptions& options)
{
    const QList<int> page_ids = d_session.Data().Get_Page_Ids();
    TExportResult result;
    {
        TFlowProgress progress(d_window, tr("Exporting the PDF report..."), page_ids.size());
        result = TPdfExport(d_session.Document(), Marker_Style(), options, d_session.File_Name())
                     .Run(file_name, page_ids, progress);
    }
    // Cancel is tested first, so a cancelled run is never reported as a failure or a success.
    if (result.cancelled) {
        d_messages.Show_Done(tr("Export cancelled"));
    } else if (result.failures.isEmpty()) {
        d_messages.Show_Done(
            tr("Exported %1 to %2").arg(Pages_Phrase(result.pages_written), QFileInfo(file_name).fileName()));
        Show_Left_Out(result);
    } else {
        const QString reason = result.failures.join(QLatin1Char('\n'));
        // Both values go into one arg call, which replaces the two places at once; with chained
        // calls, a "%2" in the file name would be taken for the second place.
        d_messages.Show_Error(tr("Error Exporting PDF"),
                              tr("The PDF file %1 cannot be written.<br><br>%2")
                                  .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped(), reason.toHtmlEscaped()),
                              reason);
    }
}

// A cancelled print dialog prints nothing.
void TExportCommands::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choices into this printer, so the same object must go on to
    // Print_To.
    QPrintDialog dialog(&printer, d_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Print_To(printer);
}

// The preview asks for its pages whenever its printer's set-up changes, and
// once more to print them.
void TExportCommands::Print_Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, d_window);
    // Connected before exec, because the first pages are asked for while the dialog runs. Each
    // request is a full Print_To, with its own progress, freshly read options and messages.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* preview_printer) { Print_To(*preview_printer); });
    dialog.exec();
}

// The progress is gone before a failure is shown.
void TExportCommands::Print_To(QPrinter& printer)
{
    const QList<int> page_ids = d_session.Data().Get_Page_Ids();
    TExportResult result;
    {
        TFlowProgress progress(d_window, tr("Printing the report..."), page_ids.size());
        result = TPdfExport(d_session.Document(), Marker_Style(), Print_Options(), d_session.File_Name())
                     .Print(printer, page_ids, progress);
    }
    if (result.cancelled) {
        d_messages.Show_Done(tr("Printing cancelled"));
    } else if (result.failures.isEmpty()) {
        // Success has no message of its own here; the user hears only of markers left out, if
        // there are any.
        Show_Left_Out(result);
    } else {
        const QString reason = result.failures.join(QLatin1Char('\n'));
        d_messages.Show_Error(tr("Error Printing"),
                              tr("The report cannot be printed.<br><br>%1").arg(reason.toHtmlEscaped()), reason);
    }
}

// The file keeps its old content unless the new content is complete.
void TExportCommands::Export_Item_List()
{
    const QString file_name = Ask_Save_File_Name(tr("Export item list"), tr("CSV File (*.csv)"), QStringLiteral("csv"));
    if (file_name.isEmpty())
        return;
    // Remembered before the check below, so a refused file name still moves the working path,
    // unlike in Export_Pdf.
    d_settings.Set_Working_Path(Folder_Of(file_name));
    if (Is_Same_File(file_name, d_session.File_Name())) {
        d_messages.Show_Error(tr("Error Exporting Item List"),
                              tr("The item list would replace the open Plotboard file. Choose another file name."),
                              tr("Open document: %1").arg(d_session.File_Name()));
        return;
    }
    // This export takes no progress and never sets cancelled, so the failures alone tell the
    // outcome; success is silent.
    const TExportResult result = TItemListExport(d_session.Document()).Run(file_name, d_session.Data().Get_Page_Ids());
    if (result.failures.isEmpty())
        return;
    const QString reason = result.failures.join(QLatin1Char('\n'));
    d_messages.Show_Error(tr("Error Exporting Item List"),
                          tr("The item list cannot be saved.<br><br>%1<br>%2")
                              .arg(QDir::toNativeSeparators(file_name).toHtmlEscaped(), reason.toHtmlEscaped()),
                          reason);
}

// Markers stored too far beside their pictures, by older documents, are
// never dropped without a word.
void TExportCommands::Show_Left_Out(const TExportResult& result)
{
    if (result.markers_left_out == 0)
        return;
    // The number is of markers, not pages: two pages with 1 and 3 such markers give the text for 4
    // and a list of two lines.
    const QString text =
        result.markers_left_out == 1
            ? tr("1 marker lies too far beside the picture to be drawn and was left out of the export. The document "
                 "keeps them; drag them nearer to the picture to show them.")
            : tr("%1 markers lie too far beside the picture to be drawn and were left out of the export. The "
                 "document keeps them; drag them nearer to the picture to show them.")
                  .arg(result.markers_left_out);
    d_messages.Show_Warning_List(tr("Markers Left Out"), text, result.left_out);
}

// Label size and colour belong to the document; the item label and the marker look are the user's,
// from the panel. The style is a copy, so later changes there do not reach an export already given
// it.
TMarkerStyle TExportCommands::Marker_Style() const
{
    TMarkerStyle style;
    style.label_size = d_session.Document().Get_Label_Size();
    style.color = d_session.Document().Get_Label_Color();
    style.item_label = d_panel.Get_Item_Label();
    d_panel.Marker_Look()->Apply_To(style);
    return style;
}

// The dialog shows the document's lines; it is made once there are any.
void TExportCommands::Show_Header_Lines()
{
    const QString header_1 = d_session.Document().Get_Header_1();
    const QString header_2 = d_session.Document().Get_Header_2();
    // Empty lines are no reason to make a dialog, but one that exists must still get them, or it
    // would go on showing lines the document has dropped.
    if (!d_header_dialog && header_1.isEmpty() && header_2.isEmpty())
        return;
    TReportHeaderDialog* dialog = Header_Dialog();
    dialog->Set_Header_1_Text(header_1);
    dialog->Set_Header_2_Text(header_2);
}

// From the header dialog, the settings start with the lines typed there.
TReportHeaderDialog* TExportCommands::Header_Dialog()
{
    if (!d_header_dialog) {
        d_header_dialog = new TReportHeaderDialog(d_window);
        // Connected only when the dialog is made; connecting on every call would open the settings
        // several times for one request.
        connect(d_header_dialog, &TReportHeaderDialog::Report_Settings_Requested, this, [this]() {
            Edit_Report_Settings(d_header_dialog->Get_Header_1_Text(), d_header_dialog->Get_Header_2_Text());
        });
    }
    return d_header_dialog;
}

void TExportCommands::Report_Settings()
{
    Edit_Report_Settings(d_session.Document().Get_Header_1(), d_session.Document().Get_Header_2());
}

// The lines are passed in because they may be text typed in the header dialog that the document
// does not have yet; the frame comes from the document in both cases. Cancelling leaves the
// document unchanged.
void TExportCommands::Edit_Report_Settings(const QString& header_1, const QString& header_2)
{
    TReportSettingsDialog dialog(d_window);
    dialog.Set_Header_Lines(header_1, header_2);
    dialog.Set_Frame(d_session.Document().Get_Report_Frame());
    if (dialog.exec() != QDialog::Accepted)
        return;
    d_session.Set_Report_Settings(dialog.Header_1(), dialog.Header_2(), dialog.Frame());
}

// Combines the panel's choices, the item list's filter and the document's frame. The header lines
// stay unset, and each caller must add them.
TPdfOptions TExportCommands::Report_Options() const
{
    TPdfOptions options;
    options.orientation = d_panel.Get_Pdf_Orientation();
    options.resolution = d_panel.Get_Pdf_Resolution();
    options.legend = d_panel.Get_Pdf_Legend();
    options.page_titles = d_panel.Get_Pdf_Page_Titles();
    options.photo_details = d_panel.Get_Pdf_Photo_Details();
    options.pictures = d_panel.Get_Pdf_Pictures();
    options.items = d_panel.Get_Pdf_Items();
    options.filter = d_items.Filter();
    options.frame = d_session.Document().Get_Report_Frame();
    return options;
}

// A printer takes the pictures as the PDF would but for a photo's own JPEG,
// which it takes without loss.
TPdfOptions TExportCommands::Print_Options() const
{
    TPdfOptions options = Report_Options();
    if (options.pictures == TPdfPictures::Original)
        options.pictures = TPdfPictures::Lossless;
    // No header dialog comes before printing, so the document's stored lines are used as they are.
    options.header_1 = d_session.Document().Get_Header_1();
    options.header_2 = d_session.Document().Get_Header_2();
    return options;
}

QString TExportCommands::Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix)
{
    // The leading colons pick the free function; without them the name would find this method,
    // which does not take the window and path.
    return ::Ask_Save_File_Name(d_window, d_settings.Get_Working_Path(), caption, filter, suffix);
}

// True, after telling the user, when the file is the open document's own.
bool TExportCommands::Refuse_Document_File(const QString& file_name)
{
    if (!Is_Same_File(file_name, d_session.File_Name()))
        return false;
    // Export_Pdf stops on the true returned below, before anything is written.
    d_messages.Show_Warning(tr("Export Refused"), tr("The chosen file is the open Plotboard document; the export would "
                                                     "overwrite it. Choose another name."));
    return true;
}
