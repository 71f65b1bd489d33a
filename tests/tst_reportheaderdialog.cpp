/*
 * Opens a TReportHeaderDialog modally and works it with keys and mouse clicks as a user would.
 * Exec_Answered() runs the dialog, hands it to a function that fills in or reads the fields, and
 * gives back the dialog's result code. What the function saw in the line edits is then compared
 * with the dialog's own getters, so that both the display and the stored text are covered.
 * Header_Edit() finds the fields by their grid row, 0 for the first header line and 1 for the
 * second.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "reportheaderdialog.h"
#include "windowtest.h"

namespace {

// Depends on the dialog's layout: the edits must stay in column 1 of the grid, in the order of the
// header lines.
QLineEdit* Header_Edit(QDialog& dialog, int row)
{
    return Grid_Cell<QLineEdit>(dialog, row, 1);
}

} // namespace

class TestReportHeaderDialog : public QObject
{
    Q_OBJECT

private slots:
    void Test_Dialog_Opens_With_Both_Fields_Empty();
    void Test_Enter_In_Header_Field_Accepts_Typed_Text_data();
    void Test_Enter_In_Header_Field_Accepts_Typed_Text();
    void Test_Header_Fields_Take_Every_Script_data();
    void Test_Header_Fields_Take_Every_Script();
    void Test_Escape_Rejects();
    void Test_Cancel_Keeps_Typed_Text_For_Next_Opening();
    void Test_Set_Texts_Are_Shown_And_Read_Back_Unchanged();
    void Test_Long_Header_Line_Is_Kept_Whole();

private:
};

void TestReportHeaderDialog::Test_Dialog_Opens_With_Both_Fields_Empty()
{
    TReportHeaderDialog dialog(nullptr);
    // Starts with a text no empty field can show, so a function that never ran is not mistaken for
    // two empty fields.
    QString shown_1 = QStringLiteral("unread");
    QString shown_2 = QStringLiteral("unread");
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        shown_1 = Header_Edit(modal, 0)->text();
        shown_2 = Header_Edit(modal, 1)->text();
        QTest::mouseClick(Button_With_Text(modal, QStringLiteral("Accept")), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Report Header"));
    QCOMPARE(shown_1, QString());
    QCOMPARE(shown_2, QString());
    QCOMPARE(dialog.Get_Header_1_Text(), QString());
    QCOMPARE(dialog.Get_Header_2_Text(), QString());
}

void TestReportHeaderDialog::Test_Enter_In_Header_Field_Accepts_Typed_Text_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("first line, Return") << 0 << Qt::Key_Return;
    QTest::newRow("second line, Return") << 1 << Qt::Key_Return;
    // Qt has two key codes here: Key_Return for the main key and Key_Enter for the one on the
    // keypad.
    QTest::newRow("first line, keypad Enter") << 0 << Qt::Key_Enter;
}

// The typed text is taken as it is, blanks included.
void TestReportHeaderDialog::Test_Enter_In_Header_Field_Accepts_Typed_Text()
{
    QFETCH(int, row);
    QFETCH(Qt::Key, key);
    // Blanks at both ends and a double one inside would show any trimming or simplifying of the
    // text.
    const QString typed = QStringLiteral("  Site  survey, north wing ");
    // A real keypad key arrives with the keypad modifier, so the simulated one carries it too.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

    TReportHeaderDialog dialog(nullptr);
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        QLineEdit* edit = Header_Edit(modal, row);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, key, modifiers);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    // The field not typed into must stay empty, which also catches the two getters being swapped.
    QCOMPARE(dialog.Get_Header_1_Text(), row == 0 ? typed : QString());
    QCOMPARE(dialog.Get_Header_2_Text(), row == 1 ? typed : QString());
}

void TestReportHeaderDialog::Test_Header_Fields_Take_Every_Script_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first line") << 0;
    QTest::newRow("second line") << 1;
}

// The header lines are stored whole, whatever their script.
void TestReportHeaderDialog::Test_Header_Fields_Take_Every_Script()
{
    QFETCH(int, row);
    TReportHeaderDialog dialog(nullptr);
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        QLineEdit* edit = Header_Edit(modal, row);
        edit->setFocus();
        // The second and third of the special characters lie outside Latin-1, so a field passing
        // its text through that encoding would lose them.
        Type_Characters(edit, QStringLiteral("Stra\u00dfe \u6771 \u20ac"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    const QString kept = QStringLiteral("Stra\u00dfe \u6771 \u20ac");
    QCOMPARE(dialog.Get_Header_1_Text(), row == 0 ? kept : QString());
    QCOMPARE(dialog.Get_Header_2_Text(), row == 1 ? kept : QString());
}

void TestReportHeaderDialog::Test_Escape_Rejects()
{
    TReportHeaderDialog dialog(nullptr);
    // The key goes to the line edit and not to the dialog, so the edit must let Escape through for
    // the dialog to close.
    const int result =
        Exec_Answered(dialog, [](QDialog& modal) { QTest::keyClick(Header_Edit(modal, 0), Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
}

// Runs one dialog object twice. Since the getters give the typed text even after a cancel, a
// caller has to look at the result code before using it.
void TestReportHeaderDialog::Test_Cancel_Keeps_Typed_Text_For_Next_Opening()
{
    TReportHeaderDialog dialog(nullptr);
    const int cancelled = Exec_Answered(dialog, [](QDialog& modal) {
        QTest::keyClicks(Header_Edit(modal, 0), QStringLiteral("Draft"));
        QTest::keyClicks(Header_Edit(modal, 1), QStringLiteral("Rev. 2"));
        QTest::mouseClick(Button_With_Text(modal, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QCOMPARE(cancelled, int(QDialog::Rejected));
    QCOMPARE(dialog.Get_Header_1_Text(), QStringLiteral("Draft"));
    QCOMPARE(dialog.Get_Header_2_Text(), QStringLiteral("Rev. 2"));

    // Read again in the second run, to show that the edits themselves still hold the text when the
    // dialog reopens.
    QString shown_1;
    QString shown_2;
    const int accepted = Exec_Answered(dialog, [&](QDialog& modal) {
        shown_1 = Header_Edit(modal, 0)->text();
        shown_2 = Header_Edit(modal, 1)->text();
        QTest::keyClick(Header_Edit(modal, 1), Qt::Key_Return);
    });
    QCOMPARE(accepted, int(QDialog::Accepted));
    QCOMPARE(shown_1, QStringLiteral("Draft"));
    QCOMPARE(shown_2, QStringLiteral("Rev. 2"));
}

void TestReportHeaderDialog::Test_Set_Texts_Are_Shown_And_Read_Back_Unchanged()
{
    const QString line_1 = QStringLiteral(" Plant 7  report ");
    const QString line_2 = QStringLiteral("Survey — 2024");

    QWidget window;
    // The parent window deletes the dialog when it goes out of scope at the end of the test.
    auto* dialog = new TReportHeaderDialog(&window);
    dialog->Set_Header_1_Text(line_1);
    dialog->Set_Header_2_Text(line_2);
    // Checked before the dialog is first shown, so the setters must not depend on it being open.
    QCOMPARE(dialog->Get_Header_1_Text(), line_1);
    QCOMPARE(dialog->Get_Header_2_Text(), line_2);

    QString shown_1;
    QString shown_2;
    // The result is of no interest here; Escape merely ends the run once the fields are read.
    Exec_Answered(*dialog, [&](QDialog& modal) {
        shown_1 = Header_Edit(modal, 0)->text();
        shown_2 = Header_Edit(modal, 1)->text();
        QTest::keyClick(Header_Edit(modal, 0), Qt::Key_Escape);
    });
    QCOMPARE(shown_1, line_1);
    QCOMPARE(shown_2, line_2);
}

// A line edit's own limit is 32767 characters; a longer line from a document
// must survive to the next save.
void TestReportHeaderDialog::Test_Long_Header_Line_Is_Kept_Whole()
{
    const QString long_line(40000, QChar('x'));

    // Declared before the dialog and so destroyed after it. The dialog has then already left its
    // parent, which does not delete it a second time.
    QWidget window;
    TReportHeaderDialog dialog(&window);
    dialog.Set_Header_1_Text(long_line);
    // One character longer and with another ending, so that a cut at the end or a mix-up of the
    // two lines is noticed.
    dialog.Set_Header_2_Text(long_line + QChar('y'));
    QCOMPARE(dialog.Get_Header_1_Text(), long_line);
    QCOMPARE(dialog.Get_Header_2_Text(), long_line + QChar('y'));
}

// Made before main, and so before the application object.
const TTestHome test_home;

QTEST_MAIN(TestReportHeaderDialog)
#include "tst_reportheaderdialog.moc"
