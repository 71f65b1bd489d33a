#include "legendplan.h"

#include <limits>
#include <utility>

#include "pdflayout.h"

namespace {

// The share of the frame's width that a picture keeps for the legend below
// it, and the share that the room beside a picture needs for the legend to
// go there.
const double Smallest_Picture_Width_Share = 0.7;
const double Smallest_Beside_Width_Share = 0.25;
const int Most_Columns = 3;
// Columns narrower than this many row heights read badly whatever their
// texts.
const int Narrowest_Column_Rows = 5;
// The rows a last continuation page holds when the page before can give
// them.
const int Fewest_Last_Page_Rows = 3;

} // namespace

TLegendPlan::TLegendPlan(const TPdfLayout& picture_layout, const TPdfLayout& continuation_layout, int row_height,
                         int heading_height)
    : d_picture_layout(picture_layout),
      d_continuation_layout(continuation_layout),
      d_row_height(row_height),
      d_heading_height(heading_height),
      d_gap(row_height / 2)
{}

TPicturePlan TLegendPlan::Plan(const QSize& picture_size, int row_count, const TRow_Height& row_height) const
{
    const QRect frame = d_picture_layout.Frame();
    TPicturePlan plan;
    plan.shown_size = picture_size.scaled(frame.size(), Qt::KeepAspectRatio);
    plan.picture = d_picture_layout.Picture_Rect(plan.shown_size);
    if (row_count == 0) {
        plan.pages.push_back(TLegendPage{QRect(), 1, 0, {}});
        return plan;
    }
    if (Goes_Beside(plan.shown_size))
        Plan_Beside(plan, row_count, row_height);
    else
        Plan_Below(plan, picture_size, row_count, row_height);
    Plan_Continuations(plan, row_count, row_height);
    Balance_Last_Page(plan, row_count, row_height);
    return plan;
}

// Where the frame has more room beside the picture than below it, for its
// size, and enough for a column.
bool TLegendPlan::Goes_Beside(const QSize& full_size) const
{
    const QRect frame = d_picture_layout.Frame();
    const double beside = frame.width() - full_size.width() - d_gap;
    const double below = frame.height() - full_size.height() - d_gap;
    return beside >= Smallest_Beside_Width_Share * frame.width() && beside / frame.width() > below / frame.height();
}

// The picture at the frame's top left, the legend from the top of the rest.
void TLegendPlan::Plan_Beside(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const
{
    const QRect frame = d_picture_layout.Frame();
    plan.picture = QRect(frame.topLeft(), plan.shown_size);
    const QRect area(QPoint(plan.picture.right() + 1 + d_gap, frame.top()), frame.bottomRight());
    plan.pages.push_back(Flow(area, 0, row_count, row_count, row_height, false));
}

// The picture keeps its size at the top of the frame when the legend fits
// below it; it shrinks only as far as the whole legend needs.
void TLegendPlan::Plan_Below(TPicturePlan& plan, const QSize& picture_size, int row_count,
                             const TRow_Height& row_height) const
{
    const QRect frame = d_picture_layout.Frame();
    plan.picture.moveTop(frame.top());
    plan.picture.setHeight(plan.shown_size.height());
    TLegendPage page = Flow(Area_Below(plan.picture), 0, row_count, row_count, row_height, false);
    const QSize smallest = picture_size.scaled(QSize(int(Smallest_Picture_Width_Share * frame.width()), frame.height()),
                                               Qt::KeepAspectRatio);
    // The legend takes more rows as the picture's height falls, so the
    // tallest picture that leaves room for all of them is searched for.
    const auto place = [&](int height) {
        const QSize scaled = picture_size.scaled(QSize(frame.width(), height), Qt::KeepAspectRatio);
        QRect picture = d_picture_layout.Picture_Rect(scaled);
        picture.moveTop(frame.top());
        picture.setHeight(scaled.height());
        return std::make_pair(scaled, picture);
    };
    const auto fits = [&](int height) {
        return int(Flow(Area_Below(place(height).second), 0, row_count, row_count, row_height, false).rows.size())
               == row_count;
    };
    if (int(page.rows.size()) < row_count && smallest.height() < plan.shown_size.height() && fits(smallest.height())) {
        int low = smallest.height();
        int high = plan.shown_size.height();
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        const auto placed = place(low);
        plan.shown_size = placed.first;
        plan.picture = placed.second;
        page = Flow(Area_Below(plan.picture), 0, row_count, row_count, row_height, false);
    }
    plan.pages.push_back(page);
}

QRect TLegendPlan::Area_Below(const QRect& picture) const
{
    const QRect frame = d_picture_layout.Frame();
    return QRect(QPoint(frame.left(), picture.bottom() + 1 + d_gap), frame.bottomRight());
}

void TLegendPlan::Plan_Continuations(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const
{
    const QRect frame = d_continuation_layout.Frame();
    for (int first = int(plan.pages.back().rows.size()); first < row_count;) {
        plan.pages.push_back(Flow(frame, first, row_count, row_count, row_height, true));
        first += int(plan.pages.back().rows.size());
    }
}

// The page before gives its last rows, as long as the last page then takes
// every row from there on.
void TLegendPlan::Balance_Last_Page(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const
{
    if (plan.pages.size() < 2)
        return;
    TLegendPage& before = plan.pages.at(plan.pages.size() - 2);
    TLegendPage& last = plan.pages.back();
    const int before_count = int(before.rows.size());
    const int last_count = int(last.rows.size());
    const int wanted = qMin(Fewest_Last_Page_Rows, (before_count + last_count) / 2);
    if (last_count >= wanted)
        return;
    const int moved = wanted - last_count;
    const TLegendPage shorter =
        Flow(before.area, before.first, before_count - moved, row_count, row_height, plan.pages.size() > 2);
    const TLegendPage longer =
        Flow(last.area, before.first + int(shorter.rows.size()), row_count, row_count, row_height, true);
    if (longer.first + int(longer.rows.size()) != row_count)
        return;
    before = shorter;
    last = longer;
}

// As many columns as keep every row one row tall, and one for any other
// legend. A legend with headings is a table whose own columns need the
// width, so it takes one.
int TLegendPlan::Columns_For(int width, int row_count, const TRow_Height& row_height) const
{
    if (d_heading_height > 0)
        return 1;
    for (int columns = Most_Columns; columns > 1; --columns) {
        const int column_width = Column_Width(width, columns);
        if (column_width < Narrowest_Column_Rows * d_row_height)
            continue;
        bool all_short = true;
        for (int row = 0; row < row_count && all_short; ++row)
            all_short = row_height(row, column_width) <= d_row_height;
        if (all_short)
            return columns;
    }
    return 1;
}

int TLegendPlan::Column_Width(int width, int columns) const
{
    return (width - (columns - 1) * d_gap) / columns;
}

// Rows that all fit are spread over the columns as evenly as their heights
// allow: down the shortest columns that take them.
TLegendPage TLegendPlan::Flow(const QRect& area, int first, int limit, int row_count, const TRow_Height& row_height,
                              bool must_hold_a_row) const
{
    const int columns = Columns_For(area.width(), row_count, row_height);
    const int last = qMin(row_count, first + qMax(limit, 0));
    TLegendPage page = Flow_Columns(area, area.height(), columns, first, last, row_height, must_hold_a_row);
    if (columns == 1 || page.first + int(page.rows.size()) < last)
        return page;
    int low = 0;
    int high = area.height();
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        const TLegendPage shorter = Flow_Columns(area, middle, columns, first, last, row_height, false);
        (shorter.first + int(shorter.rows.size()) == last ? high : low) = middle;
    }
    return Flow_Columns(area, high, columns, first, last, row_height, must_hold_a_row);
}

// Rows [first, last) down columns of the given height from the area's top,
// below the headings, each column after the one before.
TLegendPage TLegendPlan::Flow_Columns(const QRect& area, int height, int columns, int first, int last,
                                      const TRow_Height& row_height, bool must_hold_a_row) const
{
    TLegendPage page;
    page.area = area;
    page.first = first;
    page.columns = columns;
    const int column_width = Column_Width(area.width(), columns);
    const int bottom = area.top() + height;
    const int rows_top = area.top() + d_heading_height;
    int column = 0;
    int top = rows_top;
    for (int row = first; row < last; ++row) {
        const int row_tall = row_height(row, column_width);
        if (top + row_tall > bottom && top > rows_top) {
            ++column;
            top = rows_top;
        }
        const bool fits = column < columns && top + row_tall <= bottom;
        if (!fits && !(must_hold_a_row && page.rows.empty()))
            break;
        page.rows.push_back(QRect(area.left() + column * (column_width + d_gap), top, column_width, row_tall));
        top += row_tall;
    }
    return page;
}
