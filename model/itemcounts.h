// How many items a page has in each status and how many of them the item
// filter shows, and the line the status bar shows of it.
#ifndef PLOTBOARD_ITEMCOUNTS_H
#define PLOTBOARD_ITEMCOUNTS_H

#include <array>
#include <vector>

#include <QString>

#include "itemfilter.h"
#include "itemstatus.h"

struct TDataItem;

struct TItemCounts
{
    int total = 0;
    std::array<int, item_status_count> by_status{};
    int shown = 0;
};

TItemCounts Count_Items(const std::vector<TDataItem>& items, const TItemFilter& filter);

// "48 items · 17 open · 9 in progress", and how many are shown when the
// filter hides any: "· 26 shown".
QString Item_Counts_Text(const TItemCounts& counts);

#endif
