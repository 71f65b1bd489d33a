/*
 * Times removing a tenth of a page's markers through the driver and judges whether the time grows
 * in proportion to the page. For each marker count, Measure builds a new document with one page of
 * synthetic items, times the removal, and sets it against Without, which does the bare work on a
 * plain vector. The flow times are kept in the order of the counts, and Exponent then compares
 * neighbouring ones. The results go to the report as one line per count and a closing note.
 */
#include "selectionremoval.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QStringList>

#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "plotboardtest.h"
#include "syntheticinput.h"

namespace {

// Growth exponents up to this count as linear.
constexpr double exponent_goal = 1.1;
// Every this many markers one is removed.
constexpr int removed_share = 10;
constexpr double largest_goal_ms = 500;

// Every tenth item's id, spread over the whole page.
std::vector<int> Removed_Ids(const std::vector<TDataItem>& items)
{
    // The first item is among them, so a count that is no multiple of ten rounds up: 25 items give
    // the indexes 0, 10 and 20, three ids.
    std::vector<int> ids;
    for (std::size_t index = 0; index < items.size(); index += removed_share)
        ids.push_back(items[index].id);
    return ids;
}

// The items left once those with the ids are gone, in one pass.
std::vector<TDataItem> Without(std::vector<TDataItem> items, const std::vector<int>& ids)
{
    // The set keeps the work linear: searching the vector of ids for each item would make the
    // baseline itself grow with the square of the page.
    const std::unordered_set<int> removed(ids.begin(), ids.end());
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&removed](const TDataItem& item) { return removed.count(item.id) > 0; }),
                items.end());
    return items;
}

// The power of the size by which the time grows, from two measurements: from 1000 to 2000 markers,
// 10 ms growing to 20 ms gives 1, and growing to 40 ms gives 2. The sizes must differ, or the
// divisor is zero, and both times must be above zero.
double Exponent(double time_1, double time_2, int size_1, int size_2)
{
    return std::log(time_2 / time_1) / std::log(static_cast<double>(size_2) / size_1);
}

} // namespace

// The driver, timer and report are kept as references and must outlive this object; the picture's
// name and size are copied.
TSelectionRemoval::TSelectionRemoval(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report,
                                     const QString& picture, const QSize& picture_size)
    : d_driver(driver),
      d_timer(timer),
      d_report(report),
      d_picture(picture),
      d_picture_size(picture_size)
{}

// Every timed removal starts from the whole page with the tenth selected: the
// removal before it undone and the markers selected again, untimed.
void TSelectionRemoval::Measure(const std::vector<int>& marker_counts)
{
    d_report.Print_Heading(QStringLiteral("3d. Remove a selection of a tenth of a page's markers (Delete), by marker "
                                          "count; baseline: removing the same items from a copy of the page's "
                                          "items in one pass"));
    std::vector<double> times;
    for (const int count : marker_counts) {
        d_driver.New_Document();
        d_driver.Import_Pictures({d_picture});
        const int page_id = d_driver.Page_Ids().first();
        // The seed depends on the count alone, so a page size gets the same items in each run.
        const std::vector<TDataItem> items =
            TSyntheticInput::Make_Items(count, d_picture_size, static_cast<quint32>(7000 + count));
        d_driver.Add_Items(page_id, items);
        d_driver.Show_Page(page_id);
        const std::vector<int> removed = Removed_Ids(items);
        // Lives outside the lambda so that it lasts from one preparation to the next: the first
        // has no removal to undo.
        bool removed_before = false;
        const double flow = d_timer.Median_Ms(
            [this, &removed, &removed_before]() {
                if (removed_before)
                    d_driver.Undo();
                removed_before = true;
                d_driver.Select_Items(removed);
            },
            [this]() { d_driver.Remove_Selected_Items(); });
        // Without takes its items by value, so the copy is part of the baseline's time. The ids
        // are distinct, so the sizes must match exactly.
        const double baseline = d_timer.Median_Ms([&items, &removed]() {
            TBenchFailure::Require(Without(items, removed).size() == items.size() - removed.size(),
                                   QStringLiteral("baseline: the items were not removed"));
        });
        d_report.Add_Result(QStringLiteral("3d remove a tenth of %1 markers").arg(count), flow, baseline,
                            QStringLiteral("ms"));
        times.push_back(flow);
    }
    QStringList steps;
    // Overwritten at each step, so the note's verdict rests on the step between the last two
    // counts.
    double largest = 0;
    for (std::size_t index = 1; index < marker_counts.size(); ++index) {
        largest = Exponent(times[index - 1], times[index], marker_counts[index - 1], marker_counts[index]);
        steps << QStringLiteral("%1 from %2 to %3")
                     .arg(largest, 0, 'f', 2)
                     .arg(marker_counts[index - 1])
                     .arg(marker_counts[index]);
    }
    // Needs at least one count, since back() is undefined on an empty vector. The goal in
    // milliseconds is quoted beside the time, not compared with it.
    d_report.Add_Note(QStringLiteral("3d growth exponent %1 (goal at most %2): %3; %4 ms on the page of %5 markers "
                                     "(goal under %6 ms)")
                          .arg(steps.join(QStringLiteral(", ")))
                          .arg(exponent_goal)
                          .arg(largest <= exponent_goal ? QStringLiteral("linear") : QStringLiteral("missed"))
                          .arg(times.back(), 0, 'f', 1)
                          .arg(marker_counts.back())
                          .arg(largest_goal_ms));
}
