/*
 * Times the imports of photos and of a PDF plan through the driver, and sets each time against the
 * same work done by the baselines or against a fixed goal. Every timed run begins with an empty
 * document and an idle global thread pool, since an import leaves work running there after it
 * returns. Waiting for that pool gives the time of the whole import, and not waiting gives the
 * page switches and the save made while it may still be busy. The PDF plan and the saved documents
 * are written to the folder given at construction.
 */
#include "importmeasures.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QThreadPool>

#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "documentfile.h"
#include "filebaselines.h"
#include "importbaselines.h"
#include "plotboardtest.h"
#include "syntheticplan.h"

namespace {

// Used for writing the photos and for the note in the report, so the two agree.
constexpr int photo_quality = 90;
// No page switch may wait longer while an import's work goes on.
constexpr double switch_goal_ms = 50;

QString Cores_Text()
{
    return QStringLiteral("%1 cores").arg(QThreadPool::globalInstance()->maxThreadCount());
}

} // namespace

// The driver, timer and report are held by reference and must outlive this object; the sizes,
// folder and photo names are copied.
TImportMeasures::TImportMeasures(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report,
                                 const TBenchSizes& sizes, const QString& folder, const QStringList& photos)
    : d_driver(driver),
      d_timer(timer),
      d_report(report),
      d_sizes(sizes),
      d_folder(folder),
      d_photos(photos)
{
    // The sum is taken once here, so the photo files must already exist; the document's size is
    // later compared with it.
    for (const QString& photo : photos)
        d_photo_bytes += QFile(photo).size();
    d_report.Add_Note(QStringLiteral("14 input JPEG photos of quality %1: %2 MB")
                          .arg(photo_quality)
                          .arg(d_photo_bytes / 1.0e6, 0, 'f', 1));
}

QStringList TImportMeasures::Write_Photos(const std::vector<QImage>& pictures, const QString& folder)
{
    QStringList photos;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // The number starts at 1 and is padded to four digits, so index 0 gives IMG_0001.jpg and
        // index 11 gives IMG_0012.jpg.
        const QString file_name = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(index + 1, 4, 10, QLatin1Char('0'));
        QImageWriter writer(file_name, "jpeg");
        writer.setQuality(photo_quality);
        TBenchFailure::Require(writer.write(pictures[index]), QStringLiteral("cannot write ") + file_name);
        photos << file_name;
    }
    return photos;
}

// Every run starts from an empty document with no work of an earlier run
// left on the workers.
void TImportMeasures::Measure_Photo_Import()
{
    d_report.Print_Heading(
        QStringLiteral("14. Import of the %1 JPEG photos (Import_Files), until the first page shows; "
                       "baseline: reading and decoding one of them with Qt")
            .arg(d_photos.size()));
    // Emptying the document is the prepare step, so its cost stays out of the figure.
    const double first_page =
        d_timer.Median_Ms([this]() { Fresh_Document(); }, [this]() { d_driver.Import_Files(d_photos); });
    // Declared outside the timed work so that the picture outlives it; the prepare step frees the
    // last run's picture before the clock starts.
    QImage kept;
    const double one_photo =
        d_timer.Median_Ms([&kept]() { kept = QImage(); },
                          [this, &kept]() { kept = TImportBaselines::Read_And_Decode(d_photos.first()); });
    d_report.Add_Result(QStringLiteral("14 photo import, first page shown"), first_page, one_photo,
                        QStringLiteral("ms"));

    d_report.Print_Heading(QStringLiteral("14b. The same import until every page is decoded; baseline: reading and "
                                          "decoding the %1 files in parallel on %2")
                               .arg(d_photos.size())
                               .arg(Cores_Text()));
    const double whole = d_timer.Median_Ms([this]() { Fresh_Document(); },
                                           [this]() {
                                               d_driver.Import_Files(d_photos);
                                               // Import_Files returns before the pool has finished,
                                               // so this wait is what extends the time to the last
                                               // decoded page.
                                               QThreadPool::globalInstance()->waitForDone();
                                           });
    // Looks at the pages left by the last run, outside the timing. If one were not decoded, the
    // figure would stand for less work than the baseline does.
    for (const int page_id : d_driver.Page_Ids())
        TBenchFailure::Require(d_driver.Is_Decoded(page_id), QStringLiteral("a photo was not decoded"));
    std::vector<QImage> all_kept;
    const double all_photos =
        d_timer.Median_Ms([&all_kept]() { all_kept.clear(); },
                          [this, &all_kept]() { all_kept = TImportBaselines::Read_And_Decode_In_Parallel(d_photos); });
    // Frees the full set of decoded pictures, so that they do not take up memory during the page
    // switches below.
    all_kept.clear();
    d_report.Add_Result(QStringLiteral("14b photo import, every page decoded"), whole, all_photos,
                        QStringLiteral("ms"));

    d_report.Print_Heading(QStringLiteral("14c. Switching to each further page at once after that import, while its "
                                          "pages are decoded in the background; baseline: the goal, 50 ms"));
    std::vector<TSwitches> runs;
    // The timer serves here just to repeat the run, and its median is dropped. What counts is
    // collected in runs, one entry for each call, from which the report takes the longest switch.
    d_timer.Median_Of([this, &runs]() {
        Fresh_Document();
        d_driver.Import_Files(d_photos);
        runs.push_back(Switch_Through_Pages());
        return runs.back().longest_ms;
    });
    Report_Switches(QStringLiteral("14c"), runs);
}

// The save comes right after the import, its pages without markers: the
// document holds the photos' bytes and the items' XML of empty pages.
void TImportMeasures::Measure_Save_After_Photo_Import()
{
    d_report.Print_Heading(QStringLiteral("14d. First save (File_Save) right after that import; baseline: writing the "
                                          "same number of bytes through QSaveFile, committed"));
    const QString document = Path(QStringLiteral("photos.plotsheet"));
    // The import belongs to the preparation, so the save alone is timed. The disk is settled last,
    // after the import, so that earlier writes do not slow the commit. Nothing waits for the pool
    // here, so decoding may still go on during the save.
    const double save = d_timer.Median_Ms(
        [this]() {
            Fresh_Document();
            d_driver.Import_Files(d_photos);
            TFileBaselines::Settle_Disk();
        },
        [this, &document]() { d_driver.Save(document); });
    // Read after the timing from the file the last run saved; the baseline then writes exactly
    // this many bytes.
    const qint64 saved = QFile(document).size();
    const QString copy = Path(QStringLiteral("photos-copy.plotsheet"));
    const double write =
        d_timer.Median_Ms(TFileBaselines::Settle_Disk, [&copy, saved]() { TFileBaselines::Save_Bytes(copy, saved); });
    d_report.Add_Result(QStringLiteral("14d first save after the photo import"), save, write, QStringLiteral("ms"));
    qint64 items_bytes = 0;
    // The XML of an empty item list is counted once per photo, as each photo becomes a page
    // without markers.
    for (int page = 0; page < d_photos.size(); ++page)
        items_bytes += TDocumentFile::Write_Items_Xml({}).size();
    // The least the document has to hold. With 50 MB of content, a document of 50.5 MB gives a
    // ratio of 1.01, within the goal.
    const qint64 content = d_photo_bytes + items_bytes;
    d_report.Add_Note(QStringLiteral("14e document %1 MB; the JPEG files %2 MB and the items' XML %3 kB: ratio %4 "
                                     "(goal at most 1.02)")
                          .arg(saved / 1.0e6, 0, 'f', 2)
                          .arg(d_photo_bytes / 1.0e6, 0, 'f', 2)
                          .arg(items_bytes / 1.0e3, 0, 'f', 1)
                          .arg(double(saved) / content, 0, 'f', 4));
}

void TImportMeasures::Measure_Pdf_Import()
{
    const int pages = d_sizes.pdf_page_count;
    const int dpi = d_sizes.pdf_dpi;
    d_report.Print_Heading(QStringLiteral("15. Import of a %1-page A3 PDF plan at %2 dpi (the import once its page "
                                          "dialog has answered); baseline: drawing its pages with poppler on %3, "
                                          "one document per thread")
                               .arg(pages)
                               .arg(dpi)
                               .arg(Cores_Text()));
    const QString plan = Path(QStringLiteral("plan.pdf"));
    // The plan is made once, before any timing, and serves both the import and the drawing
    // baseline.
    TSyntheticPlan::Write_Pdf(plan, pages);
    const double import = d_timer.Median_Ms([this]() { Fresh_Document(); },
                                            [this, &plan, pages, dpi]() { d_driver.Import_Pdf(plan, pages, dpi); });
    // Kept outside the timed work for the same reason as the photos: freeing large pages must not
    // count as drawing.
    std::vector<QImage> pages_kept;
    const double render = d_timer.Median_Ms(
        [&pages_kept]() { pages_kept.clear(); },
        [&plan, dpi, &pages_kept]() { pages_kept = TImportBaselines::Render_Pdf_In_Parallel(plan, dpi); });
    pages_kept.clear();
    d_report.Add_Result(QStringLiteral("15 PDF import"), import, render, QStringLiteral("ms"));

    d_report.Print_Heading(QStringLiteral("15b. Switching to each further page at once after that import, while its "
                                          "pages are encoded as PNG in the background; baseline: the goal, 50 ms"));
    std::vector<TSwitches> runs;
    // Repeated as for the photos: the median is dropped and the runs are collected. The switches
    // follow the import without a wait, so that they meet its background work.
    d_timer.Median_Of([this, &runs, &plan, pages, dpi]() {
        Fresh_Document();
        d_driver.Import_Pdf(plan, pages, dpi);
        runs.push_back(Switch_Through_Pages());
        return runs.back().longest_ms;
    });
    Report_Switches(QStringLiteral("15b"), runs);
}

// Expects to be called straight after an import. Pages are shown in document order, and a document
// with one page or none gives zero for both figures.
TImportMeasures::TSwitches TImportMeasures::Switch_Through_Pages()
{
    TSwitches switches;
    const QList<int> page_ids = d_driver.Page_Ids();
    // Starts at the second page, as the import already shows the first: 12 pages make 11 switches.
    for (int index = 1; index < page_ids.size(); ++index) {
        const int page_id = page_ids.at(index);
        // Asked before the page is shown, as showing it may change the answer, and before the
        // clock starts, so that the question is not timed.
        switches.undecoded += d_driver.Is_Decoded(page_id) ? 0 : 1;
        QElapsedTimer clock;
        clock.start();
        d_driver.Show_Page(page_id);
        // Nanoseconds to milliseconds: 12,500,000 becomes 12.5.
        switches.longest_ms = std::max(switches.longest_ms, clock.nsecsElapsed() / 1.0e6);
    }
    return switches;
}

// The longest switch of all runs is the flow's figure: no switch may pass
// the goal.
void TImportMeasures::Report_Switches(const QString& flow, const std::vector<TSwitches>& runs)
{
    // Runs whose longest switches took 12, 61 and 20 ms report 61 ms, a ratio of 1.22 to the goal
    // of 50, where a median would have hidden the slow one. The undecoded pages are added up over
    // all runs.
    double longest = 0;
    int undecoded = 0;
    for (const TSwitches& run : runs) {
        longest = std::max(longest, run.longest_ms);
        undecoded += run.undecoded;
    }
    d_report.Add_Result(QStringLiteral("%1 longest page switch, background work").arg(flow), longest, switch_goal_ms,
                        QStringLiteral("ms"));
    // The switches per run are taken from the document the last run left open, so this must come
    // before the next new document. The lower bound of 0 keeps an empty document from giving -1.
    d_report.Add_Note(QStringLiteral("%1 %2 runs of %3 switches; %4 switches found their page not decoded yet; goal: "
                                     "ratio at most 1")
                          .arg(flow)
                          .arg(runs.size())
                          .arg(std::max(0, d_driver.Page_Ids().size() - 1))
                          .arg(undecoded));
}

void TImportMeasures::Fresh_Document()
{
    // The document is replaced first and the pool awaited second, so that tasks still running for
    // the old document, or started by the change, are finished before the clock starts.
    d_driver.New_Document();
    QThreadPool::globalInstance()->waitForDone();
}

// The folder is expected without a slash at its end.
QString TImportMeasures::Path(const QString& name) const
{
    return d_folder + QLatin1Char('/') + name;
}
