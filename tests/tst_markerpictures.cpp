// The kept marker pictures: each is the painter's picture of its look, to the
// pixel; markers of one look share a picture, another look or style gets its
// own, and however many looks are asked for, the pictures kept stay within
// their bytes.

#include <QColor>
#include <QImage>
#include <QString>
#include <QtTest>

#include "data.h"
#include "markerpainter.h"
#include "markerpictures.h"

namespace {

TMarkerStyle Style(int label_size, const QColor& colour)
{
    TMarkerStyle style;
    style.label_size = label_size;
    style.color = colour;
    return style;
}

} // namespace

class TestMarkerPictures : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Kept_Picture_Is_The_Painters_Picture_data();
    void Test_A_Kept_Picture_Is_The_Painters_Picture();
    void Test_Markers_Of_One_Look_Share_One_Picture();
    void Test_A_Picture_Not_To_Keep_Is_Painted_Alone();
    void Test_Another_Style_Gives_Its_Own_Pictures();
    void Test_Many_Looks_Keep_Their_Pictures_Within_Their_Bytes();
};

void TestMarkerPictures::Test_A_Kept_Picture_Is_The_Painters_Picture_data()
{
    QTest::addColumn<int>("label_size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("border_type");
    QTest::addColumn<bool>("selected");
    QTest::newRow("number in an ellipse") << 32 << QStringLiteral("17") << int(Border_Ellipse) << false;
    QTest::newRow("text in a triangle, selected") << 32 << QStringLiteral("Valve") << int(Border_Triangle) << true;
    QTest::newRow("smallest, diamond, selected") << 16 << QStringLiteral("3") << int(Border_Diamond) << true;
    QTest::newRow("largest, far too wide a text")
        << 128 << QString(40, QLatin1Char('W')) << int(Border_Square) << false;
    QTest::newRow("unknown border type") << 48 << QStringLiteral("8") << 16 << false;
}

// Asked twice, so that the second comes from what is kept.
void TestMarkerPictures::Test_A_Kept_Picture_Is_The_Painters_Picture()
{
    QFETCH(int, label_size);
    QFETCH(QString, text);
    QFETCH(int, border_type);
    QFETCH(bool, selected);
    const TMarkerStyle style = Style(label_size, QColor(250, 8, 50));
    TMarkerPictures pictures(style);
    const QImage painted = TMarkerPainter(style).Marker_Picture(text, border_type, selected);

    QCOMPARE(pictures.Picture(text, border_type, selected, true), painted);
    QCOMPARE(pictures.Picture(text, border_type, selected, true), painted);
    QCOMPARE(pictures.Picture(text, border_type, selected, true).format(), painted.format());
}

void TestMarkerPictures::Test_Markers_Of_One_Look_Share_One_Picture()
{
    TMarkerPictures pictures(Style(32, Qt::red));
    const QImage first = pictures.Picture(QStringLiteral("12"), Border_Square, false, true);

    QCOMPARE(pictures.Picture(QStringLiteral("12"), Border_Square, false, true).cacheKey(), first.cacheKey());
    QVERIFY(pictures.Picture(QStringLiteral("12"), Border_Square, true, true) != first);
    QVERIFY(pictures.Picture(QStringLiteral("12"), Border_Ellipse, false, true) != first);
    QVERIFY(pictures.Picture(QStringLiteral("13"), Border_Square, false, true) != first);
    QCOMPARE(pictures.Kept_Bytes(), 4 * int(first.sizeInBytes()));
}

// A kept picture is shared even when asked without keeping.
void TestMarkerPictures::Test_A_Picture_Not_To_Keep_Is_Painted_Alone()
{
    const TMarkerStyle style = Style(32, Qt::red);
    TMarkerPictures pictures(style);
    const QImage kept = pictures.Picture(QStringLiteral("1"), Border_Square, false, true);
    const int kept_bytes = pictures.Kept_Bytes();

    const QImage painted = pictures.Picture(QStringLiteral("2"), Border_Square, false, false);

    QCOMPARE(painted, TMarkerPainter(style).Marker_Picture(QStringLiteral("2"), Border_Square, false));
    QCOMPARE(pictures.Kept_Bytes(), kept_bytes);
    QVERIFY(pictures.Picture(QStringLiteral("2"), Border_Square, false, false).cacheKey() != painted.cacheKey());
    QCOMPARE(pictures.Picture(QStringLiteral("1"), Border_Square, false, false).cacheKey(), kept.cacheKey());
    QCOMPARE(pictures.Room(), TMarkerPictures::Byte_Limit() / int(kept.sizeInBytes()));
}

void TestMarkerPictures::Test_Another_Style_Gives_Its_Own_Pictures()
{
    TMarkerPictures pictures(Style(32, Qt::red));
    const QImage red = pictures.Picture(QStringLiteral("5"), Border_Diamond, false, true);

    const TMarkerStyle green = Style(40, Qt::green);
    pictures.Set_Style(green);

    const QImage picture = pictures.Picture(QStringLiteral("5"), Border_Diamond, false, true);
    QVERIFY(picture != red);
    QCOMPARE(picture, TMarkerPainter(green).Marker_Picture(QStringLiteral("5"), Border_Diamond, false));
    QCOMPARE(pictures.Kept_Bytes(), int(picture.sizeInBytes()));
}

// Pictures of the largest size, far more than the bytes allow; one asked for
// again after it was let go is painted anew. Qt 5.15 draws the glyphs of so
// large a font otherwise once its glyph cache is full, so the picture is
// compared with one the painter paints at the same time.
void TestMarkerPictures::Test_Many_Looks_Keep_Their_Pictures_Within_Their_Bytes()
{
    const TMarkerStyle style = Style(128, Qt::blue);
    TMarkerPictures pictures(style);
    const qint64 first_key = pictures.Picture(QStringLiteral("1"), Border_Ellipse, false, true).cacheKey();
    const int picture_bytes =
        int(TMarkerPainter(style).Marker_Picture(QStringLiteral("1"), Border_Ellipse, false).sizeInBytes());
    const int looks = 3 * TMarkerPictures::Byte_Limit() / picture_bytes;

    for (int value = 2; value <= looks; ++value) {
        pictures.Picture(QString::number(value), Border_Ellipse, false, true);
        QVERIFY(pictures.Kept_Bytes() <= TMarkerPictures::Byte_Limit());
    }

    QVERIFY(pictures.Kept_Bytes() > TMarkerPictures::Byte_Limit() / 2);
    const QImage again = pictures.Picture(QStringLiteral("1"), Border_Ellipse, false, true);
    QVERIFY(again.cacheKey() != first_key);
    QCOMPARE(again, TMarkerPainter(style).Marker_Picture(QStringLiteral("1"), Border_Ellipse, false));
}

QTEST_MAIN(TestMarkerPictures)
#include "tst_markerpictures.moc"
