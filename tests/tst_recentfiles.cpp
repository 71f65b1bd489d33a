// File > Open Recent: the list's order and bound, its entries in the menu,
// its place in the settings file, and the pruning of files that are gone.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include "pagewidget.h"
#include "plotboard.h"
#include "recentfiles.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Checks the recent files list on its own, as a TRecentFiles fed from a table, and then through a
// real window whose menu actions are triggered and whose settings file is read back.
// Save_Document() puts names on the window's list by saving under them, Entry() picks an action
// from the menu, and Settings() reads what was stored. The settings file lies under the home
// folder and not in the test's temporary one, so cleanup() has to remove it between tests.
QStringList Names(int first, int last)
{
    QStringList names;
    // Both ends are included, so Names(3, 3) is a list of one name, which the table uses to put
    // names in any order.
    for (int number = first; number <= last; ++number)
        names << QStringLiteral("/d/%1.plotsheet").arg(number);
    return names;
}

QAction* Entry(QMenu* menu, int index)
{
    // Announces the menu as if the user had opened it, so that its entries are up to date before
    // one is picked. The index also counts an action that Menu_Entries() leaves out: Clear List is
    // at 2 with one file listed and at 1 with none.
    emit menu->aboutToShow();
    return menu->actions().at(index);
}

} // namespace

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_List_Keeps_The_Most_Recent_First_data();
    void Test_List_Keeps_The_Most_Recent_First();
    void Test_Opened_And_Saved_Documents_Come_First_In_Menu_And_Settings();
    void Test_Missing_File_Is_Taken_Off_With_A_Message();
    void Test_Clear_List_Empties_Menu_And_Settings();

private:
    QString Save_Document(const QString& name);
    QSettings Settings() const;
};

void TPlotboardTest::init()
{
    // Comes first because the working path below needs both the window and the folder.
    QVERIFY(Make_Window_And_Folder());
    d_window->d_settings.Set_Working_Path(d_folder->path());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
    // Removed after the window is gone, so that nothing it writes while closing is left for the
    // next test's window to load.
    QFile::remove(QDir::home().absoluteFilePath(QStringLiteral(".plotboard/Settings.ini")));
}

QSettings TPlotboardTest::Settings() const
{
    return QSettings(QDir::home().absoluteFilePath(QStringLiteral(".plotboard/Settings.ini")), QSettings::IniFormat);
}

// A document of one empty page, saved through Save As.
QString TPlotboardTest::Save_Document(const QString& name)
{
    const QString file_name = d_folder->filePath(name);
    // The page goes into the document already open. Two calls in a row therefore save one growing
    // document under two names, and both names enter the list.
    emit d_window->d_page_widget->Add_Page();
    TModalScript script;
    // Set up before the trigger, since the modal file dialog holds up trigger() until it is
    // answered.
    script.Choose_File(file_name);
    d_window->d_action_save_as->trigger();
    // A step left over means the dialog never came; the empty name tells the caller so.
    return script.Remaining_Steps() == 0 ? file_name : QString();
}

void TPlotboardTest::Test_List_Keeps_The_Most_Recent_First_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    // The names are added in the order 1, 2, 3, so the last one added ends up first.
    QTest::newRow("new names go to the front")
        << QStringList() << Names(1, 3) << QStringList({Names(3, 3) + Names(2, 2) + Names(1, 1)});
    QTest::newRow("a listed name moves to the front")
        << Names(1, 3) << Names(3, 3) << QStringList({Names(3, 3) + Names(1, 2)});
    // Ten is the bound: adding 11 to the names 1 to 10 leaves 11 and 1 to 9.
    QTest::newRow("the eleventh name pushes the oldest out")
        << Names(1, 10) << Names(11, 11) << QStringList({Names(11, 11) + Names(1, 9)});
    // Nothing is added here, so the cut has to happen in Set_Files().
    QTest::newRow("a stored list is cut to ten") << Names(1, 12) << QStringList() << Names(1, 10);
    QTest::newRow("stored repeats and empty names are dropped")
        << QStringList({Names(1, 1) + QStringList({QString()}) + Names(1, 2)}) << QStringList() << Names(1, 2);
    // The stored name and the added one differ as strings but name the same path, so the entry
    // moves to the front instead of appearing twice.
    QTest::newRow("names are compared cleaned")
        << Names(1, 2) << QStringList({"/d/./2.plotsheet"}) << QStringList({Names(2, 2) + Names(1, 1)});
}

void TPlotboardTest::Test_List_Keeps_The_Most_Recent_First()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    TRecentFiles list;
    list.Set_Files(stored);
    for (const QString& name : added)
        list.Add(name);
    QCOMPARE(list.Get_Files(), expected);
}

void TPlotboardTest::Test_Opened_And_Saved_Documents_Come_First_In_Menu_And_Settings()
{
    const QString first = Save_Document(QStringLiteral("first.plotsheet"));
    const QString second = Save_Document(QStringLiteral("a & b.plotsheet"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // A single & in a menu text marks the shortcut letter, so one in a file name must be doubled
    // to show. The settings checked below hold the plain name.
    QCOMPARE(Menu_Entries(d_window->d_recent_menu),
             QStringList({"&1 " + QString(second).replace("&", "&&"), "&2 " + first, "&Clear List"}));

    TModalScript script;
    script.Choose_File(first);
    d_window->d_action_open->trigger();
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Settings().value(QStringLiteral("Recent_Files")).toStringList(), QStringList({first, second}));

    // A new window starts with the stored list; its entries open the file.
    d_window = std::make_unique<TPlotboard>();
    // Two files and Clear List. The new window is built before the assignment destroys the old
    // one, so the list must have been stored when it changed, not when the old window closed.
    QCOMPARE(Menu_Entries(d_window->d_recent_menu).size(), 3);
    Entry(d_window->d_recent_menu, 1)->trigger();
    QCOMPARE(d_window->d_session->File_Name(), second);
    QCOMPARE(Settings().value(QStringLiteral("Recent_Files")).toStringList(), QStringList({second, first}));
}

void TPlotboardTest::Test_Missing_File_Is_Taken_Off_With_A_Message()
{
    const QString kept = Save_Document(QStringLiteral("kept.plotsheet"));
    const QString gone = Save_Document(QStringLiteral("gone.plotsheet"));
    QVERIFY(QFile::remove(gone));
    // Leaves the document without a file name, so the check below can tell that the missing file
    // was not opened.
    d_window->d_action_new->trigger();

    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);
    // Entry 0 is the file saved last, the one just deleted.
    Entry(d_window->d_recent_menu, 0)->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The angle brackets belong to the markup around the heading, so the words must be the whole
    // of it.
    QVERIFY(box.text.contains(QStringLiteral(">File Not Found<")));
    QVERIFY(box.informative_text.contains(gone + QStringLiteral(" no longer exists")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(d_window->d_session->File_Name().isEmpty());
    QCOMPARE(Menu_Entries(d_window->d_recent_menu), QStringList({"&1 " + kept, "&Clear List"}));
    QCOMPARE(Settings().value(QStringLiteral("Recent_Files")).toStringList(), QStringList({kept}));
}

void TPlotboardTest::Test_Clear_List_Empties_Menu_And_Settings()
{
    QVERIFY(!Save_Document(QStringLiteral("one.plotsheet")).isEmpty());
    QVERIFY(Entry(d_window->d_recent_menu, 2)->isEnabled());
    Entry(d_window->d_recent_menu, 2)->trigger();

    QCOMPARE(Menu_Entries(d_window->d_recent_menu), QStringList({"&Clear List"}));
    // The entry stays in the empty menu but can't be chosen.
    QVERIFY(!Entry(d_window->d_recent_menu, 1)->isEnabled());
    QVERIFY(Settings().value(QStringLiteral("Recent_Files")).toStringList().isEmpty());
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_recentfiles.moc"
