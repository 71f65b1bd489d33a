// TMarkerStyle is how a page's markers are drawn: the marker size the
// document stores, its colour, and the user's preferences of what a marker
// shows of an item with a text, whether its colour follows its status and
// whether it is an outline or a filled badge. The defaults are those of a new
// document and a first start.
#ifndef PLOTBOARD_MARKERSTYLE_H
#define PLOTBOARD_MARKERSTYLE_H

#include <array>

#include <QColor>
#include <QMetaType>
#include <QSize>

#include "itemstatus.h"

// The marker sizes a document may have, as the settings panel offers them.
constexpr int min_label_size = 16;
constexpr int max_label_size = 128;
constexpr int default_label_size = 32;

inline QColor Default_Label_Color()
{
    return QColor(0xf7, 0x97, 0x41);
}

// What a marker shows of an item with a text.
enum class TItemLabel
{
    Number_Or_Text = 0,    // the text in place of the number
    Number_And_Caption = 1 // the number, and the text as a caption beside it
};
Q_DECLARE_METATYPE(TItemLabel)

// The colour a marker is drawn in.
enum class TItemColors
{
    One_Color = 0, // the document's marker colour
    By_Status = 1  // the colour of the item's status
};
Q_DECLARE_METATYPE(TItemColors)

// How a marker is drawn.
enum class TItemShape
{
    Outline = 0, // the outline in the colour, the number in it
    Badge = 1    // the shape filled with the colour, a white number, a thin white ring
};
Q_DECLARE_METATYPE(TItemShape)

using TStatusColors = std::array<QColor, item_status_count>;

// Red, amber, green and blue, for Open, In Progress, Done and Verified.
inline TStatusColors Default_Status_Colors()
{
    return {QColor(0xd3, 0x2f, 0x2f), QColor(0xff, 0xa0, 0x00), QColor(0x38, 0x8e, 0x3c), QColor(0x19, 0x76, 0xd2)};
}

struct TMarkerStyle
{
    // The settings panel's item size n: a marker is (n + 5) x (n + 5) pixels.
    int label_size = default_label_size;
    QColor color = Default_Label_Color();
    TItemLabel item_label = TItemLabel::Number_Or_Text;
    TItemColors item_colors = TItemColors::One_Color;
    TItemShape item_shape = TItemShape::Outline;
    TStatusColors status_colors = Default_Status_Colors();
    // How many times their own width the outline and the badge's ring are
    // drawn: a page whose markers follow its picture draws them as much
    // thicker as its markers are larger, so that they read when fitted.
    double line_scale = 1;

    QSize Marker_Size() const { return QSize(label_size + 5, label_size + 5); }
    // The marker font grows with the marker: n * 0.4, rounded half up.
    int Font_Size() const { return static_cast<int>(label_size * 0.4 + 0.5); }
    QColor Color_Of(TItemStatus status) const
    {
        return item_colors == TItemColors::By_Status ? status_colors[static_cast<std::size_t>(status)] : color;
    }
};

#endif
