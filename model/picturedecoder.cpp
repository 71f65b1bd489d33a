#include "picturedecoder.h"

#include <new>

#include <QCoreApplication>

#include <sys/mman.h>

#include "imageloading.h"

namespace {

constexpr qint64 bytes_per_pixel = 4;

// A decoder that finds no memory for its pixels gives a null image, as for
// damaged bytes; a mapping of that size, as malloc makes one for a block so
// large, tells the two apart. Its pages are never touched. A new and delete
// of the same size would not do: the compiler may leave out the pair.
bool Is_Memory_Short(qint64 bytes)
{
    if (bytes <= 0)
        return false;
    const auto size = static_cast<std::size_t>(bytes);
    void* const probe = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return true;
    munmap(probe, size);
    return false;
}

} // namespace

TPictureDecoder::TPictureDecoder(const QByteArray& bytes)
{
    d_buffer.setData(bytes);
    d_buffer.open(QIODevice::ReadOnly);
    const char* const format = Document_Picture_Format(&d_buffer);
    if (format == nullptr) {
        d_header_failure = QCoreApplication::translate("TPictureDecoder", "not a picture");
        return;
    }
    // Told a format, QImageReader still asks every plugin when that
    // format's decoder cannot read the bytes, unless detection is off.
    d_reader.setDevice(&d_buffer);
    d_reader.setFormat(format);
    d_reader.setAutoDetectImageFormat(false);
    d_size = d_reader.size();
    if (!d_size.isValid())
        d_header_failure = QCoreApplication::translate("TPictureDecoder", "damaged picture");
    else if (qint64(d_size.width()) * d_size.height() > Image_Pixel_Bound())
        d_header_failure = QCoreApplication::translate("TPictureDecoder", "too large to show: %1 x %2")
                               .arg(d_size.width())
                               .arg(d_size.height());
}

QString TPictureDecoder::Header_Failure() const
{
    return d_header_failure;
}

qint64 TPictureDecoder::Pixel_Bytes() const
{
    return d_size.isValid() ? qint64(d_size.width()) * d_size.height() * bytes_per_pixel : 0;
}

TDecodedPicture TPictureDecoder::Decode()
{
    TDecodedPicture decoded;
    if (!d_header_failure.isEmpty()) {
        decoded.failure = d_header_failure;
        return decoded;
    }
    try {
        decoded.image = d_reader.read();
        decoded.out_of_memory = decoded.image.isNull() && Is_Memory_Short(Pixel_Bytes());
    } catch (const std::bad_alloc&) {
        decoded.image = QImage();
        decoded.out_of_memory = true;
    }
    if (decoded.image.isNull())
        decoded.failure = decoded.out_of_memory ? QCoreApplication::translate("TPictureDecoder", "out of memory")
                                                : QCoreApplication::translate("TPictureDecoder", "damaged picture");
    return decoded;
}
