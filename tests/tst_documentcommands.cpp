// The window's document commands, TDocumentCommands: Open, Save and Save As
// with their dialogs and questions; what the window shows of a document
// opened, a legacy document imported, one partly read or not read, and the
// messages that say why; a save
// over a file changed on disk since the open, which writes the document as
// it was opened; and saves and opens the user cancels.
#include <csignal>
#include <memory>

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include "displaywidget.h"
#include "document.h"
#include "documentbytes.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "pagewidget.h"
#include "pictureplaceholder.h"
#include "plotboard.h"
#include "pngdata.h"
#include "progresscancel.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Set for the child process of the failing-write test: the file it saves to
// and the side of the noise image that makes the content large enough.
const char* const failing_write_variable = "PLOTBOARD_FAILING_WRITE";
const char* const failing_write_image_variable = "PLOTBOARD_FAILING_WRITE_IMAGE";

// Expected both for a file cut short in its header and for one that announces more pages than it
// holds. The text alone does not tell whether the window's document was already cleared, so the
// tests check the pages and the file name as well.
const QString invalid_file = QStringLiteral("Invalid file.");

// The default version is the one these tests expect to be accepted. The test of a failing items
// block passes "2" to have the block refused while the rest of the file stays well formed.
QByteArray Items_Xml(const QByteArray& items, const QByteArray& version = "1")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"" + version + "\">" + items
           + "</Plotboard_Data>";
}

// Text, border type and position are fixed, so that a test varies just the id and the value. The
// test of cut texts replaces the literal "<Text>t</Text>" in the result; if the text here changes,
// that replacement finds nothing and the long text is not put in.
QByteArray Item_Xml(int id, int value)
{
    return "<Item><Id>" + QByteArray::number(id) + "</Id><Value>" + QByteArray::number(value)
           + "</Value><Text>t</Text><Border_Type>2</Border_Type><Position>1.00,2.00</Position></Item>";
}

// PLOTBOARD_TEST_DATA has to be defined as a string literal by the build, because it is joined to
// "/legacy" as an adjacent literal while compiling.
const QString legacy_data = QStringLiteral(PLOTBOARD_TEST_DATA "/legacy");

// The width comes back as the label size and the foreground as the colour of the settings panel.
// The import test compares with the fixed colour #abcdef, so the two have to change together.
QByteArray Legacy_Data(const QByteArray& version, const QByteArray& width, const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"" + version
           + "\"><Item_Size><Width>" + width + "</Width></Item_Size><Colors><Foreground>#abcdef</Foreground>"
           + "</Colors>" + items + "</Plotboard_Data>";
}

// A legacy item has no value of its own, and its tag is "ID" where the current format writes "Id".
// The import test passes ID 6 and expects the document's next value to be 7.
QByteArray Legacy_Item(const QByteArray& id, const QByteArray& border_type, const QByteArray& position)
{
    return "<Item><ID>" + id + "</ID><Border_Type>" + border_type + "</Border_Type><Position>" + position
           + "</Position></Item>";
}

// The buffer writes straight into the array, so the bytes are complete once save returns. An image
// that cannot be saved, such as a null one, gives an empty array and no error.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// RGB32 has no alpha channel, so the colour is stored opaque whatever alpha it is given.
QImage Filled_Image(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Pixels that do not compress, so that the PNG is several kilobytes.
QImage Noise_Image(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // A fixed start value gives the same pixels, and so the same file size, on each run. The
    // failing-write test depends on that size lying above its limit.
    quint32 state = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The product wraps modulo 2^32, which is well defined for an unsigned type. The
            // colours are taken from the upper 24 bits, because the low bits of such a generator
            // repeat after short periods; qRgb keeps the lowest 8 bits of each shifted value.
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(state >> 24, state >> 16, state >> 8));
        }
    return image;
}

// The document as the writer saves it, or nothing when it fails.
QByteArray Written(const TDocument& document, const QString& file_name)
{
    // QSaveFile collects the content in a temporary file and puts it under the real name at
    // commit. An early return without a commit therefore leaves no half-written document behind.
    QSaveFile file(file_name);
    QString error;
    // The order matters: each step runs only if the one before it succeeded, and the file has its
    // final content only after the commit. The error text is dropped, so callers see a failure as
    // an empty array.
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

// The pixels follow from the seed alone, so a test can build the picture again and compare it with
// the one that went through a file. With seed 2, the pixel at x = 3, y = 4 is (6, 24, 40). Blue is
// seed * 20 and stays below 256 up to seed 12.
QImage Picture_Of_Seed(int seed)
{
    QImage image(31, 19, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) % 256, (y * 3 * seed) % 256, seed * 20));
    return image;
}

// The file's bytes from the offset on turned over in place, its size and
// modification time left as they were.
bool Damage_In_Place(const QString& file_name, qint64 offset)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The time has to be read before the write below, which sets a new one. QDateTime holds
    // milliseconds, so finer digits of the file's time are lost when it is put back.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    // Inverting a byte changes it whatever its value was, so each byte from the offset on is
    // certain to differ. For a file of 300 bytes and offset 100, bytes 100 to 299 change and the
    // first 100 stay.
    for (qint64 index = offset; index < bytes.size(); ++index)
        bytes[int(index)] = static_cast<char>(~bytes[int(index)]);
    // Reading left the position at the end, hence the seek back to the start. The flush has to
    // come before the time is set: bytes still in the buffer would otherwise be written at close
    // and move the modification time again.
    return file.seek(0) && file.write(bytes) == bytes.size() && file.flush()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// What another program or the user does to the opened file: "touch", "mv"
// or "cp" another document over it, "truncate" it to half, "rm" it, append
// to it, change it in place keeping its size and time, "chmod 000" it, or
// put a folder in its place.
bool Change_File(const QString& change, const QString& file_name, const QString& other_file)
{
    QFile file(file_name);
    // Five seconds ahead makes the new time differ from the one at the open even when both fall
    // within the same tick of the file system's clock. The content stays as it was.
    if (change == QLatin1String("touch"))
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    // QFile::rename refuses to replace an existing file, so the old one has to go first. The name
    // then belongs to a different file, unlike "cp" below, which keeps the file and replaces its
    // content.
    if (change == QLatin1String("mv"))
        return file.remove() && QFile::rename(other_file, file_name);
    if (change == QLatin1String("cp"))
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(File_Bytes(other_file)) > 0;
    if (change == QLatin1String("truncate"))
        return file.resize(file.size() / 2);
    if (change == QLatin1String("rm"))
        return file.remove();
    if (change == QLatin1String("append"))
        return file.open(QIODevice::Append) && file.write("more") == 4;
    // Starting at a third of the size leaves the beginning of the document intact, so the damage
    // falls on the later parts.
    if (change == QLatin1String("change in place"))
        return Damage_In_Place(file_name, file.size() / 3);
    // An empty set of permissions takes away reading and writing for the owner too. A process with
    // root's rights is not stopped by this.
    if (change == QLatin1String("chmod 000"))
        return file.setPermissions(QFileDevice::Permissions());
    if (change == QLatin1String("folder in its place"))
        return file.remove() && QDir().mkdir(file_name);
    // An unknown name counts as a failed change, so a misspelt data row fails the test and does
    // not pass with the file untouched.
    return false;
}

// The page view's background, its one pixmap item: the picture, or what
// shows in its place.
QImage Shown_Background(const TDisplayWidget& view)
{
    // The cast yields null for items of another type, such as the ones that show the page's data,
    // so the loop stops at the first pixmap item. A scene without one gives a null image, which
    // fails a comparison with a real picture.
    for (const QGraphicsItem* item : view.scene()->items())
        if (const auto* background = qgraphicsitem_cast<const QGraphicsPixmapItem*>(item))
            return background->pixmap().toImage();
    return QImage();
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, takes the rows for a
// test from the slot with the same name and "_data", and calls init and cleanup around each row.
// The class is declared in a source file, so the moc output is included at the end of it. The
// window and the temporary folder come from the fixture and are new for each row, so no test may
// count on what another left.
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

    void Test_Failure_Before_Clearing_Keeps_The_Modified_Flag_And_Applied_Settings();
    void Test_Items_Xml_Failure_Shows_Its_Message_In_The_Load_Failed_Box();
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
    void Test_Open_Shows_The_Document_Sets_Name_Folder_And_Clears_Modified();
    void Test_Open_Names_The_Texts_It_Cut_In_One_Message();
    void Test_Failed_Open_Before_Clearing_Keeps_The_Document_And_Its_File_Name();
    void Test_Failed_Open_After_Clearing_Leaves_No_File_Name();
    void Test_Open_Of_Upper_Case_Pbd_Imports_Lower_Case_Files_And_Leaves_No_File_Name();
    void Test_Failed_Legacy_Open_Keeps_The_Document_With_The_Settings_Read_data();
    void Test_Failed_Legacy_Open_Keeps_The_Document_With_The_Settings_Read();
    void Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened_data();
    void Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged_data();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged();
    void Test_Cancelled_Save_Leaves_The_File_And_The_Unsaved_Mark();
    void Test_Cancelled_Open_Keeps_The_Window_Document();

private:
    int Add_Page(const QImage& image, const QString& name);
    void Add_Item(int page_id, const TDataItem& item);
    void Build_Kept_Document();
    void Verify_Kept_Document();
    QStringList Page_Names() const;
    QString Temporary_File(const QString& name) const;
    QString Write_Legacy(const QByteArray& data) const;
};

void TPlotboardTest::init()
{
    // When this check fails, Qt Test does not run the test function, so the tests can use the
    // window and the folder without checking them.
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// Only the path is put together: nothing is created, and the file or its folder need not exist.
// Some tests depend on that to name a file that is missing.
QString TPlotboardTest::Temporary_File(const QString& name) const
{
    return d_folder->filePath(name);
}

// The base name of a legacy document with the fixture's picture and the data.
QString TPlotboardTest::Write_Legacy(const QByteArray& data) const
{
    const QString base_name = Temporary_File(QStringLiteral("doc"));
    // QFile::copy does not overwrite, so this works once per test folder; a second call fails and
    // returns an empty name. The picture and the data share the base name and differ in their
    // lower-case endings.
    if (!QFile::copy(legacy_data + "/site_v1.pbi", base_name + ".pbi") || !Write_File(base_name + ".pbd", data))
        return QString();
    return base_name;
}

int TPlotboardTest::Add_Page(const QImage& image, const QString& name)
{
    // The page goes into the data first, because the entry in the page list and the name both need
    // the id it returns. A null image makes a page without a background.
    const int page_id = d_window->d_data.Add_Page(image);
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_document.Rename_Page(page_id, name);
    return page_id;
}

void TPlotboardTest::Add_Item(int page_id, const TDataItem& item)
{
    Add_Item_To_Page(d_window->d_data, page_id, item);
}

// The names are read through the page list widget and in its order, not from the document's data,
// so a comparison also shows that the list was kept in step with the document.
QStringList TPlotboardTest::Page_Names() const
{
    QStringList names;
    for (const int page_id : d_window->d_page_widget->Get_Page_Ids())
        names.append(d_window->d_page_widget->Get_Page_Name(page_id));
    return names;
}

// The starting point for tests in which an open may replace the document: two pages, one of them
// without a background, a file name and the unsaved mark. The path is there to be compared and is
// not meant to exist. Because of the mark, File_Open first asks about the changes, so scripts
// begin with an answer to that question.
void TPlotboardTest::Build_Kept_Document()
{
    Add_Page(Filled_Image(4, 4, qRgb(1, 2, 3)), QStringLiteral("Kept A"));
    Add_Page(QImage(), QStringLiteral("Kept B"));
    d_window->d_session->Set_File_Name(QStringLiteral("/kept/name.plotsheet"));
    d_window->d_session->Mark_Modified();
}

// The counterpart of Build_Kept_Document; names, path and count have to agree in both. A failing
// QCOMPARE returns from this function alone: the test is recorded as failed, but its remaining
// lines still run.
void TPlotboardTest::Verify_Kept_Document()
{
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Kept A"), QStringLiteral("Kept B")}));
    QCOMPARE(d_window->d_session->File_Name(), QStringLiteral("/kept/name.plotsheet"));
    QCOMPARE(d_window->d_session->Is_Modified(), true);
}

void TPlotboardTest::Test_Failure_Before_Clearing_Keeps_The_Modified_Flag_And_Applied_Settings()
{
    Build_Kept_Document();
    // Build_Kept_Document leaves the document marked as modified. Clearing the mark here lets the
    // check below notice a failed read that sets it.
    d_window->d_session->Mark_Saved();
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    // The first 30 bytes hold the label size and the colour, as the last checks of this read show,
    // but not enough to read on. The failure thus comes after settings were applied and before the
    // pages are cleared.
    QVERIFY(Write_File(file_name, Header(50, "#00ff00", "Line one", "Line two").left(30)));

    // Read is called directly, without the menu command, so no dialog has to be answered and the
    // reason is taken from Last_Error.
    QVERIFY(!d_window->d_document_commands->Read(file_name).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), invalid_file);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_session->File_Name(), QStringLiteral("/kept/name.plotsheet"));
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
    // What was applied before the failure stays applied.
    QCOMPARE(d_window->d_settings_widget->Get_Label_Size(), 50);
    QCOMPARE(d_window->d_settings_widget->Get_Color().name(), QStringLiteral("#00ff00"));

    // Here the failure comes even earlier, at opening the file. The two pages have to survive this
    // as well.
    QVERIFY(!d_window->d_document_commands->Read(Temporary_File(QStringLiteral("missing.plotsheet"))).Is_Done());
    QCOMPARE(d_window->d_document_commands->Last_Error(), QStringLiteral("Cannot open file for reading"));
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
}

void TPlotboardTest::Test_Items_Xml_Failure_Shows_Its_Message_In_The_Load_Failed_Box()
{
    // The page has a name and an empty picture block, and only its items block has the unknown
    // version. The reader has therefore already added the page when it fails.
    const QByteArray record = Block("P") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1), "2"));
    const QString file_name = Temporary_File(QStringLiteral("version.plotsheet"));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    // This has to be announced before the warning is issued. It also works as a check: Qt Test
    // fails the test if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, "version not recognized");
    TModalScript script;
    TBoxSeen seen;
    // The steps are queued before the command, because File_Open does not return until its modal
    // dialogs are closed. No question about changes is scripted, since the new window has none to
    // save.
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    // Zero steps left means that the file dialog and the message box both appeared; zero
    // unexpected dialogs means that nothing else did.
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

void TPlotboardTest::Test_Empty_Header_Lines_Keep_The_Dialog_Texts()
{
    const QString with_lines = Temporary_File(QStringLiteral("lines.plotsheet"));
    const QString without_lines = Temporary_File(QStringLiteral("nolines.plotsheet"));
    QVERIFY(Write_File(with_lines, Header(32, "#f79741", "Top", "") + Int32(0)));
    QVERIFY(Write_File(without_lines, Header(32, "#f79741", "", "") + Int32(0)));
    // With both lines empty, the read does not even create the report header dialog. This has to
    // be checked before the other file is read, after which the dialog exists.
    QVERIFY(d_window->d_document_commands->Read(without_lines).Is_Done());
    QVERIFY(!d_window->findChild<TReportHeaderDialog*>());

    QVERIFY(d_window->d_document_commands->Read(with_lines).Is_Done());
    // The order of the reads is the point of the test: the file with lines sets "Top", and the one
    // with empty lines read after it must not erase the text.
    QVERIFY(d_window->d_document_commands->Read(without_lines).Is_Done());
    QVERIFY(d_window->findChild<TReportHeaderDialog*>());
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QStringLiteral("Top"));
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_2_Text(), QString());

    const QString saved = Temporary_File(QStringLiteral("saved.plotsheet"));
    // The two files differ only in the first header line. Equality with the file that has "Top",
    // although the other was read last, shows that the kept text is what a save writes.
    QVERIFY(d_window->d_document_commands->Save_To(saved).Is_Done());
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

    // U+0001 is not a character XML 1.0 allows, not even as a reference. The escape takes exactly
    // four hexadecimal digits, so the letters after it remain ordinary text.
    QTest::newRow("text XML cannot hold") << QImage() << QStringLiteral("bad\u0001text")
                                          << QStringLiteral("ERR:  Cannot write node 'Text' with data 'bad\u0001text'");
    // A width of 1000001 is one pixel above the row limit, and the height of 1 keeps the image at
    // about 4 megabytes. The text is harmless here, so the background alone causes the failure.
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
    // The first page is shown while the second is the one that fails. The check at the end can
    // then tell whether the save moved the window to another page.
    d_window->d_session->Show_Page(first);
    const QString file_name = Temporary_File(QStringLiteral("kept.plotsheet"));
    // This content is no document at all, so even a partial write of the real format would show in
    // the comparison below.
    QVERIFY(Write_File(file_name, "old content"));
    d_window->d_session->Set_File_Name(file_name);
    d_window->d_session->Mark_Modified();

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Save();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Error Saving Data")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">The Plotboard file cannot be saved.<")));
    // The box shows rich text, so the reason appears in it with its quotes escaped; the plain
    // detail would not be found in the second row.
    QVERIFY2(seen.informative_text.contains(detail.toHtmlEscaped()), qPrintable(seen.informative_text));
    QVERIFY(seen.informative_text.contains(QDir::toNativeSeparators(file_name)));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(File_Bytes(file_name), QByteArray("old content"));
    // The old file being the one entry shows that the failed save left no other visible file
    // beside it.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList({QStringLiteral("kept.plotsheet")}));
    QCOMPARE(d_window->d_session->Shown_Page_Id(), first);
    QCOMPARE(d_window->d_session->Is_Modified(), true);
}

void TPlotboardTest::Test_Save_As_To_A_File_That_Cannot_Be_Opened_Keeps_The_Name_For_Later()
{
    // The folder is not created, so the file cannot be opened for writing although its name is
    // well formed.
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
    // The chosen name is kept in spite of the failure, so a later Save goes to the same file. The
    // document stays marked as unsaved, and the chosen folder becomes the working path even though
    // it does not exist.
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), true);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), Temporary_File(QStringLiteral("missing_folder")));
}

// Runs in a process of its own because the size limit and the ignored signal hold for the whole
// process and would affect the other tests. It returns 0 when the dialogs went as scripted, 2 when
// the limit could not be set and 3 when a dialog was missing or unexpected. The outcome of the
// save is reported as text for the parent to check.
int TPlotboardTest::Save_Beyond_File_Size_Limit(const QString& file_name, int image_side)
{
    TPlotboard window;
    const int page_id = window.d_data.Add_Page(Noise_Image(image_side));
    window.d_page_widget->Add_Page_Entry(page_id);
    window.d_session->Set_File_Name(file_name);
    window.d_session->Mark_Modified();

    // Writing past the limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are set to 4096 bytes. A process without special rights
    // cannot raise the hard limit again, which is one more reason to do this in a child.
    const rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    window.File_Save();

    // The limit applies to files and not to pipes, so the report reaches the parent even after the
    // limit is set.
    QTextStream out(stdout);
    out << "modified=" << (window.d_session->Is_Modified() ? 1 : 0) << "\n";
    // The box shows the reason escaped for rich text, so the plain error is escaped before the
    // search. The flag is written as 1 or 0, which the parent looks for literally.
    out << "reason shown=" << seen.informative_text.contains(window.d_document_commands->Last_Error().toHtmlEscaped())
        << "\n";
    out << "error=" << window.d_document_commands->Last_Error() << "\n";
    return script.Remaining_Steps() == 0 && script.Unexpected_Dialogs() == 0 ? 0 : 3;
}

// The new content passes the limit of 4096 bytes by a little and by a lot:
// a write cut short at the limit is as much a failure as one refused outright.
void TPlotboardTest::Test_Failing_Final_Write_Leaves_The_Old_File_Intact_data()
{
    QTest::addColumn<int>("image_side");

    // Noise hardly compresses, so the content is about three bytes a pixel: 48 * 48 * 3 = 6912
    // bytes here and 128 * 128 * 3 = 49152 in the next row. Both lie above the limit of 4096.
    QTest::newRow("content of about 7 kilobytes") << 48;
    QTest::newRow("content of about 50 kilobytes") << 128;
}

void TPlotboardTest::Test_Failing_Final_Write_Leaves_The_Old_File_Intact()
{
    QFETCH(int, image_side);

    const QString file_name = Temporary_File(QStringLiteral("old.plotsheet"));
    // A complete document without pages, so the comparison at the end shows that a usable file
    // survived.
    const QByteArray old_content = Header(32, "#f79741", "old", "document") + Int32(0);
    QVERIFY(Write_File(file_name, old_content));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable makes main take the path of the child process and not run the tests. The rest
    // of the environment is passed on, since the child needs it to start the application as the
    // parent did.
    environment.insert(QString::fromLatin1(failing_write_variable), file_name);
    environment.insert(QString::fromLatin1(failing_write_image_variable), QString::number(image_side));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // A process ended by a signal counts as a crash. This check therefore fails if the signal for
    // the exceeded limit is not ignored, before the exit code is looked at.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));

    QVERIFY2(output.contains(QStringLiteral("modified=1\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("reason shown=1\n")), qPrintable(output));
    // "File too large" is the system's text for EFBIG, so the reason has to come from the failed
    // write itself and not from a general message.
    QVERIFY2(output.contains(QStringLiteral("error=Cannot write file: File too large\n")), qPrintable(output));
    QCOMPARE(File_Bytes(file_name), old_content);
    // Hidden files are listed too, so a temporary file left behind would be noticed even if its
    // name began with a dot.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("old.plotsheet")}));
}

void TPlotboardTest::Test_Save_As_Sets_Name_Folder_And_Clears_Modified()
{
    Add_Page(Filled_Image(2, 2, qRgb(0, 0, 0)), QStringLiteral("One"));
    d_window->d_session->Mark_Modified();
    // The working path is set beforehand so that the directory seen in the dialog can be checked:
    // the dialog has to start in the folder from the settings.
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
    QCOMPARE(seen.directory, QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Saved 1 page to new.plotsheet"));
    const QByteArray written = File_Bytes(file_name);
    QVERIFY(written.contains("One"));

    // Save writes the same file again, without asking.
    d_window->d_session->Mark_Modified();
    // Removing the file first makes sure that the equal bytes below come from this second save and
    // are not left from the first.
    QVERIFY(QFile::remove(file_name));
    d_window->File_Save();
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(File_Bytes(file_name), written);
}

void TPlotboardTest::Test_Save_As_Cancelled_Changes_Nothing()
{
    // The document is marked and named before the command, so a change to the name, the mark or
    // the working path would show after the cancel.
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
    // The action is disabled although the document has pages. It has to be still disabled at the
    // end, which shows that cancelling at the question leaves the actions alone, while cancelling
    // later in the file dialog sets them anew.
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
    // The page is added to the document directly, and the session is not marked as modified.
    // File_Open therefore goes straight to the file dialog, without the question about unsaved
    // changes.
    d_window->d_document.Add_Page(TPagePicture());
    TModalScript script;
    TFileDialogSeen seen;
    script.Cancel_File_Dialog(&seen);
    d_window->d_settings.Set_Working_Path(d_folder->path());
    d_window->File_Open();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Select a Plotsheet file to open"));
    QCOMPARE(seen.name_filters, QStringList({QStringLiteral("Plotsheet files (*.plotsheet *.pbd)")}));
    // The single page is enough for all four actions to be enabled, though the open itself was
    // cancelled.
    QVERIFY(d_window->d_action_save->isEnabled());
    QVERIFY(d_window->d_action_export_pdf->isEnabled());
    QVERIFY(d_window->d_action_export_images->isEnabled());
    QVERIFY(d_window->d_action_reindex->isEnabled());
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
}

// The panels, the page list and the report header show the document read,
// with its first page selected and shown.
void TPlotboardTest::Test_Open_Shows_The_Document_Sets_Name_Folder_And_Clears_Modified()
{
    const QString file_name = Temporary_File(QStringLiteral("good.plotsheet"));
    const QByteArray record =
        Block("Only") + Block(Png(Filled_Image(3, 2, qRgb(5, 6, 7)))) + Block(Items_Xml(Item_Xml(8, 41)));
    QVERIFY(Write_File(file_name, Header(40, "#123abc", "Report", "North") + Int32(1) + record));
    // The window starts with two other pages, a file name and the unsaved mark, so each check
    // below can tell the read document from what was there before.
    Build_Kept_Document();

    TModalScript script;
    // The answers have to be queued in the order in which the dialogs appear: first the question
    // about the unsaved changes, then the choice of the file.
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Only")}));
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
    // The next value is one more than the item's value of 41; the item's id of 8 plays no part in
    // it.
    QCOMPARE(d_window->d_document.Get_Next_Value(), 42);
    // The read page has id 1 although two pages existed before, so the numbering starts again with
    // the document read.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(d_window->d_page_widget->findChild<QListWidget*>()->currentRow(), 0);
    QCOMPARE(d_window->d_settings_widget->Get_Label_Size(), 40);
    QCOMPARE(d_window->d_settings_widget->Get_Color().name(), QStringLiteral("#123abc"));
    const TReportHeaderDialog* header = d_window->findChild<TReportHeaderDialog*>();
    QVERIFY(header);
    QCOMPARE(header->Get_Header_1_Text(), QStringLiteral("Report"));
    QCOMPARE(header->Get_Header_2_Text(), QStringLiteral("North"));
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Opened 1 page from good.plotsheet"));
    QVERIFY(d_window->d_action_export_pdf->isEnabled());
}

// The reader keeps 1,000 characters of a text; the cut is no failure, but
// the user is told what was cut.
void TPlotboardTest::Test_Open_Names_The_Texts_It_Cut_In_One_Message()
{
    const QString file_name = Temporary_File(QStringLiteral("long.plotsheet"));
    // Both texts are longer than the limit of 1,000, the name with 1,500 characters and the item's
    // text with 2,000, and both have to be named in the one box that is scripted.
    const QByteArray long_name(1500, 'n');
    const QByteArray record =
        Block(long_name) + Block(Png(Filled_Image(3, 2, qRgb(5, 6, 7))))
        + Block(Items_Xml(Item_Xml(8, 41).replace("<Text>t</Text>", "<Text>" + QByteArray(2000, 't') + "</Text>")));
    QVERIFY(Write_File(file_name, Header(32, "#f79741", "", "") + Int32(1) + record));

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    // The read counts as done, and the message is a warning rather than the critical box of a
    // failed read.
    QVERIFY(d_window->d_document_commands->Read(file_name).Is_Done());

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QVERIFY2(seen.informative_text.contains(QStringLiteral("The name of page 1")), qPrintable(seen.informative_text));
    // The message names the item by its value, 41, and not by its id, 8; the id is what the lookup
    // at the end of the test uses.
    QVERIFY2(seen.informative_text.contains(QStringLiteral("The text of item 41 on page 1")),
             qPrintable(seen.informative_text));
    QCOMPARE(d_window->d_data.Get_Page_Name(1).size(), 1000);
    QCOMPARE(d_window->d_document.Get_Item(1, 8).text.size(), 1000);
}

void TPlotboardTest::Test_Failed_Open_Before_Clearing_Keeps_The_Document_And_Its_File_Name()
{
    const QString file_name = Temporary_File(QStringLiteral("short.plotsheet"));
    // Seven bytes end within the header, so the read fails before the window's pages are touched.
    QVERIFY(Write_File(file_name, Header(50, "#00ff00", "", "").left(7)));
    Build_Kept_Document();

    TModalScript script;
    TBoxSeen seen;
    // Three dialogs follow one another here: the question, the file choice and the message about
    // the failure.
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY2(seen.informative_text.contains(invalid_file), qPrintable(seen.informative_text));
    // Discard is only a consent to lose the changes. When the read fails this early, the document,
    // its name and even the unsaved mark are as before.
    Verify_Kept_Document();
}

void TPlotboardTest::Test_Failed_Open_After_Clearing_Leaves_No_File_Name()
{
    const QString file_name = Temporary_File(QStringLiteral("cut.plotsheet"));
    const QByteArray record = Block("Page") + Block(QByteArray()) + Block(Items_Xml(Item_Xml(1, 1)));
    // The count announces two pages but one record follows. The read fails after the first page,
    // when the window's former pages are already gone.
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
    // The pages now shown belong neither to the former file nor completely to the chosen one, so
    // the document has no file name. The working path still follows the chosen file.
    QCOMPARE(d_window->d_session->File_Name(), QString());
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
}

void TPlotboardTest::Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened_data()
{
    QTest::addColumn<QString>("change");
    // Save As another name where the opened file can no longer be written
    // over or read; the plain Save otherwise.
    QTest::addColumn<bool>("save_as");
    // Whether the plain Save first asks to write over a file changed since
    // the open, answered with Save Anyway: not where the file is gone. A
    // change in place that puts the time back to the millisecond is noticed
    // by the time's nanoseconds.
    QTest::addColumn<bool>("asked");
    // The text serves both as the row's name and as the change that Change_File looks up, so it
    // has to match one of the names there exactly.
    for (const char* change : {"touch", "mv", "cp", "truncate", "append", "change in place"})
        QTest::newRow(change) << change << false << true;
    // Once the file is gone there is nothing to write over, so Save creates it again without a
    // question.
    QTest::newRow("rm") << "rm" << false << false;
    QTest::newRow("chmod 000") << "chmod 000" << true << false;
    QTest::newRow("folder in its place") << "folder in its place" << true << false;
}

// Only the first page is decoded at the open: the others come from the
// bytes read then, not from the file.
void TPlotboardTest::Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened()
{
    QFETCH(QString, change);
    QFETCH(bool, save_as);
    QFETCH(bool, asked);
    TDocument document;
    // The seeds run from 1 so that they equal the page ids, which lets the loop after the change
    // use one number for both. The fourth page, added below, has no picture and checks that an
    // empty background survives as well.
    for (int seed = 1; seed <= 3; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    document.Data().Add_Page(QImage());
    Add_Item_To_Page(document.Data(), 2, Make_Item(1, 7, QStringLiteral("Valve"), Border_Square, QPointF(5, 6)));
    const QString file_name = d_folder->filePath(QStringLiteral("site.plotsheet"));
    // These bytes are the measure for the end of the test: whatever happened to the file, the save
    // has to reproduce them exactly.
    const QByteArray original = Written(document, file_name);
    TDocument other;
    other.Data().Add_Page(Picture_Of_Seed(9));
    const QString other_file = d_folder->filePath(QStringLiteral("other.plotsheet"));
    QVERIFY(!Written(other, other_file).isEmpty());

    TModalScript script;
    QVERIFY(d_window->d_document_commands->Open_Document(file_name));
    // The change has to come after the open and before the first look at pages 2 and 3, which are
    // not decoded yet at this point.
    QVERIFY(Change_File(change, file_name, other_file));

    for (int seed = 1; seed <= 3; ++seed)
        QCOMPARE(d_window->d_data.Get_Page_Image(seed), Picture_Of_Seed(seed));
    const QString saved_file = save_as ? d_folder->filePath(QStringLiteral("saved.plotsheet")) : file_name;
    // The answer is queued just for the rows that expect the question. In the other rows a
    // question would count as an unexpected dialog, and here a missing one would leave a step
    // over.
    if (asked)
        script.Answer_Box(QMessageBox::Save);
    if (save_as)
        QVERIFY(d_window->d_document_commands->Save_To(saved_file).Is_Done());
    else
        d_window->File_Save();
    QCOMPARE(File_Bytes(saved_file), original);
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
}

void TPlotboardTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("failure");
    QByteArray damaged = Png(Picture_Of_Seed(4));
    // Four bytes of the offset skip the letters "IDAT" and two more the zlib header, so the
    // changed byte lies in the compressed data. The picture's size can still be read, but the
    // chunk's checksum no longer matches its content.
    damaged[damaged.indexOf("IDAT") + 8] = '\x7f';
    // The claimed size comes to 272,000,000 pixels, and the failure has to name it as width by
    // height.
    QTest::newRow("over the pixel bound") << Png_Claiming(17000, 16000) << "too large to show: 17000 x 16000";
    // The bytes begin like a GIF, but no picture follows, so they must not be taken for one by
    // their first letters.
    QTest::newRow("not a picture") << QByteArray("GIF89a, or so") << "not a picture";
    QTest::newRow("damaged") << damaged << "damaged picture";
}

// The picture is the first page's, decoded at the open, and its page has
// items, which stay in the document and its file.
void TPlotboardTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, failure);
    // The items are spelled exactly as the writer forms them, with an empty Text element and two
    // decimals in the position, because the saved file is compared byte by byte. A page without
    // items, below, needs the short closed form for the same reason.
    const QByteArray items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"><Item>"
                             "<Id>1</Id><Value>3</Value><Text></Text><Border_Type>1</Border_Type><Position>2.00,"
                             "3.00</Position></Item></Plotboard_Data>";
    const QByteArray no_items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";
    // The second page has a good picture, so the message must name the first page alone, and the
    // save has to keep both.
    const QByteArray file_bytes = Header(32, "#ff0000", "", "") + Int32(2) + Block("Plan") + Block(bytes) + Block(items)
                                  + Block("Photo") + Block(Png(Picture_Of_Seed(5))) + Block(no_items);
    const QString file_name = d_folder->filePath(QStringLiteral("kept.plotsheet"));
    QVERIFY(Write_File(file_name, file_bytes));

    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);
    QVERIFY(d_window->d_document_commands->Open_Document(file_name));
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The page name stands in escaped quotes, as the box shows rich text, and the reason in
    // brackets is the same text the placeholder shows.
    QVERIFY(box.informative_text.contains(
        QStringLiteral("The picture of page 1, &quot;Plan&quot;, cannot be shown (%1)").arg(failure)));
    QVERIFY(!box.informative_text.contains(QStringLiteral("page 2")));

    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    // The expected picture is drawn by the same function from the same reason, so the comparison
    // fails if the view shows an empty page or another reason.
    QCOMPARE(Shown_Background(*d_window->d_display_widget), Picture_Placeholder(failure).toImage());
    QCOMPARE(d_window->d_document.Get_Item(1, 1).value, 3);
    // The file was not changed since the open, so no question is expected. Equal bytes show that
    // the picture's data is written back as read and is not replaced by the placeholder.
    d_window->File_Save();
    QVERIFY(!d_window->d_session->Is_Modified());
    QCOMPARE(File_Bytes(file_name), file_bytes);
}

void TPlotboardTest::Test_Cancelled_Save_Leaves_The_File_And_The_Unsaved_Mark()
{
    const QString file_name = d_folder->filePath(QStringLiteral("report.plotsheet"));
    // An empty document is saved first, so that a valid file exists which the cancelled save must
    // leave alone.
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());
    const QByteArray before = File_Bytes(file_name);
    // With the name set, File_Save writes to this file and does not open a file dialog.
    d_window->d_session->Set_File_Name(file_name);
    // Each picture has 2,250,000 pixels of noise, close to 7 megabytes as PNG, so that the save
    // lasts long enough to be cancelled.
    for (int page = 0; page < 2; ++page)
        d_window->d_page_widget->Add_Page_Entry(d_window->d_data.Add_Page(Noise_Image(1500)));
    d_window->d_session->Mark_Modified();

    // This has to exist before the save starts, because File_Save returns only after the save has
    // ended and leaves no chance to cancel from here.
    const TProgressCancel cancel;
    d_window->File_Save();
    QVERIFY(cancel.Cancelled());
    QCOMPARE(cancel.Other_Dialogs(), 0);
    QCOMPARE(File_Bytes(file_name), before);
    QVERIFY(d_window->d_session->Is_Modified());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Save cancelled"));
}

void TPlotboardTest::Test_Cancelled_Open_Keeps_The_Window_Document()
{
    TDocument many_pages;
    // Fifty pages give the open enough work to be cancelled on the way.
    for (int page = 0; page < 50; ++page)
        many_pages.Data().Add_Page(Picture_Of_Seed(1));
    const QString file_name = d_folder->filePath(QStringLiteral("many.plotsheet"));
    QVERIFY(!Written(many_pages, file_name).isEmpty());

    const int page_id = d_window->d_data.Add_Page(Picture_Of_Seed(2));
    d_window->d_page_widget->Add_Page_Entry(page_id);
    // The window's page gets a name the file does not contain, so the checks below can tell it
    // from any page of the file.
    d_window->d_data.Set_Page_Name(page_id, QStringLiteral("Mine"));

    const TProgressCancel cancel;
    // A cancelled open returns false like a failed one, but it shows no error box: other dialogs
    // are counted and have to be zero.
    QVERIFY(!d_window->d_document_commands->Open_Document(file_name));
    QVERIFY(cancel.Cancelled());
    QCOMPARE(cancel.Other_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Ids(), QList<int>({page_id}));
    QCOMPARE(d_window->d_data.Get_Page_Name(page_id), QStringLiteral("Mine"));
    QVERIFY(d_window->d_session->File_Name().isEmpty());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Open cancelled"));
}

// A legacy document is imported: it has no file of the program's own.
void TPlotboardTest::Test_Open_Of_Upper_Case_Pbd_Imports_Lower_Case_Files_And_Leaves_No_File_Name()
{
    const QString base_name = Write_Legacy(Legacy_Data("1", "40", Legacy_Item("6", "2", "3,4")));
    // On a file system that distinguishes case, this is a second file beside "doc.pbd". Its
    // content is no document, so the open succeeds only if the chosen name leads to the lower-case
    // files.
    QVERIFY(Write_File(base_name + ".PBD", "not read"));
    Build_Kept_Document();

    TModalScript script;
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(base_name + ".PBD");
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The legacy data holds no page name, so the import gives the one page the name "Page 1".
    QCOMPARE(Page_Names(), QStringList({QStringLiteral("Page 1")}));
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Shown_Page_Items(*d_window->d_session).size(), std::size_t(1));
    QCOMPARE(d_window->d_settings_widget->Get_Label_Size(), 40);
    QCOMPARE(d_window->d_settings_widget->Get_Color().name(), QStringLiteral("#abcdef"));
    QCOMPARE(d_window->d_session->File_Name(), QString());
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), d_folder->path());
    // The item's ID of 6 counts as its value here, so the next one is 7.
    QCOMPARE(d_window->d_document.Get_Next_Value(), 7);
    QVERIFY(d_window->d_action_save->isEnabled());
}

void TPlotboardTest::Test_Failed_Legacy_Open_Keeps_The_Document_With_The_Settings_Read_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("label_size");

    // The expected size is the 64 set before the open, although the data says 40: a missing
    // picture is noticed before any setting is applied.
    QTest::newRow("no image") << Legacy_Data("1", "40", QByteArray()) << false
                              << QStringLiteral("Background image not found") << 64;
    // The size stands before the colours and is applied before the missing Foreground is found, so
    // 40 remains after the failure.
    QTest::newRow("no Foreground, size applied")
        << QByteArray("<Plotboard_Data File_Version=\"1\"><Item_Size><Width>40</Width></Item_Size><Colors/>"
                      "</Plotboard_Data>")
        << true << QStringLiteral("ERR: Node 'Foreground' is missing from node 'Colors' and not optional.") << 40;
}

void TPlotboardTest::Test_Failed_Legacy_Open_Keeps_The_Document_With_The_Settings_Read()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, image);
    QFETCH(QString, reason);
    QFETCH(int, label_size);
    const QString base_name = Write_Legacy(data);
    QVERIFY(!base_name.isEmpty());
    if (!image)
        QVERIFY(QFile::remove(base_name + ".pbi"));
    Build_Kept_Document();
    // The size is set to 64, which differs from the 40 in the data, so the last check can tell
    // whether the file's size was applied before the failure.
    d_window->d_session->Set_Label_Size(64);

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(base_name + ".pbd");
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->File_Open();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral(">Error Loading Data<")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">The legacy Plotboard file cannot be loaded<")));
    QVERIFY2(seen.informative_text.contains(reason.toHtmlEscaped()), qPrintable(seen.informative_text));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // Pages, name and unsaved mark are kept in both rows, even where the label size has already
    // been taken from the file.
    Verify_Kept_Document();
    QCOMPARE(d_window->d_settings_widget->Get_Label_Size(), label_size);
}

int main(int argc, char** argv)
{
    // Made before the application and, as locals are destroyed in reverse order, gone after it, so
    // it is in place for the application's whole life.
    const TTestHome home;
    QApplication application(argc, argv);
    const QString failing_write = qEnvironmentVariable(failing_write_variable);
    // The program starts itself again with this variable set. An unset and an empty variable look
    // the same here and lead to the normal test run.
    if (!failing_write.isEmpty())
        return TPlotboardTest::Save_Beyond_File_Size_Limit(failing_write,
                                                           qEnvironmentVariableIntValue(failing_write_image_variable));
    TPlotboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentcommands.moc"
