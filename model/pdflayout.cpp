#include "pdflayout.h"

#include <QtGlobal>

namespace {

// The rows that a picture shrinks for when the whole legend does not fit.
const int Minimum_Legend_Rows = 5;

// Narrows the span [first, last] symmetrically by half the slack, leaving
// an odd pixel and any slack of 2 pixels or less in place.
void Centre_Span(int& first, int& last, int slack)
{
    if (slack > 2) {
        first += slack / 2;
        last -= slack / 2;
    }
}

// The height of the rows [first, first + count).
int Rows_Height(const std::vector<int>& row_heights, int first, int count)
{
    int height = 0;
    for (int index = first; index < first + count; ++index)
        height += row_heights.at(std::size_t(index));
    return height;
}

// How many rows from first on fit one under the other into room.
int Rows_Fitting(const std::vector<int>& row_heights, int first, int room)
{
    int index = first;
    for (; index < int(row_heights.size()) && row_heights.at(std::size_t(index)) <= room; ++index)
        room -= row_heights.at(std::size_t(index));
    return index - first;
}

} // namespace

TPdfLayout::TPdfLayout(const QRect& page_rect, TPdfResolution resolution)
    : d_resolution(resolution),
      d_left(page_rect.left() + int(0.09 * page_rect.width())),
      d_right(page_rect.right() - int(0.09 * page_rect.width())),
      d_top(page_rect.top() + int(0.045 * page_rect.height())),
      d_bottom(page_rect.bottom() - int(0.045 * page_rect.height())),
      // The rules end on a whole number of thirds of the text width.
      d_rule_end(d_left + 3 * int((d_right - d_left + 1) / 3.0 + 0.5) - 1),
      d_second_header_top(d_top),
      d_header_rule(d_top),
      d_footer_top(d_bottom),
      d_title_height(0),
      d_legend_row_height(0)
{}

// The settings panel names these values, so the report is made at them.
int TPdfLayout::Dots_Per_Inch(TPdfResolution resolution)
{
    switch (resolution) {
    case TPdfResolution::Dpi_96:
        return 96;
    case TPdfResolution::Dpi_180:
        return 180;
    case TPdfResolution::Dpi_276:
        return 276;
    case TPdfResolution::Dpi_372:
        return 372;
    }
    Q_UNREACHABLE();
}

// The frame and the rules grow with the resolution, a pixel at a time.
int TPdfLayout::Frame_Inset() const
{
    return static_cast<int>(d_resolution);
}

void TPdfLayout::Place_Header(int line_height, int x_height, bool has_header_1, bool has_header_2)
{
    if (has_header_1 && has_header_2) {
        d_second_header_top = d_top + line_height;
        d_header_rule = d_top + 2 * line_height + x_height;
    } else if (has_header_1) {
        d_second_header_top = d_top + line_height + x_height;
        d_header_rule = d_second_header_top;
    } else if (has_header_2) {
        // The only line set takes the first slot.
        d_second_header_top = d_top;
        d_header_rule = d_top + line_height + x_height;
    } else {
        d_second_header_top = d_top;
        d_header_rule = d_top;
    }
}

void TPdfLayout::Place_Footer(int line_height, int x_height)
{
    d_footer_top = d_bottom - line_height - x_height;
}

void TPdfLayout::Place_Title(int line_height)
{
    d_title_height = line_height;
}

void TPdfLayout::Place_Legend(int row_height)
{
    d_legend_row_height = row_height;
}

int TPdfLayout::Rule_Width() const
{
    static const int rule_widths[] = {1, 2, 2, 3};
    return rule_widths[static_cast<int>(d_resolution) - 1];
}

QRect TPdfLayout::First_Header_Rect() const
{
    return QRect(QPoint(d_left, d_top), QPoint(d_right, d_second_header_top - 1));
}

QRect TPdfLayout::Second_Header_Rect() const
{
    return QRect(QPoint(d_left, d_second_header_top), QPoint(d_right, d_header_rule - 1));
}

QRect TPdfLayout::Footer_Rect() const
{
    return QRect(QPoint(d_left, d_footer_top), QPoint(d_right, d_bottom - 1));
}

QRect TPdfLayout::Frame() const
{
    const int inset = Frame_Inset();
    return QRect(QPoint(d_left + inset, d_header_rule + inset + d_title_height),
                 QPoint(d_rule_end - inset, Footer_Rule() - inset));
}

QRect TPdfLayout::Picture_Rect(const QSize& picture_size) const
{
    const QRect frame = Frame();
    int left = frame.left();
    int right = frame.right();
    int top = frame.top();
    int bottom = frame.bottom();
    Centre_Span(left, right, frame.width() - picture_size.width());
    Centre_Span(top, bottom, frame.height() - picture_size.height());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect TPdfLayout::Title_Rect() const
{
    const int inset = Frame_Inset();
    return QRect(QPoint(d_left + inset, d_header_rule + inset),
                 QPoint(d_rule_end - inset, d_header_rule + inset + d_title_height - 1));
}

TPdfPagePlan TPdfLayout::Plan_Picture_Page(const QSize& picture_size, const std::vector<int>& row_heights) const
{
    const QRect frame = Frame();
    const int gap = d_legend_row_height / 2;
    const int legend_rows = int(row_heights.size());
    TPdfPagePlan plan;
    plan.picture_room = frame.size();
    plan.picture = Picture_Rect(picture_size.scaled(plan.picture_room, Qt::KeepAspectRatio));
    if (legend_rows > 0 && frame.bottom() - plan.picture.bottom() - gap < Rows_Height(row_heights, 0, legend_rows)) {
        // Rows of long texts would leave too small a picture.
        const int kept_height =
            qMin(Rows_Height(row_heights, 0, qMin(legend_rows, Minimum_Legend_Rows)), frame.height() / 2);
        plan.picture_room = QSize(frame.width(), qMax(frame.height() - gap - kept_height, 1));
        const QSize scaled = picture_size.scaled(plan.picture_room, Qt::KeepAspectRatio);
        plan.picture = Picture_Rect(scaled);
        plan.picture.setTop(frame.top());
        plan.picture.setHeight(scaled.height());
    }
    const int legend_top = plan.picture.bottom() + 1 + gap;
    plan.rows = Rows_Fitting(row_heights, 0, frame.bottom() + 1 - legend_top);
    plan.legend = QRect(frame.left(), legend_top, frame.width(), Rows_Height(row_heights, 0, plan.rows));
    return plan;
}

TPdfPagePlan TPdfLayout::Plan_Continuation_Page(const std::vector<int>& row_heights, int first) const
{
    const QRect frame = Frame();
    TPdfPagePlan plan;
    // A row taller than the frame still goes somewhere, one per page.
    plan.rows = qMax(1, Rows_Fitting(row_heights, first, frame.height()));
    plan.legend = QRect(frame.left(), frame.top(), frame.width(), Rows_Height(row_heights, first, plan.rows));
    return plan;
}
