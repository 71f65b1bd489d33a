/*
 * Keeps the item list as small records whose texts are handles into one shared pool, and answers a
 * view's roles from both. Make_Entry turns an item into a record and adds its texts to the pool;
 * data and Accepts read them back through the handles. Changes to the rows run between the model's
 * begin and end calls or its layout signals, so that views and proxies can follow. When the pool
 * turns wasteful, Renew_Texts builds a new one and rewrites the handles. Insert, Remove,
 * Set_Entry, Id and Accepts take their row unchecked.
 */
#include "itemlistmodel.h"

#include <algorithm>
#include <unordered_map>

#include "itemdisplayformat.h"
#include "itemstatus.h"

TItemListModel::TItemListModel(QObject* parent) : QAbstractListModel(parent), d_format(Fallback_Item_Display_Format())
{}

// For value 7 and text "Door", "Item[%1]" gives "Item[7] Door" and "%2: %1" gives "Door: 7". The
// text goes in last, so a "%1" that the user typed into it is shown as it is and not taken for a
// marker.
QString TItemListModel::Entry_Text(const QString& format, int value, const QString& text)
{
    // A format without a value marker would show nothing of the item, so
    // such formats fall back to the default one.
    if (!format.contains(QLatin1String("%1")))
        return Fallback_Item_Display_Format().arg(value).arg(text);
    if (format.contains(QLatin1String("%2")))
        return format.arg(value).arg(text);
    return format.arg(value) + QLatin1Char(' ') + text;
}

// An entry keeps to one line, which the list view elides at its right end.
QString TItemListModel::One_Line(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// The whole text, wrapped, for an entry whose text the list may elide.
QVariant TItemListModel::Tool_Tip(const QString& text)
{
    // An invalid variant means no tool tip, where an empty paragraph would still be a text to
    // show.
    if (text.isEmpty())
        return QVariant();
    // Escaped because the tip is rich text: "a<b" would otherwise be read as the start of a tag.
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

void TItemListModel::Set_Format(const QString& format)
{
    d_format = format;
    // An empty list has no last row, and rowCount() - 1 would be -1.
    if (!d_entries.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

void TItemListModel::Set_Icons(const QHash<int, QIcon>& icons, const QIcon& fallback)
{
    d_icons = icons;
    d_fallback_icon = fallback;
}

// The entries' memory goes with them.
void TItemListModel::Clear()
{
    beginResetModel();
    std::vector<TEntry>().swap(d_entries);
    d_texts.Clear();
    endResetModel();
}

void TItemListModel::Set_Entries(const std::vector<TDataItem>& items)
{
    beginResetModel();
    // Swapping with an empty vector gives up the old capacity, which clear() would keep. The pool
    // has to be emptied before the loop, as Make_Entry adds the new texts to it.
    std::vector<TEntry>().swap(d_entries);
    d_texts.Clear();
    d_entries.reserve(items.size());
    for (const TDataItem& item : items)
        d_entries.push_back(Make_Entry(item));
    endResetModel();
}

void TItemListModel::Insert(int row, const TDataItem& item)
{
    // The row may equal the number of entries, which appends.
    beginInsertRows(QModelIndex(), row, row);
    d_entries.insert(d_entries.begin() + row, Make_Entry(item));
    endInsertRows();
}

void TItemListModel::Remove(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    Let_Go_Texts(d_entries[static_cast<std::size_t>(row)]);
    d_entries.erase(d_entries.begin() + row);
    endRemoveRows();
    // Checked after the erase, so that a renewal copies just the texts of the entries that remain.
    if (d_texts.Is_Wasteful())
        Renew_Texts();
}

// The persistent indexes of the entries left move up with them, those of the
// entries removed become invalid, as the list's selection and current entry
// expect.
void TItemListModel::Remove_First_Of(const std::unordered_set<int>& ids)
{
    // Each id is struck off this copy at its first match, so a later entry with the same id stays.
    std::unordered_set<int> left_to_remove = ids;
    std::vector<int> new_rows(d_entries.size(), -1);
    emit layoutAboutToBeChanged();
    std::size_t kept = 0;
    for (std::size_t row = 0; row < d_entries.size(); ++row) {
        if (left_to_remove.erase(d_entries[row].id) > 0) {
            d_texts.Let_Go(d_entries[row].text);
            continue;
        }
        new_rows[row] = static_cast<int>(kept);
        // Entries close up in place; kept never passes row, so no unread entry is overwritten.
        // Removing id 5 from the ids 5, 7, 5 leaves 7, 5 and makes new_rows -1, 0, 1.
        d_entries[kept++] = d_entries[row];
    }
    d_entries.resize(kept);
    // Fetched after layoutAboutToBeChanged, since listeners may create persistent indexes in
    // response to it. The entries are already cut to their new number, against which index(row)
    // checks its row.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& entry : before) {
        const int row = new_rows[static_cast<std::size_t>(entry.row())];
        after << (row < 0 ? QModelIndex() : index(row));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    if (d_texts.Is_Wasteful())
        Renew_Texts();
}

bool TItemListModel::Set_Entry(int row, const TDataItem& item)
{
    TEntry& entry = d_entries[static_cast<std::size_t>(row)];
    // Compared before the texts are let go, because the comparison reads them from the pool.
    if (Shows(entry, item))
        return false;
    Let_Go_Texts(entry);
    entry = Make_Entry(item);
    // The new record is in place by now, so a renewal rewrites its handles along with the others.
    if (d_texts.Is_Wasteful())
        Renew_Texts();
    return true;
}

int TItemListModel::Row_Of(int id) const
{
    const auto found =
        std::find_if(d_entries.begin(), d_entries.end(), [id](const TEntry& entry) { return entry.id == id; });
    return found == d_entries.end() ? -1 : static_cast<int>(found - d_entries.begin());
}

// A look-up of each id would go over the entries once per id.
std::vector<int> TItemListModel::Rows_Of(const std::vector<int>& ids) const
{
    std::unordered_map<int, int> rows;
    rows.reserve(ids.size());
    // -1 stands for an id not found yet; the pass below replaces it once, which keeps the first
    // row. Ids asked for twice share one map entry but each get their place in the result: for ids
    // 4, 9, 4 over entries 9, 4, 4 it is 1, 0, 1.
    for (const int id : ids)
        rows.emplace(id, -1);
    for (std::size_t row = 0; row < d_entries.size(); ++row) {
        const auto found = rows.find(d_entries[row].id);
        if (found != rows.end() && found->second < 0)
            found->second = static_cast<int>(row);
    }
    std::vector<int> result;
    result.reserve(ids.size());
    for (const int id : ids)
        result.push_back(rows[id]);
    return result;
}

int TItemListModel::Id(int row) const
{
    return d_entries[static_cast<std::size_t>(row)].id;
}

bool TItemListModel::Accepts(int row, const TItemFilter& filter) const
{
    const TEntry& entry = d_entries[static_cast<std::size_t>(row)];
    const auto status = static_cast<TItemStatus>(entry.status);
    // Without a search text the status alone decides, and no text is looked up in the pool.
    if (filter.Query().isEmpty())
        return filter.Accepts_Status(status);
    return filter.Accepts(entry.value, d_texts.View(entry.text), d_texts.View(entry.category),
                          d_texts.View(entry.responsible), status);
}

int TItemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d_entries.size());
}

// The edit role answers what the display role does, as a list widget's
// entries do.
QVariant TItemListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const TEntry& entry = d_entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Entry_Text(d_format, entry.value, One_Line(d_texts.Text(entry.text)));
    case Qt::ToolTipRole:
        return Tool_Tip(d_texts.Text(entry.text));
    case Qt::DecorationRole:
        return Icon(entry.border_type);
    case Role_Id:
        return entry.id;
    case Role_Value:
        return entry.value;
    case Role_Text:
        return d_texts.Text(entry.text);
    case Role_Border:
        return entry.border_type;
    case Role_Status:
        return entry.status;
    case Role_Category:
        return d_texts.Text(entry.category);
    case Role_Responsible:
        return d_texts.Text(entry.responsible);
    default:
        return QVariant();
    }
}

// The flags of a list widget's entries; drops go between entries, never
// onto one.
Qt::ItemFlags TItemListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

Qt::DropActions TItemListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool TItemListModel::moveRows(const QModelIndex& source_parent, int source_row, int count,
                              const QModelIndex& destination_parent, int destination_row)
{
    if (source_parent.isValid() || destination_parent.isValid() || count < 1 || source_row < 0
        || source_row + count > rowCount() || destination_row < 0 || destination_row > rowCount())
        return false;
    // Qt refuses a destination from source_row to source_row + count, where the rows would stay in
    // place. No end call may follow a refusal.
    if (!beginMoveRows(QModelIndex(), source_row, source_row + count - 1, QModelIndex(), destination_row))
        return false;
    // The destination is counted before the move. For A B C D, moving row 0 to 3 rotates the first
    // three entries into B C A D; moving row 3 to 1 rotates the last three into A D B C.
    const auto first = d_entries.begin() + source_row;
    const auto last = first + count;
    if (destination_row < source_row)
        std::rotate(d_entries.begin() + destination_row, first, last);
    else
        std::rotate(first, last, d_entries.begin() + destination_row);
    endMoveRows();
    return true;
}

QIcon TItemListModel::Icon(int border_type) const
{
    return d_icons.value(border_type, d_fallback_icon);
}

// The handles returned belong to d_texts as it is now and mean nothing in another pool.
TItemListModel::TEntry TItemListModel::Make_Entry(const TDataItem& item)
{
    return TEntry{item.id,
                  item.value,
                  item.border_type,
                  static_cast<int>(Status_Of(item)),
                  d_texts.Add(item.text),
                  d_texts.Add(item.category),
                  d_texts.Add(item.responsible)};
}

void TItemListModel::Let_Go_Texts(const TEntry& entry)
{
    d_texts.Let_Go(entry.text);
    d_texts.Let_Go(entry.category);
    d_texts.Let_Go(entry.responsible);
}

bool TItemListModel::Shows(const TEntry& entry, const TDataItem& item) const
{
    // The numbers are compared first, so the texts are looked at only when these agree.
    return entry.value == item.value && entry.border_type == item.border_type
           && entry.status == static_cast<int>(Status_Of(item)) && d_texts.Holds(entry.text, item.text)
           && d_texts.Holds(entry.category, item.category) && d_texts.Holds(entry.responsible, item.responsible);
}

// The texts still listed, laid into a fresh pool.
void TItemListModel::Renew_Texts()
{
    // During the loop the entries already visited point into the new pool and the rest into
    // d_texts, so nothing else may read entries until the swap. The shown texts stay the same, so
    // no signal is needed.
    TTextPool texts;
    for (TEntry& entry : d_entries) {
        entry.text = texts.Add(d_texts.Text(entry.text));
        entry.category = texts.Add(d_texts.Text(entry.category));
        entry.responsible = texts.Add(d_texts.Text(entry.responsible));
    }
    std::swap(d_texts, texts);
}
