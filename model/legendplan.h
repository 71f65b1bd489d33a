// TLegendPlan lays out a report page's picture with its item legend, and the
// pages that the legend continues on. The legend is a table whose rows, each
// as tall as its text needs at a column's width, flow down one, two or three
// columns: short rows take more columns when every row of the legend stays
// one row tall in them. The legend goes below the picture, or beside it
// where the picture leaves more of the frame at its side, as a tall picture
// on a wide page does. With a legend below it the picture goes to the top,
// and shrinks, down to 70 % of the frame's width, only when that brings the
// whole legend onto its page. A continuation page fills its frame; the last
// one holds at least three rows wherever rows can be moved back to it from
// the page before. A legend with headings is a table that needs the width:
// it takes one column, its rows below the headings.
#ifndef PLOTBOARD_LEGENDPLAN_H
#define PLOTBOARD_LEGENDPLAN_H

#include <functional>
#include <vector>

#include <QRect>
#include <QSize>

class TPdfLayout;

// The rows that one page of the legend holds and where each of them goes.
struct TLegendPage
{
    QRect area;
    int columns = 1;
    int first = 0;
    std::vector<QRect> rows;
};

// A picture page: where its picture goes, at which size it is scaled to, and
// the pages of its legend, the picture page's own first (which may hold no
// row), then the continuation pages.
struct TPicturePlan
{
    QSize shown_size;
    QRect picture;
    std::vector<TLegendPage> pages;
};

class TLegendPlan
{
public:
    // The height of a row drawn in a column of the given width.
    using TRow_Height = std::function<int(int row, int width)>;

    // The frames of the picture page and of a continuation page; a row is
    // at least row_height tall, and half of it parts the picture from the
    // legend and the columns from each other. With headings, the rows
    // start heading_height below the legend's top, where the headings go.
    TLegendPlan(const TPdfLayout& picture_layout, const TPdfLayout& continuation_layout, int row_height,
                int heading_height = 0);

    TPicturePlan Plan(const QSize& picture_size, int row_count, const TRow_Height& row_height) const;

private:
    bool Goes_Beside(const QSize& full_size) const;
    void Plan_Beside(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const;
    void Plan_Below(TPicturePlan& plan, const QSize& picture_size, int row_count, const TRow_Height& row_height) const;
    QRect Area_Below(const QRect& picture) const;
    void Plan_Continuations(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const;
    void Balance_Last_Page(TPicturePlan& plan, int row_count, const TRow_Height& row_height) const;
    int Columns_For(int width, int row_count, const TRow_Height& row_height) const;
    int Column_Width(int width, int columns) const;
    // Rows from first on, at most limit of them, flowed down the area's
    // columns; a page that must hold a row takes its first one even when it
    // does not fit.
    TLegendPage Flow(const QRect& area, int first, int limit, int row_count, const TRow_Height& row_height,
                     bool must_hold_a_row) const;
    TLegendPage Flow_Columns(const QRect& area, int height, int columns, int first, int last,
                             const TRow_Height& row_height, bool must_hold_a_row) const;

    const TPdfLayout& d_picture_layout;
    const TPdfLayout& d_continuation_layout;
    int d_row_height;
    int d_heading_height;
    int d_gap;
};

#endif
