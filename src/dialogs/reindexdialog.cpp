/*
 * Lays out the renumbering form and turns the state of its widgets into three answers: scope, page
 * increment and first value. The widgets are the only store, so each getter reads them at the
 * moment of the call and still works after the dialog has closed, as long as the object exists.
 * Apply and Cancel just end the dialog with accept or reject. The typed value is not checked on
 * Apply; Get_First_Value settles what unusable text means.
 */
#include "reindexdialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QString>
#include <QVariant>

#include "dialogparts.h"

namespace {

QLabel* Make_Section_Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The label spans several grid rows; top alignment sets it level with the first of them
    // instead of halfway down.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The item data of each entry is the code the main window acts on.
void Fill_Increment_Combo(QComboBox* combo)
{
    combo->addItem(TReindexDialog::tr("Next 1X"), int(TPageStart::Next_1));
    combo->addItem(TReindexDialog::tr("Next 10X"), int(TPageStart::Next_10));
    combo->addItem(TReindexDialog::tr("Next 100X"), int(TPageStart::Next_100));
    combo->addItem(TReindexDialog::tr("Next 1000X"), int(TPageStart::Next_1000));
    // The starting entry is looked up by its code, so reordering the entries above does not change
    // it.
    combo->setCurrentIndex(combo->findData(int(TPageStart::Next_100)));
}

} // namespace

// The widgets are made in the order they appear, which is also the focus
// chain: the first-value field has the focus when the dialog opens. The radio
// buttons are siblings without a button group, so Qt's auto-exclusivity keeps
// exactly one of them checked.
TReindexDialog::TReindexDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    resize(520, 250);

    d_first_value_edit = new QLineEdit(QStringLiteral("100"), this);
    d_first_value_edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d_increment_combo = new QComboBox(this);
    Fill_Increment_Combo(d_increment_combo);
    d_all_pages_radio = new QRadioButton(tr("All Pages, All Items"), this);
    // With this one checked at the start, Get_Scope has a definite answer even if the user touches
    // nothing.
    d_all_pages_radio->setChecked(true);
    d_current_page_radio = new QRadioButton(tr("Current Page, All Items"), this);
    d_selected_items_radio = new QRadioButton(tr("Current Page, Selected Items"), this);
    d_shown_items_radio = new QRadioButton(tr("Current Page, Shown Items"), this);
    // Neither button may become the default button: Enter while typing the
    // first value must not start the renumbering.
    auto* cancel_button = Make_Button(tr("Cancel"), false, this);
    d_apply_button = Make_Button(tr("Apply"), false, this);

    auto* layout = new QGridLayout(this);
    // The grid has five columns: section name, vertical line, field label, field and spare room.
    // The horizontal lines span all five; rows 1 and 2 hold the parameters, rows 4 to 7 the
    // options.
    layout->addWidget(Make_Line(QFrame::HLine, this), 0, 0, 1, 5);
    layout->addWidget(Make_Section_Label(tr("Parameters:"), this), 1, 0, 2, 1);
    layout->addWidget(Make_Line(QFrame::VLine, this), 1, 1, 2, 1);
    layout->addWidget(new QLabel(tr("First Item Value:"), this), 1, 2);
    layout->addWidget(d_first_value_edit, 1, 3);
    layout->addItem(Make_Horizontal_Spacer(), 1, 4, 2, 1);
    layout->addWidget(new QLabel(tr("Increment Over Page:"), this), 2, 2);
    layout->addWidget(d_increment_combo, 2, 3);
    layout->addWidget(Make_Line(QFrame::HLine, this), 3, 0, 1, 5);
    layout->addWidget(Make_Section_Label(tr("Options:"), this), 4, 0, 4, 1);
    layout->addWidget(Make_Line(QFrame::VLine, this), 4, 1, 4, 1);
    layout->addWidget(d_all_pages_radio, 4, 2, 1, 3);
    layout->addWidget(d_current_page_radio, 5, 2, 1, 3);
    layout->addWidget(d_selected_items_radio, 6, 2, 1, 3);
    layout->addWidget(d_shown_items_radio, 7, 2, 1, 3);
    layout->addWidget(Make_Line(QFrame::HLine, this), 8, 0, 1, 5);
    // This row takes up extra height when the dialog is enlarged, so the fields stay together and
    // the buttons stay at the bottom.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0, 1, 5);
    layout->addLayout(Make_Button_Row(cancel_button, d_apply_button), 10, 0, 1, 5);

    setWindowTitle(tr("Reindex Items"));

    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(d_apply_button, &QPushButton::clicked, this, &QDialog::accept);
}

TReindexDialog::~TReindexDialog() = default;

TReindexDialog::TScope TReindexDialog::Get_Scope() const
{
    // Three buttons are tested and All_Pages is what remains, so a new scope needs its own test
    // here or it would be reported as All_Pages.
    if (d_current_page_radio->isChecked())
        return TScope::Current_Page;
    if (d_selected_items_radio->isChecked())
        return TScope::Selected_Items;
    if (d_shown_items_radio->isChecked())
        return TScope::Shown_Items;
    return TScope::All_Pages;
}

TPageStart TReindexDialog::Get_Increment() const
{
    // Undoes the conversion to int made when the combo box was filled.
    return static_cast<TPageStart>(d_increment_combo->currentData().toInt());
}

int TReindexDialog::Get_First_Value() const
{
    bool converted = false;
    // Base 10 is fixed, so "010" gives 10 and "0x10" fails. Negative numbers pass: "-5" gives -5.
    // Text such as "12.5", an empty field or a number too large for int, such as "3000000000",
    // ends in 1.
    const int value = d_first_value_edit->text().toInt(&converted, 10);
    return converted ? value : 1;
}
