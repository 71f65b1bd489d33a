// TProgress is how a long flow (save, open, import, exports, renumbering)
// tells how far it is and learns that the user cancelled. The window shows
// it in a progress dialog; tests and the benchmark run the flows with
// TQuietProgress. Waiting for work on worker threads goes through it, so
// that the window stays painted meanwhile.
#ifndef PLOTBOARD_PROGRESS_H
#define PLOTBOARD_PROGRESS_H

#include <atomic>

#include <QFuture>
#include <QFutureWatcher>

class TProgress
{
public:
    TProgress() = default;
    virtual ~TProgress() = default;
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    virtual void Set_Step_Count(int steps) = 0;
    // Shows that done of the steps are done; false once the user cancelled.
    virtual bool Step(int done) = 0;

    bool Was_Cancelled() const { return d_cancelled; }
    // For a worker to look at between its steps.
    const std::atomic<bool>& Cancel_Flag() const { return d_cancelled; }

    // Returns once the future has finished, showing the steps the worker
    // says it has done. False when the user cancelled meanwhile; the future
    // still finishes.
    template <class T>
    bool Wait_For(const QFuture<T>& future, const std::atomic<int>* steps_done = nullptr)
    {
        QFutureWatcher<T> watcher;
        watcher.setFuture(future);
        Wait(watcher, steps_done);
        return !Was_Cancelled();
    }

protected:
    // Returns once the watcher's future has finished.
    virtual void Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done) = 0;
    void Cancel() { d_cancelled = true; }

private:
    std::atomic<bool> d_cancelled{false};
};

// A flow's progress that shows nothing: the flow runs to its end, or stops
// after the given number of steps as if the user had cancelled then.
class TQuietProgress : public TProgress
{
public:
    explicit TQuietProgress(int cancel_at_step = -1);

    void Set_Step_Count(int steps) override;
    bool Step(int done) override;

protected:
    void Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done) override;

private:
    const int d_cancel_at_step;
};

#endif
