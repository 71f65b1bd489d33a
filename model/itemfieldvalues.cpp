/*
 * Gathers the distinct categories and responsibles of all pages into sets, then turns each set
 * into a sorted list.
 */
#include "itemfieldvalues.h"

#include <algorithm>

#include <QSet>

#include "data.h"

namespace {

// A QSet has no dependable order, hence the sort. Values are told apart exactly, so two spellings
// that differ only in case both stay.
QStringList Sorted(const QSet<QString>& values)
{
    QStringList sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& one, const QString& other) { return one.localeAwareCompare(other) < 0; });
    return sorted;
}

} // namespace

// Empty texts are no value.
TItemFieldValues Used_Field_Values(const TData& data)
{
    QSet<QString> categories;
    QSet<QString> responsibles;
    for (const int page_id : data.Get_Page_Ids()) {
        for (const TDataItem& item : data.Get_Page(page_id)->data_items) {
            if (!item.category.isEmpty())
                categories.insert(item.category);
            if (!item.responsible.isEmpty())
                responsibles.insert(item.responsible);
        }
    }
    return TItemFieldValues{Sorted(categories), Sorted(responsibles)};
}
