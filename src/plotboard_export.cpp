// The two exports of the main window: one PNG picture per page, and the PDF
// report (drawn by TPdfReport) with its legend and page count, whose compact
// pictures are stored at the report's JPEG quality rather than Qt's. Both
// take the pages in the page list's order, show their progress with a Cancel
// button, say in the status bar what they did and show the previously active
// page again when they are done. The image export goes on past a page it
// cannot write and names every such page, with its reason, at the end.

#include <limits>
#include <new>

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>

#include "commands.h"
#include "displaywidget.h"
#include "documentview.h"
#include "flowprogress.h"
#include "pagewidget.h"
#include "pdfjpegs.h"
#include "pdflayout.h"
#include "pdfreport.h"
#include "plotboard.h"
#include "pngwrites.h"
#include "reportheaderdialog.h"
#include "reportjpegs.h"
#include "reportthread.h"
#include "settingswidget.h"

namespace {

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

// The PDF's title: the first header line, else the document's file name.
QString Report_Title(const TPdfOptions& options, const QString& document_file_name)
{
    if (!options.header_1.isEmpty())
        return options.header_1;
    const QString name = QFileInfo(document_file_name).fileName();
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

// The active page's items, in value order, without their marker pictures.
std::vector<TLegendRow> Legend_Rows(const TData& data)
{
    std::vector<TDataItem> items;
    for (int index = 0; index < data.Get_Item_Count(); ++index)
        items.push_back(data.Get_Item(index));
    std::vector<TLegendRow> rows;
    for (const TDataItem& item : Items_In_Value_Order(items))
        rows.push_back({item.value, item.border_type, item.text, QImage()});
    return rows;
}

// The markers as the view draws them, so that the report's thread needs no
// widget.
void Add_Marker_Pictures(std::vector<TLegendRow>& rows, const TDisplayWidget& display)
{
    for (TLegendRow& row : rows)
        row.marker = display.Marker_Picture(row.value, row.border_type).toImage();
}

// Drawn at twice the report's size where the page is that large, then
// halved smoothly: the scene draws a shrunk picture by sampling it, which
// alone would show a picture shrunk further as grain.
QImage Report_Picture(TDisplayWidget& display, const QSize& page_size, const QSize& size)
{
    const QSize twice = size * 2;
    if (twice.width() > page_size.width() || twice.height() > page_size.height())
        return display.Render_Page(size);
    return display.Render_Page(twice).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Holds a compact report in memory until its pictures are replaced. Qt
// 5.15's QBuffer computes its new size in an int and past 2 GiB would write
// beyond its array; this device refuses what a QByteArray cannot hold, and
// turns an allocation failure into a failed write rather than throwing it
// through the PDF engine.
class TReportMemory : public QIODevice
{
public:
    TReportMemory() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    const QByteArray& Bytes() const { return d_bytes; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QByteArray d_bytes;
};

qint64 TReportMemory::writeData(const char* data, qint64 length)
{
    if (length > std::numeric_limits<int>::max() - d_bytes.size()) {
        setErrorString(QStringLiteral("the report would be larger than 2 GiB"));
        return -1;
    }
    try {
        d_bytes.append(data, int(length));
    } catch (const std::bad_alloc&) {
        setErrorString(QStringLiteral("not enough memory to hold the report"));
        return -1;
    }
    return length;
}

// The report as Qt wrote it, with the pictures at the report's quality in
// place of Qt's, onto the file; false with the reason in failure, or with
// failure left alone when the user cancelled.
bool Write_Compact_Report(const QByteArray& pdf, TReportJpegs& jpegs, const TFlowProgress& progress, QIODevice* file,
                          QString* failure)
{
    const std::vector<QByteArray>& encoded = jpegs.Finish();
    if (progress.Was_Cancelled())
        return false;
    QByteArray result;
    if (!Replace_Pdf_Jpegs(pdf, encoded, &result, failure))
        return false;
    TCheckedOutput output(file);
    output.write(result);
    *failure = output.Failure();
    return failure->isEmpty();
}

} // namespace

void TPlotboard::File_Export_Images()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export image files"),
                                                             d_working_dir.absolutePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    d_working_dir.setPath(folder);
    if (!Export_Images(folder, d_page_widget->Get_Page_Ids()))
        Show_Error(QStringLiteral("Error Exporting Images"),
                   QStringLiteral("Not every page could be exported as an image."));
}

// A page that fails is listed in d_error_text, one line each, and the export
// goes on with the pages after it. The pages are rendered here, as the view
// belongs to this thread, and written by worker threads meanwhile. A
// cancelled export keeps the pages written so far and is no failure.
// The active page of the document's storage, drawn in the view for an export.
void TPlotboard::Load_Active_Page_Into_View()
{
    d_display_widget->Clear_Display();
    d_display_widget->Set_Background(QPixmap::fromImage(d_data.Get_Image()));
    for (int index = 0; index < d_data.Get_Item_Count(); ++index) {
        const TDataItem item = d_data.Get_Item(index);
        d_display_widget->Create_Item(item.id, item.value, item.text, item.border_type);
        d_display_widget->Set_Item_Position(item.id, item.position);
    }
}

bool TPlotboard::Export_Images(const QString& folder, const QList<int>& page_ids)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
    if (page_ids.isEmpty()) {
        d_error_text = QStringLiteral("The document has no pages.");
        return false;
    }

    d_display_widget->setUpdatesEnabled(false);
    TFlowProgress progress(this, QStringLiteral("Exporting images..."), page_ids.size());
    TPngWrites writes(progress);
    int index = 0;
    for (; index < page_ids.size() && progress.Step(index - writes.Waiting()); ++index) {
        const int page_id = page_ids.at(index);
        const QString page_name = d_page_widget->Get_Page_Name(page_id);
        if (!d_data.Set_Active_Page(page_id)) {
            writes.Fail(index + 1, page_name, QStringLiteral("the page is missing from the document"));
            continue;
        }
        writes.Wait_For_Room();
        if (progress.Was_Cancelled())
            break;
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
        if (reason.isEmpty())
            writes.Start(index + 1, page_name, picture.toImage(), file_name);
        else
            writes.Fail(index + 1, page_name, reason);
    }
    writes.Finish(page_ids.size());

    d_data.Set_Active_Page(d_session->Shown_Page_Id());
    d_document_view->Show_Page();
    d_display_widget->setUpdatesEnabled(true);
    const bool cancelled = index < page_ids.size();
    Show_Done(cancelled ? QStringLiteral("Export cancelled")
                        : QStringLiteral("Exported %1 to %2")
                              .arg(Pages_Phrase(writes.Written()), QDir::toNativeSeparators(folder)));
    if (cancelled || writes.Failures().isEmpty())
        return true;
    d_error_text = writes.Failures().join(QLatin1Char('\n'));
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
    options.header_1 = d_report_header_dialog->Get_Header_1_Text();
    options.header_2 = d_report_header_dialog->Get_Header_2_Text();
    options.legend = d_settings_widget->Get_Pdf_Legend();
    options.page_titles = d_settings_widget->Get_Pdf_Page_Titles();
    options.pictures = d_settings_widget->Get_Pdf_Pictures();
    // The typed lines become the document's with the export; a cancelled
    // export leaves them in the dialog for the next one.
    d_session->Set_Header_Lines(options.header_1, options.header_2);
    Export_Pdf(file_name, d_page_widget->Get_Page_Ids(), options);

    Set_Working_Dir_To_Folder_Of(file_name);
}

bool TPlotboard::Export_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options)
{
    if (page_ids.isEmpty())
        return false;

    d_error_text.clear();
    d_display_widget->setUpdatesEnabled(false);
    bool written = false;
    bool cancelled = false;
    {
        TFlowProgress progress(this, QStringLiteral("Exporting the PDF report..."), page_ids.size());
        written = Write_Pdf(file_name, page_ids, options, progress);
        cancelled = progress.Was_Cancelled();
        d_data.Set_Active_Page(d_session->Shown_Page_Id());
        d_document_view->Show_Page();
        d_display_widget->setUpdatesEnabled(true);
    }
    if (written)
        Show_Done(
            QStringLiteral("Exported %1 to %2").arg(Pages_Phrase(page_ids.size()), QFileInfo(file_name).fileName()));
    else if (cancelled)
        Show_Done(QStringLiteral("Export cancelled"));
    else
        Show_Error(QStringLiteral("Error Exporting PDF"),
                   QStringLiteral("The PDF file %1 cannot be written.").arg(QDir::toNativeSeparators(file_name)));
    return written;
}

// Writes to a temporary file beside the target, which replaces the target
// only when the whole report is written; a failure leaves no file and its
// reason in d_error_text, a cancel leaves no file either.
bool TPlotboard::Write_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options,
                           TFlowProgress& progress)
{
    // A device or a pipe would be replaced by a regular file.
    const QFileInfo target(file_name);
    if (target.exists() && !target.isFile()) {
        d_error_text = QStringLiteral("The name belongs to something other than a regular file.");
        return false;
    }
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly)) {
        d_error_text = file.errorString();
        return false;
    }
    // A compact report stays in memory until its pictures are replaced.
    const bool compact = options.pictures == TPdfPictures::Compact;
    TReportMemory memory;
    TReportJpegs jpegs(progress);
    TPdfReport report(compact ? static_cast<QIODevice*>(&memory) : &file, options,
                      Report_Title(options, d_session->File_Name()));
    const std::vector<QSize> picture_sizes = Plan_Report(report, page_ids);
    // The pages are rendered here, as the view belongs to this thread, and
    // painted into the report on its own thread meanwhile.
    TReportThread painting(report, progress);
    for (int index = 0; index < page_ids.size(); ++index) {
        const TReportPage page = Report_Page(page_ids.at(index), picture_sizes.at(std::size_t(index)), options);
        if (compact)
            jpegs.Start(page.background);
        if (!painting.Start(page))
            break;
    }
    if (!painting.Finish()) {
        if (!progress.Was_Cancelled())
            d_error_text = report.Failure();
        return false;
    }
    if (compact && !Write_Compact_Report(memory.Bytes(), jpegs, progress, &file, &d_error_text))
        return false;
    // Qt 5.15's commit() can succeed after its own final flush failed.
    if (!file.flush() || !file.commit()) {
        d_error_text = file.errorString();
        return false;
    }
    return true;
}

// Every page is measured before the first is painted, since the report's
// thread paints with the writer that measures: the size each page's picture
// takes on its report page, and the report's page count, as a legend may
// run on over several report pages.
std::vector<QSize> TPlotboard::Plan_Report(TPdfReport& report, const QList<int>& page_ids)
{
    std::vector<QSize> picture_sizes;
    int page_count = 0;
    for (const int page_id : page_ids) {
        const bool page_found = d_data.Set_Active_Page(page_id);
        Q_ASSERT_X(page_found, "TPlotboard::Plan_Report", "every listed page is in the document");
        const QSize page_size = Rendered_Page_Size();
        const std::vector<TLegendRow> legend =
            report.Options().legend != TPdfLegend::None ? Legend_Rows(d_data) : std::vector<TLegendRow>();
        const TPageMeasure measure = report.Measure_Page(page_size, legend);
        page_count += measure.report_pages;
        picture_sizes.push_back(measure.picture_size);
    }
    report.Set_Page_Count(page_count);
    return picture_sizes;
}

// A page with a picture renders as exactly its picture, so only a page
// without one is loaded into the view to learn its size.
QSize TPlotboard::Rendered_Page_Size()
{
    const QImage picture = d_data.Get_Image();
    if (!picture.isNull())
        return picture.size();
    Load_Active_Page_Into_View();
    return d_display_widget->Page_Size();
}

// The document page drawn straight at the size its picture takes on its
// report page; the page becomes the active one.
TReportPage TPlotboard::Report_Page(int page_id, const QSize& picture_size, const TPdfOptions& options)
{
    const bool page_found = d_data.Set_Active_Page(page_id);
    Q_ASSERT_X(page_found, "TPlotboard::Report_Page", "every listed page is in the document");
    Load_Active_Page_Into_View();
    TReportPage page;
    page.name = d_page_widget->Get_Page_Name(page_id);
    page.size = d_display_widget->Page_Size();
    if (options.legend != TPdfLegend::None) {
        page.legend = Legend_Rows(d_data);
        Add_Marker_Pictures(page.legend, *d_display_widget);
    }
    page.picture = Report_Picture(*d_display_widget, page.size, picture_size);
    if (options.pictures == TPdfPictures::Compact) {
        page.marker_rects = d_display_widget->Marker_Rects();
        d_display_widget->Set_Markers_Visible(false);
        page.background = Report_Picture(*d_display_widget, page.size, picture_size);
        d_display_widget->Set_Markers_Visible(true);
    }
    return page;
}
