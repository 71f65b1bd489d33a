// A JPEG turned upright losslessly: the turned picture is the one Qt shows
// for the original, its orientation tags in EXIF and XMP are 1 and its other
// metadata stay;
// turning it back gives the original's pixels exactly; a size that is not a
// whole number of blocks in the direction of the turn is no exact turn.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "jpegturn.h"
#include "photometadata.h"
#include "phototools.h"

Q_DECLARE_METATYPE(TJpegTurnOutcome)

class TJpegTurnTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Test_Turned_Picture_Is_The_One_Shown_For_The_Original_data();
    void Test_Turned_Picture_Is_The_One_Shown_For_The_Original();
    void Test_Size_Decides_Which_Turns_Are_Exact_data();
    void Test_Size_Decides_Which_Turns_Are_Exact();
    void Test_A_Damaged_Or_Huge_Jpeg_Is_Not_Turned_data();
    void Test_A_Damaged_Or_Huge_Jpeg_Is_Not_Turned();

private:
    QTemporaryDir d_folder;
};

namespace {

// Coloured quadrants under fine stripes, so that a block out of place or a
// picture encoded again shows.
QImage Photo(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            photo.setPixel(x, y, qRgb(x < width / 2 ? 220 : 30, y < height / 2 ? 200 : 40, (x * 7 + y * 3) % 256));
    return photo;
}

QImage Decoded(const QByteArray& jpeg, bool turned_as_tagged)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(turned_as_tagged);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

int Largest_Difference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            largest =
                std::max({largest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

// The inverse of each orientation is itself, but for the quarter turns.
int Inverse(int orientation)
{
    return orientation == 6 ? 8 : orientation == 8 ? 6 : orientation;
}

} // namespace

void TJpegTurnTest::initTestCase()
{
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
}

void TJpegTurnTest::Test_Turned_Picture_Is_The_One_Shown_For_The_Original_data()
{
    QTest::addColumn<int>("orientation");
    for (int orientation = 1; orientation <= 8; ++orientation)
        QTest::addRow("orientation %d", orientation) << orientation;
}

// 64 x 48 holds whole blocks of 16 x 16, the JPEG's with chroma halved both
// ways, as Qt writes it. Decoding the moved blocks and turning the decoded
// pixels differ only where the halved chroma is filled in again.
void TJpegTurnTest::Test_Turned_Picture_Is_The_One_Shown_For_The_Original()
{
    QFETCH(int, orientation);
    const QString file_name = d_folder.filePath(QStringLiteral("photo %1.jpg").arg(orientation));
    QVERIFY(Write_File(file_name, Qt_Jpeg(Photo(64, 48), 95)));
    QVERIFY(Write_Exif(file_name, {QStringLiteral("set Exif.Image.Orientation Short %1").arg(orientation),
                                   QStringLiteral("set Exif.Image.Model Ascii Pixel 9"),
                                   QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational 48/1 8/1 14748/1000"),
                                   QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef Ascii N"),
                                   QStringLiteral("set Exif.GPSInfo.GPSLongitude Rational 11/1 34/1 31764/1000"),
                                   QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef Ascii E"),
                                   QStringLiteral("set Xmp.tiff.Orientation XmpText %1").arg(orientation)}));
    const QByteArray original = File_Bytes(file_name);

    const TTurnedJpeg turned = Turn_Jpeg_Upright(original);
    QCOMPARE(turned.failure, QString());
    if (orientation == 1) {
        QCOMPARE(turned.outcome, TJpegTurnOutcome::Upright);
        QCOMPARE(turned.bytes, original);
        return;
    }
    QCOMPARE(turned.outcome, TJpegTurnOutcome::Turned);
    const TPhotoMetadata metadata(turned.bytes);
    QCOMPARE(metadata.Orientation(), 1);
    QCOMPARE(metadata.Camera(), QStringLiteral("Pixel 9"));
    QVERIFY(metadata.Place() && qAbs(metadata.Place()->longitude - 11.57549) < 1e-9);
    QVERIFY(Largest_Difference(Decoded(turned.bytes, false), Decoded(original, true)) <= 6);
    const QString turned_name = d_folder.filePath(QStringLiteral("turned %1.jpg").arg(orientation));
    QVERIFY(Write_File(turned_name, turned.bytes));
    int exit_code = 0;
    QCOMPARE(Run_Tool(QStringLiteral("exiv2"), {"-K", "Xmp.tiff.Orientation", "-Pv", turned_name}, &exit_code), "1\n");

    // Lossless: the blocks moved back are the original's, to the bit.
    const QString back_name = d_folder.filePath(QStringLiteral("back %1.jpg").arg(orientation));
    QVERIFY(Write_File(back_name, turned.bytes));
    QVERIFY(Write_Exif(back_name, {QStringLiteral("set Exif.Image.Orientation Short %1").arg(Inverse(orientation))}));
    const TTurnedJpeg back = Turn_Jpeg_Upright(File_Bytes(back_name));
    QCOMPARE(back.outcome, TJpegTurnOutcome::Turned);
    QCOMPARE(Largest_Difference(Decoded(back.bytes, false), Decoded(original, false)), 0);
}

// 64 x 44: whole blocks across, a partial row of blocks at the bottom.
void TJpegTurnTest::Test_Size_Decides_Which_Turns_Are_Exact_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<TJpegTurnOutcome>("outcome");
    QTest::newRow("mirrored") << 2 << TJpegTurnOutcome::Turned;
    QTest::newRow("half a turn") << 3 << TJpegTurnOutcome::Not_Exact;
    QTest::newRow("flipped") << 4 << TJpegTurnOutcome::Not_Exact;
    QTest::newRow("along the main diagonal") << 5 << TJpegTurnOutcome::Turned;
    QTest::newRow("a quarter clockwise") << 6 << TJpegTurnOutcome::Not_Exact;
    QTest::newRow("along the other diagonal") << 7 << TJpegTurnOutcome::Not_Exact;
    QTest::newRow("a quarter anticlockwise") << 8 << TJpegTurnOutcome::Turned;
}

void TJpegTurnTest::Test_Size_Decides_Which_Turns_Are_Exact()
{
    QFETCH(int, orientation);
    QFETCH(TJpegTurnOutcome, outcome);
    const QString file_name = d_folder.filePath(QStringLiteral("partial %1.jpg").arg(orientation));
    QVERIFY(Write_File(file_name, Qt_Jpeg(Photo(64, 44), 95)));
    QVERIFY(Write_Exif(file_name, {QStringLiteral("set Exif.Image.Orientation Short %1").arg(orientation)}));
    const QByteArray original = File_Bytes(file_name);

    const TTurnedJpeg turned = Turn_Jpeg_Upright(original);
    QCOMPARE(turned.outcome, outcome);
    QCOMPARE(turned.failure, QString());
    if (outcome == TJpegTurnOutcome::Turned)
        QVERIFY(Largest_Difference(Decoded(turned.bytes, false), Decoded(original, true)) <= 6);
    else
        QVERIFY(turned.bytes.isEmpty());
}

// The scan cut off half way, and a header claiming 60000 x 60000 pixels.
void TJpegTurnTest::Test_A_Damaged_Or_Huge_Jpeg_Is_Not_Turned_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("failure");
    QTest::newRow("cut off") << "cut" << QString();
    QTest::newRow("huge") << "huge"
                          << "too large: 60000 x 60000";
}

void TJpegTurnTest::Test_A_Damaged_Or_Huge_Jpeg_Is_Not_Turned()
{
    QFETCH(QString, damage);
    QFETCH(QString, failure);
    const QString file_name = d_folder.filePath(damage + QStringLiteral(".jpg"));
    QVERIFY(Write_File(file_name, Qt_Jpeg(Photo(64, 48), 95)));
    QVERIFY(Write_Exif(file_name, {QStringLiteral("set Exif.Image.Orientation Short 6")}));
    QByteArray bytes = File_Bytes(file_name);
    if (damage == QLatin1String("cut")) {
        bytes.chop(bytes.size() / 3);
    } else {
        const int frame = bytes.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        bytes.replace(frame + 5, 4, QByteArray("\xea\x60\xea\x60", 4));
    }

    const TTurnedJpeg turned = Turn_Jpeg_Upright(bytes);
    QCOMPARE(turned.outcome, TJpegTurnOutcome::Failed);
    QVERIFY(turned.bytes.isEmpty());
    QVERIFY(!turned.failure.isEmpty());
    if (!failure.isEmpty())
        QCOMPARE(turned.failure, failure);
}

QTEST_GUILESS_MAIN(TJpegTurnTest)
#include "tst_jpegturn.moc"
