#include "reportthread.h"

#include <functional>

#include <QFutureInterface>

#include "progress.h"

namespace {

const int Pages_Waiting = 2;

// Runs the task on the thread and answers its result. In Qt 5.15 a thread
// that waits for a future of QtConcurrent::run takes the task off its pool
// and runs it itself while it has not started, as a quiet progress's wait
// does; this future has no task to take, so that the report is always
// painted on its own thread and never by two at once.
QFuture<bool> Run_On(QThreadPool& thread, const std::function<bool()>& task)
{
    QFutureInterface<bool> result;
    result.reportStarted();
    thread.start([result, task]() mutable {
        const bool done = task();
        result.reportResult(done);
        result.reportFinished();
    });
    return result.future();
}

} // namespace

// One thread that never expires: a QPainter is used on the thread it began
// on.
TReportThread::TReportThread(TPdfReport& report, TProgress& progress) : d_report(report), d_progress(progress)
{
    d_thread.setMaxThreadCount(1);
    d_thread.setExpiryTimeout(-1);
}

// A failed or cancelled report is discarded; its painting ends here rather
// than outlive the export, and on the thread it began on.
TReportThread::~TReportThread()
{
    if (!d_ended)
        End_Report();
    d_thread.waitForDone();
}

bool TReportThread::Start(const TReportPage& page)
{
    while (!d_failed && Waiting() >= Pages_Waiting)
        d_failed = !Collect_Oldest();
    if (d_failed || d_progress.Was_Cancelled())
        return false;
    // Runs on the report's thread and touches only the report and the page's
    // pictures.
    TPdfReport& report = d_report;
    const std::atomic<bool>& cancelled = d_progress.Cancel_Flag();
    d_waiting.push_back(
        Run_On(d_thread, [&report, page, &cancelled]() { return !cancelled && report.Write_Page(page); }));
    return true;
}

bool TReportThread::Finish()
{
    while (!d_waiting.empty())
        d_failed = !Collect_Oldest() || d_failed;
    if (d_failed || d_progress.Was_Cancelled())
        return false;
    const QFuture<bool> end = End_Report();
    d_progress.Wait_For(end);
    return end.result();
}

QFuture<bool> TReportThread::End_Report()
{
    d_ended = true;
    TPdfReport& report = d_report;
    return Run_On(d_thread, [&report]() { return report.Finish(); });
}

bool TReportThread::Collect_Oldest()
{
    const QFuture<bool> oldest = d_waiting.front();
    d_waiting.pop_front();
    d_progress.Wait_For(oldest);
    d_progress.Step(++d_painted);
    return oldest.result();
}
