// The parts the dialogs and panels build their layouts from: the sunken lines
// between groups of rows, and the buttons at a dialog's foot.
#ifndef DIALOGPARTS_H
#define DIALOGPARTS_H

#include <QFrame>

class QHBoxLayout;
class QSpacerItem;
class QPushButton;
class QString;
class QWidget;

// A sunken line, QFrame::HLine or QFrame::VLine.
QFrame* Make_Line(QFrame::Shape shape, QWidget* parent);
// A sunken horizontal line.
QFrame* Make_Separator(QWidget* parent);
// Space that takes what a row has left over.
QSpacerItem* Make_Horizontal_Spacer();
QPushButton* Make_Button(const QString& text, bool auto_default, QWidget* parent);
// The buttons at the right edge, "Cancel" left of the one that applies.
QHBoxLayout* Make_Button_Row(QPushButton* cancel_button, QPushButton* apply_button);

#endif // DIALOGPARTS_H
