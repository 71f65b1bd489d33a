// The dialog that chooses the pages of a PDF plan or a multi-page TIFF: it
// names the file and its page count and chooses every page at first; typed
// pages are chosen in the order typed, a choice that names no page of the
// file is refused inside the dialog; a PDF's resolution keeps within 72 to
// 600 dpi, and a TIFF asks for none.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "pagechoicedialog.h"
#include "windowtest.h"

namespace {

// findChild looks at direct children before deeper ones, so the line edit that a spin box has
// inside it is not taken as long as the pages field sits directly in the dialog.
QLineEdit* Pages_Edit(QDialog& dialog)
{
    return dialog.findChild<QLineEdit*>();
}

// Null when the dialog has no spin box, which the TIFF test uses as its check.
QSpinBox* Dpi_Spin(QDialog& dialog)
{
    return dialog.findChild<QSpinBox*>();
}

// The text must match in full, the colon of "Pages:" included; otherwise the result is null.
QRadioButton* Radio(QDialog& dialog, const QString& text)
{
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        if (radio->text() == text)
            return radio;
    return nullptr;
}

// The visible label that is neither the count nor a field's.
QString Failure_Text(QDialog& dialog, const QString& count_text)
{
    // Works only while the dialog is open, since the labels of a closed one are not visible. A
    // further visible label in the dialog has to be excluded here too, or it could be taken for
    // the failure.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && label->text() != count_text && label->text() != QLatin1String("Resolution:"))
            return label->text();
    return QString();
}

void Click(QDialog& dialog, const QString& button_text)
{
    QTest::mouseClick(Button_With_Text(dialog, button_text), Qt::LeftButton);
}

} // namespace

// Each test gives Exec_Answered a lambda that plays the user on the open dialog. What can be seen
// only while it is open goes into locals captured by reference and is checked after the dialog has
// closed, where a failed QCOMPARE leaves the test itself and not just the lambda. The chosen pages
// and the resolution are read from the dialog object, which outlives its closing.
class TPageChoiceDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Dialog_Names_The_File_And_Chooses_Every_Page_At_First();
    void Test_Typed_Pages_Are_Chosen_In_The_Order_Typed();
    void Test_Choice_Of_No_Page_Of_The_File_Is_Refused_In_The_Dialog_data();
    void Test_Choice_Of_No_Page_Of_The_File_Is_Refused_In_The_Dialog();
    void Test_Resolution_Keeps_Within_72_To_600_Dpi_data();
    void Test_Resolution_Keeps_Within_72_To_600_Dpi();
    void Test_Tiff_Asks_For_No_Resolution_And_Cancel_Chooses_Nothing();
};

void TPageChoiceDialogTest::Test_Dialog_Names_The_File_And_Chooses_Every_Page_At_First()
{
    TPageChoiceDialog dialog(QStringLiteral("/plans/Level 2.pdf"), 5, 150, nullptr);
    bool names_file = false;
    bool all_checked = false;
    bool field_focused = false;
    int dpi = 0;
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        // Any one label may carry the sentence, so a match once found is kept through the rest of
        // the loop.
        for (QLabel* label : modal.findChildren<QLabel*>())
            names_file = names_file || label->text() == QLatin1String("Level 2.pdf has 5 pages.");
        all_checked = Radio(modal, QStringLiteral("All pages"))->isChecked();
        // focusWidget gives the child that has the focus within this window, so the check does not
        // depend on the window being the active one.
        field_focused = modal.focusWidget() == Pages_Edit(modal);
        dpi = Dpi_Spin(modal)->value();
        Click(modal, QStringLiteral("Import"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import PDF Pages"));
    QVERIFY(names_file);
    QVERIFY(all_checked);
    QVERIFY(field_focused);
    QCOMPARE(dpi, 150);
    QCOMPARE(dialog.Chosen_Pages(), QVector<int>({0, 1, 2, 3, 4}));
    QCOMPARE(dialog.Dpi(), 150);
}

// Enter in the field tries the choice.
void TPageChoiceDialogTest::Test_Typed_Pages_Are_Chosen_In_The_Order_Typed()
{
    TPageChoiceDialog dialog(QStringLiteral("plan.pdf"), 9, 150, nullptr);
    bool pages_checked = false;
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        // No radio button is clicked: typing in the field must by itself move the choice from "All
        // pages" to "Pages:".
        QTest::keyClicks(Pages_Edit(modal), QStringLiteral("7, 1-3"));
        pages_checked = Radio(modal, QStringLiteral("Pages:"))->isChecked();
        QTest::keyClick(Pages_Edit(modal), Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(pages_checked);
    QCOMPARE(dialog.Chosen_Pages(), QVector<int>({6, 0, 1, 2}));
}

void TPageChoiceDialogTest::Test_Choice_Of_No_Page_Of_The_File_Is_Refused_In_The_Dialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("failure");
    QTest::newRow("beyond the last page") << "2, 9"
                                          << "no page 9: the file has 5 pages";
    QTest::newRow("backwards") << "4-2"
                               << "\"4-2\" runs backwards";
    QTest::newRow("a word") << "first"
                            << "\"first\" is not a page or a range of pages such as 1-3";
}

// The dialog stays open with the reason until the choice names pages.
void TPageChoiceDialogTest::Test_Choice_Of_No_Page_Of_The_File_Is_Refused_In_The_Dialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, failure);
    TPageChoiceDialog dialog(QStringLiteral("plan.pdf"), 5, 150, nullptr);
    QString shown;
    bool still_open = false;
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        QTest::keyClicks(Pages_Edit(modal), typed);
        Click(modal, QStringLiteral("Import"));
        // Read straight after the refused click, because the second Import below closes the
        // dialog.
        still_open = modal.isVisible();
        // The count sentence must be exactly the one the dialog shows, or Failure_Text could
        // return it as the failure.
        shown = Failure_Text(modal, QStringLiteral("plan.pdf has 5 pages."));
        // Typed keys are added to what the field holds: without clearing it, "2, 9" would become
        // "2, 95".
        Pages_Edit(modal)->clear();
        QTest::keyClicks(Pages_Edit(modal), QStringLiteral("5"));
        Click(modal, QStringLiteral("Import"));
    });
    QVERIFY(still_open);
    QCOMPARE(shown, failure);
    QCOMPARE(result, int(QDialog::Accepted));
    // Page 5 is index 4, and nothing of the refused choice is left in the result.
    QCOMPARE(dialog.Chosen_Pages(), QVector<int>({4}));
}

void TPageChoiceDialogTest::Test_Resolution_Keeps_Within_72_To_600_Dpi_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dpi");
    QTest::newRow("300") << "300" << 300;
    QTest::newRow("the least") << "72" << 72;
    QTest::newRow("the most") << "600" << 600;
    // The spin box takes 9 and then 90, but refuses the last 0, as 900 is over 600; 90 remains.
    QTest::newRow("above the most") << "900" << 90;
}

// A spin box takes no digit that would lead beyond its range.
void TPageChoiceDialogTest::Test_Resolution_Keeps_Within_72_To_600_Dpi()
{
    QFETCH(QString, typed);
    QFETCH(int, dpi);
    TPageChoiceDialog dialog(QStringLiteral("plan.pdf"), 2, 150, nullptr);
    Exec_Answered(dialog, [&](QDialog& modal) {
        QSpinBox* spin = Dpi_Spin(modal);
        // The first digit typed replaces the selected 150; without the selection the digits would
        // be added to it.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        Click(modal, QStringLiteral("Import"));
    });
    QCOMPARE(dialog.Dpi(), dpi);
}

void TPageChoiceDialogTest::Test_Tiff_Asks_For_No_Resolution_And_Cancel_Chooses_Nothing()
{
    TPageChoiceDialog dialog(QStringLiteral("scans.tif"), 3, 0, nullptr);
    // Starts as true so that the test fails if the lambda never runs.
    bool has_spin = true;
    const int result = Exec_Answered(dialog, [&](QDialog& modal) {
        has_spin = Dpi_Spin(modal) != nullptr;
        Click(modal, QStringLiteral("Cancel"));
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!has_spin);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import TIFF Pages"));
    QCOMPARE(dialog.Dpi(), 0);
    // Every page is chosen when the dialog opens, so an empty list here shows that Cancel drops
    // that choice too.
    QVERIFY(dialog.Chosen_Pages().isEmpty());
}

// Made before main, and so before the application object.
const TTestHome test_home;

// Widgets need a QApplication, so the guiless main that suits tests of plain functions would not
// do here.
QTEST_MAIN(TPageChoiceDialogTest)
#include "tst_pagechoicedialog.moc"
