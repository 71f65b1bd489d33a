#ifndef PDFLAYOUT_H
#define PDFLAYOUT_H

// TPdfLayout places the parts of one PDF report page in the printer's device
// pixels: the margins, the header slots and the rule under them, the footer
// with its rule, the optional title band, and the frame that receives the
// page picture and its item legend. Every report page of one orientation and
// title band shares one layout, computed from the page rectangle, the
// resolution code and the heights of the report fonts.

#include <QRect>
#include <QSize>

#include "pdfoptions.h"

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
};

#endif
