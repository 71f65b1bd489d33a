#include "pdfreport.h"

#include <QColor>
#include <QFileDevice>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPen>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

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

// Where the picture scaled to the given size goes: centred across the frame
// as the plan has it, at the plan's top.
QRect Picture_Target(const TPdfLayout& layout, const TPdfPagePlan& plan, const QSize& scaled_size)
{
    QRect target = layout.Picture_Rect(scaled_size);
    target.moveTop(plan.picture.top());
    return target;
}

std::vector<int> Heights_Of(const std::vector<TLegendBlock>& blocks)
{
    std::vector<int> heights;
    for (const TLegendBlock& block : blocks)
        heights.push_back(block.height);
    return heights;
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
        d_failure = qobject_cast<QFileDevice*>(d_target)
                        ? QStringLiteral("Only part of the report reached the file, the disk may be full (%1).")
                              .arg(d_target->errorString())
                        : QStringLiteral("The report cannot be made: %1. Choose a lower PDF Resolution.")
                              .arg(d_target->errorString());
    if (written > 0)
        d_trailer.Add(data, written);
    return written;
}

QString TCheckedOutput::End_Failure() const
{
    const QString damage = d_trailer.Failure();
    return damage.isEmpty() ? damage
                            : QStringLiteral("The report came out damaged, so it was not saved: %1.").arg(damage);
}

TPdfReport::TPdfReport(QIODevice* device, const TPdfOptions& options, const TMarkerStyle& style, const QString& title)
    : d_output(device),
      d_writer(&d_output),
      d_options(options),
      d_marker_painter(style),
      d_paper(Report_Paper())
{
    d_writer.setTitle(title);
    d_writer.setCreator(QStringLiteral("Plotboard"));
    d_writer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
        for (const bool titled : {false, true})
            d_layouts.push_back(Make_Layout(orientation, titled));
}

// The legend is laid out once for both. The picture keeps its shape and
// fills the plan's room across or down, as a picture scaled into the room
// does.
TPageMeasure TPdfReport::Measure_Page(const QSize& page_size, const std::vector<TLegendRow>& legend) const
{
    const QPageLayout::Orientation orientation = Orientation_For(page_size);
    const std::vector<int> row_heights = Heights_Of(Legend_Blocks(legend, orientation));
    const QSize room =
        Layout(orientation, d_options.page_titles).Plan_Picture_Page(page_size, row_heights).picture_room;
    const QSize scaled = page_size.scaled(room, Qt::KeepAspectRatio);
    return {int(Rows_Per_Page(page_size, row_heights).size()),
            QSize(qMax(scaled.width(), 1), qMax(scaled.height(), 1))};
}

bool TPdfReport::Write_Page(const TReportPage& page)
{
    const std::vector<TLegendBlock> blocks = Legend_Blocks(page.legend, Orientation_For(page.size));
    const std::vector<int> rows_per_page = Rows_Per_Page(page.size, Heights_Of(blocks));
    if (!Write_Picture_Page(page, blocks))
        return false;
    int first = rows_per_page.front();
    for (std::size_t index = 1; index < rows_per_page.size(); ++index) {
        if (!Write_Continuation_Page(page, blocks, first, rows_per_page.at(index)))
            return false;
        first += rows_per_page.at(index);
    }
    return true;
}

bool TPdfReport::Finish()
{
    d_ended = d_painter.isActive() && d_painter.end();
    return d_ended && d_output.Failure().isEmpty() && d_output.End_Failure().isEmpty();
}

QString TPdfReport::Failure() const
{
    if (!d_output.Failure().isEmpty())
        return d_output.Failure();
    if (d_ended)
        return d_output.End_Failure();
    return d_painter.isActive() ? QStringLiteral("The report could not be completed.")
                                : QStringLiteral("The report could not be started.");
}

// Each item's text broken into the lines of the text column. A text taller
// than a page's whole legend is cut between lines into blocks that each fill
// at most one, so that no line is lost.
std::vector<TLegendBlock> TPdfReport::Legend_Blocks(const std::vector<TLegendRow>& legend,
                                                    QPageLayout::Orientation orientation) const
{
    const TPdfLayout& layout = Layout(orientation, true);
    const int width = Legend_Text_Width(layout);
    const int room = layout.Frame().height();
    std::vector<TLegendBlock> blocks;
    for (const TLegendRow& row : legend) {
        QStringList lines;
        for (const QString& line : Text_Lines(row.text.simplified(), width)) {
            if (!lines.isEmpty() && Block_Height(lines + QStringList(line)) > room) {
                blocks.push_back({row.value, row.border_type, lines, Block_Height(lines)});
                lines.clear();
            }
            lines << line;
        }
        blocks.push_back({row.value, row.border_type, lines, Block_Height(lines)});
    }
    return blocks;
}

// Breaks at the ends of words, and inside a word longer than a whole line.
QStringList TPdfReport::Text_Lines(const QString& text, int width) const
{
    QTextLayout text_layout(text, Report_Font(Legend_Points), &d_writer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_layout.setTextOption(option);
    QStringList lines;
    text_layout.beginLayout();
    for (QTextLine line = text_layout.createLine(); line.isValid(); line = text_layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    text_layout.endLayout();
    return lines;
}

// The height that the lines take as the legend draws them, and at least a
// row's.
int TPdfReport::Block_Height(const QStringList& lines) const
{
    const QFontMetrics metrics(Report_Font(Legend_Points), &d_writer);
    return qMax(Legend_Row_Height(), metrics.size(0, lines.join(QChar('\n'))).height());
}

// The text follows the marker, which is a row tall, and a padding.
int TPdfReport::Legend_Text_Width(const TPdfLayout& layout) const
{
    const int row_height = Legend_Row_Height();
    return layout.Frame().width() - row_height - row_height / 8;
}

// The first page takes the rows that fit with the picture, the pages after
// it those that fill their frames.
std::vector<int> TPdfReport::Rows_Per_Page(const QSize& picture_size, const std::vector<int>& row_heights) const
{
    const QPageLayout::Orientation orientation = Orientation_For(picture_size);
    std::vector<int> rows_per_page{
        Layout(orientation, d_options.page_titles).Plan_Picture_Page(picture_size, row_heights).rows};
    for (int first = rows_per_page.front(); first < int(row_heights.size()); first += rows_per_page.back())
        rows_per_page.push_back(Layout(orientation, true).Plan_Continuation_Page(row_heights, first).rows);
    return rows_per_page;
}

bool TPdfReport::Write_Picture_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const TPdfLayout& layout = Layout(orientation, d_options.page_titles);
    Draw_Page_Frame(layout);
    if (d_options.page_titles)
        Draw_Title(layout, page.name);
    const TPdfPagePlan plan = layout.Plan_Picture_Page(page.size, Heights_Of(blocks));
    if (!page.jpeg_place.isEmpty())
        Draw_Jpeg_Stand_In(layout, plan, page);
    else if (d_options.pictures == TPdfPictures::Compact)
        Draw_Compact_Picture(layout, plan, page);
    else
        Draw_Picture(layout, plan, page);
    Draw_Markers(layout, plan, page);
    Draw_Legend(plan.legend, blocks, 0, plan.rows);
    return true;
}

// Legend rows [first, first + count) on a page of their own, titled as
// continued.
bool TPdfReport::Write_Continuation_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks, int first,
                                         int count)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const TPdfLayout& layout = Layout(orientation, true);
    Draw_Page_Frame(layout);
    const QString continued = QStringLiteral("(continued)");
    Draw_Title(layout, d_options.page_titles ? page.name + QChar(' ') + continued : continued);
    Draw_Legend(layout.Plan_Continuation_Page(Heights_Of(blocks), first).legend, blocks, first, count);
    return true;
}

QPageLayout::Orientation TPdfReport::Orientation_For(const QSize& picture_size) const
{
    if (d_options.orientation == TPdfOrientation::Portrait)
        return QPageLayout::Portrait;
    if (d_options.orientation == TPdfOrientation::Automatic)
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
    layout.Place_Legend(Legend_Row_Height());
    return layout;
}

// Two text lines, also for a text of one: the marker beside its text stays
// easy to read.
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
    d_painter.drawImage(QRectF(Picture_Target(layout, plan, page.shown_size)), page.picture, QRectF());
}

// Qt 5.15's PDF engine stores an opaque image as JPEG when the lossless hint
// is off (at its fixed quality of 94, which no interface changes); the
// export puts the report's own JPEG in its place.
void TPdfReport::Draw_Compact_Picture(const TPdfLayout& layout, const TPdfPagePlan& plan, const TReportPage& page)
{
    d_painter.setRenderHint(QPainter::LosslessImageRendering, false);
    const QImage opaque = page.picture.convertToFormat(QImage::Format_RGB32);
    d_painter.drawImage(QRectF(Picture_Target(layout, plan, page.shown_size)), opaque, QRectF());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

// The stand-in goes where the photo lies within the page's place, drawn as
// a JPEG, so that its stream can take the photo's bytes; the paper around it
// is the page's white.
void TPdfReport::Draw_Jpeg_Stand_In(const TPdfLayout& layout, const TPdfPagePlan& plan, const TReportPage& page)
{
    const QRectF target(Picture_Target(layout, plan, page.shown_size));
    const QRectF& place = page.jpeg_place;
    const double x_scale = target.width() / page.size.width();
    const double y_scale = target.height() / page.size.height();
    const QRectF photo(target.left() + place.left() * x_scale, target.top() + place.top() * y_scale,
                       place.width() * x_scale, place.height() * y_scale);
    d_painter.setRenderHint(QPainter::LosslessImageRendering, false);
    d_painter.drawImage(photo, page.picture, QRectF());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

void TPdfReport::Draw_Markers(const TPdfLayout& layout, const TPdfPagePlan& plan, const TReportPage& page)
{
    if (page.markers)
        page.markers->Draw_Marker_Shapes(d_painter, QRectF(Picture_Target(layout, plan, page.shown_size)));
}

// Blocks [first, first + count) from the top of legend_rect: the marker as
// on the page, then the item's text.
void TPdfReport::Draw_Legend(const QRect& legend_rect, const std::vector<TLegendBlock>& blocks, int first, int count)
{
    const int row_height = Legend_Row_Height();
    const int padding = row_height / 8;
    const int marker_side = row_height - 2 * padding;
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    d_painter.setFont(Report_Font(Legend_Points));
    int top = legend_rect.top();
    for (int index = first; index < first + count; ++index) {
        const TLegendBlock& block = blocks.at(std::size_t(index));
        Draw_Legend_Marker(QRectF(legend_rect.left() + padding, top + padding, marker_side, marker_side), block);
        d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
        d_painter.setFont(Report_Font(Legend_Points));
        const QRect text_rect(QPoint(legend_rect.left() + row_height + padding, top),
                              QPoint(legend_rect.right(), top + block.height - 1));
        // The lines are broken already: the block's height was measured for
        // exactly these.
        d_painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, block.lines.join(QChar('\n')));
        top += block.height;
    }
}

// The item's number in its outline, as a marker of the page shows it, scaled
// into the square.
void TPdfReport::Draw_Legend_Marker(const QRectF& square, const TLegendBlock& block)
{
    const QSize marker_size = d_marker_painter.Style().Marker_Size();
    const QTransform view =
        QTransform::fromScale(square.width() / marker_size.width(), square.height() / marker_size.height())
        * QTransform::fromTranslate(square.left(), square.top());
    d_painter.save();
    d_marker_painter.Draw_Shapes(d_painter, view, QPointF(0, 0), QString::number(block.value), block.border_type);
    d_painter.restore();
}
