// TDocumentLock without a window: a free document is locked beside it; a
// lock held by another running instance names its holder and is not taken;
// one left by an instance that is gone is taken over; a document in a folder
// that takes no new file is locked in the runtime folder. The other
// instances are this test's executable started again to hold a lock.
#include <cstdio>

#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "documentlock.h"

namespace {

const char hold_argument[] = "--hold";
const char as_nobody_argument[] = "--as-nobody";
constexpr uid_t nobody = 65534;

// The other instance: takes the lock of the document, tells the answer as
// "<taking> <lock path> <holder's pid>" and holds it until its input ends.
// Started as root with --as-nobody, it first becomes the user nobody, whom a
// folder's permissions stop.
int Hold_Lock(int argc, char* argv[])
{
    const bool as_nobody = argc > 3 && qstrcmp(argv[3], as_nobody_argument) == 0;
    if (as_nobody && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
        return 2;
    QCoreApplication application(argc, argv);
    TDocumentLock lock;
    const TDocumentLock::TTaking taking = lock.Take(QString::fromLocal8Bit(argv[2]));
    std::printf("%d %s %lld\n", int(taking), QFile::encodeName(lock.Lock_Path()).constData(), lock.Holder().pid);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

struct THolderAnswer
{
    int taking = -1;
    QString lock_path;
    qint64 holder_pid = 0;
};

THolderAnswer Start_Holder(QProcess& holder, const QString& document_path, bool as_nobody = false)
{
    QStringList arguments = {QString::fromLatin1(hold_argument), document_path};
    if (as_nobody)
        arguments << QString::fromLatin1(as_nobody_argument);
    holder.start(QCoreApplication::applicationFilePath(), arguments);
    while (!holder.canReadLine() && holder.waitForReadyRead(10000)) {
    }
    const QStringList fields = QString::fromLocal8Bit(holder.readLine()).trimmed().split(QLatin1Char(' '));
    THolderAnswer answer;
    if (fields.size() == 3)
        answer = {fields[0].toInt(), fields[1], fields[2].toLongLong()};
    return answer;
}

void End_Holder(QProcess& holder)
{
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
}

QString Make_Document(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("site.plotsheet"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

qint64 Lock_Pid(const QString& lock_path)
{
    qint64 pid = 0;
    QLockFile(lock_path).getLockInfo(&pid, nullptr, nullptr);
    return pid;
}

} // namespace

class TDocumentLockTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_A_Free_Document_Is_Locked_Beside_It_Until_Released();
    void Test_A_Lock_Held_By_A_Running_Instance_Names_Its_Holder();
    void Test_A_Lock_Left_By_An_Instance_That_Is_Gone_Is_Taken_Over();
    void Test_A_Document_In_A_Folder_That_Takes_No_File_Is_Locked_In_The_Runtime_Folder();
    void Test_A_Lock_That_Cannot_Be_Made_Names_The_File_And_The_Reason();

private:
    std::unique_ptr<QTemporaryDir> d_folder;
    QString d_document;
    QString d_beside;
};

void TDocumentLockTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    d_document = Make_Document(d_folder->path());
    QVERIFY(!d_document.isEmpty());
    d_beside = d_folder->filePath(QStringLiteral(".~site.plotsheet.lock"));
}

// A test that failed with the read-only folder still in place gives it back
// its permissions, so that the folder can go.
void TDocumentLockTest::cleanup()
{
    const QString read_only = d_folder->filePath(QStringLiteral("read-only"));
    if (QFileInfo::exists(read_only))
        QFile::setPermissions(read_only, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    d_folder.reset();
}

// The same instance opening the document once more finds it held, by itself.
void TDocumentLockTest::Test_A_Free_Document_Is_Locked_Beside_It_Until_Released()
{
    {
        TDocumentLock lock;
        QCOMPARE(lock.Take(d_document), TDocumentLock::Taken);
        QVERIFY(lock.Is_Taken());
        QCOMPARE(lock.Lock_Path(), d_beside);
        QCOMPARE(Lock_Pid(d_beside), QCoreApplication::applicationPid());

        TDocumentLock again;
        QCOMPARE(again.Take(d_document), TDocumentLock::Held_Elsewhere);
        QVERIFY(!again.Is_Taken());
        QCOMPARE(again.Holder().pid, QCoreApplication::applicationPid());
        lock.Release();
        QVERIFY(!lock.Is_Taken());
        QVERIFY(!QFile::exists(d_beside));
        QCOMPARE(TDocumentLock().Take(d_document), TDocumentLock::Taken);
    }
    QVERIFY(!QFile::exists(d_beside));
}

void TDocumentLockTest::Test_A_Lock_Held_By_A_Running_Instance_Names_Its_Holder()
{
    QProcess holder;
    const THolderAnswer answer = Start_Holder(holder, d_document);
    QCOMPARE(answer.taking, int(TDocumentLock::Taken));
    QCOMPARE(answer.lock_path, d_beside);

    TDocumentLock lock;
    QCOMPARE(lock.Take(d_document), TDocumentLock::Held_Elsewhere);
    QVERIFY(!lock.Is_Taken());
    QCOMPARE(lock.Holder().pid, holder.processId());
    QCOMPARE(lock.Holder().host, QSysInfo::machineHostName());
    QCOMPARE(lock.Holder().application, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(lock.Holder().user, QFileInfo(d_document).owner());
    QVERIFY(!lock.Holder().user.isEmpty());

    End_Holder(holder);
    QVERIFY(!QFile::exists(d_beside));
    QCOMPARE(TDocumentLock().Take(d_document), TDocumentLock::Taken);
}

// Killed, as by a crash or a power cut: its lock file stays and names a
// process that is gone.
void TDocumentLockTest::Test_A_Lock_Left_By_An_Instance_That_Is_Gone_Is_Taken_Over()
{
    QProcess holder;
    QCOMPARE(Start_Holder(holder, d_document).taking, int(TDocumentLock::Taken));
    const qint64 dead_pid = holder.processId();
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(Lock_Pid(d_beside), dead_pid);

    TDocumentLock lock;
    QCOMPARE(lock.Take(d_document), TDocumentLock::Taken);
    QCOMPARE(Lock_Pid(d_beside), QCoreApplication::applicationPid());
}

// Root writes into a folder of mode 555 all the same; run as root, the test's
// instances become the user nobody, whom the folder stops. Each instance has
// the runtime folder the system gives that user, and two of them agree on
// the lock there.
void TDocumentLockTest::Test_A_Document_In_A_Folder_That_Takes_No_File_Is_Locked_In_The_Runtime_Folder()
{
    const bool as_root = geteuid() == 0;
    const QDir folder(d_folder->path());
    QVERIFY(folder.mkdir(QStringLiteral("read-only")) && folder.mkdir(QStringLiteral("runtime")));
    const QString document = Make_Document(folder.filePath(QStringLiteral("read-only")));
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    const auto all_read =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(d_folder->path(), all_read | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(!as_root || ::chown(QFile::encodeName(runtime).constData(), nobody, nobody) == 0);
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("read-only")), all_read));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess first;
    QProcess second;
    first.setProcessEnvironment(environment);
    second.setProcessEnvironment(environment);
    const THolderAnswer taken = Start_Holder(first, document, as_root);
    const qint64 first_pid = first.processId();
    const THolderAnswer held = Start_Holder(second, document, as_root);
    QVERIFY(QFile::exists(taken.lock_path));
    End_Holder(second);
    End_Holder(first);

    QCOMPARE(taken.taking, int(TDocumentLock::Taken));
    QCOMPARE(QFileInfo(taken.lock_path).path(), runtime);
    QVERIFY(QFileInfo(taken.lock_path).fileName().startsWith(QLatin1String("plotboard-")));
    QCOMPARE(held.taking, int(TDocumentLock::Held_Elsewhere));
    QCOMPARE(held.lock_path, taken.lock_path);
    QCOMPARE(held.holder_pid, first_pid);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("read-only"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("site.plotsheet")}));
    QVERIFY(!QFile::exists(taken.lock_path));
}

void TDocumentLockTest::Test_A_Lock_That_Cannot_Be_Made_Names_The_File_And_The_Reason()
{
    const QString document = d_folder->filePath(QStringLiteral("gone/site.plotsheet"));
    TDocumentLock lock;
    QCOMPARE(lock.Take(document), TDocumentLock::Failed);
    QVERIFY(!lock.Is_Taken());
    QCOMPARE(lock.Error(), QStringLiteral("The lock file %1 cannot be made: No such file or directory")
                               .arg(d_folder->filePath(QStringLiteral("gone/.~site.plotsheet.lock"))));
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], hold_argument) == 0)
        return Hold_Lock(argc, argv);
    QCoreApplication application(argc, argv);
    TDocumentLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentlock.moc"
