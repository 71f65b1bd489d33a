#include "reportthread.h"

#include <QtConcurrent/QtConcurrentRun>

#include "progress.h"

namespace {

const int Pages_Waiting = 2;

// Runs on the report's thread and touches only the report and the page's
// pictures.
bool Write_Page(TPdfReport* report, const TReportPage& page, const std::atomic<bool>* cancelled)
{
    return !*cancelled && report->Write_Page(page);
}

bool Finish_Report(TPdfReport* report)
{
    return report->Finish();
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
    d_waiting.push_back(QtConcurrent::run(&d_thread, Write_Page, &d_report, page, &d_progress.Cancel_Flag()));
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
    return QtConcurrent::run(&d_thread, Finish_Report, &d_report);
}

bool TReportThread::Collect_Oldest()
{
    const QFuture<bool> oldest = d_waiting.front();
    d_waiting.pop_front();
    d_progress.Wait_For(oldest);
    d_progress.Step(++d_painted);
    return oldest.result();
}
