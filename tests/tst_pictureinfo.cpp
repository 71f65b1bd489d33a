// When and where a picture was taken: the line under the page view, the
// details of the page's tool tip, the map link and the Picture_Info
// attributes, written alike in every locale and read back, what cannot be
// parsed left out.
#include <QDomDocument>
#include <QDomElement>
#include <QLocale>
#include <QtTest>

#include "pictureinfo.h"

// Holds TPictureInfo's texts and its XML attributes against literal strings. The rows of each
// _data function feed the test of the same name; Info builds their values, and Element gives the
// XML tests a root element to write on. The caption, map link and details are compared directly,
// while the attributes go out through Write_Attributes, through XML text and back through
// Read_Attributes. The last test spoils one attribute of a full element and sees what remains. All
// of it runs under the German default locale that initTestCase sets first.
class TPictureInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Test_Caption_And_Map_Link_Leave_Out_What_Is_Missing_data();
    void Test_Caption_And_Map_Link_Leave_Out_What_Is_Missing();
    void Test_Details_Tell_Each_Known_Part_On_A_Line_data();
    void Test_Details_Tell_Each_Known_Part_On_A_Line();
    void Test_Attributes_Are_Written_And_Read_Back_data();
    void Test_Attributes_Are_Written_And_Read_Back();
    void Test_Reading_Leaves_Out_What_It_Cannot_Parse_data();
    void Test_Reading_Leaves_Out_What_It_Cannot_Parse();
};

namespace {

// Fixed at 3600 seconds ahead of UTC, so the expected texts do not depend on the machine's time
// zone. The 31 seconds show in the attribute only; captions and details stop at the minute.
const QDateTime munich_time(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::OffsetFromUTC, 3600);

// An invalid QDateTime, an empty optional or an empty string stands for a part that is not known.
TPictureInfo Info(const QDateTime& taken, std::optional<TGeoPoint> place, std::optional<double> direction = {},
                  const QString& camera = QString(), const QString& source = QString())
{
    return TPictureInfo{taken, place, direction, camera, source};
}

// The element's attributes in name order, as "Name=value" lines.
QString Attribute_Lines(const QDomElement& element)
{
    QStringList lines;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index)
        lines << attributes.item(index).nodeName() + QLatin1Char('=') + attributes.item(index).nodeValue();
    // The attribute map promises no order, so the lines are sorted before they are compared with a
    // fixed text.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// QDomElement is a handle to a shared node: what is later set through the returned element also
// shows in the document's own text.
QDomElement Element(QDomDocument& document)
{
    QDomElement element = document.createElement(QLatin1String(picture_info_element));
    document.appendChild(element);
    return element;
}

} // namespace

// QTest columns keep their values as meta types, so addColumn and QFETCH need this declaration, at
// global scope and ahead of their first use.
Q_DECLARE_METATYPE(TPictureInfo)

// A locale that writes decimal commas: the numbers must not follow it.
void TPictureInfoTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TPictureInfoTest::Test_Caption_And_Map_Link_Leave_Out_What_Is_Missing_data()
{
    // Columns are declared before any row, and each name and type must match its QFETCH in the
    // test.
    QTest::addColumn<TPictureInfo>("info");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("geo_uri");

    const TGeoPoint munich{48.13743, 11.57549};
    QTest::newRow("time and place") << Info(munich_time, munich)
                                    << QString::fromUtf8("Taken 1 Dec 2026 10:22 · 48.13743° N, 11.57549° E")
                                    << "geo:48.13743,11.57549";
    // The offset is -14400 seconds, so this moment is already 03:05 on 5 July in UTC. The caption
    // must keep the clock time of the place, 23:05 on 4 July.
    QTest::newRow("the time in its own offset")
        << Info(QDateTime(QDate(2026, 7, 4), QTime(23, 5), Qt::OffsetFromUTC, -4 * 3600), std::nullopt)
        << "Taken 4 Jul 2026 23:05" << QString();
    QTest::newRow("a local time") << Info(QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::LocalTime), std::nullopt)
                                  << "Taken 1 Dec 2026 09:00" << QString();
    // The caption gives the sign as a letter and pads to five decimals, -33.8688 becoming
    // 33.86880° S. The link keeps the sign and drops trailing zeros, -151.0 becoming -151. Without
    // a time the separating dot goes too.
    QTest::newRow("south and west, whole degrees")
        << Info(QDateTime(), TGeoPoint{-33.8688, -151.0}) << QString::fromUtf8("33.86880° S, 151.00000° W")
        << "geo:-33.8688,-151";
    // Direction and camera belong to the details alone, so an info holding nothing else still has
    // an empty caption and no link.
    QTest::newRow("only direction and camera")
        << Info(QDateTime(), std::nullopt, 271.5, QStringLiteral("Pixel 9")) << QString() << QString();
}

void TPictureInfoTest::Test_Caption_And_Map_Link_Leave_Out_What_Is_Missing()
{
    QFETCH(TPictureInfo, info);
    QFETCH(QString, caption);
    QFETCH(QString, geo_uri);
    QCOMPARE(info.Caption(), caption);
    QCOMPARE(info.Geo_Uri(), geo_uri);
}

void TPictureInfoTest::Test_Details_Tell_Each_Known_Part_On_A_Line_data()
{
    QTest::addColumn<TPictureInfo>("info");
    QTest::addColumn<QString>("details");
    // Time and place, joined by a dot in the caption, stand on lines of their own here, and no
    // line break follows the last part.
    QTest::newRow("everything") << Info(munich_time, TGeoPoint{48.13743, 11.57549}, 271.5, QStringLiteral("Pixel 9"),
                                        QStringLiteral("IMG_0042.HEIC"))
                                << QString::fromUtf8("Taken 1 Dec 2026 10:22\n48.13743° N, 11.57549° E\n"
                                                     "Facing 271.5°\nCamera Pixel 9\nFile IMG_0042.HEIC");
    // A direction of 0.0 is a known one: what counts is whether the optional holds a value, not
    // whether the number differs from zero.
    QTest::newRow("a direction due north and the file")
        << Info(QDateTime(), std::nullopt, 0.0, QString(), QStringLiteral("a.jpg"))
        << QString::fromUtf8("Facing 0°\nFile a.jpg");
    QTest::newRow("nothing") << TPictureInfo() << QString();
}

void TPictureInfoTest::Test_Details_Tell_Each_Known_Part_On_A_Line()
{
    QFETCH(TPictureInfo, info);
    QFETCH(QString, details);
    QCOMPARE(info.Details(), details);
}

void TPictureInfoTest::Test_Attributes_Are_Written_And_Read_Back_data()
{
    QTest::addColumn<TPictureInfo>("info");
    QTest::addColumn<QString>("attributes");

    // The quotes, ampersand and angle brackets are expected bare here, as the element holds them;
    // escaping comes in only when the test turns the document into text.
    QTest::newRow("everything") << Info(munich_time, TGeoPoint{48.13743, 11.57549}, 271.5,
                                        QStringLiteral("Pixel 9 \"Pro\" & <co>"), QStringLiteral("IMG_0042.HEIC"))
                                << "Camera=Pixel 9 \"Pro\" & <co>\nDirection=271.5\nLatitude=48.13743\n"
                                   "Longitude=11.57549\nSource=IMG_0042.HEIC\nTaken=2026-12-01T10:22:31+01:00";
    // Zero is written, not taken for missing. The longitude is rounded to seven decimals,
    // -0.1234567891 becoming -0.1234568.
    QTest::newRow("a place at the equator, south of UTC's meridian")
        << Info(QDateTime(), TGeoPoint{0.0, -0.1234567891}, 0.0) << "Direction=0\nLatitude=0\nLongitude=-0.1234568";
    // The suffix carries the kind of time: none for local time, Z for UTC, +01:00 for a fixed
    // offset. Reading back relies on it to restore the same time spec.
    QTest::newRow("a local time") << Info(QDateTime(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::LocalTime), {})
                                  << "Taken=2026-12-01T10:22:31";
    QTest::newRow("a time in UTC") << Info(QDateTime(QDate(2026, 12, 1), QTime(9, 22, 31), Qt::UTC), {})
                                   << "Taken=2026-12-01T09:22:31Z";
    QTest::newRow("only the source") << Info(QDateTime(), std::nullopt, {}, QString(), QStringLiteral("plan.png"))
                                     << "Source=plan.png";
    QTest::newRow("nothing") << TPictureInfo() << QString();
}

// Through the element's text, as a document file keeps it.
void TPictureInfoTest::Test_Attributes_Are_Written_And_Read_Back()
{
    QFETCH(TPictureInfo, info);
    QFETCH(QString, attributes);
    QDomDocument written;
    QDomElement element = Element(written);
    info.Write_Attributes(element);
    QCOMPARE(Attribute_Lines(element), attributes);

    QDomDocument read;
    QVERIFY(read.setContent(written.toString()));
    const TPictureInfo back = TPictureInfo::Read_Attributes(read.documentElement());
    // Comparing the QDateTime values would compare moments only, and 10:22:31+01:00 equals
    // 09:22:31Z. The ISO text and the time spec hold the offset as well; for a missing time both
    // texts are empty.
    QCOMPARE(back.taken.toString(Qt::ISODate), info.taken.toString(Qt::ISODate));
    QCOMPARE(back.taken.timeSpec(), info.taken.timeSpec());
    // The link stands in for the coordinates, because the attributes round them and the doubles
    // read back need not be equal bit for bit.
    QCOMPARE(back.Geo_Uri(), info.Geo_Uri());
    QCOMPARE(back.direction.has_value(), info.direction.has_value());
    QCOMPARE(back.camera, info.camera);
    QCOMPARE(back.source, info.source);
    // An info is empty exactly when it wrote no attribute.
    QCOMPARE(back.Is_Empty(), attributes.isEmpty());
}

// Each row spoils one part; the others are still read.
void TPictureInfoTest::Test_Reading_Leaves_Out_What_It_Cannot_Parse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    // Whether a direction is still there after reading; the caption cannot tell, as it never shows
    // one.
    QTest::addColumn<bool>("direction");

    const QString full = QString::fromUtf8("Taken 1 Dec 2026 10:22 · 48.13743° N, 11.57549° E");
    // What is left when the time is spoiled. A place needs both coordinates, so spoiling either
    // one leaves the caption with the time alone.
    const QString place = QString::fromUtf8("48.13743° N, 11.57549° E");
    const QString taken = QStringLiteral("Taken 1 Dec 2026 10:22");
    QTest::newRow("a time that is no time") << "Taken"
                                            << "yesterday" << place << true;
    QTest::newRow("a date of month 13") << "Taken"
                                        << "2026-13-01T10:22:31+01:00" << place << true;
    QTest::newRow("a latitude in words") << "Latitude"
                                         << "north" << taken << true;
    // The German default locale would read 48,13743 as a number, so this row fails if the parsing
    // follows the locale.
    QTest::newRow("a decimal comma") << "Latitude"
                                     << "48,13743" << taken << true;
    QTest::newRow("a latitude beyond the pole") << "Latitude"
                                                << "90.5" << taken << true;
    // Just past the limit of -180, to show that the value is dropped and not clamped or wrapped
    // round to the east.
    QTest::newRow("a longitude beyond the date line") << "Longitude"
                                                      << "-180.001" << taken << true;
    // Qt's number parsing accepts "nan", and every comparison with it is false, so a check for
    // values outside the range would let it through.
    QTest::newRow("a latitude that is no number") << "Latitude"
                                                  << "nan" << taken << true;
    // Not turned into 357: a direction out of range counts as unknown.
    QTest::newRow("a negative direction") << "Direction"
                                          << "-3" << full << false;
    QTest::newRow("an endless direction") << "Direction"
                                          << "inf" << full << false;
}

void TPictureInfoTest::Test_Reading_Leaves_Out_What_It_Cannot_Parse()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(bool, direction);
    QDomDocument document;
    QDomElement element = Element(document);
    // The element starts out whole, written by the class itself, and setAttribute then replaces
    // just the one value under test.
    Info(munich_time, TGeoPoint{48.13743, 11.57549}, 271.5).Write_Attributes(element);
    element.setAttribute(name, value);

    const TPictureInfo info = TPictureInfo::Read_Attributes(element);
    QCOMPARE(info.Caption(), caption);
    QCOMPARE(info.direction.has_value(), direction);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TPictureInfoTest)
#include "tst_pictureinfo.moc"
