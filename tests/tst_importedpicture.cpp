// What an imported picture file becomes as a page's picture: a PNG or a JPEG
// keeps the file's own bytes, a turned JPEG is turned upright losslessly
// where its size lets it and kept as upright PNG where not; photos of the
// other formats become JPEG of quality 95 with their metadata and upright
// pixels, lossless pictures PNG; a file of no picture says why.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "importedpicture.h"
#include "photometadata.h"
#include "phototools.h"
#include "pictureinfofixture.h"
#include "pngdata.h"
#include "rotatedphotos.h"

namespace {

// Each entry is a line in exiv2's command syntax: set, key, type, value. The tests below expect
// these very values back, Camera() as "Pixel 9" and the time as 2026-12-01 10:22:31, so a change
// here needs one there too. No tag gives an offset from UTC, which is why the time is expected as
// local time.
const QStringList camera_tags = {QStringLiteral("set Exif.Image.Model Ascii Pixel 9"),
                                 QStringLiteral("set Exif.Photo.DateTimeOriginal Ascii 2026:12:01 10:22:31")};

// Gives an empty array when the bytes cannot be had and drops the reason. The callers compare with
// a file's content or look for a signature, so an empty array makes their check fail.
QByteArray Kept_Bytes(const TPagePicture& picture)
{
    QByteArray bytes;
    QString reason;
    return picture.Bytes(&bytes, &reason) ? bytes : QByteArray();
}

// Gives the pixels as they are stored, or a null image if the bytes cannot be read. The buffer is
// declared before the reader because the reader keeps a pointer to it.
QImage Decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // With the transform on, a picture stored turned together with its orientation tag would pass
    // for an upright one.
    reader.setAutoTransform(false);
    return reader.read();
}

// Compares all eight signature bytes. None of them is zero, so the plain literal is not cut short.
bool Is_Png(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

bool Is_Jpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xff\xd8\xff");
}

void Skip_Without(const QByteArray& format)
{
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("This machine has no reader for the format");
    // A null tool stands for a format that needs no program besides exiv2, so it is tested before
    // a string is made of it.
    const char* tool = Photo_Tool(format);
    if (!Has_Tool(QStringLiteral("exiv2")) || (tool && !Has_Tool(QLatin1String(tool))))
        QSKIP("exiv2, heif-enc or cjxl is not installed");
}

} // namespace

// Qt Test runs the private slots in the order declared. Before a test it calls the slot of the
// same name ending in _data, then runs the test once for each row that slot has added.
class TImportedPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Png_And_Upright_Jpeg_Keep_The_Files_Own_Bytes_data();
    void Test_Png_And_Upright_Jpeg_Keep_The_Files_Own_Bytes();
    void Test_Turned_Jpeg_Is_Kept_Upright_Losslessly_Or_As_Png_data();
    void Test_Turned_Jpeg_Is_Kept_Upright_Losslessly_Or_As_Png();
    void Test_Photo_Becomes_Upright_Jpeg_With_Its_Metadata_data();
    void Test_Photo_Becomes_Upright_Jpeg_With_Its_Metadata();
    void Test_Lossless_Picture_Becomes_Png_Of_Its_Pixels_data();
    void Test_Lossless_Picture_Becomes_Png_Of_Its_Pixels();
    void Test_File_Of_No_Picture_Says_Why_data();
    void Test_File_Of_No_Picture_Says_Why();
    void Test_Photo_Tells_When_And_Where_It_Was_Taken_data();
    void Test_Photo_Tells_When_And_Where_It_Was_Taken();

private:
    // Shared by the tests that write under a fixed name. Rows and tests reuse names such as
    // photo.png and plan.img, so each writes its file before importing it. The name gone.jpg has
    // to stay unused, because one test needs a missing file.
    QTemporaryDir d_folder;
};

void TImportedPictureTest::Test_Png_And_Upright_Jpeg_Keep_The_Files_Own_Bytes_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("jpeg") << QByteArray("jpeg");
}

// From a file and as a paste gives the bytes; the camera's tags stay.
void TImportedPictureTest::Test_Png_And_Upright_Jpeg_Keep_The_Files_Own_Bytes()
{
    QFETCH(QByteArray, format);
    const QString file_name = d_folder.filePath(QStringLiteral("photo.") + format);
    QVERIFY(Save_Picture(Upright_Picture(), file_name, format.constData()));
    // Without exiv2 the JPEG row still runs, only with no tags in the file.
    if (format == "jpeg" && Has_Tool(QStringLiteral("exiv2")))
        QVERIFY(Write_Exif(file_name, camera_tags));
    // Read after the tags are written, since that changes the file. The comparison of bytes thus
    // covers the metadata too.
    const QByteArray original = File_Bytes(file_name);

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, QString());
    QCOMPARE(Kept_Bytes(imported.picture), original);
    // JPEG is lossy, so the decoded pixels need not equal the drawn ones; only the quadrants are
    // compared.
    QVERIFY(Same_Quadrants(imported.picture.Image(), Upright_Picture()));
    // A paste hands over bytes alone, so the format has to be found without a file name.
    QCOMPARE(Kept_Bytes(Import_Picture_Bytes(original).picture), original);
}

// Quadrants of 32 x 32 pixels are whole blocks of Qt's JPEG: every turn is
// exact. Seven pixels more make the turns that move the partial edge not
// exact.
void TImportedPictureTest::Test_Turned_Jpeg_Is_Kept_Upright_Losslessly_Or_As_Png_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("jpeg");
    // Orientation 1 is upright already, so the turns start at 2. Both sides are multiples of 16,
    // 64 = 4 x 16 and 32 = 2 x 16, which leaves no partial block at an edge.
    for (int orientation = 2; orientation <= 8; ++orientation)
        QTest::addRow("%d, whole blocks", orientation) << QSize(64, 32) << orientation << true;
    // 71 = 4 x 16 + 7 and 39 = 2 x 16 + 7, so the right and the bottom edge are both partial. JPEG
    // allows a partial block only there. A half turn would move them to the left and the top, so
    // the result is expected as PNG.
    QTest::newRow("3, partial blocks") << QSize(71, 39) << 3 << false;
    QTest::newRow("6, partial blocks") << QSize(71, 39) << 6 << false;
    // Orientation 5 mirrors along the diagonal: the right edge becomes the bottom one and the
    // bottom edge the right one. The partial blocks stay where JPEG allows them, so this turn is
    // exact in spite of the odd size.
    QTest::newRow("5, partial blocks") << QSize(71, 39) << 5 << true;
}

void TImportedPictureTest::Test_Turned_Jpeg_Is_Kept_Upright_Losslessly_Or_As_Png()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(bool, jpeg);
    Skip_Without("jpeg");
    QTemporaryDir folder;
    const QImage upright = Upright_Picture(size);
    const QString file_name = Write_Rotated_Photo(folder.path(), "jpeg", upright, orientation, camera_tags);
    QVERIFY(!file_name.isEmpty());

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, QString());
    const QByteArray kept = Kept_Bytes(imported.picture);
    QCOMPARE(Is_Jpeg(kept), jpeg);
    // Checked besides Is_Jpeg because empty or foreign bytes are no JPEG either and would pass the
    // first check on the PNG rows.
    QCOMPARE(Is_Png(kept), !jpeg);
    QVERIFY(Same_Quadrants(Decoded(kept), upright));
    if (jpeg) {
        const TPhotoMetadata metadata(kept);
        // The pixels are upright now. With the old orientation left in the tag, a viewer that
        // follows it would turn them a second time.
        QCOMPARE(metadata.Orientation(), 1);
        QCOMPARE(metadata.Camera(), QStringLiteral("Pixel 9"));
    }
}

// HEIC and AVIF are 128 x 64: heif-enc puts a smaller picture into a grid
// of tiles, whose metadata exiv2 0.27 cannot find. A JPEG XL keeps its
// metadata in boxes compressed with Brotli, which exiv2 0.27 cannot read.
void TImportedPictureTest::Test_Photo_Becomes_Upright_Jpeg_With_Its_Metadata_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("metadata");
    QTest::newRow("heic, turned right") << QByteArray("heif") << 6 << true;
    QTest::newRow("avif, turned left") << QByteArray("avif") << 8 << true;
    QTest::newRow("lossy webp, turned half round") << QByteArray("webp") << 3 << true;
    QTest::newRow("jpeg xl, turned right") << QByteArray("jxl") << 6 << false;
}

void TImportedPictureTest::Test_Photo_Becomes_Upright_Jpeg_With_Its_Metadata()
{
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    QFETCH(bool, metadata);
    Skip_Without(format);
    QTemporaryDir folder;
    const QImage upright = Upright_Picture(QSize(128, 64));
    const QString file_name = Write_Rotated_Photo(folder.path(), format, upright, orientation, camera_tags);
    QVERIFY(!file_name.isEmpty());

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, QString());
    // This checks the picture as handed out, the check of Decoded(kept) below the bytes that are
    // kept. Either could be turned wrongly without the other.
    QVERIFY(Same_Quadrants(imported.picture.Image(), upright));
    const QByteArray kept = Kept_Bytes(imported.picture);
    QVERIFY(Is_Jpeg(kept));
    QVERIFY(Same_Quadrants(Decoded(kept), upright));
    const TPhotoMetadata kept_metadata(kept);
    // Holds for the JPEG XL row as well, where no metadata is carried over.
    QCOMPARE(kept_metadata.Orientation(), 1);
    QCOMPARE(kept_metadata.Camera(), metadata ? QStringLiteral("Pixel 9") : QString());
    QCOMPARE(kept_metadata.Taken().isValid(), metadata);
    // For the paste only the two bytes that start a JPEG are compared, not the whole result.
    QCOMPARE(Kept_Bytes(Import_Picture_Bytes(File_Bytes(file_name)).picture).left(2), QByteArray("\xff\xd8"));
}

void TImportedPictureTest::Test_Lossless_Picture_Becomes_Png_Of_Its_Pixels_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("quality");
    QTest::newRow("bmp") << QByteArray("bmp") << -1;
    QTest::newRow("tiff") << QByteArray("tiff") << -1;
    // At quality 100 Qt's WebP writer stores the pixels losslessly. The other rows pass -1, which
    // leaves the quality to the writer.
    QTest::newRow("lossless webp") << QByteArray("webp") << 100;
    QTest::newRow("ppm") << QByteArray("ppm") << -1;
    QTest::newRow("xpm") << QByteArray("xpm") << -1;
}

void TImportedPictureTest::Test_Lossless_Picture_Becomes_Png_Of_Its_Pixels()
{
    QFETCH(QByteArray, format);
    QFETCH(int, quality);
    // The suffix fits none of the formats, so the importer has to tell them by content. Each row
    // writes over the file of the row before.
    const QString file_name = d_folder.filePath(QStringLiteral("plan.img"));
    QVERIFY(Save_Picture(Upright_Picture(), file_name, format.constData(), quality));

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, QString());
    const QByteArray kept = Kept_Bytes(imported.picture);
    QVERIFY(Is_Png(kept));
    // Nothing may be lost here, so the pixels are compared exactly and not by quadrants. QImage
    // counts pictures of different formats as unequal, and a reader may choose another format than
    // the one drawn, hence the conversion.
    QCOMPARE(Decoded(kept).convertToFormat(QImage::Format_RGB32), Upright_Picture());
}

void TImportedPictureTest::Test_File_Of_No_Picture_Says_Why_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("failure");
    QTest::newRow("text") << QByteArray("no picture") << "not a readable image";
    // Decoded at four bytes a pixel, 20000 x 30000 would take 2.4 GB. The message repeats the size
    // that the header claims.
    QTest::newRow("png header claiming 20000 x 30000") << Png_Claiming(20000, 30000) << "too large: 20000 x 30000";
    // The signature is that of a JPEG but no picture follows, so recognising the format is not
    // enough to succeed.
    QTest::newRow("jpeg signature only") << QByteArray("\xff\xd8\xff\xe0", 4) << "not a readable image";
    QTest::newRow("pdf") << QByteArray("%PDF-1.4\n") << "not a readable image";
}

void TImportedPictureTest::Test_File_Of_No_Picture_Says_Why()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, failure);
    // Every content is stored under a picture's suffix, which must not change the reason given.
    const QString file_name = d_folder.filePath(QStringLiteral("photo.png"));
    QVERIFY(Write_File(file_name, content));

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, failure);
    QVERIFY(imported.picture.Is_Empty());
    QCOMPARE(Import_Picture_Bytes(content).failure, failure);
    QCOMPARE(Import_Picture_File(d_folder.filePath(QStringLiteral("gone.jpg")), 0).failure,
             QStringLiteral("does not exist"));
}

// A photo turned upright keeps what it tells, a converted one too (of
// 128 x 64, see above); a picture with no time, place, direction or camera
// tells nothing, not even its file's name. A paste names no file.
void TImportedPictureTest::Test_Photo_Tells_When_And_Where_It_Was_Taken_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<TPictureInfo>("info");
    QTest::newRow("jpeg of Munich, turned right")
        << QByteArray("jpeg") << 6 << Munich_Photo_Tags() << Munich_Photo_Info(QStringLiteral("photo.img"));
    QTest::newRow("heic of a camera's local time")
        << QByteArray("heif") << 1 << camera_tags
        << TPictureInfo{QDateTime(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::LocalTime),
                        {},
                        {},
                        QStringLiteral("Pixel 9"),
                        QStringLiteral("photo.heif")};
    QTest::newRow("jpeg without metadata") << QByteArray("jpeg") << 1 << QStringList() << TPictureInfo();
    QTest::newRow("png without metadata") << QByteArray("png") << 1 << QStringList() << TPictureInfo();
}

void TImportedPictureTest::Test_Photo_Tells_When_And_Where_It_Was_Taken()
{
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    QFETCH(QStringList, tags);
    QFETCH(TPictureInfo, info);
    Skip_Without(format);
    QTemporaryDir folder;
    const QString file_name =
        Write_Rotated_Photo(folder.path(), format, Upright_Picture(QSize(128, 64)), orientation, tags);
    QVERIFY(!file_name.isEmpty());

    const TImportedPicture imported = Import_Picture_File(file_name, 0);
    QCOMPARE(imported.failure, QString());
    QCOMPARE(Described(imported.picture_info), Described(info));
    // The same bytes without a file must tell the same things except the source, which is the
    // file's name.
    TPictureInfo pasted_info = info;
    pasted_info.source.clear();
    if (info.Is_Empty())
        pasted_info = TPictureInfo();
    QCOMPARE(Described(Import_Picture_Bytes(File_Bytes(file_name)).picture_info), Described(pasted_info));
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TImportedPictureTest)
#include "tst_importedpicture.moc"
