/*
 * Writes one report twice, through TPdfExport's Run and through its Print to a QPrinter that
 * writes PDF, and compares the two files with pdfinfo, pdftotext and pdftoppm. Page sizes and text
 * must be equal, the rendered pages alike within a small mean difference. The preview test goes
 * through the window instead: a timer reads the page count out of the modal dialog and closes it.
 * Add_Pages fills the pages for both from a fixed seed, and init and cleanup give every data row
 * its own folder and document.
 */
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "document.h"
#include "pagewidget.h"
#include "pdfexport.h"
#include "pdftools.h"
#include "progress.h"
#include "windowfixture.h"
#include "windowtest.h"

// The report printed: on QPrinter's PDF output its pages are the exported
// PDF's, page for page, in size, text and look, and File > Print Preview
// shows as many pages.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Printed_Pages_Are_The_Pdf_Pages_data();
    void Test_Printed_Pages_Are_The_Pdf_Pages();
    void Test_Print_Preview_Shows_The_Report_Pages();

private:
    // Pages of the given shapes, with as many items each.
    void Add_Pages(TData& data, const QList<QSize>& sizes, int items_per_page);

    // Filled by the printed pages test; the preview test puts its pages in the window's own data.
    std::unique_ptr<TDocument> d_document;
};

namespace {

QString Tool_Text(const QString& program, const QStringList& arguments)
{
    int exit_code = -1;
    return QString::fromUtf8(Run_Tool(program, arguments, &exit_code));
}

int Page_Count(const QString& file)
{
    // The multiline option lets ^ match at the start of the "Pages:" line, which is not pdfinfo's
    // first. Without a match the captured text is empty and toInt() gives 0, which the caller's
    // check for at least 2 pages turns down.
    return QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
        .match(Tool_Text(QStringLiteral("pdfinfo"), {file}))
        .captured(1)
        .toInt();
}

// Each page's size in points as pdfinfo gives it.
QStringList Page_Sizes(const QString& file, int pages)
{
    // With a page range pdfinfo prints a numbered line for each page, "Page 1 size: ...", and the
    // pattern below needs that number.
    const QString info = Tool_Text(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                               QStringLiteral("-l"), QString::number(pages), file});
    QStringList sizes;
    const QRegularExpression line(QStringLiteral("^Page\\s+\\d+ size:\\s*(.*)$"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(info); match.hasNext();)
        sizes << match.next().captured(1).trimmed();
    return sizes;
}

QImage Rendered_Page(const QString& file, int page)
{
    // The prefix comes from the file's name, so the two PDFs' pictures do not overwrite each
    // other. With -singlefile the result is prefix.png without a page number; the next page
    // replaces it, after this one has been read into memory.
    const QString prefix = file + QStringLiteral(".render");
    Tool_Text(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                                           QString::number(page), QStringLiteral("-l"), QString::number(page),
                                           QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the channels over the two pictures of one size.
double Mean_Difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // Three channels a pixel: one pixel off by 30 in each channel of a 10 x 10 picture gives 90 /
    // 300 = 0.3. Two null pictures give 0 / 0, not a number, which fails the caller's "difference
    // < 2" as well.
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

void TPlotboardTest::init()
{
    QVERIFY(Make_Folder());
    d_document = std::make_unique<TDocument>();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
    d_document.reset();
}

void TPlotboardTest::Add_Pages(TData& data, const QList<QSize>& sizes, int items_per_page)
{
    // The fixed seed gives the same pictures on every run. Green rises along x and blue along y,
    // so a turned or mirrored picture does not pass for the right one.
    QRandomGenerator random(7);
    for (const QSize& size : sizes) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(int(random.bounded(60)), 80 + x % 120, 90 + y % 100));
        const int page_id = data.Add_Page(image);
        // Ids stay unique over the pages while a page has at most 1000 items. Positions wrap
        // within x 20 to 319 and y 20 to 219: item 30 has 390 % 300 = 90 and 210 % 200 = 10, so it
        // lies at (110, 30).
        for (int item = 0; item < items_per_page; ++item)
            Add_Item_To_Page(data, page_id,
                             Make_Item(page_id * 1000 + item, item + 1, QStringLiteral("Valve %1").arg(item + 1),
                                       Border_Square, QPointF(20 + item * 13 % 300, 20 + item * 7 % 200)));
    }
}

void TPlotboardTest::Test_Printed_Pages_Are_The_Pdf_Pages_data()
{
    // The enums travel as ints, which QTest knows without a metatype declaration; the test casts
    // them back.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("legend");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("items_per_page");

    QTest::newRow("pages of each shape, turned as their pictures")
        << int(TPdfOrientation::Automatic) << int(TPdfLegend::None) << int(TPdfPictures::Lossless) << 3;
    // The legends go on over pages of their own.
    QTest::newRow("long legends") << int(TPdfOrientation::Portrait) << int(TPdfLegend::Below_Picture)
                                  << int(TPdfPictures::Lossless) << 150;
    QTest::newRow("compact pictures") << int(TPdfOrientation::Landscape) << int(TPdfLegend::Below_Picture)
                                      << int(TPdfPictures::Compact) << 6;
}

void TPlotboardTest::Test_Printed_Pages_Are_The_Pdf_Pages()
{
    QFETCH(int, orientation);
    QFETCH(int, legend);
    QFETCH(int, pictures);
    QFETCH(int, items_per_page);
    Add_Pages(d_document->Data(), {QSize(400, 300), QSize(300, 420)}, items_per_page);
    TPdfOptions options;
    options.orientation = TPdfOrientation(orientation);
    options.legend = TPdfLegend(legend);
    options.pictures = TPdfPictures(pictures);
    options.page_titles = true;
    options.header_1 = QStringLiteral("Site survey");
    const TPdfExport report(*d_document, TMarkerStyle(), options, QString());
    const QString exported = d_folder->filePath(QStringLiteral("exported.pdf"));
    const QString printed = d_folder->filePath(QStringLiteral("printed.pdf"));
    TQuietProgress progress;
    QCOMPARE(report.Run(exported, d_document->Data().Get_Page_Ids(), progress).failures, QStringList());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    TQuietProgress print_progress;
    const TExportResult result = report.Print(printer, d_document->Data().Get_Page_Ids(), print_progress);
    QCOMPARE(result.failures, QStringList());
    // This counts the document's two pages, not the PDF's, which may be more when legends go on;
    // the PDF's own count is read from the file below.
    QCOMPARE(result.pages_written, 2);

    const int pages = Page_Count(exported);
    QVERIFY(pages >= 2);
    QCOMPARE(Page_Count(printed), pages);
    QCOMPARE(Page_Sizes(printed, pages), Page_Sizes(exported, pages));
    QCOMPARE(Tool_Text(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")}),
             Tool_Text(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), exported, QStringLiteral("-")}));
    for (int page = 1; page <= pages; ++page) {
        const QImage exported_page = Rendered_Page(exported, page);
        const QImage printed_page = Rendered_Page(printed, page);
        // Mean_Difference reads both pictures over the first one's size, so unequal sizes have to
        // end the test here.
        QCOMPARE(printed_page.size(), exported_page.size());
        const double difference = Mean_Difference(printed_page, exported_page);
        QVERIFY2(difference < 2, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(difference)));
    }
}

// The preview's pages are counted once it shows them, then it is closed;
// its pages are those of the document's report.
void TPlotboardTest::Test_Print_Preview_Shows_The_Report_Pages()
{
    d_window = std::make_unique<TPlotboard>();
    Add_Pages(d_window->d_data, {QSize(400, 300), QSize(300, 420), QSize(300, 300)}, 2);
    for (const int page_id : d_window->d_data.Get_Page_Ids())
        d_window->d_page_widget->Add_Page_Entry(page_id);
    // Add_Pages writes straight to the data, so the entries and the action's state are set by
    // hand; trigger() does nothing on a disabled action.
    d_window->d_action_print_preview->setEnabled(true);
    // The preview paints its pages once it is shown, with the progress
    // dialog over it meanwhile.
    int shown_pages = -1;
    // The trigger below blocks in the dialog's event loop, so the timer has to run before it and
    // do the reading from inside.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&shown_pages]() {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // While the progress dialog is the active modal widget the cast gives null, and the next
        // tick tries again.
        if (!dialog || dialog->findChild<QPrintPreviewWidget*>()->pageCount() == 0)
            return;
        shown_pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    answer.start(20);
    d_window->d_action_print_preview->trigger();
    QCOMPARE(shown_pages, 3);
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_printreport.moc"
