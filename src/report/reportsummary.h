// TReportSummary counts the items of a report by status and by category,
// for the report's summary page.
#ifndef PLOTBOARD_REPORTSUMMARY_H
#define PLOTBOARD_REPORTSUMMARY_H

#include <array>
#include <map>
#include <utility>
#include <vector>

#include <QString>

#include "itemstatus.h"

struct TDataItem;

class TReportSummary
{
public:
    void Add_Items(const std::vector<TDataItem>& items);

    int Total() const { return d_total; }
    int Count(TItemStatus status) const { return d_by_status.at(std::size_t(status)); }
    // The categories by name, as the user wrote them but for spaces, with
    // their counts; items without a category last, under an empty name.
    std::vector<std::pair<QString, int>> Categories() const;

private:
    int d_total = 0;
    std::array<int, item_status_count> d_by_status{};
    std::map<QString, int> d_by_category;
};

#endif
