#include <limits>

#include <QtTest>

#include "markerstyle.h"
#include "pdfreportsize.h"

// The estimate of a lossless report's bytes, on plain numbers: the pixels
// its pictures are drawn at and the share their compression keeps, its
// report pages and its legend rows.
class TPdfReportSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Pictures_Pages_And_Legend_Markers_Add_Their_Bytes();
    void Test_Reports_Fit_Only_Within_2_GiB_data();
    void Test_Reports_Fit_Only_Within_2_GiB();
    void Test_Fits_Up_To_The_Last_Offset_An_Int_Holds();
    void Test_A_Picture_Kept_As_PNG_Tells_Its_Share_data();
    void Test_A_Picture_Kept_As_PNG_Tells_Its_Share();
};

namespace {

const QSize Marker_Size = TMarkerStyle().Marker_Size();

// The bytes one document page adds to an empty estimate.
qint64 Page_Bytes(const QSize& picture_pixels, int report_pages, int legend_rows)
{
    TPdfReportSize size(Marker_Size);
    const qint64 empty = size.Bytes();
    size.Add_Page(picture_pixels, 1.0, report_pages, legend_rows);
    return size.Bytes() - empty;
}

} // namespace

// A pixel as the writer stores it, a marker's with its mask; a report page
// takes an allowance for its texts that a picture soon outweighs.
void TPdfReportSizeTest::Test_Pictures_Pages_And_Legend_Markers_Add_Their_Bytes()
{
    const qint64 page = Page_Bytes(QSize(1, 1), 1, 0);
    QCOMPARE(Page_Bytes(QSize(2515, 1886), 1, 0) - page, 3 * (2515LL * 1886 - 1));
    QCOMPARE(Page_Bytes(QSize(1, 1), 1, 10) - page, 10 * 4LL * Marker_Size.width() * Marker_Size.height());
    const qint64 report_page = Page_Bytes(QSize(1, 1), 2, 0) - page;
    QCOMPARE(Page_Bytes(QSize(1, 1), 5, 0) - page, 4 * report_page);
    QVERIFY(report_page > 0 && report_page < 3 * 1000 * 1000);
    QVERIFY(TPdfReportSize(Marker_Size).Bytes() > 0);
}

void TPdfReportSizeTest::Test_Reports_Fit_Only_Within_2_GiB_data()
{
    QTest::addColumn<QSize>("picture_pixels");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("legend_rows");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("fits");

    // 4000 x 3000 photos on landscape report pages at 372 and at 180 dpi.
    QTest::newRow("120 photos at 372 dpi") << QSize(3394, 2545) << 120 << 0 << 1.0 << false;
    QTest::newRow("120 photos at 180 dpi") << QSize(1641, 1231) << 120 << 0 << 1.0 << true;
    QTest::newRow("80 photos at 372 dpi") << QSize(3394, 2545) << 80 << 0 << 1.0 << true;
    QTest::newRow("80 photos at 372 dpi with long legends") << QSize(3394, 2545) << 80 << 400 << 1.0 << false;
    // Drawn at their own pixels rather than enlarged to 3394 x 2545.
    QTest::newRow("400 small pictures") << QSize(320, 240) << 400 << 0 << 1.0 << true;
    QTest::newRow("many pictures past 4 GiB") << QSize(8000, 8000) << 100000 << 0 << 1.0 << false;
    // Plans of lines, which compress to a few hundredths.
    QTest::newRow("300 plans at 372 dpi") << QSize(3394, 2545) << 300 << 0 << 0.05 << true;
}

void TPdfReportSizeTest::Test_Reports_Fit_Only_Within_2_GiB()
{
    QFETCH(QSize, picture_pixels);
    QFETCH(int, pages);
    QFETCH(int, legend_rows);
    QFETCH(double, share);
    QFETCH(bool, fits);

    TPdfReportSize size(Marker_Size);
    for (int page = 0; page < pages; ++page)
        size.Add_Page(picture_pixels, share, 1, legend_rows);
    QCOMPARE(size.Fits(), fits);
    QCOMPARE(size.Bytes() <= std::numeric_limits<int>::max(), fits);
}

// One pixel more passes the offset QPdfWriter can write.
void TPdfReportSizeTest::Test_Fits_Up_To_The_Last_Offset_An_Int_Holds()
{
    TPdfReportSize size(Marker_Size);
    size.Add_Page(QSize(1, 1), 1.0, 1, 0);
    const qint64 room = std::numeric_limits<int>::max() - size.Bytes();
    size.Add_Page(QSize(int(room / 3), 1), 1.0, 0, 0);
    QVERIFY(size.Fits());
    QVERIFY(size.Bytes() > std::numeric_limits<int>::max() - 3);
    size.Add_Page(QSize(1, 1), 1.0, 0, 0);
    QVERIFY(!size.Fits());
}

void TPdfReportSizeTest::Test_A_Picture_Kept_As_PNG_Tells_Its_Share_data()
{
    QTest::addColumn<QByteArray>("kept_bytes");
    QTest::addColumn<double>("share");

    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // 100 x 100 pixels are 30,000 raw bytes.
    QTest::newRow("a plan of lines") << png + QByteArray(592, 'p') << 0.03;
    QTest::newRow("a photo") << png + QByteArray(17992, 'p') << 0.9;
    QTest::newRow("a PNG larger than its pixels") << png + QByteArray(40000, 'p') << 1.0;
    QTest::newRow("a JPEG") << QByteArray("\xff\xd8\xff\xe0 and so on") << 1.0;
    QTest::newRow("not encoded yet") << QByteArray() << 1.0;
}

void TPdfReportSizeTest::Test_A_Picture_Kept_As_PNG_Tells_Its_Share()
{
    QFETCH(QByteArray, kept_bytes);
    QFETCH(double, share);
    QCOMPARE(TPdfReportSize::Kept_Share(kept_bytes, QSize(100, 100)), share);
}

QTEST_GUILESS_MAIN(TPdfReportSizeTest)
#include "tst_pdfreportsize.moc"
