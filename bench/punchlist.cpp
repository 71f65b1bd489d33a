/*
 * Runs each flow in the window through d_driver, checks that it took effect, times a baseline on
 * the same items and hands both medians to d_report. Both measurements work on the one window, so
 * each puts back what it changed: the search empties the field again, the status flow undoes its
 * choice. The page that holds the passed items has to be shown before either is called.
 */
#include "punchlist.h"

#include <QSortFilterProxyModel>
#include <QStringList>
#include <QStringListModel>

#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "itemfilter.h"
#include "markerpainter.h"
#include "plotboardtest.h"

namespace {

// A query that leaves some of the entries: the values holding it.
const QString query = QStringLiteral("12");
// The goals of the two flows against their baselines.
constexpr double search_goal = 2.0;
constexpr double status_goal = 1.5;

// What the search looks through of each entry, as one text.
QStringList Entry_Texts(const std::vector<TDataItem>& items)
{
    QStringList texts;
    texts.reserve(static_cast<int>(items.size()));
    // The number goes in first and the three texts in one pass, so a text that itself holds "%3"
    // stays as it is instead of being taken for a place marker.
    for (const TDataItem& item : items)
        texts << QStringLiteral("%1 %2 %3 %4").arg(item.value).arg(item.text, item.category, item.responsible);
    return texts;
}

int Matching_Count(const std::vector<TDataItem>& items)
{
    // Counts with TItemFilter directly on the items, without the list's model, so that the row
    // count shown in the window has something to be checked against.
    const TItemFilter filter(query, TStatusChoice::All);
    int count = 0;
    for (const TDataItem& item : items)
        count += filter.Accepts(item) ? 1 : 0;
    return count;
}

} // namespace

TPunchListBench::TPunchListBench(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report)
    : d_driver(driver),
      d_timer(timer),
      d_report(report)
{}

// Each timed run types the query into the empty field; clearing it again is
// not timed.
void TPunchListBench::Measure_Search(const std::vector<TDataItem>& items)
{
    d_report.Print_Heading(
        QStringLiteral("20. Typing \"%1\" into the item list's search on a page of %2 items shown at "
                       "its actual size, until the list and the faded markers show; baseline: a "
                       "QSortFilterProxyModel over the same entries' texts (goal: at most %3 x)")
            .arg(query)
            .arg(items.size())
            .arg(search_goal));
    // The field has to be emptied before each run: setting a QLineEdit to the text it already has
    // emits no textChanged, and the run would time little more than a repaint.
    const double flow =
        d_timer.Median_Ms([this]() { d_driver.Type_Search(QString()); }, [this]() { d_driver.Type_Search(query); });
    // The last run leaves the query in the field, so the list is still filtered here.
    TBenchFailure::Require(d_driver.Shown_Entry_Count() == Matching_Count(items),
                           QStringLiteral("the search did not filter the list"));
    d_driver.Type_Search(QString());

    QStringListModel entries(Entry_Texts(items));
    QSortFilterProxyModel proxy;
    // The proxy does not own its source; entries is declared first and so outlives it.
    proxy.setSourceModel(&entries);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    const double baseline = d_timer.Median_Ms([&proxy]() { proxy.setFilterFixedString(QString()); },
                                              [&proxy]() { proxy.setFilterFixedString(query); });
    d_report.Add_Result(QStringLiteral("20 search on %1 items").arg(items.size()), flow, baseline,
                        QStringLiteral("ms"));
}

// The status goes to Done and back by undo; the baseline sets the same
// fields on a copy of the page and paints each changed marker, both ways.
void TPunchListBench::Measure_Status_Change(int page_id, const std::vector<TDataItem>& items, int selected_count)
{
    d_report.Print_Heading(
        QStringLiteral("20b. Choosing the status Done for %1 selected items of %2 in the item panel, "
                       "and undoing it, the page at its actual size; baseline: setting the fields "
                       "in the model and painting the changed markers, both ways (goal: at most "
                       "%3 x)")
            .arg(selected_count)
            .arg(items.size())
            .arg(status_goal));
    std::vector<int> selected;
    // A selected_count above the number of items is cut to it. At least one id must be selected,
    // because selected.back() is read below.
    for (int index = 0; index < selected_count && index < static_cast<int>(items.size()); ++index)
        selected.push_back(items[static_cast<std::size_t>(index)].id);
    d_driver.Select_Items(selected);
    // Choice and undo form one run, so each run starts from the same statuses as the one before.
    const double flow = d_timer.Median_Ms([this]() {
        d_driver.Choose_Status(TItemStatus::Done);
        d_driver.Undo();
        d_driver.Repaint_View();
    });
    // Repeated once outside the timing to check both halves on the last selected item. The second
    // check expects Open, so the items must be Open when passed in.
    d_driver.Choose_Status(TItemStatus::Done);
    TBenchFailure::Require(d_driver.Item_Status(page_id, selected.back()) == TItemStatus::Done,
                           QStringLiteral("the status was not set"));
    d_driver.Undo();
    TBenchFailure::Require(d_driver.Item_Status(page_id, selected.back()) == TItemStatus::Open,
                           QStringLiteral("the status change was not undone"));

    TData data;
    const int copy_id = data.Add_Page();
    for (const TDataItem& item : items)
        data.Insert_Item(copy_id, static_cast<int>(items.size()), item);
    TMarkerStyle style;
    style.label_size = d_driver.Label_Size();
    style.color = d_driver.Label_Color();
    const TMarkerPainter painter(style);
    // Changes a copy of the record and hands it back through Set_Item_Fields. The ids come from
    // the same items that filled the copied page, so Find_Item is dereferenced without a check.
    const auto set_and_paint = [&](TItemStatus status) {
        for (const int id : selected) {
            TDataItem item = *data.Find_Item(copy_id, id);
            Set_Status(item, status);
            data.Set_Item_Fields(copy_id, item);
            painter.Marker_Picture(painter.Marker_Text(item.value, item.text), item.border_type, false, status);
        }
    };
    const double baseline = d_timer.Median_Ms([&]() {
        set_and_paint(TItemStatus::Done);
        set_and_paint(TItemStatus::Open);
    });
    d_report.Add_Result(QStringLiteral("20b status of %1 items and undo").arg(selected_count), flow, baseline,
                        QStringLiteral("ms"));
}
