// The formats that Import takes, by an explicit list: the pictures Qt's
// readers and the image plugins decode, and PDF plans, whose pages poppler
// renders. A file's format is told from its signature, never by asking every
// installed plugin, so that the other plugins on the machine (PostScript,
// Photoshop, GIMP, camera raw, OpenEXR ...) are never used on an imported
// file. The open dialog's filter and the desktop entry's MIME types name only
// the formats that are available at run time.
#ifndef PLOTBOARD_IMPORTFORMATS_H
#define PLOTBOARD_IMPORTFORMATS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class TImportFormat
{
    Png,
    Jpeg,
    Bmp,
    Gif,
    Heif,
    Avif,
    Webp,
    Tiff,
    Jpeg_Xl,
    Pbm,
    Pgm,
    Ppm,
    Xbm,
    Xpm,
    Pdf
};

// Who turns a picture upright as its orientation says.
enum class TOrientationHandling
{
    // The format has no orientation, or its decoder applies its own: HEIF and
    // AVIF turn the picture as their container says, JPEG XL as its header says.
    Decoder,
    // Qt's reader applies the orientation tag when asked to: JPEG and TIFF.
    Qt_Reader,
    // Qt's reader ignores the EXIF orientation, the import applies it: WebP.
    Exif_Tag
};

struct TImportFormatInfo
{
    TImportFormat format;
    // QImageReader's name of the format; empty for PDF, which poppler reads.
    QByteArray reader_format;
    QStringList suffixes;
    QStringList mime_types;
    TOrientationHandling orientation;
};

// The number of leading bytes that Import_Format_Of looks at.
constexpr int import_signature_size = 64;

// Every format of the list, in the order of the enum.
const std::vector<TImportFormatInfo>& Import_Formats();
const TImportFormatInfo& Import_Format_Info(TImportFormat format);

// The format that the file's first bytes announce; the name's suffix only
// for XBM, which has no signature. Nothing for any other file.
std::optional<TImportFormat> Import_Format_Of(const QByteArray& head, const QString& file_name);

// Whether this machine reads the format: PDF always, a picture format when
// Qt or an installed plugin has a reader for it.
bool Is_Import_Format_Available(TImportFormat format);

// "Image and PDF Files (*.avif *.bmp ...)", with the suffixes of the
// available formats.
QString Import_Dialog_Filter();

// The MIME types of the available formats, for the desktop entry.
QStringList Import_Mime_Types();

#endif
