#ifndef REPORTTHREAD_H
#define REPORTTHREAD_H

// TReportThread paints the pages of a PDF report on a worker thread of its
// own, in the order they are handed over, while the window renders the
// pages after them. The report's painter and writer are used by that thread
// alone, from the first page to the end of the report. No more than two
// pages wait, so that no more rendered pictures are held at once.

#include <deque>

#include <QFuture>
#include <QThreadPool>

#include "pdfreport.h"

class TProgress;

class TReportThread
{
public:
    // The waits for the thread keep the window painted through progress,
    // which steps with the pages painted; after a cancel the pages not yet
    // painted stay unpainted.
    TReportThread(TPdfReport& report, TProgress& progress);
    // Waits for the pages handed over and ends a report not finished, on
    // its thread.
    ~TReportThread();
    TReportThread(const TReportThread&) = delete;
    TReportThread& operator=(const TReportThread&) = delete;

    // Waits while two pages wait, then hands the page over; false once a
    // page has failed or the user has cancelled.
    bool Start(const TReportPage& page);
    // Waits for every page handed over, then ends the report; false when a
    // page or the end failed, or the user cancelled. The report's failure
    // may be read then.
    bool Finish();

private:
    // The pages handed over and not yet painted.
    int Waiting() const { return int(d_waiting.size()); }
    bool Collect_Oldest();
    QFuture<bool> End_Report();

    TPdfReport& d_report;
    TProgress& d_progress;
    QThreadPool d_thread;
    std::deque<QFuture<bool>> d_waiting;
    bool d_failed = false;
    int d_painted = 0;
    bool d_ended = false;
};

#endif
