#include "pictureinfoxml.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace {

bool Is_Xml_Character(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// A camera's model and a file's name may hold control characters, which no
// XML document can; a lone surrogate gives no code point XML has either.
QString Xml_Characters(const QString& text)
{
    QString kept;
    for (const uint code : text.toUcs4()) {
        if (Is_Xml_Character(code))
            kept += QString::fromUcs4(&code, 1);
    }
    return kept;
}

// The value as an attribute holds it: the markup characters and the quote
// as references, and so the white space other than a blank, which a parser
// would read as blanks.
QString Attribute_Text(const QString& value)
{
    QString text;
    for (const QChar character : value) {
        switch (character.unicode()) {
        case '&':
            text += QLatin1String("&amp;");
            break;
        case '<':
            text += QLatin1String("&lt;");
            break;
        case '>':
            text += QLatin1String("&gt;");
            break;
        case '"':
            text += QLatin1String("&quot;");
            break;
        case '\t':
            text += QLatin1String("&#9;");
            break;
        case '\n':
            text += QLatin1String("&#10;");
            break;
        case '\r':
            text += QLatin1String("&#13;");
            break;
        default:
            text += character;
        }
    }
    return text;
}

} // namespace

// The attributes are made as TPictureInfo writes them into an element, so
// that the numbers and the date are written as it reads them back.
QByteArray Picture_Info_Xml(const TPictureInfo& info)
{
    QDomDocument document;
    QDomElement element = document.createElement(QLatin1String(picture_info_element));
    info.Write_Attributes(element);
    QString xml = QLatin1Char('<') + QLatin1String(picture_info_element);
    for (const QString& name : TPictureInfo::Attribute_Order()) {
        if (element.hasAttribute(name))
            xml += QStringLiteral(" %1=\"%2\"").arg(name, Attribute_Text(Xml_Characters(element.attribute(name))));
    }
    return (xml + QLatin1String("/>")).toUtf8();
}
