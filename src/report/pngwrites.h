#ifndef PNGWRITES_H
#define PNGWRITES_H

// TPngWrites encodes and writes the pictures of the image export on worker
// threads, one page per task, while the window renders the pages after them.
// No more pages wait than there are worker threads, so that no more rendered
// pictures are held at once. Each file is written under a temporary name
// beside its target and takes the target's name only when complete. The
// failed pages are kept in page order, whatever order their tasks end in.

#include <deque>
#include <map>

#include <QFuture>
#include <QImage>
#include <QString>
#include <QStringList>

class TProgress;

class TPngWrites
{
public:
    // The waits for the worker threads keep the window painted through
    // progress.
    explicit TPngWrites(TProgress& progress);

    // Waits for the oldest pages while as many wait as there are worker
    // threads; called before the next page is rendered.
    void Wait_For_Room();
    // Hands the page's picture to a worker thread.
    void Start(int number, const QString& page_name, const QImage& picture, const QString& file_name);
    // A page that fails before it reaches a worker thread.
    void Fail(int number, const QString& page_name, const QString& reason);
    // Waits for every page handed over, stepping the progress to the pages
    // done of page_count.
    void Finish(int page_count);

    // The pages handed over and not yet written or failed.
    int Waiting() const { return int(d_waiting.size()); }
    int Written() const { return d_written; }
    // One line per failed page, by running number.
    QStringList Failures() const;

private:
    struct TWaiting
    {
        int number;
        QString page_name;
        // The reason the page could not be written, or an empty text.
        QFuture<QString> failure;
    };

    void Collect_Oldest();

    TProgress& d_progress;
    const int d_threads;
    std::deque<TWaiting> d_waiting;
    std::map<int, QString> d_failures;
    int d_written = 0;
};

#endif
