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
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "importformats.h"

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
// The reader format of the picture at the device's position, "png" or
// "jpeg", told by its first bytes; null for bytes of neither.
const char* Document_Picture_Format(QIODevice* device);

// A picture the user imports, or a null image and the reason: "does not
// exist", "not a readable image" or "too large: W x H".
struct TImportedImage
{
    QImage image;
    QString failure;
};

// The format of a file the user imports, told from its signature (see
// importformats.h); nothing when the file is no regular file or of no format
// that Import takes. A PDF's pages are rendered by TPdfSource.
std::optional<TImportFormat> Import_File_Format(const QString& file_name);
// The picture format that the first bytes of a file announce, when Import
// takes it and this machine reads it; null for any other, and for a PDF,
// which is no picture.
const TImportFormatInfo* Picture_Import_Format(const QByteArray& head, const QString& file_name);

// "too large: W x H" for a size beyond Image_Pixel_Bound(), else empty: the
// one bound of every picture that comes in.
QString Pixel_Bound_Failure(const QSize& size);

// The pictures of one file: the images of a multi-page TIFF, one for every
// other format. A count of 0 comes with the reason the file gives none.
struct TImportPageCount
{
    int count = 0;
    QString failure;
};
TImportPageCount Import_Page_Count(const QString& file_name);

// The page of a file of a format that Import takes and this machine reads,
// index from 0, turned upright as its orientation says, once: by Qt's
// reader for JPEG and TIFF, here for WebP, by the plugin's decoder for HEIF,
// AVIF and JPEG XL. Only the reader of the file's own format is used.
TImportedImage Load_Page_For_Import(const QString& file_name, int index);
// The same for the bytes of a picture file, as a paste gives them, its
// format told by their signature.
TImportedImage Load_Bytes_For_Import(const QByteArray& bytes, int index);

#endif
