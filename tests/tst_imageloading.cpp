// The size bound of the background loads: an image is read up to
// max_image_pixels and refused beyond, from a file as from data; a
// document's picture is read only as PNG or JPEG; an imported file is turned
// upright or refused with its reason.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include "fifowatchdog.h"
#include "imageloading.h"
#include "pagepicture.h"
#include "pngdata.h"

namespace {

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

bool Write_File(const QString& file_name, const QByteArray& content)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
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
};

// 1-bit images are complete at a few kilobytes and take one bit a pixel, so
// the bound itself is cheap to reach.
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

// From bytes in memory, from a file named for the bytes' format, and from a
// place in a document file, as a page's picture is read.
void TImageLoadingTest::Test_Document_Picture_Is_Read_Only_As_Png_Or_Jpeg()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(bool, read);
    const QSize expected = read ? QSize(8, 6) : QSize(0, 0);
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("picture.") + suffix);
    QVERIFY(Write_File(file_name, bytes));
    const QString document_name = folder.filePath(QStringLiteral("picture.plotsheet"));
    QVERIFY(Write_File(document_name, "head" + bytes + "tail"));

    QCOMPARE(Load_Image_Data(bytes).size(), expected);
    QCOMPARE(Load_Image_File(file_name).size(), expected);
    QCOMPARE(TPagePicture::In_File(TFilePlace::Of(document_name, 4, bytes.size())).Image().size(), expected);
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

    const TImportedImage imported = Load_Image_For_Import(file_name);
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
    const TImportedImage imported = Load_Image_For_Import(file_name);
    QVERIFY(imported.image.isNull());
    QCOMPARE(imported.failure, QStringLiteral("not a readable image"));
    QVERIFY(!watchdog.Fired());
}

QTEST_GUILESS_MAIN(TImageLoadingTest)
#include "tst_imageloading.moc"
