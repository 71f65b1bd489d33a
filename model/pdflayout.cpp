#include "pdflayout.h"

#include <QtGlobal>

namespace {

// Narrows the span [first, last] symmetrically by half the slack, leaving
// an odd pixel and any slack of 2 pixels or less in place.
void Centre_Span(int& first, int& last, int slack)
{
    // Slack 7 moves each end by 3. Negative slack, from a picture larger than the frame, changes
    // nothing, so the whole frame is used.
    if (slack > 2) {
        first += slack / 2;
        last -= slack / 2;
    }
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
      d_title_height(0)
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

// With top 100, line height 20 and x-height 10, two lines put the second slot at 120 and the rule
// at 150; the first line alone puts both at 130, leaving the second slot empty.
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

// The title height pushes the top down, so the frame starts on the pixel row just below
// Title_Rect.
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
