// The two exports of the main window: one PNG picture per page, and the PDF
// report with header lines, rules, footer and page numbers. Both take the
// pages in the page list's order and show the previously active page again
// when they are done. The image export goes on past a page it cannot write
// and names every such page, with its reason, at the end.

#include <QDateTime>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>

#include "commands.h"
#include "displaywidget.h"
#include "filewriting.h"
#include "pagewidget.h"
#include "pdflayout.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"

namespace
{

const char* const Attribution_Text = "Plotboard - annotated picture reports";

// A page name made fit for a file name: the characters that separate folders
// or drives are replaced, everything else stays.
QString File_Name_Part(const QString& page_name, int page_id)
{
    if (page_name.isEmpty())
        return QStringLiteral("Image_%1").arg(page_id);
    QString name = page_name;
    for (const QChar character : {QChar('/'), QChar('\\'), QChar(':'), QChar('>'), QChar('<')})
        name.replace(character, QChar('_'));
    return name;
}

// The running number follows the stamp directly. The pieces are joined
// rather than substituted, so a "%" in a page name stays as typed.
QString Image_File_Path(const QString& folder, const QString& name, const QString& stamp, int number)
{
    QString path = folder;
    if (!path.endsWith(QChar('/')) && !path.endsWith(QChar('\\')))
        path += QChar('/');
    return path + name + QChar('-') + stamp + QString::number(number) + QStringLiteral(".png");
}

// The picture goes to a temporary file beside the target, which takes the
// target's name only when complete, so that a failed page leaves no file.
bool Save_Png(const QImage& image, const QString& file_name, QString* reason)
{
    QByteArray bytes;
    if (!Encode_Png(image, &bytes, reason))
        return false;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !Write_All(file, bytes) || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

// A page an export could not write, by its running number and name, as one
// line of the error box's detail.
QString Export_Failure(int number, const QString& page_name, const QString& reason)
{
    return QStringLiteral("%1. %2: %3").arg(number).arg(page_name, reason);
}

QFont Report_Font(int point_size)
{
    return QFont(QStringLiteral("Helvetica"), point_size, QFont::Normal, false);
}

void Set_Up_Printer(QPrinter& printer, const QString& file_name, const TPdfOptions& options)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_name);
    printer.setPageOrientation(options.orientation != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
}

TPdfLayout Report_Layout(const QPrinter& printer, const TPdfOptions& options)
{
    const QRect page_rect = printer.pageLayout().paintRectPixels(printer.resolution());
    TPdfLayout layout(page_rect, options.resolution);
    // The metrics are taken on the printer, so the points of the fonts
    // become the printer's pixels.
    const QFontMetrics header_metrics(Report_Font(12), &printer);
    const QFontMetrics footer_metrics(Report_Font(6), &printer);
    layout.Place_Header(header_metrics.height(), header_metrics.xHeight(),
                        !options.header_1.isEmpty(), !options.header_2.isEmpty());
    layout.Place_Footer(footer_metrics.height(), footer_metrics.xHeight());
    return layout;
}

// Rules, header lines and footer of report page number page_number.
void Draw_Page_Frame(QPainter& painter, const TPdfLayout& layout, const TPdfOptions& options, int page_number)
{
    const QColor black(0, 0, 0, 255);
    painter.setPen(QPen(black, layout.Rule_Width()));
    painter.drawLine(layout.Left(), layout.Footer_Rule(), layout.Rule_End(), layout.Footer_Rule());
    painter.drawLine(layout.Left(), layout.Header_Rule(), layout.Rule_End(), layout.Header_Rule());

    painter.setPen(QPen(black));
    painter.setFont(Report_Font(12));
    if (!options.header_1.isEmpty())
        painter.drawText(layout.First_Header_Rect(), Qt::AlignLeft | Qt::AlignTop, options.header_1);
    if (!options.header_2.isEmpty())
        painter.drawText(layout.Second_Header_Rect(), Qt::AlignLeft | Qt::AlignTop, options.header_2);

    painter.setFont(Report_Font(6));
    painter.drawText(layout.Footer_Rect(), Qt::AlignLeft | Qt::AlignBottom, QString::fromLatin1(Attribution_Text));
    painter.drawText(layout.Footer_Rect(), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1").arg(page_number));
}

void Draw_Page_Picture(QPainter& painter, const TPdfLayout& layout, const QPixmap& picture)
{
    const QRect frame = layout.Frame();
    const QPixmap scaled = picture.scaled(frame.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(QRectF(layout.Picture_Rect(scaled.size())), scaled, QRectF());
}

}

void TPlotboard::File_Export_Images()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export image files"),
                                                             d_working_dir.absolutePath(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    d_working_dir.setPath(folder);
    if (!Export_Images(folder, d_page_widget->Get_Page_Ids()))
        Show_Error(QStringLiteral("Error Exporting Images"),
                   QStringLiteral("Not every page could be exported as an image."));
}

// A page that fails is listed in d_error_text, one line each, and the export
// goes on with the pages after it.
bool TPlotboard::Export_Images(const QString& folder, const QList<int>& page_ids)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
    if (page_ids.isEmpty()) {
        d_error_text = QStringLiteral("The document has no pages.");
        return false;
    }

    const int active_page_id = d_data.Get_Active_Page_Id();
    d_display_widget->setUpdatesEnabled(false);
    QStringList failures;
    for (int index = 0; index < page_ids.size(); ++index) {
        const int page_id = page_ids.at(index);
        const QString page_name = d_page_widget->Get_Page_Name(page_id);
        if (!d_data.Set_Active_Page(page_id)) {
            failures << Export_Failure(index + 1, page_name, QStringLiteral("the page is missing from the document"));
            continue;
        }
        Load_Active_Page_Into_View();
        QString reason;
        const QPixmap picture = d_display_widget->Render_Page(&reason);
        // A page with neither background nor markers may have no picture at
        // all; it is passed over without a failure.
        if (picture.isNull() && reason.isEmpty())
            continue;
        const QString file_name = Image_File_Path(folder, File_Name_Part(page_name, page_id), stamp, index + 1);
        if (Is_Open_Document_File(file_name))
            reason = QStringLiteral("its file would overwrite the open document");
        if (!reason.isEmpty() || !Save_Png(picture.toImage(), file_name, &reason))
            failures << Export_Failure(index + 1, page_name, reason);
    }

    if (d_data.Set_Active_Page(active_page_id))
        Load_Active_Page_Into_View();
    else
        Show_Default_Background();
    d_display_widget->setUpdatesEnabled(true);
    if (failures.isEmpty())
        return true;
    d_error_text = failures.join(QLatin1Char('\n'));
    return false;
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
    // The typed lines become the document's with the export; a cancelled
    // export leaves them in the dialog for the next one.
    options.header_1 = d_report_header_dialog->Get_Header_1_Text();
    options.header_2 = d_report_header_dialog->Get_Header_2_Text();
    if (options.header_1 != d_document.Get_Header_1() || options.header_2 != d_document.Get_Header_2())
        Push(new THeaderLinesCommand(&d_document, options.header_1, options.header_2));
    Export_Pdf(file_name, d_page_widget->Get_Page_Ids(), options);

    Set_Working_Dir_To_Folder_Of(file_name);
}

bool TPlotboard::Export_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options)
{
    if (page_ids.isEmpty() || !TPdfLayout::Is_Valid_Resolution(options.resolution))
        return false;

    QPrinter printer(QPrinter::HighResolution);
    Set_Up_Printer(printer, file_name, options);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Markers are line art; the lossy default compression would blur their
    // edges (the hint exists since Qt 5.13).
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const TPdfLayout layout = Report_Layout(printer, options);

    const int active_page_id = d_data.Get_Active_Page_Id();
    d_display_widget->setUpdatesEnabled(false);
    for (int index = 0; index < page_ids.size(); ++index) {
        if (index > 0)
            printer.newPage();
        const bool page_found = d_data.Set_Active_Page(page_ids.at(index));
        Q_ASSERT_X(page_found, "TPlotboard::Export_Pdf", "every listed page is in the document");
        Draw_Page_Frame(painter, layout, options, index + 1);
        Load_Active_Page_Into_View();
        Draw_Page_Picture(painter, layout, d_display_widget->Render_Page());
    }

    if (d_data.Set_Active_Page(active_page_id))
        Load_Active_Page_Into_View();
    else
        Show_Default_Background();
    d_display_widget->setUpdatesEnabled(true);
    painter.end();
    return true;
}
