// TItemFilterModel is what the item list view shows of the item list's
// entries: those the item filter accepts, in the list's order. It asks the
// entries themselves rather than their display texts. A shown entry moved
// moves in the list among the hidden ones, before the shown entry it is
// dropped on.
#ifndef PLOTBOARD_ITEMFILTERMODEL_H
#define PLOTBOARD_ITEMFILTERMODEL_H

#include <QSortFilterProxyModel>

#include "itemfilter.h"

class TItemListModel;

class TItemFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    TItemFilterModel(TItemListModel* entries, QObject* parent);

    const TItemFilter& Filter() const { return d_filter; }
    void Set_Filter(const TItemFilter& filter);
    // The source row of a shown row, and the shown row of a source row or -1.
    int Source_Row(int row) const;
    int Shown_Row(int source_row) const;

    // One row at a time, as the item list view moves them.
    bool moveRows(const QModelIndex& source_parent, int source_row, int count, const QModelIndex& destination_parent,
                  int destination_row) override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    TItemListModel* d_entries;
    TItemFilter d_filter;
};

#endif
