// TMarkerStyle is how a page's markers are drawn: the marker size the
// document stores, its colour, and what a marker shows of an item with a
// text, which is the user's preference. The defaults are those of a new
// document and a first start.
#ifndef PLOTBOARD_MARKERSTYLE_H
#define PLOTBOARD_MARKERSTYLE_H

#include <QColor>
#include <QMetaType>
#include <QSize>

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

struct TMarkerStyle
{
    // The settings panel's item size n: a marker is (n + 5) x (n + 5) pixels.
    int label_size = default_label_size;
    QColor color = Default_Label_Color();
    TItemLabel item_label = TItemLabel::Number_Or_Text;

    QSize Marker_Size() const { return QSize(label_size + 5, label_size + 5); }
    // The marker font grows with the marker: n * 0.4, rounded half up.
    int Font_Size() const { return static_cast<int>(label_size * 0.4 + 0.5); }
};

#endif
