// A page's picture information in the document: written as one Picture_Info
// element after the items, its attributes in one order in every process, a
// page without any written as a page of items alone; read back whole, what
// of it is valid taken, and the items read alike with or without it.
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "data.h"
#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "itemfixture.h"
#include "pictureinfo.h"
#include "pictureinfofixture.h"

namespace {

// Holds the bytes that picture information takes in a saved document against hand-written XML, and
// reads it back. One test saves a TDocument, opens the file and saves it again; another hands
// Read_Items_Xml documents with the element in different places. The third starts this same
// program with write_mode as its only argument, on which main prints the items XML instead of
// running the tests. Sample_Items and Full_Info must agree value for value with item_xml and
// full_element, since the tests treat each pair as two forms of the same thing.
const char write_mode[] = "--write-items-xml";

const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// The written form of the item from Sample_Items: id 7, value 3, Border_Ellipse as 2, and the
// position (12, 5) with two decimals.
const QByteArray item_xml = "<Item><Id>7</Id><Value>3</Value><Text>A</Text><Border_Type>2</Border_Type>"
                            "<Position>12.00,5.00</Position></Item>";

// Puts no white space between the elements, because the written XML is compared byte for byte. The
// reading test uses the same frame for its input.
QByteArray Items_Document(const QByteArray& children)
{
    return declaration + "<Plotboard_Data File_Version=\"1\">" + children + "</Plotboard_Data>";
}

// Fills every part, and the camera name has quotes, an ampersand and angle brackets so that
// escaping is put to the test.
TPictureInfo Full_Info()
{
    return TPictureInfo{QDateTime(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::OffsetFromUTC, 3600),
                        TGeoPoint{48.13743, 11.57549}, 271.5, QStringLiteral("Pixel 8 \"Pro\" & <more>"),
                        QStringLiteral("IMG_0042.HEIC")};
}

// The attributes stand in the order the writer must keep: time, place, direction, camera, source.
// It is not alphabetical, so sorting them by name would break the comparison.
const QByteArray full_element = "<Picture_Info Taken=\"2026-12-01T10:22:31+01:00\" Latitude=\"48.13743\" "
                                "Longitude=\"11.57549\" Direction=\"271.5\" "
                                "Camera=\"Pixel 8 &quot;Pro&quot; &amp; &lt;more&gt;\" Source=\"IMG_0042.HEIC\"/>";

std::vector<TDataItem> Sample_Items()
{
    return {Make_Item(7, 3, QStringLiteral("A"), Border_Ellipse, QPointF(12, 5))};
}

// The child process's part: the items XML of the full information.
int Write_Items_Xml_To_Output()
{
    const QByteArray xml = TDocumentFile::Write_Items_Xml(Sample_Items(), TPageDetails(), Full_Info());
    // A short write gives exit code 1, which the parent checks. Nothing else may go to standard
    // output, as the parent compares all of it.
    return std::fwrite(xml.constData(), 1, std::size_t(xml.size()), stdout) == std::size_t(xml.size()) ? 0 : 1;
}

} // namespace

class TPictureInfoXmlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Picture_Info_Goes_Through_Save_And_Open_data();
    void Test_Picture_Info_Goes_Through_Save_And_Open();
    void Test_Attributes_Come_In_One_Order_In_Every_Process();
    void Test_Items_Are_Read_Alike_With_Or_Without_The_Element_data();
    void Test_Items_Are_Read_Alike_With_Or_Without_The_Element();

private:
    QByteArray Saved_Bytes(const TDocument& document, const QString& name) const;

    // Held by pointer so that each run can have a new folder; destroying the QTemporaryDir deletes
    // the folder with its files.
    std::unique_ptr<QTemporaryDir> d_folder;
};

// QTest calls this before every data row, not just once per test function, so no row finds the
// files of the one before.
void TPictureInfoXmlTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

void TPictureInfoXmlTest::cleanup()
{
    d_folder.reset();
}

// Saves the document under the name in the test's folder and returns what is then on disk, or an
// empty array if any step fails.
QByteArray TPictureInfoXmlTest::Saved_Bytes(const TDocument& document, const QString& name) const
{
    QSaveFile file(d_folder->filePath(name));
    QString error;
    // The steps must come in this order: QSaveFile puts the content under its final name only on
    // commit, so a failed Write leaves no file there.
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(d_folder->filePath(name));
}

// The page's record ends with its items XML, the last block of the file.
// The characters no XML can hold are left out of the texts, so that the
// document still opens.
void TPictureInfoXmlTest::Test_Picture_Info_Goes_Through_Save_And_Open_data()
{
    QTest::addColumn<TPictureInfo>("written");
    QTest::addColumn<QByteArray>("items_xml");
    // Kept apart from the written value because the two differ where characters are dropped on
    // saving.
    QTest::addColumn<TPictureInfo>("read");
    QTest::newRow("full") << Full_Info() << Items_Document(item_xml + full_element) << Full_Info();
    const TPictureInfo local_time{QDateTime(QDate(2025, 6, 30), QTime(23, 59, 58), Qt::LocalTime), {}, {}, {}, {}};
    QTest::newRow("a local time alone") << local_time
                                        << Items_Document(item_xml + "<Picture_Info Taken=\"2025-06-30T23:59:58\"/>")
                                        << local_time;
    // The latitude keeps its seven decimals and the longitude is not padded, so -70.5 stays -70.5.
    const TPictureInfo south_west{{}, TGeoPoint{-33.8567844, -70.5}, {}, {}, QStringLiteral("plan.jpg")};
    QTest::newRow("a place south and west, and the file")
        << south_west
        << Items_Document(item_xml + "<Picture_Info Latitude=\"-33.8567844\" Longitude=\"-70.5\" Source=\"plan.jpg\"/>")
        << south_west;
    const TPictureInfo controls{{},
                                {},
                                0.0,
                                QStringLiteral("Cam\x01"
                                               "era\x1f"),
                                QStringLiteral("a\u0007b.jpg")};
    // Just the control characters go; the letters on both sides close up. The direction of 0 is
    // written as a value.
    QTest::newRow("control characters")
        << controls << Items_Document(item_xml + "<Picture_Info Direction=\"0\" Camera=\"Camera\" Source=\"ab.jpg\"/>")
        << TPictureInfo{{}, {}, 0.0, QStringLiteral("Camera"), QStringLiteral("ab.jpg")};
    // Without information there is no Picture_Info element at all, not even an empty one.
    QTest::newRow("none, as a page of items alone") << TPictureInfo() << Items_Document(item_xml) << TPictureInfo();
}

void TPictureInfoXmlTest::Test_Picture_Info_Goes_Through_Save_And_Open()
{
    QFETCH(TPictureInfo, written);
    QFETCH(QByteArray, items_xml);
    QFETCH(TPictureInfo, read);
    TDocument document;
    const int page_id = document.Add_Page(TPagePicture(), written);
    Add_Item_To_Page(document.Data(), page_id, Sample_Items().front());

    const QByteArray saved = Saved_Bytes(document, QStringLiteral("first.plotsheet"));
    // Looks at the end of the file alone, so that what precedes the items XML need not be spelled
    // out here.
    QVERIFY2(saved.endsWith(Block(items_xml)), saved.constData());

    TDocument opened;
    QFile file(d_folder->filePath(QStringLiteral("first.plotsheet")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool past_settings = false;
    QString error;
    QVERIFY2(TDocumentFile::Read(file, opened, &past_settings, &error, nullptr), qPrintable(error));
    const TPageItem* page = opened.Data().Get_Page(opened.Data().Get_Page_Ids().value(0));
    // QVERIFY leaves the test function on failure, so the lines below do not reach through a null
    // page.
    QVERIFY(page != nullptr);
    QCOMPARE(Described(page->picture_info), Described(read));
    QCOMPARE(page->data_items.size(), std::size_t(1));
    // Saving what was opened must give the whole first file again, byte for byte. This holds for
    // the control characters too, since the first save has already dropped them.
    QCOMPARE(Saved_Bytes(opened, QStringLiteral("second.plotsheet")), saved);
}

// Qt 5's DOM would write the attributes in the order of each process's hash
// seed; two processes of other seeds must write the same bytes.
void TPictureInfoXmlTest::Test_Attributes_Come_In_One_Order_In_Every_Process()
{
    QList<QByteArray> outputs;
    // Qt fixes the hash seed once per process, so each seed needs a child of its own.
    for (const QString& seed : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        QProcess child;
        // Starts from the parent's environment, so that the child still finds its libraries, and
        // changes the seed alone.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), seed);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(write_mode)});
        // False if the child could not start or has not ended within 30 seconds.
        QVERIFY(child.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        outputs << child.readAllStandardOutput();
    }
    // Compared with the fixed text and not just with each other, so three outputs alike but in a
    // wrong order fail as well.
    for (const QByteArray& output : outputs)
        QCOMPARE(output, Items_Document(item_xml + full_element));
}

// Of the root's children only the items and the picture information are
// read; a reader that knows no Picture_Info skips it as it skips any other.
void TPictureInfoXmlTest::Test_Items_Are_Read_Alike_With_Or_Without_The_Element_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<TPictureInfo>("read");
    // Differs from the first item in every value, so a mix-up of the two would show.
    const QByteArray second_item = "<Item><Id>8</Id><Value>4</Value><Text>B</Text><Border_Type>1</Border_Type>"
                                   "<Position>1.00,2.00</Position></Item>";
    QTest::newRow("without") << item_xml + second_item << TPictureInfo();
    // The element may stand before, between or after the items; its place must affect neither them
    // nor what is read from it.
    QTest::newRow("first") << full_element + item_xml + second_item << Full_Info();
    QTest::newRow("between the items") << item_xml + full_element + second_item << Full_Info();
    // The unknown element has an attribute and a child of its own; neither may pass for an item or
    // for picture information.
    QTest::newRow("an element of another program")
        << item_xml + "<Site_Notes Wind=\"3\"><Note>dry</Note></Site_Notes>" + second_item << TPictureInfo();
    // Only the camera survives. Latitude 48.5 is valid, but without a readable longitude there is
    // no place, and the direction 361 lies beyond the full circle.
    QTest::newRow("bad values, of which the valid are taken")
        << item_xml + second_item
               + "<Picture_Info Taken=\"yesterday\" Latitude=\"48.5\" Longitude=\"east\" Direction=\"361\" "
                 "Camera=\"X100\"/>"
        << TPictureInfo{{}, {}, {}, QStringLiteral("X100"), {}};
}

void TPictureInfoXmlTest::Test_Items_Are_Read_Alike_With_Or_Without_The_Element()
{
    QFETCH(QByteArray, children);
    QFETCH(TPictureInfo, read);
    TData data;
    const int page_id = data.Add_Page();
    TDocumentFile::Read_Items_Xml(Items_Document(children), data, page_id, nullptr);
    const TPageItem* page = data.Get_Page(page_id);
    // Comes before the items are indexed: on a wrong count the test ends here.
    QCOMPARE(page->data_items.size(), std::size_t(2));
    QCOMPARE(page->data_items[0].id, 7);
    QCOMPARE(page->data_items[0].text, QStringLiteral("A"));
    QCOMPARE(page->data_items[1].id, 8);
    QCOMPARE(page->data_items[1].position, QPointF(1, 2));
    QCOMPARE(Described(page->picture_info), Described(read));
}

// Started with the write mode, the test is the child process that writes
// the items XML.
int main(int argc, char** argv)
{
    // Decided before QTest sees the arguments, since qExec would not accept this one as an option
    // of its own.
    if (argc == 2 && std::strcmp(argv[1], write_mode) == 0) {
        QCoreApplication application(argc, argv);
        return Write_Items_Xml_To_Output();
    }
    // Must exist before the tests run: the process test asks it for the path of this program. The
    // result of qExec becomes the exit code, 0 when no test fails.
    QCoreApplication application(argc, argv);
    TPictureInfoXmlTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictureinfoxml.moc"
