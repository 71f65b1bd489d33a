/*
 * Drives a label panel the way a user and its owning window would, and checks what it shows and
 * which signals it sends. A fresh panel is built and shown before each test, its controls are
 * looked up by type and tool tip, and it is destroyed afterwards. Tests put items in through calls
 * such as Add_Item_Entry, act with clicks and key presses, and read the outcome from the controls,
 * the list's model and signal spies. The shared rule is one of direction: a user's edit goes out
 * as a signal and leaves the entry as it was until Update_Item_Entries brings the new data, while
 * calls such as Select_Items change the view without a report.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "itemtextedit.h"
#include "labelwidget.h"
#include "windowtest.h"

namespace {

// These numbers must equal the roles the list's model answers to. If they drift apart, data()
// gives an invalid QVariant, which toInt() turns into 0 and toString() into an empty string.
const int Role_Id = Qt::UserRole;
const int Role_Value = Qt::UserRole + 1;
const int Role_Text = Qt::UserRole + 2;
const int Role_Border = Qt::UserRole + 3;

// The border is a plain int so that tests can pass numbers that are no outline, such as 16. Fields
// without a parameter keep the defaults of TDataItem; a test that needs another status sets it on
// the returned item.
TDataItem Make_Item(int id, int value, const QString& text, int border_type, const QString& category = QString())
{
    TDataItem item;
    item.id = id;
    item.value = value;
    item.text = text;
    item.border_type = border_type;
    item.category = category;
    return item;
}

// QIcon has no comparison of its own, so icons are compared by the pixels they render. An icon
// without a picture gives a null image, and two null images are equal, so a comparison proves
// something only if the expected image is known not to be null.
QImage Icon_Image(const QIcon& icon)
{
    return icon.pixmap(20, 20).toImage();
}

// An entry of the list: a row of the list's model.
struct TEntry
{
    // A plain index is good only until the model changes, so tests ask for Entry(row) again after
    // each update, move or removal instead of keeping one.
    QModelIndex index;

    QString text() const { return index.data().toString(); }
    QVariant data(int role) const { return index.data(role); }
    QIcon icon() const { return index.data(Qt::DecorationRole).value<QIcon>(); }
};

} // namespace

// Qt Test runs the private slots as tests in the order declared, with init() and cleanup() around
// each. A slot ending in _data fills a table for the test of the same name, which then runs once
// per row, each time with its own panel.
class TestLabelWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Panel_Starts_With_Its_Controls();
    void Test_Entry_Text_Follows_Kind_Of_Format_data();
    void Test_Entry_Text_Follows_Kind_Of_Format();
    void Test_Added_Entry_Carries_Item_Data_And_Outline_Icon();
    void Test_Entry_Of_A_Text_Of_Lines_Keeps_To_One_Line_And_Tells_It_Whole();
    void Test_Selecting_One_Entry_Fills_Editors_Without_Reporting_Changes();
    void Test_Selecting_Several_Entries_Empties_Editors_And_Keeps_Selector();
    void Test_Deselecting_All_Shows_Next_Value_And_Disables_Remove();
    void Test_Border_Choice_Applies_To_Each_Selected_Entry();
    void Test_Border_Choice_Without_Selection_Only_Sets_New_Item_Border();
    void Test_Set_Border_Type_Selects_Outline_Silently_data();
    void Test_Set_Border_Type_Selects_Outline_Silently();
    void Test_Set_Border_Type_Ignores_Values_That_Are_No_Outline_data();
    void Test_Set_Border_Type_Ignores_Values_That_Are_No_Outline();
    void Test_Value_That_Is_No_Number_Is_Ignored_Until_Corrected();
    void Test_Value_Edit_Accepts_Any_Integer_data();
    void Test_Value_Edit_Accepts_Any_Integer();
    void Test_Value_Typed_Without_Selection_Is_The_Next_Value();
    void Test_Value_Typed_With_Several_Selected_Changes_Nothing();
    void Test_Text_Is_Simplified_And_Reported_At_Every_End_Of_Editing();
    void Test_Shift_Enter_Starts_A_Line_That_Enter_Reports_With_The_Text();
    void Test_Text_Field_Holds_Up_To_A_Thousand_Characters();
    void Test_Text_Without_Single_Selection_Is_Not_Reported();
    void Test_Shown_Selection_Fills_Editors_Without_Reporting();
    void Test_Shown_Selection_Of_An_Unknown_Id_Only_Clears_The_Selection();
    void Test_Entries_Are_Found_By_Id_After_Reordering();
    void Test_Remove_Item_Entries_Removes_By_Id();
    void Test_Entries_Removed_Together_Leave_The_Others_Selected_Where_They_Move();
    void Test_Of_Entries_Sharing_An_Id_The_First_From_The_Top_Is_Found();
    void Test_Entries_Keep_Their_Texts_Through_Many_Edits();
    void Test_Next_Value_Shows_Only_While_No_Entry_Is_Selected();
    void Test_Buttons_Report_Add_And_Remove();
    void Test_Delete_In_The_List_Asks_To_Remove_The_Selected_Items_data();
    void Test_Delete_In_The_List_Asks_To_Remove_The_Selected_Items();
    void Test_Shown_Next_Value_Is_Not_Reported();
    void Test_Destroying_The_Panel_Reports_No_Edit();
    void Test_Fields_Editor_Shows_And_Edits_All_Selected_Entries();

private:
    // Takes a QWidget because it serves both the one-line value field and the text field of
    // several lines.
    void Replace_Text(QWidget* edit, const QString& text);
    TEntry Entry(int row) const { return TEntry{d_list->model()->index(row, 0)}; }
    int Count() const { return d_list->model()->rowCount(); }

    // The only owner here. Resetting it destroys the panel along with the controls the pointers
    // below refer to.
    std::unique_ptr<TLabelWidget> d_panel;
    // This and the pointers below own nothing. They are found inside the panel by init() and
    // dangle once the panel is reset, until the next init() finds them anew.
    QListView* d_list = nullptr;
    QLineEdit* d_value_edit = nullptr;
    TItemTextEdit* d_text_edit = nullptr;
    QComboBox* d_border_combo = nullptr;
    QToolButton* d_add_button = nullptr;
    QToolButton* d_remove_button = nullptr;
};

void TestLabelWidget::init()
{
    d_panel = std::make_unique<TLabelWidget>();
    d_list = d_panel->findChild<QListView*>();
    // The tool tip tells controls of one class apart, so changing a tip in the panel makes the
    // lookup fail for the whole suite, not just for one test.
    d_value_edit = Child_With_Tool_Tip<QLineEdit>(d_panel.get(), "Item Value");
    d_text_edit = Child_With_Tool_Tip<TItemTextEdit>(d_panel.get(), "Item Text");
    d_border_combo = Child_With_Tool_Tip<QComboBox>(d_panel.get(), "Border Type");
    d_add_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Add Item");
    d_remove_button = Child_With_Tool_Tip<QToolButton>(d_panel.get(), "Remove Item");
    // A failure here keeps the test function from running, so the tests may use these pointers
    // without checking them.
    QVERIFY(d_list && d_value_edit && d_text_edit && d_border_combo && d_add_button && d_remove_button);
    // The size is fixed so that the rows the tests click have room in the list, whatever size the
    // panel would choose for itself.
    d_panel->resize(300, 400);
    d_panel->show();
    // Clicks and focus changes need a window that is really on the screen; show() alone only asks
    // for one.
    QVERIFY(QTest::qWaitForWindowExposed(d_panel.get()));
}

// Also runs after a test that has already destroyed its panel, where resetting the empty pointer
// does nothing.
void TestLabelWidget::cleanup()
{
    d_panel.reset();
}

// Selects the edit's whole text and types over it, as a user would.
void TestLabelWidget::Replace_Text(QWidget* edit, const QString& text)
{
    // Select-all is sent as a key, so the first character typed replaces the old text and the rest
    // are appended.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Sends one key at a time, so the field passes through each partial text: "42" is first "4",
    // then "42". Tests that count reports rely on this.
    QTest::keyClicks(edit, text);
}

void TestLabelWidget::Test_Panel_Starts_With_Its_Controls()
{
    QCOMPARE(d_add_button->text(), QString("+"));
    QCOMPARE(d_remove_button->text(), QString("-"));
    QVERIFY(!d_remove_button->isEnabled());
    QCOMPARE(d_add_button->size(), QSize(22, 22));
    QCOMPARE(d_value_edit->text(), QString("1"));
    QCOMPARE(d_value_edit->maxLength(), 32);
    QCOMPARE(d_value_edit->alignment(), Qt::Alignment(Qt::AlignCenter));
    // Without a validator the field can hold text that is no number, such as "12a". The panel has
    // to deal with it when it reads the field.
    QVERIFY(!d_value_edit->validator());
    // Tab moves on to the next control instead of putting a tab character into the text.
    QVERIFY(d_text_edit->tabChangesFocus());
    QStringList labels;
    for (const QLabel* label : d_panel->findChildren<QLabel*>())
        labels << label->text();
    // findChildren() returns the labels in the order of the object tree, which says nothing about
    // the layout, so both lists are compared in alphabetical order.
    labels.sort();
    QCOMPARE(labels,
             QStringList({"Border Type:", "Category:", "Item Text:", "Item Value:", "Responsible:", "Status:"}));

    const QStringList texts = {"No Border", "Ellipse", "Square", "House", "Diamond"};
    const QStringList icons = {"none", "ellipse", "square", "triangle", "diamond"};
    // The position in the selector is not the border type: position 1 is Ellipse with type 2,
    // position 2 is Square with type 1. Code has to go through the item data and never use the
    // index as a type.
    const std::vector<int> types = {0, 2, 1, 4, 8};
    QCOMPARE(d_border_combo->count(), 5);
    for (int index = 0; index < 5; ++index) {
        QCOMPARE(d_border_combo->itemText(index), texts[index]);
        QCOMPARE(d_border_combo->itemData(index).toInt(), types[index]);
        const QImage icon = Icon_Image(QIcon(":/gui/outline_" + icons[index] + ".png"));
        // A misspelt resource path would give a null image, and a selector without icons would
        // then match it. This check rules that out.
        QVERIFY(!icon.isNull());
        QCOMPARE(Icon_Image(d_border_combo->itemIcon(index)), icon);
    }
    // A new panel starts at position 1, Ellipse, not at the first choice, No Border.
    QCOMPARE(d_border_combo->currentIndex(), 1);
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Ellipse));
    QCOMPARE(d_list->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The user can drag entries to another place, so a row number does not identify an item. That
    // is why the panel's calls go by id.
    QCOMPARE(d_list->dragDropMode(), QAbstractItemView::InternalMove);
}

// The rows cover three cases. With %1 and %2 both are filled in, in whichever order they stand.
// With %1 alone the text follows after a space, which stays even for an empty text. Without %1 the
// format is dropped for "Item [%1] %2", even if it holds a %2.
void TestLabelWidget::Test_Entry_Text_Follows_Kind_Of_Format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry_text");

    QTest::newRow("both markers") << "Item [%1] %2" << 5 << "Valve"
                                  << "Item [5] Valve";
    QTest::newRow("both markers, no text") << "Item [%1] %2" << 4 << ""
                                           << "Item [4] ";
    QTest::newRow("text marker first") << "%2: %1" << 5 << "Valve"
                                       << "Valve: 5";
    QTest::newRow("negative value") << "[%1] %2" << -3 << "x"
                                    << "[-3] x";
    // Guards the order of filling in. If the text went in before the value, its own %1 would be
    // taken for a marker too, and the entry would read "Item [5] 505".
    QTest::newRow("marker inside the text stays text") << "Item [%1] %2" << 5 << "50%1"
                                                       << "Item [5] 50%1";
    QTest::newRow("value marker only") << "No. %1" << 7 << "Pump"
                                       << "No. 7 Pump";
    QTest::newRow("value marker only, no text") << "No. %1" << 7 << ""
                                                << "No. 7 ";
    QTest::newRow("no value marker") << "Label" << 3 << "Gate"
                                     << "Item [3] Gate";
    QTest::newRow("text marker without value marker") << "%2 only" << 3 << "Gate"
                                                      << "Item [3] Gate";
    QTest::newRow("empty format") << "" << 3 << "Gate"
                                  << "Item [3] Gate";
}

void TestLabelWidget::Test_Entry_Text_Follows_Kind_Of_Format()
{
    QFETCH(QString, format);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, entry_text);

    // Make_Entry_Text is static, so the result depends on the three arguments alone and not on the
    // panel that init() has built.
    QCOMPARE(TLabelWidget::Make_Entry_Text(format, value, text), entry_text);
}

void TestLabelWidget::Test_Added_Entry_Carries_Item_Data_And_Outline_Icon()
{
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);
    // The format is set before the entries are added, so this test covers only entries made under
    // the new format.
    d_panel->Set_Entry_Format("No. %1");
    d_panel->Add_Item_Entry(Make_Item(17, 7, "Pump", Border_Triangle));
    // 16 is no known outline. The entry still carries the number unchanged in its data and only
    // its icon falls back to the one for no border.
    d_panel->Add_Item_Entry(Make_Item(18, 8, "Gate", 16));

    QCOMPARE(Count(), 2);
    QCOMPARE(Entry(0).text(), QString("No. 7 Pump"));
    QCOMPARE(Entry(0).data(Role_Id).toInt(), 17);
    QCOMPARE(Entry(0).data(Role_Value).toInt(), 7);
    QCOMPARE(Entry(0).data(Role_Text).toString(), QString("Pump"));
    QCOMPARE(Entry(0).data(Role_Border).toInt(), int(Border_Triangle));
    QCOMPARE(Icon_Image(Entry(0).icon()), Icon_Image(QIcon(":/gui/outline_triangle.png")));
    QCOMPARE(Entry(1).data(Role_Border).toInt(), 16);
    QCOMPARE(Icon_Image(Entry(1).icon()), Icon_Image(QIcon(":/gui/outline_none.png")));
    // Adding entries selects none of them, which is why other tests have to click a row first.
    QVERIFY(!d_list->selectionModel()->hasSelection());
    QCOMPARE(selection_spy.count(), 0);
}

void TestLabelWidget::Test_Entry_Of_A_Text_Of_Lines_Keeps_To_One_Line_And_Tells_It_Whole()
{
    d_panel->Set_Entry_Format("Item [%1] %2");
    // 300 letters are far wider than the panel of 300 pixels, and the line break and the tags test
    // how a text is flattened for the row and escaped for the tool tip.
    const QString text = QString("Leak <b>under</b> sink\n") + QString(300, QLatin1Char('w'));
    d_panel->Add_Item_Entry(Make_Item(101, 3, text, Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(102, 4, "", Border_Ellipse));

    // The row shows a space where the text has its line break, while the text role below still
    // returns the text as it was given.
    QCOMPARE(Entry(0).text(), "Item [3] Leak <b>under</b> sink " + QString(300, QLatin1Char('w')));
    QCOMPARE(Entry(0).data(Role_Text).toString(), text);
    const QString tip = Entry(0).data(Qt::ToolTipRole).toString();
    // The tags must arrive escaped, since a tool tip may be read as rich text: "<b>" becomes
    // "&lt;b&gt;" and is shown literally instead of turning the word bold. The line break is kept
    // here.
    QVERIFY2(tip.contains("Leak &lt;b&gt;under&lt;/b&gt; sink\n" + QString(300, QLatin1Char('w'))), qPrintable(tip));
    // An item without text has no tip at all, rather than an empty one.
    QVERIFY(!Entry(1).data(Qt::ToolTipRole).isValid());
    QCOMPARE(d_list->textElideMode(), Qt::ElideRight);
    QVERIFY(!d_list->wordWrap());
}

void TestLabelWidget::Test_Selecting_One_Entry_Fills_Editors_Without_Reporting_Changes()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    // The spies start after the entries are added, so they count only what the click causes.
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);
    QSignalSpy border_spy(d_panel.get(), &TLabelWidget::Change_Item_Border);
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);
    QSignalSpy text_spy(d_panel.get(), &TLabelWidget::Change_Item_Text);

    Click_Entry(d_list, 1);

    QCOMPARE(selection_spy.count(), 1);
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>({202}));
    QCOMPARE(d_value_edit->text(), QString("2"));
    QCOMPARE(d_text_edit->toPlainText(), QString("Pump"));
    QVERIFY(d_text_edit->isEnabled());
    QVERIFY(d_remove_button->isEnabled());
    QCOMPARE(d_border_combo->currentText(), QString("House"));
    // Selecting an entry also moves the border selector to that entry's outline. The zero count of
    // Change_Item_Border below shows that this move is not mistaken for a choice by the user,
    // which would write the border back to the item.
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Triangle));
    QCOMPARE(border_spy.count(), 0);
    QCOMPARE(value_spy.count(), 0);
    QCOMPARE(text_spy.count(), 0);
}

void TestLabelWidget::Test_Selecting_Several_Entries_Empties_Editors_And_Keeps_Selector()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_Square));
    Click_Entry(d_list, 1);
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);

    // Control adds the row to the selection. The first click came before the spy was set up, so
    // exactly one report is expected.
    Click_Entry(d_list, 2, Qt::ControlModifier);

    QCOMPARE(selection_spy.count(), 1);
    QCOMPARE(d_panel->Get_Selected_Item_Ids().size(), size_t(2));
    QCOMPARE(d_value_edit->text(), QString());
    QCOMPARE(d_text_edit->toPlainText(), QString());
    QVERIFY(!d_text_edit->isEnabled());
    // Of the two emptied fields only the text field is disabled. The value field stays open, but
    // what is typed there while several entries are selected is not reported.
    QVERIFY(d_value_edit->isEnabled());
    QVERIFY(d_remove_button->isEnabled());
    // The outline is still the one of row 1, selected alone before. Adding row 2, a square, does
    // not change the selector.
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Triangle));
}

void TestLabelWidget::Test_Deselecting_All_Shows_Next_Value_And_Disables_Remove()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Triangle));
    Click_Entry(d_list, 0);
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);

    // A click with Control on a selected entry takes it out of the selection, which leaves none.
    Click_Entry(d_list, 0, Qt::ControlModifier);
    // The panel does not work out the next value itself. It is told the number from outside, and
    // here the test plays that part.
    d_panel->Show_Next_Value(9);

    QCOMPARE(selection_spy.count(), 1);
    QVERIFY(d_panel->Get_Selected_Item_Ids().empty());
    QCOMPARE(d_value_edit->text(), QString("9"));
    QCOMPARE(d_text_edit->toPlainText(), QString());
    QVERIFY(!d_text_edit->isEnabled());
    QVERIFY(!d_remove_button->isEnabled());
    // The outline of the last single selection stays the one of new items.
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Triangle));
}

void TestLabelWidget::Test_Border_Choice_Applies_To_Each_Selected_Entry()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_Square));
    Click_Entry(d_list, 0);
    Click_Entry(d_list, 2, Qt::ControlModifier);
    // Set up after the two clicks, so the selector following the first click cannot add to the
    // count.
    QSignalSpy border_spy(d_panel.get(), &TLabelWidget::Change_Item_Border);

    // A letter typed into a selector that is not editable picks the choice starting with it.
    // "Diamond" is the only one with D, so the change comes as from the user.
    QTest::keyClicks(d_border_combo, "d");

    QCOMPARE(d_border_combo->currentText(), QString("Diamond"));
    QCOMPARE(border_spy.count(), 2);
    QList<int> reported_ids;
    for (const QList<QVariant>& arguments : border_spy) {
        reported_ids << arguments.at(0).toInt();
        QCOMPARE(arguments.at(1).toInt(), int(Border_Diamond));
    }
    // The order in which the selected entries are reported is not fixed, so the ids are sorted
    // before they are compared.
    std::sort(reported_ids.begin(), reported_ids.end());
    QCOMPARE(reported_ids, QList<int>({101, 303}));
    // The entries show an outline once the document has it.
    QCOMPARE(Entry(0).data(Role_Border).toInt(), int(Border_Ellipse));
    d_panel->Update_Item_Entries(
        {Make_Item(101, 1, "Valve", Border_Diamond), Make_Item(303, 3, "Gate", Border_Diamond)});
    const QImage diamond = Icon_Image(QIcon(":/gui/outline_diamond.png"));
    // Rows 0 and 2 were selected and updated. Row 1 lies between them and is checked further down
    // to have kept its own outline.
    for (int row : {0, 2}) {
        QCOMPARE(Entry(row).data(Role_Border).toInt(), int(Border_Diamond));
        QCOMPARE(Icon_Image(Entry(row).icon()), diamond);
    }
    QCOMPARE(Entry(0).text(), QString("Item [1] Valve"));
    QCOMPARE(Entry(1).data(Role_Border).toInt(), int(Border_Triangle));
    // Still the two reports of the user's choice: taking in the changed items sends nothing back,
    // so an edit cannot go round in a circle between panel and document.
    QCOMPARE(border_spy.count(), 2);
}

void TestLabelWidget::Test_Border_Choice_Without_Selection_Only_Sets_New_Item_Border()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    QSignalSpy border_spy(d_panel.get(), &TLabelWidget::Change_Item_Border);

    // Picks "Square", the only choice starting with S. The selector stood on Ellipse, so this is a
    // real change.
    QTest::keyClicks(d_border_combo, "s");

    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Square));
    QCOMPARE(border_spy.count(), 0);
    QCOMPARE(Entry(0).data(Role_Border).toInt(), int(Border_Ellipse));
}

// Pairs each border type with its position in the selector. Types 1 and 2 stand in the opposite
// order of their numbers, so a mix-up of type and position shows up here.
void TestLabelWidget::Test_Set_Border_Type_Selects_Outline_Silently_data()
{
    QTest::addColumn<int>("border_type");
    QTest::addColumn<int>("index");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("ellipse") << 2 << 1;
    QTest::newRow("square") << 1 << 2;
    QTest::newRow("triangle") << 4 << 3;
    QTest::newRow("diamond") << 8 << 4;
}

void TestLabelWidget::Test_Set_Border_Type_Selects_Outline_Silently()
{
    QFETCH(int, border_type);
    QFETCH(int, index);
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Diamond));
    Click_Entry(d_list, 0);
    // The click has moved the selector to Diamond. Putting it on Ellipse first makes the tested
    // call a real change in each row but the ellipse one, where it sets the same outline again.
    d_panel->Set_Border_Type(Border_Ellipse);
    QSignalSpy border_spy(d_panel.get(), &TLabelWidget::Change_Item_Border);

    d_panel->Set_Border_Type(border_type);

    QCOMPARE(d_border_combo->currentIndex(), index);
    QCOMPARE(d_panel->Get_Border_Type(), border_type);
    QCOMPARE(border_spy.count(), 0);
    // The entry is selected all along and still keeps its diamond. Set_Border_Type moves only the
    // selector; it is the user's choice that applies to selected entries.
    QCOMPARE(Entry(0).data(Role_Border).toInt(), int(Border_Diamond));
}

// Outlines are the single bits 1, 2, 4 and 8, or 0 for none. So 3, which is 1 and 2 together, is
// refused just like 16, the first bit past the last outline.
void TestLabelWidget::Test_Set_Border_Type_Ignores_Values_That_Are_No_Outline_data()
{
    QTest::addColumn<int>("border_type");
    QTest::newRow("two bits") << 3;
    QTest::newRow("negative") << -1;
    QTest::newRow("next bit") << 16;
    QTest::newRow("large") << 1024;
}

void TestLabelWidget::Test_Set_Border_Type_Ignores_Values_That_Are_No_Outline()
{
    QFETCH(int, border_type);
    // Starts from Diamond, which is neither the panel's first setting nor position 0, so a call
    // that fell back to either of them would be noticed.
    d_panel->Set_Border_Type(Border_Diamond);

    d_panel->Set_Border_Type(border_type);

    QCOMPARE(d_border_combo->currentIndex(), 4);
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Diamond));
}

void TestLabelWidget::Test_Value_That_Is_No_Number_Is_Ignored_Until_Corrected()
{
    d_panel->Add_Item_Entry(Make_Item(101, 5, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);

    // Pasting puts the whole text in at once.
    QApplication::clipboard()->setText("12a");
    d_value_edit->setFocus();
    QTest::keyClick(d_value_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d_value_edit, Qt::Key_V, Qt::ControlModifier);

    // The field keeps the text as pasted and the panel merely stays silent about it, so the user
    // can correct the text in place.
    QCOMPARE(d_value_edit->text(), QString("12a"));
    QCOMPARE(value_spy.count(), 0);
    QCOMPARE(Entry(0).data(Role_Value).toInt(), 5);
    QCOMPARE(Entry(0).text(), QString("Item [5] Valve"));

    // End and Backspace take off the last character, turning "12a" into "12". That is the first
    // valid number since the paste and so the one report.
    QTest::keyClick(d_value_edit, Qt::Key_End);
    QTest::keyClick(d_value_edit, Qt::Key_Backspace);

    QCOMPARE(value_spy.count(), 1);
    QCOMPARE(value_spy.at(0).at(0).toInt(), 101);
    QCOMPARE(value_spy.at(0).at(1).toInt(), 12);
    // The entry shows the value once the document has it.
    QCOMPARE(Entry(0).text(), QString("Item [5] Valve"));
}

void TestLabelWidget::Test_Value_Edit_Accepts_Any_Integer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-4" << -4;
    // Another item already has the value 2. The panel reports it all the same, so values need not
    // be unique here; items are told apart by id.
    QTest::newRow("value of another item") << "2" << 2;
}

void TestLabelWidget::Test_Value_Edit_Accepts_Any_Integer()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Ellipse));
    Click_Entry(d_list, 0);
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);

    Replace_Text(d_value_edit, typed);

    // Checked first because last() must not be called on an empty list.
    QVERIFY(!value_spy.isEmpty());
    // Only the last report counts, because the text grows key by key: "-4" is first "-", which is
    // no number.
    QCOMPARE(value_spy.last().at(0).toInt(), 101);
    QCOMPARE(value_spy.last().at(1).toInt(), value);
}

void TestLabelWidget::Test_Value_Typed_Without_Selection_Is_The_Next_Value()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);
    QSignalSpy next_spy(d_panel.get(), &TLabelWidget::Next_Value_Typed);

    // Without a selection the typed number belongs to no item, so it goes out as Next_Value_Typed,
    // once for "4" and once for "42".
    Replace_Text(d_value_edit, "42");

    QCOMPARE(next_spy.count(), 2);
    QCOMPARE(next_spy.last().at(0).toInt(), 42);
    QCOMPARE(value_spy.count(), 0);
    QCOMPARE(Entry(0).data(Role_Value).toInt(), 1);
    // Shown back as the next value, the typed text stays under the cursor.
    d_panel->Show_Next_Value(42);
    QCOMPARE(d_value_edit->text(), QString("42"));
}

void TestLabelWidget::Test_Value_Typed_With_Several_Selected_Changes_Nothing()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Ellipse));
    Click_Entry(d_list, 0);
    Click_Entry(d_list, 1, Qt::ControlModifier);
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);

    Replace_Text(d_value_edit, "9");

    // With two entries selected it is not clear which one is meant, so the number changes neither
    // of them.
    QCOMPARE(value_spy.count(), 0);
    QCOMPARE(Entry(0).data(Role_Value).toInt(), 1);
    QCOMPARE(Entry(1).data(Role_Value).toInt(), 2);
}

void TestLabelWidget::Test_Text_Is_Simplified_And_Reported_At_Every_End_Of_Editing()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    QSignalSpy text_spy(d_panel.get(), &TLabelWidget::Change_Item_Text);

    // Unlike the value field, the text field reports nothing while typing. The text goes out when
    // editing ends, here with Return.
    Replace_Text(d_text_edit, "  a   b ");
    QCOMPARE(text_spy.count(), 0);
    QTest::keyClick(d_text_edit, Qt::Key_Return);

    QCOMPARE(text_spy.count(), 1);
    QCOMPARE(text_spy.at(0).at(0).toInt(), 101);
    QCOMPARE(text_spy.at(0).at(1).toString(), QString("a b"));
    QCOMPARE(Entry(0).data(Role_Text).toString(), QString("Valve"));
    // Only the reported text is simplified, from "  a   b " to "a b". The field keeps the spaces
    // as typed, and the entry waits for an update.
    QCOMPARE(d_text_edit->toPlainText(), QString("  a   b "));

    // A second Return on an unchanged field reports again. The panel does not compare with what it
    // sent before, so the receiver must cope with repeated texts.
    QTest::keyClick(d_text_edit, Qt::Key_Return);
    QCOMPARE(text_spy.count(), 2);
    QCOMPARE(text_spy.at(1).at(1).toString(), QString("a b"));
}

void TestLabelWidget::Test_Shift_Enter_Starts_A_Line_That_Enter_Reports_With_The_Text()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    QSignalSpy text_spy(d_panel.get(), &TLabelWidget::Change_Item_Text);

    Replace_Text(d_text_edit, "  Water  damage ");
    // Two line breaks in a row leave an empty line between the words, which has to survive in the
    // report.
    for (int line = 0; line < 2; ++line)
        QTest::keyClick(d_text_edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(d_text_edit, "kitchen ");
    // The Enter key of the keypad starts a line with Shift just as Return does. It adds a last,
    // empty line.
    QTest::keyClick(d_text_edit, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(text_spy.count(), 0);
    QTest::keyClick(d_text_edit, Qt::Key_Return);

    QCOMPARE(text_spy.count(), 1);
    // Each line is simplified on its own, so "  Water  damage " becomes "Water damage". The empty
    // line in the middle stays and the one at the end is dropped. Simplifying the whole text at
    // once would turn the breaks into spaces.
    QCOMPARE(text_spy.at(0).at(1).toString(), QString("Water damage\n\nkitchen"));
    QCOMPARE(d_text_edit->toPlainText(), QString("  Water  damage \n\nkitchen \n"));
}

// Typed or pasted, what goes beyond the thousandth character is left out; a
// text of that length is shown whole.
void TestLabelWidget::Test_Text_Field_Holds_Up_To_A_Thousand_Characters()
{
    // 999 letters and a euro sign make exactly 1000 characters. The sign takes three bytes in
    // UTF-8, so a limit counted in bytes would cut this text.
    const QString long_text = QString(999, QLatin1Char('x')) + QChar(0x20AC);
    d_panel->Add_Item_Entry(Make_Item(101, 1, long_text, Border_Ellipse));
    Click_Entry(d_list, 0);
    QCOMPARE(d_text_edit->toPlainText(), long_text);

    // The field is already full, so neither letter gets in.
    QTest::keyClicks(d_text_edit, "yz");
    QCOMPARE(d_text_edit->toPlainText().size(), 1000);
    d_text_edit->selectAll();
    // The paste replaces the selected text, so the room is counted as if that text were gone
    // already: of 1005 letters the first 1000 go in. Counted with the old text still there,
    // nothing would fit.
    d_text_edit->insertPlainText(QString(1005, QLatin1Char('p')));
    QCOMPARE(d_text_edit->toPlainText(), QString(1000, QLatin1Char('p')));
}

void TestLabelWidget::Test_Text_Without_Single_Selection_Is_Not_Reported()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    QSignalSpy text_spy(d_panel.get(), &TLabelWidget::Change_Item_Text);

    // No entry has been clicked, so there is no item the text could belong to, and Return has
    // nothing to report.
    Replace_Text(d_text_edit, "Gate");
    QTest::keyClick(d_text_edit, Qt::Key_Return);

    QCOMPARE(text_spy.count(), 0);
    QCOMPARE(Entry(0).data(Role_Text).toString(), QString("Valve"));
}

void TestLabelWidget::Test_Shown_Selection_Fills_Editors_Without_Reporting()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_Square));
    Click_Entry(d_list, 0);
    Click_Entry(d_list, 1, Qt::ControlModifier);
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);

    // Replaces the selection of two entries by a single one. The editors are filled as after a
    // click, but Selection_Changed is not sent, since the caller knows the selection already.
    d_panel->Select_Items({303});

    QCOMPARE(selection_spy.count(), 0);
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>({303}));
    QCOMPARE(d_value_edit->text(), QString("3"));
    QCOMPARE(d_text_edit->toPlainText(), QString("Gate"));
    QCOMPARE(d_panel->Get_Border_Type(), int(Border_Square));
}

void TestLabelWidget::Test_Shown_Selection_Of_An_Unknown_Id_Only_Clears_The_Selection()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);

    // No entry has this id, so none gets selected, yet the old selection still goes. The result is
    // an empty selection and not an unchanged one.
    d_panel->Select_Items({999});

    QCOMPARE(selection_spy.count(), 0);
    QVERIFY(d_panel->Get_Selected_Item_Ids().empty());
    QVERIFY(!d_remove_button->isEnabled());
}

void TestLabelWidget::Test_Entries_Are_Found_By_Id_After_Reordering()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_Square));
    // The target row is counted before the move, so 3 means behind the last entry. The order
    // becomes 202, 303, 101, and an id looked up by its former row would hit the wrong entry.
    QVERIFY(d_list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);

    d_panel->Select_Items({101});
    Replace_Text(d_value_edit, "7");
    d_panel->Update_Item_Entries({Make_Item(101, 7, "Valve", Border_Ellipse)});
    d_panel->Remove_Item_Entries({303});

    // "7" is a single key, so there is a single report, and it names the item by its id although
    // its row has changed.
    QCOMPARE(value_spy.count(), 1);
    QCOMPARE(value_spy.at(0).at(0).toInt(), 101);
    QCOMPARE(Count(), 2);
    QCOMPARE(Entry(0).data(Role_Id).toInt(), 202);
    QCOMPARE(Entry(1).data(Role_Id).toInt(), 101);
    QCOMPARE(Entry(1).text(), QString("Item [7] Valve"));
}

// The model allows no such entries, but the list must not disagree with it.
void TestLabelWidget::Test_Of_Entries_Sharing_An_Id_The_First_From_The_Top_Is_Found()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(101, 3, "Gate", Border_Square));

    // Only the topmost of the two entries with id 101 is updated. The one in row 2 keeps its value
    // 3.
    d_panel->Update_Item_Entries({Make_Item(101, 9, "Valve", Border_Ellipse)});
    QCOMPARE(Entry(0).text(), QString("Item [9] Valve"));
    QCOMPARE(Entry(2).text(), QString("Item [3] Gate"));

    // Moved to the top, the other entry is the first.
    QVERIFY(d_list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    // The order is now Gate, Valve, Pump, so the same id leads to Gate. The lookup has to follow
    // the rows and not the order in which entries were added.
    d_panel->Update_Item_Entries({Make_Item(101, 8, "Gate", Border_Square)});
    QCOMPARE(Entry(0).text(), QString("Item [8] Gate"));
    QCOMPARE(Entry(1).text(), QString("Item [9] Valve"));

    // One id removes one entry, the first from the top, which is Gate. The second call then finds
    // Valve.
    d_panel->Remove_Item_Entries({101});
    QCOMPARE(Count(), 2);
    QCOMPARE(Entry(0).text(), QString("Item [9] Valve"));
    d_panel->Remove_Item_Entries({101});
    QCOMPARE(Count(), 1);
    QCOMPARE(Entry(0).data(Role_Id).toInt(), 202);
}

// Enough edits of one entry's text to lay the texts kept anew.
void TestLabelWidget::Test_Entries_Keep_Their_Texts_Through_Many_Edits()
{
    for (int id = 1; id <= 50; ++id)
        d_panel->Add_Item_Entry(Make_Item(id, id, QStringLiteral("Text %1").arg(id), Border_Ellipse));

    // Each update replaces the text of entry 7 with another one of different length or content;
    // the last of the 400 is number 399. The other 49 entries must not be touched by this.
    for (int edit = 0; edit < 400; ++edit)
        d_panel->Update_Item_Entries(
            {Make_Item(7, 7, QStringLiteral("Edit %1 of a rather longer text").arg(edit), Border_Ellipse)});
    // Removing an entry near the top moves up those below it, so row and id no longer match in
    // step. The loop below therefore derives the expected text from the id and not from the row.
    d_panel->Remove_Item_Entries({3});

    QCOMPARE(Count(), 49);
    for (int row = 0; row < Count(); ++row) {
        const int id = Entry(row).data(Role_Id).toInt();
        const QString text =
            id == 7 ? QStringLiteral("Edit 399 of a rather longer text") : QStringLiteral("Text %1").arg(id);
        QCOMPARE(Entry(row).data(Role_Text).toString(), text);
        // The id is filled in first and the text second. None of these texts holds a marker, so
        // the chained calls give the expected entry.
        QCOMPARE(Entry(row).text(), QStringLiteral("Item [%1] %2").arg(id).arg(text));
    }
}

void TestLabelWidget::Test_Remove_Item_Entries_Removes_By_Id()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(202, 2, "Pump", Border_Triangle));
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_Square));
    // An unknown id is passed over and removes nothing.
    d_panel->Remove_Item_Entries({999});
    QCOMPARE(Count(), 3);

    Click_Entry(d_list, 1);
    d_panel->Remove_Item_Entries({202});

    QCOMPARE(Count(), 2);
    QCOMPARE(Entry(0).data(Role_Id).toInt(), 101);
    QCOMPARE(Entry(1).data(Role_Id).toInt(), 303);
    // The removed entry was the selected one. The selection ends with it instead of passing to a
    // neighbour, so a further press of the remove button cannot hit an item the user did not
    // choose.
    QVERIFY(d_panel->Get_Selected_Item_Ids().empty());
    QVERIFY(!d_remove_button->isEnabled());
}

// The selection is told of once, as the user made none of it.
void TestLabelWidget::Test_Entries_Removed_Together_Leave_The_Others_Selected_Where_They_Move()
{
    for (int id = 1; id <= 5; ++id)
        d_panel->Add_Item_Entry(Make_Item(100 * id, id, QString(), Border_Ellipse));
    d_panel->Select_Items({200, 300, 500});
    QSignalSpy selection_spy(d_panel.get(), &TLabelWidget::Selection_Changed);

    // Rows 0 and 2 go in one call and 999 matches nothing. Entry 200 moves from row 1 to 0 and
    // entry 500 from row 4 to 2, and both have to stay selected at their new places.
    d_panel->Remove_Item_Entries({100, 300, 999});

    QCOMPARE(Count(), 3);
    QCOMPARE(Entry(0).data(Role_Id).toInt(), 200);
    QCOMPARE(Entry(1).data(Role_Id).toInt(), 400);
    QCOMPARE(Entry(2).data(Role_Id).toInt(), 500);
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>({200, 500}));
    // Entry 300 has left the selection, but through a call and not by the user's hand, so
    // Selection_Changed is not sent.
    QCOMPARE(selection_spy.count(), 0);
    QVERIFY(d_remove_button->isEnabled());

    // Leaves one entry selected out of two. The editors must then fill with that entry, here with
    // the value 2, although nobody clicked it.
    d_panel->Remove_Item_Entries({500});
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>({200}));
    QCOMPARE(d_value_edit->text(), QString("2"));
}

void TestLabelWidget::Test_Next_Value_Shows_Only_While_No_Entry_Is_Selected()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    // Ignored while an entry is selected: the field belongs to that entry, and overwriting it
    // would show a number that is not the item's.
    d_panel->Show_Next_Value(5);
    QCOMPARE(d_value_edit->text(), QString("1"));

    // Clearing the list also ends the selection, so the same call now takes effect.
    d_panel->Clear_Items();
    d_panel->Show_Next_Value(5);

    QCOMPARE(Count(), 0);
    QCOMPARE(d_value_edit->text(), QString("5"));
    QVERIFY(!d_remove_button->isEnabled());
}

void TestLabelWidget::Test_Buttons_Report_Add_And_Remove()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    QSignalSpy add_spy(d_panel.get(), &TLabelWidget::Add_Item);
    QSignalSpy remove_spy(d_panel.get(), &TLabelWidget::Remove_Item);

    QTest::mouseClick(d_add_button, Qt::LeftButton);
    // Nothing is selected yet, so the button is disabled and the click must not ask for a removal.
    QTest::mouseClick(d_remove_button, Qt::LeftButton);
    QCOMPARE(add_spy.count(), 1);
    QCOMPARE(remove_spy.count(), 0);

    Click_Entry(d_list, 0);
    QTest::mouseClick(d_remove_button, Qt::LeftButton);
    QCOMPARE(remove_spy.count(), 1);
    // The panel only asks; the entry goes when the window removes it.
    QCOMPARE(Count(), 1);
}

// Delete and Backspace ask for a removal when pressed alone. The keypad modifier tells only where
// the key sits and is ignored, while Control makes it another shortcut. Without a selection no
// request is sent.
void TestLabelWidget::Test_Delete_In_The_List_Asks_To_Remove_The_Selected_Items_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("requests");
    QTest::newRow("delete") << true << int(Qt::Key_Delete) << int(Qt::NoModifier) << 1;
    QTest::newRow("backspace") << true << int(Qt::Key_Backspace) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad delete") << true << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("control and delete") << true << int(Qt::Key_Delete) << int(Qt::ControlModifier) << 0;
    QTest::newRow("nothing selected") << false << int(Qt::Key_Delete) << int(Qt::NoModifier) << 0;
}

void TestLabelWidget::Test_Delete_In_The_List_Asks_To_Remove_The_Selected_Items()
{
    QFETCH(bool, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, requests);
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    d_panel->Add_Item_Entry(Make_Item(102, 2, "Gate", Border_Ellipse));
    if (selected)
        Click_Entry(d_list, 1);
    // The spy starts after the click, so it counts only what the key causes.
    QSignalSpy remove_spy(d_panel.get(), &TLabelWidget::Remove_Item);

    // The key goes straight to the list. In the text fields Backspace has to go on deleting
    // characters.
    QTest::keyClick(d_list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(remove_spy.count(), requests);
    // Both entries are still there even when a request was sent, as with the remove button: the
    // panel asks and the owner removes.
    QCOMPARE(Count(), 2);
}

void TestLabelWidget::Test_Shown_Next_Value_Is_Not_Reported()
{
    QSignalSpy value_spy(d_panel.get(), &TLabelWidget::Change_Item_Value);
    QSignalSpy next_spy(d_panel.get(), &TLabelWidget::Next_Value_Typed);

    // A new panel shows "1", so 11 really changes the field's text. Neither signal may take this
    // for typing, or the owner would get its own number back as if the user had entered it.
    d_panel->Show_Next_Value(11);

    QCOMPARE(d_value_edit->text(), QString("11"));
    QCOMPARE(value_spy.count(), 0);
    QCOMPARE(next_spy.count(), 0);
}

void TestLabelWidget::Test_Destroying_The_Panel_Reports_No_Edit()
{
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_Ellipse));
    Click_Entry(d_list, 0);
    d_panel->activateWindow();
    d_text_edit->setFocus();
    // Focus arrives with later events, so the test waits for it. Without real focus there would be
    // none to lose when the panel is destroyed, and the test would prove nothing.
    QTRY_VERIFY(d_text_edit->hasFocus());
    int reports = 0;
    // Declared after the counter, so it is destroyed first and its connections end before the
    // counter they refer to is gone.
    QObject receiver;
    connect(d_panel.get(), &TLabelWidget::Change_Item_Text, &receiver, [&reports] { ++reports; });
    connect(d_panel.get(), &TLabelWidget::Selection_Changed, &receiver, [&reports] { ++reports; });

    // The focused editor loses its focus while the panel is taken apart.
    d_panel.reset();

    // Neither the lost focus nor the vanishing selection may be reported. Either would reach a
    // receiver while the panel is half destroyed.
    QCOMPARE(reports, 0);
}

// The shared category shows, the status the entries differ in is blank, and
// an entered text goes to every selected entry, also after a change of one.
void TestLabelWidget::Test_Fields_Editor_Shows_And_Edits_All_Selected_Entries()
{
    // A signal spy can record an argument only if its type is registered. Without this the list of
    // ids could not be read back from the spy.
    qRegisterMetaType<std::vector<int>>();
    TDataItem done = Make_Item(202, 2, "Pump", Border_None, "Paint");
    done.status = QStringLiteral("done");
    d_panel->Add_Item_Entry(Make_Item(101, 1, "Valve", Border_None, "Paint"));
    d_panel->Add_Item_Entry(done);
    // Stays unselected throughout. Its category "Roof" must not affect what the editors show, nor
    // may its id appear in the report.
    d_panel->Add_Item_Entry(Make_Item(303, 3, "Gate", Border_None, "Roof"));
    QComboBox* status = Child_With_Tool_Tip<QComboBox>(d_panel.get(), "Item Status");
    QComboBox* category = Child_With_Tool_Tip<QComboBox>(d_panel.get(), "Item Category");
    // With nothing selected the category has no entry to apply to, so its editor is disabled until
    // the clicks below.
    QVERIFY(!category->isEnabled());
    Click_Entry(d_list, 0);
    Click_Entry(d_list, 1, Qt::ControlModifier);
    QVERIFY(category->isEnabled());
    QCOMPARE(category->currentText(), QString("Paint"));
    // One entry has the status "done" and the other does not, so no choice is shown; index -1 is
    // how a combo box says that.
    QCOMPARE(status->currentIndex(), -1);

    // Changes one of the two selected entries from outside. "Paint" and "Tiles" now differ, so the
    // shared category goes blank without any new click.
    d_panel->Update_Item_Entries({Make_Item(202, 2, "Pump", Border_None, "Tiles")});
    QCOMPARE(category->currentText(), QString());
    QSignalSpy spy(d_panel.get(), &TLabelWidget::Change_Items_Category);
    category->setEditText("Electrical");
    // setEditText() only changes the text. The end of editing, which a user brings about with
    // Return or by leaving the field, is sent by hand.
    emit category->lineEdit()->editingFinished();
    QCOMPARE(spy.count(), 1);
    std::vector<int> ids = spy.at(0).at(0).value<std::vector<int>>();
    // One report carries the ids of all selected entries. Their order is not fixed, so they are
    // sorted before the comparison.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, std::vector<int>({101, 202}));
    QCOMPARE(spy.at(0).at(1).toString(), QString("Electrical"));
}

// Provides a main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// a source file and not in a header, so the code moc generates for it has to be included here,
// after the class.
QTEST_MAIN(TestLabelWidget)
#include "tst_labelwidget.moc"
