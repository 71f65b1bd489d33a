// The pages of a PDF plan: counted, labelled and drawn at the resolution
// asked for, or at the highest one under the picture bound; a file that
// gives no pages is refused with its name and the reason; sources in
// several threads draw at once.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "fifowatchdog.h"
#include "imageloading.h"
#include "pagechoice.h"
#include "pdfbytes.h"
#include "pdfplans.h"
#include "pdfsource.h"
#include "phototools.h"

// The tests write their PDF files first and then open them through TPdfSource, whose constructor
// reports trouble through Failure() rather than by throwing. An empty failure text therefore
// stands for success throughout.
class TPdfSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Page_Is_Drawn_At_The_Resolution_Asked_For_data();
    void Test_Page_Is_Drawn_At_The_Resolution_Asked_For();
    void Test_Large_Page_Takes_The_Highest_Resolution_Under_The_Bound_data();
    void Test_Large_Page_Takes_The_Highest_Resolution_Under_The_Bound();
    void Test_Pages_Are_Counted_And_Labelled_data();
    void Test_Pages_Are_Counted_And_Labelled();
    void Test_A_File_Without_Pages_Is_Refused_With_Its_Name_data();
    void Test_A_File_Without_Pages_Is_Refused_With_Its_Name();
    void Test_Sources_In_Two_Threads_Draw_At_Once();

private:
    // Shared by the tests of this class and removed with the object. Rows that use the same file
    // name overwrite the file of the row before.
    QTemporaryDir d_folder;
};

namespace {

// Grey pixels between black and white, as antialiasing draws the edges.
int Grey_Pixels(const QImage& image)
{
    // The limits leave out near black and near white, so that small deviations in a filled area or
    // the paper do not count as an edge.
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int value = qGray(image.pixel(x, y));
            grey += value > 40 && value < 215;
        }
    return grey;
}

} // namespace

void TPdfSourceTest::Test_Page_Is_Drawn_At_The_Resolution_Asked_For_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("dpi");
    QTest::newRow("72 dpi") << 72 << 72;
    QTest::newRow("150 dpi") << 150 << 150;
    QTest::newRow("600 dpi") << 600 << 600;
    // Requests outside 72 to 600 dpi are moved to the nearer end, not refused.
    QTest::newRow("below the lowest") << 20 << 72;
    QTest::newRow("beyond the highest") << 2400 << 600;
}

void TPdfSourceTest::Test_Page_Is_Drawn_At_The_Resolution_Asked_For()
{
    QFETCH(int, asked);
    QFETCH(int, dpi);
    const TPdfSource source(Write_Plan(d_folder.filePath(QStringLiteral("Level 2.pdf")), 1));
    QCOMPARE(source.Failure(), QString());

    const TPdfRendering rendering = source.Render_Page(0, asked);
    QCOMPARE(rendering.failure, QString());
    // The rendering tells the resolution really used, which the size checks below rely on. The
    // page is 2 inches wide and 1 inch high, so 150 dpi gives about 300 x 150 pixels; one pixel of
    // rounding is allowed either way.
    QCOMPARE(rendering.dpi, dpi);
    QVERIFY(qAbs(rendering.image.width() - 2 * dpi) <= 1);
    QVERIFY(qAbs(rendering.image.height() - dpi) <= 1);
    const int inch = dpi;
    // The two samples are placed in fractions of an inch, so they hit the same spots at any
    // resolution: a black one near the top left corner and a white one in the right half. At 72
    // dpi they are pixels (9, 9) and (108, 9).
    QCOMPARE(qGray(rendering.image.pixel(inch / 8, inch / 8)), 0);
    QCOMPARE(qGray(rendering.image.pixel(inch * 3 / 2, inch / 8)), 255);
    // Edges drawn without antialiasing would give hardly any grey. The least number asked for
    // grows with the resolution because edges get longer in pixels: more than 18 at 72 dpi, more
    // than 150 at 600.
    QVERIFY(Grey_Pixels(rendering.image) > dpi / 4);
}

void TPdfSourceTest::Test_Large_Page_Takes_The_Highest_Resolution_Under_The_Bound_data()
{
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<int>("asked");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("dpi");

    const QSizeF a0(2384, 3370);
    QTest::newRow("A0 at 300 dpi, within") << a0 << 300 << max_image_pixels << 300;
    // At 416 dpi the page takes 13775 x 19472 pixels, at 417 it would take 13808 x 19518 and pass
    // the bound.
    QTest::newRow("A0 at 600 dpi") << a0 << 600 << max_image_pixels << 416;
    // A quarter of the pixels halves both sides, and so the resolution: 416 / 2 = 208.
    QTest::newRow("A0 at 600 dpi on a small machine") << a0 << 600 << max_image_pixels / 4 << 208;
    // The bound wins over the lowest resolution of 72 dpi: 100,000,000 pixels are 10,000 a side,
    // and over 200 inches that makes 50 dpi.
    QTest::newRow("a 200 inch square at 72 dpi") << QSizeF(14400, 14400) << 72 << qint64(100000000) << 50;
    // Sides are rounded up to whole pixels before they are multiplied. At 7 dpi the strip is 1 x
    // 973 pixels, at 8 dpi 1 x 1112 and beyond 1000; its bare area would allow far more.
    QTest::newRow("a strip of 1 x 10000 points") << QSizeF(1, 10000) << 600 << qint64(1000) << 7;
    // Zero means that no resolution will do, here and for a page without an area.
    QTest::newRow("too large even at 1 dpi") << QSizeF(1e7, 1e7) << 72 << max_image_pixels << 0;
    QTest::newRow("a page of no size") << QSizeF(0, 842) << 150 << max_image_pixels << 0;
}

// The answer keeps within the bound, and one more dpi would not.
void TPdfSourceTest::Test_Large_Page_Takes_The_Highest_Resolution_Under_The_Bound()
{
    QFETCH(QSizeF, points);
    QFETCH(int, asked);
    QFETCH(qint64, bound);
    QFETCH(int, dpi);
    QCOMPARE(Pdf_Render_Dpi(points, asked, bound), dpi);
    // Counts the pixels apart from the code under test, with sides rounded up. The factors are
    // made 64 bits wide before the product, which could overflow an int.
    const auto pixels = [&points](int resolution) {
        return qint64(std::ceil(points.width() * resolution / 72))
               * qint64(std::ceil(points.height() * resolution / 72));
    };
    // Only a resolution lowered by the bound has a next one worth checking. At the resolution
    // asked for the bound need not be reached, and at 0 there is nothing to draw.
    if (dpi > 0 && dpi < asked) {
        QVERIFY(pixels(dpi) <= bound);
        QVERIFY(pixels(dpi + 1) > bound);
    }
}

void TPdfSourceTest::Test_Pages_Are_Counted_And_Labelled_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("no labels") << Handmade_Pdf(3) << QStringList{"", "", ""}
                               << QStringList{"Level 2 p1", "Level 2 p2", "Level 2 p3"};
    // In a /Nums list the number before a label entry is the zero-based page it starts at. /P is
    // the prefix, /S /D asks for decimal numbers and /St sets the first one, so the two pages read
    // A-101 and A-102.
    QTest::newRow("sheet labels") << Handmade_Pdf(2, "<< /Nums [0 << /S /D /P (A-) /St 101 >>] >>")
                                  << QStringList{"A-101", "A-102"} << QStringList{"A-101", "A-102"};
    // A label that is a bare number does not name a page by itself, so the file's name goes before
    // it. The third page becomes "Level 2 p1" after its label 1, not p3 after its place in the
    // file.
    QTest::newRow("roman front pages, then numbers from 1")
        << Handmade_Pdf(3, "<< /Nums [0 << /S /r >> 2 << /S /D >>] >>") << QStringList{"i", "ii", "1"}
        << QStringList{"i", "ii", "Level 2 p1"};
}

void TPdfSourceTest::Test_Pages_Are_Counted_And_Labelled()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, names);
    // The base name is part of the expected page names and failure text, so it cannot be changed
    // here alone.
    const QString file_name = d_folder.filePath(QStringLiteral("Level 2.pdf"));
    QVERIFY(Write_File(file_name, pdf));

    const TPdfSource source(file_name);
    QCOMPARE(source.Failure(), QString());
    QCOMPARE(source.Page_Count(), labels.size());
    for (int index = 0; index < labels.size(); ++index) {
        QCOMPARE(source.Page_Label(index), labels.at(index));
        QCOMPARE(Page_Name(file_name, index, source.Page_Label(index)), names.at(index));
    }
    // Draws the last page, which shows that the index runs from 0 to the count less one. At 144
    // dpi a point is 2 pixels, so 400 x 200 pixels come from a page of 200 x 100 points.
    const TPdfRendering rendering = source.Render_Page(labels.size() - 1, 144);
    QCOMPARE(rendering.image.size(), QSize(400, 200));
    // An index equal to the count is the first one out of range. The message counts pages from 1:
    // with 3 pages, index 3 is told as page 4.
    QCOMPARE(source.Render_Page(labels.size(), 144).failure,
             QStringLiteral("Level 2.pdf has no page %1").arg(labels.size() + 1));
}

void TPdfSourceTest::Test_A_File_Without_Pages_Is_Refused_With_Its_Name_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("missing") << "missing"
                             << "plan.pdf does not exist";
    QTest::newRow("FIFO") << "fifo"
                          << "plan.pdf cannot be read";
    QTest::newRow("damaged") << "damaged"
                             << "plan.pdf is a damaged PDF";
    QTest::newRow("encrypted") << "encrypted"
                               << "plan.pdf is protected by a password";
    QTest::newRow("no pages") << "empty"
                              << "plan.pdf has no pages";
}

void TPdfSourceTest::Test_A_File_Without_Pages_Is_Refused_With_Its_Name()
{
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    // A folder of its own for every row, so that plan.pdf really is absent in the missing row and
    // no row finds another's file.
    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("plan.pdf"));
    // Stays null except in the FIFO row. Opening a FIFO for reading normally blocks until a writer
    // comes, so a source that simply opened the file could hang the test.
    std::unique_ptr<TFifoWatchdog> watchdog;
    if (kind == QLatin1String("fifo")) {
        watchdog = std::make_unique<TFifoWatchdog>(file_name);
        QVERIFY(watchdog->Made());
    } else if (kind == QLatin1String("damaged")) {
        // The catalogue refers to object 2 for its pages, but that object is absent, as are the
        // cross-reference table and the end of the file.
        QVERIFY(Write_File(file_name, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R\nendobj\ntrailer\n"));
    } else if (kind == QLatin1String("encrypted")) {
        if (!Has_Tool(QStringLiteral("qpdf")))
            QSKIP("qpdf is not installed");
        // The plain plan goes to a second name, so that only the encrypted one is at the path
        // opened below.
        QVERIFY(Write_Encrypted_Plan(folder.filePath(QStringLiteral("plain.pdf")), file_name));
    } else if (kind == QLatin1String("empty")) {
        // Unlike the damaged file this one can be read and just has an empty page list, hence a
        // reason of its own.
        QVERIFY(Write_File(file_name, Handmade_Pdf(0)));
    }

    const TPdfSource source(file_name);
    QCOMPARE(source.Failure(), failure);
    // A refused source can still be asked: it counts no pages and gives a null image.
    QCOMPARE(source.Page_Count(), 0);
    QVERIFY(source.Render_Page(0, 72).image.isNull());
    if (watchdog)
        QVERIFY(!watchdog->Fired());
}

// Each thread opens its own source of the same file, as the import's
// workers do, and draws every page; each picture is the one drawn alone.
void TPdfSourceTest::Test_Sources_In_Two_Threads_Draw_At_Once()
{
    const QString file_name = Write_Plan(d_folder.filePath(QStringLiteral("plans.pdf")), 4);
    QList<QImage> alone;
    {
        // The block ends this source before the threads start, so the reference pictures come from
        // a source that had the file to itself.
        const TPdfSource source(file_name);
        for (int index = 0; index < source.Page_Count(); ++index)
            alone << source.Render_Page(index, 200).image;
    }
    // One list for each thread, so the two never write to the same one and need no lock.
    QList<QImage> drawn[2];
    std::unique_ptr<QThread> threads[2];
    for (int thread = 0; thread < 2; ++thread) {
        // The capture binds a reference to this thread's list at once. Capturing the loop variable
        // by reference instead would leave the thread reading a counter that changes and then goes
        // out of scope.
        threads[thread].reset(QThread::create([&file_name, &pages = drawn[thread]] {
            const TPdfSource source(file_name);
            for (int index = 0; index < source.Page_Count(); ++index)
                pages << source.Render_Page(index, 200).image;
        }));
        threads[thread]->start();
    }
    // Waiting ends the threads' writes before the lists are read below. The limit of 60 seconds
    // turns a deadlock between the sources into a failed check.
    for (std::unique_ptr<QThread>& thread : threads)
        QVERIFY(thread->wait(60000));
    // Compares the number of pictures as well as their pixels, so a page skipped by a thread fails
    // too.
    QCOMPARE(drawn[0], alone);
    QCOMPARE(drawn[1], alone);
}

// Creates a full application object before the tests run, where the guiless variant would create
// only a QCoreApplication.
QTEST_MAIN(TPdfSourceTest)
#include "tst_pdfsource.moc"
