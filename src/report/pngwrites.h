#ifndef PNGWRITES_H
#define PNGWRITES_H

// TPngWrites draws, encodes and writes the pictures of the image export on
// worker threads, one page per task, while the export hands over the pages
// after them. No more pages wait than there are worker threads and than fit
// the export's working memory, so that no more drawn pictures are held at
// once whatever the number of cores. Each file is written under a
// temporary name beside its target and takes the target's name only when
// complete. The failed pages are kept in page order, whatever order their
// tasks end in.

#include <deque>
#include <map>

#include <QFuture>
#include <QString>
#include <QStringList>

#include "pagesinflight.h"

class TProgress;
struct TExportResult;
struct TMarkerStyle;
struct TPageItem;

class TPngWrites
{
public:
    // The waits for the worker threads keep the window painted through
    // progress.
    explicit TPngWrites(TProgress& progress);

    // Waits for the oldest pages until the page finds room beside those
    // waiting; called before it is handed over.
    void Wait_For_Room(const TPageItem& page);
    // Hands the page to a worker thread, which draws it in the style and
    // writes it to the file, unless refusal gives the reason it may not. A
    // page with nothing to draw is passed over without a failure.
    void Start(int number, const QString& page_name, const TPageItem& page, const TMarkerStyle& style,
               const QString& file_name, const QString& refusal);
    // A page that fails before it reaches a worker thread.
    void Fail(int number, const QString& page_name, const QString& reason);
    // Waits for every page handed over, stepping the progress to the pages
    // done of page_count.
    void Finish(int page_count);

    // The pages handed over and not yet written, passed over or failed.
    int Waiting() const { return int(d_waiting.size()); }
    int Written() const { return d_written; }
    // One line per failed page, by running number.
    QStringList Failures() const;
    // The written pages whose markers lie too far beside their pictures to
    // be drawn, put into the result.
    void Add_Left_Out_To(TExportResult& result) const;

    // What a worker did with its page: wrote it, failed with the reason, or
    // neither, when the page has nothing to draw.
    struct TOutcome
    {
        bool written = false;
        QString failure;
        int left_out = 0;
    };

private:
    struct TWaiting
    {
        int number;
        QString page_name;
        qint64 weight;
        QFuture<TOutcome> outcome;
    };

    void Collect_Oldest();

    TProgress& d_progress;
    TPagesInFlight d_in_flight;
    std::deque<TWaiting> d_waiting;
    std::map<int, QString> d_failures;
    // By running number: the page's name and its markers left out.
    std::map<int, std::pair<QString, int>> d_left_out;
    int d_written = 0;
};

#endif
