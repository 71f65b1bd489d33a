#include <memory>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "document.h"
#include "filesizelimit.h"
#include "markerstyle.h"
#include "pdfexport.h"
#include "pdftools.h"
#include "progress.h"
#include "windowfixture.h"
#include "windowtest.h"

// The compact PDF report as the export writes it: its pictures are JPEGs of
// the report's quality, checked on the written file with qpdf and the poppler
// tools, and a failed or cancelled export leaves no file.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Pictures_Are_Jpegs_Of_The_Report_Quality_data();
    void Test_Pictures_Are_Jpegs_Of_The_Report_Quality();
    void Test_Failed_Or_Cancelled_Export_Leaves_No_File_data();
    void Test_Failed_Or_Cancelled_Export_Leaves_No_File();

private:
    void Add_Photo_Pages(int count, int items_per_page);
    TExportResult Export(const TPdfOptions& options, TProgress& progress);
    QString Pdf_Path() const { return d_folder->filePath(QStringLiteral("report.pdf")); }

    std::unique_ptr<TDocument> d_document;
};

namespace {

// The quantization tables of the JPEG: the bodies of its DQT segments up to
// the start of its scan, or empty bytes when it is not laid out as JPEG.
QByteArray Quantization_Tables(const QByteArray& jpeg)
{
    QByteArray tables;
    int position = 2;
    while (position + 4 <= jpeg.size() && uchar(jpeg.at(position)) == 0xff) {
        const uchar marker = uchar(jpeg.at(position + 1));
        const int length = uchar(jpeg.at(position + 2)) * 256 + uchar(jpeg.at(position + 3));
        if (marker == 0xda)
            return tables;
        if (marker == 0xdb)
            tables += jpeg.mid(position + 4, length - 2);
        position += 2 + length;
    }
    return QByteArray();
}

int Pdf_Page_Count(const QString& file)
{
    int exit_code = 0;
    const QString info = QString::fromUtf8(Run_Tool(QStringLiteral("pdfinfo"), {file}, &exit_code));
    return QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
        .match(info)
        .captured(1)
        .toInt();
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

// Noisy photo-like pages of alternating shapes with numbered items.
void TPlotboardTest::Add_Photo_Pages(int count, int items_per_page)
{
    QRandomGenerator random(11);
    for (int page = 0; page < count; ++page) {
        const QSize size = page % 2 == 0 ? QSize(640, 420) : QSize(360, 520);
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(int(random.bounded(70)), 70 + x % 110, 80 + int(random.bounded(130))));
        const int page_id = d_document->Data().Add_Page(image);
        for (int item = 0; item < items_per_page; ++item)
            Add_Item_To_Page(d_document->Data(), page_id,
                             Make_Item(page_id * 100 + item, item + 1, QStringLiteral("Valve %1").arg(item + 1),
                                       Border_Square, QPointF(30 + item * 23 % 300, 30 + item * 17 % 360)));
    }
}

// The document's pages in its order, its markers as a new document has them.
TExportResult TPlotboardTest::Export(const TPdfOptions& options, TProgress& progress)
{
    return TPdfExport(*d_document, TMarkerStyle(), options, QString())
        .Run(Pdf_Path(), d_document->Data().Get_Page_Ids(), progress);
}

void TPlotboardTest::Test_Pictures_Are_Jpegs_Of_The_Report_Quality_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("legend");
    QTest::addColumn<int>("orientation");

    QTest::newRow("one page") << 1 << 2 << 0 << 0;
    // The legends run on over pages without pictures.
    QTest::newRow("pages with long legends") << 3 << 1 << 1 << 2;
    QTest::newRow("landscape, finest resolution") << 2 << 4 << 0 << 1;
}

// Every picture is a JPEG with the quantization tables of Qt's JPEG at the
// report's quality, and the file passes qpdf's check and renders.
void TPlotboardTest::Test_Pictures_Are_Jpegs_Of_The_Report_Quality()
{
    QFETCH(int, pages);
    QFETCH(int, resolution);
    QFETCH(int, legend);
    QFETCH(int, orientation);

    Add_Photo_Pages(pages, legend == 0 ? 4 : 60);
    TPdfOptions options;
    options.pictures = TPdfPictures(1);
    options.resolution = TPdfResolution(resolution);
    options.legend = TPdfLegend(legend);
    options.orientation = TPdfOrientation(orientation);
    TQuietProgress progress;
    QCOMPARE(Export(options, progress).failures, QStringList());

    int exit_code = -1;
    const QByteArray check = Run_Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf_Path()}, &exit_code);
    QVERIFY2(exit_code == 0, check.constData());
    const QList<int> objects = Jpeg_Objects(Pdf_Path());
    QCOMPARE(objects.size(), pages);
    QImage grey(QSize(16, 16), QImage::Format_RGB32);
    grey.fill(Qt::gray);
    const QByteArray expected = Quantization_Tables(Qt_Jpeg(grey, 90));
    QVERIFY(!expected.isEmpty());
    QVERIFY(expected != Quantization_Tables(Qt_Jpeg(grey, 94)));
    for (const int object : objects) {
        const QByteArray stream =
            Run_Tool(QStringLiteral("qpdf"),
                     {QStringLiteral("--show-object=%1").arg(object), QStringLiteral("--raw-stream-data"), Pdf_Path()},
                     &exit_code);
        QVERIFY2(Quantization_Tables(stream) == expected, qPrintable(QString::number(object)));
    }
    const int page_count = Pdf_Page_Count(Pdf_Path());
    QVERIFY(page_count > (legend == 0 ? pages - 1 : pages));
    Run_Tool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-png"), Pdf_Path(), d_folder->filePath("page")},
        &exit_code);
    QCOMPARE(exit_code, 0);
    QCOMPARE(QDir(d_folder->path()).entryList({QStringLiteral("page*.png")}).size(), page_count);
}

void TPlotboardTest::Test_Failed_Or_Cancelled_Export_Leaves_No_File_data()
{
    QTest::addColumn<bool>("cancel");

    // The report is larger than the file may grow, which fails its write as
    // a full disk does.
    QTest::newRow("over the file size limit") << false;
    QTest::newRow("cancelled") << true;
}

void TPlotboardTest::Test_Failed_Or_Cancelled_Export_Leaves_No_File()
{
    QFETCH(bool, cancel);

    Add_Photo_Pages(2, 3);
    TPdfOptions options;
    options.pictures = TPdfPictures(1);
    // Cancelled once the first page is painted.
    TQuietProgress progress(cancel ? 1 : -1);
    TExportResult result;
    {
        const TFileSizeLimit limit(cancel ? -1 : 4096);
        result = Export(options, progress);
    }

    QCOMPARE(result.cancelled, cancel);
    QCOMPARE(result.pages_written, 0);
    if (cancel) {
        QCOMPARE(result.failures, QStringList());
    } else {
        QCOMPARE(result.failures.size(), 1);
        QVERIFY2(result.failures.first().contains(QStringLiteral("Only part of the report reached the file")),
                 qPrintable(result.failures.first()));
    }
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_compactpdf.moc"
