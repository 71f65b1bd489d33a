/*
 * Narrows the item list to the rows a filter accepts and translates between shown and source rows.
 */
#include "itemfiltermodel.h"

#include "itemlistmodel.h"

TItemFilterModel::TItemFilterModel(TItemListModel* entries, QObject* parent)
    : QSortFilterProxyModel(parent),
      d_entries(entries)
{
    setSourceModel(entries);
}

void TItemFilterModel::Set_Filter(const TItemFilter& filter)
{
    // An equal filter ends here, as invalidateFilter has the rows judged again.
    if (filter == d_filter)
        return;
    d_filter = filter;
    invalidateFilter();
}

int TItemFilterModel::Source_Row(int row) const
{
    return mapToSource(index(row, 0)).row();
}

int TItemFilterModel::Shown_Row(int source_row) const
{
    return mapFromSource(d_entries->index(source_row)).row();
}

// Below the last shown entry is after it.
bool TItemFilterModel::moveRows(const QModelIndex& source_parent, int source_row, int count,
                                const QModelIndex& destination_parent, int destination_row)
{
    const int shown_count = rowCount();
    if (source_parent.isValid() || destination_parent.isValid() || count != 1 || source_row < 0
        || source_row >= shown_count || destination_row < 0 || destination_row > shown_count)
        return false;
    // With source rows 2, 5 and 8 shown, a drop at 1 goes before source row 5, and a drop at 3,
    // the end, goes to 8 + 1 = 9. At least one row is shown here, since source_row passed the
    // check.
    const int destination =
        destination_row < shown_count ? Source_Row(destination_row) : Source_Row(shown_count - 1) + 1;
    return d_entries->moveRows(QModelIndex(), Source_Row(source_row), 1, QModelIndex(), destination);
}

bool TItemFilterModel::filterAcceptsRow(int source_row, const QModelIndex&) const
{
    return d_filter.Shows_All() || d_entries->Accepts(source_row, d_filter);
}
