// Turning a decoded picture upright as its EXIF orientation (1 to 8) says,
// for the formats whose Qt reader leaves the tag to the caller.
#ifndef PLOTBOARD_EXIFORIENTATION_H
#define PLOTBOARD_EXIFORIENTATION_H

#include <QImage>

// 1 and any value outside 2 to 8 leave the picture as it is.
QImage Apply_Exif_Orientation(const QImage& image, int orientation);

#endif
