#include "pngwrites.h"

#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "filewriting.h"
#include "progress.h"

namespace {

// Runs on a worker thread and touches only the picture and its bytes: the
// reason the file could not be written, or an empty text.
QString Write_Png(const QImage& picture, const QString& file_name)
{
    QString reason;
    QByteArray bytes;
    if (!Encode_Png(picture, &bytes, &reason))
        return reason;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !Write_All(file, bytes) || !file.commit())
        return file.errorString();
    return QString();
}

} // namespace

TPngWrites::TPngWrites(TProgress& progress)
    : d_progress(progress),
      d_threads(qMax(1, QThreadPool::globalInstance()->maxThreadCount()))
{}

void TPngWrites::Wait_For_Room()
{
    while (Waiting() >= d_threads)
        Collect_Oldest();
}

void TPngWrites::Start(int number, const QString& page_name, const QImage& picture, const QString& file_name)
{
    d_waiting.push_back({number, page_name, QtConcurrent::run(Write_Png, picture, file_name)});
}

void TPngWrites::Fail(int number, const QString& page_name, const QString& reason)
{
    d_failures[number] = QStringLiteral("%1. %2: %3").arg(number).arg(page_name, reason);
}

void TPngWrites::Finish(int page_count)
{
    while (!d_waiting.empty()) {
        Collect_Oldest();
        d_progress.Step(page_count - Waiting());
    }
}

QStringList TPngWrites::Failures() const
{
    QStringList lines;
    for (const auto& failure : d_failures)
        lines << failure.second;
    return lines;
}

// A cancel during the wait is the export's to answer; the page itself is
// written to the end either way.
void TPngWrites::Collect_Oldest()
{
    const TWaiting oldest = d_waiting.front();
    d_waiting.pop_front();
    d_progress.Wait_For(oldest.failure);
    const QString reason = oldest.failure.result();
    if (reason.isEmpty())
        ++d_written;
    else
        Fail(oldest.number, oldest.page_name, reason);
}
