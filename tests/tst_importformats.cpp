// The formats that Import takes: told from a file's signature, never from
// another installed plugin's; the open dialog's filter and the desktop
// entry's MIME types name the available ones only.
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>
#include <QtTest>

#include "importformats.h"

// Lets Qt Test keep the optional in a data column and fetch it again. The macro has to stand
// outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<TImportFormat>)

class TImportFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_The_Signature_Tells_The_Format_data();
    void Test_The_Signature_Tells_The_Format();
    void Test_Filter_And_Mime_Types_Name_The_Available_Formats_Only();
    void Test_Desktop_Entry_Names_The_Formats_The_Packages_Provide();
};

namespace {

// An ISO base media file's first box with its major and compatible brands.
QByteArray File_Type_Box(const QByteArray& major, const QByteArray& compatible)
{
    // The type, the major brand, four zero bytes of minor version, then the compatible brands. The
    // length field is put in front afterwards.
    QByteArray box = QByteArray("ftyp") + major + QByteArray(4, '\0') + compatible;
    // The length counts its own four bytes. For "heic" with "mif1heicmiaf" the box is 4 + 4 + 4 +
    // 12 = 24 bytes, so the size is 28 and is written as 00 00 00 1c.
    const int size = box.size() + 4;
    // Big-endian, each cast keeping the lowest eight bits. The top byte is fixed at zero, which
    // holds for sizes below 2^24.
    return QByteArray(1, '\0') + char(size >> 16) + char(size >> 8) + char(size) + box;
}

} // namespace

void TImportFormatsTest::Test_The_Signature_Tells_The_Format_data()
{
    using TFormat = std::optional<TImportFormat>;
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<TFormat>("format");

    // Most rows carry this name whatever their content, so a format taken from the suffix would
    // show up as a wrong Png.
    const QString any = QStringLiteral("picture.png");
    // The length is passed because the head holds zero bytes, at the first of which a plain
    // literal would end. The same goes for the other rows that give a number.
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << any << TFormat(TImportFormat::Png);
    QTest::newRow("JPEG named .png") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10) << any
                                     << TFormat(TImportFormat::Jpeg);
    QTest::newRow("GIF") << QByteArray("GIF89a\x04\0") << any << TFormat(TImportFormat::Gif);
    QTest::newRow("BMP") << QByteArray("BM\x36\0\0\0", 6) << any << TFormat(TImportFormat::Bmp);
    QTest::newRow("TIFF, Intel order") << QByteArray("II*\0\x08\0\0\0", 8) << any << TFormat(TImportFormat::Tiff);
    QTest::newRow("TIFF, Motorola order") << QByteArray("MM\0*\0\0\0\x08", 8) << any << TFormat(TImportFormat::Tiff);
    QTest::newRow("WebP") << QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16) << any << TFormat(TImportFormat::Webp);
    // Shares its first four bytes with WebP; only the four after the length field tell them apart.
    QTest::newRow("RIFF that is no WebP") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << any << TFormat();
    QTest::newRow("JPEG XL code stream") << QByteArray("\xff\x0a\xfa\x7f", 4) << any << TFormat(TImportFormat::Jpeg_Xl);
    // JPEG XL comes in two forms, the bare code stream above and this container, and both have to
    // give the same format.
    QTest::newRow("JPEG XL container") << QByteArray("\0\0\0\x0cJXL \r\n\x87\n", 12) << any
                                       << TFormat(TImportFormat::Jpeg_Xl);
    QTest::newRow("HEIC") << File_Type_Box("heic", "mif1heicmiaf") << any << TFormat(TImportFormat::Heif);
    QTest::newRow("HEIF of the generic brand") << File_Type_Box("mif1", "mif1") << any << TFormat(TImportFormat::Heif);
    QTest::newRow("AVIF") << File_Type_Box("avif", "avifmif1miaf") << any << TFormat(TImportFormat::Avif);
    // The major brand is the same as in the generic HEIF row. Only "avif" among the compatible
    // brands makes the difference, so these must be looked at before settling on HEIF.
    QTest::newRow("AVIF behind the generic brand")
        << File_Type_Box("mif1", "mif1avifmiaf") << any << TFormat(TImportFormat::Avif);
    // A file type box alone does not make a picture: without a picture's brand the result is
    // empty.
    QTest::newRow("MP4 video") << File_Type_Box("isom", "isomiso2mp41") << any << TFormat();
    QTest::newRow("binary PPM") << QByteArray("P6\n4 3\n255\n") << any << TFormat(TImportFormat::Ppm);
    QTest::newRow("ASCII PBM") << QByteArray("P1 4 3 ") << any << TFormat(TImportFormat::Pbm);
    QTest::newRow("PAM, which Qt does not read") << QByteArray("P7\nWIDTH 4\n") << any << TFormat();
    QTest::newRow("XPM") << QByteArray("/* XPM */\nstatic char") << any << TFormat(TImportFormat::Xpm);
    // XBM is C source text with no signature of its own, so here the suffix counts, and in
    // capitals too.
    QTest::newRow("XBM by its suffix") << QByteArray("#define p_width 4\n") << QStringLiteral("p.XBM")
                                       << TFormat(TImportFormat::Xbm);
    QTest::newRow("PDF") << QByteArray("%PDF-1.7\n") << any << TFormat(TImportFormat::Pdf);
    // This row and the next three carry the suffix of their own format and still give nothing,
    // even on a machine where a Qt plugin could read them.
    QTest::newRow("PostScript") << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n") << QStringLiteral("plan.eps") << TFormat();
    QTest::newRow("Photoshop") << QByteArray("8BPS\0\x01", 6) << QStringLiteral("plan.psd") << TFormat();
    QTest::newRow("GIMP") << QByteArray("gimp xcf v011") << QStringLiteral("plan.xcf") << TFormat();
    QTest::newRow("OpenEXR") << QByteArray("\x76\x2f\x31\x01", 4) << QStringLiteral("plan.exr") << TFormat();
    // An empty head has no format, although the name ends in .png.
    QTest::newRow("nothing") << QByteArray() << any << TFormat();
}

void TImportFormatsTest::Test_The_Signature_Tells_The_Format()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, file_name);
    QFETCH(std::optional<TImportFormat>, format);
    QCOMPARE(Import_Format_Of(head, file_name), format);
}

void TImportFormatsTest::Test_Filter_And_Mime_Types_Name_The_Available_Formats_Only()
{
    const QString filter = Import_Dialog_Filter();
    const QStringList mime_types = Import_Mime_Types();
    QVERIFY(filter.startsWith(QStringLiteral("Image and PDF Files (")));
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const TImportFormatInfo& info : Import_Formats()) {
        // PDF is not read through QImageReader, so it counts as available on every machine. The
        // others depend on the image plugins installed.
        const bool available = info.format == TImportFormat::Pdf || readable.contains(info.reader_format);
        QCOMPARE(Is_Import_Format_Available(info.format), available);
        // The blank or bracket behind the suffix marks its end. Without it "*.tif" would be found
        // inside "*.tiff". The comparison works both ways: an available suffix must be there, any
        // other must not.
        for (const QString& suffix : info.suffixes)
            QCOMPARE(filter.contains(QStringLiteral("*.%1 ").arg(suffix))
                         || filter.contains(QStringLiteral("*.%1)").arg(suffix)),
                     available);
        for (const QString& type : info.mime_types)
            QCOMPARE(mime_types.contains(type), available);
    }
    QVERIFY(mime_types.contains(QStringLiteral("application/pdf")));
    for (const char* other : {"*.eps", "*.psd", "*.xcf", "*.exr", "*.cr2"})
        QVERIFY(!filter.contains(QLatin1String(other)));
    QVERIFY(!mime_types.contains(QStringLiteral("image/vnd.adobe.photoshop")));
}

// The entry is written at install time, without asking Qt: this machine has
// the packages that scripts/common.sh installs, so it reads every format the
// entry names, and no other.
void TImportFormatsTest::Test_Desktop_Entry_Names_The_Formats_The_Packages_Provide()
{
    QFile entry(QStringLiteral(PLOTBOARD_TEST_DATA "/../../dist/plotboard.desktop.in"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList types;
    // "MimeType=" has nine characters, hence mid(9). The list may end in a semicolon, whose empty
    // last part is skipped.
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("MimeType=")))
            types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The application's own type has to come first. Taking it off leaves the types of Import,
    // which are compared in their order as well.
    QCOMPARE(types.takeFirst(), QStringLiteral("application/x-plotsheet"));
    QCOMPARE(types, Import_Mime_Types());
}

QTEST_GUILESS_MAIN(TImportFormatsTest)
#include "tst_importformats.moc"
