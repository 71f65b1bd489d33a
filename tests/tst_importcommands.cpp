// The window's picture imports, TImportCommands: the Import command's file
// dialog and the folder it remembers, what the view, the panels and the
// actions show once the pictures came in, the message that names the files
// not imported, and a cancelled dialog that changes nothing.
#include <memory>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "displaywidget.h"
#include "importcommands.h"
#include "importformats.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// A null string stands for a failed save, which the import would then meet as an empty file name.
QString Save_Image(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path) ? path : QString();
}

// Pixmaps lying above or below z 0 are not the page's picture. With none at 0 a null image comes
// back, and its size fails the caller's comparison.
QImage Background_Of(TDisplayWidget* view)
{
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* pixmap_item = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            if (pixmap_item->zValue() == 0)
                return pixmap_item->pixmap().toImage();
    return QImage();
}

} // namespace

class TPlotboardTest : public QObject
{
    Q_OBJECT

private:
    void Check_Document_Actions(TPlotboard& window, bool enabled) const;

    // Replaced for each test, so file names such as x.png can be used again without meeting an
    // older file.
    std::unique_ptr<QTemporaryDir> d_folder;

private slots:
    void init();
    void cleanup();

    void Test_Three_Files_Become_Pages_In_Dialog_Order();
    void Test_Picture_Into_The_Empty_Shown_Page_Enables_The_Item_Panel();
    void Test_Markers_Of_A_Photo_Follow_Its_Size_Unless_Turned_Off_data();
    void Test_Markers_Of_A_Photo_Follow_Its_Size_Unless_Turned_Off();
    void Test_Shown_Page_With_Items_Stays_On_Screen_With_Its_Markers();
    void Test_Unreadable_First_File_Is_Skipped_But_Sets_Working_Folder();
    void Test_Many_Missing_Files_Are_Named_Ten_And_The_Rest_Counted();
    void Test_Cancel_Changes_Only_Actions_State_data();
    void Test_Cancel_Changes_Only_Actions_State();
};

void TPlotboardTest::Check_Document_Actions(TPlotboard& window, bool enabled) const
{
    // A mismatch ends this helper at once and fails the test, but the calling test goes on with
    // its next line.
    QCOMPARE(window.d_action_save->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_images->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_pdf->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_item_list->isEnabled(), enabled);
    QCOMPARE(window.d_action_reindex->isEnabled(), enabled);
}

void TPlotboardTest::init()
{
    // Leaves no stored settings, so a test meets the default item size, the default marker scaling
    // and no remembered import folder.
    QDir(QDir::home().absoluteFilePath(QStringLiteral(".plotboard"))).removeRecursively();
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

void TPlotboardTest::cleanup()
{
    // The window is a local variable of the test and is gone by now, so nothing uses the files any
    // longer.
    d_folder.reset();
}

void TPlotboardTest::Test_Three_Files_Become_Pages_In_Dialog_Order()
{
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("a_first.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("b_second.png")), QSize(40, 25));
    const QString third = Save_Image(d_folder->filePath(QStringLiteral("c_third.png")), QSize(50, 35));
    auto window = Make_Shown_Window();
    // Compared later with the background after the import; a size check alone would not show that
    // the view had changed.
    const QImage placeholder = Background_Of(window->d_display_widget);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({first, second, third}, &seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Import one or more supported image files"));
    // With the settings removed in init there is no remembered folder, and the dialog opens in the
    // home folder.
    QCOMPARE(seen.directory, QDir::home().absolutePath());
    QCOMPARE(seen.name_filters, QStringList({Import_Dialog_Filter()}));
    QCOMPARE(seen.file_mode, QFileDialog::ExistingFiles);

    QCOMPARE(window->d_data.Get_Page_Count(), 3);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    // A page is named after its file without folder and suffix: a_first.png gives a_first.
    QCOMPARE(window->d_page_widget->Get_Page_Name(1), QStringLiteral("a_first"));
    QCOMPARE(window->d_page_widget->Get_Page_Name(3), QStringLiteral("c_third"));
    // The window showed no page, so it shows the first imported one.
    QVERIFY(Background_Of(window->d_display_widget) != placeholder);
    QCOMPARE(window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(30, 20));
    QVERIFY(window->d_label_widget->isEnabled());
    Check_Document_Actions(*window, true);
    QVERIFY(window->d_session->Is_Modified());
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());

    // The next import starts in the folder of the first file.
    TFileDialogSeen next;
    // A cancelled dialog still reports the folder it was opened in, which is all that is needed
    // here.
    script.Cancel_File_Dialog(&next);
    window->d_action_import->trigger();
    QCOMPARE(next.directory, QDir(d_folder->path()).absolutePath());
}

void TPlotboardTest::Test_Markers_Of_A_Photo_Follow_Its_Size_Unless_Turned_Off_data()
{
    QTest::addColumn<bool>("follows");
    QTest::addColumn<bool>("as_seen");
    // In this row the test leaves the setting alone, so it checks the default as well as the
    // scaling.
    QTest::newRow("a new settings file") << true << true;
    QTest::newRow("turned off") << false << false;
}

// A 12 megapixel photo fitted to the window: a marker of the default item
// size is about that large on the screen; turned off, it is that large in
// the photo's pixels, with the picture's margin.
void TPlotboardTest::Test_Markers_Of_A_Photo_Follow_Its_Size_Unless_Turned_Off()
{
    QFETCH(bool, follows);
    QFETCH(bool, as_seen);
    // The size is far larger than the window, so fitting the photo scales the view well below 1
    // and the two rows give clearly different widths.
    const QString photo = Save_Image(d_folder->filePath(QStringLiteral("IMG_0042.png")), QSize(4000, 3000));
    auto window = Make_Shown_Window();
    // The setting is changed before the import and before the item is added, so that both already
    // work under it.
    if (!follows)
        emit window->d_settings_widget->Item_Size_Follows_Picture_Changed(false);

    window->d_import_commands->Import_Files({photo}, true);
    // The point is the centre of the 4000 x 3000 photo, in the photo's own pixels.
    window->Add_Item(QPointF(2000, 1500));

    TDisplayWidget* view = window->d_display_widget;
    const int picture_width = view->Get_Item_Picture(view->Get_Item_Ids().at(0)).width();
    // m11 is the view's horizontal scale, which turns scene pixels into screen pixels. If the
    // photo were shown at 0.2, for example, a marker picture 160 wide would be seen 160 * 0.2 = 32
    // wide.
    const double seen_width = picture_width * view->transform().m11();
    // The margin and rounding are allowed for by 3 pixels either way, so 29 to 35 pass. Turned
    // off, the width must be exactly 37 in the photo's pixels, whatever the scale of the view.
    if (as_seen)
        QVERIFY2(qAbs(seen_width - 32) <= 3, qPrintable(QString::number(seen_width)));
    else
        QCOMPARE(picture_width, 32 + 5);
    // The scaling affects the markers drawn, not the size the user has set, which stays 32 in both
    // rows.
    QCOMPARE(window->d_settings_widget->Get_Label_Size(), 32);
}

void TPlotboardTest::Test_Picture_Into_The_Empty_Shown_Page_Enables_The_Item_Panel()
{
    const QString file = Save_Image(d_folder->filePath(QStringLiteral("plan.png")), QSize(64, 48));
    auto window = Make_Shown_Window();
    // The page made by this signal has id 1 and no picture, so the item panel stays disabled when
    // the page is shown.
    emit window->d_page_widget->Add_Page();
    window->d_session->Show_Page(1);
    QVERIFY(!window->d_label_widget->isEnabled());

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({file}, &seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    // Still one page: the picture went into the empty page instead of getting a new one.
    QCOMPARE(window->d_data.Get_Page_Count(), 1);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(64, 48));
    QVERIFY(window->d_label_widget->isEnabled());
    Check_Document_Actions(*window, true);

    // Items can now be placed on the page.
    emit window->d_label_widget->Add_Item();
    // The cast is there for QCOMPARE, which wants both sides to be of the same type.
    QCOMPARE(int(Shown_Page_Items(*window->d_session).size()), 1);
}

void TPlotboardTest::Test_Shown_Page_With_Items_Stays_On_Screen_With_Its_Markers()
{
    const QString shown = Save_Image(d_folder->filePath(QStringLiteral("shown.png")), QSize(80, 60));
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("x.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("y.png")), QSize(40, 25));
    auto window = Make_Shown_Window();
    // Add_Page returns the id under which the panel then lists the page, so the inner call has to
    // come first.
    window->d_page_widget->Add_Page_Entry(window->d_data.Add_Page(QImage(shown)));
    window->d_session->Show_Page(1);
    emit window->d_label_widget->Add_Item();
    // Makes sure that the item exists before the import; otherwise the checks below would test a
    // page without items.
    QCOMPARE(int(Shown_Page_Items(*window->d_session).size()), 1);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({first, second}, &seen);
    window->d_action_import->trigger();

    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(80, 60));
    QCOMPARE(int(Shown_Page_Items(*window->d_session).size()), 1);
    // Looks up the item by its id, since an equal count in the session would not prove that its
    // marker is still in the view.
    QVERIFY(window->d_display_widget->Contains_Item(Shown_Page_Items(*window->d_session).at(0).id));
}

void TPlotboardTest::Test_Unreadable_First_File_Is_Skipped_But_Sets_Working_Folder()
{
    // Separate folders make the two possible working folders differ, so the check at the end can
    // tell them apart.
    QVERIFY(QDir(d_folder->path()).mkdir(QStringLiteral("broken")));
    QVERIFY(QDir(d_folder->path()).mkdir(QStringLiteral("good")));
    const QString broken = d_folder->filePath(QStringLiteral("broken/scan.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The suffix says PNG but the content does not, so the file exists and can be opened, and
    // fails only when it is read as an image.
    file.write("this is no picture");
    file.close();
    const QString good = Save_Image(d_folder->filePath(QStringLiteral("good/photo.png")), QSize(30, 20));
    auto window = Make_Shown_Window();

    TModalScript script;
    TFileDialogSeen seen;
    TBoxSeen box;
    script.Choose_Files({broken, good}, &seen);
    script.Answer_Box(QMessageBox::Ok, &box);
    window->d_action_import->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(box.text.contains(QStringLiteral(">Error Importing Images<")));
    // Matches heading, path and reason in one piece up to the closing tag, so the good file cannot
    // be listed after the broken one.
    QVERIFY(box.informative_text.contains(QStringLiteral(">These files were not imported:<br>") + broken
                                          + QStringLiteral(": not a readable image<")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(window->d_data.Get_Page_Count(), 1);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    // The folder of the first chosen file is remembered even though that file was refused.
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir(d_folder->filePath(QStringLiteral("broken"))).absolutePath());
    QVERIFY(window->d_session->Is_Modified());
    Check_Document_Actions(*window, true);
}

// The box keeps a size that fits the screen; its details name every file.
void TPlotboardTest::Test_Many_Missing_Files_Are_Named_Ten_And_The_Rest_Counted()
{
    // Nothing is written under these names, so each of the twelve files fails for the same reason.
    QStringList missing;
    for (int file = 1; file <= 12; ++file)
        missing << d_folder->filePath(QStringLiteral("gone %1.jpg").arg(file));
    auto window = Make_Shown_Window();

    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);
    // Goes past the file dialog, so the message box is the only dialog the script prepares for.
    window->d_import_commands->Import_Files(missing, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // Ten names and the line "and 2 more" account for the 12 files.
    QCOMPARE(box.informative_text.count(QStringLiteral(": does not exist")), 10);
    QVERIFY2(box.informative_text.contains(QStringLiteral("<br>and 2 more")), qPrintable(box.informative_text));
    QCOMPARE(box.detailed_text.split(QLatin1Char('\n')).size(), 12);
    // The details show paths with the platform's separators, so the expected path is converted
    // before the comparison.
    QVERIFY(box.detailed_text.endsWith(QDir::toNativeSeparators(missing.last()) + QStringLiteral(": does not exist")));
    QCOMPARE(window->d_data.Get_Page_Count(), 0);
}

void TPlotboardTest::Test_Cancel_Changes_Only_Actions_State_data()
{
    QTest::addColumn<bool>("with_page");
    QTest::addColumn<bool>("modified");
    QTest::newRow("no page") << false << false;
    QTest::newRow("no page, modified") << false << true;
    QTest::newRow("one page") << true << false;
}

void TPlotboardTest::Test_Cancel_Changes_Only_Actions_State()
{
    QFETCH(bool, with_page);
    QFETCH(bool, modified);
    auto window = Make_Shown_Window();
    if (with_page)
        emit window->d_page_widget->Add_Page();
    // Deliberately the wrong state: enabled without a page, disabled with one. The check after the
    // dialog passes only if the cancelled command sets the actions anew.
    window->Set_Document_Actions_Enabled(!with_page);
    // Done last, so that adding the page cannot disturb the value the row asks for.
    if (modified)
        window->d_session->Mark_Modified();
    else
        window->d_session->Mark_Saved();
    // Read before the dialog, because a cancelled import must leave this path alone.
    const QString folder = window->d_settings.Get_Working_Path();

    TModalScript script;
    TFileDialogSeen seen;
    script.Cancel_File_Dialog(&seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    Check_Document_Actions(*window, with_page);
    QCOMPARE(window->d_session->Is_Modified(), modified);
    QCOMPARE(window->d_settings.Get_Working_Path(), folder);
    QCOMPARE(window->d_data.Get_Page_Count(), with_page ? 1 : 0);
}

// The moc output follows below because it needs the full declaration of the class, which stands in
// this file and not in a header.
PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_importcommands.moc"
