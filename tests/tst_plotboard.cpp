/*
 * Exercises the application's main window from the outside: how it starts from stored settings,
 * its docks, menus, shortcuts and zoom, and how it writes the settings back. State goes in through
 * an INI file in the home directory, which has to be written before a window is built because the
 * window reads it while being constructed. The tests then drive the panels, session and view
 * directly and compare what these report with each other. The INI file outlives a window, so its
 * folder is deleted before each test and data row. Checks of visibility, keyboard focus or fitted
 * zoom need the window shown and waited for first.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include "displaywidget.h"
#include "exportcommands.h"
#include "filedialogs.h"
#include "importcommands.h"
#include "labelwidget.h"
#include "markerlookcontrols.h"
#include "pagewidget.h"
#include "picturecache.h"
#include "plotboard.h"
#include "reindexdialog.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowtest.h"
#include "zoomcontrol.h"

namespace {

// Resolved from the process's home directory at each call. init() deletes this folder with
// everything in it, so whatever home the test process runs under loses its settings there.
QString Settings_Folder()
{
    return QDir::home().absoluteFilePath(QStringLiteral(".plotboard"));
}

// The tests write this file before making a window and read it after Store_Settings(), so the name
// must stay the one the window itself uses.
QString Settings_Path()
{
    return Settings_Folder() + QStringLiteral("/Settings.ini");
}

// Writes the bytes as they are instead of going through QSettings, which lets a test store values
// QSettings would not produce itself, such as a colour of "no colour". It returns void because
// QVERIFY leaves the function with a plain return when it fails.
void Write_Settings_Text(const QByteArray& text)
{
    // init() has removed the folder, and QFile creates a missing file but not a missing folder, so
    // without this the open below fails.
    QDir::home().mkpath(QStringLiteral(".plotboard"));
    QFile file(Settings_Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The area without task bars and the like. It need not start at 0,0, so positions in the tests are
// built as offsets from its corner.
QRect Available_Screen_Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The menu's entries as one line, separators as "|", disabled entries in
// brackets.
QString Menu_Line(const QList<QAction*>& actions)
{
    // Texts keep their "&", so a comparison with this line also checks the mnemonic of each entry.
    // A disabled "&Save" between two separators reads "| [&Save] |".
    QStringList entries;
    for (const QAction* action : actions) {
        // Asked first because a separator is an action too and would otherwise be listed as an
        // ordinary entry.
        if (action->isSeparator())
            entries << QStringLiteral("|");
        else if (action->isEnabled())
            entries << action->text();
        else
            entries << QStringLiteral("[%1]").arg(action->text());
    }
    // A submenu shows up only as the text of its own action; its entries are not descended into.
    return entries.join(QLatin1Char(' '));
}

// The actions the tool bar shows, a button's own action for a button.
QList<QAction*> Tool_Bar_Actions(const QToolBar* tool_bar)
{
    QList<QAction*> actions;
    for (QAction* action : tool_bar->actions()) {
        // For a plain action the tool bar makes a QToolButton whose default action is that same
        // action. A button added as a widget is wrapped in an action without a useful text, and
        // there the button's default action is the one the user sees. Anything else falls back to
        // the action in the list.
        const auto* button = qobject_cast<const QToolButton*>(tool_bar->widgetForAction(action));
        actions << (button && button->defaultAction() ? button->defaultAction() : action);
    }
    return actions;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, except init(), which it calls before
// each of them. A slot ending in _data is not a test: it supplies the rows for the slot of the
// same name without the ending, which then runs once per row. The helpers stand in the section
// that is not slots, since they would be run as tests otherwise.
class TPlotboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TPlotboard> Make_Window() const;
    QSize Marker_Size(TPlotboard& window) const;
    int Add_Listed_Page(TPlotboard& window, const QSize& size) const;

private slots:
    void init();

    void Test_First_Start_Creates_Folder_With_Default_Window_And_Panels();
    void Test_Stored_Window_Rectangle_Is_Kept_On_Screen_data();
    void Test_Stored_Window_Rectangle_Is_Kept_On_Screen();
    void Test_Stored_Dock_States_Come_Back();
    void Test_Hidden_Dock_Can_Be_Shown_From_View_Menu();
    void Test_Stored_Label_Size_Reaches_Markers_Within_Slider_Range_data();
    void Test_Stored_Label_Size_Reaches_Markers_Within_Slider_Range();
    void Test_Stored_Report_Codes_Reach_The_Panel_data();
    void Test_Stored_Report_Codes_Reach_The_Panel();
    void Test_Stored_Display_Settings_Reach_Panels_And_View();
    void Test_Stored_Working_Path_Becomes_Working_Folder_data();
    void Test_Stored_Working_Path_Becomes_Working_Folder();
    void Test_Working_Folder_Is_The_Chosen_File_Folder_data();
    void Test_Working_Folder_Is_The_Chosen_File_Folder();
    void Test_Stored_Format_Reaches_Item_List_Cleaned_data();
    void Test_Stored_Format_Reaches_Item_List_Cleaned();
    void Test_Menus_And_Tool_Bar_Read_As_Listed();
    void Test_Actions_Carry_Standard_Shortcuts_And_Tips();
    void Test_Garbage_Settings_Start_With_Usable_Values_data();
    void Test_Garbage_Settings_Start_With_Usable_Values();
    void Test_Zoom_Slider_Scales_View_And_Readout_data();
    void Test_Zoom_Slider_Scales_View_And_Readout();
    void Test_Zoom_Readout_Follows_Every_Zoom_Change_data();
    void Test_Zoom_Readout_Follows_Every_Zoom_Change();
    void Test_Large_Page_Is_Fitted_When_First_Shown_Then_Keeps_The_Users_Zoom();
    void Test_Large_Picture_Imported_Into_The_Shown_Page_Is_Fitted();
    void Test_Large_Page_Selected_Before_The_Window_Is_Shown_Is_Fitted_To_Its_Final_View();
    void Test_Only_Marker_Size_And_Colour_Changes_Mark_Document_Modified();
    void Test_About_Box_Shows_Version();
    void Test_Settings_Are_Written_And_Read_Back();
    void Test_Quit_Closes_Window();
};

// The window reads the settings file while it is constructed, so a test must have finished writing
// the file by now. The window comes back hidden; tests that need it on screen call show() and
// wait.
std::unique_ptr<TPlotboard> TPlotboardTest::Make_Window() const
{
    return std::make_unique<TPlotboard>();
}

// The size of a marker the view makes now.
QSize TPlotboardTest::Marker_Size(TPlotboard& window) const
{
    // A throwaway item is made, measured and deleted again straight in the view, past the session,
    // so the document does not become modified. The id 12345 must not belong to an item already in
    // the view. The picture is 5 pixels larger each way than the label size: 64 gives 69, 128
    // gives 133.
    window.d_display_widget->Create_Item(12345, 1, QString(), Border_None);
    const QSize size = window.d_display_widget->Get_Item_Picture(12345).size();
    window.d_display_widget->Delete_Item(12345);
    return size;
}

// A page with a plain picture of the size, listed but not yet shown.
int TPlotboardTest::Add_Listed_Page(TPlotboard& window, const QSize& size) const
{
    // The page goes into the data first, as its id is needed for the entry in the page list.
    // Neither step marks the document modified or shows the page; the caller does that with
    // Show_Page().
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    const int page_id = window.d_data.Add_Page(picture);
    window.d_page_widget->Add_Page_Entry(page_id);
    return page_id;
}

// Runs before each test and each data row, so no row sees settings left by the one before and a
// test that writes none gets a true first start.
void TPlotboardTest::init()
{
    QDir(Settings_Folder()).removeRecursively();
}

// The reference for the defaults: with no settings folder at all, the window must create it and
// come up with the values below. A changed default has to be changed here too.
void TPlotboardTest::Test_First_Start_Creates_Folder_With_Default_Window_And_Panels()
{
    auto window = Make_Window();
    QVERIFY(QFileInfo(Settings_Folder()).isDir());
    // Checked before the window is shown: on a screen narrower than the
    // window's layout minimum, showing it widens it again.
    const QRect screen = Available_Screen_Area();
    // On a screen of 1920 x 1080 at 0,0 this gives 1280 x 720, and centring moves it to 320,180.
    QRect two_thirds(QPoint(0, 0), screen.size() * 2 / 3);
    two_thirds.moveCenter(screen.center());
    // pos() counts the window frame and size() does not. Position and size are stored and compared
    // as this pair throughout, so frameGeometry() or geometry() would not be a substitute.
    QCOMPARE(QRect(window->pos(), window->size()), two_thirds);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so the
    // mark itself is checked through isWindowModified().
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] - Plotboard"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir::home().absolutePath());

    // isVisible() is true only when the parent window is visible as well, which is why these
    // checks come after show().
    for (QDockWidget* dock : {window->d_label_dock, window->d_page_dock, window->d_settings_dock}) {
        QVERIFY(dock->isVisible());
        QVERIFY(!dock->isFloating());
    }
    QCOMPARE(window->d_label_dock->windowTitle(), QStringLiteral("Item List"));
    QCOMPARE(window->d_page_dock->windowTitle(), QStringLiteral("Pages"));
    QCOMPARE(window->d_settings_dock->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(window->dockWidgetArea(window->d_label_dock), Qt::LeftDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->d_page_dock), Qt::RightDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->d_settings_dock), Qt::RightDockWidgetArea);
    // Both docks sit in the right area and are positioned relative to the window, so the smaller y
    // is the upper one: Pages above Settings.
    QVERIFY(window->d_page_dock->y() < window->d_settings_dock->y());

    QCOMPARE(window->d_zoom_control->findChild<QSlider*>()->value(), 0);
    // The readout is found as the last label in the zoom control; a label added after it would
    // break this lookup here and in the zoom tests.
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(), QStringLiteral("1.00 X"));
    // 37 is the 5 pixels a marker adds to a label size of 32.
    QCOMPARE(Marker_Size(*window), QSize(37, 37));
    QCOMPARE(window->d_settings_widget->Get_Color().name(), QStringLiteral("#f79741"));
    QCOMPARE(window->d_settings_widget->Get_Item_Display_Format(), QStringLiteral("Item[%1]"));
    // The codes are given as numbers, here and below, because numbers are what the settings file
    // holds. Reordering one of these enums would change the meaning of files already stored.
    QCOMPARE(window->d_settings_widget->Get_Pdf_Orientation(), TPdfOrientation(0));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Resolution(), TPdfResolution(2));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Legend(), TPdfLegend(0));
    QVERIFY(!window->d_settings_widget->Get_Pdf_Page_Titles());
    QVERIFY(!window->d_settings_widget->Get_Pdf_Photo_Details());
    QCOMPARE(window->d_settings_widget->Get_Pdf_Pictures(), TPdfPictures(0));
    QCOMPARE(window->d_label_widget->Get_Border_Type(), int(Border_Ellipse));
    QVERIFY(window->d_settings_widget->Get_Track_Item());
    QVERIFY(window->d_display_widget->d_track_selected);

    QVERIFY(!window->d_label_widget->isEnabled());
    QVERIFY(!window->d_session->Is_Modified());
    QVERIFY(window->d_session->File_Name().isEmpty());
    QCOMPARE(window->d_data.Get_Page_Count(), 0);
    // The two dialogs must not exist as children of the window yet after a plain start.
    QVERIFY(window->findChild<TReindexDialog*>() == nullptr);
    QVERIFY(window->findChild<TReportHeaderDialog*>() == nullptr);
}

// A stored rectangle is cut to its part on the screen, and one with no part on it is replaced by
// 800 x 600 at 30,30. The rows are built from the real screen area, so they hold on any screen
// large enough for the "inside" one.
void TPlotboardTest::Test_Stored_Window_Rectangle_Is_Kept_On_Screen_data()
{
    const QRect screen = Available_Screen_Area();
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    const QRect inside(screen.topLeft() + QPoint(40, 50), QSize(300, 200));
    QTest::newRow("inside") << inside << inside;
    // right() of a QRect is the last column inside it. On a screen 1920 wide it is 1919, so the
    // rectangle starts at 1820 and columns 1820 to 1919 remain: a width of 100.
    const QRect past_right(screen.right() - 99, screen.top() + 10, 400, 300);
    QTest::newRow("partly right of the screen") << past_right << QRect(past_right.topLeft(), QSize(100, 300));
    // 100 columns and 50 rows lie off the screen, which leaves 300 x 250 at its corner.
    const QRect above_left(screen.left() - 100, screen.top() - 50, 400, 300);
    QTest::newRow("partly above and left of the screen") << above_left << QRect(screen.topLeft(), QSize(300, 250));
    const QRect fallback(30, 30, 800, 600);
    QTest::newRow("wholly right of the screen") << QRect(screen.right() + 10, screen.top(), 400, 300) << fallback;
    // bottom() + 1 is the first row below the screen, the nearest a rectangle can be without
    // touching it.
    QTest::newRow("wholly below the screen") << QRect(screen.left(), screen.bottom() + 1, 400, 300) << fallback;
}

void TPlotboardTest::Test_Stored_Window_Rectangle_Is_Kept_On_Screen()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    {
        // The braces end the life of the QSettings object, whose destructor writes the values to
        // the file before the window is made. The same pattern is used in the tests below.
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Mainwindow_Position"), stored.topLeft());
        settings.setValue(QStringLiteral("Mainwindow_Size"), stored.size());
    }
    auto window = Make_Window();
    // Compared while the window is still hidden, because showing it may enlarge it to its layout
    // minimum, and a rectangle cut to a width of 100 is likely to be below that.
    QCOMPARE(QRect(window->pos(), window->size()), expected);
}

// Stores only some of the dock keys, so the test also shows that a dock with no stored state of
// its own stays visible and docked.
void TPlotboardTest::Test_Stored_Dock_States_Come_Back()
{
    // Offset from the corner of the available area so that the dock lies on the screen; a floating
    // dock that is off the screen would be moved back onto it.
    const QPoint floating_position = Available_Screen_Area().topLeft() + QPoint(200, 150);
    {
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Label_Visible"), false);
        settings.setValue(QStringLiteral("Settings_Floating"), true);
        settings.setValue(QStringLiteral("Settings_Position"), floating_position);
        settings.setValue(QStringLiteral("Page_Position"), QPoint(333, 222));
    }
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QVERIFY(!window->d_label_dock->isVisible());
    QVERIFY(window->d_settings_dock->isVisible());
    QVERIFY(window->d_settings_dock->isFloating());
    QCOMPARE(window->d_settings_dock->pos(), floating_position);
    // A docked dock stays where the dock area puts it.
    QVERIFY(window->d_page_dock->isVisible());
    // Page_Position was stored without Page_Floating, so the stored position must have no effect.
    QVERIFY(!window->d_page_dock->isFloating());
    QCOMPARE(window->dockWidgetArea(window->d_page_dock), Qt::RightDockWidgetArea);
    QVERIFY(window->d_page_dock->pos() != QPoint(333, 222));
}

void TPlotboardTest::Test_Hidden_Dock_Can_Be_Shown_From_View_Menu()
{
    {
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Page_Visible"), false);
    }
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!window->d_page_dock->isVisible());

    // Looked up by index: entry 2 of the menu bar is View. In it the four zoom entries take 0 to
    // 3, the separator 4, the item list 5 and Pages 6. The text check after it catches a menu
    // whose order has changed.
    QMenu* view_menu = window->menuBar()->actions().at(2)->menu();
    QAction* pages_entry = view_menu->actions().at(6);
    QCOMPARE(pages_entry->text(), QStringLiteral("&Pages"));
    QVERIFY(!pages_entry->isChecked());
    // Triggering a checkable action toggles it, so the unchecked entry becomes checked and the
    // dock comes back.
    pages_entry->trigger();
    QVERIFY(window->d_page_dock->isVisible());
}

// The slider ends at 128, so a stored 200 arrives as 128. The marker column is the slider value
// plus 5.
void TPlotboardTest::Test_Stored_Label_Size_Reaches_Markers_Within_Slider_Range_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QSize>("marker");
    QTest::newRow("64") << QByteArray("64") << 64 << QSize(69, 69);
    QTest::newRow("200, above the range") << QByteArray("200") << 128 << QSize(133, 133);
}

void TPlotboardTest::Test_Stored_Label_Size_Reaches_Markers_Within_Slider_Range()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, slider);
    QFETCH(QSize, marker);
    // Keys without a group belong to the [General] section of an INI file, which is where
    // QSettings looks for them.
    Write_Settings_Text("[General]\nLabel_Size=" + stored + "\n");
    auto window = Make_Window();
    QCOMPARE(window->d_settings_widget->Get_Label_Size(), slider);
    QCOMPARE(Marker_Size(*window), marker);
    // Cutting the stored size down to the range while starting must not count as a change to the
    // document.
    QVERIFY(!window->d_session->Is_Modified());
}

// Resolution 2 is also what a first start gives, so it is the 4 in the second row that shows the
// stored resolution being read. For legend and pictures the first row does this, as their default
// is 0.
void TPlotboardTest::Test_Stored_Report_Codes_Reach_The_Panel_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("legend");
    QTest::addColumn<int>("pictures");

    QTest::newRow("each second choice") << QByteArray(
        "PDF_Orientation=1\nPDF_Resolution=2\nPDF_Legend=1\nPDF_Pictures=1")
                                        << 1 << 2 << 1 << 1;
    QTest::newRow("automatic, 372 DPI") << QByteArray(
        "PDF_Orientation=2\nPDF_Resolution=4\nPDF_Legend=0\nPDF_Pictures=0")
                                        << 2 << 4 << 0 << 0;
}

// Each code must arrive in the panel as the enum value of the same number, without any shift
// between file and enum.
void TPlotboardTest::Test_Stored_Report_Codes_Reach_The_Panel()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, orientation);
    QFETCH(int, resolution);
    QFETCH(int, legend);
    QFETCH(int, pictures);
    Write_Settings_Text("[General]\n" + stored + "\n");
    auto window = Make_Window();
    QCOMPARE(window->d_settings_widget->Get_Pdf_Orientation(), TPdfOrientation(orientation));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Resolution(), TPdfResolution(resolution));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Legend(), TPdfLegend(legend));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Pictures(), TPdfPictures(pictures));
}

// Stores values that differ from those of a first start, so a value that is not passed on shows up
// as a failure. Tracking and colour are checked both in the panel and in the view, since the two
// could disagree.
void TPlotboardTest::Test_Stored_Display_Settings_Reach_Panels_And_View()
{
    {
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Track_Selected_Label"), false);
        settings.setValue(QStringLiteral("Label_Color"), QStringLiteral("#102030"));
        settings.setValue(QStringLiteral("PDF_Orientation"), 1);
        settings.setValue(QStringLiteral("PDF_Resolution"), 4);
        settings.setValue(QStringLiteral("Border_Type"), int(Border_Diamond));
        settings.setValue(QStringLiteral("Item_Label"), 1);
        settings.setValue(QStringLiteral("Picture_Memory_MB"), 100);
    }
    auto window = Make_Window();
    // The budget is in bytes: 100 MB shifted by 20 bits is 104857600. The cast keeps the shift in
    // 64 bits. The cache is one instance for the whole process, so it is the window's construction
    // that must have set this.
    QCOMPARE(TPictureCache::Instance().Budget(), qint64(100) << 20);
    QVERIFY(!window->d_settings_widget->Get_Track_Item());
    QVERIFY(!window->d_display_widget->d_track_selected);
    QCOMPARE(window->d_settings_widget->Get_Color().name(), QStringLiteral("#102030"));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Orientation(), TPdfOrientation(1));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Resolution(), TPdfResolution(4));
    QCOMPARE(window->d_label_widget->Get_Border_Type(), int(Border_Diamond));
    QCOMPARE(window->d_settings_widget->Get_Item_Label(), TItemLabel(1));
    // A caption is drawn only if Item_Label 1 has reached the view, so a rectangle that is not
    // null shows that it has.
    QVERIFY(window->d_display_widget->Create_Item(9, 9, QStringLiteral("Valve"), Border_Square));
    QVERIFY(!window->d_display_widget->Get_Caption_Rect(9).isNull());

    // The marker is drawn in the stored colour: its outline or digits hold it.
    QVERIFY(window->d_display_widget->Create_Item(7, 8, QString(), Border_Square));
    const QImage picture = window->d_display_widget->Get_Item_Picture(7);
    // One pixel of exactly the stored colour is enough. Blended pixels at smoothed edges do not
    // match, which is why the whole picture is searched; both loops stop at the first hit.
    bool found = false;
    for (int y = 0; y < picture.height() && !found; ++y)
        for (int x = 0; x < picture.width() && !found; ++x)
            found = picture.pixelColor(x, y) == QColor(QStringLiteral("#102030"));
    QVERIFY(found);
}

// An empty path falls back to the home folder, the same as a missing one does on a first start.
void TPlotboardTest::Test_Stored_Working_Path_Becomes_Working_Folder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("working_folder");
    QTest::newRow("a folder") << QDir::tempPath() << QDir(QDir::tempPath()).absolutePath();
    QTest::newRow("empty") << QString() << QDir::home().absolutePath();
}

void TPlotboardTest::Test_Stored_Working_Path_Becomes_Working_Folder()
{
    QFETCH(QString, stored);
    QFETCH(QString, working_folder);
    {
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Working_Path"), stored);
    }
    auto window = Make_Window();
    // Get_Working_Path() returns an absolute path, so the expected folder is made absolute in the
    // data as well.
    QCOMPARE(window->d_settings.Get_Working_Path(), working_folder);
}

// The slash of the root folder is kept, since cutting it off would leave an empty path. A name
// without any slash comes back unchanged.
void TPlotboardTest::Test_Working_Folder_Is_The_Chosen_File_Folder_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("in a folder") << QStringLiteral("/home/user/plans/site.plotsheet")
                                 << QStringLiteral("/home/user/plans");
    QTest::newRow("in the root folder") << QStringLiteral("/site.plotsheet") << QStringLiteral("/");
    QTest::newRow("without a folder") << QStringLiteral("site.pdf") << QStringLiteral("site.pdf");
}

// Folder_Of() works on the text alone: no window is made and the folders in the rows need not
// exist.
void TPlotboardTest::Test_Working_Folder_Is_The_Chosen_File_Folder()
{
    QFETCH(QString, file_name);
    QFETCH(QString, folder);
    QCOMPARE(Folder_Of(file_name), folder);
}

// Blanks at both ends go and runs of them shrink to one, so "  Item  [%1]   %2 " becomes "Item
// [%1] %2". A %2 without a %1 is defused to "_2", and an empty format is replaced by "Item [%1]
// %2".
void TPlotboardTest::Test_Stored_Format_Reaches_Item_List_Cleaned_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("item_list");
    QTest::newRow("plain") << QStringLiteral("No. %1") << QStringLiteral("No. %1");
    QTest::newRow("blanks") << QStringLiteral("  Item  [%1]   %2 ") << QStringLiteral("Item [%1] %2");
    QTest::newRow("text marker alone") << QStringLiteral("%2 only") << QStringLiteral("_2 only");
    QTest::newRow("empty") << QString() << QStringLiteral("Item [%1] %2");
}

void TPlotboardTest::Test_Stored_Format_Reaches_Item_List_Cleaned()
{
    QFETCH(QString, stored);
    QFETCH(QString, item_list);
    {
        QSettings settings(Settings_Path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Item_Display_Format"), stored);
    }
    auto window = Make_Window();
    // The panel keeps the text as the user stored it, blanks included; only the item list gets the
    // cleaned form. A stored empty format therefore stays empty in the panel, whereas a missing
    // key gives "Item[%1]" there.
    QCOMPARE(window->d_settings_widget->Get_Item_Display_Format(), stored);
    QCOMPARE(window->d_label_widget->Get_Entry_Format(), item_list);
}

// Compares whole menus as one line, so a moved, renamed, added or wrongly enabled entry fails the
// test. The window has no document yet, so entries that need pages, items or an undo step are
// expected in brackets.
void TPlotboardTest::Test_Menus_And_Tool_Bar_Read_As_Listed()
{
    auto window = Make_Window();
    const QList<QAction*> menus = window->menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus.at(2)->text(), QStringLiteral("&View"));
    QCOMPARE(menus.at(3)->text(), QStringLiteral("&Help"));

    // Every entry has a key of its own within its menu.
    QCOMPARE(Menu_Line(menus.at(0)->menu()->actions()),
             QStringLiteral("&New | &Open ... Open &Recent [&Save] Save &As ... | &Import ... [&Export Images ...] "
                            "[Export &PDF ...] [Export Item &List ...] | Report Settin&gs ... [Print Pre&view ...] "
                            "[Prin&t ...] | &Quit"));
    QCOMPARE(Menu_Line(menus.at(1)->menu()->actions()),
             QStringLiteral("[&Undo] [&Redo] | Paste Image as &Page [Select &All Items] &Find Items | "
                            "[Reindex &Items ...]"));
    QCOMPARE(Menu_Line(menus.at(2)->menu()->actions()),
             QStringLiteral("Zoom &In Zoom &Out &Fit to Window &Actual Size | Item Lis&t &Pages &Settings"));
    QCOMPARE(Menu_Line(menus.at(3)->menu()->actions()), QStringLiteral("&About ..."));

    const QList<QToolBar*> tool_bars = window->findChildren<QToolBar*>();
    QCOMPARE(tool_bars.size(), 1);
    QCOMPARE(window->toolBarArea(tool_bars.first()), Qt::TopToolBarArea);
    // The tool bar has to show the same texts and enabled states as the menus, which holds as long
    // as both use the same actions.
    QCOMPARE(Menu_Line(Tool_Bar_Actions(tool_bars.first())),
             QStringLiteral(
                 "&New | &Open ... [&Save] | [&Undo] [&Redo] | &Import ... [&Export Images ...] [Export &PDF ...]"));
    QCOMPARE(window->iconSize(), QSize(32, 32));

    // These limits are also the ones the zoom tests rely on when they bound the slider value.
    QCOMPARE(window->d_zoom_control->findChild<QSlider*>()->minimum(), -100);
    QCOMPARE(window->d_zoom_control->findChild<QSlider*>()->maximum(), 100);
    QCOMPARE(window->d_zoom_control->findChild<QSlider*>()->toolTip(), QStringLiteral("Image Magnification"));
}

// Standard keys are taken from QKeySequence rather than spelled out, because they differ between
// platforms. Where a platform has no binding for one, the expected sequence is empty and the
// action must have no shortcut either.
void TPlotboardTest::Test_Actions_Carry_Standard_Shortcuts_And_Tips()
{
    auto window = Make_Window();
    QCOMPARE(window->d_action_new->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(window->d_action_open->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window->d_action_save->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(window->d_action_quit->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(window->d_action_import->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(window->d_action_export_pdf->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QCOMPARE(window->d_action_print->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(window->d_action_print_preview->shortcut().isEmpty());
    QCOMPARE(window->d_action_select_all->shortcut(), QKeySequence(QKeySequence::SelectAll));
    // Zoom In has the platform's bindings plus Ctrl+=, in this order. On layouts where "+" is
    // Shift and "=", that lets the user zoom in without Shift.
    QCOMPARE(window->d_action_zoom_in->shortcuts(), QKeySequence::keyBindings(QKeySequence::ZoomIn)
                                                        << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(window->d_action_zoom_out->shortcuts(), QKeySequence::keyBindings(QKeySequence::ZoomOut));
    // The platforms that have a Save As key use this one; offscreen has none
    // and gets it as well.
    QCOMPARE(window->d_action_save_as->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(window->d_action_paste_image->shortcut(), QKeySequence(QKeySequence::Paste));
    QCOMPARE(window->d_action_export_images->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    QCOMPARE(window->d_action_export_item_list->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    QCOMPARE(window->d_action_fit_to_window->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(window->d_action_actual_size->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    QCOMPARE(window->d_action_reindex->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    // A QAction with no tool tip set derives it from its text, dropping the "&" and the dots:
    // "Save &As ..." gives "Save As".
    QCOMPARE(window->d_action_save_as->toolTip(), QStringLiteral("Save As"));
    QCOMPARE(window->d_action_export_images->toolTip(), QStringLiteral("Export Images"));
    QCOMPARE(window->d_action_import->whatsThis(), QStringLiteral("Import background image for plotboard."));
    QCOMPARE(window->d_action_export_images->whatsThis(), QStringLiteral("Export plotboard page images."));
    QCOMPARE(window->d_action_export_pdf->whatsThis(), QStringLiteral("Export plotboard pages as PDF."));
    QVERIFY(window->d_action_save_as->icon().isNull());
    QVERIFY(window->d_action_quit->icon().isNull());
}

// Each row is a whole settings file. The @Point and @Size forms are how QSettings writes those
// types to an INI file, so a broken or swapped one tests its parser as well as the window's own
// checks.
void TPlotboardTest::Test_Garbage_Settings_Start_With_Usable_Values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("words") << QByteArray(
        "[General]\n"
        "Mainwindow_Position=left\nMainwindow_Size=big\nWorking_Path=\nTrack_Selected_Label=perhaps\n"
        "Label_Size=huge\nItem_Display_Format=%%%%\nLabel_Color=no colour\nPDF_Orientation=sideways\n"
        "PDF_Resolution=sharp\nItem_Label=caption\nBorder_Type=round\nLabel_Visible=maybe\nSettings_Visible=7\nPage_"
        "Visible=\n"
        "Label_Floating=yes\nSettings_Floating=1\nPage_Floating=true\n"
        "Label_Position=here\nSettings_Position=@Point(a b)\nPage_Position=@Size(3 4)\n");
    // The extremes of a 32-bit int, where adding a width to a position or taking a difference can
    // overflow, and a resolution too large for an int.
    QTest::newRow("huge and negative numbers") << QByteArray(
        "[General]\n"
        "Mainwindow_Position=@Point(-2147483648 -2147483648)\nMainwindow_Size=@Size(2147483647 2147483647)\n"
        "Label_Size=-2147483648\nLabel_Color=#12345\nPDF_Orientation=-1\nPDF_Resolution=99999999999\nItem_Label=-7\n"
        "Border_Type=-8\nLabel_Floating=true\nSettings_Floating=true\nPage_Floating=true\n"
        "Label_Position=@Point(2147483647 2147483647)\nSettings_Position=@Point(-2147483648 -2147483648)\n"
        "Page_Position=@Point(-99999 50)\n");
    QTest::newRow("window of no size") << QByteArray(
        "[General]\nMainwindow_Position=@Point(100 100)\nMainwindow_Size=@Size(-5 -5)\nLabel_Size=2147483647\n");
    // Values that parse well but as another type. Unquoted commas make QSettings return a string
    // list, so "a, b, c" does not arrive as one string.
    QTest::newRow("wrong types") << QByteArray(
        "[General]\n"
        "Mainwindow_Position=@Size(10 10)\nMainwindow_Size=@Point(10 10)\nWorking_Path=a, b, c\n"
        "Label_Size=@Point(1 2)\nItem_Display_Format=one, two\nLabel_Color=@Rect(1 2 3 4)\n"
        "PDF_Orientation=@Size(1 1)\nBorder_Type=1, 2\n");
}

// Whatever the file holds, the window opens on the screen at a usable size,
// with markers of a size the slider offers and a visible colour, and with
// every floating dock reachable on the screen.
void TPlotboardTest::Test_Garbage_Settings_Start_With_Usable_Values()
{
    QFETCH(QByteArray, text);
    Write_Settings_Text(text);
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QRect screen = Available_Screen_Area();
    const QRect frame(window->pos(), window->size());
    // Only an overlap is asked for, not that the window lies wholly on the screen: window managers
    // and the layout minimum may still push an edge out.
    QVERIFY2(screen.intersects(frame), qPrintable(QStringLiteral("window at %1,%2").arg(frame.x()).arg(frame.y())));
    QVERIFY(window->width() >= 100 && window->height() >= 100);
    // The fallback size of 800 x 600 may be larger than a small screen, so the bound is whichever
    // of the two is greater.
    QVERIFY(window->width() <= qMax(800, screen.width()) && window->height() <= qMax(600, screen.height()));

    const QSize marker = Marker_Size(*window);
    // A marker is 5 pixels larger than its label size, so 21 to 133 corresponds to label sizes 16
    // to 128.
    QVERIFY(marker.width() >= 21 && marker.width() <= 133);
    QCOMPARE(marker.height(), marker.width());
    QVERIFY(window->d_settings_widget->Get_Color().isValid());
    QVERIFY(!window->d_settings.Get_Working_Path().isEmpty());
    QVERIFY(!window->d_label_widget->Get_Entry_Format().isEmpty());
    // Holds for the rows with a bad Item_Label and for those without the key alike.
    QCOMPARE(window->d_settings_widget->Get_Item_Label(), TItemLabel::Number_And_Caption);
    // A docked dock's position is relative to the window and cannot be compared with the screen; a
    // floating one is a window of its own with a position on the screen.
    for (QDockWidget* dock : {window->d_label_dock, window->d_page_dock, window->d_settings_dock})
        if (dock->isFloating())
            QVERIFY(screen.intersects(QRect(dock->pos(), dock->size())));
    QVERIFY(!window->d_session->Is_Modified());
}

// The scale is e to the power of value / 50. A value of 50 gives e, read out as 2.72, and -100
// gives e to the -2, 0.1353, read out as 0.14. Equal steps of the slider thus multiply the zoom by
// equal factors.
void TPlotboardTest::Test_Zoom_Slider_Scales_View_And_Readout_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<double>("scale");
    QTest::newRow("-100") << -100 << QStringLiteral("0.14 X") << 0.1353352832366127;
    QTest::newRow("-50") << -50 << QStringLiteral("0.37 X") << 0.36787944117144233;
    QTest::newRow("50") << 50 << QStringLiteral("2.72 X") << 2.718281828459045;
    QTest::newRow("100") << 100 << QStringLiteral("7.39 X") << 7.38905609893065;
}

void TPlotboardTest::Test_Zoom_Slider_Scales_View_And_Readout()
{
    QFETCH(int, value);
    QFETCH(QString, readout);
    QFETCH(double, scale);
    auto window = Make_Window();
    // With tracking on, as it is by default in a QSlider, setting the position also changes the
    // value and sends the signal, just as dragging does.
    window->d_zoom_control->findChild<QSlider*>()->setSliderPosition(value);
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(), readout);
    QCOMPARE(window->d_display_widget->transform().m11(), scale);
    QCOMPARE(window->d_display_widget->transform().m22(), scale);

    // Going back to the middle must give exactly the unscaled view; a zoom multiplied onto the
    // previous one instead of set would leave a remainder here.
    window->d_zoom_control->findChild<QSlider*>()->setSliderPosition(0);
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(), QStringLiteral("1.00 X"));
    QVERIFY(window->d_display_widget->transform().isIdentity());
    QVERIFY(!window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Zoom_Readout_Follows_Every_Zoom_Change_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Zoom In key") << "zoom in key" << 1.25;
    QTest::newRow("Zoom Out key") << "zoom out key" << 0.8;
    QTest::newRow("Ctrl+wheel") << "wheel" << 1.25;
    QTest::newRow("Fit to Window") << "fit" << 0.0;
    QTest::newRow("Actual Size after Zoom In") << "actual size" << 1.0;
    QTest::newRow("beyond the slider's range") << "zoom in 10 times" << 8.0;
}

// The readout shows the view's zoom and the slider its nearest value; the
// slider following the view zooms nothing itself, so a zoom between two
// slider steps is kept as it is. A zoom of 0 stands for the fitted one.
void TPlotboardTest::Test_Zoom_Readout_Follows_Every_Zoom_Change()
{
    QFETCH(QString, command);
    QFETCH(double, zoom);
    auto window = Make_Window();
    window->show();
    // Waits for the window to be active, not just exposed, because only an active window has a
    // focus widget to receive the key presses below.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TDisplayWidget* view = window->d_display_widget;
    // A page smaller than the view is not fitted, so the zoom starts at 1.0 and the factors in the
    // rows are the final zooms.
    const int page_id = Add_Listed_Page(*window, QSize(100, 80));
    window->d_session->Show_Page(page_id);
    view->setFocus();

    if (command == "zoom in key") {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::ZoomIn);
    } else if (command == "zoom out key") {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::ZoomOut);
    } else if (command == "wheel") {
        // An angle delta of 120 is one notch of an ordinary mouse wheel. The event goes to the
        // viewport, where a scroll area gets its mouse events, and sendEvent() handles it before
        // returning.
        const QPoint point = view->viewport()->rect().center();
        QWheelEvent wheel(point, view->viewport()->mapToGlobal(point), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    } else if (command == "fit") {
        window->d_action_fit_to_window->trigger();
        // The viewport's size with no scroll bars shown. For a room of 600 x 400 the zoom is the
        // smaller of 6.0 and 5.0, so the whole page stays visible.
        const QSize room = view->maximumViewportSize();
        zoom = std::min(room.width() / 100.0, room.height() / 80.0);
    } else if (command == "actual size") {
        // Zooming in first makes sure that Actual Size has something to undo; from 1.0 the check
        // would pass without it doing anything.
        window->d_action_zoom_in->trigger();
        window->d_action_actual_size->trigger();
    } else {
        for (int step = 0; step < 10; ++step)
            window->d_action_zoom_in->trigger();
    }

    QVERIFY(qFuzzyCompare(view->Get_Zoom(), zoom));
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(),
             QStringLiteral("%1 X").arg(zoom, 0, 'f', 2));
    // The inverse of the slider's scale, rounded. A zoom of 1.25 gives 11.16, so 11, which by
    // itself would mean a zoom of 1.246; the view must keep 1.25. A zoom of 8 gives 103.97 and is
    // bounded to 100.
    QCOMPARE(window->d_zoom_control->findChild<QSlider*>()->value(),
             qBound(-100, int(std::lround(50 * std::log(zoom))), 100));
    QVERIFY(!window->d_session->Is_Modified());
}

// The user's zoom wins over the fitting once a page has been shown: coming
// back to it, or to a page smaller than the view, keeps that zoom.
void TPlotboardTest::Test_Large_Page_Is_Fitted_When_First_Shown_Then_Keeps_The_Users_Zoom()
{
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TDisplayWidget* view = window->d_display_widget;
    const int large = Add_Listed_Page(*window, QSize(3000, 2000));
    const int small = Add_Listed_Page(*window, QSize(60, 40));

    window->d_session->Show_Page(large);
    const QSize room = view->maximumViewportSize();
    // With a room of 600 x 500 the two ratios are 0.2 and 0.25, and the page is fitted at 0.2.
    const double fitted = std::min(room.width() / 3000.0, room.height() / 2000.0);
    QCOMPARE(view->Get_Zoom(), fitted);
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(),
             QStringLiteral("%1 X").arg(fitted, 0, 'f', 2));

    // The zoom belongs to the view, not to a page: stepping in on the large page also applies to
    // the small one, which is neither fitted nor reset to 1.0.
    window->d_action_zoom_in->trigger();
    window->d_session->Show_Page(small);
    QCOMPARE(view->Get_Zoom(), fitted * 1.25);
    // Chosen while the small page is shown, this zoom must still hold on the large page, which has
    // been fitted once and is not fitted again.
    window->d_action_actual_size->trigger();
    window->d_session->Show_Page(large);
    QCOMPARE(view->Get_Zoom(), 1.0);
    QVERIFY(!window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Large_Picture_Imported_Into_The_Shown_Page_Is_Fitted()
{
    // Declared before the window, so it is destroyed after it and the picture file exists for as
    // long as the window might need it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file_name = folder.filePath(QStringLiteral("photo.png"));
    QImage photo(2400, 1800, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(file_name));
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The page is shown while it still has no picture, so showing it cannot fit anything. The
    // fitting has to come from the import itself.
    const int page_id = window->d_data.Add_Page();
    window->d_page_widget->Add_Page_Entry(page_id);
    window->d_session->Show_Page(page_id);

    window->d_import_commands->Import_Files({file_name}, true);

    const QSize room = window->d_display_widget->maximumViewportSize();
    QCOMPARE(window->d_display_widget->Get_Zoom(), std::min(room.width() / 2400.0, room.height() / 1800.0));
}

// As a document opened from the command line is shown before the window.
void TPlotboardTest::Test_Large_Page_Selected_Before_The_Window_Is_Shown_Is_Fitted_To_Its_Final_View()
{
    auto window = Make_Window();
    const int page_id = Add_Listed_Page(*window, QSize(3000, 2000));
    window->d_session->Show_Page(page_id);
    // The view has no final size yet, so the fitting has to wait; a zoom worked out now would
    // belong to the wrong room.
    QCOMPARE(window->d_display_widget->Get_Zoom(), 1.0);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Measured only after the window is exposed, when the layout has given the view its real size.
    const QSize room = window->d_display_widget->maximumViewportSize();
    QCOMPARE(window->d_display_widget->Get_Zoom(), std::min(room.width() / 3000.0, room.height() / 2000.0));
    QCOMPARE(window->d_zoom_control->findChildren<QLabel*>().last()->text(),
             QStringLiteral("%1 X").arg(window->d_display_widget->Get_Zoom(), 0, 'f', 2));
}

void TPlotboardTest::Test_Only_Marker_Size_And_Colour_Changes_Mark_Document_Modified()
{
    auto window = Make_Window();
    window->d_settings_widget->Set_Track_Item(false);
    QVERIFY(!window->d_display_widget->d_track_selected);
    QVERIFY(!window->d_session->Is_Modified());

    // Sends the panel's signal directly, in place of a user choosing a colour in a dialog. Undoing
    // it must clear the modified state, so the change has to go through the session's history and
    // not just be applied.
    emit window->d_settings_widget->Color_Changed(QColor(Qt::blue));
    QVERIFY(window->d_session->Is_Modified());
    window->d_session->History()->undo();
    QVERIFY(!window->d_session->Is_Modified());

    // Goes through the session, unlike a label size read at startup, which leaves the document
    // unmodified.
    window->d_session->Set_Label_Size(48);
    QCOMPARE(Marker_Size(*window), QSize(53, 53));
    QVERIFY(window->d_session->Is_Modified());
}

void TPlotboardTest::Test_About_Box_Shows_Version()
{
    auto window = Make_Window();
    TModalScript script;
    TBoxSeen box;
    // Must be set up before the trigger: the box is modal, so trigger() does not return until it
    // has been answered. What was seen is kept in "box" for the checks afterwards.
    script.Answer_Box(QMessageBox::Ok, &box);
    window->d_action_about->trigger();
    QVERIFY(box.shown);
    // The angle brackets are the ends of the surrounding rich text tags, so the match covers the
    // complete text between them.
    QVERIFY(box.text.contains(QStringLiteral(">Help - About<")));
    QVERIFY(box.informative_text.contains(QStringLiteral(">Plotboard - Version 3.0<")));
    QVERIFY(box.detailed_text.isEmpty());
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.default_button, QMessageBox::Ok);
}

// A round trip in three parts: change the settings in one window and store them, check the file
// itself, then see that a second window takes them up. Checking the file on its own catches a
// wrong key or code that both directions would share.
void TPlotboardTest::Test_Settings_Are_Written_And_Read_Back()
{
    {
        auto window = Make_Window();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The first window lives only within these braces, so that nothing of it is left when the
        // file is read and the second window is made.
        window->d_session->Set_Label_Size(40);
        window->d_settings_widget->Set_Item_Display_Format(QStringLiteral("No. %1"));
        window->d_settings_widget->Set_Color(QColor(1, 2, 3));
        window->d_settings_widget->Set_Pdf_Orientation(TPdfOrientation(1));
        window->d_settings_widget->Set_Pdf_Resolution(TPdfResolution(3));
        window->d_settings_widget->Set_Item_Label(TItemLabel(1));
        window->d_settings_widget->Set_Pdf_Legend(TPdfLegend(1));
        window->d_settings_widget->Set_Pdf_Page_Titles(true);
        window->d_settings_widget->Set_Pdf_Photo_Details(true);
        window->d_settings_widget->Set_Pdf_Pictures(TPdfPictures(1));
        window->d_settings_widget->Set_Pdf_Items(TPdfItems::Summary_Page);
        window->d_settings_widget->Set_Track_Item(false);
        window->d_settings_widget->Marker_Look()->Set_Item_Colors(TItemColors::By_Status);
        window->d_settings_widget->Marker_Look()->Set_Item_Shape(TItemShape::Badge);
        TStatusColors colors = Default_Status_Colors();
        // Index 2 is the colour stored as Status_Color_Done; the others keep their defaults, which
        // the check of Status_Color_Open relies on.
        colors[2] = QColor(4, 5, 6);
        window->d_settings_widget->Marker_Look()->Set_Status_Colors(colors);
        window->d_label_widget->Set_Border_Type(Border_Triangle);
        window->d_settings.Set_Working_Path(QDir::tempPath());
        window->d_page_dock->hide();
        // Floating has to come before the move, because the position of a docked dock is set by
        // the window's layout.
        window->d_settings_dock->setFloating(true);
        window->d_settings_dock->move(Available_Screen_Area().topLeft() + QPoint(120, 80));
        window->Store_Settings();
    }

    // QSettings keeps an INI file's keys sorted, whatever the order of writing.
    QSettings settings(Settings_Path(), QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    keys.sort();
    // The complete set of keys, including ones this test does not set, as these are written with
    // their defaults. A new setting must be added here. Picture_Memory_MB is absent because it is
    // read from the file but not written on storing.
    QStringList expected(
        {"Mainwindow_Position", "Mainwindow_Size",      "Working_Path",      "Track_Selected_Label",
         "Label_Size",          "Item_Display_Format",  "Label_Color",       "PDF_Orientation",
         "PDF_Resolution",      "Item_Label",           "PDF_Legend",        "PDF_Page_Titles",
         "PDF_Photo_Details",   "PDF_Pictures",         "Border_Type",       "Label_Visible",
         "Settings_Visible",    "Page_Visible",         "Label_Floating",    "Settings_Floating",
         "Page_Floating",       "Label_Position",       "Settings_Position", "Page_Position",
         "Item_Colors",         "Item_Style",           "Status_Color_Open", "Status_Color_In_Progress",
         "Status_Color_Done",   "Status_Color_Verified", "Item_Size_Follows_Picture"});
    expected << QStringLiteral("PDF_Items");
    expected.sort();
    QCOMPARE(keys, expected);
    // Colours are stored as #rrggbb text: 1, 2, 3 becomes #010203.
    QCOMPARE(settings.value(QStringLiteral("Label_Color")).toString(), QStringLiteral("#010203"));
    QCOMPARE(settings.value(QStringLiteral("Label_Size")).toInt(), 40);
    QCOMPARE(settings.value(QStringLiteral("Border_Type")).toInt(), int(Border_Triangle));
    QCOMPARE(settings.value(QStringLiteral("Page_Visible")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("Settings_Floating")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("Item_Colors")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("Item_Style")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("PDF_Items")).toInt(), int(TPdfItems::Summary_Page));
    QCOMPARE(settings.value(QStringLiteral("Status_Color_Open")).toString(), QStringLiteral("#d32f2f"));
    QCOMPARE(settings.value(QStringLiteral("Status_Color_Done")).toString(), QStringLiteral("#040506"));

    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->d_settings_widget->Get_Label_Size(), 40);
    QCOMPARE(Marker_Size(*window), QSize(45, 45));
    QCOMPARE(window->d_settings_widget->Get_Item_Display_Format(), QStringLiteral("No. %1"));
    // "No. %1" needs no cleaning, so the item list shows the same format as the panel.
    QCOMPARE(window->d_label_widget->Get_Entry_Format(), QStringLiteral("No. %1"));
    QCOMPARE(window->d_settings_widget->Get_Color(), QColor(1, 2, 3));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Orientation(), TPdfOrientation(1));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Resolution(), TPdfResolution(3));
    QCOMPARE(window->d_settings_widget->Get_Item_Label(), TItemLabel(1));
    QCOMPARE(window->d_settings_widget->Get_Pdf_Legend(), TPdfLegend(1));
    QVERIFY(window->d_settings_widget->Get_Pdf_Page_Titles());
    QVERIFY(window->d_settings_widget->Get_Pdf_Photo_Details());
    QCOMPARE(window->d_settings_widget->Get_Pdf_Pictures(), TPdfPictures(1));
    QVERIFY(!window->d_settings_widget->Get_Track_Item());
    QCOMPARE(window->d_label_widget->Get_Border_Type(), int(Border_Triangle));
    QCOMPARE(window->d_settings_widget->Marker_Look()->Get_Item_Colors(), TItemColors::By_Status);
    QCOMPARE(window->d_settings_widget->Marker_Look()->Get_Item_Shape(), TItemShape::Badge);
    QCOMPARE(window->d_settings_widget->Marker_Look()->Get_Status_Colors()[2], QColor(4, 5, 6));
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir(QDir::tempPath()).absolutePath());
    QVERIFY(!window->d_page_dock->isVisible());
    QVERIFY(window->d_settings_dock->isFloating());
    // The position lies on the screen, so it must come back unchanged and not be corrected.
    QCOMPARE(window->d_settings_dock->pos(), Available_Screen_Area().topLeft() + QPoint(120, 80));
}

void TPlotboardTest::Test_Quit_Closes_Window()
{
    auto window = Make_Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->d_action_quit->trigger();
    // Triggering Quit returns with the window closed. The document is unmodified here, so no
    // question about saving has to be answered.
    QVERIFY(!window->isVisible());
}

// The moc file included next is needed because the Q_OBJECT class is defined in a source file and
// not in a header. It holds the meta-object through which Qt Test finds the slots; without it the
// program does not link.
PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_plotboard.moc"
