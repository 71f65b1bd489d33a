#include <cmath>
#include <limits>

#include <QChar>
#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

#include "documentfields.h"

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

// A document type declaration can only stand before the root element, so the
// scan ends at the first start tag.
bool Prolog_Declares_Entities(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return !reader.entityDeclarations().isEmpty();
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::Invalid:
            return false;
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
    QXmlStreamReader reader(xml);
    return Prolog_Declares_Entities(reader);
}

bool Declares_Xml_Entities(QIODevice* device)
{
    QXmlStreamReader reader(device);
    return Prolog_Declares_Entities(reader);
}

int Next_Item_Value(int largest_value)
{
    return largest_value < std::numeric_limits<int>::max() ? largest_value + 1 : largest_value;
}
