/*
 * Times the PDF export of a document whose pages hold JPEG photos, against a baseline that draws
 * just the markers into a PDF and appends the photos' bytes. Make_Photo_Document has to run first:
 * it fills d_photo_document, d_photos and d_photo_bytes, which the export, the baseline and the
 * size ratio then read. Both sides work from the same document and the same options, and both
 * write into d_folder. Any step that fails goes to TBenchFailure::Require, so that a broken run is
 * not reported as a time.
 */
#include "reportmeasures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "document.h"
#include "jpegframe.h"
#include "markerpainter.h"
#include "pagepicture.h"
#include "pdfexport.h"
#include "pdfjpegs.h"
#include "pdflayout.h"
#include "plotboardtest.h"
#include "progress.h"
#include "syntheticinput.h"

namespace {

// Used for encoding and printed in the heading, so the two cannot differ.
constexpr int photo_quality = 90;

// The size a picture takes on a report page: the page less its side and top
// margins, as the report's frame is, a few rows of header and footer aside.
QSize Report_Picture_Size(const QSize& picture_size, const TPdfOptions& options)
{
    // The printer serves only to work out the page's pixel size; nothing is printed with it.
    QPrinter printer(QPrinter::HighResolution);
    // Every orientation other than Portrait is measured as Landscape.
    printer.setPageOrientation(options.orientation != TPdfOrientation::Portrait ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QRect page = printer.pageLayout().paintRectPixels(TPdfLayout::Dots_Per_Inch(options.resolution));
    // The margins are cut to whole pixels and taken off on both sides. A page of 794 x 1123 loses
    // 2 * 71 and 2 * 50, which leaves 652 x 1023; a picture of 1600 x 1200 then becomes 652 x 489,
    // limited by the width.
    const QSize area(page.width() - 2 * int(0.09 * page.width()), page.height() - 2 * int(0.045 * page.height()));
    return picture_size.scaled(area, Qt::KeepAspectRatio);
}

QByteArray Photo_Bytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(photo_quality);
    TBenchFailure::Require(writer.write(picture), QStringLiteral("cannot encode a photo"));
    return bytes;
}

// A PDF of one page per photo with its markers drawn as the report draws
// them, scaled onto the page as the photo would be, followed by the photos'
// bytes, written through QSaveFile: what a report of original pictures
// cannot do without.
void Write_Markers_And_Photos(const TDocument& document, const std::vector<QByteArray>& photos,
                              const TPdfOptions& options, const QString& file_name)
{
    // The PDF is built in memory, so that it and the photos can go into one file in a single save.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
    const TMarkerStyle style;
    const TMarkerPainter painter(style);
    const QSize half = style.Marker_Size() / 2;
    QPainter canvas;
    TBenchFailure::Require(canvas.begin(&writer), QStringLiteral("baseline: cannot write a PDF"));
    const QList<int> page_ids = document.Data().Get_Page_Ids();
    for (int index = 0; index < page_ids.size(); ++index) {
        // The painter's begin has already opened the first page; a new page before index 0 would
        // leave an empty one in front.
        if (index > 0)
            writer.newPage();
        const TPageItem* page = document.Data().Get_Page(page_ids.at(index));
        // The size comes from the kept JPEG bytes, not from the decoded image.
        const QSize size = Read_Jpeg_Frame(page->picture.Kept_Bytes()).size;
        const QSize shown = Report_Picture_Size(size, options);
        // Each axis has its own factor, because the scaled size is rounded to whole pixels and the
        // two ratios may differ slightly.
        const QTransform view =
            QTransform::fromScale(double(shown.width()) / size.width(), double(shown.height()) / size.height());
        for (const TDataItem& item : page->data_items)
            painter.Draw_Shapes(canvas, view, item.position - QPointF(half.width(), half.height()),
                                QString::number(item.value), item.border_type);
    }
    // Ending the painter makes the writer finish the PDF. The bytes in pdf are complete only after
    // this, so it has to come before they are written to the file.
    canvas.end();
    QSaveFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::WriteOnly), QStringLiteral("baseline: cannot write ") + file_name);
    file.write(pdf);
    for (const QByteArray& photo : photos)
        file.write(photo);
    // QSaveFile remembers a failed write and then refuses to commit, so this one check also covers
    // the writes above. The target file is replaced only here.
    TBenchFailure::Require(file.commit(), QStringLiteral("baseline: cannot write ") + file_name);
}

} // namespace

TReportMeasures::TReportMeasures(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report,
                                 const TBenchSizes& sizes, const QString& folder)
    : d_driver(driver),
      d_timer(timer),
      d_report(report),
      d_sizes(sizes),
      d_folder(folder)
{}

// Defined here, where document.h makes TDocument a complete type, as deleting the object made by
// make_unique requires.
TReportMeasures::~TReportMeasures() = default;

void TReportMeasures::Measure_Original_Report(const std::vector<QImage>& pictures)
{
    d_report.Print_Heading(QStringLiteral("4e. PDF export of original pictures (TPdfExport) of the %1 pictures as JPEG "
                                          "photos of quality %2 with %3 markers a page; baseline: a PDF of the "
                                          "markers drawn, and the photos' bytes after it, written through QSaveFile")
                               .arg(pictures.size())
                               .arg(photo_quality)
                               .arg(d_sizes.document_markers));
    Make_Photo_Document(pictures);
    // Takes the driver's options and changes only the picture mode; the baseline gets the same
    // copy, so resolution and orientation agree.
    TPdfOptions options = d_driver.Pdf_Options();
    options.pictures = TPdfPictures::Original;
    const QString flow_file = Path(QStringLiteral("flow_original.pdf"));
    const QList<int> page_ids = d_photo_document->Data().Get_Page_Ids();
    const double flow = d_timer.Median_Ms([this, &flow_file, &options, &page_ids]() {
        // Progress and exporter are created anew in each run, so their construction is part of the
        // time.
        TQuietProgress progress;
        const TExportResult result =
            TPdfExport(*d_photo_document, TMarkerStyle(), options, QString()).Run(flow_file, page_ids, progress);
        TBenchFailure::Require(result.failures.isEmpty(),
                               QStringLiteral("the report of original pictures failed: ") + result.failures.join(' '));
    });
    const QString baseline_file = Path(QStringLiteral("baseline_original.pdf"));
    const double baseline = d_timer.Median_Ms([this, &options, &baseline_file]() {
        Write_Markers_And_Photos(*d_photo_document, d_photos, options, baseline_file);
    });
    d_report.Add_Result(QStringLiteral("4e report of original pictures"), flow, baseline, QStringLiteral("ms"));
    // Each run writes to the same path, so this is the size of the last run's report.
    const qint64 report_bytes = QFile(flow_file).size();
    // The goals are only printed, not enforced. A report of 12 MB for photos of 10 MB gives a
    // ratio of 1.200. There must be at least one picture, as the photos' total size is the
    // divisor.
    d_report.Add_Note(QStringLiteral("4e goal at most 1.3; report %1 MB, the JPEG files %2 MB: ratio %3 (goal at "
                                     "most 1.2)")
                          .arg(report_bytes / 1.0e6, 0, 'f', 2)
                          .arg(d_photo_bytes / 1.0e6, 0, 'f', 2)
                          .arg(double(report_bytes) / d_photo_bytes, 0, 'f', 3));
}

// The photos' pixels are decoded once, as an import leaves them, so that
// neither flow nor baseline decodes them.
void TReportMeasures::Make_Photo_Document(const std::vector<QImage>& pictures)
{
    d_photo_document = std::make_unique<TDocument>();
    TData& data = d_photo_document->Data();
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // The same bytes go to the baseline's list and into the page, so both sides write
        // identical photos.
        d_photos.push_back(Photo_Bytes(pictures[index]));
        d_photo_bytes += d_photos.back().size();
        const int page_id = data.Add_Page(TPagePicture::From_Bytes(d_photos.back()));
        // Asks the page stored in the document, not a temporary picture, so the decoded pixels
        // stay with the page that is exported.
        TBenchFailure::Require(!data.Get_Page(page_id)->picture.Image().isNull(),
                               QStringLiteral("cannot decode a photo"));
        int position = 0;
        // The last argument differs by picture, 1 for the first and 2 for the second, and the
        // positions count up from 0 on each page.
        for (const TDataItem& item : TSyntheticInput::Make_Items(d_sizes.document_markers, pictures[index].size(),
                                                                 static_cast<quint32>(index + 1)))
            TBenchFailure::Require(data.Insert_Item(page_id, position++, item),
                                   QStringLiteral("cannot put an item on a photo page"));
    }
}

QString TReportMeasures::Path(const QString& name) const
{
    return d_folder + QLatin1Char('/') + name;
}
