/*
 * Runs the item list export through its action and compares the written CSV file byte for byte, or
 * checks that nothing was written when the command refuses, fails or is cancelled. The tests share
 * a document of two pages whose list order differs from the order they were added in. Each queues
 * the answers to the dialogs before it triggers the action, since the trigger returns only after
 * the last dialog is closed, and then looks at the files in the fixture's folder.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include "data.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "windowfixture.h"
#include "windowtest.h"

// The item list export command: the file dialog and its suffix, the rows
// gathered from the pages in the document's order, which the page list
// shows, the refusal to write over the open document and the report of a
// failed write.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Command_Writes_The_Pages_In_List_Order_data();
    void Test_Command_Writes_The_Pages_In_List_Order();
    void Test_Open_Document_Is_Not_Written_Over_data();
    void Test_Open_Document_Is_Not_Written_Over();
    void Test_Failed_Write_Is_Reported_And_Leaves_No_File();
    void Test_Cancelled_Dialog_Writes_Nothing();

private:
    void Add_Two_Pages_Listed_2_1();
    QByteArray File_Bytes(const QString& name) const;
    QStringList Written_Files() const;

    // Set by Add_Two_Pages_Listed_2_1 and compared after the export, which must leave the shown
    // page alone. Qt Test uses one object for all the tests, so the value carries over until the
    // next setup.
    int d_active_page_id = -1;
};

namespace {

// The UTF-8 byte order mark, by which spreadsheet programs can tell the encoding of the file.
const QByteArray Byte_Order_Mark("\xEF\xBB\xBF");
const QByteArray Error_Text("Error Exporting Item List");

} // namespace

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    d_window->d_settings.Set_Working_Path(d_folder->path());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// Two named pages, the second listed first and shown, and the command enabled.
void TPlotboardTest::Add_Two_Pages_Listed_2_1()
{
    QImage image(QSize(50, 40), QImage::Format_RGB32);
    image.fill(Qt::gray);
    const int page_1 = d_window->d_data.Add_Page(image);
    const int page_2 = d_window->d_data.Add_Page(image);
    for (const int page_id : {page_1, page_2})
        d_window->d_page_widget->Add_Page_Entry(page_id);
    // As after a drag in the page list.
    d_window->d_document.Move_Page(page_2, 0);
    d_window->d_document.Rename_Page(page_1, QStringLiteral("Cellar"));
    d_window->d_document.Rename_Page(page_2, QStringLiteral("Roof"));
    // The second argument ends up in the Value column, not the first. Value 7 goes in before 3,
    // while the file has to list 3 before 7, so rows in the order of insertion would be caught.
    Add_Item_To_Page(d_window->d_data, page_1, Make_Item(1, 7, QStringLiteral("Valve"), Border_Square, {10, 12}));
    Add_Item_To_Page(d_window->d_data, page_1, Make_Item(2, 3, QString(), Border_Diamond, {4.5, 6}));
    Add_Item_To_Page(d_window->d_data, page_2, Make_Item(3, 1, QStringLiteral("Crack"), Border_Ellipse, {20, 30}));
    d_window->d_session->Show_Page(page_2);
    d_active_page_id = page_2;
    d_window->d_action_export_item_list->setEnabled(true);
}

// A file that cannot be opened gives the same empty array as an empty one, so a comparison must
// expect some content to notice a missing file.
QByteArray TPlotboardTest::File_Bytes(const QString& name) const
{
    QFile file(d_folder->filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TPlotboardTest::Written_Files() const
{
    return QDir(d_folder->path()).entryList(QDir::Files, QDir::Name);
}

void TPlotboardTest::Test_Command_Writes_The_Pages_In_List_Order_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("suffix added") << QStringLiteral("items") << QStringLiteral("items.csv");
    QTest::newRow("suffix kept") << QStringLiteral("items.csv") << QStringLiteral("items.csv");
    QTest::newRow("other suffix kept") << QStringLiteral("items.txt") << QStringLiteral("items.txt");
}

void TPlotboardTest::Test_Command_Writes_The_Pages_In_List_Order()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Add_Two_Pages_Listed_2_1();
    // Differs from the working path set in init, so the test can tell the folder the dialog starts
    // in from the one kept after the export.
    const QString subfolder = d_folder->filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkdir(subfolder));

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_File(subfolder + QLatin1Char('/') + typed, &seen);
    d_window->d_action_export_item_list->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.name_filters, QStringList({"CSV File (*.csv)"}));
    QCOMPARE(seen.directory, QDir(d_folder->path()).absolutePath());
    QCOMPARE(QDir(subfolder).entryList(QDir::Files), QStringList({written}));
    QFile file(QDir(subfolder).filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first column is the place in the page list: Roof is 1 although it was added second. Rows
    // have 15 fields, so an item without the last seven ends in seven commas after Open. The file
    // is read without text mode, so the line ends must really be CR and LF.
    QCOMPARE(file.readAll(), Byte_Order_Mark
                                 + "Page,Page Name,Value,Text,Outline,X,Y,Status,Category,Responsible,Pointer X,"
                                   "Pointer Y,Taken,Latitude,Longitude\r\n"
                                   "1,Roof,1,Crack,Ellipse,20,30,Open,,,,,,,\r\n"
                                   "2,Cellar,3,,Diamond,4.5,6,Open,,,,,,,\r\n"
                                   "2,Cellar,7,Valve,Square,10,12,Open,,,,,,,\r\n");
    QCOMPARE(d_window->d_settings.Get_Working_Path(), QDir(subfolder).absolutePath());
    QCOMPARE(d_window->d_session->Shown_Page_Id(), d_active_page_id);
    QVERIFY(!d_window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Open_Document_Is_Not_Written_Over_data()
{
    QTest::addColumn<QString>("chosen");

    QTest::newRow("the document's name") << QStringLiteral("site.plotsheet");
    QTest::newRow("a link to the document") << QStringLiteral("link.csv");
}

void TPlotboardTest::Test_Open_Document_Is_Not_Written_Over()
{
    QFETCH(QString, chosen);
    Add_Two_Pages_Listed_2_1();
    const QString document = d_folder->filePath(QStringLiteral("site.plotsheet"));
    QVERIFY(Write_File(document, "the document's bytes"));
    QVERIFY(QFile::link(document, d_folder->filePath(QStringLiteral("link.csv"))));
    d_window->d_session->Set_File_Name(document);

    TModalScript script;
    TBoxSeen replace_question;
    TBoxSeen error;
    // Both choices exist on disk, so the dialog first asks whether to replace the file. Yes to
    // that must not be enough: the command itself then refuses, in the second box.
    script.Choose_File_To_Replace(d_folder->filePath(chosen), QMessageBox::Yes, &replace_question);
    script.Answer_Box(QMessageBox::Ok, &error);
    d_window->d_action_export_item_list->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(replace_question.shown);
    QVERIFY(error.text.contains(QString::fromLatin1(Error_Text)));
    QVERIFY(error.informative_text.contains(
        QStringLiteral("The item list would replace the open Plotboard file. Choose another file name.")));
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(File_Bytes(QStringLiteral("site.plotsheet")), QByteArray("the document's bytes"));
    QCOMPARE(Written_Files(), QStringList({"link.csv", "site.plotsheet"}));
    // Saving by renaming a new file over the link would leave the document's bytes intact but turn
    // the link into a plain file, which the byte comparison would miss.
    QVERIFY(QFileInfo(d_folder->filePath(QStringLiteral("link.csv"))).isSymLink());
}

void TPlotboardTest::Test_Failed_Write_Is_Reported_And_Leaves_No_File()
{
    Add_Two_Pages_Listed_2_1();
    // A file below a regular file cannot be made, not even by root.
    QVERIFY(Write_File(d_folder->filePath(QStringLiteral("not a folder")), QByteArray()));

    TModalScript script;
    TBoxSeen error;
    script.Choose_File(d_folder->filePath(QStringLiteral("not a folder/items.csv")));
    script.Answer_Box(QMessageBox::Ok, &error);
    d_window->d_action_export_item_list->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(error.text.contains(QString::fromLatin1(Error_Text)));
    QVERIFY(error.informative_text.contains(QStringLiteral("The item list cannot be saved.")));
    // What follows the prefix is the reason for the failure, whose wording can vary between
    // systems, so only the start is compared.
    QVERIFY2(error.detailed_text.startsWith(QStringLiteral("Cannot open file for writing: ")),
             qPrintable(error.detailed_text));
    QCOMPARE(Written_Files(), QStringList({"not a folder"}));
}

void TPlotboardTest::Test_Cancelled_Dialog_Writes_Nothing()
{
    Add_Two_Pages_Listed_2_1();

    TModalScript script;
    script.Cancel_File_Dialog();
    d_window->d_action_export_item_list->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Written_Files(), QStringList());
    QCOMPARE(d_window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());
}

// The image export test also names its class TPlotboardTest, so the two sources have to be built
// into separate programs.
PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_exportitemlist.moc"
