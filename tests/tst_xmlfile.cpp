/*
 * Checks TXmlFile by building documents in memory and saving them, by loading documents from bytes
 * and files, and by breaking its rules to see the exact message and code of the TXmlFileException.
 * Small builders produce the input, and functions ending in _data supply the rows for the test of
 * the same name. Tests that write ordinary files share one temporary folder, which is checked
 * before they run. Qt's invalid-data policy and default locale are process-wide and outlive a
 * test, so several tests check the policy after their calls, and the one that changes the locale
 * puts it back.
 */
#include <functional>
#include <map>

#include <QByteArray>
#include <QDir>
#include <QDomImplementation>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "fifowatchdog.h"
#include "xmlfile.h"

namespace {
// There is no line feed at the end, since compact output continues on the same line; rows for
// indented output add their own. This has to stay above Fixture, which is built from it during
// static initialization.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Root, one item with an id and a value, and an empty text element; parsed
// with namespace processing as the program does.
const QByteArray Fixture = Declaration
                           + "<Plotboard_Data File_Version=\"1\">"
                             "<Item><Id>7</Id><Value>3</Value></Item><Text/>"
                             "</Plotboard_Data>";

// U+1F600 takes four bytes in UTF-8 and two UTF-16 units, 0xD83D and 0xDE00, so it exercises
// surrogate pairs in a QString.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// The root and levels - 1 elements inside it, with the given markup right
// after the root's start tag; closed unless told otherwise.
QByteArray Nested(int levels, const QByteArray& first = QByteArray(), bool closed = true)
{
    // The root is level 1, which is why both loops start at 1: Nested(3) holds the root and two
    // nested elements, and Nested(1) the root alone. Markup passed as first lands at level 2, in
    // front of the nested elements.
    QByteArray data = "<Plotboard_Data File_Version=\"1\">" + first;
    for (int level = 1; level < levels; ++level)
        data += "<a>";
    // Returning here leaves the root open as well, so the result is never well formed.
    if (!closed)
        return data;
    for (int level = 1; level < levels; ++level)
        data += "</a>";
    return data + "</Plotboard_Data>";
}

// The message and code that Load_File throws for the file; code -1 when it
// throws nothing.
using TFailure = QPair<QString, int>;
// Returns the failure as a value, so that a test can compare message and code in one step and see
// both when they differ.
TFailure Load_File_Failure(const QString& path)
{
    TXmlFile xml;
    xml.d_xml_file_name = path;
    try {
        // With a null version pointer the load does not ask for File_Version, so a missing
        // attribute cannot hide the failure under test.
        xml.Load_File("Plotboard_Data", nullptr, true);
    } catch (TXmlFileException exception) {
        return TFailure(exception.d_message, exception.d_code);
    }
    // The codes expected in this file are 0 and 1, so -1 cannot be mistaken for one of them.
    return TFailure(QString("no exception"), -1);
}

// A count of zero or less gives an empty array.
QByteArray Repeated(const QByteArray& bytes, int count)
{
    QByteArray result;
    for (int index = 0; index < count; ++index)
        result += bytes;
    return result;
}

// The conversion gives up the static type QDomElement but still refers to the same node in the
// same document. Wrapping an argument in it makes the call resolve for a QDomNode, so both kinds
// of argument can be tested with one element.
QDomNode As_Node(const QDomElement& element)
{
    return element;
}

// Goes through Qt directly rather than through Get_Child, so a fault in that method does not
// disturb tests of the others. The result is a null element if the root has no such child.
QDomElement Item(const TXmlFile& xml)
{
    return xml.d_root.firstChildElement("Item");
}

// In Fixture this element has no children and is the root's last child, so it serves for missing
// text, a missing first node and a missing next node alike.
QDomElement Text(const TXmlFile& xml)
{
    return xml.d_root.firstChildElement("Text");
}

// Each entry breaks one rule of the helper on the fixture document.
const std::map<QString, std::function<void(TXmlFile&)>>& Faults()
{
    // The keys tie each call to its expected message in the data function further down, so a
    // renamed key has to change in both places. Passing true, for optional, together with a null
    // node shows that optional does not excuse a null argument. "create from null with empty name"
    // breaks two rules at once and thereby fixes which is reported first. "attribute of a text
    // node" steps from Item to Id and on to the text "7", a node that can have no attributes.
    static const std::map<QString, std::function<void(TXmlFile&)>> faults = {
        {"child of null element", [](TXmlFile& xml) { xml.Get_Child(QDomElement(), "Item", true); }},
        {"child of null node", [](TXmlFile& xml) { xml.Get_Child(QDomNode(), "Item", true); }},
        {"missing child", [](TXmlFile& xml) { xml.Get_Child(xml.d_root, "Page", false); }},
        {"missing child of node", [](TXmlFile& xml) { xml.Get_Child(As_Node(xml.d_root), "Page", false); }},
        {"sibling of null element", [](TXmlFile& xml) { xml.Get_Next_Sibling(QDomElement(), "Item", true); }},
        {"missing sibling", [](TXmlFile& xml) { xml.Get_Next_Sibling(Item(xml), "Item", false); }},
        {"no first node", [](TXmlFile& xml) { xml.Get_First_Node(Text(xml), false); }},
        {"no first node of node", [](TXmlFile& xml) { xml.Get_First_Node(As_Node(Text(xml)), false); }},
        {"no next node", [](TXmlFile& xml) { xml.Get_Next_Node(As_Node(Text(xml)), false); }},
        {"text of null element", [](TXmlFile& xml) { xml.Read_Text(QDomElement(), true); }},
        {"text of null node", [](TXmlFile& xml) { xml.Read_Text(QDomNode(), true); }},
        {"missing text", [](TXmlFile& xml) { xml.Read_Text(Text(xml), false); }},
        {"missing text of node", [](TXmlFile& xml) { xml.Read_Text(As_Node(Text(xml)), false); }},
        {"attribute of null element", [](TXmlFile& xml) { xml.Read_Attribute(QDomElement(), "Name", true); }},
        {"attribute of null node", [](TXmlFile& xml) { xml.Read_Attribute(QDomNode(), "Name", true); }},
        {"missing attribute", [](TXmlFile& xml) { xml.Read_Attribute(xml.d_root, "Name", false); }},
        {"missing attribute of node", [](TXmlFile& xml) { xml.Read_Attribute(As_Node(xml.d_root), "Name", false); }},
        {"attribute of a text node",
         [](TXmlFile& xml) { xml.Read_Attribute(Item(xml).firstChild().firstChild(), "Name", false); }},
        {"create from null with empty name", [](TXmlFile& xml) { xml.Create_Node(QDomNode(), ""); }},
        {"create unnamed", [](TXmlFile& xml) { xml.Create_Node(xml.d_root, ""); }},
        {"write text to null", [](TXmlFile& xml) { xml.Write_Text(QDomElement(), "x"); }},
        {"write integer to null", [](TXmlFile& xml) { xml.Write_Integer(QDomElement(), 1); }},
        {"write double to null", [](TXmlFile& xml) { xml.Write_Double(QDomElement(), 1.0, 2); }},
        {"write to an element with an invalid name",
         [](TXmlFile& xml) { xml.Write_Text(xml.Create_Node(xml.d_root, "1 bad"), "x"); }},
        {"unnamed text attribute", [](TXmlFile& xml) { xml.Write_Attribute(xml.d_root, "", QString("x")); }},
        {"unnamed double attribute", [](TXmlFile& xml) { xml.Write_Attribute(xml.d_root, "", 1.5, 1); }},
        {"unnamed integer attribute", [](TXmlFile& xml) { xml.Write_Attribute(xml.d_root, "", 1); }},
    };
    return faults;
}
} // namespace

// The order of the slots is the order in which Qt Test runs them. Tests that write into the shared
// folder use different file names, so none depends on what another left behind.
class TestXmlFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Test_Constructor_Leaves_Everything_Null_And_Sets_Null_Node_Policy();
    void Test_New_Document_Saves_Declaration_And_Root_data();
    void Test_New_Document_Saves_Declaration_And_Root();
    void Test_Items_Are_Saved_Compact_Or_Indented_data();
    void Test_Items_Are_Saved_Compact_Or_Indented();
    void Test_Compact_Save_Writes_Line_Feeds_Inside_Text_As_References();
    void Test_Document_Type_Form_Writes_Doctype_Without_Declaration();
    void Test_Save_Data_Replaces_Previous_Content();
    void Test_Load_Data_Reports_Parse_Error_With_Line_And_Column_data();
    void Test_Load_Data_Reports_Parse_Error_With_Line_And_Column();
    void Test_Load_Data_Refuses_Nesting_Beyond_256_Levels_data();
    void Test_Load_Data_Refuses_Nesting_Beyond_256_Levels();
    void Test_Load_Data_Checks_Root_And_Version_data();
    void Test_Load_Data_Checks_Root_And_Version();
    void Test_Load_Data_Reads_Version_And_Identification_data();
    void Test_Load_Data_Reads_Version_And_Identification();
    void Test_Failed_Identification_Keeps_Earlier_Identification();
    void Test_Every_Fault_Throws_Its_Message_With_Code_One_data();
    void Test_Every_Fault_Throws_Its_Message_With_Code_One();
    void Test_Optional_Reads_Return_Null_Without_Throwing();
    void Test_Navigation_Walks_Elements_And_Nodes();
    void Test_Read_Text_Looks_At_The_First_Child_Only_data();
    void Test_Read_Text_Looks_At_The_First_Child_Only();
    void Test_Read_Attribute_Reads_Elements_And_Nodes();
    void Test_Create_Node_With_Invalid_Name_Returns_Null_Element();
    void Test_Write_Text_Refuses_Characters_Outside_Xml_data();
    void Test_Write_Text_Refuses_Characters_Outside_Xml();
    void Test_Written_Text_Reads_Back_Unchanged_data();
    void Test_Written_Text_Reads_Back_Unchanged();
    void Test_Emoji_Is_Saved_As_Utf8_And_Parsing_It_Does_Not_Crash();
    void Test_Control_Character_Reference_Does_Not_Crash_Parsing();
    void Test_Element_Names_Stay_Refused_After_Loading_And_Writing();
    void Test_Numbers_Are_Written_Locale_Independent();
    void Test_Write_Attribute_Replaces_Earlier_Value();
    void Test_Save_File_And_Load_File_Round_Trip_data();
    void Test_Save_File_And_Load_File_Round_Trip();
    void Test_Load_File_Reports_Missing_File_With_Code_Zero();
    void Test_Load_File_Reports_Unopenable_File_With_Code_Zero();
    void Test_Load_File_Reports_Parse_Error_And_Root_Problems();
    void Test_Load_File_Refuses_A_Fifo_Without_Waiting();
    void Test_Save_File_Reports_Unwritable_File_With_Code_Zero();
    void Test_Save_File_Reports_Failed_Open_With_Code_One();
    void Test_Whitespace_Only_Text_Keeps_Its_Written_Form_data();
    void Test_Whitespace_Only_Text_Keeps_Its_Written_Form();
    void Test_Save_File_Reports_Full_Disk_Instead_Of_Success_data();
    void Test_Save_File_Reports_Full_Disk_Instead_Of_Success();

private:
    // Lives as long as the test object; its destructor removes the folder with everything in it.
    QTemporaryDir d_folder;
};

void TestXmlFile::initTestCase()
{
    // If this fails, Qt Test runs none of the test functions, so the later ones need not check the
    // folder.
    QVERIFY(d_folder.isValid());
}

void TestXmlFile::Test_Constructor_Leaves_Everything_Null_And_Sets_Null_Node_Policy()
{
    // The policy is a static setting of Qt, so an earlier object may have set it already. Choosing
    // a different value first makes the constructor's own change visible.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::AcceptInvalidChars);
    const TXmlFile xml;
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    QVERIFY(xml.d_document.isNull());
    QVERIFY(xml.d_root.isNull());
    QVERIFY(xml.d_xml_file_name.isEmpty());
    QVERIFY(xml.d_identification.isEmpty());
    QVERIFY(xml.d_document_type.isEmpty());
}

void TestXmlFile::Test_New_Document_Saves_Declaration_And_Root_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QByteArray>("expected");
    // The element has no children, so it is written as one empty tag. The two forms differ in the
    // line feed after the declaration and the one at the end.
    QTest::newRow("compact") << true << Declaration + "<Plotboard_Data File_Version=\"1\"/>";
    QTest::newRow("indented") << false << Declaration + "\n<Plotboard_Data File_Version=\"1\"/>\n";
}

void TestXmlFile::Test_New_Document_Saves_Declaration_And_Root()
{
    QFETCH(bool, compact);
    QFETCH(QByteArray, expected);
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    QByteArray data;
    xml.Save_Data(data, compact);
    QCOMPARE(data, expected);
}

// The element that was given an empty text is expected as "<Text></Text>" and not as "<Text/>", in
// both forms. Indented output uses four blanks per level and keeps an element that holds text on
// one line.
void TestXmlFile::Test_Items_Are_Saved_Compact_Or_Indented_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("compact") << true
                             << Declaration
                                    + "<Plotboard_Data File_Version=\"1\"><Item><Id>7</Id><Value>3</Value>"
                                      "<Text></Text></Item></Plotboard_Data>";
    QTest::newRow("indented") << false
                              << Declaration
                                     + "\n"
                                       "<Plotboard_Data File_Version=\"1\">\n"
                                       "    <Item>\n"
                                       "        <Id>7</Id>\n"
                                       "        <Value>3</Value>\n"
                                       "        <Text></Text>\n"
                                       "    </Item>\n"
                                       "</Plotboard_Data>\n";
}

void TestXmlFile::Test_Items_Are_Saved_Compact_Or_Indented()
{
    QFETCH(bool, compact);
    QFETCH(QByteArray, expected);
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    // A QDomElement is a handle to a shared node, so elements added through this const copy end up
    // in the document that is saved below.
    const QDomElement item = xml.Create_Node(xml.d_root, "Item");
    xml.Write_Integer(xml.Create_Node(item, "Id"), 7);
    xml.Write_Text(xml.Create_Node(item, "Value"), "3");
    // Writing an empty string is not the same as writing nothing: it is what leads to separate
    // start and end tags in the output.
    xml.Write_Text(xml.Create_Node(item, "Text"), "");
    QByteArray data;
    xml.Save_Data(data, compact);
    QCOMPARE(data, expected);
}

void TestXmlFile::Test_Compact_Save_Writes_Line_Feeds_Inside_Text_As_References()
{
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    // Line feeds at the start, inside, doubled and at the end are all covered, along with one
    // carriage return.
    xml.Write_Text(xml.Create_Node(xml.d_root, "Text"), "\none\ntwo\r\n\nthree\n");
    QByteArray data;
    xml.Save_Data(data, true);
    // The line feed is expected as a decimal reference and the carriage return as a hexadecimal
    // one. XML parsers turn a literal "\r\n" into "\n", so without the reference the carriage
    // return would be lost on reading.
    QCOMPARE(data, Declaration
                       + "<Plotboard_Data File_Version=\"1\"><Text>&#10;one&#10;two&#xd;&#10;&#10;three&#10;</Text>"
                         "</Plotboard_Data>");

    // The references have to resolve to the very characters written, or compact files would change
    // their text with each round.
    TXmlFile read;
    read.Load_Data(data, "Plotboard_Data", nullptr, true);
    QCOMPARE(read.Read_Text(read.Get_Child(read.d_root, "Text", false), false), QString("\none\ntwo\r\n\nthree\n"));
    // Saving the same object again, now indented, shows that the references were made for the
    // compact output alone and not put into the document's text.
    QByteArray again;
    xml.Save_Data(again, false);
    QVERIFY2(again.contains("<Text>\none\ntwo"), "the document keeps the line feeds it was given");
}

// The form with three arguments takes the document type, the root name and the version. The
// non-ASCII letter checks that the output is UTF-8, which is what XML assumes when no declaration
// names an encoding.
void TestXmlFile::Test_Document_Type_Form_Writes_Doctype_Without_Declaration()
{
    TXmlFile xml;
    xml.New_Document("Legacy_Type", "Legacy_Data", 2);
    xml.Write_Text(xml.Create_Node(xml.d_root, "Name"), QString::fromUtf8("Caf\xC3\xA9"));
    QByteArray data;
    xml.Save_Data(data, false);
    QCOMPARE(data, QByteArray("<!DOCTYPE Legacy_Type>\n"
                              "<Legacy_Data File_Version=\"2\">\n"
                              "    <Name>Caf\xC3\xA9</Name>\n"
                              "</Legacy_Data>\n"));

    TXmlFile reader;
    // A start value that the document does not contain shows that Load_Data really wrote the
    // version.
    int version = -1;
    reader.Load_Data(data, "Legacy_Data", &version, true);
    QCOMPARE(version, 2);
    QCOMPARE(reader.d_document_type, QString("Legacy_Type"));
    QCOMPARE(reader.Read_Text(reader.Get_Child(reader.d_root, "Name", false), false), QString::fromUtf8("Caf\xC3\xA9"));
}

void TestXmlFile::Test_Save_Data_Replaces_Previous_Content()
{
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    // Content already in the array must be gone after saving, not merely followed by the document.
    QByteArray data = "left over";
    xml.Save_Data(data, true);
    QVERIFY(data.startsWith(Declaration));

    // A second New_Document on the same object starts over: the earlier root must not show up in
    // the output.
    xml.New_Document("Other_Data", 3);
    xml.Save_Data(data, true);
    QCOMPARE(data, Declaration + "<Other_Data File_Version=\"3\"/>");
}

void TestXmlFile::Test_Load_Data_Reports_Parse_Error_With_Line_And_Column_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("pattern");
    // An empty input counts as a parse error rather than as an empty document; the row leaves the
    // position open and demands just some numbers and a reason.
    QTest::newRow("empty") << QByteArray() << R"(^ERR: Reference data XML parse error at line \d+ column \d+: .+$)";
    QTest::newRow("mismatched tag on line 2")
        << QByteArray("<Plotboard_Data File_Version=\"1\">\n<Item></Id>\n</Plotboard_Data>")
        << R"(^ERR: Reference data XML parse error at line 2 column \d+: .+$)";
    // Where the nesting cannot be measured to the end, the document is not
    // parsed, however deep the rest would nest.
    const QByteArray deep = Repeated("<a>", 26000);
    QTest::newRow("]]> in text before 26000 levels")
        << Nested(1, "\n]]>" + deep, false) << R"(^ERR: Reference data XML parse error at line 2 column 3: .+$)";
    // An element may carry an attribute name only once, so the document stops being well formed
    // before its deep part begins.
    QTest::newRow("a repeated attribute before 26000 levels")
        << Nested(1, "<a b='1' b='2'>" + deep, false)
        << R"(^ERR: Reference data XML parse error at line 1 column \d+: .+$)";
}

void TestXmlFile::Test_Load_Data_Reports_Parse_Error_With_Line_And_Column()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, pattern);
    TXmlFile xml;
    int version = 0;
    try {
        xml.Load_Data(data, "Plotboard_Data", &version, true);
        // QFAIL returns from the function, so a load that throws nothing is reported here and
        // never reaches the checks in the handler.
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QVERIFY2(QRegularExpression(pattern).match(exception.d_message).hasMatch(), qPrintable(exception.d_message));
        QCOMPARE(exception.d_code, 1);
    }
    // The policy has to be in force after a failed load too, because it decides for the whole
    // process whether createElement refuses invalid names.
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
}

void TestXmlFile::Test_Load_Data_Refuses_Nesting_Beyond_256_Levels_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("refused");
    const QByteArray deep = Repeated("<a>", 26000);
    // Nested(256) is the root with 255 elements inside and the deepest document accepted; one more
    // element is refused. These two rows fix the boundary, while the row with 26000 levels has no
    // end tags at all and must still be refused for its depth.
    QTest::newRow("256 levels") << Nested(256) << false;
    QTest::newRow("257 levels") << Nested(257) << true;
    QTest::newRow("26000 levels never closed") << Nested(26000, QByteArray(), false) << true;
    QTest::newRow("after the declaration") << Declaration + Nested(257) << true;
    // In this row and those that follow, something irregular comes before the deep part. Each must
    // be refused for its nesting, which means that the measuring has to get past the irregular
    // spot.
    QTest::newRow("after an undeclared entity") << Nested(1, "&x;" + deep, false) << true;
    QTest::newRow("after bytes that are no UTF-8") << Nested(1, "\xC3\x28\xFF" + deep, false) << true;
    QTest::newRow("after a control character reference") << Nested(1, "&#1;" + deep, false) << true;
    QTest::newRow("after an invalid character reference in an attribute")
        << Nested(1, "<a b='&#1;'>" + deep, false) << true;
    QTest::newRow("after a character outside XML") << Nested(1, "\x01\x02" + deep, false) << true;
    // If the 300 closing tags in the comment were counted, they would outweigh the 257 levels that
    // follow, and the document would pass. They must not lower the depth.
    QTest::newRow("after closing tags in a comment of the document type declaration")
        << "<!DOCTYPE Plotboard_Data [ <!-- " + Repeated("</a>", 300) + " --> ]>" + Nested(257) << true;
    // Neither the version nor the encoding name may keep the depth from being measured. The next
    // row has the same start with 256 levels and must load, so such a declaration is no reason for
    // refusal by itself.
    QTest::newRow("behind version 1.1 and an unknown encoding")
        << "<?xml version=\"1.1\" encoding=\"no-such-encoding\"?>" + Nested(257) << true;
    QTest::newRow("256 levels behind version 1.1 and an unknown encoding")
        << "<?xml version=\"1.1\" encoding=\"no-such-encoding\"?>" + Nested(256) << false;
    // The counterpart to the comment row above: closing tags in a comment must not spoil a
    // document that keeps to the limit.
    QTest::newRow("256 levels with a comment in the document type declaration")
        << "<!DOCTYPE Plotboard_Data [ <!-- </a></a> --> ]>" + Nested(256) << false;
    // The irregular spots alone do not lead to a refusal either: with 256 levels the document
    // loads without an exception.
    QTest::newRow("256 levels after an undeclared entity, a reference to U+0001 and U+0001")
        << Nested(256, "&x;&#1;\x01") << false;
    // The 300 elements and the root make 301 levels. A scan that ignored quotes would end the tag
    // at the first '>' or take the quoted "/>" for an empty element, and so would count too few.
    QTest::newRow("with quoted '>' in attributes") << Nested(1, Repeated("<a b='>' c=\"/>\">", 300), false) << true;
    // The bytes FF FE mark little-endian UTF-16, which is what utf16() yields on a little-endian
    // machine. The markup is plain ASCII, so each byte of it becomes one unit of two bytes, and
    // the length is twice that of the original.
    QTest::newRow("in UTF-16") << QByteArray("\xFF\xFE")
                                      + QByteArray(
                                          reinterpret_cast<const char*>(QString::fromLatin1(Nested(300)).utf16()),
                                          2 * Nested(300).size())
                               << true;
    // There are thousands of tags here, but the real elements reach level 2 at most. Siblings and
    // empty elements must give their level back, and tags inside a comment, a CDATA section or an
    // instruction must not count.
    QTest::newRow("siblings, empty elements, comments, CDATA and instructions") << Nested(
        2, Repeated("<a></a><a/>", 1000) + "<!--" + deep + "-->" + "<![CDATA[" + deep + "]]>" + "<?pi " + deep + "?>")
                                                                                << false;
}

void TestXmlFile::Test_Load_Data_Refuses_Nesting_Beyond_256_Levels()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, refused);
    TXmlFile xml;
    try {
        xml.Load_Data(data, "Plotboard_Data", nullptr, true);
        // Reached only when the load threw nothing, so a row that should be refused fails here.
        QVERIFY(!refused);
    } catch (TXmlFileException exception) {
        // Passing the message along makes an unexpected exception explain itself in the test log.
        QVERIFY2(refused, qPrintable(exception.d_message));
        QCOMPARE(exception.d_message, QString("ERR: Reference data XML nested deeper than 256 levels"));
        QCOMPARE(exception.d_code, 1);
    }
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
}

void TestXmlFile::Test_Load_Data_Checks_Root_And_Version_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    // The version is present in the first two rows, so the root name is the sole reason for
    // failure. The comparison of names heeds case, and the two blanks after "ERR:" belong to the
    // message.
    QTest::newRow("other root") << QByteArray("<Other File_Version=\"1\"/>")
                                << "ERR:  Identification 'Plotboard_Data' does not match 'Other'";
    QTest::newRow("root differs in case") << QByteArray("<plotboard_data File_Version=\"1\"/>")
                                          << "ERR:  Identification 'Plotboard_Data' does not match 'plotboard_data'";
    QTest::newRow("no version") << QByteArray("<Plotboard_Data/>") << "ERR: The 'File_Version' attribute is missing.";
}

void TestXmlFile::Test_Load_Data_Checks_Root_And_Version()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    TXmlFile xml;
    int version = -1;
    try {
        xml.Load_Data(data, "Plotboard_Data", &version, true);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message, message);
        QCOMPARE(exception.d_code, 1);
    }
    // Both kinds of failure leave the caller's variable alone: even where the document has version
    // 1, a wrong root keeps it from being handed over.
    QCOMPARE(version, -1);
}

void TestXmlFile::Test_Load_Data_Reads_Version_And_Identification_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ask_version");
    QTest::addColumn<int>("expected_version");
    QTest::addColumn<QString>("document_type");
    // Without a request for the version, its absence is no error and the variable keeps its -1.
    QTest::newRow("no version asked, none present") << QByteArray("<Plotboard_Data/>") << false << -1 << "";
    QTest::newRow("version 2") << QByteArray("<Plotboard_Data File_Version=\"2\"/>") << true << 2 << "";
    // A version that is present but not a number gives 0 and no exception, so a caller sees 0 for
    // it and an exception only for a missing attribute.
    QTest::newRow("version not a number") << QByteArray("<Plotboard_Data File_Version=\"abc\"/>") << true << 0 << "";
    QTest::newRow("with document type") << QByteArray("<!DOCTYPE Report>\n<Plotboard_Data File_Version=\"5\"/>") << true
                                        << 5 << "Report";
}

void TestXmlFile::Test_Load_Data_Reads_Version_And_Identification()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ask_version);
    QFETCH(int, expected_version);
    QFETCH(QString, document_type);
    TXmlFile xml;
    int version = -1;
    // Passing a null pointer is how a caller says that it does not need the version.
    xml.Load_Data(data, "Plotboard_Data", ask_version ? &version : nullptr, true);
    QCOMPARE(version, expected_version);
    QCOMPARE(xml.d_root.tagName(), QString("Plotboard_Data"));
    QCOMPARE(xml.d_identification, QString("Plotboard_Data"));
    QCOMPARE(xml.d_document_type, document_type);
}

// After a load that fails on the root name, the object holds a mixture: the document is already
// the new one, while the identification and document type are still those of the last successful
// load. Code that goes on using the object after catching the exception has to reckon with this.
void TestXmlFile::Test_Failed_Identification_Keeps_Earlier_Identification()
{
    TXmlFile xml;
    xml.Load_Data("<!DOCTYPE Report><Plotboard_Data File_Version=\"1\"/>", "Plotboard_Data", nullptr, true);
    QVERIFY_EXCEPTION_THROWN(xml.Load_Data("<!DOCTYPE Other_Type><Other/>", "Plotboard_Data", nullptr, true),
                             TXmlFileException);
    QCOMPARE(xml.d_root.tagName(), QString("Other"));
    QCOMPARE(xml.d_identification, QString("Plotboard_Data"));
    QCOMPARE(xml.d_document_type, QString("Report"));
}

void TestXmlFile::Test_Every_Fault_Throws_Its_Message_With_Code_One_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // The first marker takes the wanted name and the second the node where the search started. For
    // a missing sibling that is the neighbour itself, so "Item" appears twice.
    const QString missing_child = "ERR: Node '%1' is missing from node '%2' and not optional.";
    const QString no_text = "ERR: Node Text for 'Text' is not optional.";
    const QString null_attribute = "ERR:  Cannot read attribute from a NULL node";
    const QString missing_attribute = "ERR: Node attribute 'Name' missing and not optional.";
    const QString null_append = "ERR:  Cannot append data to a NULL node";
    const QString unnamed_attribute = "ERR:  Cannot create an unnamed attribute";
    const QList<QPair<QString, QString>> rows = {
        {"child of null element", "ERR:  Cannot get child from a NULL node"},
        {"child of null node", "ERR:  Cannot get child from a NULL node"},
        {"missing child", missing_child.arg("Page", "Plotboard_Data")},
        {"missing child of node", missing_child.arg("Page", "Plotboard_Data")},
        {"sibling of null element", "ERR:  Cannot get sibling from a NULL node"},
        {"missing sibling", missing_child.arg("Item", "Item")},
        {"no first node", "ERR: Parent 'Text' does not have nodes and they are not optional."},
        {"no first node of node", "ERR: Parent 'Text' does not have nodes and they are not optional."},
        {"no next node", "ERR: Node 'Text' does not have siblings and they are not optional."},
        {"text of null element", "ERR:  Cannot read data from a NULL node"},
        {"text of null node", "ERR:  Cannot read data from a NULL node"},
        {"missing text", no_text},
        {"missing text of node", no_text},
        {"attribute of null element", null_attribute},
        {"attribute of null node", null_attribute},
        {"missing attribute", missing_attribute},
        {"missing attribute of node", missing_attribute},
        {"attribute of a text node", missing_attribute},
        {"create from null with empty name", "ERR:  Cannot create node from a NULL node"},
        {"create unnamed", "ERR:  Cannot create an unnamed node"},
        {"write text to null", null_append},
        {"write integer to null", null_append},
        {"write double to null", null_append},
        {"write to an element with an invalid name", null_append},
        {"unnamed text attribute", unnamed_attribute},
        {"unnamed double attribute", unnamed_attribute},
        {"unnamed integer attribute", unnamed_attribute},
    };
    // Equal sizes catch a fault that was added without a message. A key that is spelled
    // differently in the two lists shows up later, when at() finds no entry and throws.
    QCOMPARE(static_cast<size_t>(rows.size()), Faults().size());
    for (const auto& row : rows)
        QTest::newRow(qPrintable(row.first)) << row.first << row.second;
}

void TestXmlFile::Test_Every_Fault_Throws_Its_Message_With_Code_One()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    TXmlFile xml;
    // Each row loads the document afresh, because some of the calls may add nodes before they
    // fail.
    xml.Load_Data(Fixture, "Plotboard_Data", nullptr, true);
    try {
        Faults().at(fault)(xml);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message, message);
        QCOMPARE(exception.d_code, 1);
    }
}

// Every call here asks for something that Fixture lacks and says that it is optional. The same
// requests with false are among the faults above and throw.
void TestXmlFile::Test_Optional_Reads_Return_Null_Without_Throwing()
{
    TXmlFile xml;
    xml.Load_Data(Fixture, "Plotboard_Data", nullptr, true);
    QVERIFY(xml.Get_Child(xml.d_root, "Page", true).isNull());
    QVERIFY(xml.Get_Child(As_Node(xml.d_root), "Page", true).isNull());
    QVERIFY(xml.Get_Next_Sibling(Item(xml), "Item", true).isNull());
    QVERIFY(xml.Get_First_Node(Text(xml), true).isNull());
    QVERIFY(xml.Get_First_Node(As_Node(Text(xml)), true).isNull());
    QVERIFY(xml.Get_Next_Node(As_Node(Text(xml)), true).isNull());
    // A null parent is accepted here if the node is optional, unlike in Get_Child and
    // Get_Next_Sibling, which throw for a null element even then.
    QVERIFY(xml.Get_First_Node(QDomElement(), true).isNull());
    // isNull() is stricter than isEmpty(): a caller can tell missing text from text that is there
    // but empty.
    QVERIFY(xml.Read_Text(Text(xml), true).isNull());
    QVERIFY(xml.Read_Text(As_Node(Text(xml)), true).isNull());
    QVERIFY(xml.Read_Attribute(xml.d_root, "Name", true).isNull());
    QVERIFY(xml.Read_Attribute(As_Node(xml.d_root), "Name", true).isNull());
}

// Page stands between the two Item elements on purpose: Get_Next_Sibling looks for a name and has
// to pass over it, while Get_Next_Node takes whatever comes next and has to stop at it.
void TestXmlFile::Test_Navigation_Walks_Elements_And_Nodes()
{
    TXmlFile xml;
    xml.Load_Data(Declaration
                      + "<Plotboard_Data File_Version=\"1\"><Item><Id>1</Id></Item><Page/>"
                        "<Item><Id>2</Id></Item></Plotboard_Data>",
                  "Plotboard_Data", nullptr, true);
    const QDomElement first = xml.Get_Child(xml.d_root, "Item", false);
    const QDomElement second = xml.Get_Next_Sibling(first, "Item", false);
    QCOMPARE(xml.Read_Text(xml.Get_Child(first, "Id", false), false), QString("1"));
    QCOMPARE(xml.Read_Text(xml.Get_Child(As_Node(second), "Id", false), false), QString("2"));

    const QDomNode node = xml.Get_First_Node(xml.d_root, false);
    // localName() is filled only for nodes parsed with namespace processing, so these checks also
    // depend on the last argument given to Load_Data.
    QCOMPARE(node.localName(), QString("Item"));
    QCOMPARE(xml.Get_Next_Node(node, false).localName(), QString("Page"));
    QCOMPARE(xml.Get_First_Node(node, false).localName(), QString("Id"));
}

void TestXmlFile::Test_Read_Text_Looks_At_The_First_Child_Only_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("has_text");
    QTest::newRow("text") << QByteArray("<Text>abc</Text>") << "abc" << true;
    QTest::newRow("escaped text") << QByteArray("<Text>a&lt;b&amp;c</Text>") << "a<b&c" << true;
    QTest::newRow("CDATA section") << QByteArray("<Text><![CDATA[a<b]]></Text>") << "a<b" << true;
    // Text after a child element is not added: of "a" and "b" just the first is returned.
    QTest::newRow("text before an element") << QByteArray("<Text>a<Id/>b</Text>") << "a" << true;
    QTest::newRow("no children") << QByteArray("<Text/>") << "" << false;
    // In this row and the next, "abc" is in the element but is not its first child, so it counts
    // as missing.
    QTest::newRow("comment first") << QByteArray("<Text><!--note-->abc</Text>") << "" << false;
    QTest::newRow("element first") << QByteArray("<Text><Id/>abc</Text>") << "" << false;
}

void TestXmlFile::Test_Read_Text_Looks_At_The_First_Child_Only()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, expected);
    QFETCH(bool, has_text);
    TXmlFile xml;
    xml.Load_Data("<Plotboard_Data>" + element + "</Plotboard_Data>", "Plotboard_Data", nullptr, true);
    const QDomElement text = Text(xml);
    // Where the text is missing, the result is a null string, which QString treats as equal to the
    // empty string expected in those rows.
    QCOMPARE(xml.Read_Text(text, true), expected);
    QCOMPARE(xml.Read_Text(As_Node(text), true), expected);
    // The last argument decides whether missing text is an error, so the rows without text have to
    // throw once it is no longer optional.
    if (has_text)
        QCOMPARE(xml.Read_Text(text, false), expected);
    else
        QVERIFY_EXCEPTION_THROWN(xml.Read_Text(text, false), TXmlFileException);
}

void TestXmlFile::Test_Read_Attribute_Reads_Elements_And_Nodes()
{
    TXmlFile xml;
    xml.Load_Data("<Plotboard_Data File_Version=\"1\" Name=\"a &amp; b\"/>", "Plotboard_Data", nullptr, true);
    // The value comes back unescaped, so callers get "&" where the file has "&amp;".
    QCOMPARE(xml.Read_Attribute(xml.d_root, "Name", false), QString("a & b"));
    QCOMPARE(xml.Read_Attribute(As_Node(xml.d_root), "Name", false), QString("a & b"));
}

void TestXmlFile::Test_Create_Node_With_Invalid_Name_Returns_Null_Element()
{
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    // An invalid name gives a null element and no exception, whereas an empty name throws. The
    // caller notices only if it checks the result or writes to it, since Write_Text throws for a
    // null element.
    QVERIFY(xml.Create_Node(xml.d_root, "1 bad").isNull());
    QVERIFY(xml.Create_Node(xml.d_root, "a<b").isNull());
    QByteArray data;
    xml.Save_Data(data, true);
    // Nothing may have been appended for the refused names, so the root is still written as an
    // empty tag.
    QCOMPARE(data, Declaration + "<Plotboard_Data File_Version=\"1\"/>");
}

// XML 1.0 has no way to hold these characters, not even as references. A surrogate is acceptable
// only as a high one followed directly by a low one; the rows break that rule in the middle, at
// the end and by swapping the two. In the last row a valid pair comes first, so the check has to
// go on behind it.
void TestXmlFile::Test_Write_Text_Refuses_Characters_Outside_Xml_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("U+0001") << QString("a") + QChar(0x0001) + "b";
    QTest::newRow("U+0000") << QString(QChar(0x0000));
    QTest::newRow("U+001F") << QString(QChar(0x001F));
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
    QTest::newRow("U+FFFF") << QString(QChar(0xFFFF));
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) + "b";
    QTest::newRow("lone high surrogate at the end") << QString("a") + QChar(0xD83D);
    QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDE00);
    QTest::newRow("surrogates in reverse order") << QString(QChar(0xDE00)) + QChar(0xD83D);
    QTest::newRow("control character after an emoji") << Emoji + QChar(0x0008);
}

void TestXmlFile::Test_Write_Text_Refuses_Characters_Outside_Xml()
{
    QFETCH(QString, text);
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    const QDomElement element = xml.Create_Node(xml.d_root, "Text");
    try {
        xml.Write_Text(element, text);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        // The message repeats the refused text as it is, including the character that caused the
        // refusal.
        QCOMPARE(exception.d_message, QString("ERR:  Cannot write node 'Text' with data '%1'").arg(text));
        QCOMPARE(exception.d_code, 1);
    }
    // A refused text must leave the element as it was, without an empty or shortened text node.
    QVERIFY(!element.hasChildNodes());
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
}

void TestXmlFile::Test_Written_Text_Reads_Back_Unchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup characters") << "a < b & c > d \"e\" 'f'";
    // These look like the markers that arg() replaces, so a text pasted into a format string would
    // come back altered.
    QTest::newRow("place markers") << "%1 %2";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("emoji") << "Smile " + Emoji + " twice " + Emoji;
    // U+10FFFF is the last code point and also needs a surrogate pair.
    QTest::newRow("highest character") << QString::fromUcs4(U"\U0010FFFF");
    // U+D7FF and U+E000 are the direct neighbours of the surrogate range, and U+FFFD is the last
    // character before the two forbidden ones, so a limit that is off by one would refuse a valid
    // text.
    QTest::newRow("edges of the ranges") << QString(QChar(0xD7FF)) + QChar(0xE000) + QChar(0xFFFD);
    QTest::newRow("umlauts") << QString::fromUtf8("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F");
    QTest::newRow("non-breaking space") << QString(QChar(0x00A0));
    // Unicode counts all of these as space, but XML knows only blank, tab, carriage return and
    // line feed as white space. The text must not be dropped or trimmed as if it were indentation.
    QTest::newRow("Unicode spaces and a blank") << QString(QChar(0x2003)) + QChar(0x3000) + QChar(0x0085) + " ";
}

void TestXmlFile::Test_Written_Text_Reads_Back_Unchanged()
{
    QFETCH(QString, text);
    // Both forms have to give back the same text, so indenting must not add white space inside an
    // element that holds text.
    for (const bool compact : {true, false}) {
        TXmlFile writer;
        writer.New_Document("Plotboard_Data", 1);
        writer.Write_Text(writer.Create_Node(writer.d_root, "Text"), text);
        QByteArray data;
        writer.Save_Data(data, compact);

        TXmlFile reader;
        reader.Load_Data(data, "Plotboard_Data", nullptr, true);
        QCOMPARE(reader.Read_Text(reader.Get_Child(reader.d_root, "Text", false), false), text);
    }
}

void TestXmlFile::Test_Emoji_Is_Saved_As_Utf8_And_Parsing_It_Does_Not_Crash()
{
    TXmlFile writer;
    writer.New_Document("Plotboard_Data", 1);
    writer.Write_Text(writer.Create_Node(writer.d_root, "Text"), Emoji);
    // Writing characters that the strict policy itself refuses must leave that policy in force
    // afterwards.
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    QByteArray data;
    writer.Save_Data(data, true);
    // The character is expected as its four UTF-8 bytes and not as a numeric reference.
    QCOMPARE(data, Declaration + "<Plotboard_Data File_Version=\"1\"><Text>\xF0\x9F\x98\x80</Text></Plotboard_Data>");

    // The reader's constructor has just set the null-node policy again.
    TXmlFile reader;
    reader.Load_Data(data, "Plotboard_Data", nullptr, true);
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    QCOMPARE(reader.Read_Text(reader.Get_Child(reader.d_root, "Text", false), false), Emoji);
}

void TestXmlFile::Test_Control_Character_Reference_Does_Not_Crash_Parsing()
{
    const QString path = d_folder.filePath("control_reference.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // XML 1.0 does not allow a reference to U+0001. The test demands only that both loads return
    // without throwing and leave the policy in force; it makes no claim about the text that
    // results.
    const QByteArray data = "<Plotboard_Data File_Version=\"1\"><Text>&#x1;</Text></Plotboard_Data>";
    file.write(data);
    // Closing the file writes out buffered bytes, which has to happen before Load_File opens the
    // same path.
    file.close();

    TXmlFile from_data;
    from_data.Load_Data(data, "Plotboard_Data", nullptr, true);
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    TXmlFile from_file;
    from_file.d_xml_file_name = path;
    from_file.Load_File("Plotboard_Data", nullptr, true);
    QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
}

void TestXmlFile::Test_Element_Names_Stay_Refused_After_Loading_And_Writing()
{
    TXmlFile xml;
    // A failed load is the first of three points after which the strict policy is tried out; the
    // others are a successful load and the writing of an emoji.
    QVERIFY_EXCEPTION_THROWN(xml.Load_Data("<broken", "Plotboard_Data", nullptr, true), TXmlFileException);
    // This asks Qt's document directly, so the refusal comes from the policy and not from a check
    // inside Create_Node.
    QVERIFY(xml.d_document.createElement("1 bad").isNull());
    xml.Load_Data(Fixture, "Plotboard_Data", nullptr, true);
    QVERIFY(xml.Create_Node(xml.d_root, "1 bad").isNull());
    xml.Write_Text(Text(xml), Emoji);
    QVERIFY(xml.Create_Node(xml.d_root, "1 bad").isNull());
    // Under this policy Qt refuses a text node with a surrogate pair, although Write_Text has just
    // accepted the same text. Code that needs such characters therefore has to go through
    // Write_Text and not create text nodes itself.
    QVERIFY(xml.d_document.createTextNode(Emoji).isNull());
}

void TestXmlFile::Test_Numbers_Are_Written_Locale_Independent()
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // restored.
    const QLocale previous;
    // German uses a comma for decimals and a dot between thousands, so output that followed the
    // locale would differ from the expected numbers.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    xml.Write_Integer(xml.Create_Node(xml.d_root, "Value"), -1234567);
    // The last argument is the number of decimals, and the value is rounded to it: 12345.678 with
    // 2 gives 12345.68, and -3.14159 with 0 gives -3 without a point.
    xml.Write_Double(xml.Create_Node(xml.d_root, "X"), 12345.678, 2);
    xml.Write_Double(xml.Create_Node(xml.d_root, "Y"), -3.14159, 0);
    const QDomElement position = xml.Create_Node(xml.d_root, "Position");
    // Decimals are padded as well: 1234.5 with 3 becomes "1234.500".
    xml.Write_Attribute(position, "X", 1234.5, 3);
    xml.Write_Attribute(position, "Count", 98765);
    // Restored before the first comparison, because a failed QCOMPARE returns at once and would
    // leave the German locale to the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(xml.Read_Attribute(position, "X", false), QString("1234.500"));
    QCOMPARE(xml.Read_Attribute(position, "Count", false), QString("98765"));
    // The attributes have been checked already; taking the element out keeps the expected document
    // below to the three written values.
    position.parentNode().removeChild(position);
    QByteArray data;
    xml.Save_Data(data, true);
    QCOMPARE(data, Declaration
                       + "<Plotboard_Data File_Version=\"1\">"
                         "<Value>-1234567</Value><X>12345.68</X><Y>-3</Y></Plotboard_Data>");
}

void TestXmlFile::Test_Write_Attribute_Replaces_Earlier_Value()
{
    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    xml.Write_Attribute(xml.d_root, "Name", QString("first"));
    xml.Write_Attribute(xml.d_root, "Name", QString("a \"quoted\" & <b>"));
    // The version that New_Document wrote is an ordinary attribute, so it can be replaced like any
    // other; the load below has to report 4 and not 1.
    xml.Write_Attribute(xml.d_root, "File_Version", 4);
    QCOMPARE(xml.Read_Attribute(xml.d_root, "Name", false), QString("a \"quoted\" & <b>"));

    QByteArray data;
    xml.Save_Data(data, true);
    TXmlFile reader;
    int version = 0;
    reader.Load_Data(data, "Plotboard_Data", &version, true);
    QCOMPARE(version, 4);
    QCOMPARE(reader.Read_Attribute(reader.d_root, "Name", false), QString("a \"quoted\" & <b>"));
}

void TestXmlFile::Test_Save_File_And_Load_File_Round_Trip_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact") << true;
    QTest::newRow("indented") << false;
}

void TestXmlFile::Test_Save_File_And_Load_File_Round_Trip()
{
    QFETCH(bool, compact);
    const QString path = d_folder.filePath("round_trip.xml");
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The old file is much longer than the new document, so if saving did not cut it off, leftover
    // bytes would follow the root and the comparison would fail.
    stale.write(QByteArray(4096, 'x'));
    stale.close();

    TXmlFile writer;
    writer.New_Document("Plotboard_Data", 3);
    writer.Write_Text(writer.Create_Node(writer.d_root, "Text"), "Page " + Emoji);
    writer.d_xml_file_name = path;
    writer.Save_File(compact);

    QByteArray expected;
    // The file must hold exactly the bytes that Save_Data gives for the same document and form.
    writer.Save_Data(expected, compact);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();

    TXmlFile reader;
    reader.d_xml_file_name = path;
    int version = 0;
    reader.Load_File("Plotboard_Data", &version, true);
    QCOMPARE(version, 3);
    QCOMPARE(reader.d_identification, QString("Plotboard_Data"));
    QCOMPARE(reader.Read_Text(reader.Get_Child(reader.d_root, "Text", false), false), "Page " + Emoji);
}

void TestXmlFile::Test_Load_File_Reports_Missing_File_With_Code_Zero()
{
    TXmlFile xml;
    xml.d_xml_file_name = d_folder.filePath("missing.xml");
    try {
        xml.Load_File("Plotboard_Data", nullptr, true);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        // Code 0 goes with a file that cannot be opened for reading, and code 1 in these load
        // tests with content that was read and then refused.
        QCOMPARE(exception.d_message, QString("ERR:  Cannot open file '%1' for reading.").arg(xml.d_xml_file_name));
        QCOMPARE(exception.d_code, 0);
    }
}

void TestXmlFile::Test_Load_File_Reports_Unopenable_File_With_Code_Zero()
{
    // A folder is readable but cannot be opened as a file.
    const QString path = d_folder.filePath("folder.xml");
    QVERIFY(QDir().mkpath(path));
    QFile folder(path);
    // The folder is opened here to fail on purpose: it fills errorString() with the system's own
    // reason, which the message from Load_File has to repeat.
    QVERIFY(!folder.open(QIODevice::ReadOnly | QIODevice::Text));

    QCOMPARE(Load_File_Failure(path),
             TFailure(QString("ERR:  Cannot open file: '%1'.  Reason: %2").arg(path, folder.errorString()), 0));
}

void TestXmlFile::Test_Load_File_Reports_Parse_Error_And_Root_Problems()
{
    const QString path = d_folder.filePath("broken.xml");
    const QList<QPair<QByteArray, QString>> cases = {
        {"<Plotboard_Data>\n<Item>\n</Plotboard_Data>",
         R"(^ERR: Reference file XML parse error at line 3 column \d+: .+$)"},
        {"<Other File_Version=\"1\"/>", "^ERR:  Identification 'Plotboard_Data' does not match 'Other'$"},
        {"<Plotboard_Data/>", R"(^ERR: The 'File_Version' attribute is missing\.$)"},
        {Nested(26000, QByteArray(), false), "^ERR: Reference file XML nested deeper than 256 levels$"},
    };
    for (const auto& test_case : cases) {
        QFile file(path);
        // All cases use the same path, so the previous content has to be cut off before the next
        // is written.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(test_case.first);
        file.close();

        TXmlFile xml;
        xml.d_xml_file_name = path;
        // A version is asked for so that the root without File_Version fails; with a null pointer
        // that case would load.
        int version = 0;
        try {
            xml.Load_File("Plotboard_Data", &version, true);
            QFAIL("no exception");
        } catch (TXmlFileException exception) {
            QVERIFY2(QRegularExpression(test_case.second).match(exception.d_message).hasMatch(),
                     qPrintable(exception.d_message));
            QCOMPARE(exception.d_code, 1);
        }
        QCOMPARE(QDomImplementation::invalidDataPolicy(), QDomImplementation::ReturnNullNode);
    }
}

// Opening a FIFO for reading normally waits until some process opens it for writing, which would
// hang the program. Load_File has to notice the file type beforehand and report it as a file that
// cannot be opened, with code 0.
void TestXmlFile::Test_Load_File_Refuses_A_Fifo_Without_Waiting()
{
    const QString path = d_folder.filePath("fifo.xml");
    const TFifoWatchdog watchdog(path);
    QVERIFY(watchdog.Made());
    QCOMPARE(Load_File_Failure(path),
             TFailure(QString("ERR:  Cannot open file: '%1'.  Reason: Not a regular file").arg(path), 0));
    // If the watchdog had to step in, the load did wait, even if its message came out right.
    QVERIFY(!watchdog.Fired());
}

void TestXmlFile::Test_Save_File_Reports_Unwritable_File_With_Code_Zero()
{
    QString path = d_folder.filePath("read_only.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The owner may read but not write, so the file exists and still cannot be saved to.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    // Root may write to a read-only file, as in the CI runs; the kernel's
    // read-only settings files refuse writing even to root.
    if (QFileInfo(path).isWritable())
        path = "/proc/sys/kernel/osrelease";
    // Checked again because the path may have changed: the fallback may be absent or writable on
    // some systems, and then the test has nothing to prove.
    if (!QFileInfo::exists(path) || QFileInfo(path).isWritable())
        QSKIP("no file that this user may not write to");

    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    xml.d_xml_file_name = path;
    try {
        xml.Save_File(true);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message, QString("ERR:  Cannot open file '%1' for writing").arg(path));
        // An existing file without write permission gives code 0, while an open that fails for
        // another reason gives code 1, as the next test shows.
        QCOMPARE(exception.d_code, 0);
    }
}

void TestXmlFile::Test_Save_File_Reports_Failed_Open_With_Code_One()
{
    const QString path = d_folder.filePath("no_such_folder/out.xml");
    QFile file(path);
    // The missing parent folder makes this open fail, and its errorString() supplies the reason
    // that the message of Save_File must contain.
    QVERIFY(!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));

    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    xml.d_xml_file_name = path;
    try {
        xml.Save_File(false);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        QCOMPARE(exception.d_message,
                 QString("ERR:  Cannot write file '%1'.  Reason: %2").arg(path, file.errorString()));
        QCOMPARE(exception.d_code, 1);
    }
}

// Only a text that the parser would drop and that does not read back empty
// anyway changes its written form.
void TestXmlFile::Test_Whitespace_Only_Text_Keeps_Its_Written_Form_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("element");
    // The parser would drop a lone non-breaking space as if it were white space between elements,
    // so it is wrapped in a CDATA section; C2 A0 is its UTF-8 form.
    QTest::newRow("non-breaking space") << QString(QChar(0x00A0)) << QByteArray("<Text><![CDATA[\xC2\xA0]]></Text>");
    // Plain blanks are written as they are, without the CDATA wrapping.
    QTest::newRow("blanks") << "  " << QByteArray("<Text>  </Text>");
    // One ordinary letter is enough to keep the parser from dropping the text, so no section is
    // needed. The expected literal is split after \xA0 because the "b" would otherwise be read as
    // another hexadecimal digit.
    QTest::newRow("non-breaking space in a word") << "a" + QString(QChar(0x00A0)) + "b"
                                                  << QByteArray("<Text>a\xC2\xA0"
                                                                "b</Text>");
    // Despite its name this character does not count as a space, so it stays plain text too.
    QTest::newRow("zero width space") << QString(QChar(0x200B)) << QByteArray("<Text>\xE2\x80\x8B</Text>");
}

void TestXmlFile::Test_Whitespace_Only_Text_Keeps_Its_Written_Form()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, element);
    TXmlFile writer;
    writer.New_Document("Plotboard_Data", 1);
    writer.Write_Text(writer.Create_Node(writer.d_root, "Text"), text);
    QByteArray data;
    writer.Save_Data(data, true);
    QVERIFY2(data.contains(element), data.constData());
}

// Both forms are tried, so that neither way of writing can miss the failure.
void TestXmlFile::Test_Save_File_Reports_Full_Disk_Instead_Of_Success_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact") << true;
    QTest::newRow("indented") << false;
}

void TestXmlFile::Test_Save_File_Reports_Full_Disk_Instead_Of_Success()
{
    QFETCH(bool, compact);
    // Every write to this device fails as on a full disk.
    const QString path = "/dev/full";
    if (!QFileInfo(path).isWritable())
        QSKIP("no writable /dev/full on this system");

    TXmlFile xml;
    xml.New_Document("Plotboard_Data", 1);
    // A document this short can sit in a write buffer, so the device may refuse it only when the
    // buffer is flushed. A save that looked for errors before that would report success.
    xml.Write_Text(xml.Create_Node(xml.d_root, "Text"), "content");
    xml.d_xml_file_name = path;
    try {
        xml.Save_File(compact);
        QFAIL("no exception");
    } catch (TXmlFileException exception) {
        // The reason after this prefix is the system's own wording, so it is left open.
        QVERIFY2(exception.d_message.startsWith(QString("ERR:  Cannot write file '%1'.  Reason: ").arg(path)),
                 qPrintable(exception.d_message));
        QCOMPARE(exception.d_code, 1);
    }
}

// This main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestXmlFile)

#include "tst_xmlfile.moc"
