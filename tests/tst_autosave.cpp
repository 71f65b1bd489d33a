// TAutosave without a window: a modified document gets its recovery copy
// once per interval of editing, also while the editing goes on; no copy is
// written while nothing changes, with autosave off, or once the changes are
// saved or undone, and a copy on disk goes then; a copy that cannot be
// written is told with its reason.
#include <memory>

#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "autosave.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "documentsession.h"
#include "filesizelimit.h"
#include "recoverystore.h"
#include "testhome.h"

namespace {

// Short, so that the tests do not wait long; the checks that nothing is
// written wait several intervals.
constexpr int interval = 40;
constexpr int quiet_wait = 5 * interval;

// The red and blue channels are plain ramps, while the green one wraps around: at x 199, y 149 the
// product 29651 gives 211. Such varied pixels keep the stored picture large, which the test with
// the file size limit relies on.
QImage Picture()
{
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, (x * y) % 256, y % 256));
    return picture;
}

// Gives the bytes an ordinary save of the document yields, as the reference for a recovery copy,
// or an empty array when a step fails. QSaveFile puts the content under the final name only on
// commit(), so the file is read back after that.
QByteArray Saved_Bytes(const TDocument& document, const QString& file_name)
{
    QSaveFile file(file_name);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

// How a test ends the chance of a copy; the rows of the data functions carry it.
enum TEnding
{
    Autosave_Off,
    Undone,
    Saved
};

} // namespace

// Has to stand at global scope and ahead of the first addColumn<TEnding>(), which needs the type
// known to Qt's meta-type system.
Q_DECLARE_METATYPE(TEnding)

class TAutosaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_A_Modified_Document_Gets_Its_Copy_After_The_Interval();
    void Test_Steady_Editing_Gets_Its_Copy_Within_The_Interval();
    void Test_The_Clock_Stands_Still_While_Nothing_Changes();
    void Test_No_Copy_Is_Written_data();
    void Test_No_Copy_Is_Written();
    void Test_The_Copy_Goes_Once_The_Document_Is_At_Its_Saved_State_data();
    void Test_The_Copy_Goes_Once_The_Document_Is_At_Its_Saved_State();
    void Test_A_Copy_That_Cannot_Be_Written_Is_Told();

private:
    // The x position is 10 plus the number of items already on the page, so successive edits ask
    // for 10, 11, 12 and so on. Needs the page that init() adds and shows.
    void Edit() { d_session->Add_Item(QPointF(10 + d_session->Data().Get_Page(d_page)->data_items.size(), 10), 0); }

    // Declared in the order they are built: the store needs the home folder in place, and the
    // autosave is given plain pointers to the session and the store.
    std::unique_ptr<TTestHome> d_home;
    std::unique_ptr<TRecoveryStore> d_store;
    std::unique_ptr<TDocumentSession> d_session;
    std::unique_ptr<TAutosave> d_autosave;
    int d_page = -1;
};

// Qt Test calls this before each test function and each data row, so every run starts with a fresh
// home, store and document.
void TAutosaveTest::init()
{
    d_home = std::make_unique<TTestHome>();
    d_store = std::make_unique<TRecoveryStore>();
    d_session = std::make_unique<TDocumentSession>();
    d_page = d_session->Document().Add_Page(TPagePicture(Picture()));
    // An empty undo stack is a clean one: the added page belongs to the starting state, and a
    // single undo() in a test takes back just its edit.
    d_session->History()->clear();
    d_session->Set_File_Name(QDir::home().filePath(QStringLiteral("site.plotsheet")));
    d_session->Show_Page(d_page);
    d_autosave = std::make_unique<TAutosave>(d_session.get(), d_store.get());
    d_autosave->Set_Interval(interval);
}

// Tears down in the reverse order, so that the autosave is gone before the session and the store
// it points to.
void TAutosaveTest::cleanup()
{
    d_autosave.reset();
    d_session.reset();
    d_store.reset();
    d_home.reset();
}

void TAutosaveTest::Test_A_Modified_Document_Gets_Its_Copy_After_The_Interval()
{
    // The spy is set up ahead of the edits, so that it misses no signal.
    QSignalSpy written(d_autosave.get(), &TAutosave::Copy_Written);
    Edit();
    Edit();
    QVERIFY(written.wait(5000));
    // Two edits within one interval share one copy; the item count of 2 in the note below shows
    // that it holds both.
    QCOMPARE(written.count(), 1);
    QCOMPARE(File_Bytes(d_store->Own_File_Name()),
             Saved_Bytes(d_session->Document(), QDir::home().filePath(QStringLiteral("reference.plotsheet"))));
    // The note has the copy's name with another ending.
    QString note_path = d_store->Own_File_Name();
    note_path.replace(QLatin1String(".plotsheet"), QLatin1String(".note"));
    TRecoveryNote note;
    QString reason;
    QVERIFY2(TRecoveryNote::From_Json(File_Bytes(note_path), &note, &reason), qPrintable(reason));
    // The note names the user's document, not the recovery copy.
    QCOMPARE(note.document_path, d_session->File_Name());
    QCOMPARE(note.page_count, 1);
    QCOMPARE(note.item_count, 2);
}

// The clock runs from the first change on; one that started afresh at every
// change would never come to an end while the user works.
void TAutosaveTest::Test_Steady_Editing_Gets_Its_Copy_Within_The_Interval()
{
    QSignalSpy written(d_autosave.get(), &TAutosave::Copy_Written);
    QTimer editing;
    connect(&editing, &QTimer::timeout, this, &TAutosaveTest::Edit);
    // An edit every 10 ms against an interval of 40 ms: a clock restarted by each edit would let
    // the wait below run out.
    editing.start(interval / 4);
    QVERIFY(written.wait(5000));
}

void TAutosaveTest::Test_The_Clock_Stands_Still_While_Nothing_Changes()
{
    QSignalSpy written(d_autosave.get(), &TAutosave::Copy_Written);
    Edit();
    QVERIFY(written.wait(5000));
    // The document is still modified here, neither saved nor undone, yet 200 ms pass without a
    // second copy, because nothing changed since the first.
    QTest::qWait(quiet_wait);
    QCOMPARE(written.count(), 1);
    Edit();
    QVERIFY(written.wait(5000));
    QCOMPARE(written.count(), 2);
}

void TAutosaveTest::Test_No_Copy_Is_Written_data()
{
    QTest::addColumn<TEnding>("ending");
    QTest::newRow("autosave off") << Autosave_Off;
    QTest::newRow("changes undone within the interval") << Undone;
    QTest::newRow("changes saved within the interval") << Saved;
}

void TAutosaveTest::Test_No_Copy_Is_Written()
{
    QFETCH(TEnding, ending);
    QSignalSpy written(d_autosave.get(), &TAutosave::Copy_Written);
    QSignalSpy failed(d_autosave.get(), &TAutosave::Failed);
    if (ending == Autosave_Off)
        d_autosave->Set_Interval(0);
    Edit();
    // No event loop runs between the edit and its undoing or saving, so the interval cannot end in
    // between.
    if (ending == Undone)
        d_session->History()->undo();
    if (ending == Saved)
        d_session->Mark_Saved();
    // Unlike a plain sleep, qWait() keeps the event loop running, so a timer left going would fire
    // and be noticed.
    QTest::qWait(quiet_wait);
    QCOMPARE(written.count(), 0);
    // Without this check, a copy that was attempted but failed would pass as one not written.
    QCOMPARE(failed.count(), 0);
    QVERIFY(!QFile::exists(d_store->Own_File_Name()));
}

// There is no row for autosave off, since a copy has to be on disk first.
void TAutosaveTest::Test_The_Copy_Goes_Once_The_Document_Is_At_Its_Saved_State_data()
{
    QTest::addColumn<TEnding>("ending");
    QTest::newRow("undone") << Undone;
    QTest::newRow("saved") << Saved;
}

void TAutosaveTest::Test_The_Copy_Goes_Once_The_Document_Is_At_Its_Saved_State()
{
    QFETCH(TEnding, ending);
    QSignalSpy written(d_autosave.get(), &TAutosave::Copy_Written);
    Edit();
    QVERIFY(written.wait(5000));
    // Makes sure there is a file to remove; otherwise the last check could pass without any
    // removal.
    QVERIFY(QFile::exists(d_store->Own_File_Name()));
    if (ending == Undone)
        d_session->History()->undo();
    else
        d_session->Mark_Saved();
    // Checks again and again while events are handled, so the removal need not happen within the
    // call that ends the changes.
    QTRY_VERIFY(!QFile::exists(d_store->Own_File_Name()));
}

// As on a full disk.
void TAutosaveTest::Test_A_Copy_That_Cannot_Be_Written_Is_Told()
{
    QSignalSpy failed(d_autosave.get(), &TAutosave::Failed);
    // Set before the edit, so that it already holds when the interval ends and the copy is
    // written.
    const TFileSizeLimit limit(1024);
    Edit();
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("The recovery copy %1 cannot be written: Cannot write file: File too large")
                 .arg(d_store->Own_File_Name()));
}

QTEST_GUILESS_MAIN(TAutosaveTest)

#include "tst_autosave.moc"
