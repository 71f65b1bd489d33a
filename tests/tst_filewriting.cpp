// The checks around the program's writes: a save's name that belongs to
// something other than a regular file is refused before anything is written,
// and a write past the file size limit fails instead of ending the program.
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "filewriting.h"

namespace {

void Make_Fifo(const QString& name)
{
    ::mkfifo(QFile::encodeName(name).constData(), 0600);
}

void Make_Empty_File(const QString& name)
{
    QFile(name).open(QIODevice::WriteOnly);
}

// Puts a thing of the kind at the name "target" in the folder, and gives the
// name; for a device, the name of the system's null device.
QString Make_Target(const QDir& folder, const QString& kind)
{
    const QString name = folder.filePath(QStringLiteral("target"));
    const QString other = folder.filePath(QStringLiteral("other"));
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/null");
    if (kind == QLatin1String("folder")) {
        folder.mkdir(name);
    } else if (kind == QLatin1String("FIFO")) {
        Make_Fifo(name);
    } else if (kind == QLatin1String("regular file")) {
        Make_Empty_File(name);
    } else if (kind == QLatin1String("link to a FIFO")) {
        Make_Fifo(other);
        QFile::link(other, name);
    } else if (kind == QLatin1String("link to a regular file")) {
        Make_Empty_File(other);
        QFile::link(other, name);
    }
    return name;
}

const char* const save_past_the_limit_mode = "--save-past-the-file-size-limit";

// In a child process with the system's handling of SIGXFSZ and a file size
// limit of 1 KiB: the exit code is 0 when a save of 4 KiB failed with a
// write error and the process lived on to tell.
int Save_Past_The_File_Size_Limit(const QString& file_name)
{
    std::signal(SIGXFSZ, SIG_DFL);
    Ignore_File_Size_Signal();
    const rlimit limit{1024, 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    const bool written = Write_All(file, QByteArray(4096, 'x')) && file.commit();
    return !written && file.error() == QFileDevice::WriteError ? 0 : 4;
}

} // namespace

class TFileWritingTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Save_Target_Is_Nothing_Or_A_Regular_File_data();
    void Test_Save_Target_Is_Nothing_Or_A_Regular_File();
    void Test_Write_Past_The_File_Size_Limit_Fails_Instead_Of_Ending_The_Program();
};

void TFileWritingTest::Test_Save_Target_Is_Nothing_Or_A_Regular_File_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("missing file") << "missing file" << true;
    QTest::newRow("regular file") << "regular file" << true;
    QTest::newRow("link to a regular file") << "link to a regular file" << true;
    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("link to a FIFO") << "link to a FIFO" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("device") << "device" << false;
}

void TFileWritingTest::Test_Save_Target_Is_Nothing_Or_A_Regular_File()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = Make_Target(QDir(folder.path()), kind);

    QString error = QStringLiteral("untouched");
    QCOMPARE(Check_Save_Target(name, &error), accepted);
    QCOMPARE(error, accepted ? QStringLiteral("untouched")
                             : QStringLiteral("The name belongs to something other than a regular file."));
}

// Without the signal ignored the child is ended by SIGXFSZ at its first
// write past the limit; with it, the save fails and leaves no file. The
// child is this program started anew, so that the limit binds it alone.
void TFileWritingTest::Test_Write_Past_The_File_Size_Limit_Fails_Instead_Of_Ending_The_Program()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file_name = folder.filePath(QStringLiteral("large.plotsheet"));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(save_past_the_limit_mode), file_name});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!QFile::exists(file_name));
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], save_past_the_limit_mode) == 0)
        return Save_Past_The_File_Size_Limit(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    TFileWritingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filewriting.moc"
