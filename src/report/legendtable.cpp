#include "legendtable.h"

#include "data.h"

namespace {

// The share of a legend column's width that each column beside the text
// takes: a status is a word or two, a category or a name a little more.
const double Status_Share = 0.14;
const double Text_Column_Share = 0.18;

} // namespace

TLegendTable::TLegendTable(const TLegendColumns& columns)
    : d_columns(columns),
      d_column_count(int(columns.category) + int(columns.status) + int(columns.responsible))
{}

// An unknown status word reads as Open, which is the default.
TLegendColumns TLegendTable::Columns_Used(const std::vector<TDataItem>& items, TLegendColumns columns)
{
    for (const TDataItem& item : items) {
        columns.category = columns.category || !item.category.isEmpty();
        columns.status = columns.status || Status_Of(item) != TItemStatus::Open;
        columns.responsible = columns.responsible || !item.responsible.isEmpty();
    }
    return columns;
}

TLegendRow TLegendTable::Row_Of(const TDataItem& item)
{
    return {item.value, item.border_type, item.text, item.category, Status_Of(item), item.responsible};
}

QString TLegendTable::Status_Text(TItemStatus status)
{
    switch (status) {
    case TItemStatus::Open:
        return tr("Open");
    case TItemStatus::In_Progress:
        return tr("In Progress");
    case TItemStatus::Done:
        return tr("Done");
    case TItemStatus::Verified:
        return tr("Verified");
    }
    return QString();
}

QStringList TLegendTable::Headings() const
{
    QStringList headings{tr("Item")};
    if (d_columns.category)
        headings << tr("Category");
    if (d_columns.status)
        headings << tr("Status");
    if (d_columns.responsible)
        headings << tr("Responsible");
    return headings;
}

QStringList TLegendTable::Cells(const TLegendRow& row) const
{
    QStringList cells;
    if (d_columns.category)
        cells << row.category.simplified();
    if (d_columns.status)
        cells << Status_Text(row.status);
    if (d_columns.responsible)
        cells << row.responsible.simplified();
    return cells;
}

// The text takes what the columns leave.
std::vector<int> TLegendTable::Widths(int room, int gap) const
{
    std::vector<int> widths{room};
    const auto add = [&](bool shown, double share) {
        if (!shown)
            return;
        const int width = int(share * room);
        widths.push_back(width);
        widths.front() -= width + gap;
    };
    add(d_columns.category, Text_Column_Share);
    add(d_columns.status, Status_Share);
    add(d_columns.responsible, Text_Column_Share);
    return widths;
}
