#ifndef ITEMFIXTURE_H
#define ITEMFIXTURE_H

// The items the tests put on pages, and their adding to a page of the model
// alone, without a document's signals.

#include <limits>

#include <QPointF>
#include <QString>
#include <QtTest>

#include "data.h"

inline void Add_Item_To_Page(TData& data, int page_id, const TDataItem& item)
{
    QVERIFY(data.Insert_Item(page_id, std::numeric_limits<int>::max(), item));
}

inline TDataItem Make_Item(int id, int value, const QString& text, int border_type, const QPointF& position)
{
    TDataItem item;
    item.id = id;
    item.value = value;
    item.text = text;
    item.border_type = border_type;
    item.position = position;
    return item;
}

#endif
