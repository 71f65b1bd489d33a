#ifndef PDFLAYOUT_H
#define PDFLAYOUT_H

// TPdfLayout places the parts of one PDF report page in the printer's device
// pixels: the margins, the header slots and the rule under them, the footer
// with its rule, the optional title band, and the frame that receives the
// page picture and its item legend, whose rows each have a height of their
// own. Every report page of one orientation shares one layout, computed from
// the page rectangle, the resolution code and the heights of the report
// fonts.

#include <vector>

#include <QRect>
#include <QSize>

#include "pdfoptions.h"

// Where one report page puts its picture and its legend rows.
struct TPdfPagePlan
{
    QSize picture_room; // the size the picture is scaled to fit
    QRect picture;      // where the scaled picture goes
    QRect legend;       // its top row starts at the top; empty without rows
    int rows = 0;       // the legend rows on this page
};

class TPdfLayout
{
public:
    TPdfLayout(const QRect& page_rect, TPdfResolution resolution);

    static int Dots_Per_Inch(TPdfResolution resolution);

    // Height and x-height of the header font; only the lines that are set take room.
    void Place_Header(int line_height, int x_height, bool has_header_1, bool has_header_2);
    // Height and x-height of the footer font.
    void Place_Footer(int line_height, int x_height);
    // Height of the title font; the title band takes the top of the frame.
    void Place_Title(int line_height);
    // Height of a legend row of one or two text lines; the legend starts
    // half of it below the picture.
    void Place_Legend(int row_height);

    int Left() const { return d_left; }
    int Right() const { return d_right; }
    int Top() const { return d_top; }
    int Bottom() const { return d_bottom; }
    int Rule_End() const { return d_rule_end; }
    int Second_Header_Top() const { return d_second_header_top; }
    int Header_Rule() const { return d_header_rule; }
    int Footer_Top() const { return d_footer_top; }
    int Footer_Rule() const { return d_footer_top - 1; }
    int Frame_Inset() const;
    int Rule_Width() const;

    QRect First_Header_Rect() const;
    QRect Second_Header_Rect() const;
    QRect Footer_Rect() const;
    QRect Frame() const;
    // The frame narrowed to centre a picture of the given size, where more
    // than 2 pixels are left over in a direction.
    QRect Picture_Rect(const QSize& picture_size) const;
    QRect Title_Rect() const;

    // The picture of the given unscaled size with legend rows of the given
    // heights under it. The picture keeps its size and place when all rows
    // fit below it; otherwise it shrinks and moves to the top so that at
    // least the first five rows (or all, when fewer) fit, as long as they
    // leave the picture half the frame, and the page takes the rows that fit.
    TPdfPagePlan Plan_Picture_Page(const QSize& picture_size, const std::vector<int>& row_heights) const;
    // The legend of a page that continues with the row first of the rows of
    // the given heights: the rows that fit, and at least that one.
    TPdfPagePlan Plan_Continuation_Page(const std::vector<int>& row_heights, int first) const;

private:
    TPdfResolution d_resolution;
    int d_left;
    int d_right;
    int d_top;
    int d_bottom;
    int d_rule_end;
    int d_second_header_top;
    int d_header_rule;
    int d_footer_top;
    int d_title_height;
    int d_legend_row_height;
};

#endif
