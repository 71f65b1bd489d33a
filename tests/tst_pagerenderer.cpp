// The page renderer, checked by its pixels: a page with a picture is the
// picture enlarged with white to take in the markers beside it, those too
// far out for the pixel bound left out and counted, a page without one is the
// markers' extent, captions included, within the size a picture may have;
// the markers lie at their places in item order, scaled with the page or
// left out, selected where asked, and their rectangles are those of the
// page's pixels.

#include <algorithm>
#include <unordered_set>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "data.h"
#include "imageloading.h"
#include "markerpainter.h"
#include "pagerenderer.h"
#include "regioncount.h"

namespace {

// Label size 32, as a new document has it: 37 x 37 markers, half size 18.
TMarkerStyle Style(TItemLabel item_label = TItemLabel::Number_Or_Text)
{
    TMarkerStyle style;
    style.label_size = 32;
    style.color = QColor(250, 8, 50);
    style.item_label = item_label;
    return style;
}

QImage Plain_Picture(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TDataItem Item(int id, const QPointF& centre, const QString& text = QString(), int border_type = Border_Ellipse)
{
    TDataItem item;
    item.id = id;
    item.value = id;
    item.text = text;
    item.border_type = border_type;
    item.position = centre;
    return item;
}

TPageItem Page(const QImage& picture, const std::vector<TDataItem>& items)
{
    TPageItem page;
    page.id = 1;
    page.picture = TPagePicture(picture);
    page.data_items = items;
    return page;
}

bool Is_All(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

} // namespace

class TPageRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Page_Of_A_Picture_Takes_In_The_Markers_Beside_It_data();
    void Test_Page_Of_A_Picture_Takes_In_The_Markers_Beside_It();
    void Test_Marker_Beside_The_Picture_Is_Drawn_Whole();
    void Test_Page_Without_Picture_Covers_The_Markers_Within_The_Bound_data();
    void Test_Page_Without_Picture_Covers_The_Markers_Within_The_Bound();
    void Test_Page_With_Nothing_To_Draw_Gives_No_Picture_And_No_Failure();
    void Test_Markers_Lie_At_Their_Places_In_Item_Order_data();
    void Test_Markers_Lie_At_Their_Places_In_Item_Order();
    void Test_Caption_Shows_Only_In_The_Caption_Kind_data();
    void Test_Caption_Shows_Only_In_The_Caption_Kind();
    void Test_Extent_Without_Picture_Takes_In_The_Captions();
    void Test_Scaled_Page_Shows_The_Markers_Unless_Left_Out();
    void Test_Marker_Rects_Are_In_The_Pixels_Of_The_Page_data();
    void Test_Marker_Rects_Are_In_The_Pixels_Of_The_Page();
};

void TPageRendererTest::Test_Page_Of_A_Picture_Takes_In_The_Markers_Beside_It_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<QSize>("page_size");
    QTest::addColumn<QPoint>("picture_corner");
    QTest::addColumn<int>("left_out");

    // Markers of 37 pixels, their corners 18 up and left of the centre.
    QTest::newRow("on the picture") << QSize(64, 48) << QList<QPointF>{{30, 20}} << QSize(64, 48) << QPoint(0, 0) << 0;
    QTest::newRow("at the top left corner")
        << QSize(64, 48) << QList<QPointF>{{0, 0}} << QSize(82, 66) << QPoint(18, 18) << 0;
    QTest::newRow("at the bottom right corner of a photo")
        << QSize(1600, 1200) << QList<QPointF>{{1600, 1200}} << QSize(1619, 1219) << QPoint(0, 0) << 0;
    QTest::newRow("at the edge of the margin, half a pixel in")
        << QSize(64, 48) << QList<QPointF>{{-36.5, 20}} << QSize(119, 48) << QPoint(55, 0) << 0;
    QTest::newRow("stored further out, within the bound")
        << QSize(64, 48) << QList<QPointF>{{200, 5}} << QSize(219, 61) << QPoint(0, 13) << 0;
    QTest::newRow("stored far to the left")
        << QSize(64, 48) << QList<QPointF>{{-1e7, 5}} << QSize(64, 48) << QPoint(0, 0) << 1;
    QTest::newRow("stored far beyond the bottom right, one in the margin")
        << QSize(64, 48) << QList<QPointF>{{1e6, 1e6}, {-30, 10}} << QSize(112, 56) << QPoint(48, 8) << 1;
}

// The picture lies at its place on the page, drawn pixel for pixel, with
// white around it where the markers beside it need room.
void TPageRendererTest::Test_Page_Of_A_Picture_Takes_In_The_Markers_Beside_It()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPointF>, centres);
    QFETCH(QSize, page_size);
    QFETCH(QPoint, picture_corner);
    QFETCH(int, left_out);
    std::vector<TDataItem> items;
    for (const QPointF& centre : centres)
        items.push_back(Item(int(items.size()) + 1, centre));
    const TPageRenderer renderer(Page(Plain_Picture(size, Qt::green), items), Style());

    QString failure;
    const QImage page = renderer.Render_Page(&failure);

    QCOMPARE(failure, QString());
    QCOMPARE(page.size(), page_size);
    QCOMPARE(renderer.Page_Size(), page_size);
    QCOMPARE(renderer.Left_Out_Count(), left_out);
    QCOMPARE(int(renderer.Marker_Rects().size()), int(centres.size()) - left_out);
    // The corners and the centre of the picture, and the corners of the
    // page, where no marker covers them.
    const QRect picture(picture_corner, size);
    const std::vector<QRectF> markers = renderer.Marker_Rects();
    const auto uncovered = [&markers](const QPoint& point) {
        return std::none_of(markers.begin(), markers.end(), [point](const QRectF& marker) {
            return marker.contains(QPointF(point) + QPointF(0.5, 0.5));
        });
    };
    for (const QPoint& point :
         {picture.topLeft(), picture.topRight(), picture.bottomLeft(), picture.bottomRight(), picture.center()})
        if (uncovered(point))
            QCOMPARE(page.pixelColor(point), QColor(Qt::green));
    const QRect whole = page.rect();
    for (const QPoint& point : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()})
        if (uncovered(point) && !picture.contains(point))
            QCOMPARE(page.pixelColor(point), QColor(Qt::white));
}

// Beside the picture the marker is drawn whole, on white.
void TPageRendererTest::Test_Marker_Beside_The_Picture_Is_Drawn_Whole()
{
    const TPageRenderer renderer(Page(Plain_Picture(QSize(100, 80), Qt::green), {Item(1, QPointF(100, 40))}), Style());

    const QImage page = renderer.Render_Page();

    QCOMPARE(page.size(), QSize(119, 80));
    QCOMPARE(page.pixelColor(10, 10), QColor(Qt::green));
    QCOMPARE(page.pixelColor(99, 75), QColor(Qt::green));
    QCOMPARE(page.pixelColor(110, 75), QColor(Qt::white));
    const QColor left_outline = page.pixelColor(82 + 2, 22 + 17);
    QVERIFY(left_outline.red() > 200 && left_outline.green() < 60 && left_outline.blue() < 90);
    bool right_half_drawn = false;
    for (int x = 100; x < 119; ++x)
        right_half_drawn = right_half_drawn || page.pixelColor(x, 22 + 17).red() > 200;
    QVERIFY(right_half_drawn);
}

void TPageRendererTest::Test_Page_Without_Picture_Covers_The_Markers_Within_The_Bound_data()
{
    QTest::addColumn<QPointF>("far_centre");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("failure");

    QTest::newRow("near") << QPointF(300, 200) << QSize(237, 137) << QString();
    QTest::newRow("a million to the right and down")
        << QPointF(1e6, 1e6) << QSize(0, 0)
        << QStringLiteral("its markers span 999937 x 999937 pixels, more than the %1 a picture may have")
               .arg(Image_Pixel_Bound());
    QTest::newRow("beyond every integer")
        << QPointF(1e300, 5) << QSize(0, 0)
        << QStringLiteral("its markers span 1e+300 x 132 pixels, more than the %1 a picture may have")
               .arg(Image_Pixel_Bound());
}

void TPageRendererTest::Test_Page_Without_Picture_Covers_The_Markers_Within_The_Bound()
{
    QFETCH(QPointF, far_centre);
    QFETCH(QSize, size);
    QFETCH(QString, failure);
    const TPageRenderer renderer(Page(QImage(), {Item(1, QPointF(100, 100)), Item(2, far_centre)}), Style());

    QString reason;
    const QImage page = renderer.Render_Page(&reason);

    QCOMPARE(page.size(), size);
    QCOMPARE(page.isNull(), size.isEmpty());
    QCOMPARE(reason, failure);
}

// Such a page is passed over by the exports rather than written as a
// picture of no size.
void TPageRendererTest::Test_Page_With_Nothing_To_Draw_Gives_No_Picture_And_No_Failure()
{
    const TPageRenderer renderer(Page(QImage(), {}), Style());

    QString failure;
    QVERIFY(renderer.Render_Page(&failure).isNull());
    QCOMPARE(failure, QString());
    QCOMPARE(renderer.Page_Size(), QSize(0, 0));
    QVERIFY(Is_All(renderer.Render_Page(QSize(30, 20)), Qt::white));
    QVERIFY(renderer.Marker_Rects().empty());
}

void TPageRendererTest::Test_Markers_Lie_At_Their_Places_In_Item_Order_data()
{
    QTest::addColumn<int>("label_size");
    QTest::addColumn<bool>("first_selected");

    // Markers of 37 and of 38 pixels: the corner is half a marker in whole
    // pixels up and left of the centre.
    QTest::newRow("odd marker size") << 32 << false;
    QTest::newRow("even marker size, first marker selected") << 33 << true;
}

// Two overlapping markers over a picture: exactly the marker pictures drawn
// at their corners, the later item's over the earlier one's, and the
// selection box only where asked.
void TPageRendererTest::Test_Markers_Lie_At_Their_Places_In_Item_Order()
{
    QFETCH(int, label_size);
    QFETCH(bool, first_selected);
    TMarkerStyle style = Style();
    style.label_size = label_size;
    const std::vector<TDataItem> items = {Item(1, QPointF(40, 30), QStringLiteral("Valve"), Border_Square),
                                          Item(2, QPointF(50, 35), QString(), Border_Diamond)};
    const TPageRenderer renderer(Page(Plain_Picture(QSize(120, 90), Qt::darkCyan), items), style,
                                 first_selected ? std::unordered_set<int>{1} : std::unordered_set<int>());

    const TMarkerPainter painter(style);
    const int half = style.Marker_Size().width() / 2;
    QImage expected = Plain_Picture(QSize(120, 90), Qt::darkCyan);
    QPainter canvas(&expected);
    canvas.drawImage(QPoint(40 - half, 30 - half),
                     painter.Marker_Picture(QStringLiteral("Valve"), Border_Square, first_selected));
    canvas.drawImage(QPoint(50 - half, 35 - half), painter.Marker_Picture(QStringLiteral("2"), Border_Diamond, false));
    canvas.end();

    QCOMPARE(renderer.Render_Page(), expected);
}

void TPageRendererTest::Test_Caption_Shows_Only_In_The_Caption_Kind_data()
{
    QTest::addColumn<int>("item_label");
    QTest::addColumn<bool>("caption");

    QTest::newRow("number or text") << int(TItemLabel::Number_Or_Text) << false;
    QTest::newRow("number and caption") << int(TItemLabel::Number_And_Caption) << true;
}

void TPageRendererTest::Test_Caption_Shows_Only_In_The_Caption_Kind()
{
    QFETCH(int, item_label);
    QFETCH(bool, caption);
    const TPageRenderer renderer(Page(Plain_Picture(QSize(300, 200), Qt::blue),
                                      {Item(4, QPointF(100, 100), QStringLiteral("Valve"), Border_Square)}),
                                 Style(TItemLabel(item_label)));

    const QImage page = renderer.Render_Page();

    QCOMPARE(page.size(), QSize(300, 200));
    // Right of the marker's picture, which ends at x = 118.
    const TRegionCount beside = Count_Region(page, QRect(120, 92, 30, 16), Qt::blue);
    if (caption) {
        QVERIFY(beside.light > 100);
        QVERIFY(beside.dark > 5);
    } else {
        QCOMPARE(beside.changed, 0);
    }
}

// The page reaches from the marker's corner to the caption's far edge, and
// the two rectangles of marker and caption span exactly the page.
void TPageRendererTest::Test_Extent_Without_Picture_Takes_In_The_Captions()
{
    const TPageRenderer renderer(Page(QImage(), {Item(4, QPointF(100, 100), QStringLiteral("A long caption"))}),
                                 Style(TItemLabel::Number_And_Caption));

    const std::vector<QRectF> rects = renderer.Marker_Rects();
    QCOMPARE(int(rects.size()), 2);
    const QRectF extent = rects.at(0) | rects.at(1);
    QCOMPARE(extent.topLeft(), QPointF(0, 0));
    QVERIFY(extent.width() > 37 + 50);
    QCOMPARE(renderer.Page_Size(), QSize(int(extent.width()), int(extent.height())));
    const QImage page = renderer.Render_Page();
    QCOMPARE(page.size(), renderer.Page_Size());
    const TRegionCount caption = Count_Region(page, QRect(40, 0, 40, page.height()), Qt::white);
    QVERIFY(caption.dark > 5);
}

// Drawn at twice the page's size, with the markers or only the picture.
void TPageRendererTest::Test_Scaled_Page_Shows_The_Markers_Unless_Left_Out()
{
    const TPageRenderer renderer(
        Page(Plain_Picture(QSize(200, 100), Qt::green), {Item(1, QPointF(100, 50), QString(), Border_Square)}),
        Style());

    const QImage with_markers = renderer.Render_Page(QSize(400, 200));
    const QImage background = renderer.Render_Background(QSize(400, 200));

    QCOMPARE(with_markers.size(), QSize(400, 200));
    QCOMPARE(background.size(), QSize(400, 200));
    QVERIFY(Is_All(background, Qt::green));
    // The square's left edge, two pixels wide at x = 83 and 84 on the page.
    const QColor outline = with_markers.pixelColor(167, 100);
    QVERIFY2(outline.red() > 200 && outline.green() < 60, qPrintable(outline.name()));
    QCOMPARE(with_markers.pixelColor(20, 20), QColor(Qt::green));
}

void TPageRendererTest::Test_Marker_Rects_Are_In_The_Pixels_Of_The_Page_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second");

    // Without a picture the page starts at the markers' top left corner.
    QTest::newRow("on a picture") << true << QRectF(32, 22, 37, 37) << QRectF(181.5, 81.25, 37, 37);
    QTest::newRow("without a picture") << false << QRectF(0, 0, 37, 37) << QRectF(149.5, 59.25, 37, 37);
}

// From the topmost marker down, the later item first.
void TPageRendererTest::Test_Marker_Rects_Are_In_The_Pixels_Of_The_Page()
{
    QFETCH(bool, picture);
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    const QImage image = picture ? Plain_Picture(QSize(300, 200), Qt::green) : QImage();
    const TPageRenderer renderer(Page(image, {Item(1, QPointF(50, 40)), Item(2, QPointF(199.5, 99.25))}), Style());

    const std::vector<QRectF> rects = renderer.Marker_Rects();

    QCOMPARE(int(rects.size()), 2);
    QCOMPARE(rects.at(0), second);
    QCOMPARE(rects.at(1), first);
}

QTEST_MAIN(TPageRendererTest)
#include "tst_pagerenderer.moc"
