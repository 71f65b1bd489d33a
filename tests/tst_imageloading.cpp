// The size bound of the background loads: an image is read up to
// max_image_pixels and refused beyond, from a file as from data.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include "imageloading.h"
#include "pngdata.h"

class TImageLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond_data();
    void Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond();
    void Test_Bytes_That_Are_No_Image_Give_A_Null_Image();
};

// 1-bit images are complete at a few kilobytes and take one bit a pixel, so
// the bound itself is cheap to reach.
void TImageLoadingTest::Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("small") << QSize(40, 30) << true;
    QTest::newRow("exactly the bound, square") << QSize(8192, 8192) << true;
    QTest::newRow("exactly the bound, one long row") << QSize(65536, 1024) << true;
    QTest::newRow("one row more than the bound") << QSize(8192, 8193) << false;
    QTest::newRow("far beyond the bound") << QSize(30000, 30000) << false;
}

void TImageLoadingTest::Test_Image_Is_Read_Up_To_The_Bound_And_Refused_Beyond()
{
    QFETCH(QSize, size);
    QFETCH(bool, read);
    QCOMPARE(qint64(8192) * 8192, max_image_pixels);

    const QByteArray png = Complete_Mono_Png(size.width(), size.height());
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("image.png"));
    QFile file(file_name);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();

    const QSize expected = read ? size : QSize(0, 0);
    QCOMPARE(Load_Image_File(file_name).size(), expected);
    QCOMPARE(Load_Image_File(file_name, "PNG").size(), expected);
    QCOMPARE(Load_Image_Data(png).size(), expected);
}

void TImageLoadingTest::Test_Bytes_That_Are_No_Image_Give_A_Null_Image()
{
    QVERIFY(Load_Image_Data(QByteArray()).isNull());
    QVERIFY(Load_Image_Data("not an image").isNull());
    QVERIFY(Load_Image_File(QStringLiteral("/nonexistent/image.png")).isNull());
}

QTEST_GUILESS_MAIN(TImageLoadingTest)
#include "tst_imageloading.moc"
