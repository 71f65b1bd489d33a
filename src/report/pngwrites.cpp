#include "pngwrites.h"

#include <QImage>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "data.h"
#include "exportresult.h"
#include "filewriting.h"
#include "markerstyle.h"
#include "pagerenderer.h"
#include "progress.h"

namespace {

// The reason the file could not be written, or an empty text.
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

// Runs on a worker thread and touches only the page's picture, its items and
// the bytes. A refused page is drawn all the same, so that a page with
// nothing to draw is passed over whatever its file.
TPngWrites::TOutcome Draw_And_Write(const TPageItem& page, const TMarkerStyle& style, const QString& file_name,
                                    const QString& refusal)
{
    QString failure;
    const TPageRenderer renderer(page, style);
    const QImage picture = renderer.Render_Page(&failure);
    if (picture.isNull() && failure.isEmpty())
        return {false, QString()};
    if (!refusal.isEmpty())
        return {false, refusal};
    if (!failure.isEmpty())
        return {false, failure};
    failure = Write_Png(picture, file_name);
    return {failure.isEmpty(), failure, renderer.Left_Out_Count()};
}

} // namespace

TPngWrites::TPngWrites(TProgress& progress)
    : d_progress(progress),
      d_in_flight(QThreadPool::globalInstance()->maxThreadCount(), TPagesInFlight::export_budget)
{}

void TPngWrites::Wait_For_Room(const TPageItem& page)
{
    while (!d_in_flight.Has_Room(TPagesInFlight::Weight(page)))
        Collect_Oldest();
}

void TPngWrites::Start(int number, const QString& page_name, const TPageItem& page, const TMarkerStyle& style,
                       const QString& file_name, const QString& refusal)
{
    const qint64 weight = TPagesInFlight::Weight(page);
    d_in_flight.Add(weight);
    d_waiting.push_back(
        {number, page_name, weight, QtConcurrent::run(Draw_And_Write, page, style, file_name, refusal)});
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

void TPngWrites::Add_Left_Out_To(TExportResult& result) const
{
    for (const auto& [number, page] : d_left_out)
        result.Add_Left_Out(number, page.first, page.second);
}

// A cancel during the wait is the export's to answer; the page itself is
// written to the end either way.
void TPngWrites::Collect_Oldest()
{
    const TWaiting oldest = d_waiting.front();
    d_waiting.pop_front();
    d_progress.Wait_For(oldest.outcome);
    d_in_flight.Remove(oldest.weight);
    const TOutcome outcome = oldest.outcome.result();
    if (outcome.written) {
        ++d_written;
        if (outcome.left_out > 0)
            d_left_out[oldest.number] = {oldest.page_name, outcome.left_out};
    } else if (!outcome.failure.isEmpty())
        Fail(oldest.number, oldest.page_name, outcome.failure);
}
