#include "exiforientation.h"

#include <QTransform>

namespace {

QImage Turned_Clockwise(const QImage& image, qreal degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}

} // namespace

// The orientation names how the stored rows are to be shown: 2 mirrored, 3
// turned half way, 4 flipped, 5 mirrored along the main diagonal, 6 turned a
// quarter clockwise, 7 mirrored along the other diagonal, 8 turned a quarter
// anticlockwise.
QImage Apply_Exif_Orientation(const QImage& image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return Turned_Clockwise(image.mirrored(false, true), 90);
    case 6:
        return Turned_Clockwise(image, 90);
    case 7:
        return Turned_Clockwise(image.mirrored(true, false), 90);
    case 8:
        return Turned_Clockwise(image, 270);
    default:
        return image;
    }
}
