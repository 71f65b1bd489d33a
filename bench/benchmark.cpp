#include "benchmark.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPointF>
#include <QSize>
#include <QThread>
#include <QThreadPool>
#include <QTransform>

#include "baselinemarkers.h"
#include "baselines.h"
#include "benchchild.h"
#include "benchfailure.h"
#include "filebaselines.h"
#include "importmeasures.h"
#include "largepage.h"
#include "markerpainter.h"
#include "picturecache.h"
#include "plotboardtest.h"
#include "punchlist.h"
#include "readgrowth.h"
#include "reportmeasures.h"
#include "selectionremoval.h"
#include "syntheticinput.h"

namespace {

constexpr int reindex_first_value = 100;
// The reindex dialog's starting choice, "Next 100X".
constexpr TPageStart reindex_start = TPageStart::Next_100;
// Growth exponents below this count as proportional growth, and a flow whose
// exponent exceeds its baseline's by less than the excess grows like it.
constexpr double linear_exponent_limit = 1.2;

// Selects the line of /proc/self/status that Resident_Mb reads: Now is the resident size at the
// moment of reading, Peak the largest size since the mark was last reset.
enum class Resident
{
    Now,
    Peak
};

// VmRSS or VmHWM of this process.
double Resident_Mb(Resident which)
{
    QFile status(QStringLiteral("/proc/self/status"));
    TBenchFailure::Require(status.open(QIODevice::ReadOnly), QStringLiteral("cannot read /proc/self/status"));
    const QByteArray key = which == Resident::Now ? QByteArrayLiteral("VmRSS:") : QByteArrayLiteral("VmHWM:");
    // Files under /proc report a size of 0, so the loop relies on readLine returning nothing at
    // the end. A blank line within the file would still hold its line break and not stop it.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // What follows the key is padding, a number and the unit kB. The first field after
        // trimming is the number, so 204800 kB gives 200.0.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong() / 1024.0;
    }
    throw TBenchFailure(QStringLiteral("no %1 in /proc/self/status").arg(QString::fromLatin1(key)));
}

// Linux sets the high-water mark back to the present resident size on "5".
void Reset_Peak_Resident()
{
    // QFile buffers the byte; it reaches the kernel at the latest when clear_refs is closed on
    // leaving the function, so before the caller goes on.
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    TBenchFailure::Require(clear_refs.open(QIODevice::WriteOnly) && clear_refs.write("5") == 1,
                           QStringLiteral("cannot reset the resident high-water mark"));
}

} // namespace

// Both timers use the same number of warm-ups, but start-up has its own number of repetitions.
// Measure_Startup relies on the shared warm-up count when it trims its lists.
TBenchmark::TBenchmark(const TBenchSizes& sizes, const QString& program)
    : d_sizes(sizes),
      d_program(program),
      d_timer(sizes.warm_ups, sizes.repetitions),
      d_startup_timer(sizes.warm_ups, sizes.startup_repetitions)
{
    // Path places the run's files in this folder, so without it no measurement could start.
    TBenchFailure::Require(d_folder.isValid(), QStringLiteral("no temporary folder"));
}

// Defined in this source file, where plotboardtest.h makes TPlotboardTest a complete type, which
// destroying what d_driver points to requires.
TBenchmark::~TBenchmark() = default;

void TBenchmark::Run()
{
    d_report.Print_Heading(QStringLiteral("Input: %1 photo-like pictures of %2 x %3 in %4; %5 cores")
                               .arg(d_sizes.page_count)
                               .arg(d_sizes.page_width)
                               .arg(d_sizes.page_height)
                               .arg(d_folder.path())
                               .arg(QThreadPool::globalInstance()->maxThreadCount()));
    Make_Pictures();
    d_driver = std::make_unique<TPlotboardTest>();
    Measure_Save();
    Measure_Open();
    Measure_Page_Display();
    Measure_Selection_Removal();
    Measure_Pdf_Export();
    Measure_Compact_Pdf_Export();
    TReportMeasures reports(*d_driver, d_timer, d_report, d_sizes, d_folder.path());
    reports.Measure_Original_Report(d_pictures);
    Measure_Image_Export();
    Measure_Reindex();
    Measure_Undo_Move();
    Measure_Undo_Remove_Pages();
    Measure_Page_Switch();
    Measure_Imports();
    Measure_Read_Growth();
    Measure_Large_Page();
    Measure_Punch_List();
    d_driver.reset();
    Measure_Peak_Memory();
    Measure_Startup();
    d_report.Print_Summary();
}

void TBenchmark::Make_Pictures()
{
    const QSize size(d_sizes.page_width, d_sizes.page_height);
    qint64 png_bytes = 0;
    for (int index = 0; index < d_sizes.page_count; ++index) {
        const QImage picture = TSyntheticInput::Make_Picture(size, static_cast<quint32>(index + 1));
        const QString file_name = Path(QStringLiteral("picture_%1.png").arg(index + 1));
        TBenchFailure::Require(picture.save(file_name, "PNG"), QStringLiteral("cannot write ") + file_name);
        QFile file(file_name);
        TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read ") + file_name);
        d_picture_files_bytes.push_back(file.readAll());
        png_bytes += d_picture_files_bytes.back().size();
        d_pictures.push_back(picture);
        d_picture_files << file_name;
    }
    d_photo_files = TImportMeasures::Write_Photos(d_pictures, d_folder.path());
    const double raw_bytes = 3.0 * size.width() * size.height() * d_sizes.page_count;
    d_report.Add_Note(QStringLiteral("input PNG files: %1 MB, %2 % of the raw 24-bit pixels")
                          .arg(png_bytes / 1.0e6, 0, 'f', 1)
                          .arg(100.0 * png_bytes / raw_bytes, 0, 'f', 0));
}

// A new document of one page per picture with the given numbers of markers,
// the first page shown, nothing unsaved.
void TBenchmark::Build_Document(const QStringList& pictures, const std::vector<int>& markers_per_page)
{
    // Starting from a new document makes this usable as the preparation of a repeated run: pages
    // and markers of the run before do not pile up.
    d_driver->New_Document();
    d_driver->Import_Pictures(pictures);
    const QList<int> page_ids = d_driver->Page_Ids();
    const QSize size(d_sizes.page_width, d_sizes.page_height);
    for (int index = 0; index < page_ids.size(); ++index) {
        // Counts are matched to pages by position. A list shorter than the pages makes at() throw
        // instead of leaving pages without markers.
        const int count = markers_per_page.at(static_cast<std::size_t>(index));
        d_driver->Add_Items(page_ids.at(index),
                            TSyntheticInput::Make_Items(count, size, static_cast<quint32>(1000 + index)));
    }
    // Needs at least one page, so the list of pictures must not be empty.
    d_driver->Show_Page(page_ids.first());
}

// The photos imported at once, as the Import command takes the files chosen
// in its dialog, with the numbers of markers, the first page shown.
void TBenchmark::Build_Photo_Document(const std::vector<int>& markers_per_page)
{
    d_driver->New_Document();
    d_driver->Import_Files(d_photo_files);
    const QList<int> page_ids = d_driver->Page_Ids();
    const QSize size(d_sizes.page_width, d_sizes.page_height);
    for (int index = 0; index < page_ids.size(); ++index)
        d_driver->Add_Items(page_ids.at(index),
                            TSyntheticInput::Make_Items(markers_per_page.at(static_cast<std::size_t>(index)), size,
                                                        static_cast<quint32>(1000 + index)));
    d_driver->Show_Page(page_ids.first());
}

// The import and the first save are timed together, with the decoding that
// the import started in the background: the photos' JPEG bytes are kept as
// they came, so the save writes them and nothing is encoded.
void TBenchmark::Measure_Save()
{
    d_report.Print_Heading(QStringLiteral("1. Import of the %1 JPEG photos with %2 markers each and the first save "
                                          "(File_Save), until the import's decoding is done; baseline: reading and "
                                          "decoding the photos in parallel on %3 threads while saving as many bytes "
                                          "through QSaveFile, committed")
                               .arg(d_photo_files.size())
                               .arg(d_sizes.document_markers)
                               .arg(QThreadPool::globalInstance()->maxThreadCount()));
    const QString photo_document = Path(QStringLiteral("photos-marked.plotsheet"));
    const std::vector<int> markers(static_cast<std::size_t>(d_sizes.page_count), d_sizes.document_markers);
    const double flow = d_timer.Median_Ms(
        [this]() {
            d_driver->New_Document();
            QThreadPool::globalInstance()->waitForDone();
            TFileBaselines::Settle_Disk();
        },
        [this, &markers, &photo_document]() {
            Build_Photo_Document(markers);
            d_driver->Save(photo_document);
            QThreadPool::globalInstance()->waitForDone();
        });
    for (const int page_id : d_driver->Page_Ids())
        TBenchFailure::Require(d_driver->Is_Decoded(page_id), QStringLiteral("a photo was not decoded"));
    const qint64 saved = QFile(photo_document).size();
    const QString copy_file = Path(QStringLiteral("photos-marked-copy.plotsheet"));
    std::vector<QImage> kept;
    const double baseline = d_timer.Median_Ms(
        [&kept]() {
            kept.clear();
            TFileBaselines::Settle_Disk();
        },
        [this, &kept, &copy_file, saved]() {
            kept = TFileBaselines::Decode_While_Saving(d_photo_files, copy_file, saved);
        });
    kept.clear();
    d_report.Add_Result(QStringLiteral("1 import and first save"), flow, baseline, QStringLiteral("ms"));
    const double write = d_timer.Median_Ms(TFileBaselines::Settle_Disk,
                                           [&copy_file, saved]() { TFileBaselines::Save_Bytes(copy_file, saved); });
    d_report.Add_Note(QStringLiteral("1 document file: %1 MB; saving its bytes alone through QSaveFile: %2 ms, ratio "
                                     "%3 (goal at most 1.2)")
                          .arg(saved / 1.0e6, 0, 'f', 1)
                          .arg(write, 0, 'f', 1)
                          .arg(flow / write, 0, 'f', 2));
    QFile::remove(photo_document);
    QFile::remove(copy_file);

    d_document_file = Path(QStringLiteral("document.plotsheet"));
    Build_Document(d_picture_files, markers);
    d_driver->Save(d_document_file);
    Measure_Resave();
}

// Both sides start with no changed file pages left to write: the disk is
// what these flows wait for. The settled save starts with every background
// decoding of the open done, the save right after the open at once.
void TBenchmark::Measure_Resave()
{
    d_report.Print_Heading(QStringLiteral("1b. Save of the document of %1 opened and not changed, once the open's "
                                          "decoding is done, and right after the open; baseline: copying the file "
                                          "through QSaveFile, committed")
                               .arg(Pages_Text()));
    const QString copy_file = Path(QStringLiteral("document-copy.plotsheet"));
    const double settled = d_timer.Median_Ms(
        [this]() {
            d_driver->Open(d_document_file);
            QThreadPool::globalInstance()->waitForDone();
            TFileBaselines::Settle_Disk();
        },
        [this, &copy_file]() { d_driver->Save(copy_file); });
    const double right_after = d_timer.Median_Ms(
        [this]() {
            d_driver->New_Document();
            QThreadPool::globalInstance()->waitForDone();
            TFileBaselines::Settle_Disk();
            d_driver->Open(d_document_file);
        },
        [this, &copy_file]() { d_driver->Save(copy_file); });
    const double copy = d_timer.Median_Ms(
        TFileBaselines::Settle_Disk, [this, &copy_file]() { TFileBaselines::Copy_File(d_document_file, copy_file); });
    d_report.Add_Result(QStringLiteral("1b save opened document"), settled, copy, QStringLiteral("ms"));
    d_report.Add_Result(QStringLiteral("1c save right after the open"), right_after, copy, QStringLiteral("ms"));
    const qint64 size = QFile(d_document_file).size();
    const double write = d_timer.Median_Ms([&copy_file, size]() { TFileBaselines::Write_Bytes(copy_file, size); });
    d_report.Add_Note(QStringLiteral("1b the same bytes with QFile, not synced: %1 ms, ratio %2")
                          .arg(write, 0, 'f', 1)
                          .arg(settled / write, 0, 'f', 2));
    QFile::remove(copy_file);
    d_driver->Open(d_document_file);
}

// The open reads the pages' records and the first page's picture, which it
// decodes; the other pictures' bytes are read as their records go by.
void TBenchmark::Measure_Open()
{
    d_report.Print_Heading(
        QStringLiteral("2. Open (Read_Document) of that document until its first page shows; baseline: reading "
                       "the file with QFile up to the end of the first page's picture and decoding it"));
    const QByteArray picture = d_driver->Picture_Bytes(d_driver->Page_Ids().first());
    QFile file(d_document_file);
    TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot read ") + d_document_file);
    const qint64 offset = file.readAll().indexOf(picture);
    file.close();
    TBenchFailure::Require(offset >= 0, QStringLiteral("the first page's picture is not in the file"));
    const double flow = d_timer.Median_Ms([this]() { d_driver->Open(d_document_file); });
    const double baseline = d_timer.Median_Ms(
        [this, offset, &picture]() { TFileBaselines::Read_Block_And_Decode(d_document_file, offset, picture.size()); });
    d_report.Add_Result(QStringLiteral("2 open document"), flow, baseline, QStringLiteral("ms"));
}

// Each page is shown coming from a page without markers, so that the time
// is that page's own and not the clearing of the one before.
void TBenchmark::Measure_Page_Display()
{
    d_report.Print_Heading(QStringLiteral("3. Show a page (Page_Selection_Changed, with the repaint) by marker count, "
                                          "and Select All on it (Edit_Select_All, with the repaint); "
                                          "baseline: drawing that many outlines and numbers with QPainter"));
    std::vector<int> markers = d_sizes.marker_counts;
    markers.push_back(0);
    QStringList pictures;
    for (std::size_t index = 0; index < markers.size(); ++index)
        pictures << d_picture_files.first();
    Build_Document(pictures, markers);
    const QList<int> page_ids = d_driver->Page_Ids();
    const int empty_page = page_ids.last();
    const std::vector<TBenchPage> pages = d_driver->Pages();
    const TBaselineMarkers baseline_markers(d_driver->Label_Size(), d_driver->Label_Color());
    d_driver->Show_Page(page_ids.first());
    const QSize view_size = d_driver->View_Size();
    const QTransform view = d_driver->View_Transform();

    std::vector<double> flow_times;
    std::vector<double> baseline_times;
    for (std::size_t index = 0; index < d_sizes.marker_counts.size(); ++index) {
        const int page_id = page_ids.at(static_cast<int>(index));
        const double flow = d_timer.Median_Ms([this, empty_page]() { d_driver->Show_Page(empty_page); },
                                              [this, page_id]() { d_driver->Show_Page(page_id); });
        const std::vector<TDataItem>& items = pages.at(index).items;
        const double baseline = d_timer.Median_Ms(
            [&baseline_markers, &items, &view_size, &view]() { baseline_markers.Paint_All(items, view_size, view); });
        d_report.Add_Result(QStringLiteral("3 show page, %1 markers").arg(d_sizes.marker_counts.at(index)), flow,
                            baseline, QStringLiteral("ms"));
        const double select_all =
            d_timer.Median_Ms([this]() { d_driver->Select_Items({}); }, [this]() { d_driver->Select_All(); });
        d_report.Add_Result(QStringLiteral("3b Select All, %1 markers").arg(d_sizes.marker_counts.at(index)),
                            select_all, baseline, QStringLiteral("ms"));
        flow_times.push_back(flow);
        baseline_times.push_back(baseline);
    }
    Report_Growth(flow_times, baseline_times);
}

void TBenchmark::Measure_Selection_Removal()
{
    TSelectionRemoval(*d_driver, d_timer, d_report, d_picture_files.first(),
                      QSize(d_sizes.page_width, d_sizes.page_height))
        .Measure(d_sizes.removal_counts);
}

// The exponent k of time ~ markers^k between neighbouring counts: 1 is
// proportional growth, 2 quadratic. The baseline's exponent tells apart the
// program's own growth from the machine's (painting many pictures also grows
// a little faster than linearly once they no longer fit the caches).
void TBenchmark::Report_Growth(const std::vector<double>& flow_ms, const std::vector<double>& baseline_ms)
{
    const std::vector<int>& counts = d_sizes.marker_counts;
    // The slope between two points on logarithmic scales. From 100 to 1000 markers, times of 2 and
    // 20 ms give log 10 / log 10 = 1, while 2 and 200 ms give 2. It needs an index of at least 1,
    // counts above zero and neighbouring counts that differ.
    const auto exponent = [&counts](const std::vector<double>& times, std::size_t index) {
        return std::log(times[index] / times[index - 1])
               / std::log(static_cast<double>(counts[index]) / counts[index - 1]);
    };
    QStringList per_marker;
    QStringList exponents;
    bool linear = true;
    bool like_baseline = true;
    for (std::size_t index = 0; index < counts.size(); ++index) {
        // The factor 1000 turns milliseconds into microseconds: 5 ms at 100 markers is 50 us per
        // marker.
        per_marker << QStringLiteral("%1 us at %2 (baseline %3)")
                          .arg(1000.0 * flow_ms[index] / counts[index], 0, 'f', 1)
                          .arg(counts[index])
                          .arg(1000.0 * baseline_ms[index] / counts[index], 0, 'f', 1);
        // The first count has no neighbour before it, so it adds a time per marker but no
        // exponent.
        if (index == 0)
            continue;
        const double flow_exponent = exponent(flow_ms, index);
        const double baseline_exponent = exponent(baseline_ms, index);
        exponents << QStringLiteral("%1 (baseline %2) from %3 to %4")
                         .arg(flow_exponent, 0, 'f', 2)
                         .arg(baseline_exponent, 0, 'f', 2)
                         .arg(counts[index - 1])
                         .arg(counts[index]);
        // One step at or above the limit is enough to clear the flag for good, so a good average
        // cannot hide a single steep step.
        linear = linear && flow_exponent < linear_exponent_limit;
        // The allowed excess is 1.2 - 1.0 = 0.2. A flow exponent of 1.3 against a baseline of 1.15
        // is not linear, but its excess of 0.15 still counts as growing like the baseline.
        like_baseline = like_baseline && flow_exponent - baseline_exponent < linear_exponent_limit - 1.0;
    }
    // Linear is asked first, so the comparison with the baseline decides just for flows that
    // failed it. With a single count no step is compared, both flags stay true and the verdict is
    // linear growth.
    const QString verdict = linear ? QStringLiteral("grows about linearly")
                            : like_baseline
                                ? QStringLiteral("grows faster than linearly, but no faster than its baseline")
                                : QStringLiteral("grows faster than linearly and faster than its baseline");
    d_report.Add_Note(QStringLiteral("3 growth: time per marker %1; exponent %2 (1 = linear, 2 = quadratic): %3")
                          .arg(per_marker.join(QStringLiteral(", ")), exponents.join(QStringLiteral(", ")), verdict));
}

// The report stores its pictures losslessly; the baseline does the same, and
// a note gives what Qt's default (JPEG where smaller) would cost instead.
void TBenchmark::Measure_Pdf_Export()
{
    d_report.Print_Heading(
        QStringLiteral("4. PDF export (TPdfExport) of the %1-page document; "
                       "baseline: drawing its rendered pictures into a QPrinter at the report's resolution, "
                       "lossless like the report")
            .arg(d_sizes.page_count));
    d_driver->Open(d_document_file);
    const std::vector<QPixmap> pictures = d_driver->Rendered_Pages();
    const TPdfOptions options = d_driver->Pdf_Options();
    const QString flow_file = Path(QStringLiteral("flow.pdf"));
    const QString baseline_file = Path(QStringLiteral("baseline.pdf"));
    const QString lossy_file = Path(QStringLiteral("baseline_lossy.pdf"));
    const double flow = d_timer.Median_Ms([this, &flow_file]() { d_driver->Export_Pdf(flow_file); });
    const double baseline = d_timer.Median_Ms([&pictures, &baseline_file, &options]() {
        TBaselines::Draw_Into_Printer(pictures, baseline_file, options, true);
    });
    const double lossy = d_timer.Median_Ms(
        [&pictures, &lossy_file, &options]() { TBaselines::Draw_Into_Printer(pictures, lossy_file, options, false); });
    d_report.Add_Result(QStringLiteral("4 PDF export"), flow, baseline, QStringLiteral("ms"));
    d_report.Add_Note(QStringLiteral("4 resolution code %1: report %2 MB, baseline %3 MB; with Qt's default image "
                                     "compression the baseline takes %4 ms for %5 MB")
                          .arg(static_cast<int>(options.resolution))
                          .arg(QFile(flow_file).size() / 1.0e6, 0, 'f', 1)
                          .arg(QFile(baseline_file).size() / 1.0e6, 0, 'f', 1)
                          .arg(lossy, 0, 'f', 1)
                          .arg(QFile(lossy_file).size() / 1.0e6, 0, 'f', 1));
}

// The compact report against its pictures scaled to the report's size and
// encoded as JPEG, in parallel, as the report stores them under its markers:
// its size goal is at most 1.3 times their bytes.
void TBenchmark::Measure_Compact_Pdf_Export()
{
    d_report.Print_Heading(
        QStringLiteral("4c. Compact PDF export (TPdfExport, JPEG pictures under drawn markers) of "
                       "the %1-page document; baseline: its pictures scaled to the report's size and encoded "
                       "as JPEG of the report's quality, in parallel on %2 threads")
            .arg(d_sizes.page_count)
            .arg(QThreadPool::globalInstance()->maxThreadCount()));
    TPdfOptions options = d_driver->Pdf_Options();
    options.pictures = TPdfPictures(1);
    const QString flow_file = Path(QStringLiteral("flow_compact.pdf"));
    qint64 jpeg_bytes = 0;
    const double flow = d_timer.Median_Ms([this, &flow_file, &options]() { d_driver->Export_Pdf(flow_file, options); });
    const double baseline = d_timer.Median_Ms(
        [this, &options, &jpeg_bytes]() { jpeg_bytes = TBaselines::Scale_And_Encode_Jpegs(d_pictures, options); });
    d_report.Add_Result(QStringLiteral("4c compact PDF export"), flow, baseline, QStringLiteral("ms"));
    const qint64 compact_bytes = QFile(flow_file).size();
    d_report.Add_Note(
        QStringLiteral("4c compact report %1 MB (lossless report %2 MB); the pictures at the report's size as JPEG: "
                       "%3 MB; ratio %4 (goal at most 1.3)")
            .arg(compact_bytes / 1.0e6, 0, 'f', 2)
            .arg(QFile(Path(QStringLiteral("flow.pdf"))).size() / 1.0e6, 0, 'f', 2)
            .arg(jpeg_bytes / 1.0e6, 0, 'f', 2)
            .arg(double(compact_bytes) / jpeg_bytes, 0, 'f', 2));
}

void TBenchmark::Measure_Image_Export()
{
    d_report.Print_Heading(QStringLiteral("5. PNG export (TImageExport) of the %1-page document; "
                                          "baseline: drawing the outlines and numbers on each picture and saving "
                                          "it as PNG, a task per page in parallel with QtConcurrent")
                               .arg(d_sizes.page_count));
    const std::vector<TBenchPage> pages = d_driver->Pages();
    const TBaselineMarkers baseline_markers(d_driver->Label_Size(), d_driver->Label_Color());
    const QString flow_folder = Path(QStringLiteral("export_flow"));
    const QString baseline_folder = Path(QStringLiteral("export_baseline"));
    const double flow = d_timer.Median_Ms([this, &flow_folder]() { Fresh_Folder(flow_folder); },
                                          [this, &flow_folder]() { d_driver->Export_Images(flow_folder); });
    const double baseline = d_timer.Median_Ms([this, &baseline_folder]() { Fresh_Folder(baseline_folder); },
                                              [&pages, &baseline_markers, &baseline_folder]() {
                                                  TBaselines::Render_And_Save(pages, baseline_markers, baseline_folder);
                                              });
    d_report.Add_Result(QStringLiteral("5 PNG export"), flow, baseline, QStringLiteral("ms"));
    Fresh_Folder(flow_folder);
    const double before = Resident_Mb(Resident::Now);
    Reset_Peak_Resident();
    d_driver->Export_Images(flow_folder);
    const double peak = Resident_Mb(Resident::Peak);
    d_report.Add_Note(QStringLiteral("5 peak resident memory added by the export: %1 MB on %2 threads, a peak of %3 MB "
                                     "in all")
                          .arg(peak - before, 0, 'f', 0)
                          .arg(QThreadPool::globalInstance()->maxThreadCount())
                          .arg(peak, 0, 'f', 0));
    Fresh_Folder(flow_folder);
    Fresh_Folder(baseline_folder);
}

// Renumbering and its undo change the values of every page's items and redraw
// the shown page's markers and list entries in place. Every timed renumbering
// starts from the values before it, the one before undone untimed, and every
// timed undo from the renumbered values, redone untimed.
void TBenchmark::Measure_Reindex()
{
    d_report.Print_Heading(
        QStringLiteral("6. Renumber all pages (Edit_Reindex, dialog answered) of %1, %2 markers each, "
                       "then undo it (Edit > Undo); baseline: the model's renumbering (TRenumbering) "
                       "setting the same values in the pages' items and drawing the shown page's outlines and numbers "
                       "with QPainter")
            .arg(Pages_Text())
            .arg(d_sizes.reindex_markers));
    Build_Document(d_picture_files,
                   std::vector<int>(static_cast<std::size_t>(d_sizes.page_count), d_sizes.reindex_markers));
    const QList<int> page_ids = d_driver->Page_Ids();
    const int value_before = d_driver->First_Item_Value(page_ids.first());
    const TData before = d_driver->Document();
    TData renumbered = before;
    const TBaselineMarkers baseline_markers(d_driver->Label_Size(), d_driver->Label_Color());
    const QSize view_size = d_driver->View_Size();
    const QTransform view = d_driver->View_Transform();

    d_driver->Reindex_All_Pages(reindex_first_value);
    const double flow = d_timer.Median_Ms([this]() { d_driver->Undo(); },
                                          [this]() { d_driver->Reindex_All_Pages(reindex_first_value); });
    TBenchFailure::Require(d_driver->First_Item_Value(page_ids.first()) == reindex_first_value,
                           QStringLiteral("renumbering did not give the first item the first value"));
    d_driver->Undo();
    const double undo = d_timer.Median_Ms([this]() { d_driver->Redo(); }, [this]() { d_driver->Undo(); });
    TBenchFailure::Require(d_driver->First_Item_Value(page_ids.first()) == value_before,
                           QStringLiteral("undoing the renumbering did not give the first item its value back"));
    const double baseline =
        d_timer.Median_Ms([&before, &renumbered, &baseline_markers, &page_ids, &view_size, &view]() {
            TBaselines::Renumber(before, renumbered, reindex_first_value, reindex_start);
            baseline_markers.Paint_All(renumbered.Get_Page(page_ids.first())->data_items, view_size, view);
        });
    TBenchFailure::Require(renumbered.Get_Page(page_ids.first())->data_items.front().value == reindex_first_value,
                           QStringLiteral("the baseline's renumbering did not give the first item the first value"));
    d_report.Add_Result(QStringLiteral("6 renumber all pages"), flow, baseline, QStringLiteral("ms"));
    d_report.Add_Result(QStringLiteral("6 undo the renumbering"), undo, baseline, QStringLiteral("ms"));
}

// A marker of the shown page of that document moved as a drag moves it, and
// the move undone, each time a real change: every move goes a few pixels
// from where the marker is, forth and back in turn, and every timed undo
// follows an untimed move.
void TBenchmark::Measure_Undo_Move()
{
    d_report.Print_Heading(QStringLiteral("11. Undo a move (Edit > Undo) on a page of %1 markers; "
                                          "baseline: the move itself, as the drag's release makes it")
                               .arg(d_sizes.reindex_markers));
    const int page_id = d_driver->Page_Ids().first();
    // Any marker would do; the first one of the first page exists when the document has at least
    // one marker per page.
    const int item_id = d_driver->Pages().front().items.front().id;
    int moves = 0;
    QPointF before_move;
    // Odd moves add (3, 2) and even ones subtract it. From (100, 50) the first goes to (103, 52)
    // and the second back, so the marker never drifts off over many runs. The position before each
    // move is kept outside the function for the check after the undo.
    const auto move = [this, page_id, item_id, &moves, &before_move]() {
        before_move = d_driver->Item_Position(page_id, item_id);
        d_driver->Move_Item(item_id, before_move + QPointF(3, 2) * (++moves % 2 == 0 ? -1 : 1));
    };
    // Here the move itself is timed; in the next call the same function is the untimed preparation
    // and the undo is timed.
    const double baseline = d_timer.Median_Ms(move);
    const double flow = d_timer.Median_Ms(move, [this]() { d_driver->Undo(); });
    // The last pair of calls was a move and its undo, so the marker must stand where before_move
    // was read.
    TBenchFailure::Require(d_driver->Item_Position(page_id, item_id) == before_move,
                           QStringLiteral("the undo did not put the marker back"));
    d_report.Add_Result(QStringLiteral("11 undo a move"), flow, baseline, QStringLiteral("ms"));
}

// The removed pages stay in the history with their pictures shared, so that
// neither the removal nor its undo copies a picture. The peak is measured from
// a reset of the process's resident high-water mark.
void TBenchmark::Measure_Undo_Remove_Pages()
{
    d_report.Print_Heading(QStringLiteral("12. Remove all %1 (the page panel's Remove, answered Yes) and undo it; "
                                          "peak resident memory added")
                               .arg(Pages_Text()));
    const int pages = d_driver->Page_Ids().size();
    const double peak = d_timer.Median_Of([this, pages]() {
        const double before = Resident_Mb(Resident::Now);
        Reset_Peak_Resident();
        d_driver->Remove_All_Pages();
        d_driver->Undo();
        TBenchFailure::Require(d_driver->Page_Ids().size() == pages,
                               QStringLiteral("the undo did not bring the pages back"));
        return Resident_Mb(Resident::Peak) - before;
    });
    d_report.Add_Figure(QStringLiteral("12 peak memory added by remove and undo"), peak, QStringLiteral("MB"));
}

void TBenchmark::Measure_Imports()
{
    TImportMeasures imports(*d_driver, d_timer, d_report, d_sizes, d_folder.path(), d_photo_files);
    imports.Measure_Photo_Import();
    imports.Measure_Save_After_Photo_Import();
    imports.Measure_Pdf_Import();
}

void TBenchmark::Measure_Read_Growth()
{
    // Works with this benchmark's driver, so it has to run before Run destroys the driver. It gets
    // the folder and the program's path as well.
    TReadGrowth growth(*d_driver, d_timer, d_report, d_folder.path(), d_program);
    growth.Measure_Items(d_sizes.read_item_counts);
    growth.Measure_Pages(d_sizes.read_page_counts);
}

// The cache's budget holds a third of the pictures, so that showing them
// all lets the least recently used go. The goal is at most the budget, the
// kept bytes of every picture and 1.2 times one decoded picture, for the one
// being decoded while the cache is full.
// A page of the most markers the page display is measured with, shown
// afresh after another so that the view and the list hold its items.
void TBenchmark::Measure_Punch_List()
{
    const int count = d_sizes.marker_counts.back();
    Build_Document(d_picture_files.mid(0, 2), {count, 0});
    const int page_id = d_driver->Page_Ids().first();
    d_driver->Show_Page(d_driver->Page_Ids().last());
    d_driver->Show_Page(page_id);
    d_driver->Show_Actual_Size();
    const std::vector<TDataItem> items = d_driver->Pages().front().items;
    TPunchListBench bench(*d_driver, d_timer, d_report);
    bench.Measure_Search(items);
    bench.Measure_Status_Change(page_id, items, d_sizes.reindex_markers);
}

void TBenchmark::Measure_Large_Page()
{
    TLargePage(*d_driver, d_timer, d_report, d_folder.path(), d_program).Measure(d_sizes.large_page_items);
}

void TBenchmark::Measure_Peak_Memory()
{
    d_report.Print_Heading(
        QStringLiteral("7. Peak resident memory (VmHWM) a fresh process adds by opening the document and showing "
                       "each page once, with pictures' memory for a third of them; baseline: that memory, the bytes "
                       "the pictures keep and 1.2 decoded pictures"));
    const qint64 budget = Decoded_Picture_Bytes() * std::max(1, d_sizes.page_count / 3);
    TBenchChild::TPeakMemory memory;
    const double added = d_timer.Median_Of([this, &memory, budget]() {
        memory = TBenchChild::Peak_Memory(d_program, d_document_file, budget);
        return memory.after_open_mb - memory.before_open_mb;
    });
    const double budget_mb = budget / (1024.0 * 1024.0);
    const double goal = budget_mb + memory.kept_mb + 1.2 * memory.picture_mb;
    d_report.Add_Result(QStringLiteral("7 peak memory added by open and showing every page"), added, goal,
                        QStringLiteral("MB"));
    d_report.Add_Note(QStringLiteral("7 pictures' memory %1 MB for %2 decoded pictures of %3 MB each, kept bytes "
                                     "%4 MB; peak before opening %5 MB (Qt and the window); goal: ratio at most 1")
                          .arg(budget_mb, 0, 'f', 1)
                          .arg(d_sizes.page_count)
                          .arg(memory.picture_mb, 0, 'f', 1)
                          .arg(memory.kept_mb, 0, 'f', 1)
                          .arg(memory.before_open_mb, 0, 'f', 1));
}

// The page shown is the first, whose pixels went while other pages were
// shown: the cache holds two pictures, and the pages shown before each timed
// run are far from the first, so that none decoded it in the background.
void TBenchmark::Measure_Page_Switch()
{
    d_report.Print_Heading(QStringLiteral("13. Show a page (Page_Selection_Changed, with the repaint) whose pixels "
                                          "must be decoded again; baseline: decoding its PNG bytes with Qt"));
    d_driver->Open(d_document_file);
    const QList<int> page_ids = d_driver->Page_Ids();
    const int page_id = page_ids.first();
    const QByteArray bytes = d_driver->Picture_Bytes(page_id);
    TPictureCache& cache = TPictureCache::Instance();
    const qint64 budget = cache.Budget();
    cache.Set_Budget(2 * Decoded_Picture_Bytes());
    const double flow = d_timer.Median_Ms(
        [this, &page_ids, page_id]() {
            for (int index = page_ids.size() / 2; index < page_ids.size(); ++index)
                d_driver->Show_Page(page_ids.at(index));
            QThreadPool::globalInstance()->waitForDone();
            TBenchFailure::Require(!d_driver->Is_Decoded(page_id),
                                   QStringLiteral("the first page's pixels stayed in the cache"));
        },
        [this, page_id]() { d_driver->Show_Page(page_id); });
    cache.Set_Budget(budget);
    const double baseline = d_timer.Median_Ms([&bytes]() {
        TBenchFailure::Require(!QImage::fromData(bytes, "PNG").isNull(), QStringLiteral("baseline: cannot decode"));
    });
    d_report.Add_Result(QStringLiteral("13 show a page decoded again"), flow, baseline, QStringLiteral("ms"));
    d_report.Add_Note(QStringLiteral("13 goal: ratio at most 1.3"));
}

// The pixels of one page's picture as the PNG decoder gives them.
qint64 TBenchmark::Decoded_Picture_Bytes() const
{
    return d_pictures.front().sizeInBytes();
}

// Each start-up is timed until the child reports its window shown and the
// event loop idle; a note gives the times until the child had ended, which
// add the window's destruction and the process's exit. Every run starts the
// window, the same widgets built with Qt alone and the bare window, so that a
// change in the load of the shared machine reaches all alike; the median of
// the runs' own ratios is noted.
void TBenchmark::Measure_Startup()
{
    d_report.Print_Heading(QStringLiteral("8. Start-up to the shown main window, whole process started from a small "
                                          "process; baseline: the same with a bare QMainWindow"));
    std::vector<TBenchChild::TStartup> flow_runs;
    std::vector<TBenchChild::TStartup> reference_runs;
    std::vector<TBenchChild::TStartup> baseline_runs;
    const double run_ratio = d_startup_timer.Median_Of([this, &flow_runs, &reference_runs, &baseline_runs]() {
        flow_runs.push_back(TBenchChild::Startup(d_program, TBenchChild::TWindow::Program));
        reference_runs.push_back(TBenchChild::Startup(d_program, TBenchChild::TWindow::Reference));
        baseline_runs.push_back(TBenchChild::Startup(d_program, TBenchChild::TWindow::Bare));
        return flow_runs.back().shown_ms / baseline_runs.back().shown_ms;
    });
    // The timer runs the warm-ups first; they are left out.
    for (std::vector<TBenchChild::TStartup>* runs : {&flow_runs, &reference_runs, &baseline_runs})
        runs->erase(runs->begin(), runs->begin() + d_sizes.warm_ups);
    const auto median = [](const std::vector<TBenchChild::TStartup>& runs, double TBenchChild::TStartup::*time) {
        std::vector<double> times;
        for (const TBenchChild::TStartup& run : runs)
            times.push_back(run.*time);
        return TBenchTimer::Median(times);
    };
    const double flow_shown = median(flow_runs, &TBenchChild::TStartup::shown_ms);
    const double reference_shown = median(reference_runs, &TBenchChild::TStartup::shown_ms);
    const double baseline_shown = median(baseline_runs, &TBenchChild::TStartup::shown_ms);
    d_report.Add_Result(QStringLiteral("8 start-up"), flow_shown, baseline_shown, QStringLiteral("ms"));
    const double flow_end = median(flow_runs, &TBenchChild::TStartup::ended_ms);
    const double baseline_end = median(baseline_runs, &TBenchChild::TStartup::ended_ms);
    d_report.Add_Note(QStringLiteral("8 median of the runs' own ratios %1; until the child had ended: %2 ms, "
                                     "baseline %3 ms, ratio %4")
                          .arg(run_ratio, 0, 'f', 2)
                          .arg(flow_end, 0, 'f', 1)
                          .arg(baseline_end, 0, 'f', 1)
                          .arg(flow_end / baseline_end, 0, 'f', 2));
    d_report.Add_Note(QStringLiteral("8 the same widgets built with Qt alone, without settings, document or "
                                     "connections: %1 ms, %2 x the bare window; the program's window is %3 x it")
                          .arg(reference_shown, 0, 'f', 1)
                          .arg(reference_shown / baseline_shown, 0, 'f', 2)
                          .arg(flow_shown / reference_shown, 0, 'f', 2));
}

// Joins the name to the temporary folder's path. It creates nothing, so a caller may ask for a
// file or folder that does not exist yet.
QString TBenchmark::Path(const QString& name) const
{
    return d_folder.filePath(name);
}

// An empty folder of that path, so that every export run writes anew and the
// runs do not fill the disk.
void TBenchmark::Fresh_Folder(const QString& path) const
{
    // Before the first run there is no such folder and nothing to remove. The check on the next
    // line makes sure that the folder exists when the export starts.
    QDir(path).removeRecursively();
    TBenchFailure::Require(QDir().mkpath(path), QStringLiteral("cannot make ") + path);
}

// The wording shared by several headings, for example "10 pages of 4000 x 3000".
QString TBenchmark::Pages_Text() const
{
    return QStringLiteral("%1 pages of %2 x %3")
        .arg(d_sizes.page_count)
        .arg(d_sizes.page_width)
        .arg(d_sizes.page_height);
}
