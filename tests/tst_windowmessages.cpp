// TWindowMessages' lists: a warning that lists lines shows ten at most, then
// how many more, with the whole list in the details, and escapes what it
// shows as rich text.
#include <QLocale>
#include <QMainWindow>
#include <QtTest>

#include "windowmessages.h"
#include "windowtest.h"

namespace {

QStringList Numbered_Lines(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QStringLiteral("%1. <file %1>: does not exist").arg(line);
    return lines;
}

} // namespace

class TWindowMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Long_List_Shows_Ten_Lines_And_How_Many_More_data();
    void Test_A_Long_List_Shows_Ten_Lines_And_How_Many_More();
};

// Ten and eleven lines lie on either side of the limit: with eleven, ten are shown and 11 - 10 = 1
// is left over, and with 2,000 the rest is 1,990.
void TWindowMessagesTest::Test_A_Long_List_Shows_Ten_Lines_And_How_Many_More_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last_shown");
    QTest::addColumn<bool>("details");

    QTest::newRow("one line") << 1 << "1. &lt;file 1&gt;: does not exist" << false;
    QTest::newRow("ten lines") << 10 << "10. &lt;file 10&gt;: does not exist" << false;
    QTest::newRow("eleven lines") << 11 << "and 1 more" << true;
    QTest::newRow("2,000 lines") << 2000 << "and 1,990 more" << true;
}

void TWindowMessagesTest::Test_A_Long_List_Shows_Ten_Lines_And_How_Many_More()
{
    QFETCH(int, count);
    QFETCH(QString, last_shown);
    QFETCH(bool, details);
    // The comma in "1,990" comes from the default locale, so it is fixed before the box text is
    // made.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QMainWindow window;
    TWindowMessages messages(&window);
    const QStringList lines = Numbered_Lines(count);

    TModalScript script;
    TBoxSeen seen;
    // The answer is set up before the call that shows the box; what the box held is read from seen
    // afterwards.
    script.Answer_Box(QMessageBox::Ok, &seen);
    messages.Show_Warning_List(QStringLiteral("Error Importing Images"),
                               QStringLiteral("These files were not imported:"), lines);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // The appended "</" demands that a closing tag follows at once, so nothing may come after the
    // expected last entry in its element.
    QVERIFY2(seen.informative_text.contains(last_shown + QStringLiteral("</")), qPrintable(seen.informative_text));
    QCOMPARE(seen.informative_text.count(QStringLiteral("does not exist")), qMin(count, 10));
    QCOMPARE(seen.detailed_text, details ? lines.join(QLatin1Char('\n')) : QString());
}

PLOTBOARD_WINDOW_TEST_MAIN(TWindowMessagesTest)
#include "tst_windowmessages.moc"
