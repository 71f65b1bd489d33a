#include "pdfreport.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPen>
#include <QPrinter>

#include "displaywidget.h"
#include "pdflayout.h"

namespace {

const char* const Attribution_Text = "Plotboard - annotated picture reports";

QFont Report_Font(int point_size)
{
    return QFont(QStringLiteral("Helvetica"), point_size, QFont::Normal, false);
}

const int Header_Points = 12;
const int Footer_Points = 6;
const int Title_Points = 10;
const int Legend_Points = 9;
// Characters of the first line that a wrap at a word's end may leave empty.
const int Wrap_Allowance = 12;

// The paper of the printer set-up, which the report has always used.
QPageSize Report_Paper()
{
    const QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout().pageSize();
}

QPageLayout Page_Layout(const QPageSize& paper, QPageLayout::Orientation orientation)
{
    return QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The picture's pixels where the markers are, transparent elsewhere.
QImage Marker_Overlay(const QImage& picture, const std::vector<QRectF>& marker_rects, double scale)
{
    QImage overlay(picture.size(), QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRectF& rect : marker_rects) {
        // Smooth scaling lets a marker reach a pixel beyond its rectangle.
        const QRect scaled = QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
        painter.drawImage(scaled.topLeft(), picture, scaled);
    }
    painter.end();
    return overlay;
}

// Where the picture scaled to the given size goes: centred across the frame
// as the plan has it, at the plan's top.
QRect Picture_Target(const TPdfLayout& layout, const TPdfPagePlan& plan, const QSize& scaled_size)
{
    QRect target = layout.Picture_Rect(scaled_size);
    target.moveTop(plan.picture.top());
    return target;
}

} // namespace

TCheckedOutput::TCheckedOutput(QIODevice* target) : d_target(target)
{
    open(QIODevice::WriteOnly);
}

qint64 TCheckedOutput::readData(char*, qint64)
{
    return -1;
}

// Qt 5.15's QSaveFile can lose the error of a partial write and then commit
// the truncated file, so the counts are checked here.
qint64 TCheckedOutput::writeData(const char* data, qint64 length)
{
    const qint64 written = d_target->write(data, length);
    if (written != length && d_failure.isEmpty())
        d_failure = QStringLiteral("Only part of the report reached the file, the disk may be full (%1).")
                        .arg(d_target->errorString());
    return written;
}

TPdfReport::TPdfReport(QIODevice* device, const TPdfOptions& options, const QString& title)
    : d_output(device),
      d_writer(&d_output),
      d_options(options),
      d_paper(Report_Paper())
{
    d_writer.setTitle(title);
    d_writer.setCreator(QStringLiteral("Plotboard"));
    d_writer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
        for (const bool titled : {false, true})
            d_layouts.push_back(Make_Layout(orientation, titled));
}

int TPdfReport::Pages_For(const QSize& picture_size, int legend_rows) const
{
    return int(Rows_Per_Page(picture_size, legend_rows).size());
}

// The picture keeps its shape and fills the plan's room across or down, as
// a picture scaled into the room does.
QSize TPdfReport::Picture_Size(const QSize& page_size, int legend_rows) const
{
    const TPdfLayout& layout = Layout(Orientation_For(page_size), d_options.page_titles);
    const QSize room = layout.Plan_Picture_Page(page_size, legend_rows, Legend_Row_Height()).picture_room;
    const QSize scaled = page_size.scaled(room, Qt::KeepAspectRatio);
    return QSize(qMax(scaled.width(), 1), qMax(scaled.height(), 1));
}

bool TPdfReport::Write_Page(const TReportPage& page, const TDisplayWidget& display)
{
    const std::vector<int> rows_per_page = Rows_Per_Page(page.size, int(page.legend.size()));
    if (!Write_Picture_Page(page, display))
        return false;
    int first = rows_per_page.front();
    for (std::size_t index = 1; index < rows_per_page.size(); ++index) {
        if (!Write_Continuation_Page(page, first, rows_per_page.at(index), display))
            return false;
        first += rows_per_page.at(index);
    }
    return true;
}

bool TPdfReport::Finish()
{
    return d_painter.end() && d_output.Failure().isEmpty();
}

QString TPdfReport::Failure() const
{
    if (!d_output.Failure().isEmpty())
        return d_output.Failure();
    return d_painter.isActive() ? QStringLiteral("The report could not be completed.")
                                : QStringLiteral("The report could not be started.");
}

// The first page takes the rows that fit with the picture, the pages after
// it those that fill their frames.
std::vector<int> TPdfReport::Rows_Per_Page(const QSize& picture_size, int legend_rows) const
{
    const QPageLayout::Orientation orientation = Orientation_For(picture_size);
    const int row_height = Legend_Row_Height();
    std::vector<int> rows_per_page{
        Layout(orientation, d_options.page_titles).Plan_Picture_Page(picture_size, legend_rows, row_height).rows};
    for (int remaining = legend_rows - rows_per_page.front(); remaining > 0; remaining -= rows_per_page.back())
        rows_per_page.push_back(Layout(orientation, true).Plan_Continuation_Page(remaining, row_height).rows);
    return rows_per_page;
}

bool TPdfReport::Write_Picture_Page(const TReportPage& page, const TDisplayWidget& display)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const TPdfLayout& layout = Layout(orientation, d_options.page_titles);
    Draw_Page_Frame(layout);
    if (d_options.page_titles)
        Draw_Title(layout, page.name);
    const TPdfPagePlan plan = layout.Plan_Picture_Page(page.size, int(page.legend.size()), Legend_Row_Height());
    if (d_options.pictures == 1)
        Draw_Compact_Picture(layout, plan, page);
    else
        Draw_Picture(layout, plan, page);
    Draw_Legend(plan.legend, page.legend, 0, plan.rows, display);
    return true;
}

// Legend rows [first, first + count) on a page of their own, titled as
// continued.
bool TPdfReport::Write_Continuation_Page(const TReportPage& page, int first, int count, const TDisplayWidget& display)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const TPdfLayout& layout = Layout(orientation, true);
    Draw_Page_Frame(layout);
    const QString continued = QStringLiteral("(continued)");
    Draw_Title(layout, d_options.page_titles ? page.name + QChar(' ') + continued : continued);
    Draw_Legend(layout.Plan_Continuation_Page(count, Legend_Row_Height()).legend, page.legend, first, count, display);
    return true;
}

QPageLayout::Orientation TPdfReport::Orientation_For(const QSize& picture_size) const
{
    if (d_options.orientation == 0)
        return QPageLayout::Portrait;
    if (d_options.orientation == 2)
        return picture_size.width() > picture_size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout::Landscape;
}

const TPdfLayout& TPdfReport::Layout(QPageLayout::Orientation orientation, bool titled) const
{
    return d_layouts.at((orientation == QPageLayout::Landscape ? 2 : 0) + (titled ? 1 : 0));
}

TPdfLayout TPdfReport::Make_Layout(QPageLayout::Orientation orientation, bool titled) const
{
    const int dots_per_inch = TPdfLayout::Dots_Per_Inch(d_options.resolution);
    TPdfLayout layout(Page_Layout(d_paper, orientation).paintRectPixels(dots_per_inch), d_options.resolution);
    // The metrics are taken on the writer, so the points of the fonts become
    // the report's pixels.
    const QFontMetrics header_metrics(Report_Font(Header_Points), &d_writer);
    const QFontMetrics footer_metrics(Report_Font(Footer_Points), &d_writer);
    layout.Place_Header(header_metrics.height(), header_metrics.xHeight(), !d_options.header_1.isEmpty(),
                        !d_options.header_2.isEmpty());
    layout.Place_Footer(footer_metrics.height(), footer_metrics.xHeight());
    if (titled) {
        const QFontMetrics title_metrics(Report_Font(Title_Points), &d_writer);
        layout.Place_Title(title_metrics.height() + title_metrics.xHeight());
    }
    return layout;
}

// Two text lines: the marker beside its text stays easy to read.
int TPdfReport::Legend_Row_Height() const
{
    return 2 * QFontMetrics(Report_Font(Legend_Points), &d_writer).height();
}

// A page layout set before newPage() applies to the new page.
bool TPdfReport::Start_Page(QPageLayout::Orientation orientation)
{
    d_writer.setPageLayout(Page_Layout(d_paper, orientation));
    ++d_page_number;
    if (d_painter.isActive())
        return d_writer.newPage();
    if (!d_painter.begin(&d_writer))
        return false;
    // Markers are line art; the lossy default compression would blur their
    // edges (the hint exists since Qt 5.13).
    d_painter.setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

void TPdfReport::Draw_Page_Frame(const TPdfLayout& layout)
{
    const QColor black(0, 0, 0, 255);
    d_painter.setPen(QPen(black, layout.Rule_Width()));
    d_painter.drawLine(layout.Left(), layout.Footer_Rule(), layout.Rule_End(), layout.Footer_Rule());
    d_painter.drawLine(layout.Left(), layout.Header_Rule(), layout.Rule_End(), layout.Header_Rule());

    d_painter.setPen(QPen(black));
    d_painter.setFont(Report_Font(Header_Points));
    if (!d_options.header_1.isEmpty())
        d_painter.drawText(layout.First_Header_Rect(), Qt::AlignLeft | Qt::AlignTop, d_options.header_1);
    if (!d_options.header_2.isEmpty())
        d_painter.drawText(layout.Second_Header_Rect(), Qt::AlignLeft | Qt::AlignTop, d_options.header_2);

    d_painter.setFont(Report_Font(Footer_Points));
    d_painter.drawText(layout.Footer_Rect(), Qt::AlignLeft | Qt::AlignBottom, QString::fromLatin1(Attribution_Text));
    d_painter.drawText(layout.Footer_Rect(), Qt::AlignRight | Qt::AlignBottom,
                       QStringLiteral("Page %1 of %2").arg(d_page_number).arg(d_page_count));
}

void TPdfReport::Draw_Title(const TPdfLayout& layout, const QString& title)
{
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    d_painter.setFont(Report_Font(Title_Points));
    d_painter.drawText(layout.Title_Rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
}

void TPdfReport::Draw_Picture(const TPdfLayout& layout, const TPdfPagePlan& plan, const TReportPage& page)
{
    d_painter.drawImage(QRectF(Picture_Target(layout, plan, page.picture.size())), page.picture, QRectF());
}

// Qt 5.15's PDF engine stores an opaque image as JPEG when the lossless hint
// is off (at its fixed quality of 94, which no interface changes), and an
// image with transparency losslessly with its mask.
void TPdfReport::Draw_Compact_Picture(const TPdfLayout& layout, const TPdfPagePlan& plan, const TReportPage& page)
{
    const QRect target = Picture_Target(layout, plan, page.picture.size());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, false);
    d_painter.drawImage(QRectF(target), page.background.convertToFormat(QImage::Format_RGB32), QRectF());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (page.marker_rects.empty())
        return;
    const double scale = page.size.width() > 0 ? double(page.picture.width()) / page.size.width() : 1.0;
    d_painter.drawImage(QRectF(target), Marker_Overlay(page.picture, page.marker_rects, scale), QRectF());
}

// Rows [first, first + count) from the top of legend_rect: the marker as on
// the page, then the item's text.
void TPdfReport::Draw_Legend(const QRect& legend_rect, const std::vector<TLegendRow>& rows, int first, int count,
                             const TDisplayWidget& display)
{
    const int row_height = Legend_Row_Height();
    const int padding = row_height / 8;
    const int marker_side = row_height - 2 * padding;
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    d_painter.setFont(Report_Font(Legend_Points));
    const QFontMetrics metrics(d_painter.font(), &d_writer);
    for (int index = 0; index < count; ++index) {
        const TLegendRow& row = rows.at(std::size_t(first + index));
        const int top = legend_rect.top() + index * row_height;
        d_painter.drawPixmap(QRectF(legend_rect.left() + padding, top + padding, marker_side, marker_side),
                             display.Marker_Picture(row.value, row.border_type), QRectF());
        const QRect text_rect(QPoint(legend_rect.left() + row_height + padding, top),
                              QPoint(legend_rect.right(), top + row_height - 1));
        // A row holds two lines of text; a longer text is cut short with an
        // ellipsis, with room left for the wrap at a word's end.
        const QString text = metrics.elidedText(row.text.simplified(), Qt::ElideRight,
                                                2 * text_rect.width() - Wrap_Allowance * metrics.averageCharWidth());
        d_painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    }
}
