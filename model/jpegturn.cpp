#include "jpegturn.h"

#include <exiv2/exiv2.hpp>
#include <turbojpeg.h>

#include <exception>
#include <memory>
#include <optional>

#include "exiv2setup.h"
#include "imageloading.h"
#include "photometadata.h"

namespace {

struct TTurboJpegHandleDeleter
{
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TTurboJpegHandle = std::unique_ptr<void, TTurboJpegHandleDeleter>;

// The operation that undoes each orientation: 5 and 7 mirror along the
// diagonals, 6 is shown turned a quarter clockwise and 8 anticlockwise.
int Operation_For(int orientation)
{
    switch (orientation) {
    case 2:
        return TJXOP_HFLIP;
    case 3:
        return TJXOP_ROT180;
    case 4:
        return TJXOP_VFLIP;
    case 5:
        return TJXOP_TRANSPOSE;
    case 6:
        return TJXOP_ROT90;
    case 7:
        return TJXOP_TRANSVERSE;
    case 8:
        return TJXOP_ROT270;
    default:
        return TJXOP_NONE;
    }
}

// A turn moves the partial blocks of an edge to another edge; it is exact
// when the edges it moves hold whole blocks. Mirroring and a quarter turn
// anticlockwise move the right edge, flipping and a quarter turn clockwise
// the bottom edge; the main diagonal leaves both where they may be.
bool Is_Exact(int operation, int width, int height, int subsampling)
{
    const bool whole_columns = width % tjMCUWidth[subsampling] == 0;
    const bool whole_rows = height % tjMCUHeight[subsampling] == 0;
    switch (operation) {
    case TJXOP_HFLIP:
    case TJXOP_ROT270:
        return whole_columns;
    case TJXOP_VFLIP:
    case TJXOP_ROT90:
        return whole_rows;
    case TJXOP_ROT180:
    case TJXOP_TRANSVERSE:
        return whole_columns && whole_rows;
    default:
        return true;
    }
}

// exiv2 rewrites the EXIF block with the one tag changed, and the XMP
// packet's copy of it where the photo has one.
std::optional<QByteArray> With_Upright_Tag(const QByteArray& jpeg)
{
    Prepare_Exiv2();
    try {
        const auto image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
        image->readMetadata();
        image->exifData()["Exif.Image.Orientation"] = uint16_t(1);
        Exiv2::XmpData& xmp = image->xmpData();
        const auto xmp_orientation = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
        if (xmp_orientation != xmp.end())
            xmp_orientation->setValue("1");
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf bytes = io.read(long(io.size()));
        return QByteArray(reinterpret_cast<const char*>(bytes.pData_), int(bytes.size_));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TTurnedJpeg Failure(const QString& reason)
{
    return TTurnedJpeg{TJpegTurnOutcome::Failed, QByteArray(), reason};
}

QString Turbo_Jpeg_Error(void* handle)
{
    return QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

} // namespace

// The header is checked against the picture bound before TurboJPEG takes
// the coefficients of the whole picture into memory. TJXOPT_PERFECT makes a
// turn that is not exact fail instead of dropping the partial blocks; the
// size tells such a failure from a damaged file.
TTurnedJpeg Turn_Jpeg_Upright(const QByteArray& jpeg)
{
    const int operation = Operation_For(TPhotoMetadata(jpeg).Orientation());
    if (operation == TJXOP_NONE)
        return TTurnedJpeg{TJpegTurnOutcome::Upright, jpeg, QString()};
    const TTurboJpegHandle handle(tjInitTransform());
    if (!handle)
        return Failure(QString::fromLocal8Bit(tjGetErrorStr2(nullptr)));
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colour_space = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colour_space) != 0)
        return Failure(Turbo_Jpeg_Error(handle.get()));
    if (subsampling < 0 || subsampling >= TJ_NUMSAMP)
        return Failure(QStringLiteral("the JPEG's subsampling is not known"));
    if (qint64(width) * height > Image_Pixel_Bound())
        return Failure(QStringLiteral("too large: %1 x %2").arg(width).arg(height));

    tjtransform transform{};
    transform.op = operation;
    transform.options = TJXOPT_PERFECT;
    unsigned char* output = nullptr;
    unsigned long output_size = 0;
    const int result = tjTransform(handle.get(), data, size, 1, &output, &output_size, &transform, 0);
    const QByteArray turned =
        result == 0 ? QByteArray(reinterpret_cast<const char*>(output), int(output_size)) : QByteArray();
    tjFree(output);
    if (result != 0) {
        if (!Is_Exact(operation, width, height, subsampling))
            return TTurnedJpeg{TJpegTurnOutcome::Not_Exact, QByteArray(), QString()};
        return Failure(Turbo_Jpeg_Error(handle.get()));
    }
    const std::optional<QByteArray> upright = With_Upright_Tag(turned);
    if (!upright)
        return Failure(QStringLiteral("its orientation tag could not be set"));
    return TTurnedJpeg{TJpegTurnOutcome::Turned, *upright, QString()};
}
