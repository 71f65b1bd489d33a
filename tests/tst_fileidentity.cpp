// TFileIdentity without a window: each way another program can change or
// replace a document on disk is noticed, and a file left alone is not.
#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "fileidentity.h"

namespace {

// Each value is one row's event between taking the identity and asking it again; Nothing and
// Rename_Away_And_Back are the two that must not count as a change.
enum TChange
{
    Nothing,
    Touch,
    Rewrite_Same_Size,
    Append,
    Truncate,
    Remove,
    Move_Over_Same_Size_And_Time,
    Rename_Away_And_Back
};

// 20 bytes long, the figure that the rewriting, appending and truncating below work from.
const QByteArray content = "the document's bytes";

// Written an hour ago, so that any later write or touch gives it another time
// however coarse the file system's clock.
bool Write_Old_File(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Gives false when the change itself failed, so that a row cannot pass on a file that was never
// altered. Only the move uses the modified time.
bool Change(TChange change, const QString& path, const QDateTime& modified)
{
    QFile file(path);
    const QString other = path + QStringLiteral(".other");
    switch (change) {
    case Nothing:
        return true;
    case Touch:
        // ReadWrite without Truncate keeps the bytes, and the file has to be open for its time to
        // be set.
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    case Rewrite_Same_Size:
        // 20 bytes of x replace the 20 of content, so the size gives nothing away.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QByteArray(content.size(), 'x')) == content.size();
    case Append:
        return file.open(QIODevice::Append) && file.write("!") == 1;
    case Truncate:
        // Cuts the file from 20 bytes to 10.
        return file.resize(content.size() / 2);
    case Remove:
        return file.remove();
    case Move_Over_Same_Size_And_Time:
        // std::rename replaces the file already at path, where QFile::rename would refuse because
        // the name is taken.
        return Write_Old_File(other, content, modified)
               && std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0;
    case Rename_Away_And_Back:
        // The first rename frees the name for the second, and the same file comes back under it.
        return QFile::rename(path, other) && QFile::rename(other, path);
    }
    return false;
}

} // namespace

// Lets QTest keep a TChange in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(TChange)

class TFileIdentityTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Change_On_Disk_Is_Noticed_data();
    void Test_A_Change_On_Disk_Is_Noticed();
    void Test_A_File_That_Was_Missing_Stays_Unchanged_Until_One_Appears();
};

void TFileIdentityTest::Test_A_Change_On_Disk_Is_Noticed_data()
{
    QTest::addColumn<TChange>("change");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("left alone") << Nothing << true;
    QTest::newRow("renamed away and back") << Rename_Away_And_Back << true;
    QTest::newRow("touched") << Touch << false;
    QTest::newRow("copied over, same size") << Rewrite_Same_Size << false;
    QTest::newRow("appended to") << Append << false;
    QTest::newRow("truncated") << Truncate << false;
    QTest::newRow("removed") << Remove << false;
    QTest::newRow("another file moved over it, same size and time") << Move_Over_Same_Size_And_Time << false;
}

void TFileIdentityTest::Test_A_Change_On_Disk_Is_Noticed()
{
    QFETCH(TChange, change);
    QFETCH(bool, unchanged);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.plotsheet"));
    const QDateTime an_hour_ago = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(Write_Old_File(path, content, an_hour_ago));

    // Taken before the change, since it is the state that Is_Unchanged later holds the disk
    // against.
    const TFileIdentity identity = TFileIdentity::Of(path);
    QVERIFY(identity.Exists());
    QCOMPARE(identity.Path(), path);
    QVERIFY(Change(change, path, an_hour_ago));
    QCOMPARE(identity.Is_Unchanged(), unchanged);
}

void TFileIdentityTest::Test_A_File_That_Was_Missing_Stays_Unchanged_Until_One_Appears()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.plotsheet"));
    // A missing file gives an identity too. The same object is asked before and after the file is
    // written, so its answer has to come from a fresh look at the disk.
    const TFileIdentity identity = TFileIdentity::Of(path);
    QVERIFY(!identity.Exists());
    QVERIFY(identity.Is_Unchanged());
    QVERIFY(Write_Old_File(path, content, QDateTime::currentDateTime()));
    QVERIFY(!identity.Is_Unchanged());
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TFileIdentityTest)

#include "tst_fileidentity.moc"
