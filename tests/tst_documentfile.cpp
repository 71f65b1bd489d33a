// TDocumentFile, the document format: a save is the settings, then one
// record per page in the page order, field by field; reading it back gives
// the same document, saved again the same bytes; a damaged file is read up
// to the first field that does not fit and fails there as "Invalid file.",
// telling whether it got past the settings; a picture's bytes, the
// program's own or another encoder's, are saved back as they were read.
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "itemfixture.h"
#include "picturework.h"

namespace {

// The one message the tests expect for a file cut short or holding a field that does not fit. The
// refusal of items nested too deep has a text of its own and is checked apart.
const QString invalid_file = QStringLiteral("Invalid file.");

// Puts the items between the root tags as they stand, without escaping or checking, so a test can
// also hand in XML that is not well formed. With no items the root still gets a separate end tag,
// while a saved page without items has the short form ending in "/>". Tests that compare saved
// bytes therefore spell the short form out instead of calling this with nothing.
QByteArray Items_Xml(const QByteArray& items, const QByteArray& version = "1")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"" + version + "\">" + items
           + "</Plotboard_Data>";
}

// Only the id and the value vary, since the value drives the numbering a document continues with
// after a read. Text, outline and position are fixed and merely make the item complete.
QByteArray Item_Xml(int id, int value)
{
    return "<Item><Id>" + QByteArray::number(id) + "</Id><Value>" + QByteArray::number(value)
           + "</Value><Text>t</Text><Border_Type>2</Border_Type><Position>1.00,2.00</Position></Item>";
}

// Encodes with QImage's default PNG settings. The field by field test puts these bytes into its
// expected file, so it holds as long as the program encodes a new picture with the same result.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Pixels of every kind of value, in the format.
QImage Picture(QImage::Format format)
{
    QImage image(23, 17, QImage::Format_ARGB32);
    // Red runs from 0 to 242 and green from 0 to 240. Blue wraps: at x = 22, y = 16 the product
    // 352 becomes 96. Alpha goes from 100 to 122, so every pixel is translucent until a format
    // without alpha drops it.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 100 + x));
    // The dither flag matters where the format has fewer colours than the source, as the palette
    // format does. The caller compares against this converted picture and not against the ARGB32
    // one, so the loss happens before the test begins.
    return image.convertToFormat(format, Qt::ThresholdDither);
}

QImage Filled_Image(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Replaces what an earlier call left under the name, which the truncation test relies on when it
// writes the same file for each length. An empty array succeeds too: 0 bytes written equals size 0
// and leaves an empty file. The QFile closes on return, so the bytes are on file before the caller
// reads them.
bool Write_File(const QString& file_name, const QByteArray& bytes)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The page is added with its picture alone and named afterwards through the document. The id
// returned is what items and moves refer to; it stays with the page when the page order changes.
int Add_Page(TDocument& document, const QImage& image, const QString& name)
{
    const int page_id = document.Data().Add_Page(image);
    document.Rename_Page(page_id, name);
    return page_id;
}

// The result of one read: whether it read the file whole and got past the
// settings, and why it failed.
struct TRead
{
    bool whole = false;
    bool past_settings = false;
    QString error;
};

// Reads into a document the caller owns, so that tests can give it values beforehand and look at
// what a failed read left in it.
TRead Read(const QString& file_name, TDocument& document)
{
    TRead read;
    QFile file(file_name);
    // A file that cannot be opened reports the system's reason. That differs from the "Invalid
    // file." the tests compare with, so a missing test file does not pass for a damaged one.
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    read.whole = TDocumentFile::Read(file, document, &read.past_settings, &read.error, nullptr);
    return read;
}

} // namespace

// Qt Test runs init before and cleanup after every test, and around every row of a test with a
// _data function, so no test sees the files of another. The tests check the format from two sides:
// files put together from Header, Int32 and Block are given to the reader, and documents built in
// memory go through Saved_Bytes and are compared with expected bytes or read back.
class TDocumentFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Document_Without_Pages_Is_The_31_Byte_Example();
    void Test_Saved_Read_And_Saved_Again_Gives_The_Same_Bytes();
    void Test_Saved_File_Is_The_Header_Then_One_Record_Per_Page_In_Page_Order();
    void Test_Reading_Numbers_Pages_Anew_Keeps_Names_And_Texts_And_Continues_Numbering();
    void Test_Every_Truncation_Is_A_Complete_Read_Or_Invalid_File();
    void Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit_data();
    void Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit();
    void Test_Cut_Off_Second_Record_Leaves_The_First_Page();
    void Test_Page_Count_Below_One_Is_A_Document_Without_Pages_data();
    void Test_Page_Count_Below_One_Is_A_Document_Without_Pages();
    void Test_Bytes_After_The_Last_Record_Are_Ignored();
    void Test_Items_Nested_Too_Deep_Are_Refused_With_The_Reason();
    void Test_Page_Name_And_Colour_Are_Cut_At_A_Zero_Byte();
    void Test_Empty_Header_Lines_Leave_The_Lines_The_Document_Has();
    void Test_Written_Document_Saves_Back_Byte_For_Byte_data();
    void Test_Written_Document_Saves_Back_Byte_For_Byte();
    void Test_Picture_Of_Another_Encoder_Keeps_Its_Bytes_And_Pixels();

private:
    void Build_Sample_Document(TDocument& document);
    QByteArray Saved_Bytes(const TDocument& document, const QString& name) const;
    QString Temporary_File(const QString& name) const;

    // Held by pointer so that each test can have a new folder and drop it at its end. It is null
    // outside the span from init to cleanup, and Temporary_File uses it without asking.
    std::unique_ptr<QTemporaryDir> d_folder;
};

void TDocumentFileTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test pass over the test function, so no test runs without its
    // folder.
    QVERIFY(d_folder->isValid());
}

void TDocumentFileTest::cleanup()
{
    // Destroying the QTemporaryDir removes the folder with all the files the test wrote.
    d_folder.reset();
}

QString TDocumentFileTest::Temporary_File(const QString& name) const
{
    return d_folder->filePath(name);
}

// The file's bytes once the document is written to it; none when that fails.
QByteArray TDocumentFileTest::Saved_Bytes(const TDocument& document, const QString& name) const
{
    QSaveFile file(Temporary_File(name));
    QString error;
    // QSaveFile writes to a temporary file and puts it under the final name at commit, so the
    // bytes can be read back only after that. If a step fails the result is empty, and two failed
    // saves would compare equal; callers that compare two saves first check that one of them is
    // not empty.
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(Temporary_File(name));
}

// Three pages, the middle one of the page order without background, items
// with every outline and texts that need escaping or lie outside Latin-1;
// the last page added was moved to the top of the page order.
void TDocumentFileTest::Build_Sample_Document(TDocument& document)
{
    document.Set_Label_Size(40);
    document.Set_Label_Color(QColor(QStringLiteral("#123abc")));
    // The first line has a character inside Latin-1 and the second one outside it, so the two
    // lines cover both cases.
    document.Set_Header_Lines(QStringLiteral("Report caf\u00e9"), QStringLiteral("Cost \u20ac 5"));

    TData& data = document.Data();
    const int first = Add_Page(document, Filled_Image(5, 4, qRgb(200, 30, 30)), QStringLiteral("Premi\u00e8re"));
    // The values 3 and 9 here and 4, 1 and 2 on the next page make 9 the largest in the document.
    // After a read the numbering is expected to go on at 10.
    Add_Item_To_Page(data, first, Make_Item(11, 3, QStringLiteral("<"), Border_Square, QPointF(1, 2)));
    Add_Item_To_Page(data, first,
                     Make_Item(12, 9, QStringLiteral("& \"quoted\" 'single'"), Border_Ellipse, QPointF(2.5, 3.25)));

    const int second = Add_Page(document, QImage(), QStringLiteral("Euro \u20ac"));
    // The last character lies beyond U+FFFF and takes two UTF-16 units in a QString, so the text
    // also tests that such a pair is written and read as one character.
    Add_Item_To_Page(data, second,
                     Make_Item(21, 4, QStringLiteral("\u00e9\u20ac\U0001F600"), Border_Triangle, QPointF(0, 0)));
    // An empty text and a negative coordinate, both of which have to come back unchanged.
    Add_Item_To_Page(data, second, Make_Item(22, 1, QString(), Border_Diamond, QPointF(-3, 4)));
    Add_Item_To_Page(data, second, Make_Item(23, 2, QStringLiteral("plain"), Border_None, QPointF(5, 5)));

    QImage translucent(3, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 200, 90, 128));
    const int last = Add_Page(document, translucent, QStringLiteral("Last"));
    // The page order becomes Last, Première, Euro, which differs from the order of adding. A
    // writer that went by the order of adding would be noticed.
    QVERIFY(document.Move_Page(last, 0));
}

void TDocumentFileTest::Test_Document_Without_Pages_Is_The_31_Byte_Example()
{
    const TDocument empty;
    // Integers are four bytes, lowest byte first: 62 60 01 00 is 90210, the number a file begins
    // with. Then come the label size 32, the colour's length 7 with the text "#f79741", two empty
    // header lines and the page count 0. That makes 4 + 4 + 4 + 7 + 4 + 4 + 4 = 31 bytes, which
    // also fixes the settings a new document starts with.
    QCOMPARE(Saved_Bytes(empty, QStringLiteral("empty.plotsheet")), QByteArray::fromHex("62600100"
                                                                                        "20000000"
                                                                                        "07000000"
                                                                                        "23663739373431"
                                                                                        "00000000"
                                                                                        "00000000"
                                                                                        "00000000"));

    TDocument read;
    // A value other than 1, so that the check below shows the read setting the numbering back and
    // not just leaving it as it was.
    read.Set_Next_Value(17);
    QVERIFY(Read(Temporary_File(QStringLiteral("empty.plotsheet")), read).whole);
    QCOMPARE(read.Data().Get_Page_Count(), 0);
    QCOMPARE(read.Get_Next_Value(), 1);
}

void TDocumentFileTest::Test_Saved_Read_And_Saved_Again_Gives_The_Same_Bytes()
{
    TDocument sample;
    Build_Sample_Document(sample);
    const QByteArray first = Saved_Bytes(sample, QStringLiteral("first.plotsheet"));
    QVERIFY(!first.isEmpty());

    TDocument read;
    QVERIFY(Read(Temporary_File(QStringLiteral("first.plotsheet")), read).whole);
    // Going through a second document proves that nothing the file needs is lost in reading: a
    // setting, name, picture or item that came back different would change the bytes.
    QCOMPARE(Saved_Bytes(read, QStringLiteral("second.plotsheet")), first);
}

// The file assembled field by field: settings, header lines, page count,
// then name, PNG and items XML of each page in the page order.
void TDocumentFileTest::Test_Saved_File_Is_The_Header_Then_One_Record_Per_Page_In_Page_Order()
{
    TDocument document;
    document.Set_Label_Size(24);
    document.Set_Label_Color(QColor(QStringLiteral("#0a0b0c")));
    document.Set_Header_Lines(QStringLiteral("North"), QString());
    const QImage picture = Filled_Image(6, 5, qRgb(9, 120, 240));
    const int first = Add_Page(document, picture, QStringLiteral("With picture"));
    Add_Item_To_Page(document.Data(), first, Make_Item(3, 8, QStringLiteral("a&b"), Border_Square, QPointF(1.5, -2)));
    Add_Item_To_Page(document.Data(), first, Make_Item(4, 9, QString(), Border_None, QPointF(100, 200.25)));
    const int second = Add_Page(document, QImage(), QStringLiteral("Bare"));
    // The page added second now comes first, so its record is expected ahead of the one with the
    // picture.
    QVERIFY(document.Move_Page(second, 0));

    // Shows the exact spelling of items: the ampersand is escaped, coordinates have two decimals,
    // so 1.5 becomes 1.50, and an empty text keeps both its tags.
    const QByteArray items = "<Item><Id>3</Id><Value>8</Value><Text>a&amp;b</Text><Border_Type>1</Border_Type>"
                             "<Position>1.50,-2.00</Position></Item><Item><Id>4</Id><Value>9</Value><Text></Text>"
                             "<Border_Type>0</Border_Type><Position>100.00,200.25</Position></Item>";
    // A page without a picture still has its picture field, with length 0. Leaving the field out
    // would make a reader take the items for the picture.
    const QByteArray expected =
        Header(24, "#0a0b0c", "North", "") + Int32(2) + Block("Bare") + Block(QByteArray())
        + Block("<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>")
        + Block("With picture") + Block(Png(picture)) + Block(Items_Xml(items));
    QCOMPARE(Saved_Bytes(document, QStringLiteral("fields.plotsheet")), expected);
}

// The pages get the ids 1, 2, ... in the file's order; a name or header
// line outside Latin-1 comes back whole from the page's details.
void TDocumentFileTest::Test_Reading_Numbers_Pages_Anew_Keeps_Names_And_Texts_And_Continues_Numbering()
{
    TDocument sample;
    Build_Sample_Document(sample);
    QVERIFY(!Saved_Bytes(sample, QStringLiteral("sample.plotsheet")).isEmpty());

    TDocument read;
    QVERIFY(Read(Temporary_File(QStringLiteral("sample.plotsheet")), read).whole);
    const TData& data = read.Data();

    // The ids follow the moved order, so the page added last to the sample is number 1 here.
    QCOMPARE(data.Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(data.Get_Page_Name(1), QStringLiteral("Last"));
    QCOMPARE(data.Get_Page_Name(2), QStringLiteral("Premi\u00e8re"));
    QCOMPARE(data.Get_Page_Name(3), QStringLiteral("Euro \u20ac"));
    QCOMPARE(read.Get_Label_Size(), 40);
    QCOMPARE(read.Get_Label_Color().name(), QStringLiteral("#123abc"));
    QCOMPARE(read.Get_Header_1(), QStringLiteral("Report caf\u00e9"));
    QCOMPARE(read.Get_Header_2(), QStringLiteral("Cost \u20ac 5"));
    // One more than the largest value, 9, which sits on an item of the second page.
    QCOMPARE(read.Get_Next_Value(), 10);

    const TPageItem* last = data.Get_Page(1);
    // Converted to ARGB32 first, since the decoded picture may have another format and the
    // comparison is of plain, not premultiplied, colour values.
    QCOMPARE(last->picture.Image().convertToFormat(QImage::Format_ARGB32).pixel(1, 1), qRgba(10, 200, 90, 128));
    QVERIFY(last->data_items.empty());

    const TPageItem* premiere = data.Get_Page(2);
    QCOMPARE(premiere->picture.Image().size(), QSize(5, 4));
    QCOMPARE(premiere->data_items.size(), std::size_t(2));
    QCOMPARE(premiere->data_items[0].text, QStringLiteral("<"));
    QCOMPARE(premiere->data_items[1].text, QStringLiteral("& \"quoted\" 'single'"));
    QCOMPARE(premiere->data_items[1].position, QPointF(2.5, 3.25));

    const TPageItem* euro = data.Get_Page(3);
    QVERIFY(euro->picture.Is_Empty());
    QCOMPARE(euro->data_items.size(), std::size_t(3));
    const TDataItem first = euro->data_items[0];
    QCOMPARE(first.id, 21);
    QCOMPARE(first.value, 4);
    QCOMPARE(first.text, QStringLiteral("\u00e9\u20ac\U0001F600"));
    QCOMPARE(first.border_type, int(Border_Triangle));
    QCOMPARE(euro->data_items[1].border_type, int(Border_Diamond));
    QCOMPARE(euro->data_items[1].position, QPointF(-3, 4));
}

void TDocumentFileTest::Test_Every_Truncation_Is_A_Complete_Read_Or_Invalid_File()
{
    TDocument sample;
    Build_Sample_Document(sample);
    const QByteArray whole = Saved_Bytes(sample, QStringLiteral("whole.plotsheet"));
    QVERIFY(!whole.isEmpty());
    const QString cut_name = Temporary_File(QStringLiteral("cut.plotsheet"));

    // The loop includes the full length, so the same code shows that the uncut file reads whole.
    // Each length gets a new document, as pages read before a cut stay in the one that was read
    // into.
    for (int size = 0; size <= whole.size(); ++size) {
        QVERIFY(Write_File(cut_name, whole.left(size)));
        TDocument read;
        const TRead result = Read(cut_name, read);
        if (size == whole.size()) {
            QVERIFY(result.whole);
            QCOMPARE(read.Data().Get_Page_Count(), 3);
        } else {
            QVERIFY2(!result.whole, qPrintable(QStringLiteral("cut at %1").arg(size)));
            QCOMPARE(result.error, invalid_file);
        }
    }
}

void TDocumentFileTest::Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("past_settings");
    QTest::addColumn<int>("pages_read");

    // With a 7 character colour and empty header lines the settings take 4 + 4 + 4 + 7 + 4 + 4 =
    // 27 bytes. The cuts below count from there: 7 ends inside the label size, 8 before the
    // colour's length, 10 inside that length, and 14 after two characters of the colour.
    const QByteArray header = Header(50, "#00ff00", "", "");
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1)));
    const int huge = 2147483647;

    QTest::newRow("empty file") << QByteArray() << false << 0;
    QTest::newRow("7 bytes") << header.left(7) << false << 0;
    // Everything after the first number is complete, down to a page count of 0, so the first
    // number alone can be the cause of the failure. The next row does the same with its bytes
    // reversed.
    QTest::newRow("wrong magic") << Int32(90211) + header.mid(4) + Int32(0) << false << 0;
    QTest::newRow("magic of other byte order")
        << QByteArray::fromHex("00016062") + header.mid(4) + Int32(0) << false << 0;
    QTest::newRow("colour count missing") << header.left(8) << false << 0;
    QTest::newRow("colour count cut") << header.left(10) << false << 0;
    QTest::newRow("colour cut") << header.left(14) << false << 0;
    // Twenty bytes follow, so the read cannot fail merely for lack of data: the negative length
    // itself has to be refused. The next row asks for far more than those bytes.
    QTest::newRow("negative colour count") << Int32(90210) + Int32(50) + Int32(-1) + QByteArray(20, 'x') << false << 0;
    QTest::newRow("colour count of 2^31-1")
        << Int32(90210) + Int32(50) + Int32(huge) + QByteArray(20, 'x') << false << 0;
    QTest::newRow("header line 2 cut") << header.left(header.size() - 1) << false << 0;
    // The last 4 bytes of the settings are the length of the second header line, replaced here by
    // -5. The settings are not complete, so the read does not count as past them.
    QTest::newRow("negative header count")
        << Header(50, "#00ff00", "", "").left(header.size() - 4) + Int32(-5) << false << 0;
    // All 27 bytes of settings are there, so from this row on the read is past the settings,
    // though it still fails.
    QTest::newRow("page count missing") << header << true << 0;
    QTest::newRow("page count cut") << header + Int32(1).left(3) << true << 0;
    // The one record present is read and kept, and the read fails where the second should begin.
    // The page count is thus no reason to refuse the file beforehand.
    QTest::newRow("page count 2^31-1") << header + Int32(huge) + record << true << 1;
    QTest::newRow("name count of 2^31-1") << header + Int32(1) + Int32(huge) + "P" << true << 0;
    QTest::newRow("negative name count") << header + Int32(1) + Int32(-2) + "PP" << true << 0;
    QTest::newRow("negative background size") << header + Int32(1) + Block("P") + Int32(-1) + Block("x") << true << 0;
    QTest::newRow("background size of 2^31-1")
        << header + Int32(1) + Block("P") + Int32(huge) + Block("x") << true << 0;
    // Name and picture are in order, yet no page is expected: a page appears only once all three
    // fields of its record could be read.
    QTest::newRow("items size of 2^31-1")
        << header + Int32(1) + Block("P") + Block("") + Int32(huge) + "<" << true << 0;
    // Written as -huge - 1 because 2147483648 does not fit an int, so the lowest value cannot be
    // written as a negated int literal.
    QTest::newRow("items size of -2^31") << header + Int32(1) + Block("P") + Block("") + Int32(-huge - 1) << true << 0;
    QTest::newRow("second record missing") << header + Int32(2) + record << true << 1;
}

void TDocumentFileTest::Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, past_settings);
    QFETCH(int, pages_read);

    const QString file_name = Temporary_File(QStringLiteral("damaged.plotsheet"));
    QVERIFY(Write_File(file_name, bytes));
    TDocument read;
    const TRead result = Read(file_name, read);

    QVERIFY(!result.whole);
    QCOMPARE(result.error, invalid_file);
    QCOMPARE(result.past_settings, past_settings);
    // Pages from complete records stay in the document after a failure, so a caller that wants all
    // or nothing has to discard the document itself.
    QCOMPARE(read.Data().Get_Page_Count(), pages_read);
}

void TDocumentFileTest::Test_Cut_Off_Second_Record_Leaves_The_First_Page()
{
    const QByteArray first = Block("First") + Block(Png(Filled_Image(2, 2, qRgb(9, 9, 9))))
                             + Block(Items_Xml(Item_Xml(1, 5) + Item_Xml(2, 6)));
    const QByteArray second = Block("Second") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(3, 7)));
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    // The page count promises two, and the second record lacks the last 3 bytes of its items. Its
    // name and picture field are whole, but that is not enough for a page.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(2) + first + second.left(second.size() - 3)));

    TDocument read;
    const TRead result = Read(file_name, read);
    QVERIFY(!result.whole);
    QCOMPARE(result.error, invalid_file);
    QCOMPARE(read.Data().Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(read.Data().Get_Page_Name(1), QStringLiteral("First"));
    QCOMPARE(read.Data().Get_Page(1)->data_items.size(), std::size_t(2));
}

void TDocumentFileTest::Test_Page_Count_Below_One_Is_A_Document_Without_Pages_data()
{
    QTest::addColumn<int>("page_count");

    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-2^31") << -2147483647 - 1;
}

void TDocumentFileTest::Test_Page_Count_Below_One_Is_A_Document_Without_Pages()
{
    QFETCH(int, page_count);

    const QString file_name = Temporary_File(QStringLiteral("nopages.plotsheet"));
    // The block after the count would be a page name if a record were read, and the file would
    // then fail for want of the other fields. A whole read shows that none was tried.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(page_count) + Block("ignored")));
    TDocument read;
    read.Set_Next_Value(17);

    QVERIFY(Read(file_name, read).whole);
    QCOMPARE(read.Data().Get_Page_Count(), 0);
    QCOMPARE(read.Get_Next_Value(), 1);
}

void TDocumentFileTest::Test_Bytes_After_The_Last_Record_Are_Ignored()
{
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 2147483647)));
    const QString file_name = Temporary_File(QStringLiteral("trailing.plotsheet"));
    // Read as the start of another record, the -1 would be a negative name length and fail the
    // file.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record + Int32(-1) + "rest"));

    TDocument read;
    QVERIFY(Read(file_name, read).whole);
    QCOMPARE(read.Data().Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(read.Data().Get_Page_Name(1), QStringLiteral("P"));
    // The largest value there is: the numbering stays there, not overflowing.
    QCOMPARE(read.Get_Next_Value(), 2147483647);
}

void TDocumentFileTest::Test_Items_Nested_Too_Deep_Are_Refused_With_The_Reason()
{
    // The tags are never closed, so the XML is also malformed at the root's end tag. The depth has
    // to be noticed on the way in, long before that point, for the expected message to appear.
    QByteArray nested;
    for (int level = 0; level < 26000; ++level)
        nested += "<a>";
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(nested));
    const QString file_name = Temporary_File(QStringLiteral("nested.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    TDocument read;
    const TRead result = Read(file_name, read);
    QVERIFY(!result.whole);
    QCOMPARE(result.error, QStringLiteral("ERR: Reference data XML nested deeper than 256 levels"));
    // The record's three fields fit, so the page is already in the document when its items are
    // refused. This differs from a record that is cut short, which adds no page.
    QCOMPARE(read.Data().Get_Page_Count(), 1);
}

void TDocumentFileTest::Test_Page_Name_And_Colour_Are_Cut_At_A_Zero_Byte()
{
    // The length is given because a QByteArray made from a plain literal ends at the first zero
    // byte. The block counts all 5 bytes, so the reader must step over "cd" as well to find the
    // next field, although the name is just "Ab".
    const QByteArray record = Block(QByteArray("Ab\0cd", 5)) + Block(QByteArray()) + Block(Items_Xml(""));
    const QString file_name = Temporary_File(QStringLiteral("zero.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, QByteArray("#ff0000\0zz", 10), "", "") + Int32(1) + record));

    TDocument read;
    QVERIFY(Read(file_name, read).whole);
    QCOMPARE(read.Data().Get_Page_Name(1), QStringLiteral("Ab"));
    QCOMPARE(read.Get_Label_Color().name(), QStringLiteral("#ff0000"));
}

void TDocumentFileTest::Test_Empty_Header_Lines_Leave_The_Lines_The_Document_Has()
{
    const QString file_name = Temporary_File(QStringLiteral("nolines.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(0)));
    TDocument read;
    // An empty line in the file does not clear a line, so a caller that reuses a document keeps
    // the old ones. A new document is needed where the file alone should decide.
    read.Set_Header_Lines(QStringLiteral("Top"), QStringLiteral("Bottom"));

    QVERIFY(Read(file_name, read).whole);
    QCOMPARE(read.Get_Header_1(), QStringLiteral("Top"));
    QCOMPARE(read.Get_Header_2(), QStringLiteral("Bottom"));
}

void TDocumentFileTest::Test_Written_Document_Saves_Back_Byte_For_Byte_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("opaque") << int(QImage::Format_RGB32);
    QTest::newRow("with alpha") << int(QImage::Format_ARGB32);
    QTest::newRow("palette, as GIF files come in") << int(QImage::Format_Indexed8);
    QTest::newRow("grey scan") << int(QImage::Format_Grayscale8);
}

// The picture is encoded at the save, encoded in the background before it,
// or kept as read from the file.
void TDocumentFileTest::Test_Written_Document_Saves_Back_Byte_For_Byte()
{
    QFETCH(int, format);
    const QImage picture = Picture(static_cast<QImage::Format>(format));
    TDocument fresh;
    fresh.Data().Add_Page(picture);
    fresh.Data().Add_Page(QImage());
    // The reference for every later save in this test. The second page has no picture, so the
    // empty field is compared along with the encoded one.
    const QByteArray encoded_at_save = Saved_Bytes(fresh, QStringLiteral("fresh.plotsheet"));
    QVERIFY(!encoded_at_save.isEmpty());

    TDocument background;
    background.Data().Add_Page(Encode_In_Background(picture));
    background.Data().Add_Page(QImage());
    // Both ways of encoding must give the same bytes, otherwise a saved file would depend on
    // whether the background work came before the save.
    QCOMPARE(Saved_Bytes(background, QStringLiteral("background.plotsheet")), encoded_at_save);

    // Read, and saved again from the kept bytes; then again from the bytes
    // of that save, and once decoded, which changes nothing either.
    TDocument read;
    QVERIFY(Read(Temporary_File(QStringLiteral("fresh.plotsheet")), read).whole);
    QCOMPARE(Saved_Bytes(read, QStringLiteral("kept.plotsheet")), encoded_at_save);
    // Asking for the image decodes the kept bytes. It stands between two saves on purpose: the
    // second shows that a decoded picture is not encoded anew.
    QCOMPARE(read.Data().Get_Page_Image(1), picture);
    QCOMPARE(Saved_Bytes(read, QStringLiteral("kept.plotsheet")), encoded_at_save);
}

void TDocumentFileTest::Test_Picture_Of_Another_Encoder_Keeps_Its_Bytes_And_Pixels()
{
    const QImage picture = Picture(QImage::Format_RGB32);
    QByteArray other_png;
    QBuffer buffer(&other_png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // No compression at all: bytes that the program's own encoding never gives.
    writer.setQuality(100);
    // Written without compression, the PNG differs from the program's own encoding of the same
    // pixels, so a save that encoded the picture again could not match the file.
    QVERIFY(writer.write(picture));
    // The short form, as the writer gives it for a page without items. The whole file is compared
    // below, so these bytes must be what a save produces.
    const QByteArray items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";
    const QByteArray file_bytes =
        Header(32, "#ff0000", "", "") + Int32(1) + Block("Other") + Block(other_png) + Block(items);
    const QString other_file = Temporary_File(QStringLiteral("other.plotsheet"));
    QVERIFY(Write_File(other_file, file_bytes));

    TDocument read;
    QVERIFY(Read(other_file, read).whole);
    // The decoder may choose another format for an opaque PNG, so both sides are compared in
    // RGB32. This also decodes the picture before the save that follows.
    QCOMPARE(read.Data().Get_Page_Image(1).convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(Saved_Bytes(read, QStringLiteral("saved.plotsheet")), file_bytes);
}

// Supplies main, which runs the private slots as tests. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TDocumentFileTest)
#include "tst_documentfile.moc"
