// TLegendTable is the report legend's table beyond the marker and its text:
// the columns Category, Status and Responsible, each shown when an item of
// the report has a value other than the default in it, their headings, and
// how a row's width is shared between the text and those columns. A legend
// without such columns is the marker and text alone, without headings.
#ifndef PLOTBOARD_LEGENDTABLE_H
#define PLOTBOARD_LEGENDTABLE_H

#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "itemstatus.h"

struct TDataItem;

// One row of a page's item legend.
struct TLegendRow
{
    int value = 0;
    int border_type = 0;
    QString text;
    QString category;
    TItemStatus status = TItemStatus::Open;
    QString responsible;
};

// Which of the columns beside the text the legend shows.
struct TLegendColumns
{
    bool category = false;
    bool status = false;
    bool responsible = false;
};

class TLegendTable
{
    Q_DECLARE_TR_FUNCTIONS(TLegendTable)

public:
    TLegendTable() = default;
    explicit TLegendTable(const TLegendColumns& columns);

    // The columns that the items use.
    static TLegendColumns Columns_Used(const std::vector<TDataItem>& items, TLegendColumns columns);
    static TLegendRow Row_Of(const TDataItem& item);
    // The status as the report names it.
    static QString Status_Text(TItemStatus status);

    bool Has_Columns() const { return d_column_count > 0; }
    // "Item", then the headings of the columns shown.
    QStringList Headings() const;
    // The row's texts in the columns shown.
    QStringList Cells(const TLegendRow& row) const;
    // The widths of the text, then of each column shown, in the room that a
    // row leaves beside its marker; gap parts them.
    std::vector<int> Widths(int room, int gap) const;

private:
    TLegendColumns d_columns;
    int d_column_count = 0;
};

#endif
