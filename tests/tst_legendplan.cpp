#include <cmath>
#include <vector>

#include <QSet>
#include <QtTest>

#include "legendplan.h"
#include "pdflayout.h"

// The plan of a report page's picture and legend, and of the pages the
// legend continues on, on frames of known size with rows whose texts wrap
// as a given number of pixels of text would: which rows each page holds, in
// how many columns, where the picture goes, and that every row stays within
// its page's frame.
class TLegendPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Plan_Places_Picture_Columns_And_Pages_data();
    void Test_Plan_Places_Picture_Columns_And_Pages();
    void Test_Legend_With_Headings_Goes_Below_In_One_Column_Under_Them_data();
    void Test_Legend_With_Headings_Goes_Below_In_One_Column_Under_Them();
};

namespace {

const int Row_Height = 50;
const int Line_Height = 25;

// A portrait page's frame is (91, 91)-(907, 1893), 817 x 1803 pixels; a
// landscape page's is 893 pixels tall from (181, 46).
TPdfLayout Layout_Of(const QRect& page)
{
    TPdfLayout layout(page, TPdfResolution(1));
    layout.Place_Footer(10, 4);
    return layout;
}

// A text of the given width in pixels broken into lines of the column's
// text width, which the marker's cell of a row's height narrows.
int Wrapped_Height(int text_width, int column_width)
{
    const int lines = int(std::ceil(double(text_width) / (column_width - Row_Height)));
    return qMax(Row_Height, lines * Line_Height);
}

} // namespace

void TLegendPlanTest::Test_Plan_Places_Picture_Columns_And_Pages_data()
{
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QSize>("picture_size");
    QTest::addColumn<QVector<int>>("text_widths");
    QTest::addColumn<QVector<int>>("rows_per_page");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<bool>("beside");

    const QRect portrait(QPoint(0, 0), QPoint(999, 1999));
    const QRect landscape(QPoint(0, 0), QPoint(1999, 999));
    QTest::newRow("no legend: the picture stays centred")
        << portrait << QSize(817, 400) << QVector<int>() << QVector<int>{0} << 1 << QRect(91, 792, 817, 401) << false;
    // 255 pixels a column: a row of 100 pixels of text stays one row tall.
    // Ten such rows are spread 4, 4 and 2 down the columns.
    QTest::newRow("short rows take three columns") << portrait << QSize(817, 400) << QVector<int>(10, 100)
                                                   << QVector<int>{10} << 3 << QRect(91, 91, 817, 400) << false;
    // 600 pixels wrap onto two lines in two columns and three in three.
    QTest::newRow("longer rows take two columns") << portrait << QSize(817, 400) << QVector<int>(10, 600)
                                                  << QVector<int>{10} << 2 << QRect(91, 91, 817, 400) << false;
    QTest::newRow("long rows keep one column") << portrait << QSize(817, 400) << QVector<int>(10, 2000)
                                               << QVector<int>{10} << 1 << QRect(91, 91, 817, 400) << false;
    // 30 rows in two columns need 750 pixels, which a picture of 1028 of the
    // 1200 pixels it could take leaves.
    QTest::newRow("picture shrinks for the whole legend")
        << portrait << QSize(817, 1200) << QVector<int>(30, 600) << QVector<int>{30} << 2 << QRect(150, 91, 699, 1028)
        << false;
    // 80 rows would need a picture narrower than 70 % of the frame: it keeps
    // its size and the rows go on.
    QTest::newRow("picture keeps 70 % of the width, the legend goes on")
        << portrait << QSize(817, 1200) << QVector<int>(80, 600) << QVector<int>{22, 58} << 2
        << QRect(91, 91, 817, 1200) << false;
    // Five rows of ten lines fit below the picture, the sixth would go on
    // alone; three of them go on instead.
    QTest::newRow("a continuation page takes three rows")
        << portrait << QSize(817, 400) << QVector<int>(6, 7670) << QVector<int>{3, 3} << 1 << QRect(91, 91, 817, 400)
        << false;
    QTest::newRow("a row taller than a frame has a page of its own")
        << portrait << QSize(817, 400) << QVector<int>{100, 70000, 100} << QVector<int>{1, 1, 1} << 1
        << QRect(91, 91, 817, 400) << false;
    QTest::newRow("a tall picture on a wide page has its legend beside it")
        << landscape << QSize(600, 1200) << QVector<int>(10, 100) << QVector<int>{10} << 3 << QRect(181, 46, 446, 893)
        << true;
}

void TLegendPlanTest::Test_Plan_Places_Picture_Columns_And_Pages()
{
    QFETCH(QRect, page);
    QFETCH(QSize, picture_size);
    QFETCH(QVector<int>, text_widths);
    QFETCH(QVector<int>, rows_per_page);
    QFETCH(int, columns);
    QFETCH(QRect, picture);
    QFETCH(bool, beside);

    const TPdfLayout layout = Layout_Of(page);
    const auto row_height = [&text_widths](int row, int width) { return Wrapped_Height(text_widths.at(row), width); };
    const TPicturePlan plan =
        TLegendPlan(layout, layout, Row_Height).Plan(picture_size, text_widths.size(), row_height);

    QCOMPARE(plan.picture, picture);
    QCOMPARE(plan.pages.front().columns, columns);
    QVector<int> placed;
    int next = 0;
    for (const TLegendPage& legend : plan.pages) {
        QCOMPARE(legend.first, next);
        placed << int(legend.rows.size());
        next += int(legend.rows.size());
        for (const QRect& row : legend.rows) {
            QVERIFY(layout.Frame().contains(row.topLeft()));
            QVERIFY(row.bottom() <= layout.Frame().bottom() || legend.rows.size() == 1);
        }
    }
    QCOMPARE(placed, rows_per_page);
    // The rows fill every column of the picture page.
    QSet<int> column_lefts;
    for (const QRect& row : plan.pages.front().rows) {
        QVERIFY(!row.intersects(plan.picture));
        QCOMPARE(row.left() > plan.picture.right(), beside);
        column_lefts << row.left();
    }
    QCOMPARE(column_lefts.size(), text_widths.isEmpty() ? 0 : columns);
}

void TLegendPlanTest::Test_Legend_With_Headings_Goes_Below_In_One_Column_Under_Them_data()
{
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QSize>("picture_size");
    QTest::addColumn<QVector<int>>("text_widths");
    QTest::addColumn<int>("page_count");

    const QRect portrait(QPoint(0, 0), QPoint(999, 1999));
    const QRect landscape(QPoint(0, 0), QPoint(1999, 999));
    // Rows that would take three columns without headings.
    QTest::newRow("short rows") << portrait << QSize(817, 400) << QVector<int>(10, 100) << 1;
    QTest::newRow("a tall picture on a wide page, the table beside it")
        << landscape << QSize(600, 1200) << QVector<int>(10, 100) << 1;
    QTest::newRow("rows that go on") << portrait << QSize(817, 1200) << QVector<int>(80, 600) << 3;
}

// Every page's rows start below the headings' band at the top of its
// legend, down one column beside the picture or below it.
void TLegendPlanTest::Test_Legend_With_Headings_Goes_Below_In_One_Column_Under_Them()
{
    QFETCH(QRect, page);
    QFETCH(QSize, picture_size);
    QFETCH(QVector<int>, text_widths);
    QFETCH(int, page_count);

    const int heading_height = 30;
    const TPdfLayout layout = Layout_Of(page);
    const auto row_height = [&text_widths](int row, int width) { return Wrapped_Height(text_widths.at(row), width); };
    const TPicturePlan plan =
        TLegendPlan(layout, layout, Row_Height, heading_height).Plan(picture_size, text_widths.size(), row_height);

    QCOMPARE(int(plan.pages.size()), page_count);
    int placed = 0;
    for (const TLegendPage& legend : plan.pages) {
        QCOMPARE(legend.columns, 1);
        QCOMPARE(legend.rows.front().top(), legend.area.top() + heading_height);
        for (const QRect& row : legend.rows) {
            QCOMPARE(row.left(), legend.area.left());
            QVERIFY(row.bottom() <= layout.Frame().bottom());
        }
        placed += int(legend.rows.size());
    }
    QCOMPARE(placed, text_widths.size());
    for (const QRect& row : plan.pages.front().rows)
        QVERIFY(!row.intersects(plan.picture));
}

QTEST_GUILESS_MAIN(TLegendPlanTest)
#include "tst_legendplan.moc"
