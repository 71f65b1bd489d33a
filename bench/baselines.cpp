/*
 * Does the core work of the exports and of a renumbering directly with Qt and the model. The PDF
 * drawing and the JPEG encoding share Set_Up and Picture_Area, in that order: Set_Up fixes the
 * orientation, margins and resolution from which Picture_Area works out its pixels. The JPEG and
 * PNG methods start one pool task per picture or page and then collect the futures, blocking until
 * the results are there.
 */
#include "baselines.h"

#include <QBuffer>
#include <QFuture>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QRectF>
#include <QtConcurrent/QtConcurrentRun>

#include "baselinemarkers.h"
#include "benchfailure.h"
#include "pdfjpegs.h"
#include "pdflayout.h"
#include "progress.h"

namespace {

constexpr double side_margin = 0.09;
constexpr double top_margin = 0.045;

// The picture area of a report page: the page less its side and top margins.
// The header and footer lines take a few more rows in the report; a few
// percent of the pixels do not change what this baseline measures.
QRect Picture_Area(const QPrinter& printer)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // QRect::right() is left + width - 1, and both corners belong to the new rectangle. A page
    // 1000 pixels wide starting at 0 gives left 90 and right 999 - 90 = 909, so the area is 820
    // pixels wide.
    const int left = page.left() + static_cast<int>(side_margin * page.width());
    const int right = page.right() - static_cast<int>(side_margin * page.width());
    const int top = page.top() + static_cast<int>(top_margin * page.height());
    const int bottom = page.bottom() - static_cast<int>(top_margin * page.height());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void Set_Up(QPrinter& printer, const TPdfOptions& options)
{
    printer.setPageOrientation(options.orientation != TPdfOrientation::Portrait ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Zero margins make the paint rectangle the whole page, so the fractions in Picture_Area are
    // taken of the full page size.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
}

QByteArray Scaled_Jpeg(const QImage& picture, const QSize& area)
{
    // The aspect ratio is kept, so one direction may stay short of the area: 1640 x 1000 in an
    // area of 820 x 910 becomes 820 x 500. A picture smaller than the area is enlarged.
    const QImage scaled = picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(report_jpeg_quality);
    TBenchFailure::Require(writer.write(scaled), QStringLiteral("baseline: JPEG encoding failed"));
    return bytes;
}

} // namespace

void TBaselines::Draw_Into_Printer(const std::vector<QPixmap>& pictures, const QString& file_name,
                                   const TPdfOptions& options, bool lossless)
{
    QPrinter printer(QPrinter::HighResolution);
    Set_Up(printer, options);
    printer.setOutputFileName(file_name);

    QPainter painter;
    // begin() opens the output and starts the first page. The printer's settings therefore come
    // before it, and newPage() is called only between pictures: three pictures take two calls.
    TBenchFailure::Require(painter.begin(&printer), QStringLiteral("baseline: cannot write ") + file_name);
    painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
    const QRect area = Picture_Area(printer);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (index > 0)
            printer.newPage();
        const QPixmap scaled = pictures[index].scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect target(QPoint(0, 0), scaled.size());
        target.moveCenter(area.center());
        // The target has the scaled pixmap's own size, so nothing is scaled twice; the null source
        // rectangle stands for the whole pixmap.
        painter.drawPixmap(QRectF(target), scaled, QRectF());
    }
    painter.end();
}

// The printer is set up, without a file, for the size of its picture area.
qint64 TBaselines::Scale_And_Encode_Jpegs(const std::vector<QImage>& pictures, const TPdfOptions& options)
{
    QPrinter printer(QPrinter::HighResolution);
    Set_Up(printer, options);
    const QSize area = Picture_Area(printer).size();
    std::vector<QFuture<QByteArray>> encoded;
    // All tasks are started before the first result is awaited, so that they can overlap. run()
    // copies the QImage, which shares its pixels.
    for (const QImage& picture : pictures)
        encoded.push_back(QtConcurrent::run(Scaled_Jpeg, picture, area));
    qint64 bytes = 0;
    for (QFuture<QByteArray>& future : encoded)
        bytes += future.result().size();
    return bytes;
}

void TBaselines::Render_And_Save(const std::vector<TBenchPage>& pages, const TBaselineMarkers& markers,
                                 const QString& folder)
{
    // The markers are held by reference and must outlive the tasks, while run() copies the page
    // and the file name for each task. Success comes back as a bool, so that Require throws in the
    // calling thread with its own message.
    const auto render_and_save = [&markers](const TBenchPage& page, const QString& file_name) {
        QImage picture(page.image.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter canvas(&picture);
        canvas.drawImage(0, 0, page.image);
        markers.Draw(canvas, page.items);
        canvas.end();
        return picture.save(file_name, "png");
    };
    std::vector<QFuture<bool>> saved;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const QString file_name = QStringLiteral("%1/baseline_%2.png").arg(folder).arg(index + 1);
        saved.push_back(QtConcurrent::run(render_and_save, pages[index], file_name));
    }
    for (QFuture<bool>& future : saved)
        TBenchFailure::Require(future.result(), QStringLiteral("baseline: cannot write a picture to ") + folder);
}

// The values are worked out from the pages before, so that every run sets
// every item's value anew, as every timed renumbering of the flow does.
void TBaselines::Renumber(const TData& before, TData& renumbered, int first_value, TPageStart start)
{
    TQuietProgress progress;
    const TRenumberResult result =
        TRenumbering::Renumber(before, before.Get_Page_Ids(), first_value, start, nullptr, progress);
    // renumbered must hold the pages and items found in before, or Require throws. before is
    // const, so repeated runs work out the same values.
    for (const TRenumberedPage& page : result.pages) {
        for (const TDataItem& item : page.changed)
            TBenchFailure::Require(renumbered.Set_Item_Fields(page.page_id, item),
                                   QStringLiteral("baseline: an item to renumber is missing"));
    }
}
