// The guard of the name and header fields: any script is taken, what the
// document cannot store is refused with the reason in a note right under
// the field, and a text set by the program is left alone.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "namevalidator.h"
#include "refusalnote.h"
#include "windowtest.h"

// Every test, and every row of a data-driven one, runs between init and cleanup and so gets a new
// guarded field that is shown and has the focus.
class TestNameValidator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Typing_Keeps_Every_Script_data();
    void Test_Typing_Keeps_Every_Script();
    void Test_Paste_With_A_Refused_Character_Is_Refused_Whole_data();
    void Test_Paste_With_A_Refused_Character_Is_Refused_Whole();
    void Test_Refusal_Note_Shows_Under_The_Field_Within_The_Screen_data();
    void Test_Refusal_Note_Shows_Under_The_Field_Within_The_Screen();
    void Test_Refusal_Note_Hides_When_The_Field_Loses_The_Focus();
    void Test_Text_Set_By_The_Program_Is_Kept();

private:
    // Brings up the note by a paste that must be refused, for the tests that look at the note
    // itself.
    void Paste_Refused();
    // Looks the note up among the field's children at each call, and gives null if there is none.
    TRefusalNote* Note() const { return d_edit->findChild<TRefusalNote*>(); }

    // Has no parent, so cleanup must delete it.
    QLineEdit* d_edit = nullptr;
};

void TestNameValidator::init()
{
    d_edit = new QLineEdit;
    // The note has to exist as a child of the field from here on; the last check of init relies on
    // it.
    TNameValidator::Guard(d_edit);
    d_edit->resize(240, d_edit->sizeHint().height());
    d_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_edit));
    d_edit->activateWindow();
    d_edit->setFocus();
    // Activation is up to the window system and may come late, so the focus is polled for. The
    // test of losing the focus needs the field to have it first.
    QTRY_VERIFY(d_edit->hasFocus());
    QVERIFY(Note() && !Note()->isVisible());
}

void TestNameValidator::Paste_Refused()
{
    // A lone control character, so nothing in the clipboard could be accepted.
    QApplication::clipboard()->setText(QStringLiteral("\u0002"));
    d_edit->paste();
}

void TestNameValidator::cleanup()
{
    // Takes the field's children with it, the note included, so no note is left over for the next
    // test.
    delete d_edit;
    d_edit = nullptr;
}

void TestNameValidator::Test_Typing_Keeps_Every_Script_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ASCII") << QStringLiteral("Pump 3") << QStringLiteral("Pump 3");
    QTest::newRow("accents") << QStringLiteral("Caf\u00e9 \u00c5\u00ff") << QStringLiteral("Caf\u00e9 \u00c5\u00ff");
    QTest::newRow("euro sign and dash") << QStringLiteral("5 \u20ac \u2013") << QStringLiteral("5 \u20ac \u2013");
    QTest::newRow("Japanese") << QStringLiteral("\u6771\u4eac") << QStringLiteral("\u6771\u4eac");
    // U+1F600 takes two UTF-16 units. Each unit alone is half a surrogate pair, which is refused
    // in a paste, so the two must be judged together.
    QTest::newRow("emoji, a surrogate pair") << QStringLiteral("x\U0001F600") << QStringLiteral("x\U0001F600");
}

void TestNameValidator::Test_Typing_Keeps_Every_Script()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Type_Characters(d_edit, typed);
    QCOMPARE(d_edit->text(), kept);
    QVERIFY(!Note()->isVisible());
}

void TestNameValidator::Test_Paste_With_A_Refused_Character_Is_Refused_Whole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("any script") << QStringLiteral("Stra\u00dfe \u20ac \u0398")
                                << QStringLiteral("Name Stra\u00dfe \u20ac \u0398") << false;
    // The harmless 12 must not get in either: one refused character turns away the whole paste.
    QTest::newRow("with a control character") << QStringLiteral("12\u0007") << QStringLiteral("Name ") << true;
    // The escape takes exactly four hex digits, so this is a, U+FFFF and b.
    QTest::newRow("with a noncharacter") << QStringLiteral("a\uffffb") << QStringLiteral("Name ") << true;
    // The first half of the emoji typed in the test above, here without its second half.
    QTest::newRow("with half a surrogate pair") << QString(QChar(0xD83D)) << QStringLiteral("Name ") << true;
}

void TestNameValidator::Test_Paste_With_A_Refused_Character_Is_Refused_Whole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    // Text already in the field shows that a refused paste neither clears nor changes it.
    QTest::keyClicks(d_edit, QStringLiteral("Name "));
    QApplication::clipboard()->setText(pasted);
    d_edit->paste();
    QCOMPARE(d_edit->text(), kept);
    QCOMPARE(Note()->isVisible(), refused);
    // Holds for the accepted row too: the note carries its text while hidden, so only its
    // visibility tells of a refusal.
    QCOMPARE(Note()->text(), TNameValidator::Refusal_Text());
}

// Moved left or above only where the screen ends.
void TestNameValidator::Test_Refusal_Note_Shows_Under_The_Field_Within_The_Screen_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("top left of the screen") << "top left";
    QTest::newRow("at the right edge") << "right";
    QTest::newRow("at the bottom") << "bottom";
}

void TestNameValidator::Test_Refusal_Note_Shows_Under_The_Field_Within_The_Screen()
{
    QFETCH(QString, place);
    const QRect screen = d_edit->screen()->availableGeometry();
    // The field is 240 wide but starts 100 left of the screen's last column, so it runs off the
    // screen and a note right under it would too.
    if (place == "right")
        d_edit->move(screen.right() - 100, screen.top() + 50);
    else if (place == "bottom")
        d_edit->move(screen.left() + 50, screen.bottom() - d_edit->frameGeometry().height());
    else
        d_edit->move(screen.topLeft() + QPoint(50, 50));
    // A move may reach the window system late, so the position is polled before anything is
    // measured from it.
    QTRY_COMPARE(d_edit->mapToGlobal(QPoint(0, 0)).y() > screen.top(), true);

    Paste_Refused();

    TRefusalNote* note = Note();
    QVERIFY(note->isVisible());
    // The field in global coordinates without its window frame, to compare with the note's place
    // on the screen.
    const QRect field(d_edit->mapToGlobal(QPoint(0, 0)), d_edit->size());
    const QRect shown = note->frameGeometry();
    QVERIFY(screen.contains(shown));
    QCOMPARE(note->width(), field.width());
    // QRect's bottom is its last row, top + height - 1, so touching rectangles differ by one. A
    // field at top 100 with height 24 ends at 123: a note below starts at 124, a note above ends
    // at 99.
    if (place == "bottom")
        QCOMPARE(shown.bottom(), field.top() - 1);
    else
        QCOMPARE(shown.top(), field.bottom() + 1);
    // At the right edge the note ends on the screen's last column: with right 799 and width 240 it
    // starts at 560. Elsewhere it lines up with the field.
    QCOMPARE(shown.left(), place == "right" ? screen.right() + 1 - shown.width() : field.left());
}

void TestNameValidator::Test_Refusal_Note_Hides_When_The_Field_Loses_The_Focus()
{
    Paste_Refused();
    QVERIFY(Note()->isVisible());
    d_edit->clearFocus();
    // Checked at once and without polling, so the note must hide while the focus change is
    // handled.
    QVERIFY(!Note()->isVisible());
}

// Names and header lines read from a file are shown as they are, and
// nothing is said about them.
void TestNameValidator::Test_Text_Set_By_The_Program_Is_Kept()
{
    d_edit->clearFocus();
    // Holds a control character, the kind that is refused when pasted.
    d_edit->setText(QStringLiteral("a\u0001b"));
    QCOMPARE(d_edit->text(), QStringLiteral("a\u0001b"));
    QVERIFY(!Note()->isVisible());
}

// Made before main, and so before the application object.
const TTestHome test_home;

QTEST_MAIN(TestNameValidator)
#include "tst_namevalidator.moc"
