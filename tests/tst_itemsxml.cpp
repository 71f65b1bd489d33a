/*
 * Checks the XML form of a page's items in both directions: exact bytes when writing, and when
 * reading both the items that result and the exceptions for documents that are refused. Each test
 * works on a document with a single page, adds items or reads XML into that page, and then looks
 * at the page's items. For a round trip the XML is written first, the document is replaced by an
 * empty one through another call of init, and the XML is read into the new page. Reading adds to
 * the page step by step, so items before an error stay.
 */
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QtTest>

#include "data.h"
#include "documentfile.h"
#include "itemfixture.h"
#include "itemstatus.h"
#include "xmlfile.h"

namespace {

// The expected outputs begin with exactly this declaration. Tests that put a document type between
// it and the root cut it off a finished document by its length, so both have to use the same
// constant.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The id and the position go in as raw bytes without escaping or checks, so that tests can place
// bad values there. Everything else in the item is valid, which leaves these two as the only
// possible cause of an error.
QByteArray Item_Xml(const QByteArray& id, const QByteArray& position)
{
    return "<Item><Id>" + id + "</Id><Value>1</Value><Text>t</Text><Border_Type>2</Border_Type><Position>" + position
           + "</Position></Item>";
}

QByteArray Items_Document(const QByteArray& items)
{
    return declaration + "<Plotboard_Data File_Version=\"1\">" + items + "</Plotboard_Data>";
}

// An entity of 4000 characters referenced 2000 times: 8 million characters
// from 10 kilobytes, each entity well within Qt's per-entity limit.
QByteArray Quadratic_Expansion_Document()
{
    QByteArray text;
    for (int reference = 0; reference < 2000; ++reference)
        text += "&a;";
    // The entity has to be declared between the XML declaration and the root. The references take
    // 6000 bytes and the entity's text 4000, which makes the 10 kilobytes.
    return declaration + "<!DOCTYPE Plotboard_Data [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]>"
           + "<Plotboard_Data File_Version=\"1\"><Item><Id>1</Id><Value>1</Value><Text>" + text
           + "</Text><Border_Type>0</Border_Type><Position>1,2</Position></Item></Plotboard_Data>";
}

QByteArray Billion_Laughs_Document()
{
    // Each level consists of ten references to the one below. Level 0 is 2 characters long, level
    // 1 is 20, and level 9, which the item's text refers to, would be 2 billion.
    QByteArray entities = "<!ENTITY l0 \"ha\">";
    for (int level = 1; level < 10; ++level) {
        QByteArray references;
        for (int reference = 0; reference < 10; ++reference)
            references += "&l" + QByteArray::number(level - 1) + ";";
        entities += "<!ENTITY l" + QByteArray::number(level) + " \"" + references + "\">";
    }
    // Items_Document brings its own XML declaration, which is cut off here because XML allows one
    // only at the very start.
    return declaration + "<!DOCTYPE Plotboard_Data [" + entities + "]>"
           + Items_Document("<Item><Id>1</Id><Value>1</Value><Text>&l9;</Text><Border_Type>0</Border_Type>"
                            "<Position>1,2</Position></Item>")
                 .mid(declaration.size());
}

} // namespace

class TItemsXmlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Writer_Writes_The_Example_Item_Exactly();
    void Test_Writer_Writes_A_Page_Without_Items_As_An_Empty_Root();
    void Test_Writer_And_Reader_Ignore_The_Locale();
    void Test_Round_Trip_Keeps_Order_Ids_Values_Texts_Outlines_And_Positions();
    void Test_Writer_Throws_For_A_Character_Xml_Cannot_Hold();
    void Test_Reader_Throws_For_Bad_Xml_data();
    void Test_Reader_Throws_For_Bad_Xml();
    void Test_Reader_Reads_Coordinates_That_Are_No_Finite_Number_As_Zero_data();
    void Test_Reader_Reads_Coordinates_That_Are_No_Finite_Number_As_Zero();
    void Test_Reader_Reads_An_Id_That_Is_No_Number_As_Zero();
    void Test_Reader_Drops_The_Second_Item_With_The_Same_Id();
    void Test_Reader_Finds_Children_By_Name_And_Skips_Other_Elements();
    void Test_Reader_Accepts_A_Document_Type_Without_Entities();
    void Test_Whitespace_Only_Text_Is_Not_Kept_And_Line_Feeds_Are();
    void Test_Punch_List_Fields_Are_Written_After_Position_Only_When_Set_data();
    void Test_Punch_List_Fields_Are_Written_After_Position_Only_When_Set();
    void Test_Pointer_Is_Written_Last_In_The_Form_Of_Position();
    void Test_Status_Words_Read_As_Their_Status_data();
    void Test_Status_Words_Read_As_Their_Status();

private:
    QList<TDataItem> Page_Items() const;
    void Add_Item(const TDataItem& item);
    QByteArray Write_Items_Xml() const;
    void Read_Items_Xml(const QByteArray& xml);

    std::unique_ptr<TData> d_data;
    // Set by init for the page it adds. The helpers below look this page up without checking the
    // result, so they may be called only after init.
    int d_page_id = -1;
};

// A page with a picture, as pages with items have.
void TItemsXmlTest::init()
{
    // Some tests call this again in their middle. It then replaces the whole document, so what
    // they read afterwards can only come from the XML and not from items left over.
    d_data = std::make_unique<TData>();
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    d_page_id = d_data->Add_Page(image);
}

void TItemsXmlTest::cleanup()
{
    d_data.reset();
}

// Returns a copy, so the items stay usable after the document is cleared or replaced. A call after
// a further reading is needed to see its items.
QList<TDataItem> TItemsXmlTest::Page_Items() const
{
    const std::vector<TDataItem>& items = d_data->Get_Page(d_page_id)->data_items;
    return QList<TDataItem>(items.begin(), items.end());
}

void TItemsXmlTest::Add_Item(const TDataItem& item)
{
    Add_Item_To_Page(*d_data, d_page_id, item);
}

QByteArray TItemsXmlTest::Write_Items_Xml() const
{
    // The writer gets just the list of items. The page's picture and name have no part in this
    // XML.
    return TDocumentFile::Write_Items_Xml(d_data->Get_Page(d_page_id)->data_items);
}

void TItemsXmlTest::Read_Items_Xml(const QByteArray& xml)
{
    TDocumentFile::Read_Items_Xml(xml, *d_data, d_page_id, nullptr);
}

void TItemsXmlTest::Test_Writer_Writes_The_Example_Item_Exactly()
{
    // The ampersand has to be escaped in the text, and coordinates are written with two decimals
    // even where fewer would do: 120.5 becomes 120.50 and 33 becomes 33.00.
    Add_Item(Make_Item(7, 3, QStringLiteral("A&B"), Border_Ellipse, QPointF(120.5, 33)));
    QCOMPARE(Write_Items_Xml(),
             declaration
                 + "<Plotboard_Data File_Version=\"1\"><Item><Id>7</Id><Value>3</Value><Text>A&amp;B</Text>"
                   "<Border_Type>2</Border_Type><Position>120.50,33.00</Position></Item></Plotboard_Data>");
}

void TItemsXmlTest::Test_Writer_Writes_A_Page_Without_Items_As_An_Empty_Root()
{
    const QByteArray xml = Write_Items_Xml();
    QCOMPARE(xml, declaration + "<Plotboard_Data File_Version=\"1\"/>");
    // Reading the empty root back must be no error, as a page without items is valid.
    Read_Items_Xml(xml);
    QCOMPARE(Page_Items().size(), 0);
}

void TItemsXmlTest::Test_Writer_And_Reader_Ignore_The_Locale()
{
    const QLocale previous;
    // German writes a comma as the decimal sign and dots between groups of digits. A position of
    // 1234,50 would clash with the comma between x and y, and a value of 1.234.567 would not read
    // as an integer.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Add_Item(Make_Item(1, 1234567, QString(), Border_None, QPointF(1234.5, -0.25)));
    const QByteArray xml = Write_Items_Xml();
    d_data->Clear();
    init();
    Read_Items_Xml(xml);
    // Has to come before the checks. A failed check leaves the function at once, and the German
    // locale would then stay set for the tests that follow.
    QLocale::setDefault(previous);

    // Also holds the form of an empty text, which is written as an opening and a closing tag and
    // not as one empty element.
    QVERIFY2(xml.contains("<Value>1234567</Value><Text></Text><Border_Type>0</Border_Type>"
                          "<Position>1234.50,-0.25</Position>"),
             xml.constData());
    QCOMPARE(Page_Items().at(0).position, QPointF(1234.5, -0.25));
}

void TItemsXmlTest::Test_Round_Trip_Keeps_Order_Ids_Values_Texts_Outlines_And_Positions()
{
    // Covers markup characters, negative numbers, the largest int, a character outside the 16-bit
    // range, the end mark of a CDATA section and a tab. The last two texts consist of space
    // characters that XML does not count as white space, so they have to survive, unlike the plain
    // spaces in a later test.
    const QList<TDataItem> written = {
        Make_Item(42, 1, QStringLiteral("<tag> & \"quoted\" 'single' >"), Border_None, QPointF(0, 0)),
        Make_Item(-7, -3, QStringLiteral("caf\u00e9 \u20ac \U0001F600"), Border_Square, QPointF(1.234, 5.678)),
        Make_Item(2147483647, 2147483647, QString(), Border_Ellipse, QPointF(-10.5, 99999.99)),
        Make_Item(3, 0, QStringLiteral("]]> <![CDATA[ x"), Border_Triangle, QPointF(0.005, 7)),
        Make_Item(5, 12, QStringLiteral("tab\there"), Border_Diamond, QPointF(3, 4)),
        Make_Item(6, 13, QStringLiteral("\u00a0"), Border_None, QPointF(5, 6)),
        Make_Item(8, 14, QStringLiteral("\u2003\u3000 \u00a0"), Border_None, QPointF(7, 8)),
    };
    for (const TDataItem& item : written)
        Add_Item(item);
    const QByteArray xml = Write_Items_Xml();
    d_data->Clear();
    // A new document and page, so the comparison below sees only what the reader made of the XML.
    init();
    Read_Items_Xml(xml);

    const QList<TDataItem> read = Page_Items();
    QCOMPARE(read.size(), written.size());
    for (int index = 0; index < read.size(); ++index) {
        QCOMPARE(read[index].id, written[index].id);
        QCOMPARE(read[index].value, written[index].value);
        QCOMPARE(read[index].text, written[index].text);
        QCOMPARE(read[index].border_type, written[index].border_type);
    }
    // Two decimals are all that is kept, so 1.234 and 5.678 come back as 1.23 and 5.68. Positions
    // are therefore checked apart from the fields that return unchanged.
    QCOMPARE(read[1].position, QPointF(1.23, 5.68));
    QCOMPARE(read[2].position, QPointF(-10.5, 99999.99));
}

void TItemsXmlTest::Test_Writer_Throws_For_A_Character_Xml_Cannot_Hold()
{
    // XML 1.0 has no way to hold the character U+0001, not even as a character reference, so the
    // writer has to give up instead of writing a document that no parser would read.
    Add_Item(Make_Item(1, 1, QStringLiteral("a\u0001b"), Border_None, QPointF()));
    try {
        Write_Items_Xml();
        // Reached only when the writer did not throw. It fails the test and leaves the function.
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message, QStringLiteral("ERR:  Cannot write node 'Text' with data 'a\u0001b'"));
    }
}

void TItemsXmlTest::Test_Reader_Throws_For_Bad_Xml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    // The number of items on the page after the exception. It is 2 where two valid items come
    // before the bad one, since the reader does not take back what it has added.
    QTest::addColumn<int>("items_kept");

    // The message goes on with a line number, and so the test compares only its beginning.
    const QString parse_error = QStringLiteral("ERR: Reference data XML parse error at line ");
    const QString missing = QStringLiteral("ERR: Node '%1' is missing from node 'Item' and not optional.");
    const QString no_text = QStringLiteral("ERR: Node Text for '%1' is not optional.");
    const QString version = QStringLiteral("XML Version not recognized");
    const QString position = QStringLiteral("XML Item position invalid");
    const QString entities = QStringLiteral("XML entity declarations not allowed");
    // Two valid items with the ids 1 and 2, put in front of a bad one to show what remains, or
    // into a refused document to show that nothing is read.
    const QByteArray good = Item_Xml("1", "1,2") + Item_Xml("2", "3,4");

    QTest::newRow("empty") << QByteArray() << parse_error << 0;
    QTest::newRow("not closed") << declaration + "<Plotboard_Data File_Version=\"1\">" << parse_error << 0;
    QTest::newRow("not xml") << QByteArray("\x89PNG\r\n") << parse_error << 0;
    QTest::newRow("wrong root") << declaration + "<Other File_Version=\"1\"/>"
                                << QStringLiteral("ERR:  Identification 'Plotboard_Data' does not match 'Other'") << 0;
    QTest::newRow("root of other case") << declaration + "<plotboard_data File_Version=\"1\"/>"
                                        << QStringLiteral("ERR:  Identification 'Plotboard_Data' does not match "
                                                          "'plotboard_data'")
                                        << 0;
    QTest::newRow("no version") << declaration + "<Plotboard_Data/>"
                                << QStringLiteral("ERR: The 'File_Version' attribute is missing.") << 0;
    // The items inside are valid, and yet none is kept: the version is checked before the first
    // item is read.
    QTest::newRow("version 2") << declaration + "<Plotboard_Data File_Version=\"2\">" + good + "</Plotboard_Data>"
                               << version << 0;
    QTest::newRow("version abc") << declaration + "<Plotboard_Data File_Version=\"abc\"/>" << version << 0;
    QTest::newRow("version 0") << declaration + "<Plotboard_Data File_Version=\"0\"/>" << version << 0;
    QTest::newRow("three parts") << Items_Document(good + Item_Xml("3", "5,6,7")) << position << 2;
    QTest::newRow("one part") << Items_Document(Item_Xml("3", "5")) << position << 0;
    // Two commas make three parts, all empty, and that is refused. With a single comma an empty
    // part is accepted and read as zero.
    QTest::newRow("only commas") << Items_Document(Item_Xml("3", ",,")) << position << 0;
    QTest::newRow("position without text") << Items_Document(good + Item_Xml("3", "")) << no_text.arg("Position") << 2;
    // One more than the largest int. Such an id is an error, whereas an id that is no number at
    // all is read as 0.
    QTest::newRow("id beyond the int range after two items")
        << Items_Document(good + Item_Xml("2147483648", "5,6"))
        << QStringLiteral("Item ID '2147483648' is beyond the integer range") << 2;
    // The message shows the id without the spaces around it, so the text is trimmed before it is
    // reported.
    QTest::newRow("id below the int range")
        << Items_Document(Item_Xml(" -99999999999 ", "5,6"))
        << QStringLiteral("Item ID '-99999999999' is beyond the integer range") << 0;
    QTest::newRow("id without text") << Items_Document(Item_Xml("", "1,2")) << no_text.arg("Id") << 0;
    QTest::newRow("no Id") << Items_Document("<Item><Value>1</Value><Text/><Border_Type>0</Border_Type>"
                                             "<Position>1,2</Position></Item>")
                           << missing.arg("Id") << 0;
    QTest::newRow("no Value") << Items_Document("<Item><Id>1</Id><Text/><Border_Type>0</Border_Type>"
                                                "<Position>1,2</Position></Item>")
                              << missing.arg("Value") << 0;
    QTest::newRow("no Text") << Items_Document("<Item><Id>1</Id><Value>1</Value><Border_Type>0</Border_Type>"
                                               "<Position>1,2</Position></Item>")
                             << missing.arg("Text") << 0;
    QTest::newRow("no Border_Type after two items")
        << Items_Document(good + "<Item><Id>3</Id><Value>1</Value><Text/><Position>1,2</Position></Item>")
        << missing.arg("Border_Type") << 2;
    QTest::newRow("no Position") << Items_Document("<Item><Id>1</Id><Value>1</Value><Text/>"
                                                   "<Border_Type>0</Border_Type></Item>")
                                 << missing.arg("Position") << 0;
    // All the children are missing here, and the message names the Id, so that is the one looked
    // for first.
    QTest::newRow("empty Item") << Items_Document("<Item/>") << missing.arg("Id") << 0;
    QTest::newRow("billion laughs") << Billion_Laughs_Document() << entities << 0;
    QTest::newRow("quadratic expansion") << Quadratic_Expansion_Document() << entities << 0;
    // This document and the two after it carry the same entities behind a changed start. They have
    // to be refused with the same message, so the check for entities may not depend on a version
    // or an encoding that the parser accepts.
    QTest::newRow("quadratic expansion behind version 1.1")
        << Quadratic_Expansion_Document().replace("version=\"1.0\"", "version=\"1.1\"") << entities << 0;
    QTest::newRow("quadratic expansion behind an unknown encoding")
        << Quadratic_Expansion_Document().replace("encoding=\"utf-8\"", "encoding=\"no-such-encoding\"") << entities
        << 0;
    QTest::newRow("quadratic expansion behind a byte order mark and version 1.1")
        << "\xef\xbb\xbf" + Quadratic_Expansion_Document().replace("version=\"1.0\"", "version=\"1.1\"") << entities
        << 0;
    QTest::newRow("declaration only") << declaration << parse_error << 0;
    // The elements are never closed, so the document is malformed as well. The expected message is
    // about the depth and not a parse error, which means the depth has to be noticed before the
    // parser reaches the end.
    QByteArray nested = declaration + "<Plotboard_Data File_Version=\"1\">";
    for (int level = 0; level < 26000; ++level)
        nested += "<a>";
    QTest::newRow("26000 nested elements")
        << nested << QStringLiteral("ERR: Reference data XML nested deeper than 256 levels") << 0;
    // The comment holds 300 closing tags and the root then holds 300 real levels. A count that
    // took the commented tags for real ones would start at -300 and get no higher than about 0,
    // and so miss the limit of 256.
    QByteArray closing_tags;
    QByteArray levels;
    for (int level = 0; level < 300; ++level) {
        closing_tags += "</a>";
        levels += "<a>";
    }
    QTest::newRow("300 levels behind closing tags in a comment of the document type declaration")
        << declaration + "<!DOCTYPE Plotboard_Data [ <!-- " + closing_tags + " --> ]>"
               + Items_Document(levels + closing_tags).mid(declaration.size())
        << QStringLiteral("ERR: Reference data XML nested deeper than 256 levels") << 0;
    // The entity is declared but not used anywhere, so the declaration alone is enough for a
    // refusal.
    QTest::newRow("parameter entity") << declaration
                                             + "<!DOCTYPE Plotboard_Data [<!ENTITY % p \"x\">]>"
                                               "<Plotboard_Data File_Version=\"1\"/>"
                                      << entities << 0;
}

void TItemsXmlTest::Test_Reader_Throws_For_Bad_Xml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    QFETCH(int, items_kept);

    // The reader is expected to log this warning for a wrong version. Announcing it keeps it out
    // of the test's output, and the test fails if the warning does not come.
    if (message == QLatin1String("XML Version not recognized"))
        QTest::ignoreMessage(QtWarningMsg, "version not recognized");
    try {
        Read_Items_Xml(xml);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        // Only the beginning is compared, because parse errors add details behind it. On a failure
        // the whole message is printed.
        QVERIFY2(exception.d_message.startsWith(message), qPrintable(exception.d_message));
        QCOMPARE(exception.d_code, 1);
    }
    // Checked after the exception was caught, so it shows the state in which a failed reading
    // leaves the page.
    QCOMPARE(Page_Items().size(), items_kept);
}

void TItemsXmlTest::Test_Reader_Reads_Coordinates_That_Are_No_Finite_Number_As_Zero_data()
{
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("numbers") << QByteArray("120.50,33.00") << QPointF(120.5, 33);
    QTest::newRow("words") << QByteArray("abc,def") << QPointF(0, 0);
    // The two parts are judged separately: nan becomes 0 while the 5 beside it is kept.
    QTest::newRow("nan") << QByteArray("nan,5") << QPointF(0, 5);
    QTest::newRow("inf") << QByteArray("7,inf") << QPointF(7, 0);
    QTest::newRow("minus inf") << QByteArray("-inf,-2") << QPointF(0, -2);
    // These exceed the range of a double and would become infinite, so they too are read as 0.
    QTest::newRow("overflow") << QByteArray("1e400,-1e400") << QPointF(0, 0);
    // The comma is there, so the position has its two parts and is accepted with 0 for the empty
    // one. The same 5 without a comma is refused.
    QTest::newRow("second part empty") << QByteArray("5,") << QPointF(5, 0);
    QTest::newRow("first part empty") << QByteArray(",6") << QPointF(0, 6);
    // The part before the comma is not a number as a whole, so it gives 0 and not the 1 at its
    // start.
    QTest::newRow("decimal comma") << QByteArray("1;5,2") << QPointF(0, 2);
}

void TItemsXmlTest::Test_Reader_Reads_Coordinates_That_Are_No_Finite_Number_As_Zero()
{
    QFETCH(QByteArray, position);
    QFETCH(QPointF, expected);

    Read_Items_Xml(Items_Document(Item_Xml("1", position)));
    QCOMPARE(Page_Items().size(), 1);
    QCOMPARE(Page_Items().at(0).position, expected);
}

void TItemsXmlTest::Test_Reader_Reads_An_Id_That_Is_No_Number_As_Zero()
{
    // The value 4x gives 0 and not 4, so trailing characters spoil a number. The outline 9 is kept
    // as it stands, without a check against the known types.
    Read_Items_Xml(Items_Document("<Item><Id>abc</Id><Value>4x</Value><Text>t</Text>"
                                  "<Border_Type>9</Border_Type><Position>1,2</Position></Item>"));
    QCOMPARE(Page_Items().size(), 1);
    const TDataItem item = Page_Items().at(0);
    QCOMPARE(item.id, 0);
    QCOMPARE(item.value, 0);
    QCOMPARE(item.border_type, 9);
}

void TItemsXmlTest::Test_Reader_Drops_The_Second_Item_With_The_Same_Id()
{
    // The second item 4 is dropped without an error, and the reading goes on to item 5. The
    // position 1,1 shows that the first of the two was kept.
    Read_Items_Xml(Items_Document(Item_Xml("4", "1,1") + Item_Xml("4", "2,2") + Item_Xml("5", "3,3")));
    const QList<TDataItem> items = Page_Items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0].position, QPointF(1, 1));
    QCOMPARE(items[1].id, 5);
}

void TItemsXmlTest::Test_Reader_Finds_Children_By_Name_And_Skips_Other_Elements()
{
    // The children stand in the reverse of the written order, between elements the reader does not
    // know. With two Id children the first one counts, so the id is 2. The text comes from a CDATA
    // section, whose less-than sign needs no escaping.
    Read_Items_Xml(
        Items_Document("<Note>skip</Note><Item><Position>8,9</Position><Extra>x</Extra><Border_Type>4</Border_Type>"
                       "<Text><![CDATA[a<b]]></Text><Value>6</Value><Id>2</Id><Id>3</Id></Item><Note/>"));
    QCOMPARE(Page_Items().size(), 1);
    const TDataItem item = Page_Items().at(0);
    QCOMPARE(item.id, 2);
    QCOMPARE(item.value, 6);
    QCOMPARE(item.text, QStringLiteral("a<b"));
    QCOMPARE(item.border_type, 4);
    QCOMPARE(item.position, QPointF(8, 9));
}

void TItemsXmlTest::Test_Reader_Accepts_A_Document_Type_Without_Entities()
{
    // A document type alone is no reason to refuse a document. Only entity declarations in it are.
    Read_Items_Xml(declaration + "<!DOCTYPE Plotboard_Data>"
                   + Items_Document(Item_Xml("1", "1,2")).mid(declaration.size()));
    QCOMPARE(Page_Items().size(), 1);
}

void TItemsXmlTest::Test_Whitespace_Only_Text_Is_Not_Kept_And_Line_Feeds_Are()
{
    // Plain spaces count as white space in XML, and a text made only of them comes back empty. The
    // line feed in the next item stands between other characters and is kept.
    Add_Item(Make_Item(1, 1, QStringLiteral("   "), Border_None, QPointF()));
    Add_Item(Make_Item(2, 2, QStringLiteral("two\nlines"), Border_None, QPointF()));
    const QByteArray xml = Write_Items_Xml();
    d_data->Clear();
    init();
    Read_Items_Xml(xml);

    QCOMPARE(Page_Items().at(0).text, QString());
    QCOMPARE(Page_Items().at(1).text, QStringLiteral("two\nlines"));
}

void TItemsXmlTest::Test_Punch_List_Fields_Are_Written_After_Position_Only_When_Set_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("responsible");
    QTest::addColumn<QByteArray>("children");

    // With nothing set the item has no further elements, not even empty ones, and looks the same
    // as an item without these fields.
    QTest::newRow("defaults") << QString() << QString() << QString() << QByteArray();
    QTest::newRow("done") << "done" << QString() << QString() << QByteArray("<Status>done</Status>");
    QTest::newRow("in progress") << "in_progress" << QString() << QString()
                                 << QByteArray("<Status>in_progress</Status>");
    QTest::newRow("all three") << "verified"
                               << "Electrical"
                               << "A & B Ltd"
                               << QByteArray("<Status>verified</Status><Category>Electrical</Category>"
                                             "<Responsible>A &amp; B Ltd</Responsible>");
    QTest::newRow("category alone") << QString() << "Paint" << QString() << QByteArray("<Category>Paint</Category>");
    // The status is not one of the known words and still has to be written as it is. The umlaut
    // takes two bytes in UTF-8, given here as hexadecimal escapes.
    QTest::newRow("unknown status kept") << "on hold" << QString() << "J\u00fcrgen"
                                         << QByteArray(
                                                "<Status>on hold</Status><Responsible>J\xc3\xbcrgen</Responsible>");
}

// Written exactly after Position, and read back as written.
void TItemsXmlTest::Test_Punch_List_Fields_Are_Written_After_Position_Only_When_Set()
{
    QFETCH(QString, status);
    QFETCH(QString, category);
    QFETCH(QString, responsible);
    QFETCH(QByteArray, children);

    // All fields but the three from the data are fixed, so the expected XML differs between the
    // rows only after the position.
    TDataItem item = Make_Item(7, 3, QStringLiteral("t"), Border_Ellipse, QPointF(120.5, 33));
    item.status = status;
    item.category = category;
    item.responsible = responsible;
    Add_Item(item);
    const QByteArray xml = Write_Items_Xml();
    QCOMPARE(xml, declaration
                      + "<Plotboard_Data File_Version=\"1\"><Item><Id>7</Id><Value>3</Value><Text>t</Text>"
                        "<Border_Type>2</Border_Type><Position>120.50,33.00</Position>"
                      + children + "</Item></Plotboard_Data>");
    d_data->Clear();
    init();
    Read_Items_Xml(xml);
    const TDataItem read = Page_Items().at(0);
    QCOMPARE(read.status, status);
    QCOMPARE(read.category, category);
    QCOMPARE(read.responsible, responsible);
    // Writing the items that were read gives the same bytes again, so loading and saving leaves
    // the fields alone, including a status word that is not known.
    QCOMPARE(Write_Items_Xml(), xml);
}

// A pointer that is not two numbers is refused as a position is.
void TItemsXmlTest::Test_Pointer_Is_Written_Last_In_The_Form_Of_Position()
{
    TDataItem item = Make_Item(7, 3, QStringLiteral("t"), Border_Ellipse, QPointF(1, 2));
    item.status = QStringLiteral("done");
    // 300.125 lies halfway between two values of two decimals and is expected as 300.13. The
    // status is set as well, to show that the pointer comes after it.
    item.pointer = QPointF(-12.5, 300.125);
    Add_Item(item);
    const QByteArray xml = Write_Items_Xml();
    QVERIFY2(xml.contains("<Position>1.00,2.00</Position><Status>done</Status><Pointer>-12.50,300.13</Pointer></Item>"),
             xml.constData());
    d_data->Clear();
    init();
    Read_Items_Xml(xml);
    // The comparison is with the rounded 300.13, as the third decimal is already gone from the
    // XML.
    QCOMPARE(Page_Items().at(0).pointer, std::optional<QPointF>(QPointF(-12.5, 300.13)));

    // Starts again with an empty page, so that the refused item does not meet the item with the
    // pointer.
    d_data->Clear();
    init();
    try {
        Read_Items_Xml(Items_Document("<Item><Id>1</Id><Value>1</Value><Text>t</Text><Border_Type>2</Border_Type>"
                                      "<Position>1,2</Position><Pointer>5</Pointer></Item>"));
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message, QStringLiteral("XML Item pointer invalid"));
    }
}

void TItemsXmlTest::Test_Status_Words_Read_As_Their_Status_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("kept");

    QTest::newRow("none") << QByteArray() << int(TItemStatus::Open) << QString();
    // The word open is not kept: it reads as an empty status, the form that is not written at all.
    // An item therefore has one stored form for being open.
    QTest::newRow("open written out") << QByteArray("<Status>open</Status>") << int(TItemStatus::Open) << QString();
    QTest::newRow("empty") << QByteArray("<Status/>") << int(TItemStatus::Open) << QString();
    QTest::newRow("done") << QByteArray("<Status>done</Status>") << int(TItemStatus::Done) << "done";
    QTest::newRow("verified") << QByteArray("<Status>verified</Status>") << int(TItemStatus::Verified) << "verified";
    // Case matters. Done with a capital letter is an unknown word, so the item counts as open, yet
    // the word itself is kept and not replaced.
    QTest::newRow("other case") << QByteArray("<Status>Done</Status>") << int(TItemStatus::Open) << "Done";
    QTest::newRow("newer word") << QByteArray("<Status>rejected</Status>") << int(TItemStatus::Open) << "rejected";
}

void TItemsXmlTest::Test_Status_Words_Read_As_Their_Status()
{
    QFETCH(QByteArray, children);
    QFETCH(int, status);
    QFETCH(QString, kept);

    Read_Items_Xml(Items_Document("<Item><Id>1</Id><Value>1</Value><Text>t</Text><Border_Type>2</Border_Type>"
                                  "<Position>1,2</Position>"
                                  + children + "</Item>"));
    const TDataItem item = Page_Items().at(0);
    // What an item counts as and the word it stores are checked separately, because for unknown
    // words they differ: rejected counts as open but stays rejected.
    QCOMPARE(int(Status_Of(item)), status);
    QCOMPARE(item.status, kept);
}

QTEST_MAIN(TItemsXmlTest)
#include "tst_itemsxml.moc"
