// TLegacyFile, the two-file documents of the program's first versions: the
// picture and the items of version 1 and 2 data files become a document of
// one page, with the marker size and colour the data file gives; an item
// whose position does not fit is skipped, a repeated id dropped; any other
// fault fails the read with its reason, with no page added, but keeps the
// settings read before it; a FIFO in place of either file is refused
// without waiting.
#include <memory>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "fifowatchdog.h"
#include "legacyfile.h"

namespace {

// The macro has to expand to a plain string literal, because the compiler joins it with "/legacy"
// before QStringLiteral takes the result.
const QString legacy_data = QStringLiteral(PLOTBOARD_TEST_DATA "/legacy");

// The arguments go in as raw bytes with no escaping, so a caller may pass markup or text that is
// no number. Some rows below edit the result by replacing "?>" or version="1.0", so the first line
// has to keep that exact spelling, and "?>" may occur only once.
QByteArray Legacy_Data(const QByteArray& version, const QByteArray& width, const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"" + version
           + "\"><Item_Size><Width>" + width + "</Width></Item_Size><Colors><Foreground>#abcdef</Foreground>"
           + "</Colors>" + items + "</Plotboard_Data>";
}

// The item has no ID_Text; the version 2 rows that need an item with one spell it out themselves.
QByteArray Legacy_Item(const QByteArray& id, const QByteArray& border_type, const QByteArray& position)
{
    return "<Item><ID>" + id + "</ID><Border_Type>" + border_type + "</Border_Type><Position>" + position
           + "</Position></Item>";
}

// A short write counts as a failure just as a failed open does. The file is closed when the
// function returns, so the bytes are out of its buffer before a test reads them.
bool Write_File(const QString& file_name, const QByteArray& bytes)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a read gave: whether it read the document whole, and why not.
struct TRead
{
    bool whole = false;
    QString error;
};

// The document is changed in place, so after a failed read the caller can still look at what was
// set before the fault.
TRead Read(const QString& base_name, TDocument& document)
{
    TRead read;
    read.whole = TLegacyFile::Read(base_name, document, &read.error, nullptr);
    return read;
}

} // namespace

// Qt Test calls init and cleanup around every data row and not just around every method, so no
// setting, page or file passes from one row to the next. A slot ending in _data supplies the rows
// of the method with the same name.
class TLegacyFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Version_1_Maps_Ids_Outlines_And_Skips_Bad_Positions();
    void Test_Version_2_Takes_Texts_That_Are_No_Numbers();
    void Test_Width_Outside_16_To_128_Gives_32_data();
    void Test_Width_Outside_16_To_128_Gives_32();
    void Test_Border_Type_Follows_The_Legacy_Numbering_data();
    void Test_Border_Type_Follows_The_Legacy_Numbering();
    void Test_Other_Version_Imports_The_Image_Alone_data();
    void Test_Other_Version_Imports_The_Image_Alone();
    void Test_Failed_Read_Adds_No_Page_But_Keeps_The_Settings_Read_data();
    void Test_Failed_Read_Adds_No_Page_But_Keeps_The_Settings_Read();
    void Test_Fifo_Is_Refused_Without_Waiting_data();
    void Test_Fifo_Is_Refused_Without_Waiting();

private:
    QString Write_Legacy(const QByteArray& data);
    QList<TDataItem> Page_Items(int page_id) const;

    // Both objects live from init to cleanup only; a test method can rely on them being there,
    // since Qt Test does not run it when init has failed.
    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TDocument> d_document;
};

void TLegacyFileTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
    d_document = std::make_unique<TDocument>();
}

void TLegacyFileTest::cleanup()
{
    // The document goes first, while the folder still exists; the folder's destructor then removes
    // the files in it.
    d_document.reset();
    d_folder.reset();
}

// The base name of a legacy document with the fixture's image and the data.
QString TLegacyFileTest::Write_Legacy(const QByteArray& data)
{
    const QString base_name = d_folder->filePath(QStringLiteral("doc"));
    // QFile::copy does not overwrite, so an image left by an earlier call in the same folder would
    // make the copy fail. The result is ignored because there is usually nothing to remove.
    QFile::remove(base_name + ".pbi");
    if (!QFile::copy(legacy_data + "/site_v1.pbi", base_name + ".pbi") || !Write_File(base_name + ".pbd", data))
        return QString();
    // The name carries no suffix: the picture is found under it with .pbi and the data with .pbd.
    // A null string tells the caller that one of the two could not be written.
    return base_name;
}

// An unknown page gives an empty list, the same as a page without items. Tests therefore check the
// size before they index, and check the page ids where an empty page is what they expect.
QList<TDataItem> TLegacyFileTest::Page_Items(int page_id) const
{
    QList<TDataItem> items;
    if (const TPageItem* page = d_document->Data().Get_Page(page_id))
        items = QList<TDataItem>(page->data_items.begin(), page->data_items.end());
    return items;
}

void TLegacyFileTest::Test_Version_1_Maps_Ids_Outlines_And_Skips_Bad_Positions()
{
    QVERIFY(Read(legacy_data + "/site_v1", *d_document).whole);

    QCOMPARE(d_document->Data().Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(d_document->Data().Get_Page_Name(1), QStringLiteral("Page 1"));
    QCOMPARE(d_document->Get_Label_Size(), 40);
    QCOMPARE(d_document->Get_Label_Color().name(), QStringLiteral("#2050a0"));
    // Item 9 is skipped for its position and does not count for the next
    // value; the second item 3 is dropped.
    QCOMPARE(d_document->Get_Next_Value(), 8);

    const QList<TDataItem> items = Page_Items(1);
    QCOMPARE(d_document->Data().Get_Page_Image(1).size(), QSize(6, 4));
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].id, 3);
    // The value equals the id here, and the loop at the end finds every text empty.
    QCOMPARE(items[0].value, 3);
    QCOMPARE(items[0].border_type, int(Border_Square));
    QCOMPARE(items[0].position, QPointF(1.5, 2.25));
    QCOMPARE(items[1].id, 5);
    QCOMPARE(items[1].border_type, int(Border_Triangle));
    // The y of 5 is greater than the image height of 4 checked above, and the item is still kept,
    // so a position is not measured against the picture's size.
    QCOMPARE(items[1].position, QPointF(4, 5));
    QCOMPARE(items[2].id, 7);
    QCOMPARE(items[2].border_type, int(Border_None));
    QCOMPARE(items[2].position, QPointF(5, 0));
    for (const TDataItem& item : items)
        QCOMPARE(item.text, QString());
}

void TLegacyFileTest::Test_Version_2_Takes_Texts_That_Are_No_Numbers()
{
    QVERIFY(Read(legacy_data + "/site_v2", *d_document).whole);

    QCOMPARE(d_document->Get_Label_Size(), 128);
    QCOMPARE(d_document->Get_Label_Color().name(), QStringLiteral("#10e020"));
    // One past the 12 of the first item, although item 4 comes after it: the next value does not
    // simply follow the item read last.
    QCOMPARE(d_document->Get_Next_Value(), 13);

    const QList<TDataItem> items = Page_Items(1);
    QCOMPARE(items.size(), 3);
    // Item 12 stands before item 4, so the items are not sorted by id.
    QCOMPARE(items[0].id, 12);
    QCOMPARE(items[0].text, QString());
    QCOMPARE(items[1].id, 4);
    QCOMPARE(items[1].text, QStringLiteral("A1"));
    QCOMPARE(items[1].border_type, int(Border_Triangle));
    QCOMPARE(items[1].position, QPointF(5.5, 6.5));
    // The euro sign lies outside Latin-1, so this text comes through only if the file is decoded
    // as Unicode.
    QCOMPARE(items[2].text, QStringLiteral("\u00d6 \u20ac"));
    QCOMPARE(items[2].border_type, int(Border_None));
    QCOMPARE(items[2].position, QPointF(0, 0));
}

void TLegacyFileTest::Test_Width_Outside_16_To_128_Gives_32_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<int>("label_size");

    // Both limits belong to the range: 16 and 128 are taken as they are, while 15 and 200 give 32.
    // A negative number and a text that is no number end the same way.
    QTest::newRow("15") << QByteArray("15") << 32;
    QTest::newRow("16") << QByteArray("16") << 16;
    QTest::newRow("128") << QByteArray("128") << 128;
    QTest::newRow("200") << QByteArray("200") << 32;
    QTest::newRow("-20") << QByteArray("-20") << 32;
    QTest::newRow("not a number") << QByteArray("wide") << 32;
}

void TLegacyFileTest::Test_Width_Outside_16_To_128_Gives_32()
{
    QFETCH(QByteArray, width);
    QFETCH(int, label_size);

    // No row expects 64, so a result of 32 must have been set by the read and cannot be a value
    // left standing.
    d_document->Set_Label_Size(64);
    const QString base_name = Write_Legacy(Legacy_Data("1", width, QByteArray()));
    QVERIFY(!base_name.isEmpty());
    QVERIFY(Read(base_name, *d_document).whole);
    QCOMPARE(d_document->Get_Label_Size(), label_size);
    // The colour comes after the width in the data, so this also shows that a refused width does
    // not stop the read.
    QCOMPARE(d_document->Get_Label_Color().name(), QStringLiteral("#abcdef"));
}

void TLegacyFileTest::Test_Border_Type_Follows_The_Legacy_Numbering_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<int>("border_type");

    QTest::newRow("1") << QByteArray("1") << int(Border_Square);
    QTest::newRow("2") << QByteArray("2") << int(Border_Ellipse);
    QTest::newRow("3") << QByteArray("3") << int(Border_Triangle);
    QTest::newRow("4") << QByteArray("4") << int(Border_None);
    // Only 1, 2 and 3 give an outline in these rows; 4, 8 and 0 all end as no border, without
    // failing the read.
    QTest::newRow("8, no diamond") << QByteArray("8") << int(Border_None);
    QTest::newRow("0") << QByteArray("0") << int(Border_None);
}

void TLegacyFileTest::Test_Border_Type_Follows_The_Legacy_Numbering()
{
    QFETCH(QByteArray, legacy);
    QFETCH(int, border_type);

    const QString base_name = Write_Legacy(Legacy_Data("1", "32", Legacy_Item("1", legacy, "1,1")));
    QVERIFY(Read(base_name, *d_document).whole);
    const QList<TDataItem> items = Page_Items(1);
    // QCOMPARE leaves the method when it fails, which keeps the next line from indexing an empty
    // list.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].border_type, border_type);
}

// Neither a number other than 1 and 2 nor a text that is no number is a fault: the read still
// succeeds.
void TLegacyFileTest::Test_Other_Version_Imports_The_Image_Alone_data()
{
    QTest::addColumn<QByteArray>("version");

    QTest::newRow("3") << QByteArray("3");
    QTest::newRow("0") << QByteArray("0");
    QTest::newRow("not a number") << QByteArray("two");
}

void TLegacyFileTest::Test_Other_Version_Imports_The_Image_Alone()
{
    QFETCH(QByteArray, version);

    // These values differ from what the data holds, width 20, colour #abcdef and item 4, so
    // finding the size and colour unchanged afterwards proves that the data was not applied.
    d_document->Set_Label_Size(64);
    d_document->Set_Label_Color(QColor(QStringLiteral("#010203")));
    d_document->Set_Next_Value(50);
    const QString base_name = Write_Legacy(Legacy_Data(version, "20", Legacy_Item("4", "1", "1,1")));
    QVERIFY(Read(base_name, *d_document).whole);

    QCOMPARE(d_document->Data().Get_Page_Ids(), QList<int>({1}));
    // The page is known to exist from the line before, so zero means a page without items and not
    // a missing page.
    QCOMPARE(Page_Items(1).size(), 0);
    QVERIFY(!d_document->Data().Get_Page_Picture(1).Is_Null());
    QCOMPARE(d_document->Get_Label_Size(), 64);
    QCOMPARE(d_document->Get_Label_Color().name(), QStringLiteral("#010203"));
    // Unlike the size and the colour, the next value is not kept: the 50 set above becomes 1, as
    // for a document without items.
    QCOMPARE(d_document->Get_Next_Value(), 1);
}

void TLegacyFileTest::Test_Failed_Read_Adds_No_Page_But_Keeps_The_Settings_Read_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("message");
    // The size shows how far the read came. The test sets 64 beforehand and the data gives 40, so
    // 64 means the fault was met before the width was applied, and 40 means after it.
    QTest::addColumn<int>("label_size");

    const QByteArray valid = Legacy_Data("2", "40", QByteArray());
    // The place markers take the missing node first and its parent second.
    const QString missing = QStringLiteral("ERR: Node '%1' is missing from node '%2' and not optional.");

    QTest::newRow("no image") << valid << false << QStringLiteral("Background image not found") << 64;
    // The message ends before the line number because the test compares only the beginning of the
    // error.
    QTest::newRow("not xml") << QByteArray("not xml") << true
                             << QStringLiteral("ERR: Reference file XML parse error at line ") << 64;
    QTest::newRow("wrong root") << QByteArray("<Other File_Version=\"1\"/>") << true
                                << QStringLiteral("ERR:  Identification 'Plotboard_Data' does not match 'Other'") << 64;
    QTest::newRow("no version") << QByteArray("<Plotboard_Data/>") << true
                                << QStringLiteral("ERR: The 'File_Version' attribute is missing.") << 64;
    QTest::newRow("no Item_Size") << QByteArray("<Plotboard_Data File_Version=\"1\"/>") << true
                                  << missing.arg("Item_Size", "Plotboard_Data") << 64;
    // Item_Size is complete here and Colors is empty, so the width of 40 is already in the
    // document when the missing Foreground ends the read.
    QTest::newRow("no Foreground, size applied")
        << QByteArray("<Plotboard_Data File_Version=\"1\"><Item_Size><Width>40</Width></Item_Size><Colors/>"
                      "</Plotboard_Data>")
        << true << missing.arg("Foreground", "Colors") << 40;
    QTest::newRow("empty ID_Text") << Legacy_Data(
        "2", "40",
        "<Item><ID>1</ID><ID_Text/><Border_Type>1</Border_Type><Position>1,1</Position>"
        "</Item>") << true << QStringLiteral("ERR: Node Text for 'ID_Text' is not optional.")
                                   << 40;
    QTest::newRow("no ID") << Legacy_Data("1", "40",
                                          "<Item><Border_Type>1</Border_Type><Position>1,1</Position>"
                                          "</Item>")
                           << true << missing.arg("ID", "Item") << 40;
    QTest::newRow("entity declarations")
        << Legacy_Data("1", "40", QByteArray()).replace("?>", "?><!DOCTYPE Plotboard_Data [<!ENTITY a \"aaaa\">]>")
        << true << QStringLiteral("XML entity declarations not allowed") << 64;
    // The same declaration under XML 1.1 has to give the same refusal, so the check may not depend
    // on the version in the first line.
    QTest::newRow("entity declarations behind version 1.1")
        << Legacy_Data("1", "40", QByteArray())
               .replace("version=\"1.0\"", "version=\"1.1\"")
               .replace("?>", "?><!DOCTYPE Plotboard_Data [<!ENTITY a \"aaaa\">]>")
        << true << QStringLiteral("XML entity declarations not allowed") << 64;
    // The elements are never closed, so the data is not well formed either. The expected message
    // demands that the depth is noticed before the missing closing tags are.
    QByteArray nested;
    for (int level = 0; level < 26000; ++level)
        nested += "<a>";
    QTest::newRow("26000 nested elements")
        << Legacy_Data("1", "40", nested) << true
        << QStringLiteral("ERR: Reference file XML nested deeper than 256 levels") << 64;
    // The 900 bytes taken from nested are 300 opening tags of 3 bytes, and 300 closing tags match
    // them, so depth is the only fault. The same closing tags also stand in a comment ahead of the
    // elements: a count that took them for real would start at -300 and never pass 256.
    QByteArray closing_tags;
    for (int level = 0; level < 300; ++level)
        closing_tags += "</a>";
    QTest::newRow("300 levels behind closing tags in a comment of the document type declaration")
        << Legacy_Data("1", "40", nested.left(900) + closing_tags)
               .replace("?>", "?><!DOCTYPE Plotboard_Data [ <!-- " + closing_tags + " --> ]>")
        << true << QStringLiteral("ERR: Reference file XML nested deeper than 256 levels") << 64;
    // The id is one more than the largest int, 2147483647. Its leading space is gone from the
    // message, and the good item before it does not lead to a page.
    QTest::newRow("ID beyond the int range")
        << Legacy_Data("1", "40", Legacy_Item("1", "1", "1,1") + Legacy_Item(" 2147483648", "1", "2,2")) << true
        << QStringLiteral("Item ID '2147483648' is beyond the integer range") << 40;
    // One less than the smallest int, -2147483648.
    QTest::newRow("ID below the int range")
        << Legacy_Data("2", "40",
                       "<Item><ID>-2147483649</ID><ID_Text>a</ID_Text><Border_Type>1</Border_Type>"
                       "<Position>1,1</Position></Item>")
        << true << QStringLiteral("Item ID '-2147483649' is beyond the integer range") << 40;
}

void TLegacyFileTest::Test_Failed_Read_Adds_No_Page_But_Keeps_The_Settings_Read()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, image);
    QFETCH(QString, message);
    QFETCH(int, label_size);

    d_document->Set_Label_Size(64);
    const QString base_name = Write_Legacy(data);
    QVERIFY(!base_name.isEmpty());
    if (!image)
        QVERIFY(QFile::remove(base_name + ".pbi"));

    const TRead read = Read(base_name, *d_document);
    QVERIFY(!read.whole);
    // Only the start is compared, so a message may go on with details; the full text is printed
    // when the check fails.
    QVERIFY2(read.error.startsWith(message), qPrintable(read.error));
    QCOMPARE(d_document->Data().Get_Page_Count(), 0);
    QCOMPARE(d_document->Get_Label_Size(), label_size);
}

void TLegacyFileTest::Test_Fifo_Is_Refused_Without_Waiting_data()
{
    // The suffixes are plain literals; Qt Test turns a const char pointer into a QString, which
    // matches this column.
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("message");
    // This message has no place marker, so the arg call in the test leaves it unchanged and Qt
    // merely prints a warning.
    QTest::newRow("image") << ".pbi" << QStringLiteral("Background image not found");
    QTest::newRow("data") << ".pbd" << QStringLiteral("ERR:  Cannot open file: '%1'.  Reason: Not a regular file");
}

void TLegacyFileTest::Test_Fifo_Is_Refused_Without_Waiting()
{
    QFETCH(QString, suffix);
    QFETCH(QString, message);
    // Both files are good at first, so the FIFO put in place of one of them is the only reason
    // left for a refusal.
    const QString base_name = Write_Legacy(Legacy_Data("1", "40", Legacy_Item("1", "1", "1,1")));
    QVERIFY(!base_name.isEmpty());
    // The regular file has to go first, since a FIFO cannot be made under a name that is taken.
    QVERIFY(QFile::remove(base_name + suffix));
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a read
    // that did not check the file type could hang here. The watchdog has to exist before the read
    // and outlive it.
    const TFifoWatchdog watchdog(base_name + suffix);
    QVERIFY(watchdog.Made());

    const TRead read = Read(base_name, *d_document);
    QVERIFY(!read.whole);
    // The whole message is compared here, with the file name filled in, and not just its start.
    QCOMPARE(read.error, message.arg(base_name + suffix));
    QVERIFY(!watchdog.Fired());
    QCOMPARE(d_document->Data().Get_Page_Count(), 0);
}

QTEST_MAIN(TLegacyFileTest)
#include "tst_legacyfile.moc"
