// Texts longer than the readers keep: every header line, page name and item
// text beyond max_text_length is cut when a document or a legacy document is
// read, never inside a surrogate pair, and the reader says which text it cut;
// an item text up to the bound, line breaks and all, comes back whole.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfields.h"
#include "documentfile.h"
#include "documentroundtrip.h"
#include "legacyfile.h"

namespace {

// Checks that over-long texts are cut and reported on reading, and that texts within the bound
// survive. The first test builds a document's bytes by hand, swaps one long text in, reads the
// file and compares all five texts and the warnings with a copy cut to the expected length. The
// legacy test does the same for a picture and data file pair. The last test saves a document with
// the program's own writer and reads it back. Lengths count UTF-16 units, so the character below
// counts as two.
const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// True only if the file opened and every byte was accepted. The QFile closes as it goes out of
// scope, so the content is flushed before a test opens the file again.
bool Write_File(const QString& file_name, const QByteArray& content)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QByteArray no_items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";

// One item of value 7, whose text is given.
QByteArray Items_Xml(const QString& text)
{
    // The text goes in unescaped, so it must not contain characters such as < or &. Id 3 and value
    // 7 differ on purpose of use: the expected warning names the item by 7, not by 3.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"><Item><Id>3</Id>"
           "<Value>7</Value><Text>"
           + text.toUtf8()
           + "</Text><Border_Type>2</Border_Type><Position>1.00,2.00</Position></Item></Plotboard_Data>";
}

// The texts of a document, in the order in which the file holds them.
struct TTexts
{
    // The defaults are short and all different, so a reader that swapped two texts or cut a
    // neighbour would fail the comparison.
    QString header_1 = QStringLiteral("Site");
    QString header_2 = QStringLiteral("Visit");
    QString name_1 = QStringLiteral("Front");
    QString name_2 = QStringLiteral("Back");
    QString item_text = QStringLiteral("Crack");
};

// The document of two pages without pictures whose second page holds the item.
QByteArray Document_Bytes(const TTexts& texts)
{
    // After the page count, each page gives three blocks in turn: name, picture (empty here) and
    // items. Headers and names pass through Latin-1, so a test text for them must fit that set;
    // only the item text, written as UTF-8, can carry the emoji.
    return Header(32, "#f79741", texts.header_1.toLatin1(), texts.header_2.toLatin1()) + Int32(2)
           + Block(texts.name_1.toLatin1()) + Block(QByteArray()) + Block(no_items) + Block(texts.name_2.toLatin1())
           + Block(QByteArray()) + Block(Items_Xml(texts.item_text));
}

// The text named by the place, as the given texts hold it.
QString& Text_At(TTexts& texts, const QString& place)
{
    // Returns a reference, so the caller can assign through it while the given texts live. A place
    // that matches none of the four names, such as "item", means the item text.
    if (place == QLatin1String("header 1"))
        return texts.header_1;
    if (place == QLatin1String("header 2"))
        return texts.header_2;
    if (place == QLatin1String("name 1"))
        return texts.name_1;
    if (place == QLatin1String("name 2"))
        return texts.name_2;
    return texts.item_text;
}

// Gathers what the reader produced in the same shape as the input. A missing page or item gives a
// null string, which differs from the non-empty text expected, so the comparison fails instead of
// the test crashing.
TTexts Texts_Of(const TDocument& document)
{
    TTexts texts;
    const TData& data = document.Data();
    const QList<int> page_ids = data.Get_Page_Ids();
    texts.header_1 = document.Get_Header_1();
    texts.header_2 = document.Get_Header_2();
    texts.name_1 = page_ids.size() > 0 ? data.Get_Page(page_ids.at(0))->name : QString();
    texts.name_2 = page_ids.size() > 1 ? data.Get_Page(page_ids.at(1))->name : QString();
    const TPageItem* page = page_ids.size() > 1 ? data.Get_Page(page_ids.at(1)) : nullptr;
    texts.item_text = page != nullptr && !page->data_items.empty() ? page->data_items.front().text : QString();
    return texts;
}

QString Cut_Warning(const QString& place)
{
    if (place.startsWith(QLatin1String("header")))
        return QStringLiteral("Header line %1 was longer than 1000 characters and has been cut.").arg(place.right(1));
    if (place.startsWith(QLatin1String("name")))
        return QStringLiteral("The name of page %1 was longer than 1000 characters and has been cut.")
            .arg(place.right(1));
    // Item 7 on page 2 is fixed by Items_Xml and by Document_Bytes, which puts the item on the
    // second page; change them together.
    return QStringLiteral("The text of item 7 on page 2 was longer than 1000 characters and has been cut.");
}

QByteArray Small_Png()
{
    QImage image(8, 6, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class TLongTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Document_Text_Beyond_The_Bound_Is_Cut_With_A_Warning_data();
    void Test_Document_Text_Beyond_The_Bound_Is_Cut_With_A_Warning();
    void Test_Legacy_Item_Text_Beyond_The_Bound_Is_Cut_With_A_Warning();
    void Test_Saved_Item_Text_Of_Lines_Up_To_The_Bound_Reads_Back_Whole_data();
    void Test_Saved_Item_Text_Of_Lines_Up_To_The_Bound_Reads_Back_Whole();
};

void TLongTextsTest::Test_Document_Text_Beyond_The_Bound_Is_Cut_With_A_Warning_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept_length");

    QTest::newRow("header line 1 of 2000 characters") << "header 1" << QString(2000, 'h') << 1000;
    QTest::newRow("header line 2 of 1001 characters") << "header 2" << QString(1001, 'h') << 1000;
    QTest::newRow("first page name of 2000 characters") << "name 1" << QString(2000, 'n') << 1000;
    // Exactly 1000 is still within the bound: nothing is cut and no warning is expected.
    QTest::newRow("second page name of 1000 characters") << "name 2" << QString(1000, 'n') << 1000;
    QTest::newRow("item text of 2000 characters") << "item" << QString(2000, 't') << 1000;
    QTest::newRow("item text of 1000 characters") << "item" << QString(1000, 't') << 1000;
    // The text has 999 + 2 + 2 = 1003 units. A cut at 1000 would keep only the first half of the
    // first emoji, so the whole pair must go and 999 remain.
    QTest::newRow("item text with a surrogate pair across the bound")
        << "item" << QString(999, 't') + emoji + emoji << 999;
    // 998 + 2 = 1000 units, so the pair ends just at the bound and stays.
    QTest::newRow("item text with a surrogate pair ending at the bound") << "item" << QString(998, 't') + emoji << 1000;
}

void TLongTextsTest::Test_Document_Text_Beyond_The_Bound_Is_Cut_With_A_Warning()
{
    QFETCH(QString, place);
    QFETCH(QString, text);
    QFETCH(int, kept_length);
    TTexts texts;
    Text_At(texts, place) = text;
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("long.plotsheet"));
    QVERIFY(Write_File(file_name, Document_Bytes(texts)));

    QFile file(file_name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    TDocument document;
    bool past_settings = false;
    QString error;
    QStringList warnings;
    QVERIFY2(TDocumentFile::Read(file, document, &past_settings, &error, &warnings), qPrintable(error));

    TTexts expected = texts;
    // For a text of 1000 or fewer units, left() returns it whole, so the same line serves the rows
    // that are not cut.
    Text_At(expected, place) = text.left(kept_length);
    const TTexts read = Texts_Of(document);
    QCOMPARE(read.header_1, expected.header_1);
    QCOMPARE(read.header_2, expected.header_2);
    QCOMPARE(read.name_1, expected.name_1);
    QCOMPARE(read.name_2, expected.name_2);
    QCOMPARE(read.item_text, expected.item_text);
    // Compares the whole list, so a second warning, or one for a text that was not cut, fails too.
    QCOMPARE(warnings, text.size() > 1000 ? QStringList({Cut_Warning(place)}) : QStringList());
}

// The legacy format's one page is page 1; only version 2 holds texts.
void TLongTextsTest::Test_Legacy_Item_Text_Beyond_The_Bound_Is_Cut_With_A_Warning()
{
    QTemporaryDir folder;
    // The base name has no extension: the picture and the data are written beside each other under
    // it, and the reader is given the base name alone.
    const QString base_name = folder.filePath(QStringLiteral("old"));
    const QByteArray long_text(2000, 'x');
    QVERIFY(Write_File(base_name + QStringLiteral(".pbi"), Small_Png()));
    QVERIFY(Write_File(base_name + QStringLiteral(".pbd"),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Plotboard_Data File_Version=\"2\">"
                       "<Item_Size><Width>40</Width></Item_Size><Colors><Foreground>#20a040</Foreground></Colors>"
                       "<Item><ID>12</ID><ID_Text>"
                           + long_text
                           + "</ID_Text><Border_Type>1</Border_Type><Position>1,1</Position></Item>"
                             "<Item><ID>13</ID><ID_Text>short</ID_Text><Border_Type>1</Border_Type>"
                             "<Position>2,2</Position></Item></Plotboard_Data>"));

    TDocument document;
    QString error;
    QStringList warnings;
    QVERIFY2(TLegacyFile::Read(base_name, document, &error, &warnings), qPrintable(error));
    // value(0) yields 0 for an empty list where at(0) would assert; the null check that follows
    // guards the uses of the page.
    const TPageItem* page = document.Data().Get_Page(document.Data().Get_Page_Ids().value(0));
    QVERIFY(page != nullptr);
    QCOMPARE(page->data_items.size(), std::size_t(2));
    QCOMPARE(page->data_items.at(0).text, QString(long_text.left(1000)));
    // The short item after the long one shows that reading goes on past a cut, and the single
    // warning expected below that it is not reported.
    QCOMPARE(page->data_items.at(1).text, QStringLiteral("short"));
    QCOMPARE(warnings,
             QStringList({"The text of item 12 on page 1 was longer than 1000 characters and has been cut."}));
}

void TLongTextsTest::Test_Saved_Item_Text_Of_Lines_Up_To_The_Bound_Reads_Back_Whole_data()
{
    QTest::addColumn<QString>("text");
    // The first part has 37 characters, and 37 + 163 = 200. The literal is split after \xBC
    // because the "c" that follows is a hex digit and would otherwise be taken into the escape.
    QTest::newRow("200 characters, a line break and a euro sign")
        << QString::fromUtf8("Wasserschaden K\xC3\xBC"
                             "che 200 \xE2\x82\xAC \xE2\x80\x93 dringend\n")
               + QString(163, 'w');
    // 200 lines of 5 characters make 1000; cut to 998 and followed by the emoji's two units, the
    // text ends exactly at the bound.
    QTest::newRow("1000 characters of lines") << QString("line\n").repeated(200).left(998) + emoji;
    // Fails if the text is trimmed or its blank line dropped on the way.
    QTest::newRow("line breaks at both ends and doubled") << QString("\nfirst\n\nlast\n");
    // An XML parser turns a literal carriage return and line feed into one line feed, so this row
    // passes only if the carriage return is written in a form that survives parsing.
    QTest::newRow("carriage return and line feed") << QString("one\r\ntwo");
}

void TLongTextsTest::Test_Saved_Item_Text_Of_Lines_Up_To_The_Bound_Reads_Back_Whole()
{
    QFETCH(QString, text);
    TDocument saved;
    const int page_id = saved.Data().Add_Page();
    TDataItem item;
    item.id = 1;
    item.value = 1;
    item.text = text;
    QVERIFY(saved.Data().Insert_Item(page_id, 0, item));
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("lines.plotsheet"));
    QString error;
    QVERIFY2(Write_Document_File(saved, file_name, &error), qPrintable(error));

    TDocument read;
    QStringList warnings;
    QVERIFY2(Read_Document_File(file_name, read, &error, &warnings), qPrintable(error));
    const TPageItem* page = read.Data().Get_Page(read.Data().Get_Page_Ids().value(0));
    QVERIFY(page != nullptr && page->data_items.size() == 1);
    QCOMPARE(page->data_items.front().text, text);
    QVERIFY(warnings.isEmpty());
}

// No GUI application is created. QImage works without one, whereas a QPixmap in these tests would
// need it.
QTEST_GUILESS_MAIN(TLongTextsTest)
#include "tst_longtexts.moc"
