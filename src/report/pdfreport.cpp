#include "pdfreport.h"

#include <map>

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

#include "legendplan.h"
#include "pdflayout.h"

namespace {

// Blanks run together within each line of an item's text, and its line
// breaks stay, as the separator at which QTextLayout breaks a line.
QString Legend_Text(const QString& text)
{
    QStringList lines = text.split(QChar('\n'));
    for (QString& line : lines)
        line = line.simplified();
    return lines.join(QChar(QChar::LineSeparator));
}

QFont Report_Font(int point_size)
{
    return QFont(QStringLiteral("Helvetica"), point_size, QFont::Normal, false);
}

const int Header_Points = 12;
const int Footer_Points = 6;
const int Title_Points = 10;
const int Legend_Points = 9;
const int Cover_Title_Points = 20;
const int Cover_Points = 11;
// A longer title is cut short at the end of its second line.
const int Most_Title_Lines = 2;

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
                        ? QCoreApplication::translate(
                              "TCheckedOutput", "Only part of the report reached the file, the disk may be full (%1).")
                              .arg(d_target->errorString())
                        : QCoreApplication::translate("TCheckedOutput",
                                                      "The report cannot be made: %1. Choose a lower PDF Resolution.")
                              .arg(d_target->errorString());
    if (written > 0)
        d_trailer.Add(data, written);
    return written;
}

QString TCheckedOutput::End_Failure() const
{
    const QString damage = d_trailer.Failure();
    return damage.isEmpty()
               ? damage
               : QCoreApplication::translate("TCheckedOutput", "The report came out damaged, so it was not saved: %1.")
                     .arg(damage);
}

TPdfReport::TPdfReport(QIODevice* device, const TPdfOptions& options, const TMarkerStyle& style, const QString& title)
    : d_output(std::make_unique<TCheckedOutput>(device)),
      d_writer(std::make_unique<QPdfWriter>(d_output.get())),
      d_device(d_writer.get()),
      d_options(options),
      d_marker_painter(style),
      d_paper(Report_Paper()),
      d_logo(QImage::fromData(options.frame.logo))
{
    d_writer->setTitle(title);
    d_writer->setCreator(QStringLiteral("Plotboard"));
    d_writer->setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
    Make_Layouts();
}

// The page's corner is the paper's, as on the PDF's pages; the printer's
// own margins are left to it.
TPdfReport::TPdfReport(QPrinter& printer, const TPdfOptions& options, const TMarkerStyle& style, const QString& title)
    : d_device(&printer),
      d_options(options),
      d_marker_painter(style),
      d_paper(Report_Paper()),
      d_logo(QImage::fromData(options.frame.logo))
{
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Plotboard"));
    printer.setFullPage(true);
    printer.setResolution(TPdfLayout::Dots_Per_Inch(options.resolution));
    Make_Layouts();
}

void TPdfReport::Make_Layouts()
{
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
        for (int title_lines = 0; title_lines <= Most_Title_Lines; ++title_lines)
            d_layouts.push_back(Make_Layout(orientation, title_lines));
}

TPageMeasure TPdfReport::Measure_Page(const QSize& page_size, const QString& name,
                                      const std::vector<TLegendRow>& legend) const
{
    const TPicturePlan plan = Plan_Page(page_size, name, Legend_Blocks(legend, Orientation_For(page_size)));
    return {int(plan.pages.size()), QSize(qMax(plan.shown_size.width(), 1), qMax(plan.shown_size.height(), 1))};
}

// The cover page and the summary page, when there are, come before the
// first page.
bool TPdfReport::Write_Page(const TReportPage& page)
{
    if (d_page_number == 0 && d_options.frame.cover.shown && !Write_Cover_Page())
        return false;
    if (d_summary && d_page_number == (d_options.frame.cover.shown ? 1 : 0) && !Write_Summary_Page())
        return false;
    const std::vector<TLegendBlock> blocks = Legend_Blocks(page.legend, Orientation_For(page.size));
    const TPicturePlan plan = Plan_Page(page.size, page.name, blocks);
    if (!Write_Picture_Page(page, blocks, plan))
        return false;
    for (std::size_t index = 1; index < plan.pages.size(); ++index)
        if (!Write_Continuation_Page(page, blocks, plan.pages.at(index)))
            return false;
    return true;
}

bool TPdfReport::Finish()
{
    d_ended = d_painter.isActive() && d_painter.end();
    if (!d_output)
        return d_ended;
    return d_ended && d_output->Failure().isEmpty() && d_output->End_Failure().isEmpty();
}

QString TPdfReport::Failure() const
{
    if (d_output && !d_output->Failure().isEmpty())
        return d_output->Failure();
    if (d_output && d_ended)
        return d_output->End_Failure();
    return d_painter.isActive() ? tr("The report could not be completed.") : tr("The report could not be started.");
}

// Each item's text and cells broken into the lines of their columns in a
// legend of one column. A row taller than a page's whole legend is cut
// between lines into pieces that each fill at most one, so that no line is
// lost.
std::vector<TLegendBlock> TPdfReport::Legend_Blocks(const std::vector<TLegendRow>& legend,
                                                    QPageLayout::Orientation orientation) const
{
    const TPdfLayout& layout = Layout(orientation, 1);
    const std::vector<int> widths = Cell_Widths(layout.Frame().width());
    const int most_lines = Most_Block_Lines(layout.Frame().height() - Heading_Height());
    std::vector<TLegendBlock> blocks;
    for (const TLegendRow& row : legend) {
        const QStringList texts = QStringList{Legend_Text(row.text)} + d_table.Cells(row);
        std::vector<QStringList> pieces;
        int count = 1;
        for (int index = 0; index < texts.size(); ++index) {
            pieces.push_back(Text_Pieces(texts.at(index), widths.at(std::size_t(index)), most_lines));
            count = qMax(count, pieces.back().size());
        }
        for (int piece = 0; piece < count; ++piece) {
            TLegendBlock block{row.value, row.border_type, pieces.front().value(piece), QStringList()};
            for (std::size_t index = 1; index < pieces.size(); ++index)
                block.cells << pieces.at(index).value(piece);
            blocks.push_back(block);
        }
    }
    return blocks;
}

// The text cut between lines into pieces of at most most_lines lines; an
// empty text is one empty piece.
QStringList TPdfReport::Text_Pieces(const QString& text, int width, int most_lines) const
{
    const std::vector<TTextSpan> spans = Text_Spans(text, Legend_Points, width);
    QStringList pieces;
    for (std::size_t line = 0; line < spans.size(); line += std::size_t(most_lines)) {
        const std::size_t next = line + std::size_t(most_lines);
        const int start = spans.at(line).start;
        pieces << (next < spans.size() ? text.mid(start, spans.at(next).start - start) : text.mid(start)).trimmed();
    }
    if (pieces.isEmpty())
        pieces << QString();
    return pieces;
}

// The most lines of the legend's font that fit in the room, and at least one.
int TPdfReport::Most_Block_Lines(int room) const
{
    int lines = 1;
    while (Lines_Height(lines + 1) <= room)
        ++lines;
    return lines;
}

// Breaks at the ends of words, and inside a word longer than a whole line.
std::vector<TPdfReport::TTextSpan> TPdfReport::Text_Spans(const QString& text, int points, int width) const
{
    QTextLayout text_layout(text, Report_Font(points), d_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_layout.setTextOption(option);
    std::vector<TTextSpan> spans;
    text_layout.beginLayout();
    for (QTextLine line = text_layout.createLine(); line.isValid(); line = text_layout.createLine()) {
        line.setLineWidth(width);
        spans.push_back({line.textStart(), line.textLength()});
    }
    text_layout.endLayout();
    return spans;
}

QStringList TPdfReport::Text_Lines(const QString& text, int width) const
{
    QStringList lines;
    for (const TTextSpan& span : Text_Spans(text, Legend_Points, width))
        lines << text.mid(span.start, span.length).trimmed();
    return lines;
}

// The height that lines of the legend's font take, and at least a row's.
int TPdfReport::Lines_Height(int lines) const
{
    const QFontMetrics metrics(Report_Font(Legend_Points), d_device);
    return qMax(Legend_Row_Height(), metrics.size(0, QString(qMax(lines, 1) - 1, QChar('\n'))).height());
}

// The text follows the marker, which is a row tall, and a padding.
int TPdfReport::Legend_Text_Width(int column_width) const
{
    const int row_height = Legend_Row_Height();
    return column_width - row_height - row_height / 8;
}

// The text's room, or the widths of the text and the further columns.
std::vector<int> TPdfReport::Cell_Widths(int column_width) const
{
    const int room = Legend_Text_Width(column_width);
    return d_table.Has_Columns() ? d_table.Widths(room, Legend_Row_Height() / 8) : std::vector<int>{room};
}

// A line of the headings and a padding, when the legend has headings.
int TPdfReport::Heading_Height() const
{
    if (!d_table.Has_Columns())
        return 0;
    return QFontMetrics(Report_Font(Legend_Points), d_device).height() + Legend_Row_Height() / 8;
}

// The heights of the blocks are measured once for each column width that
// the plan tries; a block is as tall as its tallest cell.
TPicturePlan TPdfReport::Plan_Page(const QSize& page_size, const QString& name,
                                   const std::vector<TLegendBlock>& blocks) const
{
    const QPageLayout::Orientation orientation = Orientation_For(page_size);
    std::map<int, std::vector<int>> heights;
    const auto row_height = [&](int row, int width) {
        std::vector<int>& of_width = heights[width];
        if (of_width.empty()) {
            const std::vector<int> widths = Cell_Widths(width);
            for (const TLegendBlock& block : blocks) {
                int lines = int(Text_Spans(block.text, Legend_Points, widths.front()).size());
                for (int index = 0; index < block.cells.size(); ++index)
                    lines = qMax(lines,
                                 int(Text_Spans(block.cells.at(index), Legend_Points, widths.at(std::size_t(index) + 1))
                                         .size()));
                of_width.push_back(Lines_Height(lines));
            }
        }
        return of_width.at(std::size_t(row));
    };
    const TLegendPlan plan(Layout(orientation, d_options.page_titles ? Title_Lines(orientation, name) : 0),
                           Layout(orientation, Title_Lines(orientation, Continued_Title(name))), Legend_Row_Height(),
                           Heading_Height());
    return plan.Plan(page_size, int(blocks.size()), row_height);
}

bool TPdfReport::Write_Picture_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks,
                                    const TPicturePlan& plan)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const TPdfLayout& layout = Layout(orientation, d_options.page_titles ? Title_Lines(orientation, page.name) : 0);
    Draw_Page_Frame(layout);
    if (d_options.page_titles)
        Draw_Title(layout, page.name);
    if (!page.jpeg_place.isEmpty())
        Draw_Jpeg_Stand_In(plan.picture, page);
    else if (d_options.pictures == TPdfPictures::Compact)
        Draw_Compact_Picture(plan.picture, page);
    else
        Draw_Picture(plan.picture, page);
    if (page.markers)
        page.markers->Draw_Marker_Shapes(d_painter, QRectF(plan.picture));
    Draw_Legend(blocks, plan.pages.front());
    return true;
}

// A page of the legend alone, titled as continued.
bool TPdfReport::Write_Continuation_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks,
                                         const TLegendPage& legend)
{
    const QPageLayout::Orientation orientation = Orientation_For(page.size);
    if (!Start_Page(orientation))
        return false;
    const QString title = Continued_Title(page.name);
    const TPdfLayout& layout = Layout(orientation, Title_Lines(orientation, title));
    Draw_Page_Frame(layout);
    Draw_Title(layout, title);
    Draw_Legend(blocks, legend);
    return true;
}

QString TPdfReport::Continued_Title(const QString& name) const
{
    const QString continued = tr("(continued)");
    return d_options.page_titles ? name + QChar(' ') + continued : continued;
}

// A title wider than its band takes a second line.
int TPdfReport::Title_Lines(QPageLayout::Orientation orientation, const QString& title) const
{
    const QFontMetrics metrics(Report_Font(Title_Points), d_device);
    return metrics.horizontalAdvance(title) > Layout(orientation, 1).Title_Rect().width() ? Most_Title_Lines : 1;
}

QPageLayout::Orientation TPdfReport::Orientation_For(const QSize& picture_size) const
{
    if (d_options.orientation == TPdfOrientation::Portrait)
        return QPageLayout::Portrait;
    if (d_options.orientation == TPdfOrientation::Automatic)
        return picture_size.width() > picture_size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout::Landscape;
}

const TPdfLayout& TPdfReport::Layout(QPageLayout::Orientation orientation, int title_lines) const
{
    const int per_orientation = Most_Title_Lines + 1;
    return d_layouts.at(std::size_t((orientation == QPageLayout::Landscape ? per_orientation : 0) + title_lines));
}

TPdfLayout TPdfReport::Make_Layout(QPageLayout::Orientation orientation, int title_lines) const
{
    const int dots_per_inch = TPdfLayout::Dots_Per_Inch(d_options.resolution);
    TPdfLayout layout(Page_Layout(d_paper, orientation).paintRectPixels(dots_per_inch), d_options.resolution);
    // The metrics are taken on the writer, so the points of the fonts become
    // the report's pixels.
    const QFontMetrics header_metrics(Report_Font(Header_Points), d_device);
    const QFontMetrics footer_metrics(Report_Font(Footer_Points), d_device);
    // A logo takes the room of both lines.
    const bool logo = !d_logo.isNull();
    layout.Place_Header(header_metrics.height(), header_metrics.xHeight(), logo || !d_options.header_1.isEmpty(),
                        logo || !d_options.header_2.isEmpty());
    layout.Place_Footer(footer_metrics.height(), footer_metrics.xHeight());
    if (title_lines > 0) {
        const QFontMetrics title_metrics(Report_Font(Title_Points), d_device);
        layout.Place_Title(title_lines * title_metrics.height() + title_metrics.xHeight());
    }
    return layout;
}

// Two text lines, also for a text of one: the marker beside its text stays
// easy to read.
int TPdfReport::Legend_Row_Height() const
{
    return 2 * QFontMetrics(Report_Font(Legend_Points), d_device).height();
}

// A page layout set before newPage() applies to the new page. Qt 5.15's
// print preview takes no new layout once painting has begun, and says so:
// an unchanged layout is not set again, and a page of the other orientation
// is drawn turned onto the paper of the first, as a printer turns it.
bool TPdfReport::Start_Page(QPageLayout::Orientation orientation)
{
    const QPageLayout layout = Page_Layout(d_paper, orientation);
    const bool turned = !d_device->pageLayout().isEquivalentTo(layout) && !d_device->setPageLayout(layout);
    ++d_page_number;
    if (d_painter.isActive()) {
        if (!d_device->newPage())
            return false;
    } else {
        if (!d_painter.begin(d_device))
            return false;
        // Markers are line art; the lossy default compression would blur
        // their edges (the hint exists since Qt 5.13).
        d_painter.setRenderHint(QPainter::LosslessImageRendering);
    }
    d_painter.resetTransform();
    if (turned) {
        d_painter.translate(d_device->width(), 0);
        d_painter.rotate(90);
    }
    return true;
}

// The cover's title, then its fields under their names and its free text,
// each wrapped to the frame's width, in a portrait page's frame.
bool TPdfReport::Write_Cover_Page()
{
    if (!Start_Page(QPageLayout::Portrait))
        return false;
    const TPdfLayout& layout = Layout(QPageLayout::Portrait, 0);
    Draw_Page_Frame(layout);
    const TReportCover& cover = d_options.frame.cover;
    QRect rest = layout.Frame();
    rest.setTop(rest.top() + rest.height() / 6);
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    QFont title_font = Report_Font(Cover_Title_Points);
    title_font.setBold(true);
    Draw_Cover_Text(rest, title_font, cover.title);
    QStringList fields;
    const std::pair<QString, const QString*> named[] = {{tr("Project"), &cover.project},
                                                        {tr("Address"), &cover.address},
                                                        {tr("Inspector"), &cover.inspector},
                                                        {tr("Date"), &cover.date}};
    for (const auto& field : named)
        if (!field.second->isEmpty())
            fields << tr("%1: %2").arg(field.first, *field.second);
    Draw_Cover_Text(rest, Report_Font(Cover_Points), fields.join(QChar('\n')));
    Draw_Cover_Text(rest, Report_Font(Cover_Points), cover.text);
    return true;
}

// The summary's title, then the counts by status and by category, each a
// table under its heading, in a portrait page's frame.
bool TPdfReport::Write_Summary_Page()
{
    if (!Start_Page(QPageLayout::Portrait))
        return false;
    const TPdfLayout& layout = Layout(QPageLayout::Portrait, 0);
    Draw_Page_Frame(layout);
    QRect rest = layout.Frame();
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    QFont title_font = Report_Font(Cover_Title_Points);
    title_font.setBold(true);
    Draw_Cover_Text(rest, title_font, tr("Summary"));
    std::vector<std::pair<QString, int>> statuses;
    for (int status = 0; status < item_status_count; ++status)
        statuses.emplace_back(TLegendTable::Status_Text(TItemStatus(status)), d_summary->Count(TItemStatus(status)));
    statuses.emplace_back(tr("Total"), d_summary->Total());
    Draw_Count_Table(rest, tr("Status"), statuses);
    std::vector<std::pair<QString, int>> categories = d_summary->Categories();
    for (std::pair<QString, int>& category : categories)
        if (category.first.isEmpty())
            category.first = tr("No Category");
    Draw_Count_Table(rest, tr("Category"), categories);
    return true;
}

// The heading over the names and their counts, a line each, from the
// room's top; rows past the room's end are summed up in its last line, so
// that no count is lost.
void TPdfReport::Draw_Count_Table(QRect& room, const QString& heading,
                                  const std::vector<std::pair<QString, int>>& counts)
{
    const QFont font = Report_Font(Cover_Points);
    QFont heading_font = font;
    heading_font.setBold(true);
    const int line = QFontMetrics(font, d_device).height() * 3 / 2;
    const int count_right = room.left() + room.width() / 2;
    const int lines = qMax(1, room.height() / line - 2);
    const auto draw_line = [&](const QString& name, const QString& count) {
        const QRect band(room.left(), room.top(), count_right - room.left(), line);
        d_painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, name);
        d_painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, count);
        room.setTop(room.top() + line);
    };
    d_painter.setFont(heading_font);
    draw_line(heading, tr("Items"));
    d_painter.setFont(font);
    const int shown = int(counts.size()) > lines ? lines - 1 : int(counts.size());
    for (int index = 0; index < shown; ++index)
        draw_line(counts.at(std::size_t(index)).first, QString::number(counts.at(std::size_t(index)).second));
    if (shown < int(counts.size())) {
        int rest = 0;
        for (std::size_t index = std::size_t(shown); index < counts.size(); ++index)
            rest += counts.at(index).second;
        draw_line(tr("%n more", nullptr, int(counts.size()) - shown), QString::number(rest));
    }
    room.setTop(room.top() + line);
}

// The text at the top of the room, which then starts a line below it.
void TPdfReport::Draw_Cover_Text(QRect& room, const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return;
    d_painter.setFont(font);
    const QRect used = d_painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    d_painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    room.setTop(used.bottom() + 1 + QFontMetrics(font, d_device).height());
}

// The logo goes at the header's right, as tall as the header's lines.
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

    if (!d_logo.isNull()) {
        const QRect band(QPoint(layout.Left(), layout.Top()), QPoint(layout.Rule_End(), layout.Header_Rule() - 1));
        const QSize size = d_logo.size().scaled(band.size(), Qt::KeepAspectRatio);
        d_painter.drawImage(QRectF(QRect(QPoint(band.right() - size.width() + 1, band.top()), size)), d_logo, QRectF());
    }

    d_painter.setFont(Report_Font(Footer_Points));
    d_painter.drawText(layout.Footer_Rect(), Qt::AlignLeft | Qt::AlignBottom, d_options.frame.footer);
    if (d_options.frame.page_numbers)
        d_painter.drawText(layout.Footer_Rect(), Qt::AlignRight | Qt::AlignBottom,
                           tr("Page %1 of %2").arg(d_page_number).arg(d_page_count));
}

void TPdfReport::Set_Legend_Columns(const TLegendColumns& columns)
{
    d_table = TLegendTable(columns);
}

void TPdfReport::Set_Summary(const TReportSummary& summary)
{
    d_summary = summary;
}

void TPdfReport::Set_Page_Count(int page_count)
{
    d_page_count = page_count + (d_options.frame.cover.shown ? 1 : 0) + (d_summary ? 1 : 0);
}

// The first line breaks at the end of a word; the rest is elided with "…"
// where it is too long for the second.
void TPdfReport::Draw_Title(const TPdfLayout& layout, const QString& title)
{
    d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
    const QFont font = Report_Font(Title_Points);
    d_painter.setFont(font);
    const QRect band = layout.Title_Rect();
    QString shown = title;
    const std::vector<TTextSpan> spans = Text_Spans(title, Title_Points, band.width());
    if (spans.size() > 1) {
        const QFontMetrics metrics(font, d_device);
        const QString rest = title.mid(spans.at(1).start);
        shown = title.left(spans.at(1).start).trimmed() + QChar('\n')
                + metrics.elidedText(rest.trimmed(), Qt::ElideRight, band.width());
    }
    d_painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, shown);
}

void TPdfReport::Draw_Picture(const QRect& target, const TReportPage& page)
{
    d_painter.drawImage(QRectF(target), page.picture, QRectF());
}

// A printed compact report: Qt 5.15's print engine stores an opaque image
// as JPEG when the lossless hint is off, at its fixed quality of 94.
void TPdfReport::Draw_Compact_Picture(const QRect& target, const TReportPage& page)
{
    d_painter.setRenderHint(QPainter::LosslessImageRendering, false);
    d_painter.drawImage(QRectF(target), page.picture.convertToFormat(QImage::Format_RGB32), QRectF());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

// The stand-in goes where its JPEG's picture lies within the page's place,
// drawn as a JPEG, so that its stream can take the JPEG's bytes; the paper
// around it is the page's white.
void TPdfReport::Draw_Jpeg_Stand_In(const QRect& target, const TReportPage& page)
{
    const QRectF& place = page.jpeg_place;
    const double x_scale = double(target.width()) / page.size.width();
    const double y_scale = double(target.height()) / page.size.height();
    const QRectF photo(target.left() + place.left() * x_scale, target.top() + place.top() * y_scale,
                       place.width() * x_scale, place.height() * y_scale);
    d_painter.setRenderHint(QPainter::LosslessImageRendering, false);
    d_painter.drawImage(photo, page.picture, QRectF());
    d_painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

// Each row as the plan places it: the marker as on the page, then the
// item's text wrapped in the rest of its column, or in its own column before
// the further ones, whose headings top the legend.
void TPdfReport::Draw_Legend(const std::vector<TLegendBlock>& blocks, const TLegendPage& legend)
{
    const int row_height = Legend_Row_Height();
    const int padding = row_height / 8;
    const int marker_side = row_height - 2 * padding;
    for (std::size_t index = 0; index < legend.rows.size(); ++index) {
        const TLegendBlock& block = blocks.at(std::size_t(legend.first) + index);
        const QRect& row = legend.rows.at(index);
        Draw_Legend_Marker(QRectF(row.left() + padding, row.top() + padding, marker_side, marker_side), block);
        d_painter.setPen(QPen(QColor(0, 0, 0, 255)));
        d_painter.setFont(Report_Font(Legend_Points));
        const int text_left = row.left() + row_height + padding;
        if (d_table.Has_Columns()) {
            Draw_Legend_Cells(row, QStringList{block.text} + block.cells, text_left);
            if (row.top() == legend.area.top() + Heading_Height())
                Draw_Legend_Headings(row);
            continue;
        }
        const QRect text_rect(QPoint(text_left, row.top()), row.bottomRight());
        // The lines are broken here as they were measured.
        d_painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter,
                           Text_Lines(block.text, Legend_Text_Width(row.width())).join(QChar('\n')));
    }
}

// The texts side by side from text_left on, each broken as it was measured.
void TPdfReport::Draw_Legend_Cells(const QRect& row, const QStringList& texts, int text_left)
{
    const int padding = Legend_Row_Height() / 8;
    const std::vector<int> widths = Cell_Widths(row.width());
    int left = text_left;
    for (int index = 0; index < texts.size(); ++index) {
        const int width = widths.at(std::size_t(index));
        d_painter.drawText(QRect(left, row.top(), width, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                           Text_Lines(texts.at(index), width).join(QChar('\n')));
        left += width + padding;
    }
}

// The headings above the legend's first row: the item's over its marker and
// text, each further one over its column.
void TPdfReport::Draw_Legend_Headings(const QRect& row)
{
    const int row_height = Legend_Row_Height();
    const int padding = row_height / 8;
    const int height = Heading_Height();
    const std::vector<int> widths = Cell_Widths(row.width());
    const QStringList headings = d_table.Headings();
    QFont font = Report_Font(Legend_Points);
    font.setBold(true);
    d_painter.setFont(font);
    int left = row.left() + padding;
    int width = row_height + widths.front();
    for (int index = 0; index < headings.size(); ++index) {
        d_painter.drawText(QRect(left, row.top() - height, width, height), Qt::AlignLeft | Qt::AlignTop,
                           headings.at(index));
        left += width + padding;
        if (std::size_t(index) + 1 < widths.size())
            width = widths.at(std::size_t(index) + 1);
    }
    d_painter.setFont(Report_Font(Legend_Points));
}

// The item's number in its outline, as a marker of the page shows it, scaled
// into the square.
void TPdfReport::Draw_Legend_Marker(const QRectF& square, const TLegendBlock& block)
{
    const QSize marker_size = d_marker_painter.Style().Marker_Size();
    const QTransform view =
        QTransform::fromScale(square.width() / marker_size.width(), square.height() / marker_size.height())
        * QTransform::fromTranslate(square.left(), square.top()) * d_painter.worldTransform();
    d_painter.save();
    d_marker_painter.Draw_Shapes(d_painter, view, QPointF(0, 0), QString::number(block.value), block.border_type);
    d_painter.restore();
}
