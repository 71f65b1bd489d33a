// The two exports of the main window: one PNG picture per page, and the PDF
// report with its legend and page count. Each command asks its questions,
// then runs its export on the document's pages in the document's order with
// the window's progress and a Cancel button, and says in the status bar
// what it did; the shown page stays as it is. The image export goes on past
// a page it cannot write and names every such page, with its reason, at the
// end.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "filedialogs.h"
#include "flowprogress.h"
#include "imageexport.h"
#include "markerstyle.h"
#include "pdfexport.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "samefile.h"
#include "settingswidget.h"

void TPlotboard::File_Export_Images()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export image files"),
                                                             d_settings.Get_Working_Path(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    d_settings.Set_Working_Path(folder);
    Export_Images_To(folder);
}

// A cancelled export keeps the pages written so far and is no failure. A
// document without pages has no pages to count, only its failure.
void TPlotboard::Export_Images_To(const QString& folder)
{
    const QList<int> page_ids = d_data.Get_Page_Ids();
    TExportResult result;
    {
        TFlowProgress progress(this, QStringLiteral("Exporting images..."), page_ids.size());
        result = TImageExport(d_document, Marker_Style(), d_session->File_Name()).Run(folder, page_ids, progress);
    }
    if (!page_ids.isEmpty())
        d_messages.Show_Done(result.cancelled
                                 ? QStringLiteral("Export cancelled")
                                 : QStringLiteral("Exported %1 to %2")
                                       .arg(Pages_Phrase(result.pages_written), QDir::toNativeSeparators(folder)));
    if (result.cancelled || result.failures.isEmpty())
        return;
    d_error_text = result.failures.join(QLatin1Char('\n'));
    d_messages.Show_Error(QStringLiteral("Error Exporting Images"),
                          QStringLiteral("Not every page could be exported as an image."), d_error_text);
}

void TPlotboard::File_Export_Pdf()
{
    if (!d_report_header_dialog)
        d_report_header_dialog = new TReportHeaderDialog(this);
    if (d_report_header_dialog->exec() != QDialog::Accepted)
        return;

    const QString file_name = Ask_Save_File_Name(QStringLiteral("Export PDF file"), QStringLiteral("PDF File (*.pdf)"),
                                                 QStringLiteral("pdf"));
    if (file_name.isEmpty() || Refuse_Document_File(file_name))
        return;

    TPdfOptions options;
    options.orientation = d_settings_widget->Get_Pdf_Orientation();
    options.resolution = d_settings_widget->Get_Pdf_Resolution();
    options.header_1 = d_report_header_dialog->Get_Header_1_Text();
    options.header_2 = d_report_header_dialog->Get_Header_2_Text();
    options.legend = d_settings_widget->Get_Pdf_Legend();
    options.page_titles = d_settings_widget->Get_Pdf_Page_Titles();
    options.pictures = d_settings_widget->Get_Pdf_Pictures();
    // The typed lines become the document's with the export; a cancelled
    // export leaves them in the dialog for the next one.
    d_session->Set_Header_Lines(options.header_1, options.header_2);
    Export_Pdf_To(file_name, options);

    d_settings.Set_Working_Path(Folder_Of(file_name));
}

// The progress is gone before a failure is shown.
void TPlotboard::Export_Pdf_To(const QString& file_name, const TPdfOptions& options)
{
    const QList<int> page_ids = d_data.Get_Page_Ids();
    TExportResult result;
    {
        TFlowProgress progress(this, QStringLiteral("Exporting the PDF report..."), page_ids.size());
        result =
            TPdfExport(d_document, Marker_Style(), options, d_session->File_Name()).Run(file_name, page_ids, progress);
    }
    if (result.cancelled) {
        d_messages.Show_Done(QStringLiteral("Export cancelled"));
    } else if (result.failures.isEmpty()) {
        d_messages.Show_Done(QStringLiteral("Exported %1 to %2")
                                 .arg(Pages_Phrase(result.pages_written), QFileInfo(file_name).fileName()));
    } else {
        d_error_text = result.failures.join(QLatin1Char('\n'));
        d_messages.Show_Error(
            QStringLiteral("Error Exporting PDF"),
            QStringLiteral("The PDF file %1 cannot be written.").arg(QDir::toNativeSeparators(file_name)),
            d_error_text);
    }
}

// The document's marker size and colour, and the label kind chosen in the
// settings panel, which is the user's and no part of the document.
TMarkerStyle TPlotboard::Marker_Style() const
{
    TMarkerStyle style;
    style.label_size = d_document.Get_Label_Size();
    style.color = d_document.Get_Label_Color();
    style.item_label = d_settings_widget->Get_Item_Label();
    return style;
}

// The export's own save dialog, starting in the working folder.
QString TPlotboard::Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix)
{
    return ::Ask_Save_File_Name(this, d_settings.Get_Working_Path(), caption, filter, suffix);
}

// True, after telling the user, when the file is the open document's own.
bool TPlotboard::Refuse_Document_File(const QString& file_name)
{
    if (!Is_Same_File(file_name, d_session->File_Name()))
        return false;
    d_messages.Show_Warning(QStringLiteral("Export Refused"),
                            QStringLiteral("The chosen file is the open Plotboard document; the export would "
                                           "overwrite it. Choose another name."));
    return true;
}
