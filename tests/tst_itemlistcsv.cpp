// The item list as CSV text: the exact bytes of a small list, a reading by
// Python's csv module of texts that need quoting, the order of pages and
// items, the outline names, the coordinates' form and the guard against
// texts that a spreadsheet would run as formulas, and the columns of when
// and where each page's photo was taken.

#include <vector>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "data.h"
#include "itemlistcsv.h"
#include "pictureinfofixture.h"

namespace {

// The three bytes of the UTF-8 byte order mark, with which the expected output begins in all the
// comparisons of whole lists.
const QByteArray Byte_Order_Mark("\xEF\xBB\xBF");
// Fifteen columns. The expected rows below are put together from the same groups: seven fields up
// to the position, five punch-list fields and three photo fields.
const QByteArray Header_Row("Page,Page Name,Value,Text,Outline,X,Y,Status,Category,Responsible,Pointer X,Pointer Y,"
                            "Taken,Latitude,Longitude\r\n");
// The punch-list columns of an item without those fields.
const QByteArray Default_Fields(",Open,,,,");
// The photo columns of a page without photo details.
const QByteArray No_Photo(",,,");

TDataItem Item(int value, const QString& text, int border_type = Border_None, const QPointF& position = {})
{
    TDataItem item;
    // Keeps the id apart from the value, so an id written into the value column would show: value
    // 2 has id 1002. Items of equal value also get equal ids.
    item.id = value + 1000;
    item.value = value;
    item.text = text;
    item.border_type = border_type;
    item.position = position;
    return item;
}

// The rows as Python's csv module reads the bytes, which it takes as UTF-8
// with a byte order mark; empty when Python failed.
QList<QStringList> Rows_Read_By_Python(const QByteArray& csv, const QString& python)
{
    // The decoder drops one byte order mark. The empty newline setting keeps a carriage return
    // inside a field as it is, and the strict mode makes malformed quoting an error, which ends
    // the script with a nonzero exit code. The JSON output escapes what is not ASCII, so the
    // encoding of the standard output does not matter.
    const QString script = QStringLiteral("import csv, io, json, sys\n"
                                          "text = sys.stdin.buffer.read().decode('utf-8-sig')\n"
                                          "rows = list(csv.reader(io.StringIO(text, newline=''), strict=True))\n"
                                          "sys.stdout.write(json.dumps(rows))\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script});
    if (!process.waitForStarted())
        return {};
    process.write(csv);
    // The script reads its input to the end, so it would wait for more, and the wait below would
    // time out, if the channel stayed open.
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    // The csv reader yields each field as a string, numbers included, so reading the JSON values
    // as strings loses nothing.
    for (const QJsonValue& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// The value column of every row below the header.
QStringList Values_Of(const QByteArray& csv)
{
    QStringList values;
    const QList<QByteArray> lines = csv.mid(Byte_Order_Mark.size()).split('\n');
    // Starts after the header, and the check for an empty line passes over the piece that follows
    // the last line feed.
    for (int index = 1; index < lines.size(); ++index)
        if (!lines.at(index).isEmpty())
            values << QString::fromUtf8(lines.at(index).split(',').value(2));
    return values;
}

} // namespace

// Each test builds pages by hand, passes them to Item_List_Csv and mostly compares the whole
// output, so a change to one column, separator or line ending shows up in several tests at once.
// Texts that need quoting are also read by an independent CSV reader.
class TestItemListCsv : public QObject
{
    Q_OBJECT

private slots:
    void Test_Small_List_Has_The_Expected_Bytes();
    void Test_Empty_Document_Has_The_Header_Only();
    void Test_Python_Reads_Back_Texts_That_Need_Quoting();
    void Test_Pages_Keep_Their_Order_And_Items_Go_By_Value();
    void Test_Outline_Names_data();
    void Test_Outline_Names();
    void Test_Coordinates_In_Shortest_Exact_Form_data();
    void Test_Coordinates_In_Shortest_Exact_Form();
    void Test_Texts_Read_As_Formulas_Start_With_A_Quote_data();
    void Test_Texts_Read_As_Formulas_Start_With_A_Quote();
    void Test_Every_Row_Ends_With_When_And_Where_Its_Page_Was_Taken_data();
    void Test_Every_Row_Ends_With_When_And_Where_Its_Page_Was_Taken();
    void Test_Punch_List_Columns_Follow_The_Position_data();
    void Test_Punch_List_Columns_Follow_The_Position();
};

void TestItemListCsv::Test_Small_List_Has_The_Expected_Bytes()
{
    const std::vector<TItemListPage> pages = {
        {QStringLiteral("Cellar"), {Item(2, QStringLiteral("Valve"), Border_Square, QPointF(10, 20.5))}},
        {QStringLiteral("Roof, north"), {Item(1, QString(), Border_Ellipse, QPointF(-3, 0))}}};

    // The page number comes from the page's place in the list and starts at 1. The comma in the
    // second page's name makes that field quoted, the missing text leaves an empty field, and 20.5
    // keeps its decimal while 10 gets none.
    QCOMPARE(Item_List_Csv(pages), Byte_Order_Mark + Header_Row + "1,Cellar,2,Valve,Square,10,20.5" + Default_Fields
                                       + No_Photo + "\r\n" + "2,\"Roof, north\",1,,Ellipse,-3,0" + Default_Fields
                                       + No_Photo + "\r\n");
}

void TestItemListCsv::Test_Empty_Document_Has_The_Header_Only()
{
    QCOMPARE(Item_List_Csv({}), Byte_Order_Mark + Header_Row);
    // A page that holds no items adds no row, so its name does not appear at all.
    QCOMPARE(Item_List_Csv({{QStringLiteral("Empty"), {}}}), Byte_Order_Mark + Header_Row);
}

void TestItemListCsv::Test_Python_Reads_Back_Texts_That_Need_Quoting()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // A comma, double quotes and a line feed in one text, each of which alone requires the field
    // to be quoted.
    const QString awkward = QStringLiteral("Crack, 2 m \"wide\"\nsee photo");
    const QString umlauts = QStringLiteral("T\u00fcr \u00f6ffnen \u00e4u\u00dferst");
    const QString spaced = QStringLiteral(" leading and trailing ");
    const QString carriage_return = QStringLiteral("one\r\ntwo");
    const std::vector<TItemListPage> pages = {
        {QStringLiteral("Hall \"A\""),
         {Item(1, awkward), Item(2, umlauts), Item(3, spaced), Item(4, carriage_return)}}};

    const QByteArray csv = Item_List_Csv(pages);
    QVERIFY(csv.startsWith(Byte_Order_Mark));
    // The mark may stand there only once. The Python decoder removes a single one, and a second
    // would end up as part of the first column's name.
    QVERIFY(!csv.mid(Byte_Order_Mark.size()).startsWith(Byte_Order_Mark));
    const QList<QStringList> rows = Rows_Read_By_Python(csv, python);

    // The header and four items. A line break inside a text that was not quoted would split its
    // row and raise this number.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), QStringList({"Page", "Page Name", "Value", "Text", "Outline", "X", "Y", "Status", "Category",
                                      "Responsible", "Pointer X", "Pointer Y", "Taken", "Latitude", "Longitude"}));
    // An item built without further arguments has the outline None and the position 0,0, while its
    // missing pointer and its page's missing photo details are empty fields, not zeros.
    QCOMPARE(rows.at(1),
             QStringList({"1", "Hall \"A\"", "1", awkward, "None", "0", "0", "Open", "", "", "", "", "", "", ""}));
    QCOMPARE(rows.at(2).value(3), umlauts);
    QCOMPARE(rows.at(3).value(3), spaced);
    QCOMPARE(rows.at(4).value(3), carriage_return);
}

void TestItemListCsv::Test_Pages_Keep_Their_Order_And_Items_Go_By_Value()
{
    // Items in order of addition; the two items of value 5 keep theirs.
    const std::vector<TItemListPage> pages = {
        {QStringLiteral("Second"), {Item(30, "c"), Item(-2, "a"), Item(5, "x"), Item(5, "y")}},
        {QStringLiteral("First"), {Item(9, "d"), Item(1, "b")}}};

    const QByteArray csv = Item_List_Csv(pages);

    // Sorting stays within a page: the first page gives -2, 5, 5, 30, and only then come 1 and 9
    // of the second, though they are smaller than 30.
    QCOMPARE(Values_Of(csv), QStringList({"-2", "5", "5", "30", "1", "9"}));
    QVERIFY(csv.contains("\r\n1,Second,5,x,"));
    // Both items have the value 5 and also the same id, so nothing but the order of their addition
    // can put x before y.
    QVERIFY(csv.indexOf("1,Second,5,x,") < csv.indexOf("1,Second,5,y,"));
    QVERIFY(csv.contains("\r\n2,First,1,b,"));
}

void TestItemListCsv::Test_Outline_Names_data()
{
    QTest::addColumn<int>("border_type");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("none") << int(Border_None) << QByteArray("None");
    QTest::newRow("square") << int(Border_Square) << QByteArray("Square");
    QTest::newRow("ellipse") << int(Border_Ellipse) << QByteArray("Ellipse");
    QTest::newRow("house") << int(Border_Triangle) << QByteArray("House");
    QTest::newRow("diamond") << int(Border_Diamond) << QByteArray("Diamond");
    QTest::newRow("unknown type, drawn without outline") << 3 << QByteArray("None");
}

void TestItemListCsv::Test_Outline_Names()
{
    QFETCH(int, border_type);
    QFETCH(QByteArray, name);

    const QByteArray csv = Item_List_Csv({{QStringLiteral("P"), {Item(1, QString(), border_type)}}});

    // The page name P and the missing text keep the rest of the row fixed, so the outline is the
    // only field that changes between the data rows.
    QCOMPARE(csv, Byte_Order_Mark + Header_Row + "1,P,1,," + name + ",0,0" + Default_Fields + No_Photo + "\r\n");
}

void TestItemListCsv::Test_Coordinates_In_Shortest_Exact_Form_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("whole numbers") << QPointF(120, 7) << QByteArray("120,7");
    QTest::newRow("halves") << QPointF(0.5, -12.5) << QByteArray("0.5,-12.5");
    QTest::newRow("tenth") << QPointF(0.1, 100.3) << QByteArray("0.1,100.3");
    // A third has no finite decimal form. Sixteen digits are enough to give back the same double,
    // and fewer would give a neighbouring one.
    QTest::newRow("third") << QPointF(1.0 / 3, 2.0 / 3) << QByteArray("0.3333333333333333,0.6666666666666666");
}

void TestItemListCsv::Test_Coordinates_In_Shortest_Exact_Form()
{
    QFETCH(QPointF, position);
    QFETCH(QByteArray, fields);

    const QByteArray csv = Item_List_Csv({{QStringLiteral("P"), {Item(1, QString(), Border_None, position)}}});

    // Only the end of the row is compared. The outline before the coordinates is part of it, so
    // that a digit or sign in front of x cannot go unnoticed.
    QVERIFY2(csv.endsWith(",None," + fields + Default_Fields + No_Photo + "\r\n"), csv.constData());
    // The written form reads back as the same number.
    const QList<QByteArray> numbers = fields.split(',');
    // QCOMPARE allows doubles a small relative difference, so the exact digits are held by the
    // byte comparison above and this checks the expected text itself.
    QCOMPARE(numbers.at(0).toDouble(), position.x());
    QCOMPARE(numbers.at(1).toDouble(), position.y());
}

void TestItemListCsv::Test_Texts_Read_As_Formulas_Start_With_A_Quote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("x_field");

    // A leading equals, plus, minus or at sign, a tab or a carriage return gets an apostrophe in
    // front. The apostrophe alone does not make the field quoted, as these first rows show.
    QTest::newRow("equals sign") << QStringLiteral("=1+2") << 1.0 << QByteArray("'=1+2") << QByteArray("1");
    QTest::newRow("plus sign") << QStringLiteral("+49 30") << 1.0 << QByteArray("'+49 30") << QByteArray("1");
    QTest::newRow("minus sign") << QStringLiteral("-2 m") << 1.0 << QByteArray("'-2 m") << QByteArray("1");
    QTest::newRow("at sign") << QStringLiteral("@SUM(A1)") << 1.0 << QByteArray("'@SUM(A1)") << QByteArray("1");
    QTest::newRow("tab") << QStringLiteral("\tleak") << 1.0 << QByteArray("'\tleak") << QByteArray("1");
    // The guard comes first, then the quoting of the line break.
    QTest::newRow("carriage return") << QStringLiteral("\rleak") << 1.0 << QByteArray("\"'\rleak\"") << QByteArray("1");
    // The text gets its apostrophe first. The comma and the quotes then need quoting, so each
    // inner quote is doubled and the whole field, apostrophe included, is put in quotes.
    QTest::newRow("formula with a separator and quotes")
        << QStringLiteral("=HYPERLINK(\"x\",1)") << 1.0 << QByteArray("\"'=HYPERLINK(\"\"x\"\",1)\"")
        << QByteArray("1");
    QTest::newRow("harmless text") << QStringLiteral("Valve") << 1.0 << QByteArray("Valve") << QByteArray("1");
    // Only the first character counts, so the same signs further inside leave the text as it is.
    QTest::newRow("sign not at the start")
        << QStringLiteral("a=b-c+d@e") << 1.0 << QByteArray("a=b-c+d@e") << QByteArray("1");
    QTest::newRow("empty text") << QString() << 1.0 << QByteArray() << QByteArray("1");
    // Numbers stay numbers, whatever their sign.
    QTest::newRow("negative x") << QStringLiteral("Valve") << -12.5 << QByteArray("Valve") << QByteArray("-12.5");
}

// The page name and the item text are guarded alike.
void TestItemListCsv::Test_Texts_Read_As_Formulas_Start_With_A_Quote()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, x_field);

    const QByteArray csv = Item_List_Csv({{text, {Item(-1, text, Border_None, QPointF(x, -3))}}});

    // The value -1 and the y coordinate -3 are negative in each row of the data, and they stay
    // without an apostrophe beside guarded texts.
    QCOMPARE(csv, Byte_Order_Mark + Header_Row + "1," + field + ",-1," + field + ",None," + x_field + ",-3"
                      + Default_Fields + No_Photo + "\r\n");
}

void TestItemListCsv::Test_Every_Row_Ends_With_When_And_Where_Its_Page_Was_Taken_data()
{
    QTest::addColumn<TPictureInfo>("info");
    QTest::addColumn<QByteArray>("fields");
    // The offset is given in seconds, and 3600 of them appear as +01:00 in the expected field.
    const QDateTime munich(QDate(2026, 12, 1), QTime(10, 22, 31), Qt::OffsetFromUTC, 3600);
    // The number after the place and the text behind it do not reach the CSV: only the time, the
    // latitude and the longitude have columns.
    QTest::newRow("time with its offset and place")
        << TPictureInfo{munich, TGeoPoint{48.13743, 11.57549}, 271.5, QStringLiteral("Pixel 9"), QString()}
        << QByteArray("2026-12-01T10:22:31+01:00,48.13743,11.57549");
    // A time without a fixed offset is written without one, so the result does not depend on the
    // time zone of the machine. The two commas stand for the empty latitude and longitude.
    QTest::newRow("a local time alone")
        << TPictureInfo{QDateTime(QDate(2025, 6, 30), QTime(23, 59, 58), Qt::LocalTime), {}, {}, {}, {}}
        << QByteArray("2025-06-30T23:59:58,,");
    // Negative numbers stay numbers, unguarded.
    QTest::newRow("a place south and west alone")
        << TPictureInfo{{}, TGeoPoint{-33.8567844, -70.5}, {}, {}, QStringLiteral("a.jpg")}
        << QByteArray(",-33.8567844,-70.5");
    // Two separators between three empty fields. The test puts one more in front, which gives the
    // same three commas as a page without photo details.
    QTest::newRow("a camera alone") << TPictureInfo{{}, {}, {}, QStringLiteral("X100"), {}} << QByteArray(",,");
}

// Each item's row ends with its own page's photo columns.
void TestItemListCsv::Test_Every_Row_Ends_With_When_And_Where_Its_Page_Was_Taken()
{
    QFETCH(TPictureInfo, info);
    QFETCH(QByteArray, fields);

    // The photo page holds its items as b, a and is written as a, b, so the details have to follow
    // the page and not a position in the output. The second page has no details, and those of the
    // first must not carry over to it.
    const QByteArray csv = Item_List_Csv(
        {{QStringLiteral("Photo"), {Item(2, "b"), Item(1, "a")}, info}, {QStringLiteral("Plan"), {Item(1, "c")}}});

    QCOMPARE(csv, Byte_Order_Mark + Header_Row + "1,Photo,1,a,None,0,0" + Default_Fields + "," + fields
                      + "\r\n1,Photo,2,b,None,0,0" + Default_Fields + "," + fields + "\r\n2,Plan,1,c,None,0,0"
                      + Default_Fields + No_Photo + "\r\n");
}

void TestItemListCsv::Test_Punch_List_Columns_Follow_The_Position_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("responsible");
    QTest::addColumn<bool>("has_pointer");
    QTest::addColumn<QByteArray>("columns");

    // Five columns belong to this group, so a status alone is followed by four commas, for the
    // category, the responsible and the two pointer coordinates.
    QTest::newRow("in progress") << "in_progress" << QString() << QString() << false << QByteArray("In Progress,,,,");
    QTest::newRow("done") << "done"
                          << "Paint"
                          << "Ann" << false << QByteArray("Done,Paint,Ann,,");
    // The negative pointer coordinate stays a plain number, as those of the position do.
    QTest::newRow("verified with pointer")
        << "verified" << QString() << QString() << true << QByteArray("Verified,,,12.5,-4");
    // A status word that is not known is written as it is stored. Only an empty status becomes
    // Open, as the next row shows.
    QTest::newRow("unknown status as written")
        << "on hold" << QString() << QString() << false << QByteArray("on hold,,,,");
    // The category and the responsible are treated like the item text: the comma brings quotes,
    // and the leading equals sign an apostrophe.
    QTest::newRow("texts quoted and guarded") << QString() << "Doors, windows"
                                              << "=Boss" << false << QByteArray("Open,\"Doors, windows\",'=Boss,,");
}

void TestItemListCsv::Test_Punch_List_Columns_Follow_The_Position()
{
    QFETCH(QString, status);
    QFETCH(QString, category);
    QFETCH(QString, responsible);
    QFETCH(bool, has_pointer);
    QFETCH(QByteArray, columns);

    TDataItem item = Item(1, QString(), Border_None, QPointF(3, 4));
    item.status = status;
    item.category = category;
    item.responsible = responsible;
    // The pointer is optional. Left unset it gives two empty columns, which differ from a pointer
    // at 0,0.
    if (has_pointer)
        item.pointer = QPointF(12.5, -4);
    QCOMPARE(Item_List_Csv({{QStringLiteral("P"), {item}}}),
             Byte_Order_Mark + Header_Row + "1,P,1,,None,3,4," + columns + No_Photo + "\r\n");
}

// Runs without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(TestItemListCsv)
#include "tst_itemlistcsv.moc"
