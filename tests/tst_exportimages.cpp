/*
 * Runs the window's image export, and in one test its PDF export, in a window and folder the
 * fixture provides. A test adds pages straight to the document data, queues the answers to the
 * dialogs it expects and only then starts the export, because a modal dialog holds the call until
 * it is closed. Afterwards it checks that the answers were used up and no other dialog came, then
 * looks at the files, the status bar or the view. Some tests trigger the action, which asks for a
 * folder; others pass a path to the export commands and skip that dialog.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QStatusBar>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "displaywidget.h"
#include "document.h"
#include "exportcommands.h"
#include "imageexport.h"
#include "imageloading.h"
#include "pagerenderer.h"
#include "pagewidget.h"
#include "pdfoptions.h"
#include "plotboard.h"
#include "progresscancel.h"
#include "regioncount.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// The window's Export Images command: it asks for the folder, exports the
// document's pages and says what it did, the pages it could not write and
// the markers it left out, showing the item label chosen in the settings
// panel, and leaves the shown page as it was. The export itself is
// TImageExport's, tested on its own.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Export_Command_Asks_For_The_Folder_And_Keeps_It();
    void Test_Cancelled_Folder_Dialog_Exports_Nothing();
    void Test_Export_Command_Lists_The_Failed_Pages_In_One_Box();
    void Test_Export_Commands_Name_The_Markers_They_Left_Out_data();
    void Test_Export_Commands_Name_The_Markers_They_Left_Out();
    void Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image_data();
    void Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image();
    void Test_Export_Leaves_The_Shown_Page_data();
    void Test_Export_Leaves_The_Shown_Page();
    void Test_Cancelled_Export_Says_So();

private:
    QStringList Written_Files() const;
    int Add_Window_Page(const QSize& size);
    void Show_Page(int page_id);
    int Marker_Count() const;
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

QStringList TPlotboardTest::Written_Files() const
{
    return QDir(d_folder->path()).entryList(QDir::Files, QDir::Name);
}

// The page goes into the data first, and its new id then gets an entry in the page list. Nothing
// here enables the export action, so the tests that trigger it do that themselves.
int TPlotboardTest::Add_Window_Page(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const int page_id = d_window->d_data.Add_Page(image);
    d_window->d_page_widget->Add_Page_Entry(page_id);
    return page_id;
}

// A failed QCOMPARE returns from this helper only. The calling test is marked as failed but still
// runs on.
void TPlotboardTest::Show_Page(int page_id)
{
    d_window->d_session->Show_Page(page_id);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), page_id);
}

int TPlotboardTest::Marker_Count() const
{
    return static_cast<int>(d_window->d_display_widget->Get_Item_Ids().size());
}

void TPlotboardTest::Test_Export_Command_Asks_For_The_Folder_And_Keeps_It()
{
    Add_Window_Page(QSize(60, 40));
    Add_Window_Page(QSize(70, 40));
    d_window->d_action_export_images->setEnabled(true);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_File(d_folder->path(), &seen);
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Export image files"));
    QCOMPARE(Written_Files().size(), 2);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->statusBar()->currentMessage(),
             QStringLiteral("Exported 2 pages to %1").arg(QDir::toNativeSeparators(d_folder->path())));
}

void TPlotboardTest::Test_Cancelled_Folder_Dialog_Exports_Nothing()
{
    Add_Window_Page(QSize(60, 40));
    d_window->d_action_export_images->setEnabled(true);
    d_window->d_settings.Set_Working_Path(d_folder->path());
    const QString working_dir = d_window->d_settings.Get_Working_Path();

    TModalScript script;
    script.Cancel_File_Dialog();
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Written_Files(), QStringList());
    QCOMPARE(d_window->d_settings.Get_Working_Path(), working_dir);
}

void TPlotboardTest::Test_Export_Command_Lists_The_Failed_Pages_In_One_Box()
{
    // 300 characters are more than the 255 that common file systems allow in a name, so writing a
    // file named after such a page fails while the folder itself stays writable.
    const QString too_long(300, QChar('y'));
    for (int page = 0; page < 3; ++page)
        Add_Window_Page(QSize(60, 40));
    // The first and third of three pages get the bad name. The one between them must still be
    // written, which shows that a failure does not end the export.
    const QList<int> page_ids = d_window->d_data.Get_Page_Ids();
    d_window->d_document.Rename_Page(page_ids.at(0), too_long);
    d_window->d_document.Rename_Page(page_ids.at(2), too_long);
    d_window->d_action_export_images->setEnabled(true);

    TModalScript script;
    TBoxSeen seen;
    script.Choose_File(d_folder->path());
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Error Exporting Images")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">Not every page could be exported as an image.<")));
    // Page numbers count from 1 in document order, so indexes 0 and 2 are reported as 1 and 3. A
    // single arg() call fills both places marked %1.
    QCOMPARE(seen.detailed_text, QStringLiteral("1. %1: File name too long\n3. %1: File name too long").arg(too_long));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(Written_Files().size(), 1);
    QCOMPARE(d_window->statusBar()->currentMessage(),
             QStringLiteral("Exported 1 page to %1").arg(QDir::toNativeSeparators(d_folder->path())));
}

void TPlotboardTest::Test_Export_Commands_Name_The_Markers_They_Left_Out_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("images") << false;
    QTest::newRow("PDF report") << true;
}

// The export succeeds, and its final message says how many markers it left
// out and on which pages.
void TPlotboardTest::Test_Export_Commands_Name_The_Markers_They_Left_Out()
{
    QFETCH(bool, pdf);
    Add_Window_Page(QSize(60, 40));
    const int page_id = Add_Window_Page(QSize(60, 40));
    // The name holds what looks like a tag. It must arrive escaped in the box's rich text, or part
    // of it would be taken for formatting and vanish.
    d_window->d_document.Rename_Page(page_id, QStringLiteral("Plan <B>"));
    // An x of -1e7 lies ten million units left of a picture 60 wide, so the export drops the
    // marker but keeps the page.
    Add_Item_To_Page(d_window->d_data, page_id, Make_Item(1, 1, QString(), Border_None, QPointF(-1e7, 5)));

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    if (pdf)
        d_window->d_export_commands->Export_Pdf_To(d_folder->filePath(QStringLiteral("report.pdf")), TPdfOptions());
    else
        d_window->d_export_commands->Export_Images_To(d_folder->path());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Markers Left Out")));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("1 marker lies too far beside the picture")),
             qPrintable(seen.informative_text));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("2. Plan &lt;B&gt;: 1 marker")),
             qPrintable(seen.informative_text));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // Both pages count as exported although one lost its marker. Only the start is compared, so
    // that one check serves both commands.
    QVERIFY(d_window->statusBar()->currentMessage().startsWith(QStringLiteral("Exported 2 pages")));
}

void TPlotboardTest::Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("caption");

    // Key 0 means that no key is pressed and the default label kind stays.
    QTest::newRow("default, number and caption") << 0 << true;
    // One step up from the default has to reach the first entry, Number or Text, which shows no
    // caption for this item.
    QTest::newRow("number or text") << int(Qt::Key_Up) << false;
}

// The label kind is chosen in the settings panel while the page is shown.
void TPlotboardTest::Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image()
{
    QFETCH(int, key);
    QFETCH(bool, caption);
    const int page_id = Add_Window_Page(QSize(300, 200));
    Add_Item_To_Page(d_window->d_data, page_id,
                     Make_Item(7, 7, QStringLiteral("Valve"), Border_Square, QPointF(100, 100)));
    Show_Page(page_id);

    // The combo box is recognised by its first entry, as a search by type alone could find others
    // too. If none matches, the pointer stays null and the test stops at the check below.
    QComboBox* item_label_combo = nullptr;
    for (QComboBox* combo : d_window->d_settings_widget->findChildren<QComboBox*>())
        if (combo->itemText(0) == QStringLiteral("Number or Text"))
            item_label_combo = combo;
    QVERIFY(item_label_combo != nullptr);
    if (key != 0)
        QTest::keyClick(item_label_combo, Qt::Key(key));

    std::vector<QString> captions;
    for (const int id : d_window->d_display_widget->Get_Item_Ids())
        if (!d_window->d_display_widget->Get_Caption_Rect(id).isNull())
            captions.push_back(d_window->d_display_widget->Get_Item(id)->text);
    QCOMPARE(captions.size(), std::size_t(caption ? 1 : 0));
    if (caption)
        QCOMPARE(captions.front(), QStringLiteral("Valve"));

    d_window->d_export_commands->Export_Images_To(d_folder->path());
    // With no file written, value(0) yields a default string where at(0) would be out of range,
    // and the size check then fails.
    const QImage image(d_folder->filePath(Written_Files().value(0)));
    QCOMPARE(image.size(), QSize(300, 200));
    // Right of the marker, whose picture ends at x = 118.
    const TRegionCount beside = Count_Region(image, QRect(120, 92, 30, 16), Qt::blue);
    // The strip covers x 120 to 149 and y 92 to 107, 480 pixels level with the marker's centre at
    // y = 100. A caption must leave many light and some dark pixels there; the limits are low
    // because text looks different from font to font. Without a caption the strip must stay plain
    // blue.
    if (caption)
        QVERIFY(beside.light > 100 && beside.dark > 5);
    else
        QCOMPARE(beside.changed, 0);
    QCOMPARE(Shown_Page_Items(*d_window->d_session).at(0).position, QPointF(100, 100));
}

void TPlotboardTest::Test_Export_Leaves_The_Shown_Page_data()
{
    QTest::addColumn<bool>("page_shown");
    QTest::addColumn<QString>("folder_name");

    // The folder cannot be made, so that the error box comes up over the
    // shown page.
    QTest::newRow("a page shown, every page failed") << true << QStringLiteral("missing/images");
    QTest::newRow("no page shown, the placeholder stays") << false << QString();
}

// The view neither blinks nor changes: it shows what it showed before, with
// its markers, or the placeholder picture of 415 x 141.
void TPlotboardTest::Test_Export_Leaves_The_Shown_Page()
{
    QFETCH(bool, page_shown);
    QFETCH(QString, folder_name);
    const int page_1 = Add_Window_Page(QSize(60, 40));
    const int page_2 = Add_Window_Page(QSize(70, 50));
    // One marker on the first page and two on the second, with different page sizes, let the
    // checks tell the pages apart: page 1 left in the view would give 1 marker and 60 x 40, not 2
    // and 70 x 50.
    Add_Item_To_Page(d_window->d_data, page_1, Make_Item(3, 3, QString(), Border_None, QPointF(10, 10)));
    Add_Item_To_Page(d_window->d_data, page_2, Make_Item(4, 4, QString(), Border_None, QPointF(20, 20)));
    Add_Item_To_Page(d_window->d_data, page_2, Make_Item(5, 5, QString(), Border_None, QPointF(30, 30)));
    if (page_shown)
        Show_Page(page_2);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), page_shown ? page_2 : -1);

    TModalScript script;
    if (page_shown)
        script.Answer_Box(QMessageBox::Ok);
    d_window->d_export_commands->Export_Images_To(d_folder->filePath(folder_name));

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Written_Files().size(), page_shown ? 0 : 2);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), page_shown ? page_2 : -1);
    QCOMPARE(Marker_Count(), page_shown ? 2 : 0);
    QCOMPARE(d_window->d_display_widget->sceneRect().size(), page_shown ? QSizeF(70, 50) : QSizeF(415, 141));
    // Repainting must be on once the export is over, or the view would stay frozen.
    QVERIFY(d_window->d_display_widget->updatesEnabled());
}

// Cancelled from the progress dialog as soon as it shows: no error box, and
// the status bar says so.
void TPlotboardTest::Test_Cancelled_Export_Says_So()
{
    for (int page = 0; page < 6; ++page)
        Add_Window_Page(QSize(120, 90));
    // One pool thread keeps pool work on the six pages from running side by side, so the cancel
    // can take effect while some are still unwritten.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    int other_dialogs = 0;
    {
        const TProgressCancel cancel;
        d_window->d_export_commands->Export_Images_To(d_folder->path());
        QVERIFY(cancel.Cancelled());
        other_dialogs = cancel.Other_Dialogs();
    }
    // The global pool outlives this test, so its limit goes back to Qt's default.
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());

    QCOMPARE(other_dialogs, 0);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    // How many files were finished before the cancel depends on timing, so the check only rules
    // out all six.
    QVERIFY(Written_Files().size() < 6);
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_exportimages.moc"
