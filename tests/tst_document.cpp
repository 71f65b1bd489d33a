/*
 * Drives a whole plotboard window through saving and opening its document file and checks the
 * bytes written, the document left in memory and the dialogs shown. Most tests build a document in
 * the window or assemble file bytes from Header, Int32, Block and the XML helpers below, then call
 * Save_To or Read directly, or go through File_Open, File_Save and File_SaveAs with a script that
 * answers the modal dialogs. The window and its temporary folder are made anew for each test run,
 * so tests share no state through them. One case needs a process-wide file size limit, so it
 * starts this same executable again, and main takes another branch when the environment variables
 * are set.
 */
#include <csignal>
#include <memory>

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <QtTest>

#include "documentbytes.h"
#include "documentcommands.h"
#include "exportcommands.h"
#include "fifowatchdog.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Set for the child process of the failing-write test: the file it saves to
// and the side of the noise image that makes the content large enough.
const char* const failing_write_variable = "PLOTBOARD_FAILING_WRITE";
const char* const failing_write_image_variable = "PLOTBOARD_FAILING_WRITE_IMAGE";

// The message the reader gives when the bytes end early, start with the wrong magic or hold a
// count that does not fit. A file that cannot be opened and items XML that is refused have
// messages of their own, so comparing with this one also shows where the reading stopped.
const QString invalid_file = QStringLiteral("Invalid file.");

// Wraps items in the XML envelope that forms the last block of a page record. The version is a
// parameter so that a test can pass "2" and have the reader refuse it. For a page without items
// the writer produces a self-closing root element instead, so Items_Xml("") can be read but does
// not equal the saved bytes.
QByteArray Items_Xml(const QByteArray& items, const QByteArray& version = "1")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"" + version + "\">" + items
           + "</Plotboard_Data>";
}

// Only the id and the value vary, as the tests count items by the one and derive the next number
// from the other. The long text test replaces the literal <Text>t</Text> in this result, so
// changing the text here would leave that test without its long text.
QByteArray Item_Xml(int id, int value)
{
    return "<Item><Id>" + QByteArray::number(id) + "</Id><Value>" + QByteArray::number(value)
           + "</Value><Text>t</Text><Border_Type>2</Border_Type><Position>1.00,2.00</Position></Item>";
}

// Encodes in memory with the default quality. The field by field test compares these bytes with
// the background block of a saved file, so they must match what saving writes, not merely decode
// to the same picture.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage Filled_Image(int width, int height, QRgb color)
{
    // A new QImage has undefined pixels, so the fill is what makes the content, and with it the
    // PNG, repeatable.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Pixels that do not compress, so that the PNG is several kilobytes.
QImage Noise_Image(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // The fixed seed gives the same picture in each run, so the size of the PNG does not vary from
    // run to run.
    quint32 state = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A linear congruential generator; the unsigned product wraps modulo 2^32 by
            // definition. The colours come from the upper bits because the low bits of such a
            // generator repeat after short periods, and a repeating pattern would compress. qRgb
            // keeps the low eight bits of each argument.
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(state >> 24, state >> 16, state >> 8));
        }
    return image;
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order declared, with
// init before and cleanup after each. The window and the folder, d_window and d_folder, are
// inherited from the fixture. A test may replace d_window to continue with a fresh window while
// the folder and its files stay.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

public:
    // The child process of the failing-write test: saves a document with a
    // file size limit that the new content exceeds and reports the outcome.
    static int Save_Beyond_File_Size_Limit(const QString& file_name, int image_side);

private slots:
    void init();
    void cleanup();

    void Test_Document_Without_Pages_Is_The_31_Byte_Example();
    void Test_Saved_Opened_And_Saved_Again_Gives_The_Same_Bytes();
    void Test_Saved_File_Is_The_Header_Then_One_Record_Per_Listed_Page();
    void Test_Reading_Renumbers_Pages_Keeps_Names_And_Texts_And_Continues_Numbering();
    void Test_Every_Truncation_Is_A_Complete_Read_Or_Invalid_File();
    // QTest calls the slot ending in _data first to fill the table, then runs the slot of the same
    // name once per row, with init and cleanup around each row. Both names must therefore change
    // together.
    void Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit_data();
    void Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit();
    void Test_Failure_Before_Clearing_Keeps_The_Modified_Flag_And_Applied_Settings();
    void Test_Cut_Off_Second_Record_Leaves_The_First_Page();
    void Test_Page_Count_Below_One_Is_A_Document_Without_Pages_data();
    void Test_Page_Count_Below_One_Is_A_Document_Without_Pages();
    void Test_Bytes_After_The_Last_Record_Are_Ignored();
    void Test_Items_Xml_Failure_Shows_Its_Message_In_The_Load_Failed_Box();
    void Test_Items_Nested_Too_Deep_Are_Refused_With_The_Reason();
    void Test_Fifo_Is_Refused_Without_Waiting();
    void Test_Background_That_Is_No_Image_Gives_A_Page_Without_Pixels_Named_At_The_Open();
    void Test_Page_Name_Is_Cut_At_A_Zero_Byte();
    void Test_Empty_Header_Lines_Keep_The_Dialog_Texts();
    void Test_Save_Of_A_Page_That_Cannot_Be_Stored_Keeps_File_Page_And_Flag_data();
    void Test_Save_Of_A_Page_That_Cannot_Be_Stored_Keeps_File_Page_And_Flag();
    void Test_Save_As_To_A_File_That_Cannot_Be_Opened_Keeps_The_Name_For_Later();
    void Test_Failing_Final_Write_Leaves_The_Old_File_Intact_data();
    void Test_Failing_Final_Write_Leaves_The_Old_File_Intact();
    void Test_Save_As_Sets_Name_Folder_And_Clears_Modified();
    void Test_Save_As_Cancelled_Changes_Nothing();
    void Test_Open_Answered_Cancel_Changes_Nothing();
    void Test_Open_Cancelled_Sets_The_Actions_By_The_Page_Count();
    void Test_Open_Sets_Name_Folder_And_Clears_Modified();
    void Test_Open_Names_The_Texts_It_Cut_In_One_Message();
    void Test_Failed_Open_Before_Clearing_Keeps_The_Document_And_Its_File_Name();
    void Test_Failed_Open_After_Clearing_Leaves_No_File_Name();

private:
    int Add_Page(const QImage& image, const QString& name);
    void Add_Item(int page_id, const TDataItem& item);
    void Build_Sample_Document();
    void Build_Kept_Document();
    void Verify_Kept_Document();
    QStringList Page_Names() const;
    QString Temporary_File(const QString& name) const;
};

void TPlotboardTest::init()
{
    // When this check fails in init, QTest does not run the test function, so the tests can use
    // the window and the folder without checking them again.
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// Only forms the path inside the test's folder; nothing is created, so a test can also ask for a
// file that must not exist.
QString TPlotboardTest::Temporary_File(const QString& name) const
{
    return d_folder->filePath(name);
}

int TPlotboardTest::Add_Page(const QImage& image, const QString& name)
{
    // The page goes into the data first because the list entry and the name both need the id it
    // returns. A page without an entry would be absent from the page list, whose order decides the
    // order of records in the file.
    const int page_id = d_window->d_data.Add_Page(image);
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_document.Rename_Page(page_id, name);
    return page_id;
}

void TPlotboardTest::Add_Item(int page_id, const TDataItem& item)
{
    Add_Item_To_Page(d_window->d_data, page_id, item);
}

// Gives the names in the order of the page list, not in the order the pages were added; the two
// differ once a page has been moved.
QStringList TPlotboardTest::Page_Names() const
{
    QStringList names;
    for (const int page_id : d_window->d_page_widget->Get_Page_Ids())
        names.append(d_window->d_page_widget->Get_Page_Name(page_id));
    return names;
}

// Three pages, the middle one of the page list without background, items
// with every outline and texts that need escaping or lie outside Latin-1;
// the last page added was dragged to the top of the page list.
void TPlotboardTest::Build_Sample_Document()
{
    d_window->d_session->Set_Label_Size(40);
    d_window->d_document.Set_Label_Color(QColor(QStringLiteral("#123abc")));
    // The accented e exists in Latin-1 and survives saving, while the euro sign does not and comes
    // back as a question mark. The page names below hold the same two kinds of character.
    d_window->d_document.Set_Header_Lines(QStringLiteral("Report caf\u00e9"), QStringLiteral("Cost \u20ac 5"));

    const int first = Add_Page(Filled_Image(5, 4, qRgb(200, 30, 30)), QStringLiteral("Premi\u00e8re"));
    Add_Item(first, Make_Item(11, 3, QStringLiteral("<"), Border_Square, QPointF(1, 2)));
    Add_Item(first, Make_Item(12, 9, QStringLiteral("& \"quoted\" 'single'"), Border_Ellipse, QPointF(2.5, 3.25)));

    const int second = Add_Page(QImage(), QStringLiteral("Euro \u20ac"));
    // Item texts travel as UTF-8 XML, so unlike page names and header lines they keep the euro
    // sign and even a character outside the 16-bit range, which QString holds as a surrogate pair.
    Add_Item(second, Make_Item(21, 4, QStringLiteral("\u00e9\u20ac\U0001F600"), Border_Triangle, QPointF(0, 0)));
    Add_Item(second, Make_Item(22, 1, QString(), Border_Diamond, QPointF(-3, 4)));
    Add_Item(second, Make_Item(23, 2, QStringLiteral("plain"), Border_None, QPointF(5, 5)));

    QImage translucent(3, 3, QImage::Format_ARGB32);
    // Half transparent, so that the reading test can tell whether the alpha channel survives the
    // PNG.
    translucent.fill(qRgba(10, 200, 90, 128));
    Add_Page(translucent, QStringLiteral("Last"));

    // Emitting the widget's signal takes the path of a drag without mouse events. With pages 1, 2
    // and 3 in order of creation, the list now reads 3, 1, 2, so a writer that followed the ids
    // instead of the list would be noticed.
    emit d_window->d_page_widget->Move_Requested(d_window->d_data.Get_Page_Ids().at(2), 0);
    d_window->d_session->Show_Page(first);
    // A failed QCOMPARE normally leaves only this helper: the test is recorded as failed, but its
    // body goes on after the call.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), first);
}

// The document that a refused or cancelled operation must leave alone; Verify_Kept_Document checks
// the same names, file name and flag, so the two change together. The path is only compared, so it
// need not exist. The modified flag also makes File_Open ask about saving first, which is why the
// scripts of such tests begin with an answer to that question.
void TPlotboardTest::Build_Kept_Document()
{
    Add_Page(Filled_Image(4, 4, qRgb(1, 2, 3)), QStringLiteral("Kept A"));
    Add_Page(QImage(), QStringLiteral("Kept B"));
    d_window->d_session->Set_File_Name(QStringLiteral("/kept/name.plotsheet"));
    d_window->d_session->Mark_Modified();
}

void TPlotboardTest::Verify_Kept_Document()
{
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Kept A"), QStringLiteral("Kept B")}));
    QCOMPARE(d_window->d_session->File_Name(), QStringLiteral("/kept/name.plotsheet"));
    QCOMPARE(d_window->d_session->Is_Modified(), true);
}

void TPlotboardTest::Test_Document_Without_Pages_Is_The_31_Byte_Example()
{
    const QString file_name = Temporary_File(QStringLiteral("empty.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());
    // One field per line: 4 bytes of magic, 4 for the label size 32, 4 for the colour's length and
    // its 7 characters, two empty header lines of 4 bytes each and a page count of 4. That is 4 +
    // 4 + 4 + 7 + 4 + 4 + 4 = 31. Integers have their low byte first, so 20000000 is 32.
    QCOMPARE(File_Bytes(file_name), QByteArray::fromHex("62600100"
                                                        "20000000"
                                                        "07000000"
                                                        "23663739373431"
                                                        "00000000"
                                                        "00000000"
                                                        "00000000"));

    // Moves the numbering away from its starting value, so that the 1 found after reading shows a
    // reset and not merely an untouched default.
    d_window->d_document.Set_Next_Value(17);
    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_data.Get_Page_Count(), 0);
    QVERIFY(d_window->d_page_widget->Get_Page_Ids().isEmpty());
    QCOMPARE(d_window->d_document.Get_Next_Value(), 1);
    // Both header lines in the file are empty, and in that case reading does not create the header
    // dialog.
    QVERIFY(!d_window->findChild<TReportHeaderDialog*>());
}

void TPlotboardTest::Test_Saved_Opened_And_Saved_Again_Gives_The_Same_Bytes()
{
    Build_Sample_Document();
    const QString first_file = Temporary_File(QStringLiteral("first.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(first_file).Is_Done());
    // Page 1 was shown before saving while page 3 heads the list, so writing the records must not
    // change the page on view.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);

    // A new window ensures that the second file comes from what was read and not from state left
    // over in memory. The euro signs that Latin-1 cannot hold are already question marks in the
    // first file, so the second save loses nothing more and the bytes can be equal.
    d_window = std::make_unique<TPlotboard>();
    QVERIFY(d_window->d_document_commands->Read(first_file).Is_Done());
    const QString second_file = Temporary_File(QStringLiteral("second.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(second_file).Is_Done());
    QCOMPARE(File_Bytes(second_file), File_Bytes(first_file));
}

// The file assembled field by field: settings, header lines, page count,
// then name, PNG and items XML of each page in the page list's order.
void TPlotboardTest::Test_Saved_File_Is_The_Header_Then_One_Record_Per_Listed_Page()
{
    d_window->d_session->Set_Label_Size(24);
    d_window->d_document.Set_Label_Color(QColor(QStringLiteral("#0a0b0c")));
    d_window->d_document.Set_Header_Lines(QStringLiteral("North"), QString());
    const QImage picture = Filled_Image(6, 5, qRgb(9, 120, 240));
    const int first = Add_Page(picture, QStringLiteral("With picture"));
    Add_Item(first, Make_Item(3, 8, QStringLiteral("a&b"), Border_Square, QPointF(1.5, -2)));
    Add_Item(first, Make_Item(4, 9, QString(), Border_None, QPointF(100, 200.25)));
    const int second = Add_Page(QImage(), QStringLiteral("Bare"));
    // Puts the page added last at the top, so the expected bytes have "Bare" before "With picture"
    // although its id is the higher one.
    emit d_window->d_page_widget->Move_Requested(second, 0);
    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({second, first}));

    const QString file_name = Temporary_File(QStringLiteral("fields.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());

    // Fixes the writer's exact form: no white space between elements, the ampersand escaped, an
    // empty text as a pair of tags and coordinates with two decimals, so 1.5 becomes 1.50 and -2
    // becomes -2.00.
    const QByteArray items = "<Item><Id>3</Id><Value>8</Value><Text>a&amp;b</Text><Border_Type>1</Border_Type>"
                             "<Position>1.50,-2.00</Position></Item><Item><Id>4</Id><Value>9</Value><Text></Text>"
                             "<Border_Type>0</Border_Type><Position>100.00,200.25</Position></Item>";
    // "Bare" has no background, which is stored as a block of length zero and not left out; its
    // items are the self-closing root element, so each record keeps the same three blocks.
    const QByteArray expected =
        Header(24, "#0a0b0c", "North", "") + Int32(2) + Block("Bare") + Block(QByteArray())
        + Block("<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>")
        + Block("With picture") + Block(Png(picture)) + Block(Items_Xml(items));
    QCOMPARE(File_Bytes(file_name), expected);
}

void TPlotboardTest::Test_Reading_Renumbers_Pages_Keeps_Names_And_Texts_And_Continues_Numbering()
{
    Build_Sample_Document();
    const QString file_name = Temporary_File(QStringLiteral("sample.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());

    d_window = std::make_unique<TPlotboard>();
    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    TPlotboard& window = *d_window;

    // Ids are not stored: pages are numbered from 1 in file order. The page that had id 3 was at
    // the top when saving and is now page 1, which is why "Last" is looked up under 1 below.
    QCOMPARE(window.d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(Page_Names(),
             QStringList({QStringLiteral("Last"), QStringLiteral("Premi\u00e8re"), QStringLiteral("Euro ?")}));
    QCOMPARE(window.d_settings_widget->Get_Label_Size(), 40);
    QCOMPARE(window.d_settings_widget->Get_Color().name(), QStringLiteral("#123abc"));
    // The dialog exists here because the file has header lines that are not empty. Checking the
    // pointer first stops the test before the next lines use it.
    QVERIFY(window.findChild<TReportHeaderDialog*>());
    QCOMPARE(window.findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QStringLiteral("Report caf\u00e9"));
    QCOMPARE(window.findChild<TReportHeaderDialog*>()->Get_Header_2_Text(), QStringLiteral("Cost ? 5"));
    // The sample's highest item value is 9, on another page than the last one read, so numbering
    // continues at 10 across all pages and does not follow the last page alone.
    QCOMPARE(window.d_document.Get_Next_Value(), 10);
    // The first page read is selected and shown.
    QCOMPARE(window.d_session->Shown_Page_Id(), 1);
    QCOMPARE(window.d_page_widget->findChild<QListWidget*>()->currentRow(), 0);

    const TPageItem* last = window.d_data.Get_Page(1);
    // The decoder chooses the image format, so the picture is converted before the pixel is
    // compared. ARGB32 stores colours without premultiplying them, which keeps 10, 200, 90 exact
    // at alpha 128.
    QCOMPARE(last->picture.Image().convertToFormat(QImage::Format_ARGB32).pixel(1, 1), qRgba(10, 200, 90, 128));
    QVERIFY(last->data_items.empty());

    const TPageItem* premiere = window.d_data.Get_Page(2);
    QCOMPARE(premiere->picture.Image().size(), QSize(5, 4));
    QCOMPARE(premiere->data_items.size(), std::size_t(2));
    QCOMPARE(premiere->data_items[0].text, QStringLiteral("<"));
    QCOMPARE(window.d_session->Is_Selected(premiere->data_items[0].id), false);
    QCOMPARE(premiere->data_items[1].text, QStringLiteral("& \"quoted\" 'single'"));
    QCOMPARE(premiere->data_items[1].position, QPointF(2.5, 3.25));

    const TPageItem* euro = window.d_data.Get_Page(3);
    // A background block of length zero gives a page with a null picture, and the read still
    // succeeds.
    QVERIFY(euro->picture.Is_Null());
    QCOMPARE(euro->data_items.size(), std::size_t(3));
    const TDataItem first = euro->data_items[0];
    // Unlike page ids, item ids are taken from the file as they are.
    QCOMPARE(first.id, 21);
    QCOMPARE(first.value, 4);
    QCOMPARE(first.text, QStringLiteral("\u00e9\u20ac\U0001F600"));
    QCOMPARE(first.border_type, int(Border_Triangle));
    QCOMPARE(euro->data_items[1].border_type, int(Border_Diamond));
    QCOMPARE(euro->data_items[1].position, QPointF(-3, 4));
}

void TPlotboardTest::Test_Every_Truncation_Is_A_Complete_Read_Or_Invalid_File()
{
    Build_Sample_Document();
    const QString file_name = Temporary_File(QStringLiteral("whole.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());
    const QByteArray whole = File_Bytes(file_name);
    const QString cut_name = Temporary_File(QStringLiteral("cut.plotsheet"));

    // Cuts at each length from no bytes to the whole file, so each field boundary and each
    // position inside a field is tried, and the last round shows that the uncut file is accepted.
    // One window serves all rounds, so a read also has to cope with the pages an earlier, partly
    // successful read left behind.
    for (int size = 0; size <= whole.size(); ++size) {
        QVERIFY(Write_File(cut_name, whole.left(size)));
        // Without this, the message from the round before would satisfy the comparison even if the
        // current read failed without setting one.
        d_window->d_document_commands->Last_Error().clear();
        const bool read = d_window->d_document_commands->Read(cut_name).Is_Done();
        if (size == whole.size()) {
            QVERIFY(read);
            QCOMPARE(d_window->d_data.Get_Page_Count(), 3);
        } else {
            QVERIFY2(!read, qPrintable(QStringLiteral("cut at %1").arg(size)));
            QCOMPARE(d_window->d_document_commands->Last_Error(), invalid_file);
        }
    }
}

void TPlotboardTest::Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // True where the failure comes before the reader clears the old document. The border is the
    // end of the second header line: a file damaged up to there costs the user nothing, while one
    // damaged from the page count on has already replaced the document.
    QTest::addColumn<bool>("document_kept");
    // Pages present after the failed read. In the rows that keep the document this is 2, the pages
    // of the kept document; in the others it is the number of complete records before the damage.
    QTest::addColumn<int>("pages_left");

    // 27 bytes: magic at 0, label size at 4, colour length at 8, the colour's 7 characters at 12,
    // then the two header line lengths at 19 and 23. The cuts below follow from this: 7 ends
    // inside the label size, 10 inside the colour length and 14 after two characters of the
    // colour.
    const QByteArray header = Header(50, "#00ff00", "", "");
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1)));
    // The largest signed 32-bit number. As a length it must be refused by comparison with the
    // bytes that remain, without an overflowing sum or an attempt to allocate that much.
    const int huge = 2147483647;

    QTest::newRow("empty file") << QByteArray() << true << 2;
    QTest::newRow("7 bytes") << header.left(7) << true << 2;
    QTest::newRow("wrong magic") << Int32(90211) + header.mid(4) + Int32(0) << true << 2;
    QTest::newRow("magic of other byte order")
        << QByteArray::fromHex("00016062") + header.mid(4) + Int32(0) << true << 2;
    QTest::newRow("colour count missing") << header.left(8) << true << 2;
    QTest::newRow("colour count cut") << header.left(10) << true << 2;
    QTest::newRow("colour cut") << header.left(14) << true << 2;
    QTest::newRow("negative colour count") << Int32(90210) + Int32(50) + Int32(-1) + QByteArray(20, 'x') << true << 2;
    QTest::newRow("colour count of 2^31-1")
        << Int32(90210) + Int32(50) + Int32(huge) + QByteArray(20, 'x') << true << 2;
    QTest::newRow("header line 2 cut") << header.left(header.size() - 1) << true << 2;
    // Replaces the last four bytes, the length of the second header line, and leaves all the
    // fields before it valid.
    QTest::newRow("negative header count")
        << Header(50, "#00ff00", "", "").left(header.size() - 4) + Int32(-5) << true << 2;
    QTest::newRow("page count missing") << header << false << 0;
    QTest::newRow("page count cut") << header + Int32(1).left(3) << false << 0;
    // The count itself is accepted however large it is. The first record is complete and becomes a
    // page; the failure comes only when the second one is missing, so one page is left.
    QTest::newRow("page count 2^31-1") << header + Int32(huge) + record << false << 1;
    QTest::newRow("name count of 2^31-1") << header + Int32(1) + Int32(huge) + "P" << false << 0;
    QTest::newRow("negative name count") << header + Int32(1) + Int32(-2) + "PP" << false << 0;
    QTest::newRow("negative background size") << header + Int32(1) + Block("P") + Int32(-1) + Block("x") << false << 0;
    QTest::newRow("background size of 2^31-1")
        << header + Int32(1) + Block("P") + Int32(huge) + Block("x") << false << 0;
    QTest::newRow("items size of 2^31-1")
        << header + Int32(1) + Block("P") + Block("") + Int32(huge) + "<" << false << 0;
    // Written as -huge - 1 because 2147483648 does not fit an int, so the value cannot be written
    // as a negated literal of that type.
    QTest::newRow("items size of -2^31") << header + Int32(1) + Block("P") + Block("") + Int32(-huge - 1) << false << 0;
    QTest::newRow("second record missing") << header + Int32(2) + record << false << 1;
}

void TPlotboardTest::Test_Reader_Fails_At_The_First_Field_That_Does_Not_Fit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, document_kept);
    QFETCH(int, pages_left);

    Build_Kept_Document();
    const QString file_name = Temporary_File(QStringLiteral("damaged.plotsheet"));
    QVERIFY(Write_File(file_name, bytes));
    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), invalid_file);
    if (document_kept) {
        Verify_Kept_Document();
    } else {
        QCOMPARE(d_window->d_data.Get_Page_Count(), pages_left);
        QCOMPARE(d_window->d_page_widget->Get_Page_Ids().size(), pages_left);
        // Once the old document is cleared, its name must go too; otherwise the next save would
        // put the partial content over the file of the old document.
        QCOMPARE(d_window->d_session->File_Name(), QString());
        QCOMPARE(d_window->d_session->Is_Modified(), false);
    }
}

void TPlotboardTest::Test_Failure_Before_Clearing_Keeps_The_Modified_Flag_And_Applied_Settings()
{
    Build_Kept_Document();
    // Building the kept document sets the flag. Here it is cleared, so the test would notice a
    // failed read that sets it, which the tests starting from a modified document cannot.
    d_window->d_session->Mark_Saved();
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    // The label size and colour end at byte 19, the length of the first line at 23 and its 8
    // characters at 31. Cutting at 30 removes the last character of "Line one", so the settings
    // are complete while the header lines are not.
    QVERIFY(Write_File(file_name, Header(50, "#00ff00", "Line one", "Line two").left(30)));

    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), invalid_file);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_session->File_Name(), QStringLiteral("/kept/name.plotsheet"));
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
    // What was applied before the failure stays applied.
    QCOMPARE(d_window->d_settings_widget->Get_Label_Size(), 50);
    QCOMPARE(d_window->d_settings_widget->Get_Color().name(), QStringLiteral("#00ff00"));

    // Here opening fails before any field is read, so the message is a different one and the
    // document stays as it was.
    QVERIFY(!d_window->d_document_commands->Read(Temporary_File(QStringLiteral("missing.plotsheet"))).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), QStringLiteral("Cannot open file for reading"));
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
}

void TPlotboardTest::Test_Cut_Off_Second_Record_Leaves_The_First_Page()
{
    const QByteArray first = Block("First") + Block(Png(Filled_Image(2, 2, qRgb(9, 9, 9))))
                             + Block(Items_Xml(Item_Xml(1, 5) + Item_Xml(2, 6)));
    const QByteArray second = Block("Second") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(3, 7)));
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    // The second record lacks only the last 3 bytes of its items block. Its name and background
    // are complete, but a record becomes a page only when all of its blocks fit, so the list ends
    // with "First".
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(2) + first + second.left(second.size() - 3)));

    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), invalid_file);
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("First")}));
    QCOMPARE(d_window->d_data.Get_Page(1)->data_items.size(), std::size_t(2));
}

void TPlotboardTest::Test_Page_Count_Below_One_Is_A_Document_Without_Pages_data()
{
    QTest::addColumn<int>("page_count");

    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-2^31") << -2147483647 - 1;
}

void TPlotboardTest::Test_Page_Count_Below_One_Is_A_Document_Without_Pages()
{
    QFETCH(int, page_count);

    Build_Kept_Document();
    const QString file_name = Temporary_File(QStringLiteral("nopages.plotsheet"));
    // The block after the count would be the start of a record if the reader took a negative count
    // for a page to read. All three counts must succeed as a document without pages.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(page_count) + Block("ignored")));
    d_window->d_document.Set_Next_Value(17);

    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_data.Get_Page_Count(), 0);
    QVERIFY(d_window->d_page_widget->Get_Page_Ids().isEmpty());
    QCOMPARE(d_window->d_document.Get_Next_Value(), 1);
}

void TPlotboardTest::Test_Bytes_After_The_Last_Record_Are_Ignored()
{
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 2147483647)));
    const QString file_name = Temporary_File(QStringLiteral("trailing.plotsheet"));
    // With a page count of 1 the reader stops after the record. The -1 that follows would be an
    // invalid length if it were read as the start of another one.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record + Int32(-1) + "rest"));

    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("P")}));
    // The largest value there is: the numbering stays there, not overflowing.
    QCOMPARE(d_window->d_document.Get_Next_Value(), 2147483647);
}

void TPlotboardTest::Test_Items_Xml_Failure_Shows_Its_Message_In_The_Load_Failed_Box()
{
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1), "2"));
    const QString file_name = Temporary_File(QStringLiteral("version.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    // Must come before the call that causes the warning. QTest then also fails the test if the
    // warning never appears, so this line checks the message as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, "version not recognized");
    TModalScript script;
    TBoxSeen seen;
    // The steps are queued beforehand because File_Open does not return while its dialogs are
    // open. The new window is unmodified, so no question about saving comes first and the file
    // dialog is the first step.
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Error Loading Data")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">The Plotboard file cannot be loaded<")));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("XML Version not recognized")),
             qPrintable(seen.informative_text));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.default_button, QMessageBox::Ok);
    // The page whose items failed stays, without selection, and the partly
    // read file is not the document's file.
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
    QCOMPARE(d_window->d_session->File_Name(), QString());
    QVERIFY(d_window->d_action_save->isEnabled());
}

void TPlotboardTest::Test_Items_Nested_Too_Deep_Are_Refused_With_The_Reason()
{
    QByteArray nested;
    // None of these elements is closed, so the XML is malformed as well. The depth message
    // expected below shows that the reader gives up at 256 levels and does not work through all
    // 26000 first.
    for (int level = 0; level < 26000; ++level)
        nested += "<a>";
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(nested));
    const QString file_name = Temporary_File(QStringLiteral("nested.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(),
             QStringLiteral("ERR: Reference data XML nested deeper than 256 levels"));
    // As with the wrong version, the page exists by the time its items are parsed, so it stays
    // although the read fails.
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
}

void TPlotboardTest::Test_Fifo_Is_Refused_Without_Waiting()
{
    Build_Kept_Document();
    const QString file_name = Temporary_File(QStringLiteral("fifo.plotsheet"));
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and here
    // none would. The watchdog has to exist before the read, and Fired still being false
    // afterwards shows that the read returned on its own.
    const TFifoWatchdog watchdog(file_name);
    QVERIFY(watchdog.Made());

    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), QStringLiteral("Cannot open file for reading"));
    QVERIFY(!watchdog.Fired());
    Verify_Kept_Document();
}

void TPlotboardTest::Test_Background_That_Is_No_Image_Gives_A_Page_Without_Pixels_Named_At_The_Open()
{
    // The block's length is right and only its content is no picture, so the file's structure is
    // intact. The read therefore counts as done and the user gets a message, instead of the whole
    // document being refused.
    const QByteArray record = Block("P") + Block("not an image at all") + Block(Items_Xml(Item_Xml(1, 1)));
    const QString file_name = Temporary_File(QStringLiteral("noimage.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    TModalScript script;
    TBoxSeen box;
    // Read itself shows the message box, even when called without File_Open, so its answer has to
    // be ready before the call.
    script.Answer_Box(QMessageBox::Ok, &box);
    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(box.informative_text.contains(QStringLiteral("The picture of page 1")));
    QVERIFY(box.informative_text.contains(QStringLiteral("cannot be shown (not a picture)")));
    QVERIFY(d_window->d_data.Get_Page_Image(1).isNull());
    QCOMPARE(d_window->d_data.Get_Page(1)->data_items.size(), std::size_t(1));
}

void TPlotboardTest::Test_Page_Name_Is_Cut_At_A_Zero_Byte()
{
    // The explicit length 5 keeps the bytes after the zero, which a plain literal would lose. The
    // block counts all five bytes, and the reader must step over all of them to find the next
    // block, although only "Ab" becomes the name.
    const QByteArray record = Block(QByteArray("Ab\0cd", 5)) + Block(QByteArray()) + Block(Items_Xml(""));
    const QString file_name = Temporary_File(QStringLiteral("zero.plotsheet"));
    // The same rule for the colour: 10 bytes are stored and the 7 before the zero are used.
    QVERIFY(Write_File(file_name, Header(32, QByteArray("#ff0000\0zz", 10), "", "") + Int32(1) + record));

    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Ab")}));
    QCOMPARE(d_window->d_settings_widget->Get_Color().name(), QStringLiteral("#ff0000"));
}

void TPlotboardTest::Test_Empty_Header_Lines_Keep_The_Dialog_Texts()
{
    const QString with_lines = Temporary_File(QStringLiteral("lines.plotsheet"));
    const QString without_lines = Temporary_File(QStringLiteral("nolines.plotsheet"));
    QVERIFY(Write_File(with_lines, Header(32, "#f79741", "Top", "") + Int32(0)));
    QVERIFY(Write_File(without_lines, Header(32, "#f79741", "", "") + Int32(0)));

    QVERIFY(d_window->d_document_commands->Read(with_lines).Is_Done());
    // The second file has two empty lines, which are taken as nothing to apply, so "Top" from the
    // first file remains. Apart from the first line both files have the same content.
    QVERIFY(d_window->d_document_commands->Read(without_lines).Is_Done());
    QVERIFY(d_window->findChild<TReportHeaderDialog*>());
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QStringLiteral("Top"));
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_2_Text(), QString());

    const QString saved = Temporary_File(QStringLiteral("saved.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(saved).Is_Done());
    // The kept line also belongs to the document and not just to the dialog: saving writes "Top"
    // again, which gives the bytes of the first file although the second was read last.
    QCOMPARE(File_Bytes(saved), File_Bytes(with_lines));
}

// The second page holds what the file cannot store: a text XML cannot hold,
// or a background wider than the PNG encoder takes (libpng refuses more than
// a million pixels a row).
void TPlotboardTest::Test_Save_Of_A_Page_That_Cannot_Be_Stored_Keeps_File_Page_And_Flag_data()
{
    QTest::addColumn<QImage>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");

    // U+0001 is not allowed in XML 1.0, not even as a character reference, so escaping cannot help
    // and the writer has to report the text.
    QTest::newRow("text XML cannot hold") << QImage() << QStringLiteral("bad\u0001text")
                                          << QStringLiteral("ERR:  Cannot write node 'Text' with data 'bad\u0001text'");
    // One pixel over the limit in width; a height of 1 keeps the picture in memory small.
    QTest::newRow("background PNG cannot encode")
        << Filled_Image(1000001, 1, qRgb(0, 0, 0)) << QStringLiteral("fine")
        << QStringLiteral("Cannot save the background of page \"Two\": the picture of 1000001 x 1 pixels "
                          "cannot be encoded as PNG (Unknown error)");
}

void TPlotboardTest::Test_Save_Of_A_Page_That_Cannot_Be_Stored_Keeps_File_Page_And_Flag()
{
    QFETCH(QImage, background);
    QFETCH(QString, text);
    QFETCH(QString, detail);

    const int first = Add_Page(Filled_Image(2, 2, qRgb(0, 0, 0)), QStringLiteral("One"));
    const int second = Add_Page(background, QStringLiteral("Two"));
    Add_Item(second, Make_Item(1, 1, text, Border_None, QPointF()));
    // The first page is on view and can be stored, so the failure comes from a page the user is
    // not looking at. The view must still be on the first page afterwards.
    d_window->d_session->Show_Page(first);
    const QString file_name = Temporary_File(QStringLiteral("kept.plotsheet"));
    QVERIFY(Write_File(file_name, "old content"));
    d_window->d_session->Set_File_Name(file_name);
    d_window->d_session->Mark_Modified();

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    // The document has a file name, so no file dialog opens and the error box is the only scripted
    // step.
    d_window->File_Save();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Error Saving Data")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">The Plotboard file cannot be saved.<")));
    // The box text is markup, so the reason is compared in its escaped form; the quotes around the
    // page name would not match otherwise.
    QVERIFY2(seen.informative_text.contains(detail.toHtmlEscaped()), qPrintable(seen.informative_text));
    QVERIFY(seen.informative_text.contains(QDir::toNativeSeparators(file_name)));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(File_Bytes(file_name), QByteArray("old content"));
    // Besides the old content being unchanged, no second file may be left next to it by the failed
    // attempt.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList({QStringLiteral("kept.plotsheet")}));
    QCOMPARE(d_window->d_session->Shown_Page_Id(), first);
    QCOMPARE(d_window->d_session->Is_Modified(), true);
}

void TPlotboardTest::Test_Save_As_To_A_File_That_Cannot_Be_Opened_Keeps_The_Name_For_Later()
{
    // The folder is never created, so opening the file for writing fails whatever the user's
    // permissions are.
    const QString file_name = Temporary_File(QStringLiteral("missing_folder/doc.plotsheet"));
    d_window->d_session->Mark_Modified();

    TModalScript script;
    TBoxSeen seen;
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_SaveAs();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY2(seen.informative_text.contains(QStringLiteral("Cannot open file for writing: ")),
             qPrintable(seen.informative_text));
    QVERIFY(seen.informative_text.contains(QDir::toNativeSeparators(file_name)));
    // The chosen name and folder are kept although nothing was written, so a later save goes to
    // the same place without asking. The document stays modified, since its content is not on
    // disk.
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), true);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), Temporary_File(QStringLiteral("missing_folder")));
}

int TPlotboardTest::Save_Beyond_File_Size_Limit(const QString& file_name, int image_side)
{
    // Runs in the child before any QTest object exists, so it makes its own window in place of the
    // fixture's. The page is prepared before the limit is set, which leaves only the saving to run
    // under it.
    TPlotboard window;
    const int page_id = window.d_data.Add_Page(Noise_Image(image_side));
    window.d_page_widget->Add_Page_Entry(page_id);
    window.d_session->Set_File_Name(file_name);
    window.d_session->Mark_Modified();

    // Writing past the limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are the same, 4096 bytes, and hold for the entire process until it ends.
    // This is why the case cannot run inside the test process, where later tests would be unable
    // to write larger files.
    const rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    window.File_Save();

    QTextStream out(stdout);
    // The parent compares these lines literally, including the line breaks, so their wording must
    // change together with the checks there.
    out << "modified=" << (window.d_session->Is_Modified() ? 1 : 0) << "\n";
    out << "reason shown=" << seen.informative_text.contains(window.d_document_commands->Last_Error().toHtmlEscaped())
        << "\n";
    out << "error=" << window.d_document_commands->Last_Error() << "\n";
    // 0 means the dialogs went as scripted, 2 above that the limit could not be set, and 3 that
    // the error box did not appear or another dialog did. The outcome of the save itself is judged
    // by the parent from the output.
    return script.Remaining_Steps() == 0 && script.Unexpected_Dialogs() == 0 ? 0 : 3;
}

// The new content passes the limit of 4096 bytes by a little and by a lot:
// a write cut short at the limit is as much a failure as one refused outright.
void TPlotboardTest::Test_Failing_Final_Write_Leaves_The_Old_File_Intact_data()
{
    QTest::addColumn<int>("image_side");

    // Noise stays at about three bytes a pixel: 48 x 48 x 3 is 6912 bytes and 128 x 128 x 3 is
    // 49152, both over the limit of 4096.
    QTest::newRow("content of about 7 kilobytes") << 48;
    QTest::newRow("content of about 50 kilobytes") << 128;
}

void TPlotboardTest::Test_Failing_Final_Write_Leaves_The_Old_File_Intact()
{
    QFETCH(int, image_side);

    const QString file_name = Temporary_File(QStringLiteral("old.plotsheet"));
    const QByteArray old_content = Header(32, "#f79741", "old", "document") + Int32(0);
    QVERIFY(Write_File(file_name, old_content));

    QProcess child;
    // Starts from the current environment, so the child keeps settings such as the Qt platform
    // chosen for the test run, and adds the two variables that main looks at.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(failing_write_variable), file_name);
    environment.insert(QString::fromLatin1(failing_write_image_variable), QString::number(image_side));
    child.setProcessEnvironment(environment);
    // The same executable without arguments. Only the variables tell the child apart; without them
    // it would run the whole test list and start children of its own.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // Checked before the exit code because that code has no meaning after a crash, for instance if
    // the signal for the exceeded limit ended the process.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));

    QVERIFY2(output.contains(QStringLiteral("modified=1\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("reason shown=1\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("error=Cannot write file: File too large\n")), qPrintable(output));
    QCOMPARE(File_Bytes(file_name), old_content);
    // Hidden files are listed as well, so a temporary file with a leading dot would also count as
    // left behind.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("old.plotsheet")}));
}

void TPlotboardTest::Test_Save_As_Sets_Name_Folder_And_Clears_Modified()
{
    Add_Page(Filled_Image(2, 2, qRgb(0, 0, 0)), QStringLiteral("One"));
    d_window->d_session->Mark_Modified();
    d_window->d_settings.Set_Working_Path(d_folder->path());
    const QString file_name = Temporary_File(QStringLiteral("new.plotsheet"));

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_File(file_name, &seen);
    d_window->File_SaveAs();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Save plotboard file"));
    QCOMPARE(seen.name_filters, QStringList({QStringLiteral("Plotboard Files (*.plotsheet)")}));
    // The file dialog has to start in the working path set above.
    QCOMPARE(seen.directory, QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
    const QByteArray written = File_Bytes(file_name);
    QVERIFY(written.contains("One"));

    // Save writes the same file again, without asking.
    d_window->d_session->Mark_Modified();
    // With the file gone, its reappearance shows that File_Save really wrote it. The script has no
    // steps left, so a dialog asking for a name would count as unexpected.
    QVERIFY(QFile::remove(file_name));
    d_window->File_Save();
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(File_Bytes(file_name), written);
}

void TPlotboardTest::Test_Save_As_Cancelled_Changes_Nothing()
{
    // The document is modified before the dialog is cancelled, so a cancelled save that cleared
    // the flag, and with it the reminder to save, would be noticed.
    d_window->d_session->Mark_Modified();
    d_window->d_session->Set_File_Name(QStringLiteral("/kept/name.plotsheet"));
    d_window->d_settings.Set_Working_Path(d_folder->path());

    TModalScript script;
    script.Cancel_File_Dialog();
    d_window->File_SaveAs();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->File_Name(), QStringLiteral("/kept/name.plotsheet"));
    QCOMPARE(d_window->d_session->Is_Modified(), true);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
}

void TPlotboardTest::Test_Open_Answered_Cancel_Changes_Nothing()
{
    Build_Kept_Document();
    // Disabled by hand to tell the two ways of cancelling apart: cancelling at the question
    // returns before the actions are updated, while cancelling the file dialog, in the next test,
    // sets them by the page count.
    d_window->d_action_save->setEnabled(false);

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Cancel, &seen);
    d_window->File_Open();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral(" before closing?<")));
    QCOMPARE(seen.detailed_text, QString());
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(seen.default_button, QMessageBox::Save);
    Verify_Kept_Document();
    QVERIFY(!d_window->d_action_save->isEnabled());
}

void TPlotboardTest::Test_Open_Cancelled_Sets_The_Actions_By_The_Page_Count()
{
    // One page is enough for the actions to be enabled, even one with an empty picture. The script
    // expects the file dialog at once, so no question about saving may come first.
    d_window->d_document.Add_Page(TPagePicture());
    TModalScript script;
    TFileDialogSeen seen;
    script.Cancel_File_Dialog(&seen);
    d_window->d_settings.Set_Working_Path(d_folder->path());
    d_window->File_Open();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Select a Plotsheet file to open"));
    QCOMPARE(seen.name_filters, QStringList({QStringLiteral("Plotsheet files (*.plotsheet *.pbd)")}));
    QVERIFY(d_window->d_action_save->isEnabled());
    QVERIFY(d_window->d_action_export_pdf->isEnabled());
    QVERIFY(d_window->d_action_export_images->isEnabled());
    QVERIFY(d_window->d_action_reindex->isEnabled());
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
}

void TPlotboardTest::Test_Open_Sets_Name_Folder_And_Clears_Modified()
{
    const QString file_name = Temporary_File(QStringLiteral("good.plotsheet"));
    const QByteArray record =
        Block("Only") + Block(Png(Filled_Image(3, 2, qRgb(5, 6, 7)))) + Block(Items_Xml(Item_Xml(8, 41)));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));
    Build_Kept_Document();

    TModalScript script;
    // The order of the steps is part of the test: the question about unsaved changes comes before
    // the file dialog.
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Only")}));
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
    // The item read has value 41, so the next one is 42; its id 8 plays no part in the numbering.
    QCOMPARE(d_window->d_document.Get_Next_Value(), 42);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QVERIFY(d_window->d_action_export_pdf->isEnabled());
}

// The reader keeps 1,000 characters of a text; the cut is no failure, but
// the user is told what was cut.
void TPlotboardTest::Test_Open_Names_The_Texts_It_Cut_In_One_Message()
{
    const QString file_name = Temporary_File(QStringLiteral("long.plotsheet"));
    const QByteArray long_name(1500, 'n');
    // Both the name, 1500 characters, and the item text, 2000, are over the limit of 1,000, so one
    // read has two cuts to report. The script holds a single answer, and a second box would count
    // as unexpected.
    const QByteArray record =
        Block(long_name) + Block(Png(Filled_Image(3, 2, qRgb(5, 6, 7))))
        + Block(Items_Xml(Item_Xml(8, 41).replace("<Text>t</Text>", "<Text>" + QByteArray(2000, 't') + "</Text>")));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QVERIFY2(seen.informative_text.contains(QStringLiteral("The name of page 1")), qPrintable(seen.informative_text));
    // The message names the item by its value, 41, whereas Get_Item below finds it by its id, 8.
    QVERIFY2(seen.informative_text.contains(QStringLiteral("The text of item 41 on page 1")),
             qPrintable(seen.informative_text));
    QCOMPARE(d_window->d_data.Get_Page_Name(1).size(), 1000);
    QCOMPARE(d_window->d_document.Get_Item(1, 8).text.size(), 1000);
}

void TPlotboardTest::Test_Failed_Open_Before_Clearing_Keeps_The_Document_And_Its_File_Name()
{
    const QString file_name = Temporary_File(QStringLiteral("short.plotsheet"));
    QVERIFY(Write_File(file_name, Header(50, "#00ff00", "", "").left(7)));
    Build_Kept_Document();

    TModalScript script;
    TBoxSeen seen;
    // Three steps in order: the question about the modified document, the file dialog and the
    // error box. Choosing Discard only permits the document to be replaced; as the 7 bytes end
    // inside the label size, nothing is cleared and it is still there, modified, afterwards.
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY2(seen.informative_text.contains(invalid_file), qPrintable(seen.informative_text));
    Verify_Kept_Document();
}

void TPlotboardTest::Test_Failed_Open_After_Clearing_Leaves_No_File_Name()
{
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    const QByteArray record = Block("Page") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1)));
    // The count promises two records and only one follows, so the failure comes after the old
    // document was cleared and the first page was added.
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(2) + record));
    Build_Kept_Document();

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QVERIFY2(seen.informative_text.contains(invalid_file), qPrintable(seen.informative_text));
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Page")}));
    QCOMPARE(d_window->d_session->File_Name(), QString());
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    // The folder of the chosen file is remembered even though the file could not be read
    // completely.
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
}

int main(int argc, char** argv)
{
    // Declared before the application, so it is set up first and, as locals are destroyed in
    // reverse order, outlives it. The child process passes through here too.
    const TTestHome home;
    QApplication application(argc, argv);
    const QString failing_write = qEnvironmentVariable(failing_write_variable);
    // This has to come before qExec: in the child process no test may run, and its exit code is
    // the one Save_Beyond_File_Size_Limit returns.
    if (!failing_write.isEmpty())
        return TPlotboardTest::Save_Beyond_File_Size_Limit(failing_write,
                                                           qEnvironmentVariableIntValue(failing_write_image_variable));
    TPlotboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_document.moc"
