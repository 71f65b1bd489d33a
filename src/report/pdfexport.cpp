#include "pdfexport.h"

#include <cmath>
#include <deque>
#include <memory>

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include "data.h"
#include "document.h"
#include "jpegframe.h"
#include "legendtable.h"
#include "pagerenderer.h"
#include "pdfjpegs.h"
#include "pdfreport.h"
#include "pdfreportsize.h"
#include "progress.h"
#include "reportmemory.h"
#include "reportsummary.h"
#include "reportthread.h"

namespace {

// The PDF's title: the first header line, else the document's file name.
QString Report_Title(const TPdfOptions& options, const QString& document_file_name)
{
    if (!options.header_1.isEmpty())
        return options.header_1;
    const QString name = QFileInfo(document_file_name).fileName();
    return name.isEmpty() ? QCoreApplication::translate("TPdfExport", "Untitled") : name;
}

// With photo details every page has a title line, which a page without
// details leaves empty but for its name when page titles are on.
TPdfOptions Report_Options(TPdfOptions options)
{
    options.page_titles = options.page_titles || options.photo_details;
    return options;
}

// "Page 1 · Taken 1 Dec 2026 10:22 · 48.13743° N, 11.57549° E": the name
// with page titles, the photo's caption with photo details.
QString Title_Line(const TPdfOptions& options, const QString& name, const TPictureInfo& info)
{
    QStringList parts;
    if (options.page_titles)
        parts << name;
    if (options.photo_details && !info.Caption().isEmpty())
        parts << info.Caption();
    return parts.join(QStringLiteral(" \u00b7 "));
}

// The page's items in value order.
std::vector<TLegendRow> Legend_Rows(const TPageItem& page)
{
    std::vector<TLegendRow> rows;
    for (const TDataItem& item : Items_In_Value_Order(page.data_items))
        rows.push_back(TLegendTable::Row_Of(item));
    return rows;
}

// The pixels a page's picture is drawn at: the size it is shown at on its
// report page, or the page's own size where that is smaller, since more
// pixels would add nothing but bytes; the PDF scales the picture onto its
// place. An empty page still gives a pixel.
QSize Picture_Pixels(const QSize& page_size, const QSize& shown_size)
{
    const bool enlarged = shown_size.width() > page_size.width() || shown_size.height() > page_size.height();
    return enlarged ? page_size.expandedTo(QSize(1, 1)) : shown_size;
}

// An opaque picture that is the whole page is scaled smoothly in one step.
// Any other page is drawn at twice its size where the page is that large,
// then halved smoothly: a picture drawn shrunk is sampled, which alone would
// show a picture shrunk further as grain. Touches only images, so that it
// runs on a worker thread.
QImage Report_Picture(const TPageRenderer& renderer, const QImage& page_picture, const QSize& page_size,
                      const QSize& shown_size)
{
    const QSize size = Picture_Pixels(page_size, shown_size);
    const bool whole_page = renderer.Picture_Place() == QRectF(QPointF(0, 0), QSizeF(page_size));
    if (whole_page && !page_picture.hasAlphaChannel())
        return page_picture.convertToFormat(QImage::Format_RGB32)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize twice = size * 2;
    const bool drawn_at_size = twice.width() > page_size.width() || twice.height() > page_size.height();
    const QSize drawn_size = drawn_at_size ? size : twice;
    const QImage picture = renderer.Render_Background(drawn_size);
    if (drawn_at_size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The report as Qt wrote it, with the report's JPEGs in place of their
// stand-ins, onto the file: the compact report's pictures at the report's
// quality, or the photos' own bytes.
bool Write_Jpeg_Report(const QByteArray& pdf, const std::vector<QByteArray>& jpegs, QIODevice* file, QString* failure)
{
    TCheckedOutput output(file);
    if (!Replace_Pdf_Jpegs(pdf, jpegs, &output, failure))
        return false;
    *failure = output.Failure().isEmpty() ? output.End_Failure() : output.Failure();
    return failure->isEmpty();
}

// The bytes of the page's photo when the report shows them as they are: in
// the Original choice, a JPEG that a PDF shows as RGB. The page's pixels
// are those bytes decoded as they are stored. Empty otherwise.
QByteArray Original_Jpeg(const TPdfOptions& options, const TPageItem& page)
{
    if (options.pictures != TPdfPictures::Original)
        return QByteArray();
    const QByteArray bytes = page.picture.Kept_Bytes();
    return Read_Jpeg_Frame(bytes).Fits_Pdf_Rgb() ? bytes : QByteArray();
}

// A photo shown in its own JPEG needs only its markers, placed on a picture
// of the JPEG's size, so that its pixels are never decoded for the report.
std::shared_ptr<const TPageRenderer> Renderer_For(const TPageItem& page, const QByteArray& original_jpeg,
                                                  const TMarkerStyle& style)
{
    if (original_jpeg.isEmpty())
        return std::make_shared<const TPageRenderer>(page, style);
    return std::make_shared<const TPageRenderer>(page, style, Read_Jpeg_Frame(original_jpeg).size);
}

// A new picture each time: Qt's PDF engine stores a picture drawn again
// only once, and each stand-in takes a photo of its own.
QImage Jpeg_Stand_In()
{
    QImage stand_in(1, 1, QImage::Format_RGB32);
    stand_in.fill(QColor(255, 255, 255));
    return stand_in;
}

// The size rounded up, so that it never reads as 2 GiB; the choices named
// as the settings panel names them.
QString Too_Large(const TPdfReportSize& size)
{
    const double tenths = std::ceil(double(size.Bytes()) * 10 / (1024.0 * 1024.0 * 1024.0));
    return QCoreApplication::translate("TPdfExport",
                                       "The report would take about %1 GiB with lossless pictures, more than the 2 "
                                       "GiB a PDF report can have. Choose Compact for PDF Pictures, or a lower PDF "
                                       "Resolution.")
        .arg(tenths / 10, 0, 'f', 1);
}

} // namespace

TPdfExport::TPdfExport(const TDocument& document, const TMarkerStyle& style, const TPdfOptions& options,
                       const QString& document_file_name)
    : d_document(document),
      d_style(style),
      d_options(options),
      d_title(Report_Title(options, document_file_name))
{
    if (options.items != TPdfItems::As_Filtered)
        return;
    for (const int page_id : document.Data().Get_Page_Ids()) {
        TPageItem page = *document.Data().Get_Page(page_id);
        page.data_items.clear();
        page.item_indexes.clear();
        for (const TDataItem& item : document.Data().Get_Page(page_id)->data_items)
            if (options.filter.Accepts(item)) {
                page.item_indexes.emplace(item.id, page.data_items.size());
                page.data_items.push_back(item);
            }
        d_filtered_pages.emplace(page_id, std::move(page));
    }
}

// A report finished as the user cancelled is written all the same.
TExportResult TPdfExport::Run(const QString& file_name, const QList<int>& page_ids, TProgress& progress) const
{
    TExportResult result;
    const QList<int> report_page_ids = Report_Page_Ids(page_ids);
    const QString no_report = No_Report_Failure(page_ids, report_page_ids);
    if (!no_report.isEmpty()) {
        result.failures << no_report;
        return result;
    }
    QString failure;
    if (Write(file_name, report_page_ids, progress, &failure, &result))
        result.pages_written = report_page_ids.size();
    else if (progress.Was_Cancelled())
        result.cancelled = true;
    else
        result.failures << failure;
    return result;
}

// The printer's pages are those of the PDF; a photo's own JPEG is a PDF's
// alone, so the options choose no original pictures.
TExportResult TPdfExport::Print(QPrinter& printer, const QList<int>& page_ids, TProgress& progress) const
{
    Q_ASSERT_X(d_options.pictures != TPdfPictures::Original, "TPdfExport::Print", "a printer takes no JPEG bytes");
    TExportResult result;
    const QList<int> report_page_ids = Report_Page_Ids(page_ids);
    const QString no_report = No_Report_Failure(page_ids, report_page_ids);
    if (!no_report.isEmpty()) {
        result.failures << no_report;
        return result;
    }
    TPdfReport report(printer, d_options, d_style, d_title);
    TPdfReportSize size(d_style.Marker_Size());
    const std::vector<QSize> picture_sizes = Plan_Report(report, report_page_ids, &size, &result);
    if (Paint_Pages(report, report_page_ids, picture_sizes, progress, nullptr))
        result.pages_written = report_page_ids.size();
    else if (progress.Was_Cancelled())
        result.cancelled = true;
    else
        result.failures << report.Failure();
    return result;
}

// A failure leaves no file and its reason in failure; a cancel leaves no
// file either.
bool TPdfExport::Write(const QString& file_name, const QList<int>& page_ids, TProgress& progress, QString* failure,
                       TExportResult* left_out) const
{
    // A device or a pipe would be replaced by a regular file.
    const QFileInfo target(file_name);
    if (target.exists() && !target.isFile()) {
        *failure = tr("The name belongs to something other than a regular file.");
        return false;
    }
    // The report is planned before the file is opened, so that a refused
    // report leaves nothing behind; the writer writes to the file only from
    // the first page painted on.
    QSaveFile file(file_name);
    const bool compact = d_options.pictures == TPdfPictures::Compact;
    const bool with_jpegs = compact || d_options.pictures == TPdfPictures::Original;
    TReportMemory memory;
    std::vector<QByteArray> jpegs;
    TPdfReport report(with_jpegs ? static_cast<QIODevice*>(&memory) : &file, Report_Options(d_options), d_style,
                      d_title);
    TPdfReportSize size(d_style.Marker_Size());
    const std::vector<QSize> picture_sizes = Plan_Report(report, page_ids, &size, left_out);
    if (!compact && !size.Fits()) {
        *failure = Too_Large(size);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        *failure = file.errorString();
        return false;
    }
    if (!Paint_Pages(report, page_ids, picture_sizes, progress, &jpegs)) {
        if (!progress.Was_Cancelled())
            *failure = report.Failure();
        return false;
    }
    if (with_jpegs && !Write_Jpeg_Report(memory.Bytes(), jpegs, &file, failure))
        return false;
    // Qt 5.15's commit() can succeed after its own final flush failed.
    if (!file.flush() || !file.commit()) {
        *failure = file.errorString();
        return false;
    }
    return true;
}

// The pages' pictures are drawn on worker threads, as many pages ahead as
// there are, and a compact report's are encoded there too, while the
// report's thread paints the pages before them. The JPEGs that take the
// stand-ins' places go into jpegs in page order: the compact report's
// pictures, or the photos shown in their own bytes. A printer takes the
// compact pictures themselves, and no photo's bytes. False when a page
// failed or the user cancelled.
bool TPdfExport::Paint_Pages(TPdfReport& report, const QList<int>& page_ids, const std::vector<QSize>& picture_sizes,
                             TProgress& progress, std::vector<QByteArray>* jpegs) const
{
    TReportThread painting(report, progress);
    std::deque<TPreparedPage> prepared;
    const auto hand_over = [&]() {
        TPreparedPage next = std::move(prepared.front());
        prepared.pop_front();
        if (next.page.picture.isNull()) {
            if (!progress.Wait_For(next.picture))
                return false;
            const TDrawnPicture drawn = next.picture.result();
            next.page.picture = next.takes_jpeg ? Jpeg_Stand_In() : drawn.picture;
            next.jpeg = drawn.jpeg;
        }
        if (next.takes_jpeg)
            jpegs->push_back(next.jpeg);
        return painting.Start(next.page);
    };
    const std::size_t ahead = std::size_t(qMax(1, QThread::idealThreadCount()));
    bool going = true;
    for (int index = 0; index < page_ids.size() && going; ++index) {
        prepared.push_back(Prepare_Page(page_ids.at(index), picture_sizes.at(std::size_t(index)), jpegs != nullptr));
        if (prepared.size() >= ahead)
            going = hand_over();
    }
    while (going && !prepared.empty())
        going = hand_over();
    return painting.Finish() && going;
}

// Every page is measured before the first is painted, since the report's
// thread paints with the writer that measures: the size each page's picture
// takes on its report page, the report's page count, as a legend may run on
// over several report pages, and the bytes those pages take. The legend's
// columns are those that any item of the report uses.
std::vector<QSize> TPdfExport::Plan_Report(TPdfReport& report, const QList<int>& page_ids, TPdfReportSize* size,
                                           TExportResult* left_out) const
{
    TLegendColumns columns;
    TReportSummary summary;
    for (const int page_id : page_ids) {
        columns = TLegendTable::Columns_Used(Page(page_id).data_items, columns);
        summary.Add_Items(Page(page_id).data_items);
    }
    report.Set_Legend_Columns(columns);
    if (d_options.items == TPdfItems::Summary_Page)
        report.Set_Summary(summary);
    std::vector<QSize> picture_sizes;
    int page_count = 0;
    for (int index = 0; index < page_ids.size(); ++index) {
        const int page_id = page_ids.at(index);
        const TPageItem& page = Page(page_id);
        const QByteArray original_jpeg = Original_Jpeg(d_options, page);
        const std::shared_ptr<const TPageRenderer> page_renderer = Renderer_For(page, original_jpeg, d_style);
        const TPageRenderer& renderer = *page_renderer;
        const QSize page_size = renderer.Page_Size();
        left_out->Add_Left_Out(index + 1, d_document.Data().Get_Page_Name(page_id), renderer.Left_Out_Count());
        const std::vector<TLegendRow> legend =
            d_options.legend != TPdfLegend::None ? Legend_Rows(page) : std::vector<TLegendRow>();
        const TPageMeasure measure = report.Measure_Page(page_size, d_document.Data().Get_Page_Name(page_id), legend);
        page_count += measure.report_pages;
        picture_sizes.push_back(measure.picture_size);
        Add_Page_Size(page, renderer, original_jpeg, measure, int(legend.size()), size);
    }
    report.Set_Page_Count(page_count);
    return picture_sizes;
}

// A photo shown in its own JPEG takes its bytes; the stand-in and the PDF's
// structure take next to nothing.
void TPdfExport::Add_Page_Size(const TPageItem& page, const TPageRenderer& renderer, const QByteArray& original_jpeg,
                               const TPageMeasure& measure, int legend_rows, TPdfReportSize* size) const
{
    if (!original_jpeg.isEmpty()) {
        const QSize pixels = Read_Jpeg_Frame(original_jpeg).size;
        size->Add_Page(pixels, original_jpeg.size() / (3.0 * pixels.width() * pixels.height()), measure.report_pages,
                       legend_rows);
        return;
    }
    const QImage picture = page.picture.Image();
    size->Add_Page(Picture_Pixels(renderer.Page_Size(), measure.picture_size),
                   TPdfReportSize::Kept_Share(page.picture.Kept_Bytes(), picture.size()), measure.report_pages,
                   legend_rows);
}

// The page's picture drawn straight at the size it takes on its report
// page, or at its own where that is smaller, on a worker thread, and there
// encoded at the report's quality for a compact PDF, where a stand-in takes
// its place on the page as for a photo shown in its own JPEG; the report's
// thread draws the markers over it as lines and text.
TPdfExport::TPreparedPage TPdfExport::Prepare_Page(int page_id, const QSize& picture_size, bool to_pdf) const
{
    const TPageItem& data_page = Page(page_id);
    const QByteArray original_jpeg = to_pdf ? Original_Jpeg(d_options, data_page) : QByteArray();
    const std::shared_ptr<const TPageRenderer> renderer = Renderer_For(data_page, original_jpeg, d_style);
    TPreparedPage prepared;
    TReportPage& page = prepared.page;
    page.name = Title_Line(d_options, d_document.Data().Get_Page_Name(page_id), data_page.picture_info);
    page.size = renderer->Page_Size();
    page.shown_size = picture_size;
    if (d_options.legend != TPdfLegend::None)
        page.legend = Legend_Rows(data_page);
    prepared.jpeg = original_jpeg;
    if (prepared.jpeg.isEmpty()) {
        const QImage page_picture = data_page.picture.Image();
        const QSize page_size = page.size;
        const bool encoded = to_pdf && d_options.pictures == TPdfPictures::Compact;
        prepared.takes_jpeg = encoded;
        if (encoded)
            page.jpeg_place = QRectF(QPointF(0, 0), QSizeF(page_size));
        prepared.picture = QtConcurrent::run([renderer, page_picture, page_size, picture_size, encoded]() {
            TDrawnPicture drawn{Report_Picture(*renderer, page_picture, page_size, picture_size), QByteArray()};
            if (encoded)
                drawn.jpeg = Encode_Report_Jpeg(drawn.picture);
            return drawn;
        });
    } else {
        prepared.takes_jpeg = true;
        page.picture = Jpeg_Stand_In();
        page.jpeg_place = renderer->Picture_Place();
    }
    page.markers = renderer;
    return prepared;
}

QList<int> TPdfExport::Report_Page_Ids(const QList<int>& page_ids) const
{
    if (d_options.items != TPdfItems::As_Filtered)
        return page_ids;
    QList<int> shown;
    for (const int page_id : page_ids)
        if (!Page(page_id).data_items.empty())
            shown << page_id;
    return shown;
}

QString TPdfExport::No_Report_Failure(const QList<int>& page_ids, const QList<int>& report_page_ids) const
{
    if (page_ids.isEmpty())
        return tr("The document has no pages.");
    if (report_page_ids.isEmpty())
        return tr("No page has an item that the item list's filter shows. Choose All for PDF Items, or change "
                  "the filter.");
    return QString();
}

const TPageItem& TPdfExport::Page(int page_id) const
{
    const auto filtered = d_filtered_pages.find(page_id);
    if (filtered != d_filtered_pages.end())
        return filtered->second;
    const TPageItem* page = d_document.Data().Get_Page(page_id);
    Q_ASSERT_X(page != nullptr, "TPdfExport::Page", "every listed page is in the document");
    return *page;
}
