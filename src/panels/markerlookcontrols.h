// TMarkerLookControls are the settings panel's rows of how markers look
// beyond their colour and size: "Item Colors", one colour or the colour of
// each item's status, and "Item Style", outline or badge. It keeps the
// status colours the settings file gives, and reports only the user's
// choices.
#ifndef PLOTBOARD_MARKERLOOKCONTROLS_H
#define PLOTBOARD_MARKERLOOKCONTROLS_H

#include <QWidget>

#include "markerstyle.h"

class QComboBox;

class TMarkerLookControls : public QWidget
{
    Q_OBJECT

public:
    explicit TMarkerLookControls(QWidget* parent);

    TItemColors Get_Item_Colors() const;
    void Set_Item_Colors(TItemColors item_colors);
    TItemShape Get_Item_Shape() const;
    void Set_Item_Shape(TItemShape item_shape);
    TStatusColors Get_Status_Colors() const;
    void Set_Status_Colors(const TStatusColors& colors);
    // The choices into the style, its size and colour left as they are.
    void Apply_To(TMarkerStyle& style) const;

signals:
    void Item_Colors_Changed(TItemColors item_colors, const TStatusColors& status_colors);
    void Item_Shape_Changed(TItemShape item_shape);

private:
    QComboBox* d_colors_combo;
    QComboBox* d_shape_combo;
    TStatusColors d_status_colors = Default_Status_Colors();
};

#endif
