#include "pagedetails.h"

#include <algorithm>

#include "documentfields.h"
#include "xmlfile.h"

namespace {

const QString element_name = QStringLiteral("Page_Details");
const QString name_name = QStringLiteral("Name");
const QString header_1_name = QStringLiteral("Header_1");
const QString header_2_name = QStringLiteral("Header_2");
const QString marker_scale_name = QStringLiteral("Marker_Scale");
constexpr int marker_scale_decimals = 4;

// A unit the Latin-1 field cannot hold is written there as "?", as
// QString::toLatin1 writes it.
QChar Latin1_Form(QChar character)
{
    return character.unicode() <= 0xff ? character : QLatin1Char('?');
}

// Compared unit by unit: a name may take hundreds of megabytes, which a
// converted copy would take again.
bool Has_Latin1_Form(const QString& text, const QString& latin1)
{
    return text.size() == latin1.size()
           && std::equal(text.cbegin(), text.cend(), latin1.cbegin(),
                         [](QChar character, QChar other) { return Latin1_Form(character) == other; });
}

// The text itself where Latin-1 cannot hold it, else empty.
QString Beyond_Latin1(const QString& text)
{
    const bool latin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() <= 0xff; });
    return latin1 ? QString() : text;
}

void Write_Child(TXmlFile& xml, const QDomElement& element, const QString& name, const QString& text)
{
    if (!text.isEmpty())
        xml.Write_Text(xml.Create_Node(element, name), text);
}

QString Read_Child(const TXmlFile& xml, const QDomElement& element, const QString& name)
{
    const QDomElement child = xml.Get_Child(element, name, true);
    if (child.isNull())
        return QString();
    QString text = xml.Read_Text(child, true);
    Cut_To_Max_Text_Length(text);
    return text;
}

// A scale that is no positive number within the scales a page may have
// reads as 1, the document's marker size as it is.
double Read_Marker_Scale(const TXmlFile& xml, const QDomElement& element)
{
    bool valid = false;
    const double scale = Read_Child(xml, element, marker_scale_name).toDouble(&valid);
    return valid && scale >= 0.01 && scale <= 1000 ? scale : 1.0;
}

} // namespace

TPageDetails TPageDetails::Of(const QString& name, const QString& header_1, const QString& header_2)
{
    return TPageDetails{Beyond_Latin1(name), Beyond_Latin1(header_1), Beyond_Latin1(header_2), 1.0};
}

QString TPageDetails::Chosen(const QString& utf8, const QString& latin1)
{
    if (utf8.isEmpty() || !Has_Latin1_Form(utf8, latin1))
        return latin1;
    return utf8;
}

bool TPageDetails::Is_Empty() const
{
    return name.isEmpty() && header_1.isEmpty() && header_2.isEmpty() && marker_scale == 1;
}

void TPageDetails::Write(TXmlFile& xml) const
{
    if (Is_Empty())
        return;
    const QDomElement element = xml.Create_Node(xml.d_root, element_name);
    Write_Child(xml, element, name_name, name);
    Write_Child(xml, element, header_1_name, header_1);
    Write_Child(xml, element, header_2_name, header_2);
    if (marker_scale != 1)
        xml.Write_Double(xml.Create_Node(element, marker_scale_name), marker_scale, marker_scale_decimals);
}

TPageDetails TPageDetails::Read(const TXmlFile& xml)
{
    const QDomElement element = xml.Get_Child(xml.d_root, element_name, true);
    if (element.isNull())
        return TPageDetails();
    return TPageDetails{Read_Child(xml, element, name_name), Read_Child(xml, element, header_1_name),
                        Read_Child(xml, element, header_2_name), Read_Marker_Scale(xml, element)};
}
