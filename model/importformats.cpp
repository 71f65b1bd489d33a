/*
 * Tells the format of a picture or PDF file from its first bytes, and says which of the known
 * formats this machine can read. Recognition and availability are separate steps: a signature can
 * name a format whose reader plugin is not installed, so a caller that wants to decode asks for
 * both. One constant table feeds everything else, namely the lookup by format, the list of
 * available formats, the file dialog's filter and the MIME types. The table and the available list
 * are built on first use and then kept unchanged.
 */
#include "importformats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QtGlobal>

#include <algorithm>

namespace {

using TFormat = TImportFormat;
using TOrientation = TOrientationHandling;

bool Starts_With(const QByteArray& head, const char* signature, int size)
{
    // The explicit size lets a signature contain zero bytes. Passed as a plain C string, "MM\0*"
    // would end after "MM", and a signature that begins with a zero byte would be empty and match
    // every file. The raw data is not copied, which suits the string literals given here.
    return head.startsWith(QByteArray::fromRawData(signature, size));
}

// The brands of an ISO base media file's leading "ftyp" box: the major brand
// at byte 8, the compatible ones from byte 16 to the end of the box.
QList<QByteArray> File_Type_Brands(const QByteArray& head)
{
    QList<QByteArray> brands;
    // Sixteen bytes cover the box size, "ftyp", the major brand and the four bytes after it, so
    // the fixed offsets read below exist.
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return brands;
    const quint32 box_size = quint32(quint8(head.at(0))) << 24 | quint32(quint8(head.at(1))) << 16
                             | quint32(quint8(head.at(2))) << 8 | quint32(quint8(head.at(3)));
    // The box states its own size, which may exceed the bytes at hand; the smaller of the two
    // bounds the loop and fits an int. With a stated size of 24 and 64 bytes in head, end is 24
    // and the brands at 16 and 20 are read.
    const int end = int(std::min<quint32>(box_size, quint32(head.size())));
    brands << head.mid(8, 4);
    for (int offset = 16; offset + 4 <= end; offset += 4)
        brands << head.mid(offset, 4);
    return brands;
}

// An AVIF file may name the generic HEIF brand "mif1" first: a brand of
// AVIF anywhere in the list makes it AVIF.
std::optional<TFormat> Iso_Media_Format(const QByteArray& head)
{
    const QList<QByteArray> brands = File_Type_Brands(head);
    for (const QByteArray& brand : brands)
        if (brand == "avif" || brand == "avis")
            return TFormat::Avif;
    // Looked at only after no brand was one of AVIF. Files with other brands only, such as "isom"
    // of an MP4 video, give no format.
    static const QList<QByteArray> heif_brands = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
    for (const QByteArray& brand : brands)
        if (heif_brands.contains(brand))
            return TFormat::Heif;
    return std::nullopt;
}

// "P1" to "P6", then white space.
std::optional<TFormat> Netpbm_Format(const QByteArray& head)
{
    // The size is checked first, because at() must not be asked for a byte beyond the end. "P6\n"
    // passes and gives Ppm, while text such as "P6x" is turned away by its third byte.
    if (head.size() < 3 || head.at(0) != 'P' || !QByteArray(" \t\r\n").contains(head.at(2)))
        return std::nullopt;
    switch (head.at(1)) {
    case '1':
    case '4':
        return TFormat::Pbm;
    case '2':
    case '5':
        return TFormat::Pgm;
    case '3':
    case '6':
        return TFormat::Ppm;
    default:
        return std::nullopt;
    }
}

std::optional<TFormat> Signature_Format(const QByteArray& head)
{
    if (Starts_With(head, "\x89PNG\r\n\x1a\n", 8))
        return TFormat::Png;
    if (Starts_With(head, "\xff\xd8\xff", 3))
        return TFormat::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return TFormat::Gif;
    if (head.startsWith("BM"))
        return TFormat::Bmp;
    // Classic and big TIFF, in both byte orders.
    if (Starts_With(head, "II*\0", 4) || Starts_With(head, "MM\0*", 4) || Starts_With(head, "II+\0", 4)
        || Starts_With(head, "MM\0+", 4))
        return TFormat::Tiff;
    // Bytes 4 to 7 hold the RIFF size, which differs from file to file and is skipped. A head that
    // is too short makes mid() return fewer bytes, so the comparison fails.
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return TFormat::Webp;
    // A bare JPEG XL code stream, or one in its container.
    if (Starts_With(head, "\xff\x0a", 2) || Starts_With(head, "\0\0\0\x0cJXL \r\n\x87\n", 12))
        return TFormat::Jpeg_Xl;
    if (head.startsWith("/* XPM */"))
        return TFormat::Xpm;
    if (head.startsWith("%PDF-"))
        return TFormat::Pdf;
    if (const std::optional<TFormat> format = Iso_Media_Format(head))
        return format;
    return Netpbm_Format(head);
}

std::vector<TImportFormatInfo> Make_Formats()
{
    // Rows stand in the order of the TImportFormat values, because Import_Format_Info uses the
    // value as an index; a new format needs its row at the matching place. The empty reader format
    // of PDF marks it as not read through QImageReader.
    return {
        {TFormat::Png, "png", {"png"}, {"image/png"}, TOrientation::Decoder},
        {TFormat::Jpeg, "jpeg", {"jpg", "jpeg"}, {"image/jpeg"}, TOrientation::Qt_Reader},
        {TFormat::Bmp, "bmp", {"bmp"}, {"image/bmp"}, TOrientation::Decoder},
        {TFormat::Gif, "gif", {"gif"}, {"image/gif"}, TOrientation::Decoder},
        {TFormat::Heif, "heif", {"heic", "heif"}, {"image/heic", "image/heif"}, TOrientation::Decoder},
        {TFormat::Avif, "avif", {"avif"}, {"image/avif"}, TOrientation::Decoder},
        {TFormat::Webp, "webp", {"webp"}, {"image/webp"}, TOrientation::Exif_Tag},
        {TFormat::Tiff, "tiff", {"tif", "tiff"}, {"image/tiff"}, TOrientation::Qt_Reader},
        {TFormat::Jpeg_Xl, "jxl", {"jxl"}, {"image/jxl"}, TOrientation::Decoder},
        {TFormat::Pbm, "pbm", {"pbm"}, {"image/x-portable-bitmap"}, TOrientation::Decoder},
        {TFormat::Pgm, "pgm", {"pgm"}, {"image/x-portable-graymap"}, TOrientation::Decoder},
        {TFormat::Ppm, "ppm", {"ppm"}, {"image/x-portable-pixmap"}, TOrientation::Decoder},
        {TFormat::Xbm, "xbm", {"xbm"}, {"image/x-xbitmap"}, TOrientation::Decoder},
        {TFormat::Xpm, "xpm", {"xpm"}, {"image/x-xpixmap"}, TOrientation::Decoder},
        {TFormat::Pdf, QByteArray(), {"pdf"}, {"application/pdf"}, TOrientation::Decoder},
    };
}

// The available formats in the list's order; the plugins are looked up once.
const std::vector<TImportFormatInfo>& Available_Formats()
{
    static const std::vector<TImportFormatInfo> available = [] {
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        std::vector<TImportFormatInfo> formats;
        // An entry without a reader format needs no image plugin, so PDF is available on every
        // machine.
        for (const TImportFormatInfo& info : Import_Formats())
            if (info.reader_format.isEmpty() || readable.contains(info.reader_format))
                formats.push_back(info);
        return formats;
    }();
    return available;
}

} // namespace

const std::vector<TImportFormatInfo>& Import_Formats()
{
    static const std::vector<TImportFormatInfo> formats = Make_Formats();
    return formats;
}

const TImportFormatInfo& Import_Format_Info(TImportFormat format)
{
    // A value beyond the table makes at() throw, and the assertion catches a row out of order in
    // debug builds.
    const TImportFormatInfo& info = Import_Formats().at(static_cast<size_t>(format));
    Q_ASSERT(info.format == format);
    return info;
}

std::optional<TImportFormat> Import_Format_Of(const QByteArray& head, const QString& file_name)
{
    if (const std::optional<TFormat> format = Signature_Format(head))
        return format;
    // XBM is C source text without a signature, so only the suffix tells it, and only after every
    // signature has failed: a PNG named "a.xbm" is still Png. Bytes that come with an empty name
    // are never taken for XBM.
    if (QFileInfo(file_name).suffix().compare(QLatin1String("xbm"), Qt::CaseInsensitive) == 0)
        return TFormat::Xbm;
    return std::nullopt;
}

bool Is_Import_Format_Available(TImportFormat format)
{
    const std::vector<TImportFormatInfo>& available = Available_Formats();
    return std::any_of(available.begin(), available.end(),
                       [format](const TImportFormatInfo& info) { return info.format == format; });
}

QString Import_Dialog_Filter()
{
    QStringList patterns;
    for (const TImportFormatInfo& info : Available_Formats())
        for (const QString& suffix : info.suffixes)
            patterns << QStringLiteral("*.") + suffix;
    // Sorting mixes the suffixes of different formats alphabetically, so "*.jpeg" and "*.jpg" come
    // before "*.png" although PNG leads the table.
    patterns.sort();
    return QCoreApplication::translate("TImportFormats", "Image and PDF Files (%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

// The types keep the table's order, with "image/png" first where PNG is readable.
QStringList Import_Mime_Types()
{
    QStringList types;
    for (const TImportFormatInfo& info : Available_Formats())
        types << info.mime_types;
    return types;
}
