// A photo of another format (HEIC, AVIF, lossy WebP, JPEG XL) as the JPEG a
// page keeps: its upright pixels encoded at quality 95, with the metadata
// of the file it came from copied by exiv2 (EXIF, XMP and IPTC), the
// orientation set to 1, since the pixels are upright already and a viewer
// must not turn them again.
#ifndef PLOTBOARD_PHOTOJPEG_H
#define PLOTBOARD_PHOTOJPEG_H

#include <QByteArray>
#include <QImage>
#include <QString>

constexpr int photo_jpeg_quality = 95;

// False, with the reason, when the pixels cannot be encoded. Metadata that
// exiv2 cannot read from the original or write into the JPEG is left out,
// as a photo without metadata has none.
bool Encode_Photo_Jpeg(const QImage& image, const QByteArray& original, QByteArray* jpeg, QString* reason);

#endif
