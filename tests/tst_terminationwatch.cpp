// TTerminationWatch without a window: SIGTERM and SIGHUP raised in this
// process arrive as the watch's signal through the event loop, each one
// raised once; the handlers there were before come back with the watch's end.
#include <csignal>

#include <QSignalSpy>
#include <QtTest>

#include "terminationwatch.h"

namespace {

using THandler = void (*)(int);

THandler Handler_Of(int signal_number)
{
    struct sigaction action = {};
    ::sigaction(signal_number, nullptr, &action);
    return action.sa_handler;
}

} // namespace

class TTerminationWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Signal_Arrives_Through_The_Event_Loop_data();
    void Test_A_Signal_Arrives_Through_The_Event_Loop();
    void Test_The_Handlers_There_Were_Come_Back_With_The_Watch_s_End();
};

void TTerminationWatchTest::Test_A_Signal_Arrives_Through_The_Event_Loop_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGTERM, at a shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP, at a logout") << int(SIGHUP);
}

// The handler runs within raise; the watch's signal comes only from the
// event loop.
void TTerminationWatchTest::Test_A_Signal_Arrives_Through_The_Event_Loop()
{
    QFETCH(int, signal_number);
    TTerminationWatch watch;
    QVERIFY2(watch.Error().isEmpty(), qPrintable(watch.Error()));
    QSignalSpy requested(&watch, &TTerminationWatch::Termination_Requested);
    QCOMPARE(std::raise(signal_number), 0);
    QCOMPARE(std::raise(signal_number), 0);
    QCOMPARE(requested.count(), 0);
    QTRY_COMPARE(requested.count(), 2);
    QCOMPARE(requested.at(0).at(0).toInt(), signal_number);
    QCOMPARE(requested.at(1).at(0).toInt(), signal_number);
}

void TTerminationWatchTest::Test_The_Handlers_There_Were_Come_Back_With_The_Watch_s_End()
{
    const THandler term_before = Handler_Of(SIGTERM);
    const THandler hangup_before = Handler_Of(SIGHUP);
    {
        const TTerminationWatch watch;
        QVERIFY(Handler_Of(SIGTERM) != term_before);
        QVERIFY(Handler_Of(SIGHUP) != hangup_before);
    }
    QVERIFY(Handler_Of(SIGTERM) == term_before);
    QVERIFY(Handler_Of(SIGHUP) == hangup_before);
}

QTEST_GUILESS_MAIN(TTerminationWatchTest)

#include "tst_terminationwatch.moc"
