#include "baselines.h"

#include <QFuture>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QRectF>
#include <QtConcurrent/QtConcurrentRun>

#include "baselinemarkers.h"
#include "benchfailure.h"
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
    const int left = page.left() + static_cast<int>(side_margin * page.width());
    const int right = page.right() - static_cast<int>(side_margin * page.width());
    const int top = page.top() + static_cast<int>(top_margin * page.height());
    const int bottom = page.bottom() - static_cast<int>(top_margin * page.height());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void TBaselines::Draw_Into_Printer(const std::vector<QPixmap>& pictures, const QString& file_name,
                                   const TPdfOptions& options, bool lossless)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(options.orientation != TPdfOrientation::Portrait ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_name);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));

    QPainter painter;
    TBenchFailure::Require(painter.begin(&printer), QStringLiteral("baseline: cannot write ") + file_name);
    painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
    const QRect area = Picture_Area(printer);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (index > 0)
            printer.newPage();
        const QPixmap scaled = pictures[index].scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect target(QPoint(0, 0), scaled.size());
        target.moveCenter(area.center());
        painter.drawPixmap(QRectF(target), scaled, QRectF());
    }
    painter.end();
}

void TBaselines::Render_And_Save(const std::vector<TBenchPage>& pages, const TBaselineMarkers& markers,
                                 const QString& folder)
{
    const QSize half = markers.Marker_Size() / 2;
    std::vector<QImage> pictures;
    for (const TBenchPage& page : pages) {
        QImage picture(page.image.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter canvas(&picture);
        canvas.drawImage(0, 0, page.image);
        for (const TDataItem& item : page.items)
            canvas.drawImage(item.position - QPointF(half.width(), half.height()), markers.Paint(item));
        canvas.end();
        pictures.push_back(picture);
    }
    std::vector<QFuture<bool>> saved;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const QString file_name = QStringLiteral("%1/baseline_%2.png").arg(folder).arg(index + 1);
        saved.push_back(QtConcurrent::run([file_name](const QImage& picture) { return picture.save(file_name, "png"); },
                                          pictures[index]));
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
    for (const TRenumberedPage& page : result.pages) {
        for (const TDataItem& item : page.changed)
            TBenchFailure::Require(renumbered.Set_Item_Fields(page.page_id, item),
                                   QStringLiteral("baseline: an item to renumber is missing"));
    }
}
