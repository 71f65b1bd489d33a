#include "flowprogress.h"

#include <limits>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {

int show_delay_ms = 500;

// Short enough that a Cancel click and a repaint are answered at once.
constexpr int event_wait_ms = 30;

} // namespace

TFlowProgress::TFlowProgress(QWidget* window, const QString& label, int steps)
    : d_window(window),
      d_label(label),
      d_steps(steps)
{
    d_clock.start();
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

TFlowProgress::~TFlowProgress()
{
    delete d_dialog;
    QApplication::restoreOverrideCursor();
}

bool TFlowProgress::Step(int done)
{
    Set_Steps_Done(done);
    Process_Events(nullptr);
    return !Was_Cancelled();
}

void TFlowProgress::Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done)
{
    while (!watcher.isFinished()) {
        if (steps_done != nullptr)
            Set_Steps_Done(*steps_done);
        Process_Events(&watcher);
    }
}

void TFlowProgress::Set_Step_Count(int steps)
{
    d_steps = steps;
    if (d_dialog)
        d_dialog->setMaximum(steps);
}

void TFlowProgress::Set_Steps_Done(int done)
{
    d_done = done;
    if (d_dialog)
        d_dialog->setValue(done);
}

void TFlowProgress::Set_Show_Delay(int milliseconds)
{
    show_delay_ms = milliseconds;
}

int TFlowProgress::Show_Delay()
{
    return show_delay_ms;
}

void TFlowProgress::Show_When_Due()
{
    if (d_dialog || show_delay_ms < 0 || d_clock.elapsed() < show_delay_ms)
        return;
    // Made only when due: most flows end before, and a dialog costs more to
    // build than a short flow takes.
    d_dialog =
        new QProgressDialog(d_label, QCoreApplication::translate("TFlowProgress", "Cancel"), 0, d_steps, d_window);
    d_dialog->setWindowModality(Qt::WindowModal);
    d_dialog->setAutoClose(false);
    d_dialog->setAutoReset(false);
    // The dialog shows when this class says so, not by its own estimate.
    d_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    d_dialog->setValue(d_done);
    d_dialog->show();
}

// Until the dialog shows, the user's input waits in the queue, so that no
// edit slips into the flow; once it shows, it is modal for the window and
// takes the input itself.
void TFlowProgress::Process_Events(QFutureWatcherBase* watcher)
{
    Show_When_Due();
    const QEventLoop::ProcessEventsFlags flags =
        d_dialog && d_dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    if (watcher == nullptr) {
        QCoreApplication::processEvents(flags);
    } else {
        // A watcher's finished signal ends the wait early; the timer bounds it,
        // so that the dialog still shows when due.
        QEventLoop loop;
        QObject::connect(watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(event_wait_ms, &loop, &QEventLoop::quit);
        loop.exec(flags);
    }
    if (d_dialog && d_dialog->wasCanceled())
        Cancel();
}
