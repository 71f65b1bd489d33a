/*
 * Blocks the calling thread until the worker ends and only then looks at its steps, so a cancel
 * step reached meanwhile shows afterwards.
 */
#include "progress.h"

TQuietProgress::TQuietProgress(int cancel_at_step) : d_cancel_at_step(cancel_at_step) {}

void TQuietProgress::Set_Step_Count(int) {}

bool TQuietProgress::Step(int done)
{
    if (d_cancel_at_step >= 0 && done >= d_cancel_at_step)
        Cancel();
    return !Was_Cancelled();
}

void TQuietProgress::Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done)
{
    watcher.waitForFinished();
    if (steps_done != nullptr)
        Step(*steps_done);
}
