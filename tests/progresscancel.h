#ifndef PROGRESSCANCEL_H
#define PROGRESSCANCEL_H

// TProgressCancel answers a flow's progress dialog with its Cancel button,
// as the user would, once the flow is far enough for the test: the dialog
// shows at the flow's first step, and the click waits until ready() says
// so. Any other dialog that comes up is closed and counted. While it lives,
// progress dialogs show without delay.

#include <functional>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "flowprogress.h"

class TProgressCancel
{
public:
    explicit TProgressCancel(std::function<bool()> ready = [] { return true; })
        : d_ready(std::move(ready)),
          d_show_delay(TFlowProgress::Show_Delay())
    {
        TFlowProgress::Set_Show_Delay(0);
        // Polled on every pass of the flow's event loop.
        d_timer.setInterval(0);
        QObject::connect(&d_timer, &QTimer::timeout, [this]() { Poll(); });
        d_timer.start();
    }
    ~TProgressCancel() { TFlowProgress::Set_Show_Delay(d_show_delay); }
    TProgressCancel(const TProgressCancel&) = delete;
    TProgressCancel& operator=(const TProgressCancel&) = delete;

    bool Cancelled() const { return d_cancelled; }
    int Other_Dialogs() const { return d_other_dialogs; }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        auto* progress = qobject_cast<QProgressDialog*>(dialog);
        if (progress == nullptr) {
            ++d_other_dialogs;
            dialog->reject();
            return;
        }
        auto* cancel = progress->findChild<QPushButton*>();
        if (d_cancelled || cancel == nullptr || !d_ready())
            return;
        cancel->click();
        d_cancelled = true;
    }

    std::function<bool()> d_ready;
    const int d_show_delay;
    QTimer d_timer;
    bool d_cancelled = false;
    int d_other_dialogs = 0;
};

#endif
