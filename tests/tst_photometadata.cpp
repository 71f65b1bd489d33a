// A photo's metadata as exiv2 reads it from the file's bytes: when and where
// it was taken, the camera's direction and model and the orientation, from
// each format that phones and cameras write; a damaged or crafted file has
// none and never brings the program down.
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "photometadata.h"
#include "phototools.h"
#include "pictureinfofixture.h"

// The tests build a photo's bytes, give them to TPhotoMetadata and compare what it reads. Tags
// that must be valid are written by exiv2, and those tests are skipped without it; the damaged
// structures are put together byte by byte and need no tool.
class TPhotoMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Metadata_Is_Read_From_Each_Format_data();
    void Test_Metadata_Is_Read_From_Each_Format();
    void Test_Each_Field_Is_Read_Only_When_It_Is_Valid_data();
    void Test_Each_Field_Is_Read_Only_When_It_Is_Valid();
    void Test_Damaged_Or_Crafted_Bytes_Have_No_Metadata_data();
    void Test_Damaged_Or_Crafted_Bytes_Have_No_Metadata();
};

namespace {

// The photo of the fixture, taken sideways.
const QStringList phone_tags = Munich_Photo_Tags() << QStringLiteral("set Exif.Image.Orientation Short 6");

// The base of the JPEGs built here. Its first two bytes must be the start-of-image marker, which
// Jpeg_With_Exif cuts off, and it must carry no metadata, as one row uses it as it is.
QByteArray Plain_Jpeg()
{
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return Qt_Jpeg(picture, 90);
}

// A JPEG of Qt's with the tags written by exiv2; empty when exiv2 failed.
QByteArray Tagged_Jpeg(const QStringList& tags)
{
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("photo.jpg"));
    // The file has to exist before exiv2 can add tags to it, so the order of the two calls
    // matters.
    if (!Write_File(file_name, Plain_Jpeg()) || !Write_Exif(file_name, tags))
        return QByteArray();
    // The bytes are in memory before the folder's destructor deletes the file.
    return File_Bytes(file_name);
}

// A JPEG whose only metadata is an EXIF block of the given TIFF structure.
QByteArray Jpeg_With_Exif(const QByteArray& tiff)
{
    // The length is given because the text ends in two zero bytes, at the first of which a plain C
    // string would stop.
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker: a TIFF structure of 8
    // bytes gives 6 + 8 + 2 = 16.
    const int length = app1.size() + 2;
    // The length is written high byte first, whatever byte order the TIFF structure has. The plain
    // JPEG follows without its start marker, which already stands at the front.
    return QByteArray("\xff\xd8\xff\xe1", 4) + char(length >> 8) + char(length & 0xff) + app1 + Plain_Jpeg().mid(2);
}

// Each field as text, "none" where it is missing.
QMap<QString, QString> Fields(const TPhotoMetadata& metadata)
{
    const QString none = QStringLiteral("none");
    const std::optional<TGeoPoint> place = metadata.Place();
    // The direction is tested as an optional, so 0 degrees is a value and not a missing one. The
    // place is rounded to five decimals, which keeps rounding errors of the conversion from
    // degrees, minutes and seconds out of the comparison.
    return {
        {QStringLiteral("taken"), metadata.Taken().isValid() ? metadata.Taken().toString(Qt::ISODate) : none},
        {QStringLiteral("place"),
         place ? QStringLiteral("%1,%2").arg(place->latitude, 0, 'f', 5).arg(place->longitude, 0, 'f', 5) : none},
        {QStringLiteral("direction"), metadata.Direction() ? QString::number(*metadata.Direction()) : none},
        {QStringLiteral("camera"), metadata.Camera()},
        {QStringLiteral("orientation"), QString::number(metadata.Orientation())},
    };
}

} // namespace

void TPhotoMetadataTest::Test_Metadata_Is_Read_From_Each_Format_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const char* format : {"jpeg", "tiff", "webp", "png", "heic", "avif"})
        QTest::newRow(format) << QByteArray(format);
}

// HEIC and AVIF take the tags of the JPEG that heif-enc encodes. The picture
// is 64 pixels square: heif-enc puts a smaller one into a grid of 64-pixel
// tiles, whose item locations exiv2 0.27 cannot follow.
void TPhotoMetadataTest::Test_Metadata_Is_Read_From_Each_Format()
{
    QFETCH(QByteArray, format);
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
    const bool encoded = format == "heic" || format == "avif";
    if (encoded && !Has_Tool(QStringLiteral("heif-enc")))
        QSKIP("heif-enc is not installed");
    // Qt writes the photo itself only in these rows; for the encoded ones it writes a JPEG.
    if (!encoded && !QImageWriter::supportedImageFormats().contains(format))
        QSKIP("This machine has no writer for the format");

    QTemporaryDir folder;
    const QString tagged = folder.filePath(QStringLiteral("photo.") + (encoded ? QByteArray("jpg") : format));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The writer is a temporary, so the file is closed before exiv2 changes it.
    QVERIFY(QImageWriter(tagged, encoded ? "jpeg" : format.constData()).write(picture));
    QVERIFY(Write_Exif(tagged, phone_tags));
    QString file_name = tagged;
    if (encoded) {
        file_name = folder.filePath(QStringLiteral("photo.") + format);
        // Only the ending of the output name differs between the HEIC and the AVIF call.
        QVERIFY(Run_Quietly(QStringLiteral("heif-enc"), {tagged, QStringLiteral("-o"), file_name}));
    }
    // The reader gets bytes and no file name, so it has to tell the format from the content.
    const TPhotoMetadata metadata(File_Bytes(file_name));
    QCOMPARE(metadata.Taken(), QDateTime(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::OffsetFromUTC, 3600));
    // QDateTime compares moments, so 09:22:31 UTC would equal the time above; the offset needs a
    // check of its own.
    QCOMPARE(metadata.Taken().offsetFromUtc(), 3600);
    // Must come before the lines that dereference the place.
    QVERIFY(metadata.Place());
    QVERIFY(qAbs(metadata.Place()->latitude - 48.13743) < 1e-9);
    QVERIFY(qAbs(metadata.Place()->longitude - 11.57549) < 1e-9);
    QCOMPARE(metadata.Direction(), std::optional<double>(271.5));
    QCOMPARE(metadata.Camera(), QStringLiteral("Pixel 9"));
    QCOMPARE(metadata.Orientation(), 6);

    // The name is handed on as the source and is not the name of the file on disk, so it cannot
    // have come from there.
    const TPictureInfo info = metadata.Picture_Info(QStringLiteral("IMG_0042.HEIC"));
    QCOMPARE(info.taken, metadata.Taken());
    QCOMPARE(info.camera, QStringLiteral("Pixel 9"));
    QCOMPARE(info.source, QStringLiteral("IMG_0042.HEIC"));
}

// The tags are the phone's with changes, which change one field: it reads
// as expected, and every other field as the phone's.
void TPhotoMetadataTest::Test_Each_Field_Is_Read_Only_When_It_Is_Valid_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The references only set the signs; the degrees stay as they were.
    QTest::newRow("south and west") << QStringList{QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef Ascii S"),
                                                   QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef Ascii W")}
                                    << "place"
                                    << "-48.13743,-11.57549";
    // Without the reference the hemisphere is unknown, and a place needs both coordinates, so the
    // sound longitude goes too.
    QTest::newRow("a latitude without its reference")
        << QStringList{QStringLiteral("del Exif.GPSInfo.GPSLatitudeRef")} << "place"
        << "none";
    // Only the minutes, 34/0, are bad; one part that cannot be divided voids the whole place.
    QTest::newRow("a longitude of a zero denominator")
        << QStringList{QStringLiteral("set Exif.GPSInfo.GPSLongitude Rational 11/1 34/0 0/1")} << "place"
        << "none";
    QTest::newRow("a latitude beyond the pole")
        << QStringList{QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational 91/1 0/1 0/1")} << "place"
        << "none";
    // The time is still read, but without a zone, so its text ends after the seconds.
    QTest::newRow("a time without its offset")
        << QStringList{QStringLiteral("del Exif.Photo.OffsetTimeOriginal")} << "taken"
        << "2026-12-01T10:22:31";
    // The sign covers the minutes as well: -05:30 is 19800 seconds behind UTC.
    QTest::newRow("an offset west of UTC")
        << QStringList{QStringLiteral("set Exif.Photo.OffsetTimeOriginal Ascii -05:30")} << "taken"
        << "2026-12-01T10:22:31-05:30";
    // Treated like a missing offset: the time itself is sound and stays.
    QTest::newRow("an offset that is no offset")
        << QStringList{QStringLiteral("set Exif.Photo.OffsetTimeOriginal Ascii soon")} << "taken"
        << "2026-12-01T10:22:31";
    // The text has the right form, but month 0 and day 0 make no date.
    QTest::newRow("a blank date") << QStringList{QStringLiteral(
        "set Exif.Photo.DateTimeOriginal Ascii 0000:00:00 00:00:00")}
                                  << "taken"
                                  << "none";
    QTest::newRow("no direction") << QStringList{QStringLiteral("del Exif.GPSInfo.GPSImgDirection")} << "direction"
                                  << "none";
    QTest::newRow("a direction of a zero denominator")
        << QStringList{QStringLiteral("set Exif.GPSInfo.GPSImgDirection Rational 90/0")} << "direction"
        << "none";
    // The tag runs from 1 to 8; any other value falls back to 1, which leaves the picture as
    // stored.
    QTest::newRow("an orientation beyond 8")
        << QStringList{QStringLiteral("set Exif.Image.Orientation Short 9")} << "orientation"
        << "1";
}

void TPhotoMetadataTest::Test_Each_Field_Is_Read_Only_When_It_Is_Valid()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
    // The changes follow the phone's tags, so that a "set" replaces a value already written and a
    // "del" finds one to remove.
    const QByteArray jpeg = Tagged_Jpeg(phone_tags + changes);
    // Without this a failure of exiv2 would look like a photo without tags.
    QVERIFY(!jpeg.isEmpty());

    // The expectation starts from the unchanged photo as it is read and replaces one field, so a
    // change that spills over into another field fails the comparison.
    QMap<QString, QString> fields = Fields(TPhotoMetadata(Tagged_Jpeg(phone_tags)));
    // Catches a misspelt field name in a row, for which the next line would quietly add a new
    // entry.
    QVERIFY(fields.contains(field));
    fields[field] = expected;
    QCOMPARE(Fields(TPhotoMetadata(jpeg)), fields);
}

// TIFF structures that point outside themselves, loop, or claim more than
// they hold, and other bytes that are no photo.
void TPhotoMetadataTest::Test_Damaged_Or_Crafted_Bytes_Have_No_Metadata_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Little-endian TIFF whose first directory lies at offset 8, right behind these 8 bytes, so
    // whatever a row appends is read as that directory.
    const QByteArray header("II*\0\x08\0\0\0", 8);
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("text") << QByteArray("Taken 1 Dec 2026 in Munich");
    QTest::newRow("a JPEG without metadata") << Plain_Jpeg();
    // The directory is said to lie at 0x7fffffff, in a block of 8 bytes.
    QTest::newRow("an IFD beyond the block") << Jpeg_With_Exif(QByteArray("II*\0\xff\xff\xff\x7f", 8));
    // At 12 bytes an entry the count asks for 786420 bytes, and two follow it.
    QTest::newRow("65535 entries in 4 bytes") << Jpeg_With_Exif(header + QByteArray("\xff\xff\x12\x01", 4));
    // No entries, and then offset 8 as the next directory, which is this one: a reader that
    // follows it unchecked never ends.
    QTest::newRow("an IFD that is its own next") << Jpeg_With_Exif(header + QByteArray("\0\0\x08\0\0\0", 6));
    // One entry: tag 0x0112, type 3 of two bytes a value, count 0x3b9aca00 = 1000000000. Its
    // values would take 2 GB from offset 26, which is just where the block of 8 + 18 bytes ends.
    QTest::newRow("an orientation of a billion values")
        << Jpeg_With_Exif(header + QByteArray("\x01\0\x12\x01\x03\0\0\xca\x9a\x3b\x1a\0\0\0\0\0\0\0", 18));
    // The directory announces one entry and stops within its tag number. The 24 bytes kept are 4
    // of markers, 2 of length, the block's 17 and one of what follows.
    QTest::newRow("a cut EXIF block") << Jpeg_With_Exif(header + QByteArray("\x01\0\x12", 3)).left(24);
    // A whole ftyp box of 24 bytes, then the 8-byte head of a meta box of size 0xffffffff. The
    // literal is split after \x18 because the f of ftyp is a hex digit and would be taken into the
    // escape.
    QTest::newRow("a HEIF box claiming 4 GiB") << QByteArray("\0\0\0\x18"
                                                             "ftypheic\0\0\0\0mif1heic\xff\xff\xff\xffmeta",
                                                             32);
}

void TPhotoMetadataTest::Test_Damaged_Or_Crafted_Bytes_Have_No_Metadata()
{
    QFETCH(QByteArray, bytes);
    // Getting past this line is part of the test: an exception let out or an endless loop would
    // fail the row before any check.
    const TPhotoMetadata metadata(bytes);
    QVERIFY(!metadata.Taken().isValid());
    QVERIFY(!metadata.Place());
    QVERIFY(!metadata.Direction());
    QCOMPARE(metadata.Camera(), QString());
    QCOMPARE(metadata.Orientation(), 1);
}

// Runs without a GUI application: QImage and its readers and writers need no display.
QTEST_GUILESS_MAIN(TPhotoMetadataTest)
#include "tst_photometadata.moc"
