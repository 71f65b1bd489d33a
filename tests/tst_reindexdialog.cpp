/*
 * Drives TReindexDialog through key presses and mouse clicks, as a user would, and then checks
 * what its getters return. Helpers find the widgets by their cell in the dialog's grid, so moving
 * a row or column there means changing the numbers here. Exec_Answered runs the dialog with a
 * function that acts on it while it is open and hands back the dialog's result. Tests copy what
 * they see into local variables inside that function and compare after it returns, because a
 * failed QCOMPARE inside would leave only the function, before the step that closes the dialog.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "reindexdialog.h"
#include "windowtest.h"

namespace {

// Rows of the grid that hold the four scope choices, in the order of their codes.
const int All_Pages_Row = 4;
const int Current_Page_Row = 5;
const int Selected_Items_Row = 6;
const int Shown_Items_Row = 7;

// The label-like columns come first in the grid; the input fields of rows 1 and 2 sit in column 3,
// the scope buttons in column 2.
QLineEdit* First_Value_Edit(QDialog& dialog)
{
    return Grid_Cell<QLineEdit>(dialog, 1, 3);
}

QComboBox* Increment_Combo(QDialog& dialog)
{
    return Grid_Cell<QComboBox>(dialog, 2, 3);
}

QRadioButton* Scope_Radio(QDialog& dialog, int row)
{
    return Grid_Cell<QRadioButton>(dialog, row, 2);
}

// Finds the button by its visible text, so a changed caption has to be changed in the tests as
// well.
void Click(QDialog& dialog, const QString& button_text)
{
    QTest::mouseClick(Button_With_Text(dialog, button_text), Qt::LeftButton);
}

// Selects all and deletes before typing, since the field opens with a value in it. With empty text
// the field is simply left empty, which the "empty" row relies on. Keys go through the field's own
// input handling, which setText would bypass.
void Type_First_Value(QDialog& dialog, const QString& text)
{
    QLineEdit* edit = First_Value_Edit(dialog);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Home goes to the first entry, so the index counts from the top whatever was chosen before. Index
// 1 is Home and one Down, which gives "Next 10X".
void Choose_Increment_Entry(QDialog& dialog, int index)
{
    QComboBox* combo = Increment_Combo(dialog);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Space on a radio button checks it, as a click does.
void Choose_Scope(QDialog& dialog, int row)
{
    QTest::keyClick(Scope_Radio(dialog, row), Qt::Key_Space);
}

} // namespace

class TestReindexDialog : public QObject
{
    Q_OBJECT

private slots:
    void Test_Dialog_Opens_With_First_Value_100_Next_100X_All_Pages();
    void Test_Buttons_End_The_Dialog_data();
    void Test_Buttons_End_The_Dialog();
    void Test_Get_First_Value_Converts_Typed_Text_data();
    void Test_Get_First_Value_Converts_Typed_Text();
    void Test_Get_Scope_Follows_Checked_Radio_data();
    void Test_Get_Scope_Follows_Checked_Radio();
    void Test_Get_Increment_Gives_The_Chosen_Page_Start_data();
    void Test_Get_Increment_Gives_The_Chosen_Page_Start();
    void Test_Enter_In_First_Value_Field_Does_Not_Apply_And_Escape_Rejects_data();
    void Test_Enter_In_First_Value_Field_Does_Not_Apply_And_Escape_Rejects();
    void Test_Cancel_Keeps_Choice_For_Next_Opening();

private:
};

void TestReindexDialog::Test_Dialog_Opens_With_First_Value_100_Next_100X_All_Pages()
{
    TReindexDialog dialog(nullptr);
    QString shown_value;
    QString shown_increment;
    bool all_pages_checked = false;
    // These values are read while the dialog is open and before Apply, so they show the opening
    // state rather than the result of a choice.
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        shown_value = First_Value_Edit(modal)->text();
        shown_increment = Increment_Combo(modal)->currentText();
        all_pages_checked = Scope_Radio(modal, All_Pages_Row)->isChecked();
        Click(modal, QStringLiteral("Apply"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reindex Items"));
    QCOMPARE(shown_value, QStringLiteral("100"));
    QCOMPARE(shown_increment, QStringLiteral("Next 100X"));
    QVERIFY(all_pages_checked);
    // Nothing was typed or chosen, so the getters must agree with what the widgets showed on
    // opening.
    QCOMPARE(dialog.Get_First_Value(), 100);
    QCOMPARE(int(dialog.Get_Increment()), int(TPageStart::Next_100));
    QCOMPARE(int(dialog.Get_Scope()), int(TReindexDialog::TScope::All_Pages));
}

void TestReindexDialog::Test_Buttons_End_The_Dialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Apply") << QStringLiteral("Apply") << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << int(QDialog::Rejected);
}

void TestReindexDialog::Test_Buttons_End_The_Dialog()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    TReindexDialog dialog(nullptr);
    // The dialog's own result code is compared, so each button has to end the dialog in its own
    // way and not merely close it.
    QCOMPARE(Exec_Answered(dialog, [&](QDialog& modal) { Click(modal, button); }), result);
}

void TestReindexDialog::Test_Get_First_Value_Converts_Typed_Text_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("first_value");
    // Text that is not a number as a whole gives 1. Zero is a valid number and stays 0, so the
    // fallback must depend on whether the conversion worked and not on its value.
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("letter") << QStringLiteral("x") << 1;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("whole number") << QStringLiteral("120") << 120;
    // Negative numbers are accepted as typed.
    QTest::newRow("negative") << QStringLiteral("-25") << -25;
    // The leading digits are not used: the result is 1, not 12.
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << 1;
    // Only decimal notation counts, so this is neither 16 nor 0.
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 1;
    QTest::newRow("fraction") << QStringLiteral("1.5") << 1;
    // One more than the largest 32-bit int, 2147483647. It falls back to 1 instead of wrapping
    // round.
    QTest::newRow("beyond int") << QStringLiteral("2147483648") << 1;
}

void TestReindexDialog::Test_Get_First_Value_Converts_Typed_Text()
{
    QFETCH(QString, typed);
    QFETCH(int, first_value);
    TReindexDialog dialog(nullptr);
    // The result code is ignored here; only the value left after Apply matters.
    Exec_Answered(dialog, [&](QDialog& modal) {
        Type_First_Value(modal, typed);
        Click(modal, QStringLiteral("Apply"));
    });
    QCOMPARE(dialog.Get_First_Value(), first_value);
}

void TestReindexDialog::Test_Get_Scope_Follows_Checked_Radio_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scope");
    // The scope travels as an int, which spares it a metatype and lets a failed comparison print
    // the number.
    QTest::newRow("all pages") << All_Pages_Row << QStringLiteral("All Pages, All Items")
                               << int(TReindexDialog::TScope::All_Pages);
    QTest::newRow("current page") << Current_Page_Row << QStringLiteral("Current Page, All Items")
                                  << int(TReindexDialog::TScope::Current_Page);
    QTest::newRow("selected items") << Selected_Items_Row << QStringLiteral("Current Page, Selected Items")
                                    << int(TReindexDialog::TScope::Selected_Items);
    QTest::newRow("shown items") << Shown_Items_Row << QStringLiteral("Current Page, Shown Items")
                                 << int(TReindexDialog::TScope::Shown_Items);
}

// Every choice is made once before the one under test, so a radio button that
// stayed checked from an earlier choice would show.
void TestReindexDialog::Test_Get_Scope_Follows_Checked_Radio()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, scope);
    const QList<int> rows = {All_Pages_Row, Current_Page_Row, Selected_Items_Row, Shown_Items_Row};

    TReindexDialog dialog(nullptr);
    QString chosen_text;
    int checked_count = 0;
    Exec_Answered(dialog, [&](QDialog& modal) {
        // The round ends on the shown items. For that row the choice below presses Space on a
        // button already checked, which leaves it checked.
        for (int other : rows)
            Choose_Scope(modal, other);
        Choose_Scope(modal, row);
        chosen_text = Scope_Radio(modal, row)->text();
        // Counts the checked buttons over all four rows. Exactly one means that the buttons
        // exclude each other.
        for (int each : rows)
            checked_count += Scope_Radio(modal, each)->isChecked() ? 1 : 0;
        Click(modal, QStringLiteral("Apply"));
    });
    QCOMPARE(chosen_text, text);
    QCOMPARE(checked_count, 1);
    QCOMPARE(int(dialog.Get_Scope()), scope);
}

void TestReindexDialog::Test_Get_Increment_Gives_The_Chosen_Page_Start_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TPageStart>("start");
    // The index is the entry's place in the list, so these rows also fix the order of the entries.
    QTest::newRow("Next 1X") << 0 << QStringLiteral("Next 1X") << TPageStart::Next_1;
    QTest::newRow("Next 10X") << 1 << QStringLiteral("Next 10X") << TPageStart::Next_10;
    QTest::newRow("Next 100X") << 2 << QStringLiteral("Next 100X") << TPageStart::Next_100;
    QTest::newRow("Next 1000X") << 3 << QStringLiteral("Next 1000X") << TPageStart::Next_1000;
}

void TestReindexDialog::Test_Get_Increment_Gives_The_Chosen_Page_Start()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(TPageStart, start);
    TReindexDialog dialog(nullptr);
    QString chosen_text;
    int entry_count = 0;
    Exec_Answered(dialog, [&](QDialog& modal) {
        // The dialog opens on index 2, so that row ends where it began, while the others have to
        // move the choice.
        Choose_Increment_Entry(modal, index);
        chosen_text = Increment_Combo(modal)->currentText();
        entry_count = Increment_Combo(modal)->count();
        Click(modal, QStringLiteral("Apply"));
    });
    // An entry added to the list fails here, a reminder that the table above needs a row for it.
    QCOMPARE(entry_count, 4);
    QCOMPARE(chosen_text, text);
    QCOMPARE(dialog.Get_Increment(), start);
}

void TestReindexDialog::Test_Enter_In_First_Value_Field_Does_Not_Apply_And_Escape_Rejects_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    // A real keypad Enter arrives with the keypad modifier, so the event is sent the same way.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestReindexDialog::Test_Enter_In_First_Value_Field_Does_Not_Apply_And_Escape_Rejects()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TReindexDialog dialog(nullptr);
    bool open_after_enter = false;
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        QLineEdit* edit = First_Value_Edit(modal);
        // The typed 7 makes Enter arrive in a field that has just been edited.
        Type_First_Value(modal, QStringLiteral("7"));
        QTest::keyClick(edit, key, modifiers);
        // Read before Escape, which closes the dialog in any case. Had Enter applied the dialog,
        // it would be hidden by now and the result would be Accepted, not Rejected.
        open_after_enter = modal.isVisible();
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    QVERIFY(open_after_enter);
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestReindexDialog::Test_Cancel_Keeps_Choice_For_Next_Opening()
{
    QWidget window;
    // The window owns the dialog and deletes it when the test ends, so there is no delete here.
    // The same object has to serve both openings, because the choice is kept in it.
    auto* dialog = new TReindexDialog(&window);
    // All three choices differ from the opening state of 100, "Next 100X" and all pages, so a
    // reset of any of them would show.
    const int cancelled = Exec_Answered(*dialog, [](QDialog& modal) {
        Type_First_Value(modal, QStringLiteral("5"));
        Choose_Increment_Entry(modal, 1);
        Choose_Scope(modal, Selected_Items_Row);
        Click(modal, QStringLiteral("Cancel"));
    });
    QCOMPARE(cancelled, int(QDialog::Rejected));

    QString shown_value;
    QString shown_increment;
    bool selected_items_checked = false;
    // The second opening only looks, and Escape ends it without a change.
    Exec_Answered(*dialog, [&](QDialog& modal) {
        shown_value = First_Value_Edit(modal)->text();
        shown_increment = Increment_Combo(modal)->currentText();
        selected_items_checked = Scope_Radio(modal, Selected_Items_Row)->isChecked();
        QTest::keyClick(First_Value_Edit(modal), Qt::Key_Escape);
    });
    QCOMPARE(shown_value, QStringLiteral("5"));
    QCOMPARE(shown_increment, QStringLiteral("Next 10X"));
    QVERIFY(selected_items_checked);
    // Both openings were rejected, yet the getters return the choice made in the first. A caller
    // therefore has to check the dialog's result before using them.
    QCOMPARE(dialog->Get_First_Value(), 5);
    QCOMPARE(int(dialog->Get_Increment()), int(TPageStart::Next_10));
    QCOMPARE(int(dialog->Get_Scope()), int(TReindexDialog::TScope::Selected_Items));
}

// Made before main, and so before the application object.
const TTestHome test_home;

// Expands to a main that creates the application object and runs the private slots in the order of
// their declaration.
QTEST_MAIN(TestReindexDialog)
#include "tst_reindexdialog.moc"
