/*
 * Drives the page list panel with simulated mouse and keyboard input and checks what it shows and
 * signals. The panel only asks: the user's renames, moves, additions and removals come out as
 * signals, and the entries change when the test, in the document's role, calls a method such as
 * Set_Page_Name or Move_Page_Entry. Those calls must stay silent, or the program's own changes
 * would pass for the user's. Each test works on a panel of its own, and its spies are mostly
 * attached after the preparing clicks, so that they record just the step under test.
 */
#include <algorithm>
#include <memory>

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "pagewidget.h"
#include "windowtest.h"

namespace {

// Takes the first argument of each recorded signal, in the order of emission. Comparing the whole
// list therefore checks the number of reports as well as their ids; -1 stands for no single page
// selected.
QList<int> Reported_Ids(const QSignalSpy& spy)
{
    QList<int> ids;
    for (const QList<QVariant>& arguments : spy)
        ids << arguments.at(0).toInt();
    return ids;
}

} // namespace

// The fixture holds one panel and shortcuts to its controls. Tests reach the controls as the user
// would, through events, and use the panel's own methods for what the document does.
class TestPageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init and cleanup around every test and, for the tests with data, around every
    // row, so no row sees the entries of another.
    void init();
    void cleanup();

    void Test_Panel_Starts_With_Its_Controls();
    void Test_Default_Name_Comes_From_Page_Id_Not_Position();
    void Test_Selecting_One_Entry_Reports_Its_Page_Id();
    void Test_Selecting_Two_Entries_Reports_No_Page();
    void Test_Deselecting_All_Reports_No_Page();
    void Test_Shown_Page_Is_Selected_Without_A_Report();
    void Test_Typing_Asks_A_Rename_Of_The_Selected_Page_At_Every_Keystroke();
    void Test_Erasing_The_Name_Asks_For_An_Empty_Name();
    void Test_Name_Field_Takes_Every_Script_And_Shows_Stored_Names_Whole();
    void Test_Page_Ids_Follow_The_Entry_Order_After_A_Move();
    void Test_Rename_In_Place_Shows_In_The_Name_Field_data();
    void Test_Rename_In_Place_Shows_In_The_Name_Field();
    void Test_Only_The_Users_Renames_And_Moves_Are_Reported();
    void Test_Move_Buttons_Move_The_Selected_Page_data();
    void Test_Move_Buttons_Move_The_Selected_Page();
    void Test_Remove_Button_Reports_Selected_Ids_And_Keeps_Entries();
    void Test_Add_Button_Reports_Add_Page();
    void Test_Removing_The_Selected_Entry_Reports_Nothing();
    void Test_Clear_Pages_Removes_Every_Entry();
    void Test_Unknown_Ids_Change_Nothing();
    void Test_Operations_Act_On_The_First_Entry_With_The_Id();

private:
    QStringList Names() const;

    // Owns the panel and, through Qt's parent and child tree, the widgets the raw pointers below
    // refer to; those pointers are valid only from init to cleanup.
    std::unique_ptr<TPageWidget> d_panel;
    QListWidget* d_list = nullptr;
    QLineEdit* d_name_edit = nullptr;
    QToolButton* d_add_button = nullptr;
    QToolButton* d_remove_button = nullptr;
    QToolButton* d_up_button = nullptr;
    QToolButton* d_down_button = nullptr;
};

void TestPageWidget::initTestCase()
{
    // Remove_Pages carries a QList<int>, and QSignalSpy can record an argument only if its type is
    // registered.
    qRegisterMetaType<QList<int>>();
}

void TestPageWidget::init()
{
    d_panel = std::make_unique<TPageWidget>();
    d_list = d_panel->findChild<QListWidget*>();
    // The tool tips are the handle by which the controls are found, so a changed tool tip makes
    // init fail for every test here.
    d_name_edit = Child_With_Tool_Tip<QLineEdit>(d_panel.get(), "Page Item Name");
    d_add_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Add Page");
    d_remove_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Remove Page");
    d_up_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Move Up");
    d_down_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Move Down");
    // A control not found fails here, and QtTest then skips the test body, which would otherwise
    // go through a null pointer.
    QVERIFY(d_list && d_name_edit && d_add_button && d_remove_button && d_up_button && d_down_button);
    d_panel->show();
    // Clicks are aimed at the rectangles of the entries and keys need a window to go to, so the
    // tests wait until the panel is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(d_panel.get()));
}

void TestPageWidget::cleanup()
{
    // The child widgets go with the panel; the raw pointers dangle until the next init sets them
    // again.
    d_panel.reset();
}

// The texts as the list shows them, from the top row down, read from the widget itself rather than
// through the panel's Get_Page_Name.
QStringList TestPageWidget::Names() const
{
    QStringList names;
    for (int row = 0; row < d_list->count(); ++row)
        names << d_list->item(row)->text();
    return names;
}

void TestPageWidget::Test_Panel_Starts_With_Its_Controls()
{
    // The size is read from a panel that was never shown, since the window system may give a shown
    // window another one.
    const TPageWidget fresh;
    QCOMPARE(fresh.size(), QSize(280, 250));
    QCOMPARE(d_panel->windowTitle(), QString("Page List"));
    QCOMPARE(d_add_button->text(), QString("+"));
    QCOMPARE(d_remove_button->text(), QString("-"));
    QVERIFY(d_add_button->isEnabled());
    // Without a selected page there is nothing to remove, rename or move, so only adding is
    // possible at first.
    QVERIFY(!d_remove_button->isEnabled());
    QVERIFY(!d_name_edit->isEnabled());
    QVERIFY(!d_up_button->isEnabled());
    QVERIFY(!d_down_button->isEnabled());
    QCOMPARE(d_name_edit->alignment(), Qt::Alignment(Qt::AlignCenter));
    // Ctrl clicks can gather several pages for removal, and entries can be dragged to another
    // place within the list.
    QCOMPARE(d_list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(d_list->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(d_panel->Get_Page_Ids().isEmpty());
}

void TestPageWidget::Test_Default_Name_Comes_From_Page_Id_Not_Position()
{
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // Ids 7 and 3 in rows 0 and 1 match neither the row nor the row plus one, so a name made from
    // the position would show up.
    d_panel->Add_Page_Entry(7);
    QCOMPARE(Names(), QStringList({"Page 7"}));
    d_panel->Add_Page_Entry(3);

    QCOMPARE(Names(), QStringList({"Page 7", "Page 3"}));
    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({7, 3}));
    QCOMPARE(d_panel->Get_Page_Name(3), QString("Page 3"));
    // Adding an entry neither selects it nor reports anything; selecting a new page is a separate
    // call.
    QVERIFY(d_list->selectedItems().isEmpty());
    QCOMPARE(selection_spy.count(), 0);
}

void TestPageWidget::Test_Selecting_One_Entry_Reports_Its_Page_Id()
{
    d_panel->Add_Page_Entry(4);
    d_panel->Add_Page_Entry(9);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // Row 1 holds page 9: the report carries the id stored with the entry, not the row.
    Click_Entry(d_list, 1);

    QCOMPARE(Reported_Ids(selection_spy), QList<int>({9}));
    QCOMPARE(d_name_edit->text(), QString("Page 9"));
    QVERIFY(d_name_edit->isEnabled());
    QVERIFY(d_remove_button->isEnabled());
}

void TestPageWidget::Test_Selecting_Two_Entries_Reports_No_Page()
{
    d_panel->Add_Page_Entry(4);
    d_panel->Add_Page_Entry(9);
    Click_Entry(d_list, 0);
    // Attached after the first click, so page 4 being selected is not among the recorded reports.
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // Ctrl keeps page 4 selected and adds page 9, which leaves no single page to show.
    Click_Entry(d_list, 1, Qt::ControlModifier);

    QCOMPARE(Reported_Ids(selection_spy), QList<int>({-1}));
    QCOMPARE(d_name_edit->text(), QString());
    // The name field serves exactly one page, while the remove button works on any number from one
    // up.
    QVERIFY(!d_name_edit->isEnabled());
    QVERIFY(d_remove_button->isEnabled());
    // Emptying the name field must not reach the entries as a rename to nothing.
    QCOMPARE(Names(), QStringList({"Page 4", "Page 9"}));
}

void TestPageWidget::Test_Deselecting_All_Reports_No_Page()
{
    d_panel->Add_Page_Entry(4);
    Click_Entry(d_list, 0);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // A Ctrl click on a selected entry takes it out of the selection, the way a user gets to no
    // selection at all.
    Click_Entry(d_list, 0, Qt::ControlModifier);

    QCOMPARE(Reported_Ids(selection_spy), QList<int>({-1}));
    QCOMPARE(d_name_edit->text(), QString());
    QVERIFY(!d_name_edit->isEnabled());
    QVERIFY(!d_remove_button->isEnabled());
    QCOMPARE(Names(), QStringList({"Page 4"}));
}

// The page the program shows is no choice of the user's.
void TestPageWidget::Test_Shown_Page_Is_Selected_Without_A_Report()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Add_Page_Entry(3);
    // Two entries are selected beforehand, so Select_Page has to replace a selection rather than
    // add to it.
    Click_Entry(d_list, 0);
    Click_Entry(d_list, 1, Qt::ControlModifier);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    d_panel->Select_Page(3);

    QCOMPARE(selection_spy.count(), 0);
    QCOMPARE(d_list->selectedItems(), QList<QListWidgetItem*>({d_list->item(2)}));
    // The current entry has to follow as well, since the list's keyboard steps start from it and
    // not from the selection.
    QCOMPARE(d_list->currentItem(), d_list->item(2));
    QCOMPARE(d_name_edit->text(), QString("Page 3"));
    QVERIFY(d_name_edit->isEnabled());

    // An id of -1 clears the selection, as silently as a real id sets it.
    d_panel->Select_Page(-1);
    QVERIFY(d_list->selectedItems().isEmpty());
    QVERIFY(!d_name_edit->isEnabled());
    QCOMPARE(selection_spy.count(), 0);

    // The user's choice of the same page again is reported.
    Click_Entry(d_list, 2);
    QCOMPARE(Reported_Ids(selection_spy), QList<int>({3}));
}

// The entry takes the name once the document has it; typing the name field
// keeps its cursor while each name comes back.
void TestPageWidget::Test_Typing_Asks_A_Rename_Of_The_Selected_Page_At_Every_Keystroke()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Add_Page_Entry(3);
    Click_Entry(d_list, 1);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);
    QSignalSpy remove_spy(d_panel.get(), &TPageWidget::Remove_Pages);
    QSignalSpy rename_spy(d_panel.get(), &TPageWidget::Rename_Requested);
    QObject document;
    // Plays the document: each name asked for comes back through Set_Page_Name while the keystroke
    // is still being handled. The connection ends with the document object at the end of the test.
    connect(d_panel.get(), &TPageWidget::Rename_Requested, &document,
            [this](int page_id, const QString& name) { d_panel->Set_Page_Name(page_id, name); });
    d_name_edit->setFocus();
    // Selects the whole "Page 2", so that the first letter replaces the name instead of being
    // added to it.
    QTest::keyClick(d_name_edit, Qt::Key_A, Qt::ControlModifier);

    QTest::keyClick(d_name_edit, 'P');
    QTest::keyClicks(d_name_edit, "ump");
    QTest::keyClick(d_name_edit, Qt::Key_Backspace);

    QStringList asked;
    for (const QList<QVariant>& arguments : rename_spy) {
        QCOMPARE(arguments.at(0).toInt(), 2);
        asked << arguments.at(1).toString();
    }
    // Five edits, five requests: four letters typed, then the Backspace that turns "Pump" into
    // "Pum".
    QCOMPARE(asked, QStringList({"P", "Pu", "Pum", "Pump", "Pum"}));
    QCOMPARE(Names(), QStringList({"Page 1", "Pum", "Page 3"}));
    QCOMPARE(d_name_edit->text(), QString("Pum"));
    QCOMPARE(d_name_edit->cursorPosition(), 3);
    // A name coming back must not pass for a new selection, even though it touches the selected
    // entry.
    QCOMPARE(selection_spy.count(), 0);
    QCOMPARE(remove_spy.count(), 0);
}

void TestPageWidget::Test_Erasing_The_Name_Asks_For_An_Empty_Name()
{
    d_panel->Add_Page_Entry(1);
    Click_Entry(d_list, 0);
    d_name_edit->setFocus();
    QSignalSpy rename_spy(d_panel.get(), &TPageWidget::Rename_Requested);

    // With everything selected a single Backspace erases the name, so one request is expected and
    // not one for each letter.
    QTest::keyClick(d_name_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d_name_edit, Qt::Key_Backspace);

    QCOMPARE(rename_spy.count(), 1);
    // The empty name is passed on as it is; whether a page may have it is not decided by the
    // panel.
    QCOMPARE(rename_spy.at(0).at(1).toString(), QString());
    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({1}));
}

// A typed euro sign is taken, and a name the program sets is shown and kept
// as it is.
void TestPageWidget::Test_Name_Field_Takes_Every_Script_And_Shows_Stored_Names_Whole()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    // Set while page 2 is not selected, so its name first reaches the name field with the click
    // further down.
    d_panel->Set_Page_Name(2, QStringLiteral("\u6771\u4eac"));
    Click_Entry(d_list, 0);
    d_name_edit->setFocus();
    QTest::keyClick(d_name_edit, Qt::Key_A, Qt::ControlModifier);
    QSignalSpy rename_spy(d_panel.get(), &TPageWidget::Rename_Requested);

    // QTest::keyClicks would reduce each character to Latin-1, which has no euro sign, hence the
    // helper. Only the last request is compared, because every character asks once with the text
    // so far.
    Type_Characters(d_name_edit, QStringLiteral("Caf\u00e9 \u20ac5"));
    QCOMPARE(rename_spy.last().at(1).toString(), QStringLiteral("Caf\u00e9 \u20ac5"));

    Click_Entry(d_list, 1);
    QCOMPARE(d_name_edit->text(), QStringLiteral("\u6771\u4eac"));
    QCOMPARE(d_panel->Get_Page_Name(2), QStringLiteral("\u6771\u4eac"));
}

void TestPageWidget::Test_Page_Ids_Follow_The_Entry_Order_After_A_Move()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Add_Page_Entry(3);
    d_panel->Set_Page_Name(1, "Cover");
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // The document moved the top page to the end.
    d_panel->Move_Page_Entry(1, 2);

    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({2, 3, 1}));
    QCOMPARE(d_panel->Get_Page_Name(1), QString("Cover"));
    QCOMPARE(selection_spy.count(), 0);

    // Row 2 now holds page 1, so the report and the name show that id and name travelled with the
    // entry.
    Click_Entry(d_list, 2);
    QCOMPARE(Reported_Ids(selection_spy), QList<int>({1}));
    QCOMPARE(d_name_edit->text(), QString("Cover"));
}

void TestPageWidget::Test_Rename_In_Place_Shows_In_The_Name_Field_data()
{
    QTest::addColumn<bool>("double_click");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("double click") << true << QStringLiteral("Pump room") << QStringLiteral("Pump room");
    QTest::newRow("F2") << false << QStringLiteral("Caf\u00e9") << QStringLiteral("Caf\u00e9");
    QTest::newRow("beyond Latin-1") << false << QStringLiteral("5 \u20ac \u6771") << QStringLiteral("5 \u20ac \u6771");
}

void TestPageWidget::Test_Rename_In_Place_Shows_In_The_Name_Field()
{
    QFETCH(bool, double_click);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    // The click also makes the entry current, and F2 opens its editor on the current entry.
    Click_Entry(d_list, 1);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    if (double_click)
        QTest::mouseDClick(d_list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           d_list->visualItemRect(d_list->item(1)).center());
    else
        QTest::keyClick(d_list, Qt::Key_F2);
    // The editor in place is a child of the list's viewport, so this search cannot find the
    // panel's own name field.
    QLineEdit* editor = d_list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    Type_Characters(editor, typed);
    // Attached once the typing is done: the text in the editor is a draft until Return, which must
    // give a single request.
    QSignalSpy rename_spy(d_panel.get(), &TPageWidget::Rename_Requested);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text through a queued call.
    QCoreApplication::processEvents();

    QCOMPARE(rename_spy.count(), 1);
    QCOMPARE(rename_spy.at(0).at(0).toInt(), 2);
    QCOMPARE(rename_spy.at(0).at(1).toString(), name);
    // The entry shows the name once the document has it.
    QCOMPARE(Names(), QStringList({"Page 1", "Page 2"}));
    // In the document's role again; the name field follows because the renamed page is the
    // selected one.
    d_panel->Set_Page_Name(2, name);
    QCOMPARE(Names(), QStringList({"Page 1", name}));
    QCOMPARE(d_name_edit->text(), name);
    QCOMPARE(selection_spy.count(), 0);
}

void TestPageWidget::Test_Only_The_Users_Renames_And_Moves_Are_Reported()
{
    // Both spies are there before the first entry, so adding pages is covered by the silence as
    // well as renaming, selecting and moving.
    QSignalSpy renames(d_panel.get(), &TPageWidget::Rename_Requested);
    QSignalSpy moves(d_panel.get(), &TPageWidget::Move_Requested);
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Set_Page_Name(1, "Cover");
    d_panel->Select_Page(1);
    // Moves page 1 from row 0 to row 1, which leaves it selected and with a row above it for the
    // up button.
    d_panel->Move_Page_Entry(1, 1);
    QCOMPARE(renames.count() + moves.count(), 0);

    d_name_edit->setFocus();
    // Nothing is selected in the field and its cursor stands at the end, so the letter is added to
    // "Cover".
    QTest::keyClick(d_name_edit, 'x');
    QCOMPARE(renames.count(), 1);
    QCOMPARE(renames.at(0).at(1).toString(), QString("Coverx"));
    QTest::mouseClick(d_up_button, Qt::LeftButton);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).toInt(), 1);
    // The request names the row to move to, not a direction: from row 1 up is row 0.
    QCOMPARE(moves.at(0).at(1).toInt(), 0);
}

void TestPageWidget::Test_Move_Buttons_Move_The_Selected_Page_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("ids");
    // The last two columns are the state of the buttons after the move, so they belong to the row
    // the page has arrived in.
    QTest::addColumn<bool>("up_enabled");
    QTest::addColumn<bool>("down_enabled");
    // The page arrives in row 0 and cannot go further up; in the next row it arrives at the end
    // and cannot go further down. The other two end in the middle, where both ways are open.
    QTest::newRow("middle up") << 1 << true << QList<int>({2, 1, 3}) << false << true;
    QTest::newRow("middle down") << 1 << false << QList<int>({1, 3, 2}) << true << false;
    QTest::newRow("first down") << 0 << false << QList<int>({2, 1, 3}) << true << true;
    QTest::newRow("last up") << 2 << true << QList<int>({1, 3, 2}) << true << true;
}

// The buttons ask for the move; the moved entry stays selected and shown,
// and no selection change is reported.
void TestPageWidget::Test_Move_Buttons_Move_The_Selected_Page()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(QList<int>, ids);
    QFETCH(bool, up_enabled);
    QFETCH(bool, down_enabled);
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Add_Page_Entry(3);
    Click_Entry(d_list, row);
    // Pages 1, 2 and 3 were added to rows 0, 1 and 2.
    const int moved_id = row + 1;
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);
    QSignalSpy move_spy(d_panel.get(), &TPageWidget::Move_Requested);

    QTest::mouseClick(up ? d_up_button : d_down_button, Qt::LeftButton);
    QCOMPARE(move_spy.count(), 1);
    QCOMPARE(move_spy.at(0).at(0).toInt(), moved_id);
    // The button has only asked: the order stays until the document's answer in Move_Page_Entry,
    // which is given the very row the request named.
    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({1, 2, 3}));
    d_panel->Move_Page_Entry(moved_id, move_spy.at(0).at(1).toInt());

    QCOMPARE(d_panel->Get_Page_Ids(), ids);
    QCOMPARE(d_list->selectedItems().size(), 1);
    // Each entry carries its page id under Qt::UserRole, which is how it is known again after its
    // row has changed.
    QCOMPARE(d_list->selectedItems().first()->data(Qt::UserRole).toInt(), moved_id);
    QCOMPARE(d_name_edit->text(), QStringLiteral("Page %1").arg(moved_id));
    QCOMPARE(selection_spy.count(), 0);
    // The selection is the same as before, so no selection change would refresh the buttons; the
    // move itself has to do it.
    QCOMPARE(d_up_button->isEnabled(), up_enabled);
    QCOMPARE(d_down_button->isEnabled(), down_enabled);

    // A page added below gives the selected one somewhere to move down to.
    d_panel->Add_Page_Entry(4);
    // This matters for "middle down", where the page was last and the button off; in the other
    // rows it was on already.
    QVERIFY(d_down_button->isEnabled());
}

void TestPageWidget::Test_Remove_Button_Reports_Selected_Ids_And_Keeps_Entries()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    d_panel->Add_Page_Entry(3);
    // Picked from the bottom up and with page 2 left between them, so neither the order of picking
    // nor neighbouring rows are taken for granted.
    Click_Entry(d_list, 2);
    Click_Entry(d_list, 0, Qt::ControlModifier);
    QSignalSpy remove_spy(d_panel.get(), &TPageWidget::Remove_Pages);

    QTest::mouseClick(d_remove_button, Qt::LeftButton);

    QCOMPARE(remove_spy.count(), 1);
    QList<int> ids = remove_spy.at(0).at(0).value<QList<int>>();
    // Qt promises no order for the selected items of a list, so the ids are sorted before they are
    // compared.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<int>({1, 3}));
    // The entries stay until the document answers with Remove_Page_Entry, and here nothing
    // answers.
    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({1, 2, 3}));
}

void TestPageWidget::Test_Add_Button_Reports_Add_Page()
{
    QSignalSpy add_spy(d_panel.get(), &TPageWidget::Add_Page);

    QTest::mouseClick(d_add_button, Qt::LeftButton);

    QCOMPARE(add_spy.count(), 1);
    // No id exists yet when the button is pressed; the entry comes only with the document's call
    // of Add_Page_Entry.
    QVERIFY(d_panel->Get_Page_Ids().isEmpty());
}

// The document removed the page: the user chose nothing.
void TestPageWidget::Test_Removing_The_Selected_Entry_Reports_Nothing()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    Click_Entry(d_list, 1);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // Taking out a selected entry changes the selection inside the list widget, and that change
    // must not get out as a report.
    d_panel->Remove_Page_Entry(2);

    QCOMPARE(selection_spy.count(), 0);
    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({1}));
    // Page 1 is not selected in place of the removed one, so the controls that need a page are
    // off.
    QVERIFY(!d_remove_button->isEnabled());
    QVERIFY(!d_name_edit->isEnabled());
}

void TestPageWidget::Test_Clear_Pages_Removes_Every_Entry()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    // With a selected entry, clearing the list also ends a selection, which has to stay as silent
    // as a single removal.
    Click_Entry(d_list, 0);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    d_panel->Clear_Pages();

    QVERIFY(d_panel->Get_Page_Ids().isEmpty());
    QCOMPARE(selection_spy.count(), 0);
    QVERIFY(!d_remove_button->isEnabled());
    QVERIFY(!d_name_edit->isEnabled());
}

void TestPageWidget::Test_Unknown_Ids_Change_Nothing()
{
    d_panel->Add_Page_Entry(1);
    d_panel->Add_Page_Entry(2);
    Click_Entry(d_list, 0);
    QSignalSpy selection_spy(d_panel.get(), &TPageWidget::Selection_Changed);

    // An unknown id gives an empty name, the same answer as for a page whose name is empty.
    QCOMPARE(d_panel->Get_Page_Name(99), QString());
    d_panel->Remove_Page_Entry(99);
    d_panel->Set_Page_Name(99, "Lost");
    // Unlike -1, which clears the selection, an id that is not in the list leaves page 1 selected.
    d_panel->Select_Page(99);

    QCOMPARE(d_panel->Get_Page_Ids(), QList<int>({1, 2}));
    QCOMPARE(Names(), QStringList({"Page 1", "Page 2"}));
    QCOMPARE(d_list->selectedItems(), QList<QListWidgetItem*>({d_list->item(0)}));
    QCOMPARE(selection_spy.count(), 0);
}

void TestPageWidget::Test_Operations_Act_On_The_First_Entry_With_The_Id()
{
    // The panel does not refuse an id it already has; both entries stay and start with the same
    // name.
    d_panel->Add_Page_Entry(4);
    d_panel->Add_Page_Entry(4);

    d_panel->Set_Page_Name(4, "First");
    QCOMPARE(Names(), QStringList({"First", "Page 4"}));
    // Removes the renamed entry and leaves the second, which is then the first with this id and
    // takes the next name.
    d_panel->Remove_Page_Entry(4);
    QCOMPARE(Names(), QStringList({"Page 4"}));
    d_panel->Set_Page_Name(4, "Second");
    QCOMPARE(Names(), QStringList({"Second"}));
}

QTEST_MAIN(TestPageWidget)
#include "tst_pagewidget.moc"
