// The size bound of the background loads: an image is read up to
// max_image_pixels and refused beyond, from a file as from data; an imported
// file is read by the reader of its own format only, turned upright once,
// or refused with its reason; a multi-page TIFF gives each of its pages.
// max_image_pixels and refused beyond, from a file as from data; a
// document's picture is read only as PNG or JPEG; an imported file is turned
// upright or refused with its reason.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSize>
#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

#include "fifowatchdog.h"
#include "imageloading.h"
#include "pagepicture.h"
#include "phototools.h"
#include "pngdata.h"
#include "rotatedphotos.h"

namespace {

bool Save(const QImage& image, const QString& file_name, const char* format)
{
    return Save_Picture(image, file_name, format);
}

QByteArray Encoded(const char* format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TImageLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond_data();
    void Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond();
    void Test_Bytes_That_Are_No_Image_Give_A_Null_Image();
    void Test_Document_Picture_Is_Read_Only_As_Png_Or_Jpeg_data();
    void Test_Document_Picture_Is_Read_Only_As_Png_Or_Jpeg();
    void Test_Import_Names_The_Reason_A_File_Gives_No_Image_data();
    void Test_Import_Names_The_Reason_A_File_Gives_No_Image();
    void Test_Fifo_Gives_No_Image_Without_Waiting();
    void Test_Missing_File_Does_Not_Exist();
    void Test_Import_Reads_Each_Format_It_Takes_data();
    void Test_Import_Reads_Each_Format_It_Takes();
    void Test_Import_Never_Uses_Another_Installed_Reader_data();
    void Test_Import_Never_Uses_Another_Installed_Reader();
    void Test_Import_Turns_A_Rotated_Picture_Upright_Once_data();
    void Test_Import_Turns_A_Rotated_Picture_Upright_Once();
    void Test_Each_Page_Of_A_Multi_Page_Tiff_Is_Read_Upright();
};

// 1-bit images are complete at a few kilobytes and take one bit a pixel, so
// the bound itself is cheap to reach. Every way in has the same bound.
void TImageLoadingTest::Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("small") << QSize(40, 30) << true;
    QTest::newRow("a plan scanned at A0, 300 dpi") << QSize(9933, 14043) << true;
    QTest::newRow("exactly the bound, square") << QSize(16384, 16384) << true;
    QTest::newRow("exactly the bound, one long row") << QSize(65536, 4096) << true;
    QTest::newRow("one row more than the bound") << QSize(16384, 16385) << false;
    QTest::newRow("far beyond the bound") << QSize(30000, 30000) << false;
}

void TImageLoadingTest::Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond()
{
    QFETCH(QSize, size);
    QFETCH(bool, read);
    QCOMPARE(qint64(16384) * 16384, max_image_pixels);
    if (Image_Pixel_Bound() < max_image_pixels)
        QSKIP("The machine's memory lowers the bound");

    const QByteArray png = Complete_Mono_Png(size.width(), size.height());
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("image.png"));
    QFile file(file_name);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();

    const QSize expected = read ? size : QSize(0, 0);
    QCOMPARE(Load_Image_File(file_name).size(), expected);
    QCOMPARE(Load_Image_Data(png).size(), expected);
    // The same bound for a pasted picture and a page's picture.
    QCOMPARE(Pixel_Bound_Failure(size).isEmpty(), read);
    QCOMPARE(Load_Bytes_For_Import(png, 0).image.size(), expected);
    QCOMPARE(TPagePicture::From_Bytes(png).Image().size(), expected);
}

void TImageLoadingTest::Test_Bytes_That_Are_No_Image_Give_A_Null_Image()
{
    QVERIFY(Load_Image_Data(QByteArray()).isNull());
    QVERIFY(Load_Image_Data("not an image").isNull());
    QVERIFY(Load_Image_File(QStringLiteral("/nonexistent/image.png")).isNull());
}

void TImageLoadingTest::Test_Document_Picture_Is_Read_Only_As_Png_Or_Jpeg_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("read");

    QTest::newRow("png") << Encoded("PNG") << "png" << true;
    QTest::newRow("jpeg") << Encoded("JPG") << "jpg" << true;
    QTest::newRow("bmp") << Encoded("BMP") << "bmp" << false;
    QTest::newRow("gif") << Encoded("GIF") << "gif" << false;
    QTest::newRow("tiff") << Encoded("TIFF") << "tif" << false;
    QTest::newRow("xpm") << Encoded("XPM") << "xpm" << false;
    QTest::newRow("eps") << QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 8 6\nshowpage\n") << "eps" << false;
    // The decoder of the format the signature names fails, and no other is
    // asked.
    QTest::newRow("png signature before a bmp") << "\x89PNG\r\n\x1a\n" + Encoded("BMP") << "bmp" << false;
    QTest::newRow("jpeg signature before a png") << "\xff\xd8\xff" + Encoded("PNG") << "png" << false;
    QTest::newRow("png signature cut short") << Encoded("PNG").left(7) << "png" << false;
}

// From bytes in memory, from a file named for the bytes' format, and as a
// page's picture of bytes read from a document.
void TImageLoadingTest::Test_Document_Picture_Is_Read_Only_As_Png_Or_Jpeg()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(bool, read);
    const QSize expected = read ? QSize(8, 6) : QSize(0, 0);
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("picture.") + suffix);
    QVERIFY(Write_File(file_name, bytes));

    QCOMPARE(Load_Image_Data(bytes).size(), expected);
    QCOMPARE(Load_Image_File(file_name).size(), expected);
    QCOMPARE(TPagePicture::From_Bytes(bytes).Image().size(), expected);
}

void TImageLoadingTest::Test_Import_Names_The_Reason_A_File_Gives_No_Image_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("failure");
    QTest::newRow("small") << Complete_Mono_Png(40, 30) << QSize(40, 30) << QString();
    QTest::newRow("a header claiming 20000 x 30000")
        << Png_Claiming(20000, 30000) << QSize(0, 0) << "too large: 20000 x 30000";
    QTest::newRow("one row more than the bound")
        << Png_Claiming(16384, 16385) << QSize(0, 0) << "too large: 16384 x 16385";
    QTest::newRow("text") << QByteArray("not an image") << QSize(0, 0) << "not a readable image";
    QTest::newRow("no bytes") << QByteArray() << QSize(0, 0) << "not a readable image";
}

void TImageLoadingTest::Test_Import_Names_The_Reason_A_File_Gives_No_Image()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(QString, failure);
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("image.png"));
    QFile file(file_name);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    const TImportedImage imported = Load_Page_For_Import(file_name, 0);
    QCOMPARE(imported.image.size(), size);
    QCOMPARE(imported.failure, failure);
}

// A FIFO named like a picture, as the import dialog or a drop may hand it
// over, is refused at once instead of waiting for a writer.
void TImageLoadingTest::Test_Fifo_Gives_No_Image_Without_Waiting()
{
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("photo.png"));
    const TFifoWatchdog watchdog(file_name);
    QVERIFY(watchdog.Made());

    QVERIFY(Load_Image_File(file_name).isNull());
    const TImportedImage imported = Load_Page_For_Import(file_name, 0);
    QVERIFY(imported.image.isNull());
    QCOMPARE(imported.failure, QStringLiteral("not a readable image"));
    QVERIFY(!watchdog.Fired());
}

void TImageLoadingTest::Test_Missing_File_Does_Not_Exist()
{
    const QString file_name = QStringLiteral("/nonexistent/photo.jpg");
    QCOMPARE(Load_Page_For_Import(file_name, 0).failure, QStringLiteral("does not exist"));
    const TImportPageCount pages = Import_Page_Count(file_name);
    QCOMPARE(pages.count, 0);
    QCOMPARE(pages.failure, QStringLiteral("does not exist"));
    QVERIFY(!Import_File_Format(file_name));
}

// Each file is named .img: the signature tells the format, not the suffix;
// only XBM, which has no signature, is told by its suffix.
void TImageLoadingTest::Test_Import_Reads_Each_Format_It_Takes_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const char* format :
         {"png", "jpeg", "bmp", "webp", "tiff", "heif", "avif", "jxl", "pbm", "pgm", "ppm", "xbm", "xpm"})
        QTest::newRow(format) << QByteArray(format);
}

void TImageLoadingTest::Test_Import_Reads_Each_Format_It_Takes()
{
    QFETCH(QByteArray, format);
    if (!QImageWriter::supportedImageFormats().contains(format)
        || !QImageReader::supportedImageFormats().contains(format))
        QSKIP("This machine has no writer or no reader for the format");
    QTemporaryDir folder;
    const QString file_name =
        folder.filePath(format == "xbm" ? QStringLiteral("picture.xbm") : QStringLiteral("picture.img"));
    QVERIFY(Save(Upright_Picture(), file_name, format.constData()));

    const TImportedImage imported = Load_Page_For_Import(file_name, 0);
    QCOMPARE(imported.failure, QString());
    QCOMPARE(imported.image.size(), QSize(64, 32));
    const TImportPageCount pages = Import_Page_Count(file_name);
    QCOMPARE(pages.count, 1);
    QCOMPARE(pages.failure, QString());
}

// Formats that Qt or an installed plugin reads, but that Import does not
// take, and a PDF, whose pages are no picture.
void TImageLoadingTest::Test_Import_Never_Uses_Another_Installed_Reader_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const char* format : {"tga", "pcx", "sgi", "ico", "wbmp", "pdf"})
        QTest::newRow(format) << QByteArray(format);
}

void TImageLoadingTest::Test_Import_Never_Uses_Another_Installed_Reader()
{
    QFETCH(QByteArray, format);
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("picture.") + format);
    if (format == "pdf") {
        QVERIFY(Write_File(file_name, "%PDF-1.4\n"));
    } else {
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("This machine has no writer for the format");
        QVERIFY(Save(Upright_Picture(), file_name, format.constData()));
        QVERIFY(!QImage(file_name).isNull());
    }

    const TImportedImage imported = Load_Page_For_Import(file_name, 0);
    QVERIFY(imported.image.isNull());
    QCOMPARE(imported.failure, QStringLiteral("not a readable image"));
}

// JPEG and TIFF are turned by Qt's reader, WebP by the import; HEIF and AVIF
// carry the turn in their container and, as a phone writes them, the EXIF
// orientation as well, which must not turn the picture a second time;
// JPEG XL carries it in its header.
void TImageLoadingTest::Test_Import_Turns_A_Rotated_Picture_Upright_Once_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    for (const char* format : {"jpeg", "webp", "tiff"})
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%s %d", format, orientation) << QByteArray(format) << orientation;
    for (const char* format : {"heif", "avif"})
        for (const int orientation : {3, 6, 8})
            QTest::addRow("%s %d", format, orientation) << QByteArray(format) << orientation;
    for (const int orientation : {5, 6})
        QTest::addRow("jxl %d", orientation) << QByteArray("jxl") << orientation;
}

void TImageLoadingTest::Test_Import_Turns_A_Rotated_Picture_Upright_Once()
{
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("This machine has no reader for the format");
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
    const char* tool = Photo_Tool(format);
    if (tool && !Has_Tool(QLatin1String(tool)))
        QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));

    QTemporaryDir folder;
    const QString file_name = Write_Rotated_Photo(folder.path(), format, Upright_Picture(), orientation);
    QVERIFY(!file_name.isEmpty());

    const TImportedImage imported = Load_Page_For_Import(file_name, 0);
    QCOMPARE(imported.failure, QString());
    QVERIFY(Same_Quadrants(imported.image, Upright_Picture()));
}

// Qt's TIFF reader turns each page as its own orientation tag says.
void TImageLoadingTest::Test_Each_Page_Of_A_Multi_Page_Tiff_Is_Read_Upright()
{
    if (!Has_Tool(QStringLiteral("tiffcp")) || !Has_Tool(QStringLiteral("exiv2")))
        QSKIP("tiffcp or exiv2 is not installed");
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.tif"));
    const QString second = folder.filePath(QStringLiteral("second.tif"));
    const QString both = folder.filePath(QStringLiteral("plans.tif"));
    QVERIFY(Save(Upright_Picture().scaled(32, 16), first, "tiff"));
    QVERIFY(Save(Stored_Rows(Upright_Picture(), 6), second, "tiff"));
    QVERIFY(Write_Exif(second, {QStringLiteral("set Exif.Image.Orientation Short 6")}));
    QVERIFY(Run_Quietly(QStringLiteral("tiffcp"), {first, second, both}));

    const TImportPageCount pages = Import_Page_Count(both);
    QCOMPARE(pages.count, 2);
    QCOMPARE(pages.failure, QString());
    const TImportedImage first_page = Load_Page_For_Import(both, 0);
    QVERIFY(Same_Quadrants(first_page.image, Upright_Picture().scaled(32, 16)));
    const TImportedImage second_page = Load_Page_For_Import(both, 1);
    QCOMPARE(second_page.failure, QString());
    QVERIFY(Same_Quadrants(second_page.image, Upright_Picture()));
    QCOMPARE(Load_Page_For_Import(both, 2).failure, QStringLiteral("not a readable image"));
}

QTEST_GUILESS_MAIN(TImageLoadingTest)
#include "tst_imageloading.moc"
