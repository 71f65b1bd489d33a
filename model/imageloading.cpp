#include "imageloading.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSize>

#include "regularfile.h"

#include <unistd.h>

namespace {

constexpr qint64 bytes_per_pixel = 4;

qint64 Physical_Memory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0)
        return 0;
    return qint64(pages) * page_size;
}

bool Is_Within_Bound(const QSize& size)
{
    return qint64(size.width()) * size.height() <= Image_Pixel_Bound();
}

// The reader knows the declared size from the header alone, before any pixel
// is allocated. A handler that cannot tell the size beforehand is left to
// read the image, as QImage::load would.
QImage Read_Within_Bound(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isValid() && !Is_Within_Bound(size))
        return QImage();
    return reader.read();
}

// PNG's signature, then JPEG's start-of-image marker and the first byte of
// the marker after it.
const char* Picture_Format(QIODevice* device)
{
    const QByteArray head = device->peek(8);
    if (head == QByteArray("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    return nullptr;
}

} // namespace

qint64 Image_Pixel_Bound()
{
    static const qint64 bound = [] {
        const qint64 memory = Physical_Memory();
        // Without a figure for the memory the fixed bound stands.
        return memory > 0 ? std::min(max_image_pixels, memory / 4 / bytes_per_pixel) : max_image_pixels;
    }();
    return bound;
}

// Only a regular file is read: opening a FIFO would wait for a writer for
// ever. The reader takes the file already open, so that nothing can be put
// in its place between the check and the read.
QImage Load_Image_File(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason))
        return QImage();
    return Load_Image_Device(&file);
}

QImage Load_Image_Data(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return Load_Image_Device(&buffer);
}

// Told a format, QImageReader still asks every plugin when that format's
// decoder cannot read the bytes, unless format detection is off.
QImage Load_Image_Device(QIODevice* device)
{
    const char* const format = Picture_Format(device);
    if (format == nullptr)
        return QImage();
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return Read_Within_Bound(reader);
}

// Qt 5.15's QImage::load ignores the EXIF orientation of a photo; the reader
// applies it when asked to.
TImportedImage Load_Image_For_Import(const QString& file_name)
{
    TImportedImage result;
    QFile file(file_name);
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &result.failure)) {
        result.failure = QStringLiteral("not a readable image");
        return result;
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !Is_Within_Bound(size)) {
        result.failure = QStringLiteral("too large: %1 x %2").arg(size.width()).arg(size.height());
        return result;
    }
    result.image = reader.read();
    if (result.image.isNull())
        result.failure = QStringLiteral("not a readable image");
    return result;
}
