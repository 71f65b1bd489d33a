// The page view's marker layer, checked against what the view showed before
// it: a scene of one pixmap item per marker, its picture painted by the
// marker painter, with the caption as a child item, and below the markers'
// size a picture made smaller smoothly. The layer draws the same pixels at
// any zoom and scroll, also where only a part of the view is repainted; it finds the marker the scene found under a
// point; and it keeps the markers' order, data and texts when it drops removed ones.

#include <algorithm>
#include <vector>

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "data.h"
#include "markerlayer.h"
#include "markerpainter.h"

namespace {

const QSize Page_Size(400, 300);

TMarkerStyle Style(TItemLabel item_label)
{
    TMarkerStyle style;
    style.label_size = 32;
    style.color = QColor(250, 8, 50);
    style.item_label = item_label;
    return style;
}

TViewMarker Marker(int id, const QPointF& centre, const QString& text = QString(), int border_type = Border_Ellipse,
                   bool selected = false)
{
    TViewMarker marker;
    marker.id = id;
    marker.value = id;
    marker.text = text;
    marker.border_type = border_type;
    marker.centre = centre;
    marker.selected = selected;
    return marker;
}

// Overlapping, at whole and fractional places, selected or not, with texts
// short, long and far too long, an unknown outline and one beside the page.
std::vector<TViewMarker> Page_Markers()
{
    return {Marker(1, QPointF(40, 40)),
            Marker(2, QPointF(58.25, 47.5), QStringLiteral("Valve"), Border_Square, true),
            Marker(3, QPointF(70.75, 33.125), QString(), Border_Triangle),
            Marker(4, QPointF(150.5, 120), QStringLiteral("Crack in wall"), Border_Diamond),
            Marker(5, QPointF(160, 131.75), QString(), Border_None, true),
            Marker(6, QPointF(250.3, 200.7), QString(40, QLatin1Char('W')), 16),
            Marker(7, QPointF(390, 290), QStringLiteral("P7"), Border_Ellipse, true),
            Marker(8, QPointF(300, 60), QString(), Border_Square),
            Marker(9, QPointF(310.5, 75.5), QStringLiteral("Gate"), Border_Triangle)};
}

// A picture of gradients, so that every blend of a marker over it shows.
QPixmap Page_Picture()
{
    QImage picture(Page_Size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return QPixmap::fromImage(picture);
}

// A caption as the view showed it, a child of its marker's pixmap item.
class TCaptionItem : public QGraphicsItem
{
public:
    TCaptionItem(QGraphicsItem* parent, const QString& text, const QFont& font)
        : QGraphicsItem(parent),
          d_text(text),
          d_font(font),
          d_box(TMarkerPainter::Caption_Box(text, font))
    {}

    QRectF boundingRect() const override { return TMarkerPainter::Caption_Bounds(d_box); }
    QPainterPath shape() const override { return QPainterPath(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        TMarkerPainter::Paint_Caption(*painter, d_box, d_text, d_font);
    }

private:
    QString d_text;
    QFont d_font;
    QRectF d_box;
};

QGraphicsPixmapItem* Add_Background(QGraphicsScene& scene)
{
    QGraphicsPixmapItem* background = scene.addPixmap(Page_Picture());
    background->setTransformationMode(Qt::SmoothTransformation);
    background->setZValue(0);
    return background;
}

// The markers as one pixmap item each, the marker's id in its data slot 0.
// For a view that shows them smaller, each picture is made smaller smoothly
// and its item scaled back to the marker's size; a caption then follows its
// marker as an item of its own, drawn right after it.
// Shown smaller, a marker's picture is painted at the size it shows, in
// quarter-octave steps, as the layer paints it.
double Picture_Ratio(double zoom)
{
    return zoom < 1 ? std::pow(2.0, std::ceil(std::log2(zoom) * 4) / 4) : 1.0;
}

void Add_Pixmap_Items(QGraphicsScene& scene, const std::vector<TViewMarker>& markers, const TMarkerStyle& style,
                      double zoom = 1)
{
    const TMarkerPainter painter(style);
    const TMarkerPainter shown_painter(style, Picture_Ratio(zoom));
    const QSize size = style.Marker_Size();
    for (const TViewMarker& marker : markers) {
        const QImage picture = shown_painter.Marker_Picture(painter.Marker_Text(marker.value, marker.text),
                                                            marker.border_type, marker.selected);
        QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(picture));
        item->setTransformationMode(Qt::SmoothTransformation);
        item->setPos(marker.centre - QPointF(size.width() / 2, size.height() / 2));
        item->setZValue(1);
        item->setData(0, marker.id);
        if (style.item_label == TItemLabel::Number_And_Caption && !marker.text.isEmpty()) {
            auto* caption = new TCaptionItem(item, marker.text, painter.Caption_Font());
            caption->setPos(painter.Caption_Position(caption->boundingRect()));
        }
    }
}

TMarkerLayer* Add_Layer(QGraphicsScene& scene, const std::vector<TViewMarker>& markers, const TMarkerStyle& style)
{
    auto* layer = new TMarkerLayer(style);
    scene.addItem(layer);
    layer->setZValue(1);
    for (const TViewMarker& marker : markers)
        layer->Add(marker);
    return layer;
}

// A view as the page view sets it up, on the page and what lies beside it.
class TShownScene
{
public:
    TShownScene(QGraphicsScene& scene, double zoom, const QPoint& scroll) : d_view(&scene)
    {
        d_view.setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
        d_view.setSceneRect(QRectF(-40, -40, Page_Size.width() + 80, Page_Size.height() + 80));
        d_view.resize(320, 240);
        d_view.setTransform(QTransform::fromScale(zoom, zoom));
        d_view.show();
        d_view.horizontalScrollBar()->setValue(scroll.x());
        d_view.verticalScrollBar()->setValue(scroll.y());
    }

    // The part of the viewport drawn in its place, the rest left blank; the
    // viewport is sent a paint event for that part alone.
    QImage Drawn(const QRegion& part = QRegion()) const
    {
        QWidget* viewport = d_view.viewport();
        const QRegion drawn = part.isEmpty() ? QRegion(viewport->rect()) : part;
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        viewport->render(&image, drawn.boundingRect().topLeft(), drawn);
        return image;
    }

    // Where the scene's rectangle lies on the viewport, in whole pixels.
    QRect On_Viewport(const QRectF& scene_rect) const { return d_view.mapFromScene(scene_rect).boundingRect(); }

private:
    QGraphicsView d_view;
};

} // namespace

class TestMarkerLayer : public QObject
{
    Q_OBJECT

private slots:
    void Test_Markers_Look_As_Their_Pixmap_Items_Did_data();
    void Test_Markers_Look_As_Their_Pixmap_Items_Did();
    void Test_A_Part_Repainted_Looks_As_With_Pixmap_Items_data();
    void Test_A_Part_Repainted_Looks_As_With_Pixmap_Items();
    void Test_The_Marker_Under_A_Point_Is_The_Item_The_Scene_Found();
    void Test_Dropping_Removed_Markers_Keeps_Order_Data_And_Texts();
    void Test_A_Faded_Marker_Shows_A_Third_Of_Its_Difference_From_The_Page();
    void Test_A_Pointer_Is_Drawn_And_Found_By_Its_Dot();
};

void TestMarkerLayer::Test_Markers_Look_As_Their_Pixmap_Items_Did_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<bool>("captions");
    QTest::newRow("actual size") << 1.0 << QPoint(0, 0) << false;
    QTest::newRow("zoomed out to no whole scale") << 0.37 << QPoint(0, 0) << false;
    QTest::newRow("zoomed in and scrolled") << 2.5 << QPoint(150, 90) << false;
    QTest::newRow("captions, zoomed in a little") << 1.6 << QPoint(60, 40) << true;
    QTest::newRow("captions, zoomed out") << 0.61 << QPoint(0, 0) << true;
}

void TestMarkerLayer::Test_Markers_Look_As_Their_Pixmap_Items_Did()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(bool, captions);
    const TMarkerStyle style = Style(captions ? TItemLabel::Number_And_Caption : TItemLabel::Number_Or_Text);
    QGraphicsScene items_scene;
    Add_Background(items_scene);
    Add_Pixmap_Items(items_scene, Page_Markers(), style, zoom);
    QGraphicsScene layer_scene;
    Add_Background(layer_scene);
    Add_Layer(layer_scene, Page_Markers(), style);

    const QImage expected = TShownScene(items_scene, zoom, scroll).Drawn();
    const QImage drawn = TShownScene(layer_scene, zoom, scroll).Drawn();

    QCOMPARE(drawn, expected);
}

void TestMarkerLayer::Test_A_Part_Repainted_Looks_As_With_Pixmap_Items_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("side");
    QTest::newRow("right edge of a marker") << 1.0 << 8 << QPoint(1, 0);
    QTest::newRow("bottom edge of a marker at a fractional place") << 1.0 << 9 << QPoint(0, 1);
    QTest::newRow("zoomed out, left edge") << 0.37 << 5 << QPoint(-1, 0);
    QTest::newRow("zoomed in, top edge") << 2.5 << 3 << QPoint(0, -1);
    QTest::newRow("a caption's right edge") << 1.6 << 4 << QPoint(2, 0);
}

// The pixels just inside the side of a marker's square (or of its caption):
// one of them, and a strip along that side three pixels wide, are repainted
// alone. Qt 5.15 blends such a part of a
// scaled page otherwise than the whole, so the part is compared with the same
// part of the pixmap items.
void TestMarkerLayer::Test_A_Part_Repainted_Looks_As_With_Pixmap_Items()
{
    QFETCH(double, zoom);
    QFETCH(int, id);
    QFETCH(QPoint, side);
    const TMarkerStyle style = Style(TItemLabel::Number_And_Caption);
    QGraphicsScene items_scene;
    Add_Background(items_scene);
    Add_Pixmap_Items(items_scene, Page_Markers(), style, zoom);
    QGraphicsScene layer_scene;
    Add_Background(layer_scene);
    const TMarkerLayer* layer = Add_Layer(layer_scene, Page_Markers(), style);
    const QPointF centre = layer->Find(id)->centre;
    const QRectF marked = side.x() == 2 ? layer->Caption_Rect(id) : QRectF(centre - QPointF(18, 18), QSizeF(37, 37));
    const QPoint scroll = (centre * zoom - QPointF(100, 80)).toPoint();
    const TShownScene items_shown(items_scene, zoom, scroll);
    const TShownScene layer_shown(layer_scene, zoom, scroll);
    const QRect square = layer_shown.On_Viewport(marked);
    const QRect strip = side.x() > 0   ? QRect(square.right() - 2, square.top(), 3, square.height())
                        : side.x() < 0 ? QRect(square.left(), square.top(), 3, square.height())
                        : side.y() > 0 ? QRect(square.left(), square.bottom() - 2, square.width(), 3)
                                       : QRect(square.left(), square.top(), square.width(), 3);

    for (const QRegion& part : {QRegion(QRect(strip.center(), QSize(1, 1))), QRegion(strip)})
        QCOMPARE(layer_shown.Drawn(part), items_shown.Drawn(part));
}

// Where markers overlap, beside their edges and over captions.
void TestMarkerLayer::Test_The_Marker_Under_A_Point_Is_The_Item_The_Scene_Found()
{
    const TMarkerStyle style = Style(TItemLabel::Number_And_Caption);
    QGraphicsScene items_scene;
    const QGraphicsItem* background = Add_Background(items_scene);
    Add_Pixmap_Items(items_scene, Page_Markers(), style);
    QGraphicsScene layer_scene;
    const TMarkerLayer* layer = Add_Layer(layer_scene, Page_Markers(), style);

    int markers_found = 0;
    for (double y = 10; y < 220; y += 0.75) {
        for (double x = 10; x < 340; x += 0.75) {
            const QPointF point(x, y);
            const QGraphicsItem* item = items_scene.itemAt(point, QTransform());
            const int expected = item == nullptr || item == background ? -1 : item->data(0).toInt();
            const std::optional<TViewMarker> marker = layer->Marker_At(point);
            QCOMPARE(marker ? marker->id : -1, expected);
            markers_found += expected < 0 ? 0 : 1;
        }
    }
    QVERIFY(markers_found > 1000);
}

// Enough removed to drop them, and one text changed often enough to lay the
// texts anew.
void TestMarkerLayer::Test_Dropping_Removed_Markers_Keeps_Order_Data_And_Texts()
{
    TMarkerLayer layer(Style(TItemLabel::Number_Or_Text));
    const int count = 3000;
    for (int id = 1; id <= count; ++id)
        layer.Add(Marker(id, QPointF(id % 100, id / 100), id % 3 == 0 ? QStringLiteral("T%1").arg(id) : QString()));
    std::vector<int> kept;
    for (int id = 1; id <= count; ++id) {
        if (id % 4 == 0)
            kept.push_back(id);
        else
            layer.Remove(id);
    }
    for (int edit = 0; edit < 400; ++edit)
        layer.Set_Content(8, 8, QStringLiteral("Edit number %1 of a longer text").arg(edit), Border_Square);

    QCOMPARE(layer.Ids(), kept);
    QVERIFY(!layer.Contains(1) && !layer.Contains(2999));
    for (const int id : kept) {
        const std::optional<TViewMarker> marker = layer.Find(id);
        QVERIFY(marker.has_value());
        QCOMPARE(marker->centre, QPointF(id % 100, id / 100));
        const QString text = id == 8       ? QStringLiteral("Edit number 399 of a longer text")
                             : id % 3 == 0 ? QStringLiteral("T%1").arg(id)
                                           : QString();
        QCOMPARE(marker->text, text);
    }
    // The topmost of those left whose square holds the point.
    const QPointF point(52.5, 10.25);
    const auto holds = [&layer, point](int id) {
        const QPointF inside = point - layer.Find(id)->centre + QPointF(18, 18);
        return inside.x() >= 0 && inside.y() >= 0 && inside.x() < 37 && inside.y() < 37;
    };
    QCOMPARE(layer.Marker_At(point)->id, *std::find_if(kept.rbegin(), kept.rend(), holds));
}

// Faded alone or among others, and back as it was.
void TestMarkerLayer::Test_A_Faded_Marker_Shows_A_Third_Of_Its_Difference_From_The_Page()
{
    QGraphicsScene scene;
    Add_Background(scene);
    TMarkerLayer* layer =
        Add_Layer(scene, {Marker(1, QPointF(40, 40)), Marker(2, QPointF(120, 40))}, Style(TItemLabel::Number_Or_Text));
    TShownScene shown(scene, 1.0, QPoint(0, 0));
    const QImage page = [&]() {
        layer->setVisible(false);
        const QImage drawn = shown.Drawn();
        layer->setVisible(true);
        return drawn;
    }();
    const QImage normal = shown.Drawn();
    layer->Set_Faded(std::vector<int>{1});
    const QImage faded = shown.Drawn();
    QVERIFY(layer->Find(1)->faded && !layer->Find(2)->faded);
    const QPoint edge = shown.On_Viewport(QRectF(QPointF(40 - 16, 40), QSizeF(1, 1))).topLeft();
    const QPoint other = shown.On_Viewport(QRectF(QPointF(120 - 16, 40), QSizeF(1, 1))).topLeft();
    const QColor before = normal.pixelColor(edge);
    const QColor after = faded.pixelColor(edge);
    const QColor ground = page.pixelColor(edge);
    QVERIFY(before != ground);
    QVERIFY2(std::abs(after.red() - (ground.red() + 0.3 * (before.red() - ground.red()))) <= 3,
             qPrintable(QStringLiteral("%1 %2 %3").arg(before.name(), after.name(), ground.name())));
    QCOMPARE(faded.pixelColor(other), normal.pixelColor(other));
    layer->Set_Faded(std::vector<int>());
    QCOMPARE(shown.Drawn(), normal);
}

void TestMarkerLayer::Test_A_Pointer_Is_Drawn_And_Found_By_Its_Dot()
{
    QGraphicsScene scene;
    Add_Background(scene);
    TMarkerLayer* layer = Add_Layer(scene, {Marker(1, QPointF(40, 40))}, Style(TItemLabel::Number_Or_Text));
    TShownScene shown(scene, 1.0, QPoint(0, 0));
    const QImage before = shown.Drawn();
    layer->Set_Pointer(1, QPointF(150, 120));
    const QPoint dot = shown.On_Viewport(QRectF(QPointF(150, 120), QSizeF(1, 1))).topLeft();
    QCOMPARE(shown.Drawn().pixelColor(dot).rgb(), QColor(250, 8, 50).rgb());
    QVERIFY(before.pixelColor(dot) != QColor(250, 8, 50));
    QVERIFY(layer->Markers_Extent().contains(QPointF(153, 123)));
    QCOMPARE(layer->Pointer_At(QPointF(152, 121)), std::optional<int>(1));
    QCOMPARE(layer->Pointer_At(QPointF(40, 40)), std::optional<int>());
    layer->Set_Pointer(1, std::nullopt);
    QCOMPARE(shown.Drawn(), before);
}

QTEST_MAIN(TestMarkerLayer)
#include "tst_markerlayer.moc"
