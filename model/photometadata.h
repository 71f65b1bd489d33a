// The metadata of a photo that Import keeps or uses, read with exiv2 from the
// file's bytes (JPEG, HEIC, AVIF, TIFF, WebP, PNG): when and where it was
// taken, the direction the camera faced, the camera's model and the EXIF
// orientation. A file without metadata, or with metadata that exiv2 cannot
// read, crafted or damaged, simply has none.
#ifndef PLOTBOARD_PHOTOMETADATA_H
#define PLOTBOARD_PHOTOMETADATA_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

#include "pictureinfo.h"

class TPhotoMetadata
{
public:
    explicit TPhotoMetadata(const QByteArray& photo);

    // Exif.Photo.DateTimeOriginal, with the offset of
    // Exif.Photo.OffsetTimeOriginal where the photo has one.
    QDateTime Taken() const { return d_taken; }
    // The GPS latitude and longitude, both or neither.
    std::optional<TGeoPoint> Place() const { return d_place; }
    // Exif.GPSInfo.GPSImgDirection.
    std::optional<double> Direction() const { return d_direction; }
    // Exif.Image.Model.
    QString Camera() const { return d_camera; }
    // Exif.Image.Orientation, 1 to 8; 1 when the photo has none or another value.
    int Orientation() const { return d_orientation; }

    // What the page keeps of it, with the imported file's name.
    TPictureInfo Picture_Info(const QString& source) const;

private:
    QDateTime d_taken;
    std::optional<TGeoPoint> d_place;
    std::optional<double> d_direction;
    QString d_camera;
    int d_orientation = 1;
};

#endif
