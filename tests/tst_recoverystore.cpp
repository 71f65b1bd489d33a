// TRecoveryStore without a window: a recovery copy is the document as a save
// writes it, with its note, and leaves the pictures' kept bytes where they
// were; the copy's writes and removal keep their order; a running instance's
// copy is never offered to another; an ended instance's copy is offered,
// taken by one start at a time and deleted only when told; a damaged note
// still offers its copy; a failed write names the copy and the reason. The
// other instances are this test's executable started again.
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "filesizelimit.h"
#include "recoverystore.h"
#include "testhome.h"

namespace {

// Shared by the test that starts the second instance and by main, which branches on it.
const char leave_copy_argument[] = "--leave-copy";

// The pattern depends on the side alone, so two calls with the same side give equal pictures.
// Pixel (1, 2), for example, is red 7, green 10 and blue 3.
QImage Picture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    return image;
}

// Ids and values start at 1 while the insertion index starts at 0: a count of 3 gives ids 1, 2, 3
// at x positions 3, 4, 5. Ids start again with each call, so a second call for the same page would
// repeat them.
void Add_Items(TDocument& document, int page_id, int count)
{
    for (int index = 0; index < count; ++index) {
        TDataItem item;
        item.id = index + 1;
        item.value = index + 1;
        item.position = QPointF(3 + index, 4);
        document.Insert_Item(page_id, index, item);
    }
}

// Empty when the writer fails.
QByteArray Saved_Bytes(const TDocument& document, const QString& file_name)
{
    QSaveFile file(file_name);
    QString error;
    // QSaveFile puts the file under its final name only on commit, so the bytes can be read back
    // only after that has succeeded.
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

// Fills the document passed in and reports only success; the settings flag and the error text are
// dropped.
bool Read_Document(const QString& file_name, TDocument& document)
{
    QFile file(file_name);
    bool past_settings = false;
    QString error;
    return file.open(QIODevice::ReadOnly) && TDocumentFile::Read(file, document, &past_settings, &error, nullptr);
}

// Blocks the calling thread until the store has finished the job, which lets a test look at the
// folder right afterwards.
TFlowEnd Result_Of(QFuture<TFlowEnd> future)
{
    future.waitForFinished();
    return future.result();
}

// The snapshot and the note are taken from the same document in one call, so their page and item
// counts agree. Tests that need a write still pending call Write_Own themselves instead.
TFlowEnd Write_Copy(TRecoveryStore& store, const TDocument& document, const QString& document_path)
{
    return Result_Of(store.Write_Own(TDocumentFile::Snapshot(document), TRecoveryNote::Of(document, document_path)));
}

// Hidden files are listed too, so a leftover with a leading dot would fail the comparisons.
// Sorting by name makes the order fixed.
QStringList Files_In(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The other instance: writes its copy of a page with three items, tells the
// copy's name and keeps running until its input ends; then it quits without
// removing the copy, or is killed first.
int Leave_Copy(int argc, char* argv[])
{
    // Made before the store, because the path of the recovery folder contains the application
    // name.
    QCoreApplication application(argc, argv);
    TRecoveryStore store;
    TDocument document;
    Add_Items(document, document.Add_Page(TPagePicture(Picture(20))), 3);
    // Leaving without printing a name makes the waiting test read an empty line, and its check
    // that the copy exists then fails.
    if (!Write_Copy(store, document, QStringLiteral("/site/plan.plotsheet")).Is_Done())
        return 1;
    // The name goes out as one line in the local file name encoding, which the test turns back
    // with fromLocal8Bit. Output to a pipe is buffered, so without the flush the line would stay
    // here while the loop below waits, and the test would run into its timeout.
    std::printf("%s\n", QFile::encodeName(store.Own_File_Name()).constData());
    std::fflush(stdout);
    // Blocks on standard input. The test ends it by closing its write channel, which arrives here
    // as end of file.
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

} // namespace

class TRecoveryStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void Test_A_Copy_Is_The_Document_As_A_Save_Writes_It_With_Its_Note();
    void Test_The_Copy_Takes_Its_Writes_And_Removal_In_The_Order_Asked();
    void Test_The_Copy_Of_A_Running_Instance_Is_Never_Offered_Or_Taken();
    void Test_The_Copy_Of_An_Ended_Instance_Is_Offered_Until_Removed_data();
    void Test_The_Copy_Of_An_Ended_Instance_Is_Offered_Until_Removed();
    void Test_A_Copy_Whose_Note_Cannot_Be_Read_Is_Still_Offered_data();
    void Test_A_Copy_Whose_Note_Cannot_Be_Read_Is_Still_Offered();
    void Test_A_Failed_Write_Names_The_Copy_And_The_Reason();

private:
    // Every test has a data folder of its own.
    std::unique_ptr<TTestHome> d_home;
};

void TRecoveryStoreTest::init()
{
    // The old home is destroyed before the new one is made. The assignment alone would build the
    // new one first, and two would exist for a moment.
    d_home.reset();
    d_home = std::make_unique<TTestHome>();
}

// A page whose picture was read from a saved file and a page with a new one.
void TRecoveryStoreTest::Test_A_Copy_Is_The_Document_As_A_Save_Writes_It_With_Its_Note()
{
    const QString saved = QDir::home().filePath(QStringLiteral("site.plotsheet"));
    {
        // The inner block ends this document before the saved file is read, so the first page
        // below comes from the file and not from memory.
        TDocument first;
        Add_Items(first, first.Add_Page(TPagePicture(Picture(30))), 2);
        QVERIFY(!Saved_Bytes(first, saved).isEmpty());
    }
    TDocument document;
    QVERIFY(Read_Document(saved, document));
    // The document now mixes a page read from disk with one that exists only in memory, and both
    // kinds have to end up in the copy.
    Add_Items(document, document.Add_Page(TPagePicture(Picture(25))), 3);
    document.Set_Header_Lines(QStringLiteral("Site"), QStringLiteral("Floor 2"));

    TRecoveryStore store;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const TFlowEnd end = Write_Copy(store, document, saved);
    QVERIFY2(end.Is_Done(), qPrintable(end.error));
    QCOMPARE(
        QFileInfo(store.Own_File_Name()).path(),
        QDir::home().filePath(QStringLiteral(".local/share/%1/recovery").arg(QCoreApplication::applicationName())));
    // Compares byte for byte with an ordinary save made under another name. Anything in the format
    // that depended on the file's path or the moment of writing would break this.
    QCOMPARE(File_Bytes(store.Own_File_Name()),
             Saved_Bytes(document, QDir::home().filePath(QStringLiteral("reference.plotsheet"))));

    TRecoveryNote note;
    QString reason;
    // A note lies beside its copy and shares its base name; only the suffix differs.
    const QString note_path = store.Own_File_Name().replace(QLatin1String(".plotsheet"), QLatin1String(".note"));
    QVERIFY2(TRecoveryNote::From_Json(File_Bytes(note_path), &note, &reason), qPrintable(reason));
    QCOMPARE(note.document_path, saved);
    QCOMPARE(note.page_count, 2);
    // Two items on the page read from the file and three on the new one.
    QCOMPARE(note.item_count, 5);
    // The lower bound is loosened by one millisecond, so a time stored slightly early through
    // rounding still passes.
    QVERIFY(note.written >= before.addMSecs(-1) && note.written <= QDateTime::currentDateTimeUtc());
}

void TRecoveryStoreTest::Test_The_Copy_Takes_Its_Writes_And_Removal_In_The_Order_Asked()
{
    TRecoveryStore store;
    TDocument one_page;
    // The first document has far more to write than the second: 40,000 pixels against 200. If the
    // writes ran side by side, the larger would tend to finish last and replace the newer copy.
    one_page.Add_Page(TPagePicture(Picture(200)));
    TDocument two_pages;
    two_pages.Add_Page(TPagePicture(Picture(10)));
    two_pages.Add_Page(TPagePicture(Picture(10)));

    // The future is dropped on purpose of the check: nothing waits for this write before the next
    // is asked for. Waiting for the second must be enough to know that the first is over.
    store.Write_Own(TDocumentFile::Snapshot(one_page), TRecoveryNote::Of(one_page, QString()));
    QVERIFY(Write_Copy(store, two_pages, QString()).Is_Done());
    QCOMPARE(File_Bytes(store.Own_File_Name()),
             Saved_Bytes(two_pages, QDir::home().filePath(QStringLiteral("reference.plotsheet"))));

    // The same for removal. A write that landed after the removal would leave a copy or a note
    // behind, and the listing below would show it.
    store.Write_Own(TDocumentFile::Snapshot(one_page), TRecoveryNote::Of(one_page, QString()));
    const TFlowEnd removed = Result_Of(store.Remove_Own());
    QVERIFY2(removed.Is_Done(), qPrintable(removed.error));
    const QString id = QFileInfo(store.Own_File_Name()).completeBaseName();
    // Remove_Own takes away the copy and its note, while the lock stays as long as this store is
    // in use.
    QCOMPARE(Files_In(store.Folder()), QStringList({id + QStringLiteral(".lock")}));
}

// A second store in the same process stands for a second instance: the lock
// names a process that runs.
void TRecoveryStoreTest::Test_The_Copy_Of_A_Running_Instance_Is_Never_Offered_Or_Taken()
{
    TRecoveryStore running;
    TDocument document;
    document.Add_Page(TPagePicture(Picture(10)));
    QVERIFY(Write_Copy(running, document, QString()).Is_Done());

    TRecoveryStore other;
    QVERIFY(other.Ended_Copies().isEmpty());
    // Ended_Copies does not list this copy, so it is put together by hand. That shows that Take
    // checks the lock itself and does not rely on the listing.
    TRecoveryCopy copy;
    copy.file_name = running.Own_File_Name();
    const TFlowEnd taken = other.Take(copy);
    QVERIFY(!taken.Is_Done());
    QCOMPARE(taken.error, QStringLiteral("The recovery copy %1 is being recovered by another running instance")
                              .arg(running.Own_File_Name()));
    // A refused Take must leave the file where it was.
    QVERIFY(QFile::exists(running.Own_File_Name()));
}

void TRecoveryStoreTest::Test_The_Copy_Of_An_Ended_Instance_Is_Offered_Until_Removed_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("killed, as by a crash") << true;
    QTest::newRow("quit without removing it") << false;
}

// Each store after the instance's end stands for a later start.
void TRecoveryStoreTest::Test_The_Copy_Of_An_Ended_Instance_Is_Offered_Until_Removed()
{
    QFETCH(bool, killed);
    QProcess instance;
    // The child inherits this process's environment and runs the same executable, so it uses the
    // same recovery folder as the stores here.
    instance.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(leave_copy_argument)});
    // Output may arrive in pieces, so this waits for a whole line. It gives up when ten seconds
    // pass without new output or the child ends; the path is then empty and the next check fails.
    while (!instance.canReadLine() && instance.waitForReadyRead(10000)) {
    }
    const QString copy_path = QString::fromLocal8Bit(instance.readLine()).trimmed();
    QVERIFY(QFile::exists(copy_path));
    // The child is still waiting for its input to end, so its copy counts as in use.
    QVERIFY(TRecoveryStore().Ended_Copies().isEmpty());
    // A killed process runs no destructors, whereas end of input lets the child return normally
    // and destroy its store. The copy must survive both.
    if (killed)
        instance.kill();
    else
        instance.closeWriteChannel();
    QVERIFY(instance.waitForFinished(10000));

    TRecoveryStore start;
    const QList<TRecoveryCopy> copies = start.Ended_Copies();
    QCOMPARE(copies.size(), 1);
    const TRecoveryCopy copy = copies.first();
    QCOMPARE(copy.file_name, copy_path);
    QVERIFY2(copy.note_error.isEmpty(), qPrintable(copy.note_error));
    QCOMPARE(copy.note.document_path, QStringLiteral("/site/plan.plotsheet"));
    QCOMPARE(copy.note.page_count, 1);
    QCOMPARE(copy.note.item_count, 3);
    TDocument recovered;
    QVERIFY(Read_Document(copy.file_name, recovered));
    QCOMPARE(recovered.Data().Get_Page(recovered.Data().Get_Page_Ids().first())->data_items.size(), std::size_t(3));

    // Once taken, the copy is offered neither by the store that holds it nor by a new one.
    QVERIFY(start.Take(copy).Is_Done());
    QVERIFY(start.Ended_Copies().isEmpty());
    QVERIFY(TRecoveryStore().Ended_Copies().isEmpty());
    // Releasing gives up the hold and keeps the file, so the next store can offer the copy again.
    start.Release_Taken(copy);
    QVERIFY(QFile::exists(copy_path));

    TRecoveryStore next_start;
    QCOMPARE(next_start.Ended_Copies().size(), 1);
    // This copy object was listed by the earlier store. Take works with it all the same, since it
    // names the file.
    QVERIFY(next_start.Take(copy).Is_Done());
    const TFlowEnd removed = next_start.Remove_Taken(copy);
    QVERIFY2(removed.Is_Done(), qPrintable(removed.error));
    // No lock is left either: the stores that only list and take copies leave no file of their own
    // once the taken copy is removed.
    QCOMPARE(Files_In(next_start.Folder()), QStringList());
    QVERIFY(TRecoveryStore().Ended_Copies().isEmpty());
}

void TRecoveryStoreTest::Test_A_Copy_Whose_Note_Cannot_Be_Read_Is_Still_Offered_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QString>("error");
    // Empty bytes stand for a note file that does not exist. The test fills %1 with the note's
    // path.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("The note %1 cannot be read: No such file or directory");
    QTest::newRow("no JSON") << QByteArray("pages=3") << QStringLiteral("The note %1 is damaged: illegal value");
    // The two raw strings join into one valid JSON object in which only the page count, -1, is out
    // of range.
    QTest::newRow("negative count") << QByteArray(R"({"document": "", "written": "2026-05-01T10:00:00.000Z", )"
                                                  R"("pages": -1, "items": 0})")
                                    << QStringLiteral("The note %1 is damaged: a field is missing or out of its range");
    // All is well formed here except that the "written" field is absent.
    QTest::newRow("no time") << QByteArray(R"({"document": "/a.plotsheet", "pages": 1, "items": 0})")
                             << QStringLiteral("The note %1 is damaged: a field is missing or out of its range");
}

// Left by hand, as an instance that ended before it had written its note.
void TRecoveryStoreTest::Test_A_Copy_Whose_Note_Cannot_Be_Read_Is_Still_Offered()
{
    QFETCH(QByteArray, note);
    QFETCH(QString, error);
    TRecoveryStore store;
    // Nothing has been written through this store, so the test makes the folder itself. mkpath
    // also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(store.Folder()));
    const QString copy_path = QDir(store.Folder()).filePath(QStringLiteral("ended.plotsheet"));
    const QString note_path = QDir(store.Folder()).filePath(QStringLiteral("ended.note"));
    // Opening for writing creates the file with no content. It is still offered, so listing does
    // not depend on a readable document.
    QFile copy(copy_path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QFile note_file(note_path);
    // For an empty note the left side is already true, so the note file is never opened and never
    // comes into being. Otherwise each byte must be accepted; the close below then flushes them,
    // so that the store reads the whole note.
    QVERIFY(note.isEmpty() || (note_file.open(QIODevice::WriteOnly) && note_file.write(note) == note.size()));
    note_file.close();

    const QList<TRecoveryCopy> copies = store.Ended_Copies();
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first().file_name, copy_path);
    QCOMPARE(copies.first().note_error, error.arg(note_path));
}

// As on a full disk; the folder keeps no half-written copy.
void TRecoveryStoreTest::Test_A_Failed_Write_Names_The_Copy_And_The_Reason()
{
    TRecoveryStore store;
    TDocument document;
    document.Add_Page(TPagePicture(Picture(200)));
    TFlowEnd end;
    {
        // The limit lasts for this block only. Write_Copy waits for its result, so the write has
        // ended before the limit is lifted. The picture of side 200 makes the document too large
        // to fit.
        const TFileSizeLimit limit(1024);
        end = Write_Copy(store, document, QString());
    }
    QVERIFY(!end.Is_Done());
    QCOMPARE(end.error, QStringLiteral("The recovery copy %1 cannot be written: Cannot write file: File too large")
                            .arg(store.Own_File_Name()));
    const QString id = QFileInfo(store.Own_File_Name()).completeBaseName();
    // Only the lock remains: no copy, no note and no temporary file.
    QCOMPARE(Files_In(store.Folder()), QStringList({id + QStringLiteral(".lock")}));
}

int main(int argc, char* argv[])
{
    // Decided before anything else is made. Leave_Copy creates its own application object, of
    // which a process may have just one, and qExec would try to read the argument as one of its
    // own.
    if (argc > 1 && qstrcmp(argv[1], leave_copy_argument) == 0)
        return Leave_Copy(argc, argv);
    QCoreApplication application(argc, argv);
    TRecoveryStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverystore.moc"
