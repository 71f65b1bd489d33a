// TDocumentOpen: a file that is no regular file is refused without waiting
// for it; every picture keeps the bytes read at the open, and only the first
// page's is decoded, so that a save right after decodes no other; a picture
// that cannot be shown is named in the warnings, with why, and kept as
// stored; a cancel ends the open as cancelled; neither the first page's
// decoding nor a save right after the open waits for the work the worker
// threads are busy with.
#include <atomic>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "documentopen.h"
#include "documentsave.h"
#include "fifowatchdog.h"
#include "picturecache.h"
#include "pngdata.h"
#include "progress.h"

namespace {

const QByteArray no_items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";

QImage Picture_Of_Seed(int seed)
{
    QImage image(31, 19, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) % 256, (y * 3 * seed) % 256, seed * 20));
    return image;
}

QByteArray Written_Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool Write_File(const QString& file_name, const QByteArray& bytes)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The document as the writer saves it, or nothing when it fails.
QByteArray Written(const TDocument& document, const QString& file_name)
{
    QSaveFile file(file_name);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

// Waits as the window's progress does, handling events until the watcher
// is told of the end, without running the awaited task itself as Qt 5.15's
// QFuture::waitForFinished may.
class TPollingProgress : public TQuietProgress
{
protected:
    void Wait(QFutureWatcherBase& watcher, const std::atomic<int>*) override
    {
        while (!watcher.isFinished()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
};

// Holds every thread of the global pool busy, as background decodings do,
// until Release; a task that waited too long gives up and is counted.
class TBusyWorkers
{
public:
    TBusyWorkers() : d_count(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int worker = 0; worker < d_count; ++worker)
            QThreadPool::globalInstance()->start([this]() {
                if (!d_released.tryAcquire(1, 5000))
                    ++d_gave_up;
            });
    }

    // Answers how many gave up before.
    int Release()
    {
        d_released.release(d_count);
        QThreadPool::globalInstance()->waitForDone();
        return d_gave_up;
    }

private:
    const int d_count;
    QSemaphore d_released;
    std::atomic<int> d_gave_up{0};
};

bool Is_Decoded(const TDocument& document, int page_id)
{
    return !TPictureCache::Instance().Find(document.Data().Get_Page_Picture(page_id).Key()).isNull();
}

} // namespace

class TDocumentOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_A_File_That_Is_No_Regular_File_Is_Refused_Without_Waiting_data();
    void Test_A_File_That_Is_No_Regular_File_Is_Refused_Without_Waiting();
    void Test_Only_The_First_Picture_Is_Decoded_And_A_Save_Decodes_No_Other();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Kept_As_Stored_data();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Kept_As_Stored();
    void Test_A_Cancel_Ends_The_Open_As_Cancelled();
    void Test_A_Save_Right_After_The_Open_Waits_For_No_Worker();
    void Test_The_First_Page_Is_Decoded_While_Every_Worker_Is_Busy();

private:
    std::unique_ptr<QTemporaryDir> d_folder;
};

void TDocumentOpenTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

void TDocumentOpenTest::cleanup()
{
    d_folder.reset();
}

void TDocumentOpenTest::Test_A_File_That_Is_No_Regular_File_Is_Refused_Without_Waiting_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("missing") << false;
    QTest::newRow("FIFO") << true;
}

void TDocumentOpenTest::Test_A_File_That_Is_No_Regular_File_Is_Refused_Without_Waiting()
{
    QFETCH(bool, fifo);
    const QString file_name = d_folder->filePath(QStringLiteral("site.plotsheet"));
    std::unique_ptr<TFifoWatchdog> watchdog;
    if (fifo) {
        watchdog = std::make_unique<TFifoWatchdog>(file_name);
        QVERIFY(watchdog->Made());
    }

    TDocument document;
    TQuietProgress progress;
    const TDocumentRead read = TDocumentOpen::Run(file_name, document, progress);

    QCOMPARE(read.end.kind, TFlowEnd::Failed);
    QCOMPARE(read.end.error, QStringLiteral("Cannot open file for reading"));
    QVERIFY(!read.past_settings);
    QCOMPARE(document.Data().Get_Page_Count(), 0);
    if (watchdog)
        QVERIFY(!watchdog->Fired());
}

// The saved file is the one opened, so it is written from the bytes kept.
void TDocumentOpenTest::Test_Only_The_First_Picture_Is_Decoded_And_A_Save_Decodes_No_Other()
{
    TDocument document;
    for (int seed = 1; seed <= 4; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    const QString file_name = d_folder->filePath(QStringLiteral("four.plotsheet"));
    const QByteArray original = Written(document, file_name);
    QVERIFY(!original.isEmpty());

    TDocument opened;
    TQuietProgress progress;
    QVERIFY(TDocumentOpen::Run(file_name, opened, progress).end.Is_Done());
    QVERIFY(Is_Decoded(opened, 1));
    QVERIFY(TDocumentSave::Run(opened, file_name, progress).Is_Done());

    QCOMPARE(File_Bytes(file_name), original);
    for (const int page_id : {2, 3, 4})
        QVERIFY(!Is_Decoded(opened, page_id));
}

void TDocumentOpenTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Kept_As_Stored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("failure");
    QByteArray damaged = Written_Png(Picture_Of_Seed(4));
    damaged[damaged.indexOf("IDAT") + 8] = '\x7f';
    QTest::newRow("over the pixel bound") << Png_Claiming(17000, 16000) << "too large to show: 17000 x 16000";
    QTest::newRow("not a picture") << QByteArray("not an image at all") << "not a picture";
    QTest::newRow("damaged") << damaged << "damaged picture";
}

// The picture is the first page's, decoded at the open, and its page has
// items, which stay in the document and its file.
void TDocumentOpenTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Kept_As_Stored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, failure);
    const QByteArray items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"><Item>"
                             "<Id>1</Id><Value>3</Value><Text></Text><Border_Type>1</Border_Type><Position>2.00,"
                             "3.00</Position></Item></Plotboard_Data>";
    const QByteArray file_bytes = Header(32, "#ff0000", "", "") + Int32(2) + Block("Plan") + Block(bytes) + Block(items)
                                  + Block("Photo") + Block(Written_Png(Picture_Of_Seed(5))) + Block(no_items);
    const QString file_name = d_folder->filePath(QStringLiteral("kept.plotsheet"));
    QVERIFY(Write_File(file_name, file_bytes));

    TDocument opened;
    TQuietProgress progress;
    const TDocumentRead read = TDocumentOpen::Run(file_name, opened, progress);

    QVERIFY(read.end.Is_Done());
    QCOMPARE(read.warnings,
             QStringList({QStringLiteral("The picture of page 1, \"Plan\", cannot be shown (%1); it is kept as stored.")
                              .arg(failure)}));
    QVERIFY(opened.Data().Get_Page_Image(1).isNull());
    QCOMPARE(opened.Get_Item(1, 1).value, 3);
    const QString saved_file = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    QVERIFY(TDocumentSave::Run(opened, saved_file, progress).Is_Done());
    QCOMPARE(File_Bytes(saved_file), file_bytes);
}

void TDocumentOpenTest::Test_A_Cancel_Ends_The_Open_As_Cancelled()
{
    TDocument document;
    for (int seed = 1; seed <= 3; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    const QString file_name = d_folder->filePath(QStringLiteral("three.plotsheet"));
    QVERIFY(!Written(document, file_name).isEmpty());

    TDocument opened;
    TQuietProgress progress(1);
    const TDocumentRead read = TDocumentOpen::Run(file_name, opened, progress);

    QCOMPARE(read.end.kind, TFlowEnd::Cancelled);
    QVERIFY(read.end.error.isEmpty());
    QVERIFY(read.warnings.isEmpty());
}

// Every worker thread is held busy, as by decodings, until the save is done;
// a save queued behind them would wait until they gave up.
void TDocumentOpenTest::Test_A_Save_Right_After_The_Open_Waits_For_No_Worker()
{
    TDocument document;
    for (int seed = 1; seed <= 3; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    const QString file_name = d_folder->filePath(QStringLiteral("three.plotsheet"));
    const QByteArray original = Written(document, file_name);
    TDocument opened;
    TQuietProgress open_progress;
    QVERIFY(TDocumentOpen::Run(file_name, opened, open_progress).end.Is_Done());

    TBusyWorkers workers;
    const QString saved_file = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    TPollingProgress progress;
    const bool saved = TDocumentSave::Run(opened, saved_file, progress).Is_Done();

    QCOMPARE(workers.Release(), 0);
    QVERIFY(saved);
    QCOMPARE(File_Bytes(saved_file), original);
}

void TDocumentOpenTest::Test_The_First_Page_Is_Decoded_While_Every_Worker_Is_Busy()
{
    TDocument document;
    for (int seed = 1; seed <= 2; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    const QString file_name = d_folder->filePath(QStringLiteral("two.plotsheet"));
    QVERIFY(!Written(document, file_name).isEmpty());

    TBusyWorkers workers;
    TDocument opened;
    TPollingProgress progress;
    const bool read = TDocumentOpen::Run(file_name, opened, progress).end.Is_Done();
    const bool decoded = Is_Decoded(opened, 1);

    QCOMPARE(workers.Release(), 0);
    QVERIFY(read);
    QVERIFY(decoded);
    QCOMPARE(opened.Data().Get_Page_Image(1), Picture_Of_Seed(1));
}

QTEST_MAIN(TDocumentOpenTest)
#include "tst_documentopen.moc"
