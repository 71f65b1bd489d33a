// The Latin-1 guard of the name and header fields: what typing and pasting
// leave in the field, the reason shown when a character is refused, and a
// text set by the program left alone.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

#include "latin1validator.h"
#include "windowtest.h"

class TestLatin1Validator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Typing_Keeps_Only_Latin1_Characters_data();
    void Test_Typing_Keeps_Only_Latin1_Characters();
    void Test_Paste_With_A_Refused_Character_Is_Refused_Whole_data();
    void Test_Paste_With_A_Refused_Character_Is_Refused_Whole();
    void Test_Text_Set_By_The_Program_Is_Kept();

private:
    QLineEdit* d_edit = nullptr;
};

// A tool tip hides only after a delay; each case starts with none shown.
void TestLatin1Validator::init()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    d_edit = new QLineEdit;
    TLatin1Validator::Guard(d_edit);
    d_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_edit));
    d_edit->setFocus();
}

void TestLatin1Validator::cleanup()
{
    delete d_edit;
    d_edit = nullptr;
}

void TestLatin1Validator::Test_Typing_Keeps_Only_Latin1_Characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("ASCII") << QStringLiteral("Pump 3") << QStringLiteral("Pump 3") << false;
    QTest::newRow("accents and the last Latin-1 character")
        << QStringLiteral("Caf\u00e9 \u00c5\u00ff") << QStringLiteral("Caf\u00e9 \u00c5\u00ff") << false;
    QTest::newRow("euro sign") << QStringLiteral("5 \u20ac") << QStringLiteral("5 ") << true;
    QTest::newRow("first character beyond Latin-1") << QStringLiteral("a\u0100b") << QStringLiteral("ab") << true;
    QTest::newRow("Japanese") << QStringLiteral("\u6771\u4eac") << QString() << true;
    QTest::newRow("emoji, a surrogate pair") << QStringLiteral("x\U0001F600") << QStringLiteral("x") << true;
}

void TestLatin1Validator::Test_Typing_Keeps_Only_Latin1_Characters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    Type_Characters(d_edit, typed);
    QCOMPARE(d_edit->text(), kept);
    QCOMPARE(QToolTip::isVisible(), refused);
    QCOMPARE(QToolTip::text(), refused ? TLatin1Validator::Refusal_Text : QString());
}

void TestLatin1Validator::Test_Paste_With_A_Refused_Character_Is_Refused_Whole_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Latin-1") << QStringLiteral("Stra\u00dfe") << QStringLiteral("Name Stra\u00dfe");
    QTest::newRow("with a euro sign") << QStringLiteral("12 \u20ac") << QStringLiteral("Name ");
}

void TestLatin1Validator::Test_Paste_With_A_Refused_Character_Is_Refused_Whole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QTest::keyClicks(d_edit, QStringLiteral("Name "));
    QApplication::clipboard()->setText(pasted);
    d_edit->paste();
    QCOMPARE(d_edit->text(), kept);
}

// Names and header lines read from a file are shown as they are, and
// nothing is said about them.
void TestLatin1Validator::Test_Text_Set_By_The_Program_Is_Kept()
{
    d_edit->clearFocus();
    d_edit->setText(QStringLiteral("\u6771\u4eac"));
    QCOMPARE(d_edit->text(), QStringLiteral("\u6771\u4eac"));
    QVERIFY(!QToolTip::isVisible());
}

// Made before main, and so before the application object.
const TTestHome test_home;

QTEST_MAIN(TestLatin1Validator)
#include "tst_latin1validator.moc"
