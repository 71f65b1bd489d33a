// TItemListModel holds the item list's entries in the list's order: each
// item's id, value, text and outline in a plain record, a page of items in
// one block of memory and their texts in another, and answers the list view with the entry text in the
// entry format on one line, the whole text as its tool tip, the outline's
// icon and the four values in the user roles.
// Entries are looked for from the top, so that of two with one id the first
// is found. Its rows are inserted, removed and moved with the usual signals;
// Set_Entry changes an entry silently, for its caller to report many at once.
#ifndef ITEMLISTMODEL_H
#define ITEMLISTMODEL_H

#include <vector>

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QString>

#include "data.h"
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
        Role_Border = Qt::UserRole + 3
    };

    explicit TItemListModel(QObject* parent);

    // The text of an entry for value and text in the given entry format.
    static QString Entry_Text(const QString& format, int value, const QString& text);

    // Every entry is shown in the format.
    void Set_Format(const QString& format);
    // The icon of each outline; other border types show the fallback.
    void Set_Icons(const QHash<int, QIcon>& icons, const QIcon& fallback);

    void Clear();
    void Insert(int row, const TDataItem& item);
    void Remove(int row);
    // True when the entry shows anything else now.
    bool Set_Entry(int row, const TDataItem& item);
    // The first row with the id, or -1; for several ids in one pass.
    int Row_Of(int id) const;
    std::vector<int> Rows_Of(const std::vector<int>& ids) const;
    int Id(int row) const;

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
        TPooledText text;
    };

    static QString One_Line(const QString& text);
    static QVariant Tool_Tip(const QString& text);
    QIcon Icon(int border_type) const;
    void Renew_Texts();

    std::vector<TEntry> d_entries;
    TTextPool d_texts;
    QString d_format;
    QHash<int, QIcon> d_icons;
    QIcon d_fallback_icon;
};

#endif
