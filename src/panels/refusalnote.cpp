#include "refusalnote.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int shown_ms = 4000;
// A field too narrow for a readable note gets a wider one.
constexpr int narrowest_note = 200;

} // namespace

TRefusalNote::TRefusalNote(QWidget* field, const QString& text)
    : QLabel(text, field, Qt::ToolTip),
      d_field(field),
      d_hide_timer(new QTimer(this))
{
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setWordWrap(true);
    d_hide_timer->setSingleShot(true);
    d_hide_timer->setInterval(shown_ms);
    connect(d_hide_timer, &QTimer::timeout, this, &QWidget::hide);
    field->installEventFilter(this);
}

void TRefusalNote::Show()
{
    setFixedWidth(std::max(d_field->width(), narrowest_note));
    setFixedHeight(heightForWidth(width()));
    show();
    move(Place());
    raise();
    d_hide_timer->start();
}

bool TRefusalNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d_field && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        hide();
    return QLabel::eventFilter(watched, event);
}

// Under the field's left edge, as far as the screen the field is on allows.
// Measured with the frame the platform gives the shown note, if any.
QPoint TRefusalNote::Place() const
{
    const QPoint under = d_field->mapToGlobal(QPoint(0, d_field->height()));
    const QScreen* screen = d_field->screen() ? d_field->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return under;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    QPoint place = under;
    if (place.x() + size.width() > area.right() + 1)
        place.setX(std::max(area.left(), area.right() + 1 - size.width()));
    if (place.y() + size.height() > area.bottom() + 1)
        place.setY(d_field->mapToGlobal(QPoint(0, 0)).y() - size.height());
    return place;
}
