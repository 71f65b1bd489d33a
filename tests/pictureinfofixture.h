#ifndef PICTUREINFOFIXTURE_H
#define PICTUREINFOFIXTURE_H

// A page's picture information as the tests compare it: every part on a line
// of its own, so that a difference names the part; and the EXIF tags of a
// photo taken in Munich, as exiv2's -M writes them, with what they tell.

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "pictureinfo.h"

Q_DECLARE_METATYPE(TPictureInfo)

inline QString Described(const TPictureInfo& info)
{
    QStringList lines;
    lines << QStringLiteral("taken %1 (clock kind %2: local, UTC or an offset)")
                 .arg(info.taken.toString(Qt::ISODate))
                 .arg(info.taken.timeSpec());
    lines << (info.place ? QStringLiteral("place %1, %2")
                               .arg(info.place->latitude, 0, 'f', 7)
                               .arg(info.place->longitude, 0, 'f', 7)
                         : QStringLiteral("no place"));
    lines << (info.direction ? QStringLiteral("direction %1").arg(*info.direction) : QStringLiteral("no direction"));
    lines << QStringLiteral("camera ") + info.camera << QStringLiteral("source ") + info.source;
    return lines.join(QLatin1Char('\n'));
}

// 48° 8' 14.748" N, 11° 34' 31.764" E: 48.13743, 11.57549.
inline QStringList Munich_Photo_Tags()
{
    return {QStringLiteral("set Exif.Image.Model Ascii Pixel 9"),
            QStringLiteral("set Exif.Photo.DateTimeOriginal Ascii 2026:12:01 10:22:31"),
            QStringLiteral("set Exif.Photo.OffsetTimeOriginal Ascii +01:00"),
            QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational 48/1 8/1 14748/1000"),
            QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef Ascii N"),
            QStringLiteral("set Exif.GPSInfo.GPSLongitude Rational 11/1 34/1 31764/1000"),
            QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef Ascii E"),
            QStringLiteral("set Exif.GPSInfo.GPSImgDirection Rational 5430/20")};
}

inline TPictureInfo Munich_Photo_Info(const QString& source)
{
    return TPictureInfo{QDateTime(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::OffsetFromUTC, 3600),
                        TGeoPoint{48.13743, 11.57549}, 271.5, QStringLiteral("Pixel 9"), source};
}

#endif
