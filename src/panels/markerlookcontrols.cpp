/*
 * Builds two combo boxes whose entries carry enum values as their data, so that getters and
 * setters work by that data, whatever an entry's row or translated text. The signals hang on the
 * combos' activated, which Qt emits for a user's choice and not for setCurrentIndex, so the
 * setters report nothing. The status colours have no control here: they are stored, handed back
 * and sent along with the item colours.
 */
#include "markerlookcontrols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// A combo box entry is chosen by its data; an unknown value chooses nothing.
void Select_Data(QComboBox* combo, int value)
{
    // findData gives -1 for a value without an entry; passed on, that would leave the combo
    // showing nothing and the getter reading 0.
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

TMarkerLookControls::TMarkerLookControls(QWidget* parent)
    : QWidget(parent),
      d_colors_combo(new QComboBox(this)),
      d_shape_combo(new QComboBox(this))
{
    qRegisterMetaType<TItemColors>();
    qRegisterMetaType<TItemShape>();
    // The first entry added to an empty combo becomes current, so One Color and, below, Outline
    // are the initial choices.
    d_colors_combo->addItem(tr("One Color"), int(TItemColors::One_Color));
    d_colors_combo->addItem(tr("By Status"), int(TItemColors::By_Status));
    d_colors_combo->setToolTip(tr("Item Colors"));
    d_shape_combo->addItem(tr("Outline"), int(TItemShape::Outline));
    d_shape_combo->addItem(tr("Badge"), int(TItemShape::Badge));
    d_shape_combo->setToolTip(tr("Item Style"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(tr("Item Colors:"), this), 0, 0);
    layout->addWidget(d_colors_combo, 0, 1);
    layout->addWidget(new QLabel(tr("Item Style:"), this), 1, 0);
    layout->addWidget(d_shape_combo, 1, 1);

    // activated also comes when the user picks the entry already shown, so a receiver may get an
    // unchanged choice.
    connect(d_colors_combo, QOverload<int>::of(&QComboBox::activated), this,
            [this]() { emit Item_Colors_Changed(Get_Item_Colors(), d_status_colors); });
    connect(d_shape_combo, QOverload<int>::of(&QComboBox::activated), this,
            [this]() { emit Item_Shape_Changed(Get_Item_Shape()); });
}

TItemColors TMarkerLookControls::Get_Item_Colors() const
{
    return static_cast<TItemColors>(d_colors_combo->currentData().toInt());
}

void TMarkerLookControls::Set_Item_Colors(TItemColors item_colors)
{
    Select_Data(d_colors_combo, static_cast<int>(item_colors));
}

TItemShape TMarkerLookControls::Get_Item_Shape() const
{
    return static_cast<TItemShape>(d_shape_combo->currentData().toInt());
}

void TMarkerLookControls::Set_Item_Shape(TItemShape item_shape)
{
    Select_Data(d_shape_combo, static_cast<int>(item_shape));
}

TStatusColors TMarkerLookControls::Get_Status_Colors() const
{
    return d_status_colors;
}

void TMarkerLookControls::Set_Status_Colors(const TStatusColors& colors)
{
    d_status_colors = colors;
}

void TMarkerLookControls::Apply_To(TMarkerStyle& style) const
{
    style.item_colors = Get_Item_Colors();
    style.item_shape = Get_Item_Shape();
    style.status_colors = d_status_colors;
}
