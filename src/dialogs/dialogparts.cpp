/*
 * Small factories that return new, unshown layout pieces for dialogs to place; widgets belong to
 * the parent passed in, while spacers and rows belong to the layout they are added to.
 */
#include "dialogparts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QString>

QFrame* Make_Line(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFrame* Make_Separator(QWidget* parent)
{
    return Make_Line(QFrame::HLine, parent);
}

QSpacerItem* Make_Horizontal_Spacer()
{
    // It grows sideways only; its zero height adds nothing to the row.
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QPushButton* Make_Button(const QString& text, bool auto_default, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Set explicitly, because a QPushButton inside a QDialog is otherwise auto-default and would
    // take Enter when focused.
    button->setAutoDefault(auto_default);
    return button;
}

QHBoxLayout* Make_Button_Row(QPushButton* cancel_button, QPushButton* apply_button)
{
    // Made without a parent, so the caller must add it to a layout.
    auto* row = new QHBoxLayout;
    row->addItem(Make_Horizontal_Spacer());
    row->addWidget(cancel_button);
    row->addWidget(apply_button);
    return row;
}
