// Names and header lines in any script: the document file's Latin-1 fields
// hold them with "?" for what Latin-1 cannot, the page's details in its
// items XML hold them whole, only where needed, and a read gives back what
// was typed unless another program has changed the Latin-1 field since.
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"

namespace {

// Has to stand before no_items, which is built from it: constants of one file are initialised in
// the order they are written.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// The items XML of a page without items or details. The tests compare saved files byte for byte,
// so it must match what a save writes down to the quotes and spaces.
const QByteArray no_items = declaration + "<Plotboard_Data File_Version=\"1\"/>";

// The details go in as they are, so the caller passes UTF-8 that is already well-formed XML.
QByteArray Items_With_Details(const QByteArray& details)
{
    return declaration + "<Plotboard_Data File_Version=\"1\"><Page_Details>" + details
           + "</Page_Details></Plotboard_Data>";
}

// Two pages without pictures or items.
void Build_Document(TDocument& document, const QString& first_name, const QString& second_name, const QString& header_1,
                    const QString& header_2)
{
    document.Set_Header_Lines(header_1, header_2);
    // Pages are named in the order they are added, so first_name belongs to index 0 and
    // second_name to index 1 of Name_Of_Page.
    document.Rename_Page(document.Data().Add_Page(), first_name);
    document.Rename_Page(document.Data().Add_Page(), second_name);
}

// The index is the page's position, not its id. Beyond the last page, value() gives id 0 instead
// of stopping the program.
QString Name_Of_Page(const TDocument& document, int index)
{
    return document.Data().Get_Page_Name(document.Data().Get_Page_Ids().value(index));
}

} // namespace

// The tests look at the format from two sides. Saved and Read pass a document through real files
// in d_folder, to show that texts survive the round trip; other tests put the expected or the
// incoming bytes together from Header, Int32 and Block, to fix what stands in the file and how a
// read weighs the Latin-1 fields against the details.
class TPageDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void Test_Names_And_Header_Lines_In_Any_Script_Read_Back_As_Typed_data();
    void Test_Names_And_Header_Lines_In_Any_Script_Read_Back_As_Typed();
    void Test_Latin1_Fields_Hold_The_Latin1_Form_And_The_Details_The_Whole_Text();
    void Test_Document_Of_Latin1_Texts_Has_No_Details();
    void Test_Latin1_Field_Changed_Since_Wins_Over_The_Details_data();
    void Test_Latin1_Field_Changed_Since_Wins_Over_The_Details();

private:
    QByteArray Saved(const TDocument& document);
    bool Read(const QByteArray& bytes, TDocument& document);

    std::unique_ptr<QTemporaryDir> d_folder;
};

// Runs before every row, not just every test, so each row has a folder of its own; replacing the
// old QTemporaryDir deletes its folder.
void TPageDetailsTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

// Returns no bytes if any step fails. A QSaveFile puts its content under the final name only at
// commit, so the file can be read back only after that.
QByteArray TPageDetailsTest::Saved(const TDocument& document)
{
    const QString file_name = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    QSaveFile file(file_name);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

bool TPageDetailsTest::Read(const QByteArray& bytes, TDocument& document)
{
    const QString file_name = d_folder->filePath(QStringLiteral("read.plotsheet"));
    QFile file(file_name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing writes out what is buffered, and opening again starts the read at the first byte.
    file.close();
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool past_settings = false;
    QString error;
    return TDocumentFile::Read(file, document, &past_settings, &error, nullptr);
}

void TPageDetailsTest::Test_Names_And_Header_Lines_In_Any_Script_Read_Back_As_Typed_data()
{
    QTest::addColumn<QString>("text");
    // The literal is in two parts because a hex escape takes in every hex digit that follows: the
    // "c" of "che" would otherwise become part of \xBC.
    QTest::newRow("euro sign and dash") << QString::fromUtf8("K\xC3\xBC"
                                                             "che 200 \xE2\x82\xAC \xE2\x80\x93 dringend");
    QTest::newRow("Japanese") << QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC");
    QTest::newRow("Greek") << QString::fromUtf8("\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1");
    // One character that a QString holds as two UTF-16 units.
    QTest::newRow("emoji beyond the basic plane") << QString::fromUtf8("Floor \xF0\x9F\x98\x80");
    // The Latin-1 form is "Why? ?", where only the second mark stands for a lost character; the
    // text read back must keep the first as typed.
    QTest::newRow("a question mark of its own") << QString::fromUtf8("Why? \xE2\x82\xAC");
}

void TPageDetailsTest::Test_Names_And_Header_Lines_In_Any_Script_Read_Back_As_Typed()
{
    QFETCH(QString, text);
    // Each of the four texts gets a different ending, so that a mix-up of fields on saving or
    // reading would show.
    TDocument saved;
    Build_Document(saved, text, text + QStringLiteral(" 2"), text + QStringLiteral(" line 1"),
                   text + QStringLiteral(" line 2"));

    TDocument read;
    QVERIFY(Read(Saved(saved), read));

    QCOMPARE(Name_Of_Page(read, 0), text);
    QCOMPARE(Name_Of_Page(read, 1), text + QStringLiteral(" 2"));
    QCOMPARE(read.Get_Header_1(), text + QStringLiteral(" line 1"));
    QCOMPARE(read.Get_Header_2(), text + QStringLiteral(" line 2"));
}

// The header lines go into the first page's details, beside its name; the
// second page's name is Latin-1 and needs none.
void TPageDetailsTest::Test_Latin1_Fields_Hold_The_Latin1_Form_And_The_Details_The_Whole_Text()
{
    TDocument document;
    // Matches the 32 in the expected header. The colour is not set, so the expected bytes hold the
    // one a new document has.
    document.Set_Label_Size(32);
    Build_Document(document, QString::fromUtf8("Euro \xE2\x82\xAC"), QString::fromUtf8("Caf\xC3\xA9"),
                   QStringLiteral("Site"), QString::fromUtf8("Visit \xE2\x80\x93 May"));

    const QByteArray first_details = "<Name>Euro \xE2\x82\xAC</Name><Header_2>Visit \xE2\x80\x93 May</Header_2>";
    // After the header and the page count, each page is three blocks: name, picture and items XML.
    // The empty block is the missing picture. The names are Latin-1, where the accented e is the
    // single byte E9, while the details are UTF-8.
    const QByteArray expected = Header(32, "#f79741", "Site", "Visit ? May") + Int32(2) + Block("Euro ?")
                                + Block(QByteArray()) + Block(Items_With_Details(first_details)) + Block("Caf\xE9")
                                + Block(QByteArray()) + Block(no_items);
    QCOMPARE(Saved(document), expected);
}

void TPageDetailsTest::Test_Document_Of_Latin1_Texts_Has_No_Details()
{
    TDocument document;
    document.Set_Label_Size(32);
    // The question mark here was typed, so a "?" in the field must not by itself bring details
    // into the file.
    Build_Document(document, QString::fromUtf8("Caf\xC3\xA9 ?"), QStringLiteral("Back"), QStringLiteral("Site"),
                   QString());

    const QByteArray expected = Header(32, "#f79741", "Site", "") + Int32(2) + Block("Caf\xE9 ?") + Block(QByteArray())
                                + Block(no_items) + Block("Back") + Block(QByteArray()) + Block(no_items);
    QCOMPARE(Saved(document), expected);
}

void TPageDetailsTest::Test_Latin1_Field_Changed_Since_Wins_Over_The_Details_data()
{
    QTest::addColumn<QByteArray>("latin1_name");
    QTest::addColumn<QByteArray>("latin1_header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    const QString euro = QString::fromUtf8("5 \xE2\x82\xAC");
    // The Latin-1 form of the details' text is "5 ?", the same as both fields, so the whole text
    // from the details is used.
    QTest::newRow("as written") << QByteArray("5 ?") << QByteArray("5 ?") << euro << euro;
    // "Hall" is not the Latin-1 form of the detailed name, so the field wins; the header still
    // matches and keeps its euro sign, as each field is judged on its own.
    QTest::newRow("name renamed") << QByteArray("Hall") << QByteArray("5 ?") << QString("Hall") << euro;
    // "6 ?" differs from "5 ?", so it is taken literally, question mark included.
    QTest::newRow("header changed") << QByteArray("5 ?") << QByteArray("6 ?") << euro << QString("6 ?");
}

void TPageDetailsTest::Test_Latin1_Field_Changed_Since_Wins_Over_The_Details()
{
    QFETCH(QByteArray, latin1_name);
    QFETCH(QByteArray, latin1_header);
    QFETCH(QString, name);
    QFETCH(QString, header);
    // The file is put together by hand so that its fields can disagree with its details, as they
    // do after another program's change.
    const QByteArray details = "<Name>5 \xE2\x82\xAC</Name><Header_1>5 \xE2\x82\xAC</Header_1>";
    const QByteArray bytes = Header(32, "#f79741", latin1_header, "") + Int32(1) + Block(latin1_name)
                             + Block(QByteArray()) + Block(Items_With_Details(details));

    TDocument read;
    QVERIFY(Read(bytes, read));
    QCOMPARE(Name_Of_Page(read, 0), name);
    QCOMPARE(read.Get_Header_1(), header);
}

QTEST_GUILESS_MAIN(TPageDetailsTest)
#include "tst_pagedetails.moc"
