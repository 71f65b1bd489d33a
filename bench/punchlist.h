#ifndef PLOTBOARD_BENCH_PUNCHLIST_H
#define PLOTBOARD_BENCH_PUNCHLIST_H

// TPunchListBench measures the punch list on the shown page: typing in the
// item list's search field until the list and the markers show the filter,
// against a QSortFilterProxyModel filtering the same entries' texts; and
// choosing a status for many selected items and undoing it, against setting
// the fields in the model and painting the changed markers, both ways.

#include <vector>

#include "data.h"

class TBenchReport;
class TBenchTimer;
class TPlotboardTest;

class TPunchListBench
{
public:
    TPunchListBench(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report);

    // The shown page holds the items.
    void Measure_Search(const std::vector<TDataItem>& items);
    void Measure_Status_Change(int page_id, const std::vector<TDataItem>& items, int selected_count);

private:
    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
};

#endif
