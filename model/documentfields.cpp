#include <cmath>
#include <limits>

#include <QChar>
#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>
#include <QXmlStreamReader>

#include "documentfields.h"
#include "xmlfile.h"

namespace {

// QString::toDouble accepts "nan" and "inf" and gives infinity for "1e400";
// a coordinate that is not finite would make the page's scene rectangle
// unusable, so it counts as no number.
double Coordinate_From_Text(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The text as the DOM parser decodes it: in the encoding that the XML
// declaration names, and otherwise as UTF-8, or UTF-16 after a byte order mark.
QString Decoded_Text(const QByteArray& xml, const QString& declared_encoding)
{
    QTextCodec* codec = QTextCodec::codecForName(declared_encoding.toLatin1());
    if (codec == nullptr)
        codec = QTextCodec::codecForUtfText(xml, QTextCodec::codecForName("UTF-8"));
    return codec->toUnicode(xml);
}

// Qt 5.15's DOM parser reads prologs that QXmlStreamReader refuses, among
// them an XML declaration of version 1.1 or naming an encoding the stream
// reader does not know (which the DOM parser then reads as UTF-8), and
// expands the entities they declare. When the stream reader stops in the
// prolog, an XML declaration it could not read, or a document type
// declaration it did not get to, counts as declaring entities.
bool May_Hide_Entities(const QByteArray& xml, bool declaration_read, const QString& declared_encoding)
{
    QString text = Decoded_Text(xml, declared_encoding);
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return (!declaration_read && text.startsWith(QLatin1String("<?xml"))) || text.contains(QLatin1String("<!DOCTYPE"));
}

// A document type declaration can only stand before the root element, so the
// scan ends at the first start tag.
bool Prolog_Declares_Entities(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    bool declaration_read = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            declaration_read = true;
            break;
        case QXmlStreamReader::DTD:
            return !reader.entityDeclarations().isEmpty();
        case QXmlStreamReader::StartElement:
            return false;
        case QXmlStreamReader::Invalid:
            return May_Hide_Entities(xml, declaration_read, reader.documentEncoding().toString());
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString Position_To_Text(const QPointF& position)
{
    return QStringLiteral("%1,%2").arg(position.x(), 0, 'f', 2).arg(position.y(), 0, 'f', 2);
}

bool Position_From_Text(const QString& text, QPointF* position)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    *position = QPointF(Coordinate_From_Text(parts.at(0)), Coordinate_From_Text(parts.at(1)));
    return true;
}

bool Declares_Xml_Entities(const QByteArray& xml)
{
    return Prolog_Declares_Entities(xml);
}

bool Declares_Xml_Entities(QIODevice* device)
{
    return Prolog_Declares_Entities(device->readAll());
}

int Next_Item_Value(int largest_value)
{
    return largest_value < std::numeric_limits<int>::max() ? largest_value + 1 : largest_value;
}

int Item_Id_From_Text(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
    bool is_int = false;
    const int id = text.toInt(&is_int);
    if (!is_int && integer.match(text).hasMatch())
        throw TXmlFileException(
            QCoreApplication::translate("TDocumentFields", "Item ID '%1' is beyond the integer range")
                .arg(text.trimmed()),
            1);
    return id;
}

bool Cut_To_Max_Text_Length(QString& text)
{
    if (text.size() <= max_text_length)
        return false;
    const bool splits_pair = text.at(max_text_length - 1).isHighSurrogate();
    text.truncate(splits_pair ? max_text_length - 1 : max_text_length);
    return true;
}

QString Item_Text_Cut_Warning(int value, int page_number)
{
    return QCoreApplication::translate("TDocumentFields",
                                       "The text of item %1 on page %2 was longer than %3 characters and has been cut.")
        .arg(value)
        .arg(page_number)
        .arg(max_text_length);
}
