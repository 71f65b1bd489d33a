#include "renumbering.h"

#include <limits>

#include "progress.h"

int TRenumbering::Clamped_Value(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

// The division truncates toward zero, as the numbering has always done.
qint64 TRenumbering::Next_Page_Start(qint64 value, TPageStart start)
{
    switch (start) {
    case TPageStart::Next_10:
        return (value / 10 + 1) * 10;
    case TPageStart::Next_100:
        return (value / 100 + 1) * 100;
    case TPageStart::Next_1000:
        return (value / 1000 + 1) * 1000;
    case TPageStart::Next_1:
        break;
    }
    return value;
}

// A page's items, or its selected ones, get first_value, first_value + 1, ...
// in page order; each page starts where the one before ended, raised to its
// start, also after an empty page and after the last.
TRenumberResult TRenumbering::Renumber(const TData& data, const QList<int>& page_ids, int first_value,
                                       TPageStart start, const std::unordered_set<int>* selected,
                                       TProgress& progress)
{
    TRenumberResult result;
    qint64 next_value = first_value;
    for (int index = 0; index < page_ids.size(); ++index) {
        const TPageItem* page = data.Get_Page(page_ids.at(index));
        Q_ASSERT_X(page != nullptr, "TRenumbering::Renumber", "every renumbered page is in the document");
        TRenumberedPage renumbered{page->id, {}};
        const qint64 page_first = next_value;
        for (const TDataItem& item : page->data_items) {
            if (selected && !selected->count(item.id))
                continue;
            const int value = Clamped_Value(next_value++);
            if (item.value == value)
                continue;
            renumbered.changed.push_back(item);
            renumbered.changed.back().value = value;
        }
        result.numbered += next_value - page_first;
        next_value = Next_Page_Start(next_value, start);
        if (!renumbered.changed.empty())
            result.pages.push_back(std::move(renumbered));
        if (!progress.Step(index + 1)) {
            result.cancelled = true;
            return result;
        }
    }
    result.next_value = Clamped_Value(next_value);
    return result;
}
