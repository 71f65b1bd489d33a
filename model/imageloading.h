// Loading the images that become page backgrounds, from image files and from
// the background blocks of a document, with a bound on their size: an image
// is read only when the size its header declares is at most
// Image_Pixel_Bound(). A file of a few hundred bytes can declare 65000 x 65000
// pixels, which the decoders allocate and fill (a cut-off JPEG is completed in
// grey), so without the bound such a file would take gigabytes of memory.
#ifndef PLOTBOARD_IMAGELOADING_H
#define PLOTBOARD_IMAGELOADING_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

class QIODevice;

// 256 Mi pixels, 16384 x 16384: 1 GiB with 32 bits a pixel, room for a plan
// scanned at A0 and 300 dpi (about 9900 x 14000).
constexpr qint64 max_image_pixels = qint64(1) << 28;

// max_image_pixels, or less on a machine where such an image would take more
// than a quarter of the physical memory.
qint64 Image_Pixel_Bound();

// The pictures of documents: the background blocks of a document and the
// picture file of a legacy document. A document may come from anyone, and
// the installed image plugins include decoders that run other programs on
// their bytes (EPS through Ghostscript) or take apart formats as involved
// as RAW, PSD, XCF, EXR and HEIF; so these bytes are decoded only as PNG or
// JPEG, told by their first bytes, and only by that format's decoder. A null
// image when the bytes are neither, are no readable image of their format
// or declare more pixels than the bound.
QImage Load_Image_File(const QString& file_name);
QImage Load_Image_Data(const QByteArray& data);
// The bytes of an open device, read as a stream from its position.
QImage Load_Image_Device(QIODevice* device);

// A file the user imports: the image turned upright as its orientation tag
// says, or a null image and the reason, "not a readable image" or
// "too large: W x H".
struct TImportedImage
{
    QImage image;
    QString failure;
};
TImportedImage Load_Image_For_Import(const QString& file_name);

#endif
