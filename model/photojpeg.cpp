/*
 * Encodes the pixels first and copies the metadata second, so that only a failed encoding fails
 * the whole. Encode_Photo_Jpeg passes the plain JPEG to a second step, which reads the original's
 * metadata, corrects its orientation and writes it into a copy of that JPEG. When this step has
 * nothing to copy or exiv2 throws, the plain JPEG becomes the result.
 */
#include "photojpeg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <exiv2/exiv2.hpp>

#include <exception>
#include <new>
#include <optional>

#include "exiv2setup.h"

namespace {

// Gives nothing when the writer fails or memory runs out, and then sets *reason, which must not be
// null; on success the reason stays untouched.
std::optional<QByteArray> Encoded_Jpeg(const QImage& image, QString* reason)
{
    QByteArray jpeg;
    try {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(photo_jpeg_quality);
        if (writer.write(image))
            return jpeg;
        *reason =
            QCoreApplication::translate("TPhotoJpeg", "the picture of %1 x %2 pixels cannot be encoded as JPEG (%3)")
                .arg(image.width())
                .arg(image.height())
                .arg(writer.errorString());
    } catch (const std::bad_alloc&) {
        *reason = QCoreApplication::translate("TPhotoJpeg", "not enough memory to encode it as JPEG");
    }
    return std::nullopt;
}

// Changes only the orientation tags that are there and adds none, since a picture without the tag
// is shown as it is stored.
void Set_Upright(Exiv2::ExifData& exif, Exiv2::XmpData& xmp)
{
    const auto exif_orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (exif_orientation != exif.end())
        exif_orientation->setValue("1");
    const auto xmp_orientation = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
    if (xmp_orientation != xmp.end())
        xmp_orientation->setValue("1");
}

// The JPEG's own segments (Qt's JFIF header, the colour profile it wrote)
// are read first, so that exiv2 writes them back beside the copied ones.
// exiv2 throws for bytes it cannot read or write, and a crafted original may
// make it throw the standard library's exceptions.
std::optional<QByteArray> With_Metadata_Of(const QByteArray& jpeg, const QByteArray& original)
{
    Prepare_Exiv2();
    try {
        const auto source = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(original.constData()),
                                                      long(original.size()));
        source->readMetadata();
        if (source->exifData().empty() && source->xmpData().empty() && source->iptcData().empty())
            return std::nullopt;
        const auto target =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
        target->readMetadata();
        // Copies, so that the orientation is changed without touching what the source image holds.
        Exiv2::ExifData exif = source->exifData();
        Exiv2::XmpData xmp = source->xmpData();
        Set_Upright(exif, xmp);
        target->setExifData(exif);
        target->setXmpData(xmp);
        target->setIptcData(source->iptcData());
        // The setters change the image in memory only; this call puts the metadata into its bytes.
        target->writeMetadata();
        // The result lies in the target's own io, not in the jpeg passed in, so it is read back
        // from its start.
        Exiv2::BasicIo& io = target->io();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf bytes = io.read(long(io.size()));
        // A deep copy, since the buffer frees its bytes on return.
        return QByteArray(reinterpret_cast<const char*>(bytes.pData_), int(bytes.size_));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

bool Encode_Photo_Jpeg(const QImage& image, const QByteArray& original, QByteArray* jpeg, QString* reason)
{
    const std::optional<QByteArray> encoded = Encoded_Jpeg(image, reason);
    if (!encoded)
        return false;
    const std::optional<QByteArray> with_metadata = With_Metadata_Of(*encoded, original);
    *jpeg = with_metadata ? *with_metadata : *encoded;
    return true;
}
