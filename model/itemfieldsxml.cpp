#include "itemfieldsxml.h"

#include <QCoreApplication>

#include "data.h"
#include "documentfields.h"
#include "itemstatus.h"
#include "xmlfile.h"

namespace {

const QString status_name = QStringLiteral("Status");
const QString category_name = QStringLiteral("Category");
const QString responsible_name = QStringLiteral("Responsible");
const QString pointer_name = QStringLiteral("Pointer");
const QString position_name = QStringLiteral("Position");

void Write_Unless_Empty(TXmlFile& xml, const QDomElement& element, const QString& name, const QString& text)
{
    if (!text.isEmpty())
        xml.Write_Text(xml.Create_Node(element, name), text);
}

QString Read_Optional(const TXmlFile& xml, const QDomElement& element, const QString& name)
{
    const QDomElement child = xml.Get_Child(element, name, true);
    QString text = child.isNull() ? QString() : xml.Read_Text(child, true);
    Cut_To_Max_Text_Length(text);
    return text;
}

} // namespace

void Write_Item_Fields(TXmlFile& xml, const QDomElement& element, const TDataItem& item)
{
    Write_Unless_Empty(xml, element, status_name, item.status);
    Write_Unless_Empty(xml, element, category_name, item.category);
    Write_Unless_Empty(xml, element, responsible_name, item.responsible);
    if (item.pointer)
        xml.Write_Text(xml.Create_Node(element, pointer_name), Position_To_Text(*item.pointer));
}

// A status written as Open's own word is the default, kept as no word. An
// item that ends with its position, as every item without these fields is
// written, has none of them: looking for each would cost a tenth of the read.
void Read_Item_Fields(const TXmlFile& xml, const QDomElement& element, TDataItem* item)
{
    if (element.lastChildElement().tagName() == position_name)
        return;
    item->status = Read_Optional(xml, element, status_name);
    if (item->status == QLatin1String("open"))
        item->status.clear();
    item->category = Read_Optional(xml, element, category_name);
    item->responsible = Read_Optional(xml, element, responsible_name);
    const QDomElement pointer = xml.Get_Child(element, pointer_name, true);
    if (pointer.isNull())
        return;
    QPointF point;
    if (!Position_From_Text(xml.Read_Text(pointer, true), &point))
        throw TXmlFileException(QCoreApplication::translate("TItemFieldsXml", "XML Item pointer invalid"), 1);
    item->pointer = point;
}
