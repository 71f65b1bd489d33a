/*
 * Tallies a page's items by status and by filter in one pass, then words the tally as a line of
 * text.
 */
#include "itemcounts.h"

#include <QCoreApplication>

#include "data.h"

TItemCounts Count_Items(const std::vector<TDataItem>& items, const TItemFilter& filter)
{
    TItemCounts counts;
    counts.total = static_cast<int>(items.size());
    for (const TDataItem& item : items) {
        // Status_Of gives one of the four known statuses, so the index stays in range; an item
        // with an unknown status word counts as open.
        ++counts.by_status[static_cast<std::size_t>(Status_Of(item))];
        if (filter.Shows_All() || filter.Accepts(item))
            ++counts.shown;
    }
    return counts;
}

QString Item_Counts_Text(const TItemCounts& counts)
{
    const QString separator = QStringLiteral(" \u00b7 ");
    QString text = counts.total == 1 ? QCoreApplication::translate("TItemCounts", "1 item")
                                     : QCoreApplication::translate("TItemCounts", "%1 items").arg(counts.total);
    text += separator
            + QCoreApplication::translate("TItemCounts", "%1 open")
                  .arg(counts.by_status[static_cast<std::size_t>(TItemStatus::Open)]);
    text += separator
            + QCoreApplication::translate("TItemCounts", "%1 in progress")
                  .arg(counts.by_status[static_cast<std::size_t>(TItemStatus::In_Progress)]);
    // Done and verified items are counted but not named. A filter that happens to accept every
    // item adds nothing, as shown then equals total.
    if (counts.shown != counts.total)
        text += separator + QCoreApplication::translate("TItemCounts", "%1 shown").arg(counts.shown);
    return text;
}
