#include "imageloading.h"

#include <algorithm>

#include <QBuffer>
#include <QCoreApplication>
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

// Asked when a failure is told, after the translations are installed.
QString Not_Readable()
{
    return QCoreApplication::translate("TImageLoading", "not a readable image");
}

const TImportFormatInfo* Picture_Format_Of(const QByteArray& head, const QString& file_name, QString* failure)
{
    const TImportFormatInfo* format = Picture_Import_Format(head, file_name);
    if (!format)
        *failure = Not_Readable();
    return format;
}

// The file opened and the format of its signature, when it is a picture
// format that Import takes and this machine reads; otherwise nothing and the
// reason. A PDF is no picture here.
const TImportFormatInfo* Open_For_Import(QFile& file, QString* failure)
{
    // Opened by its descriptor, the file forgets its name.
    const QString file_name = file.fileName();
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        *failure = QFileInfo::exists(file_name) ? Not_Readable()
                                                : QCoreApplication::translate("TImageLoading", "does not exist");
        return nullptr;
    }
    return Picture_Format_Of(file.peek(import_signature_size), file_name, failure);
}

// The picture at the device's page, of its format, by that format's reader
// alone. Without setAutoDetectImageFormat(false), a reader whose named
// plugin refuses the bytes would offer them to every installed plugin in
// turn. Qt 5.15's QImage::load ignores the orientation of a JPEG or a TIFF,
// which their readers apply when asked to; its WebP reader never does.
TImportedImage Read_For_Import(QIODevice& device, const TImportFormatInfo& format, int index)
{
    TImportedImage result;
    QImageReader reader(&device, format.reader_format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(format.orientation == TOrientationHandling::Qt_Reader);
    if (index > 0 && !reader.jumpToImage(index)) {
        result.failure = Not_Readable();
        return result;
    }
    result.failure = Pixel_Bound_Failure(reader.size());
    if (!result.failure.isEmpty())
        return result;
    result.image = reader.read();
    if (result.image.isNull()) {
        result.failure = Not_Readable();
        return result;
    }
    if (format.orientation == TOrientationHandling::Exif_Tag && device.seek(0))
        result.image = Apply_Exif_Orientation(result.image, TPhotoMetadata(device.readAll()).Orientation());
    return result;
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

const TImportFormatInfo* Picture_Import_Format(const QByteArray& head, const QString& file_name)
{
    const std::optional<TImportFormat> format = Import_Format_Of(head, file_name);
    if (!format || *format == TImportFormat::Pdf || !Is_Import_Format_Available(*format))
        return nullptr;
    return &Import_Format_Info(*format);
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
    return QCoreApplication::translate("TImageLoading", "too large: %1 x %2").arg(size.width()).arg(size.height());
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
        pages.failure = Not_Readable();
    return pages;
}

TImportedImage Load_Page_For_Import(const QString& file_name, int index)
{
    TImportedImage result;
    QFile file(file_name);
    const TImportFormatInfo* format = Open_For_Import(file, &result.failure);
    if (!format)
        return result;
    return Read_For_Import(file, *format, index);
}

TImportedImage Load_Bytes_For_Import(const QByteArray& bytes, int index)
{
    TImportedImage result;
    const TImportFormatInfo* format = Picture_Format_Of(bytes.left(import_signature_size), QString(), &result.failure);
    if (!format)
        return result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read_For_Import(buffer, *format, index);
}
