// Item_List_Csv turns the items of a document's pages into the text of a CSV
// file (RFC 4180, UTF-8 with a byte order mark, CRLF line ends) with one row
// per item, for reading the item list into a spreadsheet. A page name or
// item text that a spreadsheet would run as a formula starts with a quote.
// The punch-list columns follow the position: status, category,
// responsible and the pointer's point, empty for an item without one.
#ifndef ITEMLISTCSV_H
#define ITEMLISTCSV_H

#include <vector>

#include <QByteArray>
#include <QString>

#include "data.h"
#include "pictureinfo.h"

// One page of the list: its name, its items in any order and when and where
// its photo was taken.
struct TItemListPage
{
    QString name;
    std::vector<TDataItem> items;
    TPictureInfo picture_info;
};

// The header row, then the items of the pages in the given order, each
// page's items by rising value; a page is numbered by its place from 1.
// Each row ends with its page's photo's time (ISO 8601, with the offset from
// UTC where the photo gave one), latitude and longitude (signed degrees),
// empty where the page does not tell them.
QByteArray Item_List_Csv(const std::vector<TItemListPage>& pages);

#endif // ITEMLISTCSV_H
