/*
 * Passes whenever a Qt Test program can be built and started.
 */
#include <QtTest>
class TestBuild : public QObject { Q_OBJECT private slots: void Test_Build_Runs() { QVERIFY(true); } };
QTEST_MAIN(TestBuild)
#include "tst_build.moc"
