#include "pictureinfo.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

const QString taken_attribute = QStringLiteral("Taken");
const QString latitude_attribute = QStringLiteral("Latitude");
const QString longitude_attribute = QStringLiteral("Longitude");
const QString direction_attribute = QStringLiteral("Direction");
const QString camera_attribute = QStringLiteral("Camera");
const QString source_attribute = QStringLiteral("Source");

// Seven decimals of a degree are about a centimetre on the ground, finer
// than any phone's position; the trailing zeros are dropped, so that 271.5
// stays 271.5. QString::number writes the C locale's digits everywhere.
QString Decimal_Text(double value)
{
    QString text = QString::number(value, 'f', 7);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The attribute's number when it is one within the bounds; a NaN is never.
std::optional<double> Read_Number(const QDomElement& element, const QString& name, double lowest, double highest)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    if (!ok || !(value >= lowest && value <= highest))
        return std::nullopt;
    return value;
}

QString Coordinate_Text(double value, const QString& positive, const QString& negative)
{
    return QStringLiteral("%1\u00b0 %2")
        .arg(QString::number(std::fabs(value), 'f', 5))
        .arg(value < 0 ? negative : positive);
}

// The date's form is part of the text's translation: the English one names
// the month in English whatever the user's locale, the others are in digits.
QStringList Caption_Parts(const TPictureInfo& info)
{
    QStringList parts;
    if (info.taken.isValid())
        parts << QCoreApplication::translate("TPictureInfo", "Taken %1")
                     .arg(QLocale::c().toString(info.taken,
                                                QCoreApplication::translate("TPictureInfo", "d MMM yyyy HH:mm",
                                                                            "the form of the date a photo was taken")));
    if (info.place)
        parts << Coordinate_Text(info.place->latitude, QCoreApplication::translate("TPictureInfo", "N", "north"),
                                 QCoreApplication::translate("TPictureInfo", "S", "south"))
                     + QStringLiteral(", ")
                     + Coordinate_Text(info.place->longitude, QCoreApplication::translate("TPictureInfo", "E", "east"),
                                       QCoreApplication::translate("TPictureInfo", "W", "west"));
    return parts;
}

} // namespace

bool TPictureInfo::Is_Empty() const
{
    return !taken.isValid() && !place && !direction && camera.isEmpty() && source.isEmpty();
}

QString TPictureInfo::Caption() const
{
    return Caption_Parts(*this).join(QStringLiteral(" \u00b7 "));
}

QString TPictureInfo::Details() const
{
    QStringList lines = Caption_Parts(*this);
    if (direction)
        lines << QCoreApplication::translate("TPictureInfo", "Facing %1\u00b0").arg(Decimal_Text(*direction));
    if (!camera.isEmpty())
        lines << QCoreApplication::translate("TPictureInfo", "Camera %1").arg(camera);
    if (!source.isEmpty())
        lines << QCoreApplication::translate("TPictureInfo", "File %1").arg(source);
    return lines.join(QLatin1Char('\n'));
}

QString TPictureInfo::Geo_Uri() const
{
    if (!place)
        return QString();
    return QStringLiteral("geo:%1,%2").arg(Decimal_Text(place->latitude), Decimal_Text(place->longitude));
}

void TPictureInfo::Write_Attributes(QDomElement& element) const
{
    if (taken.isValid())
        element.setAttribute(taken_attribute, taken.toString(Qt::ISODate));
    if (place) {
        element.setAttribute(latitude_attribute, Decimal_Text(place->latitude));
        element.setAttribute(longitude_attribute, Decimal_Text(place->longitude));
    }
    if (direction)
        element.setAttribute(direction_attribute, Decimal_Text(*direction));
    if (!camera.isEmpty())
        element.setAttribute(camera_attribute, camera);
    if (!source.isEmpty())
        element.setAttribute(source_attribute, source);
}

// An ISO date with an offset keeps it, one with "Z" is UTC, and one without
// is a local time, as it was written.
TPictureInfo TPictureInfo::Read_Attributes(const QDomElement& element)
{
    TPictureInfo info;
    info.taken = QDateTime::fromString(element.attribute(taken_attribute), Qt::ISODate);
    const std::optional<double> latitude = Read_Number(element, latitude_attribute, -90, 90);
    const std::optional<double> longitude = Read_Number(element, longitude_attribute, -180, 180);
    if (latitude && longitude)
        info.place = TGeoPoint{*latitude, *longitude};
    info.direction = Read_Number(element, direction_attribute, 0, 360);
    info.camera = element.attribute(camera_attribute);
    info.source = element.attribute(source_attribute);
    return info;
}

const QStringList& TPictureInfo::Attribute_Order()
{
    static const QStringList order{taken_attribute,     latitude_attribute, longitude_attribute,
                                   direction_attribute, camera_attribute,   source_attribute};
    return order;
}
