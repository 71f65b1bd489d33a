#include <QDialog>
#include <QResizeEvent>
#include <QShowEvent>

#include "messagebox.h"

TMessageBox::TMessageBox(QWidget* parent) : QMessageBox(parent), d_fixed_width(500)
{
    setTextFormat(Qt::RichText);
    // No icons on the dialog buttons; button layout 1 orders them as on a Mac.
    setStyleSheet(QStringLiteral("dialogbuttonbox-buttons-have-icons: 0;\nbutton-layout: 1;"));
}

TMessageBox::~TMessageBox() = default;

void TMessageBox::Set_Text(const QString& text)
{
    setText(QStringLiteral("<span style=\"font-size:10pt; font-weight:600; color:#000000;\" >%1</span>").arg(text));
}

void TMessageBox::Set_Informative_Text(const QString& text)
{
    setInformativeText(
        QStringLiteral("<span style=\"font-size:10pt; font-weight:400; color:#000000;\" >%1</span>").arg(text));
}

// The result is the standard-button code of the button that closed the box.
int TMessageBox::exec()
{
    return QDialog::exec();
}

// The base class computes its own size on every show and whenever its content
// changes (for instance when the detail section opens), so the width is fixed
// again after it has handled each show and each resize; the height follows
// the content.
void TMessageBox::resizeEvent(QResizeEvent* event)
{
    QMessageBox::resizeEvent(event);
    setFixedWidth(d_fixed_width);
}

void TMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    setFixedWidth(d_fixed_width);
}
