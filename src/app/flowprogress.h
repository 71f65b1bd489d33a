// TFlowProgress is what a long flow (save, open, import, exports,
// renumbering) shows while it runs: a busy cursor from the start, and a
// window-modal progress dialog with a Cancel button once the flow has taken
// longer than the show delay. Its steps keep the window painted, and no
// edit reaches the window while the flow runs. It also waits for work done
// on worker threads in the same way.
#ifndef FLOWPROGRESS_H
#define FLOWPROGRESS_H

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include "progress.h"

class QFutureWatcherBase;
class QProgressDialog;
class QWidget;

class TFlowProgress : public TProgress
{
public:
    TFlowProgress(QWidget* window, const QString& label, int steps);
    ~TFlowProgress() override;

    // Shows that done of the steps are done and lets the window repaint;
    // false once the user has cancelled.
    bool Step(int done) override;
    void Set_Step_Count(int steps) override;

    // How long a flow runs before its dialog shows; a negative delay never
    // shows it. Tests set it, so that dialogs show only where a test asks.
    static void Set_Show_Delay(int milliseconds);
    static int Show_Delay();

protected:
    // Runs the event loop, as a step does, until the future has finished.
    void Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done) override;

private:
    void Set_Steps_Done(int done);
    void Show_When_Due();
    void Process_Events(QFutureWatcherBase* watcher);

    QPointer<QProgressDialog> d_dialog;
    QWidget* d_window;
    QString d_label;
    int d_steps;
    int d_done = 0;
    QElapsedTimer d_clock;
};

#endif // FLOWPROGRESS_H
