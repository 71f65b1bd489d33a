/*
 * Shows real message boxes and checks their fixed width, their styled texts, the details area and
 * the code that exec() returns. The geometry tests fill a box with Fill_Question or Fill_Error,
 * wait in Show until its window is exposed and only then read sizes, because the final layout
 * exists only from that point on. The modal test works the other way round: the answer is arranged
 * first, since exec() blocks until the box is closed.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QtTest>

#include "messagebox.h"
#include "windowtest.h"

namespace {
const int Fixed_Width = 500;

// Twelve copies of a 59 character sentence, 708 characters in all. The blank at the end keeps the
// copies apart, so the text can wrap between any two words.
const QString Long_Explanation = QString("All page associated labels will be deleted.  Are you sure? ").repeated(12);

// Finds the button that opens the details by its role. Yes, No, Ok and Cancel have roles of their
// own, so in these boxes only the button QMessageBox adds for a detailed text has ActionRole. Null
// therefore means that the box offers no details.
QAbstractButton* Details_Button(const QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            return button;
    return nullptr;
}

// Also used on a box that Fill_Error has filled before, so it has to overwrite each property set
// there. The empty detailed text takes the details button away, and the default button comes after
// the standard buttons because Qt ignores a default that is not in the box.
void Fill_Question(TMessageBox& box, const QString& explanation)
{
    box.Set_Text("Remove Pages");
    box.Set_Informative_Text(explanation);
    box.setDetailedText("");
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
}

// Fifteen lines of details give the box something to unfold.
void Fill_Error(TMessageBox& box)
{
    box.Set_Text("Error Saving Data");
    box.Set_Informative_Text("The Plotboard file cannot be saved.");
    box.setDetailedText(QString("ERR:  Cannot write file '/tmp/report.plotsheet'.  Reason: disk full\n").repeated(15));
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
}

// Returns the result instead of checking it here: a failing QVERIFY leaves only the function it
// stands in, so the check has to be in the test itself.
bool Show(QWidget& box)
{
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}
} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Test_Box_Uses_Rich_Text_And_Buttons_Without_Icons();
    void Test_Texts_Are_Wrapped_In_Styled_Spans_Without_Escaping();
    void Test_Shown_Box_Is_500_Pixels_Wide_data();
    void Test_Shown_Box_Is_500_Pixels_Wide();
    void Test_Long_Explanation_Grows_The_Height_Only();
    void Test_Resizing_Does_Not_Change_The_Width();
    void Test_Opening_The_Details_Grows_The_Box_Downwards_Only();
    void Test_Reused_Box_Shows_No_Earlier_Details();
    void Test_Exec_Returns_The_Code_Of_The_Clicked_Button_data();
    void Test_Exec_Returns_The_Code_Of_The_Clicked_Button();
};

// The program runs with the "fusion" style.
void TestMessageBox::initTestCase()
{
    // Set before the first box is built, as sizes and button layout depend on the style.
    QApplication::setStyle("fusion");
}

void TestMessageBox::Test_Box_Uses_Rich_Text_And_Buttons_Without_Icons()
{
    // The parent on the stack deletes the box when the test returns.
    QWidget parent;
    TMessageBox* box = new TMessageBox(&parent);
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->textFormat(), Qt::RichText);
    QCOMPARE(box->styleSheet(), QString("dialogbuttonbox-buttons-have-icons: 0;\nbutton-layout: 1;"));
    // Equal style sheet text does not prove that it works, so the style is asked as well. The box
    // has to be passed along, because the sheet holds for this widget and not for the whole
    // application.
    QCOMPARE(box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, box), 0);
    QCOMPARE(box->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, box), 1);
}

void TestMessageBox::Test_Texts_Are_Wrapped_In_Styled_Spans_Without_Escaping()
{
    TMessageBox box(nullptr);
    box.Set_Text("Data Not Saved");
    // The bold tag must come out unchanged: texts may carry markup, and a caller who wants a
    // literal angle bracket has to escape it.
    box.Set_Informative_Text("Current data will be lost.  Do you want to <b>continue</b>?");
    QCOMPARE(box.text(), QString("<span style=\"font-size:10pt; font-weight:600; color:#000000;\" >"
                                 "Data Not Saved</span>"));
    QCOMPARE(box.informativeText(), QString("<span style=\"font-size:10pt; font-weight:400; color:#000000;\" >"
                                            "Current data will be lost.  Do you want to <b>continue</b>?</span>"));
}

void TestMessageBox::Test_Shown_Box_Is_500_Pixels_Wide_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::newRow("short explanation") << "Plotboard - Version 3.0";
    QTest::newRow("long explanation") << Long_Explanation;
    // A word without a place to break is the hard case, as a layout would rather widen the box
    // than cut it.
    QTest::newRow("one long word") << QString(200, 'W');
}

void TestMessageBox::Test_Shown_Box_Is_500_Pixels_Wide()
{
    QFETCH(QString, explanation);
    TMessageBox box(nullptr);
    Fill_Question(box, explanation);
    QVERIFY(Show(box));
    QCOMPARE(box.width(), Fixed_Width);
    // Equal minimum and maximum keep later layouts and resizes from changing the width.
    QCOMPARE(box.minimumWidth(), Fixed_Width);
    QCOMPARE(box.maximumWidth(), Fixed_Width);
}

// The two boxes differ in the explanation alone, so the difference in height can come from nothing
// else.
void TestMessageBox::Test_Long_Explanation_Grows_The_Height_Only()
{
    TMessageBox short_box(nullptr);
    Fill_Question(short_box, "Are you sure?");
    QVERIFY(Show(short_box));
    TMessageBox long_box(nullptr);
    Fill_Question(long_box, Long_Explanation);
    QVERIFY(Show(long_box));
    QCOMPARE(long_box.width(), Fixed_Width);
    QVERIFY2(long_box.height() > short_box.height(),
             qPrintable(QString("%1 <= %2").arg(long_box.height()).arg(short_box.height())));
}

void TestMessageBox::Test_Resizing_Does_Not_Change_The_Width()
{
    TMessageBox box(nullptr);
    Fill_Question(box, Long_Explanation);
    QVERIFY(Show(box));
    // One attempt above the fixed width and one below it, so that both limits are tried.
    box.resize(900, box.height() + 100);
    QCOMPARE(box.width(), Fixed_Width);
    box.resize(200, box.height());
    QCOMPARE(box.width(), Fixed_Width);
}

void TestMessageBox::Test_Opening_The_Details_Grows_The_Box_Downwards_Only()
{
    TMessageBox box(nullptr);
    Fill_Error(box);
    QVERIFY(Show(box));
    QCOMPARE(box.width(), Fixed_Width);
    // Taken before the click as the reference for the position and the height.
    const QRect closed = box.geometry();

    QAbstractButton* details = Details_Button(box);
    QVERIFY(details);
    details->click();
    // Lets pending layout and resize events through before the geometry is read again.
    QApplication::processEvents();

    const QRect opened = box.geometry();
    QCOMPARE(opened.width(), Fixed_Width);
    // An unchanged top left corner together with a greater height means that the lower edge alone
    // has moved.
    QCOMPARE(opened.topLeft(), closed.topLeft());
    QVERIFY2(opened.height() > closed.height(),
             qPrintable(QString("%1 <= %2").arg(opened.height()).arg(closed.height())));
}

void TestMessageBox::Test_Reused_Box_Shows_No_Earlier_Details()
{
    TMessageBox box(nullptr);
    Fill_Error(box);
    QVERIFY(Show(box));
    // Without this check the last one would also pass if the details had never been there.
    QVERIFY(Details_Button(box));
    box.hide();

    Fill_Question(box, "Labels will be deleted.  Are you sure?");
    QVERIFY(Show(box));
    QVERIFY(!Details_Button(box));
    QCOMPARE(box.width(), Fixed_Width);
}

void TestMessageBox::Test_Exec_Returns_The_Code_Of_The_Clicked_Button_data()
{
    // The flags travel as plain int, which test columns take without registering a type. The
    // clicked button must be one of the row's buttons, or the script has nothing to press.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("clicked");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("Yes") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes);
    QTest::newRow("No") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
    QTest::newRow("Cancel") << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                            << int(QMessageBox::Cancel);
}

void TestMessageBox::Test_Exec_Returns_The_Code_Of_The_Clicked_Button()
{
    QFETCH(int, buttons);
    QFETCH(int, clicked);
    QWidget window;
    window.show();
    TMessageBox* box = new TMessageBox(&window);
    box->Set_Text("Data Not Saved");
    box->Set_Informative_Text("Do you want to save the Plotboard data?");
    box->setDetailedText("");
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::StandardButtons(buttons));

    // Stays 0 if the callback never runs, and the comparison with 500 then fails.
    int width_while_modal = 0;
    TModalScript script;
    // Has to come before exec(), which does not return until the box is answered. The callback
    // reads the width while the box is still open.
    script.Answer_Box(QMessageBox::StandardButton(clicked), nullptr,
                      [box, &width_while_modal] { width_while_modal = box->width(); });
    QCOMPARE(box->exec(), clicked);
    QCOMPARE(width_while_modal, Fixed_Width);
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TestMessageBox)

#include "tst_messagebox.moc"
