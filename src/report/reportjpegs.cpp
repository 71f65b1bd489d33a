#include "reportjpegs.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "pdfjpegs.h"
#include "progress.h"

TReportJpegs::TReportJpegs(TProgress& progress)
    : d_progress(progress),
      d_threads(qMax(1, QThreadPool::globalInstance()->maxThreadCount()))
{}

// A failed or cancelled report leaves its pictures to no one; their tasks
// end here rather than outlive the export.
TReportJpegs::~TReportJpegs()
{
    for (QFuture<QByteArray>& waiting : d_waiting)
        waiting.waitForFinished();
}

void TReportJpegs::Start(const QImage& picture)
{
    while (int(d_waiting.size()) >= d_threads)
        Collect_Oldest();
    d_waiting.push_back(QtConcurrent::run(Encode_Report_Jpeg, picture));
}

const std::vector<QByteArray>& TReportJpegs::Finish()
{
    while (!d_waiting.empty())
        Collect_Oldest();
    return d_jpegs;
}

// A cancel during the wait is the export's to answer; the picture is
// encoded to the end either way.
void TReportJpegs::Collect_Oldest()
{
    const QFuture<QByteArray> oldest = d_waiting.front();
    d_waiting.pop_front();
    d_progress.Wait_For(oldest);
    d_jpegs.push_back(oldest.result());
}
