/*
 * Checks the page geometry of TPdfLayout on plain numbers, with no printer or font at hand. A test
 * builds a layout from a page rectangle and a resolution code, passes font heights to the Place_
 * methods where it needs them, and compares the edges and rectangles that come out. The Place_
 * calls work on one shared frame: the header and the title move its top down, the footer moves its
 * bottom up. Tests with a _data twin run once per row, and their QFETCH names and types must match
 * the columns declared there.
 */
#include <vector>

#include <QtTest>

#include "pdflayout.h"

// The report page layout as a function of the printer's page rectangle, the
// resolution code and the heights of the report fonts.
class TPdfLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Margins_And_Rule_End_Follow_The_Page_Rectangle_data();
    void Test_Margins_And_Rule_End_Follow_The_Page_Rectangle();
    void Test_Header_Slots_Take_Room_Only_For_The_Lines_Set_data();
    void Test_Header_Slots_Take_Room_Only_For_The_Lines_Set();
    void Test_Footer_Sits_On_The_Bottom_Margin();
    void Test_Resolution_Code_Gives_Dots_Rule_Width_And_Inset_data();
    void Test_Resolution_Code_Gives_Dots_Rule_Width_And_Inset();
    void Test_Picture_Is_Centred_Only_Beyond_Two_Pixels_Of_Slack_data();
    void Test_Picture_Is_Centred_Only_Beyond_Two_Pixels_Of_Slack();
    void Test_Title_Band_Takes_The_Top_Of_The_Frame();
};

namespace {

// QRect counts its corners in, so this page is 1000 x 2000 pixels although its last pixel is (999,
// 1999).
const QRect Example_Page(QPoint(0, 0), QPoint(999, 1999));

// Takes the last pixel on the right and bottom, where QRect's own constructor of four ints takes a
// width and a height. Mixing the two up shifts an expected edge without a compile error.
QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void TPdfLayoutTest::Test_Margins_And_Rule_End_Follow_The_Page_Rectangle_data()
{
    QTest::addColumn<QRect>("page_rect");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("rule_end");

    QTest::newRow("portrait 1000 x 2000") << Example_Page << 90 << 909 << 90 << 1909 << 908;
    // The margins keep their size and move with the page's origin: 10 + 90 = 100 on the left, 1009
    // - 90 = 919 on the right.
    QTest::newRow("shifted page") << Corners(10, 20, 1009, 2019) << 100 << 919 << 110 << 1929 << 918;
    // 9 % of the width and 4.5 % of the height, whatever the orientation;
    // the rules may end one pixel beyond the right margin.
    QTest::newRow("landscape 2000 x 1000") << Corners(0, 0, 1999, 999) << 180 << 1819 << 45 << 954 << 1820;
    // Margins that are not whole pixels are cut, not rounded: 9 % of 794 is 71.46 and gives 71,
    // 4.5 % of 1123 is 50.5 and gives 50. The right margin is then 793 - 71 = 722.
    QTest::newRow("A4 at 96 dpi") << QRect(0, 0, 794, 1123) << 71 << 722 << 50 << 1072 << 721;
}

void TPdfLayoutTest::Test_Margins_And_Rule_End_Follow_The_Page_Rectangle()
{
    QFETCH(QRect, page_rect);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, rule_end);

    const TPdfLayout layout(page_rect, TPdfResolution(1));
    QCOMPARE(layout.Left(), left);
    QCOMPARE(layout.Right(), right);
    QCOMPARE(layout.Top(), top);
    QCOMPARE(layout.Bottom(), bottom);
    QCOMPARE(layout.Rule_End(), rule_end);
}

void TPdfLayoutTest::Test_Header_Slots_Take_Room_Only_For_The_Lines_Set_data()
{
    QTest::addColumn<bool>("has_header_1");
    QTest::addColumn<bool>("has_header_2");
    QTest::addColumn<int>("second_header_top");
    QTest::addColumn<int>("header_rule");
    QTest::addColumn<QRect>("first_header_rect");
    QTest::addColumn<QRect>("second_header_rect");

    // Header font: line height 20, x-height 9; the top margin is 90.
    QTest::newRow("both lines") << true << true << 110 << 139 << Corners(90, 90, 909, 109)
                                << Corners(90, 110, 909, 138);
    // The last line set takes its line height and the x-height as a gap above the rule, 90 + 20 +
    // 9 = 119. With both lines set the first takes 20 alone, so the second starts at 110 and the
    // rule lies at 110 + 29 = 139.
    QTest::newRow("first line only") << true << false << 119 << 119 << Corners(90, 90, 909, 118)
                                     << Corners(90, 119, 909, 118);
    QTest::newRow("second line only, in the first slot")
        << false << true << 90 << 119 << Corners(90, 90, 909, 89) << Corners(90, 90, 909, 118);
    // Without lines the rule stays on the top margin. A rectangle whose bottom is one less than
    // its top, as here 89 under 90, is QRect's form of zero height.
    QTest::newRow("no lines") << false << false << 90 << 90 << Corners(90, 90, 909, 89) << Corners(90, 90, 909, 89);
}

void TPdfLayoutTest::Test_Header_Slots_Take_Room_Only_For_The_Lines_Set()
{
    QFETCH(bool, has_header_1);
    QFETCH(bool, has_header_2);
    QFETCH(int, second_header_top);
    QFETCH(int, header_rule);
    QFETCH(QRect, first_header_rect);
    QFETCH(QRect, second_header_rect);

    TPdfLayout layout(Example_Page, TPdfResolution(3));
    layout.Place_Header(20, 9, has_header_1, has_header_2);
    QCOMPARE(layout.Second_Header_Top(), second_header_top);
    QCOMPARE(layout.Header_Rule(), header_rule);
    // The rectangle of a line that is not set is left unchecked; its column only fills the row.
    if (has_header_1)
        QCOMPARE(layout.First_Header_Rect(), first_header_rect);
    if (has_header_2)
        QCOMPARE(layout.Second_Header_Rect(), second_header_rect);
    // The picture frame starts the inset below the header rule.
    QCOMPARE(layout.Frame().top(), header_rule + 3);
}

void TPdfLayoutTest::Test_Footer_Sits_On_The_Bottom_Margin()
{
    TPdfLayout layout(Example_Page, TPdfResolution(2));
    // The footer is 10 + 4 = 14 pixels high and ends just above the bottom margin at 1909: it
    // starts at 1909 - 14 = 1895, its last row is 1908 and its rule lies one pixel above it.
    layout.Place_Footer(10, 4);
    QCOMPARE(layout.Footer_Top(), 1895);
    QCOMPARE(layout.Footer_Rule(), 1894);
    QCOMPARE(layout.Footer_Rect(), Corners(90, 1895, 909, 1908));
    QCOMPARE(layout.Frame().bottom(), 1894 - 2);
}

void TPdfLayoutTest::Test_Resolution_Code_Gives_Dots_Rule_Width_And_Inset_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dots_per_inch");
    QTest::addColumn<int>("rule_width");

    // The dots per inch are the ones the settings panel names.
    QTest::newRow("96 DPI") << 1 << 96 << 1;
    QTest::newRow("180 DPI") << 2 << 180 << 2;
    QTest::newRow("276 DPI") << 3 << 276 << 2;
    QTest::newRow("372 DPI") << 4 << 372 << 3;
}

void TPdfLayoutTest::Test_Resolution_Code_Gives_Dots_Rule_Width_And_Inset()
{
    QFETCH(int, code);
    QFETCH(int, dots_per_inch);
    QFETCH(int, rule_width);

    TPdfLayout layout(Example_Page, TPdfResolution(code));
    // One header line puts the rule at 119 and the footer puts its own at 1894. The frame keeps
    // the inset from both, and from the left margin at 90 and the rule end at 908, so code 3 gives
    // (93, 122)-(905, 1891).
    layout.Place_Header(20, 9, true, false);
    layout.Place_Footer(10, 4);
    QCOMPARE(TPdfLayout::Dots_Per_Inch(TPdfResolution(code)), dots_per_inch);
    QCOMPARE(layout.Rule_Width(), rule_width);
    QCOMPARE(layout.Frame_Inset(), code);
    QCOMPARE(layout.Frame(), Corners(90 + code, 119 + code, 908 - code, 1894 - code));
}

void TPdfLayoutTest::Test_Picture_Is_Centred_Only_Beyond_Two_Pixels_Of_Slack_data()
{
    QTest::addColumn<QSize>("picture_size");
    QTest::addColumn<QRect>("picture_rect");

    // Frame (91, 91)-(907, 1893): 817 x 1803 pixels.
    QTest::newRow("exact fit") << QSize(817, 1803) << Corners(91, 91, 907, 1893);
    // Up to 2 pixels of slack the whole frame is returned, so the rectangle can be slightly larger
    // than the picture.
    QTest::newRow("2 pixels of slack stay") << QSize(815, 1801) << Corners(91, 91, 907, 1893);
    // Half the slack, cut to a whole pixel, comes off both sides: 3 / 2 = 1 gives rows 92 to 1892,
    // which is 1801 rows for a picture of 1800.
    QTest::newRow("3 pixels of height: one each side, one stays") << QSize(817, 1800) << Corners(91, 92, 907, 1892);
    // The slack is 1803 - 400 = 1403, so 701 comes off the top and the bottom: 91 + 701 = 792 and
    // 1893 - 701 = 1192.
    QTest::newRow("wide picture centred vertically") << QSize(817, 400) << Corners(91, 792, 907, 1192);
    QTest::newRow("tall picture centred horizontally") << QSize(300, 1803) << Corners(349, 91, 649, 1893);
}

void TPdfLayoutTest::Test_Picture_Is_Centred_Only_Beyond_Two_Pixels_Of_Slack()
{
    QFETCH(QSize, picture_size);
    QFETCH(QRect, picture_rect);

    TPdfLayout layout(Example_Page, TPdfResolution(1));
    layout.Place_Footer(10, 4);
    // Guards the premise of the rows: their numbers hold only for this frame. No header is placed,
    // so its top is the margin at 90 plus the inset of 1.
    QCOMPARE(layout.Frame(), Corners(91, 91, 907, 1893));
    QCOMPARE(layout.Picture_Rect(picture_size), picture_rect);
}

void TPdfLayoutTest::Test_Title_Band_Takes_The_Top_Of_The_Frame()
{
    TPdfLayout layout(Example_Page, TPdfResolution(1));
    layout.Place_Footer(10, 4);
    // The band takes 30 rows, 91 to 120, and the frame goes on at 121 with its other edges
    // unchanged.
    layout.Place_Title(30);
    QCOMPARE(layout.Title_Rect(), Corners(91, 91, 907, 120));
    QCOMPARE(layout.Frame(), Corners(91, 121, 907, 1893));
}

QTEST_GUILESS_MAIN(TPdfLayoutTest)
#include "tst_pdflayout.moc"
