#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QtGlobal>

#include "documentfields.h"
#include "plotboard.h"
#include "xmlfile.h"

namespace {

const QString items_root_name = QStringLiteral("Plotboard_Data");
constexpr int items_file_version = 1;

void Write_Item(TXmlFile& xml, const TDataItem& item)
{
    const QDomElement element = xml.Create_Node(xml.d_root, QStringLiteral("Item"));
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Id")), item.id);
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Value")), item.value);
    xml.Write_Text(xml.Create_Node(element, QStringLiteral("Text")), item.text);
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Border_Type")), item.border_type);
    xml.Write_Text(xml.Create_Node(element, QStringLiteral("Position")), Position_To_Text(item.position));
}

// The child and its text must be there; text that is no integer gives 0.
int Read_Integer(const TXmlFile& xml, const QDomElement& item, const QString& name)
{
    return xml.Read_Text(xml.Get_Child(item, name, false), false).toInt();
}

// The children are looked up in the order of the fields, so that of several
// missing children the first field's is reported.
TDataItem Read_Item(const TXmlFile& xml, const QDomElement& element)
{
    TDataItem item;
    item.id = Read_Integer(xml, element, QStringLiteral("Id"));
    item.value = Read_Integer(xml, element, QStringLiteral("Value"));
    item.text = xml.Read_Text(xml.Get_Child(element, QStringLiteral("Text"), false), true);
    item.border_type = Read_Integer(xml, element, QStringLiteral("Border_Type"));
    const QString position = xml.Read_Text(xml.Get_Child(element, QStringLiteral("Position"), false), false);
    if (!Position_From_Text(position, &item.position))
        throw TXmlFileException(QStringLiteral("XML Item position invalid"), 1);
    item.selected = false;
    return item;
}

} // namespace

QByteArray TPlotboard::Write_Items_Xml()
{
    TXmlFile xml;
    xml.New_Document(items_root_name, items_file_version);
    for (int index = 0; index < d_data.Get_Item_Count(); ++index)
        Write_Item(xml, d_data.Get_Item(index));

    QByteArray result;
    xml.Save_Data(result, true);
    return result;
}

void TPlotboard::Read_Items_Xml(const QByteArray& xml_data)
{
    Read_Items_Xml(xml_data, d_data);
}

void TPlotboard::Read_Items_Xml(const QByteArray& xml_data, TData& data)
{
    // The writer never declares entities. Qt 5.15's DOM parser limits the
    // expansion of each entity but not how often one is referenced, so a few
    // kilobytes could expand to gigabytes; such XML is refused unparsed.
    if (Declares_Xml_Entities(xml_data))
        throw TXmlFileException(QStringLiteral("XML entity declarations not allowed"), 1);

    TXmlFile xml;
    int version = 0;
    xml.Load_Data(xml_data, items_root_name, &version, true);
    if (version != items_file_version) {
        qWarning("version not recognized");
        throw TXmlFileException(QStringLiteral("XML Version not recognized"), 1);
    }

    for (QDomElement element = xml.Get_Child(xml.d_root, QStringLiteral("Item"), true); !element.isNull();
         element = xml.Get_Next_Sibling(element, QStringLiteral("Item"), true))
        data.Add_Item(Read_Item(xml, element));
}
