#ifndef ROTATEDPHOTOS_H
#define ROTATEDPHOTOS_H

// Shared by the tests of imported photos: a picture of four coloured
// quadrants, the rows a camera stores for it under each EXIF orientation, the
// check that a decoded picture shows it upright, and a photo file of each
// format that holds it turned as a camera or a phone writes it.

#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QtGlobal>

#include "phototools.h"

// Red, green / blue, black: each of the eight orientations puts the
// quadrants in another place, and the picture is wider than tall.
inline QImage Upright_Picture(const QSize& size = QSize(64, 32))
{
    QImage picture(size, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colours[(y >= size.height() / 2) * 2 + (x >= size.width() / 2)]);
    return picture;
}

// The rows a camera stores for a picture that the EXIF orientation turns
// upright: 6 is shown turned a quarter clockwise, so its rows are turned
// anticlockwise; 5 and 7 are mirrored along a diagonal.
inline QImage Stored_Rows(const QImage& upright, int orientation)
{
    switch (orientation) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return upright.mirrored(true, true);
    case 4:
        return upright.mirrored(false, true);
    case 5:
        return upright.transformed(QTransform(0, 1, 1, 0, 0, 0));
    case 6:
        return upright.transformed(QTransform().rotate(-90));
    case 7:
        return upright.transformed(QTransform(0, -1, -1, 0, 0, 0));
    case 8:
        return upright.transformed(QTransform().rotate(90));
    default:
        return upright;
    }
}

// The centre of each quadrant within the tolerance of a lossy format.
inline bool Same_Quadrants(const QImage& image, const QImage& expected)
{
    if (image.size() != expected.size())
        return false;
    for (const int y : {expected.height() / 4, expected.height() * 3 / 4})
        for (const int x : {expected.width() / 4, expected.width() * 3 / 4}) {
            const QRgb seen = image.pixel(x, y);
            const QRgb wanted = expected.pixel(x, y);
            if (qAbs(qRed(seen) - qRed(wanted)) > 48 || qAbs(qGreen(seen) - qGreen(wanted)) > 48
                || qAbs(qBlue(seen) - qBlue(wanted)) > 48)
                return false;
        }
    return true;
}

// Quality 100 makes a WebP lossless.
inline bool Save_Picture(const QImage& image, const QString& file_name, const char* format, int quality = 95)
{
    QImageWriter writer(file_name, format);
    writer.setQuality(quality);
    return writer.write(image);
}

// The quarter turns anticlockwise of a HEIF container for the orientations
// that are turns.
inline int Quarter_Turns(int orientation)
{
    return orientation == 3 ? 2 : orientation == 6 ? 3 : 1;
}

// The tool that makes a file of the format from a JPEG, or null for a
// format that Qt writes.
inline const char* Photo_Tool(const QByteArray& format)
{
    if (format == "heif" || format == "avif")
        return "heif-enc";
    return format == "jxl" ? "cjxl" : nullptr;
}

// A photo of the format ("jpeg", "webp", "tiff", "heif", "avif", "jxl")
// whose stored rows the orientation turns into the upright picture, with
// the orientation and the tags (exiv2's -M commands) in its EXIF. HEIF and
// AVIF take them from the JPEG that heif-enc encodes, as a phone writes them,
// and carry the turn in their container too; JPEG XL keeps the JPEG's
// orientation in its header. Empty when a tool failed.
inline QString Write_Rotated_Photo(const QString& folder, const QByteArray& format, const QImage& upright,
                                   int orientation, const QStringList& tags = {})
{
    const char* tool = Photo_Tool(format);
    const QString tagged = folder + (tool ? QStringLiteral("/tagged.jpg") : QStringLiteral("/photo.img"));
    if (!Save_Picture(Stored_Rows(upright, orientation), tagged, tool ? "jpeg" : format.constData()))
        return QString();
    QStringList commands = tags;
    if (orientation != 1)
        commands << QStringLiteral("set Exif.Image.Orientation Short %1").arg(orientation);
    if (!commands.isEmpty() && !Write_Exif(tagged, commands))
        return QString();
    if (!tool)
        return tagged;
    const QString file_name = folder + QStringLiteral("/photo.") + QString::fromLatin1(format);
    if (format == "jxl")
        return Run_Quietly(QStringLiteral("cjxl"), {QStringLiteral("--lossless_jpeg=1"), tagged, file_name})
                   ? file_name
                   : QString();
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("95"), tagged, QStringLiteral("-o"), file_name};
    if (format == "avif")
        arguments.prepend(QStringLiteral("-A"));
    if (!Run_Quietly(QStringLiteral("heif-enc"), arguments))
        return QString();
    QByteArray bytes = File_Bytes(file_name);
    if (orientation != 1 && !Turn_Heif_Container(bytes, Quarter_Turns(orientation)))
        return QString();
    return Write_File(file_name, bytes) ? file_name : QString();
}

#endif
