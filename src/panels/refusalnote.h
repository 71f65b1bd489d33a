// TRefusalNote tells, in a small note of tool tip look right under its
// field, why the field did not take what was typed or pasted. A tool tip of
// its own rather than QToolTip's: Qt 5.15 places its tip below and right of
// a point and moves it to the point's left where it would leave the screen,
// away from the field it speaks of. The note is as wide as the field, its
// text wrapped, moved up or left only as far as the screen asks, and it
// hides after a few seconds or when the field loses the focus.
#ifndef REFUSALNOTE_H
#define REFUSALNOTE_H

#include <QLabel>
#include <QString>

class QTimer;

class TRefusalNote : public QLabel
{
    Q_OBJECT

public:
    // A child of the field, shown over it as a window of its own.
    TRefusalNote(QWidget* field, const QString& text);

    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint Place() const;

    QWidget* d_field;
    QTimer* d_hide_timer;
};

#endif // REFUSALNOTE_H
