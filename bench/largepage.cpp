#include "largepage.h"

#include <vector>

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QSize>

#include "benchchild.h"
#include "benchdocument.h"
#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "data.h"
#include "document.h"
#include "documentopen.h"
#include "plotboardtest.h"
#include "progress.h"
#include "syntheticinput.h"

namespace {

const QSize picture_size(1600, 1200);
constexpr quint32 items_seed = 9100;
// What the view and the list may hold per item beyond its data.
constexpr double bytes_goal = 1024.0;
constexpr double bytes_per_kb = 1024.0;
// The documents have the same two pages: the first without items, shown
// when a document opens, and the second with the items or without them.
constexpr int first_page = 1;
constexpr int items_page = 2;

} // namespace

TLargePage::TLargePage(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const QString& folder,
                       const QString& program)
    : d_driver(driver),
      d_timer(timer),
      d_report(report),
      d_folder(folder),
      d_program(program)
{}

void TLargePage::Measure(int item_count)
{
    d_report.Print_Heading(
        QStringLiteral("13. A page of %1 items on a %2 x %3 picture, shown in the page view and the item list: "
                       "the resident memory they hold per item, from fresh processes that show the page or not; "
                       "baseline: the memory of the items' data. New (File_New) after it; baseline: destroying "
                       "the items' data alone, as reading the document left it")
            .arg(item_count)
            .arg(picture_size.width())
            .arg(picture_size.height()));
    const QByteArray picture = TBenchDocument::Picture_Png(picture_size);
    const QByteArray no_items = TBenchDocument::Empty_Items_Block();
    const std::vector<TDataItem> items = TSyntheticInput::Make_Items(item_count, picture_size, items_seed);
    const QString items_document = TBenchDocument::Write(Path(QStringLiteral("large_page.plotsheet")),
                                                         {no_items, TBenchDocument::Items_Block(items)}, picture);
    const QString empty_document =
        TBenchDocument::Write(Path(QStringLiteral("large_page_empty.plotsheet")), {no_items, no_items}, picture);
    Measure_Memory(item_count, items_document, empty_document);
    Measure_New(item_count, items_document, empty_document);
    QFile::remove(items_document);
    QFile::remove(empty_document);
}

// The three processes differ by the items' data alone, or by showing the
// items alone: the picture, the window and what reading left behind are
// the same in each.
void TLargePage::Measure_Memory(int item_count, const QString& items_document, const QString& empty_document)
{
    const double without_items_kb = Median_Resident_Kb(empty_document, items_page);
    const double with_items_kb = Median_Resident_Kb(items_document, first_page);
    const double items_shown_kb = Median_Resident_Kb(items_document, items_page);
    const double data_bytes = (with_items_kb - without_items_kb) * bytes_per_kb / item_count;
    const double shown_bytes = (items_shown_kb - with_items_kb) * bytes_per_kb / item_count;
    d_report.Add_Result(QStringLiteral("13 view and list memory per item, %1 items").arg(item_count), shown_bytes,
                        data_bytes, QStringLiteral("bytes"));
    d_report.Add_Note(QStringLiteral("13 the page view and the item list hold %1 bytes per item beyond its data "
                                     "(goal under %2): %3; the items' data %4 bytes per item")
                          .arg(shown_bytes, 0, 'f', 0)
                          .arg(bytes_goal, 0, 'f', 0)
                          .arg(shown_bytes < bytes_goal ? QStringLiteral("met") : QStringLiteral("missed"))
                          .arg(data_bytes, 0, 'f', 0));
}

double TLargePage::Median_Resident_Kb(const QString& document, int page_number) const
{
    return d_timer.Median_Of(
        [this, &document, page_number]() { return TBenchChild::Resident_Kb(d_program, document, page_number); });
}

// Every timed New starts from the page shown afresh; so does every opening
// of the document without items, beside one that starts from that document.
void TLargePage::Measure_New(int item_count, const QString& items_document, const QString& empty_document)
{
    const auto show_items = [this, &items_document]() {
        d_driver.Open(items_document);
        d_driver.Show_Page(d_driver.Page_Ids().last());
    };
    const double flow = d_timer.Median_Ms(show_items, [this]() { d_driver.New_Document(); });
    std::unique_ptr<TReadItems> items;
    const double baseline = d_timer.Median_Ms([&items, &items_document]() { items = Read_Items(items_document); },
                                              [&items]() { items.reset(); });
    d_report.Add_Result(QStringLiteral("13 New after the page of %1 items").arg(item_count), flow, baseline,
                        QStringLiteral("ms"));
    const double open_after_items =
        d_timer.Median_Ms(show_items, [this, &empty_document]() { d_driver.Open(empty_document); });
    const double open_after_empty = d_timer.Median_Ms([this, &empty_document]() { d_driver.Open(empty_document); },
                                                      [this, &empty_document]() { d_driver.Open(empty_document); });
    d_report.Add_Note(QStringLiteral("13 opening a document without items after the page: %1 ms; after that "
                                     "document itself: %2 ms")
                          .arg(open_after_items, 0, 'f', 1)
                          .arg(open_after_empty, 0, 'f', 1));
}

// The items of the document's last page and their index by id, as reading
// the document left them in memory; the rest of the document goes first.
std::unique_ptr<TLargePage::TReadItems> TLargePage::Read_Items(const QString& document_file)
{
    TDocument document;
    TQuietProgress progress;
    const TDocumentRead read = TDocumentOpen::Run(document_file, document, progress);
    TBenchFailure::Require(read.end.Is_Done(), QStringLiteral("cannot read ") + document_file);
    TPageItem page = document.Data().Take_Page(document.Data().Get_Page_Ids().last());
    auto items = std::make_unique<TReadItems>();
    items->items = std::move(page.data_items);
    items->indexes = std::move(page.item_indexes);
    return items;
}

QString TLargePage::Path(const QString& name) const
{
    return d_folder + QLatin1Char('/') + name;
}
