// The processors the program may use: a control group's CPU quota read as
// processors rounded up, no quota as none, and the affinity mask counted, as
// taskset sets it for a child started under it.
#include <cstdio>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include "processors.h"

class TProcessorsTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Quota_Gives_The_Processors_It_Allows_data();
    void Test_A_Quota_Gives_The_Processors_It_Allows();
    void Test_The_Affinity_Mask_Bounds_The_Processors();
};

void TProcessorsTest::Test_A_Quota_Gives_The_Processors_It_Allows_data()
{
    QTest::addColumn<QByteArray>("cpu_max");
    QTest::addColumn<int>("processors");

    QTest::newRow("no quota") << QByteArray("max 100000") << 0;
    QTest::newRow("two processors") << QByteArray("200000 100000\n") << 2;
    QTest::newRow("one and a half, rounded up") << QByteArray("150000 100000") << 2;
    QTest::newRow("a tenth of one") << QByteArray("10000 100000") << 1;
    QTest::newRow("cgroup v1 without quota") << QByteArray("-1 100000") << 0;
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("no period") << QByteArray("200000 0") << 0;
    QTest::newRow("not numbers") << QByteArray("lots often") << 0;
}

void TProcessorsTest::Test_A_Quota_Gives_The_Processors_It_Allows()
{
    QFETCH(QByteArray, cpu_max);
    QFETCH(int, processors);
    QCOMPARE(Quota_Processors(cpu_max), processors);
}

// This test's executable, started again under taskset with one processor,
// prints what it may use.
void TProcessorsTest::Test_The_Affinity_Mask_Bounds_The_Processors()
{
    QVERIFY(Usable_Processors() >= 1);
    QVERIFY(Usable_Processors() <= QThread::idealThreadCount());
    const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
    if (taskset.isEmpty())
        QSKIP("taskset is not installed");
    QProcess child;
    child.start(taskset, {QStringLiteral("-c"), QStringLiteral("0"), QCoreApplication::applicationFilePath(),
                          QStringLiteral("--print-processors")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("1"));
}

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--print-processors") == 0) {
        std::printf("%d\n", Usable_Processors());
        return 0;
    }
    QCoreApplication application(argc, argv);
    TProcessorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processors.moc"
