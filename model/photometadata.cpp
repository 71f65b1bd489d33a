#include "photometadata.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <exiv2/exiv2.hpp>

#include <exception>

#include "exiv2setup.h"

namespace {

const Exiv2::Exifdatum* Find(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? nullptr : &*found;
}

// The text up to its first NUL, which some cameras pad their fields with.
QString Text(const Exiv2::ExifData& exif, const char* key)
{
    const Exiv2::Exifdatum* datum = Find(exif, key);
    if (!datum)
        return QString();
    const std::string text = datum->toString();
    return QString::fromUtf8(text.c_str()).simplified();
}

// An unsigned rational of EXIF; a zero denominator, or a value beyond the
// signed range that exiv2 hands it in, is no number.
std::optional<double> Rational(const Exiv2::Exifdatum& datum, long index)
{
    const Exiv2::Rational value = datum.toRational(index);
    if (value.first < 0 || value.second <= 0)
        return std::nullopt;
    return double(value.first) / value.second;
}

// "+01:00" or "-05:30" as seconds east of UTC.
std::optional<int> Offset_Seconds(const QString& text)
{
    static const QRegularExpression offset(QStringLiteral("^([+-])(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch match = offset.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int seconds = match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60;
    return match.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

// The camera's clock as it showed the moment, "2026:12:01 10:22:31"; with
// the offset a local time of no known zone otherwise.
QDateTime Taken(const Exiv2::ExifData& exif)
{
    const QString text = Text(exif, "Exif.Photo.DateTimeOriginal");
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    if (const std::optional<int> offset = Offset_Seconds(Text(exif, "Exif.Photo.OffsetTimeOriginal")))
        return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
    return QDateTime(date, time, Qt::LocalTime);
}

// Degrees, minutes and seconds, signed by the reference: "S" or "W" south
// and west, "N" or "E" north and east; anything else is no coordinate.
std::optional<double> Coordinate(const Exiv2::ExifData& exif, const char* key, const char* reference_key, char positive,
                                 char negative, double highest)
{
    const Exiv2::Exifdatum* datum = Find(exif, key);
    const QString reference = Text(exif, reference_key);
    if (!datum || datum->count() < 3 || reference.size() != 1)
        return std::nullopt;
    const std::optional<double> degrees = Rational(*datum, 0);
    const std::optional<double> minutes = Rational(*datum, 1);
    const std::optional<double> seconds = Rational(*datum, 2);
    if (!degrees || !minutes || !seconds)
        return std::nullopt;
    const double value = *degrees + *minutes / 60 + *seconds / 3600;
    if (value > highest)
        return std::nullopt;
    if (reference.at(0) == QLatin1Char(positive))
        return value;
    if (reference.at(0) == QLatin1Char(negative))
        return -value;
    return std::nullopt;
}

std::optional<TGeoPoint> Place(const Exiv2::ExifData& exif)
{
    const std::optional<double> latitude =
        Coordinate(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'N', 'S', 90);
    const std::optional<double> longitude =
        Coordinate(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'E', 'W', 180);
    if (!latitude || !longitude)
        return std::nullopt;
    return TGeoPoint{*latitude, *longitude};
}

std::optional<double> Direction(const Exiv2::ExifData& exif)
{
    const Exiv2::Exifdatum* datum = Find(exif, "Exif.GPSInfo.GPSImgDirection");
    if (!datum || datum->count() < 1)
        return std::nullopt;
    const std::optional<double> direction = Rational(*datum, 0);
    if (!direction || *direction > 360)
        return std::nullopt;
    return direction;
}

int Orientation(const Exiv2::ExifData& exif)
{
    const Exiv2::Exifdatum* datum = Find(exif, "Exif.Image.Orientation");
    if (!datum || datum->count() < 1)
        return 1;
    const long orientation = datum->toLong(0);
    return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
}

} // namespace

// exiv2 reports a file it cannot read, and a field of a type other than the
// one it should have, by throwing; a crafted file may also make it throw the
// standard library's exceptions. Each means that the photo has no metadata.
TPhotoMetadata::TPhotoMetadata(const QByteArray& photo)
{
    if (photo.isEmpty())
        return;
    Prepare_Exiv2();
    try {
        const auto image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(photo.constData()), long(photo.size()));
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        d_taken = ::Taken(exif);
        d_place = ::Place(exif);
        d_direction = ::Direction(exif);
        d_camera = Text(exif, "Exif.Image.Model");
        d_orientation = ::Orientation(exif);
    } catch (const std::exception&) {
        *this = TPhotoMetadata(QByteArray());
    }
}

TPictureInfo TPhotoMetadata::Picture_Info(const QString& source) const
{
    return TPictureInfo{d_taken, d_place, d_direction, d_camera, source};
}
