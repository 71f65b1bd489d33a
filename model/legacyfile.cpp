#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QDomElement>
#include <QFile>
#include <QString>

#include "legacyfile.h"

#include "data.h"
#include "document.h"
#include "documentfields.h"
#include "regularfile.h"
#include "xmlfile.h"

namespace {

const QString legacy_root_name = QStringLiteral("Plotboard_Data");
constexpr int legacy_min_label_size = 16;
constexpr int legacy_max_label_size = 128;
constexpr int legacy_default_label_size = 32;

// Required element, required text.
QString Read_Required_Text(const TXmlFile& xml, const QDomElement& parent, const QString& name)
{
    return xml.Read_Text(xml.Get_Child(parent, name, false), false);
}

int Legacy_Label_Size(const TXmlFile& xml)
{
    const QDomElement item_size = xml.Get_Child(xml.d_root, QStringLiteral("Item_Size"), false);
    const int width = Read_Required_Text(xml, item_size, QStringLiteral("Width")).toInt();
    return width >= legacy_min_label_size && width <= legacy_max_label_size ? width : legacy_default_label_size;
}

QColor Legacy_Label_Color(const TXmlFile& xml)
{
    const QDomElement colors = xml.Get_Child(xml.d_root, QStringLiteral("Colors"), false);
    QColor color;
    color.setNamedColor(Read_Required_Text(xml, colors, QStringLiteral("Foreground")));
    return color;
}

// The legacy numbering has no diamond.
int Legacy_Border_Type(int legacy_border)
{
    switch (legacy_border) {
    case 1:
        return Border_Square;
    case 2:
        return Border_Ellipse;
    case 3:
        return Border_Triangle;
    default:
        return Border_None;
    }
}

// An "ID_Text" that is a number repeats the identifier and is no text.
QString Legacy_Item_Text(const QString& id_text)
{
    bool is_number = false;
    id_text.toInt(&is_number);
    return is_number ? QString() : id_text;
}

// Label size and colour are applied at once, before the items are read.
void Apply_Legacy_Settings(const TXmlFile& xml, TDocument& document)
{
    document.Set_Label_Size(Legacy_Label_Size(xml));
    document.Set_Label_Color(Legacy_Label_Color(xml));
}

// Version 2 items carry an "ID_Text"; an item whose position does not have
// exactly two parts is skipped without a message. A text cut to
// max_text_length is told in warnings, the document's one page being page 1.
void Read_Legacy_Item_List(const TXmlFile& xml, bool with_id_text, std::vector<TDataItem>& items, QStringList* warnings)
{
    for (QDomElement element = xml.Get_Child(xml.d_root, QStringLiteral("Item"), true); !element.isNull();
         element = xml.Get_Next_Sibling(element, QStringLiteral("Item"), true)) {
        TDataItem item;
        item.id = Item_Id_From_Text(Read_Required_Text(xml, element, QStringLiteral("ID")));
        item.value = item.id;
        if (with_id_text)
            item.text = Legacy_Item_Text(Read_Required_Text(xml, element, QStringLiteral("ID_Text")));
        item.border_type = Legacy_Border_Type(Read_Required_Text(xml, element, QStringLiteral("Border_Type")).toInt());
        if (!Position_From_Text(Read_Required_Text(xml, element, QStringLiteral("Position")), &item.position))
            continue;
        if (Cut_To_Max_Text_Length(item.text) && warnings != nullptr)
            warnings->append(Item_Text_Cut_Warning(item.value, 1));
        items.push_back(item);
    }
}

// Qt 5.15's DOM parser limits the expansion of each entity but not how often
// one is referenced, so a small data file could expand to gigabytes. Legacy
// data files declare no entities; one that does is refused unparsed. A file
// that cannot be opened here is left to the loader, which reports it.
void Refuse_Entity_Declarations(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (Open_Regular_File(file, QIODevice::ReadOnly, &reason) && Declares_Xml_Entities(&file))
        throw TXmlFileException(QCoreApplication::translate("TLegacyFile", "XML entity declarations not allowed"), 1);
}

int Largest_Value(const std::vector<TDataItem>& items)
{
    int largest = 0;
    for (const TDataItem& item : items)
        largest = std::max(largest, item.value);
    return largest;
}

// The picture file's bytes, which a save writes for the page as they are;
// no picture when the file cannot be read.
TPagePicture Read_Legacy_Picture(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason))
        return TPagePicture();
    return TPagePicture::From_Bytes(file.readAll());
}

// The settings are applied to the document at once, before the items are
// read; the page goes in only when the items were read whole.
bool Read_Legacy_Files(const QString& base_name, TDocument& document, QString* error, QStringList* warnings)
{
    const TPagePicture picture = Read_Legacy_Picture(QStringLiteral("%1.pbi").arg(base_name));
    if (picture.Image().isNull()) {
        *error = QCoreApplication::translate("TLegacyFile", "Background image not found");
        return false;
    }

    std::vector<TDataItem> items;
    try {
        TXmlFile xml;
        xml.d_xml_file_name = QStringLiteral("%1.pbd").arg(base_name);
        Refuse_Entity_Declarations(xml.d_xml_file_name);
        int version = 0;
        xml.Load_File(legacy_root_name, &version, true);
        if (version == 1 || version == 2) {
            Apply_Legacy_Settings(xml, document);
            Read_Legacy_Item_List(xml, version == 2, items, warnings);
        }
    } catch (TXmlFileException exception) {
        *error = exception.d_message;
        return false;
    }

    TData& data = document.Data();
    const int page_id = data.Add_Page(picture);
    for (const TDataItem& item : items)
        data.Insert_Item(page_id, std::numeric_limits<int>::max(), item);
    document.Set_Next_Value(Next_Item_Value(Largest_Value(items)));
    return true;
}

} // namespace

// A damaged data file may be larger than memory holds; an allocation that
// fails ends the import as a file that cannot be read.
bool TLegacyFile::Read(const QString& base_name, TDocument& document, QString* error, QStringList* warnings)
{
    try {
        return Read_Legacy_Files(base_name, document, error, warnings);
    } catch (const std::bad_alloc&) {
        *error = QCoreApplication::translate("TLegacyFile", "Invalid file.");
        return false;
    }
}
