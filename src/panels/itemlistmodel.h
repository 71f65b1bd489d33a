// TItemListModel holds the item list's entries in the list's order: each
// item's id, value, text, outline and punch-list fields in a plain record, a page of items in
// one block of memory and their texts in another, and answers the list view with the entry text in the
// entry format on one line, the whole text as its tool tip, the outline's
// icon and the item's fields in the user roles.
// Entries are looked for from the top, so that of two with one id the first
// is found. Its rows are inserted, removed and moved with the usual signals;
// Set_Entry changes an entry silently, for its caller to report many at once.
#ifndef ITEMLISTMODEL_H
#define ITEMLISTMODEL_H

#include <unordered_set>
#include <vector>

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QString>

#include "data.h"
#include "itemfilter.h"
#include "textpool.h"

class TItemListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // What each entry answers besides its display text and icon.
    enum TRole
    {
        Role_Id = Qt::UserRole,
        Role_Value = Qt::UserRole + 1,
        Role_Text = Qt::UserRole + 2,
        Role_Border = Qt::UserRole + 3,
        // The status as the int of its TItemStatus.
        Role_Status = Qt::UserRole + 4,
        Role_Category = Qt::UserRole + 5,
        Role_Responsible = Qt::UserRole + 6
    };

    explicit TItemListModel(QObject* parent);

    // The text of an entry for value and text in the given entry format.
    static QString Entry_Text(const QString& format, int value, const QString& text);

    // Every entry is shown in the format.
    void Set_Format(const QString& format);
    // The icon of each outline; other border types show the fallback.
    void Set_Icons(const QHash<int, QIcon>& icons, const QIcon& fallback);

    void Clear();
    // The entries of the items in their order, in place of all others, as
    // one reset: a proxy over the list maps a page of entries once, where
    // it maps all it has again for every row inserted.
    void Set_Entries(const std::vector<TDataItem>& items);
    void Insert(int row, const TDataItem& item);
    void Remove(int row);
    // The first entry of each id, all in one change of the layout: removing
    // them row by row would move the entries after each of them and make the
    // list's selection follow each removal.
    void Remove_First_Of(const std::unordered_set<int>& ids);
    // True when the entry shows anything else now.
    bool Set_Entry(int row, const TDataItem& item);
    // The first row with the id, or -1; for several ids in one pass.
    int Row_Of(int id) const;
    std::vector<int> Rows_Of(const std::vector<int>& ids) const;
    int Id(int row) const;
    // Whether the filter shows the entry of the row.
    bool Accepts(int row, const TItemFilter& filter) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex& source_parent, int source_row, int count, const QModelIndex& destination_parent,
                  int destination_row) override;

private:
    struct TEntry
    {
        int id;
        int value;
        int border_type;
        int status;
        TPooledText text;
        TPooledText category;
        TPooledText responsible;
    };

    static QString One_Line(const QString& text);
    static QVariant Tool_Tip(const QString& text);
    QIcon Icon(int border_type) const;
    TEntry Make_Entry(const TDataItem& item);
    void Let_Go_Texts(const TEntry& entry);
    bool Shows(const TEntry& entry, const TDataItem& item) const;
    void Renew_Texts();

    std::vector<TEntry> d_entries;
    TTextPool d_texts;
    QString d_format;
    QHash<int, QIcon> d_icons;
    QIcon d_fallback_icon;
};

#endif
