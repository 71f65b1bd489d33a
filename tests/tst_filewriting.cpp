// The checks around the program's writes: a write past the file size limit
// fails instead of ending the program.
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "filewriting.h"

namespace {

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
    void Test_Write_Past_The_File_Size_Limit_Fails_Instead_Of_Ending_The_Program();
};

// Without the signal ignored the child is ended by SIGXFSZ at its first
// write past the limit; with it, the save fails and leaves no file.
void TFileWritingTest::Test_Write_Past_The_File_Size_Limit_Fails_Instead_Of_Ending_The_Program()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file_name = folder.filePath(QStringLiteral("large.plotsheet"));

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0)
        _exit(Save_Past_The_File_Size_Limit(file_name));
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFile::exists(file_name));
}

QTEST_GUILESS_MAIN(TFileWritingTest)
#include "tst_filewriting.moc"
