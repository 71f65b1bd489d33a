/*
 * Tallies items as they are added, over one or more calls, and sorts the category counts only when
 * they are asked for.
 */
#include "reportsummary.h"

#include <algorithm>

#include "data.h"

void TReportSummary::Add_Items(const std::vector<TDataItem>& items)
{
    for (const TDataItem& item : items) {
        ++d_total;
        ++d_by_status.at(std::size_t(Status_Of(item)));
        // Case still separates entries, while "  Road   works " counts under "Road works".
        ++d_by_category[item.category.simplified()];
    }
}

// Names compared as the user reads them, ignoring case.
std::vector<std::pair<QString, int>> TReportSummary::Categories() const
{
    std::vector<std::pair<QString, int>> categories(d_by_category.begin(), d_by_category.end());
    std::sort(categories.begin(), categories.end(),
              [](const std::pair<QString, int>& one, const std::pair<QString, int>& other) {
                  // "b", "" and "A" come out as "A", "b", "".
                  if (one.first.isEmpty() != other.first.isEmpty())
                      return other.first.isEmpty();
                  return one.first.compare(other.first, Qt::CaseInsensitive) < 0;
              });
    return categories;
}
