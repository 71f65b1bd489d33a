#include "importedpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "imageloading.h"
#include "importformats.h"
#include "jpegturn.h"
#include "photojpeg.h"
#include "photometadata.h"
#include "picturework.h"
#include "regularfile.h"

namespace {

// Asked when a failure is told, after the translations are installed.
QString Not_Readable()
{
    return QCoreApplication::translate("TImportedPicture", "not a readable image");
}

TImportedPicture Failed(const QString& failure)
{
    return TImportedPicture{TPagePicture(), TPictureInfo(), failure};
}

// Why bytes of the format give no picture, from their header alone: no
// size, or one beyond the bound.
QString Header_Failure(const QByteArray& bytes, const TImportFormatInfo& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.reader_format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.isValid() ? Pixel_Bound_Failure(size) : Not_Readable();
}

TImportedPicture Kept(const QByteArray& bytes)
{
    return TImportedPicture{TPagePicture::From_Bytes(bytes), TPictureInfo(), QString()};
}

TImportedPicture Of_Pixels(const TImportedImage& decoded, const TPictureEncoder& encoder)
{
    if (decoded.image.isNull())
        return Failed(decoded.failure);
    return TImportedPicture{Encode_In_Background(decoded.image, encoder), TPictureInfo(), QString()};
}

// Where the turn is not exact for the picture's size, or TurboJPEG cannot
// make it, Qt's reader turns the decoded pixels, which are kept as PNG.
TImportedPicture Upright_Jpeg(const QByteArray& bytes)
{
    const TTurnedJpeg turned = Turn_Jpeg_Upright(bytes);
    if (turned.outcome == TJpegTurnOutcome::Upright || turned.outcome == TJpegTurnOutcome::Turned)
        return Kept(turned.bytes);
    return Of_Pixels(Load_Bytes_For_Import(bytes, 0), Encode_Png);
}

// A WebP file is one chunk of lossy ("VP8 ") or lossless ("VP8L") data,
// or an extended file ("VP8X") whose chunks hold one of them after others.
bool Is_Lossy_Webp(const QByteArray& bytes)
{
    for (int chunk = 12; chunk + 8 <= bytes.size();) {
        const QByteArray type = bytes.mid(chunk, 4);
        if (type == "VP8 ")
            return true;
        if (type == "VP8L")
            return false;
        const quint32 size = quint32(quint8(bytes.at(chunk + 4))) | quint32(quint8(bytes.at(chunk + 5))) << 8
                             | quint32(quint8(bytes.at(chunk + 6))) << 16 | quint32(quint8(bytes.at(chunk + 7))) << 24;
        // Chunks are padded to an even size.
        const qint64 next = qint64(chunk) + 8 + size + (size & 1);
        if (next > bytes.size())
            return false;
        chunk = int(next);
    }
    return false;
}

bool Is_Photo(const QByteArray& bytes, TImportFormat format)
{
    switch (format) {
    case TImportFormat::Heif:
    case TImportFormat::Avif:
    case TImportFormat::Jpeg_Xl:
        return true;
    case TImportFormat::Webp:
        return Is_Lossy_Webp(bytes);
    default:
        return false;
    }
}

// A photo with transparency keeps it as PNG, which JPEG cannot hold.
TImportedPicture Converted(const QByteArray& bytes, TImportFormat format, int index)
{
    const TImportedImage decoded = Load_Bytes_For_Import(bytes, index);
    if (!Is_Photo(bytes, format) || decoded.image.hasAlphaChannel())
        return Of_Pixels(decoded, Encode_Png);
    return Of_Pixels(decoded, [bytes](const QImage& image, QByteArray* jpeg, QString* reason) {
        return Encode_Photo_Jpeg(image, bytes, jpeg, reason);
    });
}

TImportedPicture Of_Bytes(const QByteArray& bytes, const TImportFormatInfo& format, int index)
{
    if (format.format != TImportFormat::Png && format.format != TImportFormat::Jpeg)
        return Converted(bytes, format.format, index);
    const QString failure = Header_Failure(bytes, format);
    if (!failure.isEmpty())
        return Failed(failure);
    return format.format == TImportFormat::Jpeg ? Upright_Jpeg(bytes) : Kept(bytes);
}

bool Is_Photo_Info(const TPictureInfo& info)
{
    return info.taken.isValid() || info.place || info.direction || !info.camera.isEmpty();
}

// The picture with what its metadata tells, read from the bytes in hand on
// the thread that makes the picture.
TImportedPicture Of_Photo_Bytes(const QByteArray& bytes, const TImportFormatInfo& format, int index,
                                const QString& source)
{
    TImportedPicture imported = Of_Bytes(bytes, format, index);
    if (!imported.failure.isEmpty())
        return imported;
    const TPictureInfo info = TPhotoMetadata(bytes).Picture_Info(source);
    if (Is_Photo_Info(info))
        imported.picture_info = info;
    return imported;
}

} // namespace

// Only a regular file is read, so that a FIFO never blocks the import. The
// formats a page keeps as they came, and the photos whose metadata goes
// with them, are read whole; a lossless picture, which may be large and is
// encoded anew, is decoded from the file.
TImportedPicture Import_Picture_File(const QString& file_name, int index)
{
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason))
        return Failed(QFileInfo::exists(file_name) ? Not_Readable()
                                                   : QCoreApplication::translate("TImportedPicture", "does not exist"));
    const TImportFormatInfo* format = Picture_Import_Format(file.peek(import_signature_size), file_name);
    if (!format)
        return Failed(Not_Readable());
    switch (format->format) {
    case TImportFormat::Png:
    case TImportFormat::Jpeg:
    case TImportFormat::Heif:
    case TImportFormat::Avif:
    case TImportFormat::Jpeg_Xl:
    case TImportFormat::Webp:
        return Of_Photo_Bytes(file.readAll(), *format, index, QFileInfo(file_name).fileName());
    default:
        return Of_Pixels(Load_Page_For_Import(file_name, index), Encode_Png);
    }
}

TImportedPicture Import_Picture_Bytes(const QByteArray& bytes)
{
    const TImportFormatInfo* format = Picture_Import_Format(bytes.left(import_signature_size), QString());
    if (!format)
        return Failed(Not_Readable());
    return Of_Photo_Bytes(bytes, *format, 0, QString());
}
