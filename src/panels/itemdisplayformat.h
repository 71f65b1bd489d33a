// The item list's entry formats: the one a first start shows in the settings
// panel and the item list follows, and the one that stands in for a format
// that would show nothing of an item.
#ifndef PLOTBOARD_ITEMDISPLAYFORMAT_H
#define PLOTBOARD_ITEMDISPLAYFORMAT_H

#include <QCoreApplication>
#include <QString>

inline QString Default_Item_Display_Format()
{
    return QStringLiteral("Item[%1]");
}

inline QString Fallback_Item_Display_Format()
{
    return QCoreApplication::translate("TItemDisplayFormat", "Item [%1] %2");
}

#endif
