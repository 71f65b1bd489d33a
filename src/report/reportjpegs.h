#ifndef REPORTJPEGS_H
#define REPORTJPEGS_H

// TReportJpegs encodes the pictures of a compact PDF report as JPEG at the
// report's quality on worker threads, one picture per task, while the window
// renders the pages after them. No more pictures wait than there are worker
// threads, so that no more rendered pictures are held at once. The JPEGs
// are kept in the order the pictures were handed over, which is the order
// the report draws them in.

#include <deque>
#include <vector>

#include <QByteArray>
#include <QFuture>
#include <QImage>

class TProgress;

class TReportJpegs
{
public:
    // The waits for the worker threads keep the window painted through
    // progress.
    explicit TReportJpegs(TProgress& progress);
    // Waits for the pictures still being encoded.
    ~TReportJpegs();
    TReportJpegs(const TReportJpegs&) = delete;
    TReportJpegs& operator=(const TReportJpegs&) = delete;

    // Waits for the oldest pictures while as many wait as there are worker
    // threads, then hands the picture to a worker thread.
    void Start(const QImage& picture);
    // Waits for every picture handed over; an empty JPEG stands for a
    // picture that could not be encoded.
    const std::vector<QByteArray>& Finish();

private:
    void Collect_Oldest();

    TProgress& d_progress;
    const int d_threads;
    std::deque<QFuture<QByteArray>> d_waiting;
    std::vector<QByteArray> d_jpegs;
};

#endif
