// The punch-list fields of an item in the page's items XML: "Status",
// "Category", "Responsible" and "Pointer" (as "x,y", the form of "Position")
// after "Position", each written only when it differs from an item's default, so that an item without them is written
// as before and readers that do not know them pass over them.
#ifndef PLOTBOARD_ITEMFIELDSXML_H
#define PLOTBOARD_ITEMFIELDSXML_H

#include <QDomElement>

class TXmlFile;
struct TDataItem;

void Write_Item_Fields(TXmlFile& xml, const QDomElement& element, const TDataItem& item);
// Missing children leave the defaults; the texts are cut as an item's text
// is. A pointer that is not two numbers throws TXmlFileException.
void Read_Item_Fields(const TXmlFile& xml, const QDomElement& element, TDataItem* item);

#endif
