#include "imageloading.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSize>

#include "exiforientation.h"
#include "photometadata.h"
#include "physicalmemory.h"
#include "regularfile.h"

namespace {

constexpr qint64 bytes_per_pixel = 4;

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

const QString not_readable = QStringLiteral("not a readable image");

// The file opened and the format of its signature, when it is a picture
// format that Import takes and this machine reads; otherwise nothing and the
// reason. A PDF is no picture here.
const TImportFormatInfo* Open_For_Import(QFile& file, QString* failure)
{
    // Opened by its descriptor, the file forgets its name.
    const QString file_name = file.fileName();
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        *failure = QFileInfo::exists(file_name) ? not_readable : QStringLiteral("does not exist");
        return nullptr;
    }
    const std::optional<TImportFormat> format = Import_Format_Of(file.peek(import_signature_size), file_name);
    if (!format || *format == TImportFormat::Pdf || !Is_Import_Format_Available(*format)) {
        *failure = not_readable;
        return nullptr;
    }
    return &Import_Format_Info(*format);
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
    const char* const format = Document_Picture_Format(device);
    if (format == nullptr)
        return QImage();
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return Read_Within_Bound(reader);
}

// PNG's signature, then JPEG's start-of-image marker and the first byte of
// the marker after it.
const char* Document_Picture_Format(QIODevice* device)
{
    const QByteArray head = device->peek(8);
    if (head == QByteArray("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    return nullptr;
}

std::optional<TImportFormat> Import_File_Format(const QString& file_name)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason))
        return std::nullopt;
    return Import_Format_Of(file.peek(import_signature_size), file_name);
}

QString Pixel_Bound_Failure(const QSize& size)
{
    if (!size.isValid() || Is_Within_Bound(size))
        return QString();
    return QStringLiteral("too large: %1 x %2").arg(size.width()).arg(size.height());
}

// The size is read from the header, before any pixel is decoded.
TImportedImage Load_Image_Bytes_For_Paste(const QByteArray& bytes)
{
    TImportedImage result;
    const std::optional<TImportFormat> format = Import_Format_Of(bytes.left(import_signature_size), QString());
    if (!format || *format == TImportFormat::Pdf || !Is_Import_Format_Available(*format)) {
        result.failure = not_readable;
        return result;
    }
    const TImportFormatInfo& info = Import_Format_Info(*format);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, info.reader_format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(info.orientation == TOrientationHandling::Qt_Reader);
    result.failure = Pixel_Bound_Failure(reader.size());
    if (!result.failure.isEmpty())
        return result;
    result.image = reader.read();
    if (result.image.isNull())
        result.failure = not_readable;
    return result;
}

TImportedImage Load_Image_For_Import(const QString& file_name)
{
    return Load_Page_For_Import(file_name, 0);
}

TImportPageCount Import_Page_Count(const QString& file_name)
{
    TImportPageCount pages;
    QFile file(file_name);
    const TImportFormatInfo* format = Open_For_Import(file, &pages.failure);
    if (!format)
        return pages;
    if (format->format != TImportFormat::Tiff) {
        pages.count = 1;
        return pages;
    }
    QImageReader reader(&file, format->reader_format);
    reader.setAutoDetectImageFormat(false);
    pages.count = std::max(reader.imageCount(), 0);
    if (pages.count == 0)
        pages.failure = not_readable;
    return pages;
}

// Without setAutoDetectImageFormat(false), a reader whose named plugin
// refuses the file would offer it to every installed plugin in turn. Qt
// 5.15's QImage::load ignores the orientation of a JPEG or a TIFF, which
// their readers apply when asked to; its WebP reader never does.
TImportedImage Load_Page_For_Import(const QString& file_name, int index)
{
    TImportedImage result;
    QFile file(file_name);
    const TImportFormatInfo* format = Open_For_Import(file, &result.failure);
    if (!format)
        return result;
    QImageReader reader(&file, format->reader_format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(format->orientation == TOrientationHandling::Qt_Reader);
    if (index > 0 && !reader.jumpToImage(index)) {
        result.failure = not_readable;
        return result;
    }
    result.failure = Pixel_Bound_Failure(reader.size());
    if (!result.failure.isEmpty())
        return result;
    result.image = reader.read();
    if (result.image.isNull()) {
        result.failure = not_readable;
        return result;
    }
    if (format->orientation == TOrientationHandling::Exif_Tag && file.seek(0))
        result.image = Apply_Exif_Orientation(result.image, TPhotoMetadata(file.readAll()).Orientation());
    return result;
}
