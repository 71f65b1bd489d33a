// The punch list in the PNG export, checked by its pixels: markers coloured
// by status in either style, the badge filled with its white ring, the check
// mark of a verified item, and today's pixels for the default style.
#include <memory>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "imageexport.h"
#include "itemfixture.h"
#include "markerstyle.h"
#include "progress.h"

namespace {

const QPointF Centre(60, 50);
// Marker size 37: the shape's radius is 16 pixels.
const int Radius = 16;

bool Near(const QColor& one, const QColor& other, int tolerance = 24)
{
    return std::abs(one.red() - other.red()) <= tolerance && std::abs(one.green() - other.green()) <= tolerance
           && std::abs(one.blue() - other.blue()) <= tolerance;
}

QString Describe(const QColor& color)
{
    return color.name();
}

} // namespace

class TPunchListExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Marker_Takes_The_Colour_Of_Its_Status_In_Either_Style_data();
    void Test_Marker_Takes_The_Colour_Of_Its_Status_In_Either_Style();
    void Test_Badge_Is_Filled_With_A_White_Ring_And_A_White_Number();
    void Test_Verified_Item_Shows_A_Check_Mark();
    void Test_The_Default_Style_Draws_An_Item_Of_Any_Status_As_Today_Except_Verified();
    void Test_Pointer_Is_Drawn_From_The_Marker_Edge_And_The_Page_Takes_It_In();

private:
    QImage Export(const TMarkerStyle& style, const QString& status, int border_type = Border_Ellipse,
                  const std::optional<QPointF>& pointer = std::nullopt);

    std::unique_ptr<QTemporaryDir> d_folder;
};

void TPunchListExportTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

void TPunchListExportTest::cleanup()
{
    d_folder.reset();
}

// A grey page of 120 x 100 with one item of value 1 at its centre, exported
// alone into a fresh folder.
QImage TPunchListExportTest::Export(const TMarkerStyle& style, const QString& status, int border_type,
                                    const std::optional<QPointF>& pointer)
{
    TDocument document;
    QImage picture(120, 100, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    const int page_id = document.Data().Add_Page(picture);
    TDataItem item = Make_Item(1, 1, QString(), border_type, Centre);
    item.status = status;
    item.pointer = pointer;
    document.Data().Insert_Item(page_id, 0, item);
    QTemporaryDir folder(d_folder->filePath(QStringLiteral("export-XXXXXX")));
    TQuietProgress progress;
    TImageExport(document, style, QString()).Run(folder.path(), {page_id}, progress);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    return files.size() == 1 ? QImage(folder.filePath(files.first())) : QImage();
}

void TPunchListExportTest::Test_Marker_Takes_The_Colour_Of_Its_Status_In_Either_Style_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("status_index");

    for (const int shape : {int(TItemShape::Outline), int(TItemShape::Badge)}) {
        const char* shape_name = shape == int(TItemShape::Outline) ? "outline" : "badge";
        QTest::addRow("%s, open", shape_name) << shape << "" << 0;
        QTest::addRow("%s, in progress", shape_name) << shape << "in_progress" << 1;
        QTest::addRow("%s, done", shape_name) << shape << "done" << 2;
        QTest::addRow("%s, unknown status as open", shape_name) << shape << "later" << 0;
    }
}

// The outline runs through the left edge of the circle, the badge fills it
// left of the number.
void TPunchListExportTest::Test_Marker_Takes_The_Colour_Of_Its_Status_In_Either_Style()
{
    QFETCH(int, shape);
    QFETCH(QString, status);
    QFETCH(int, status_index);

    TMarkerStyle style;
    style.item_colors = TItemColors::By_Status;
    style.item_shape = TItemShape(shape);
    const QImage page = Export(style, status);
    QVERIFY(!page.isNull());
    const QPoint probe = shape == int(TItemShape::Outline) ? (Centre + QPointF(-Radius, 0)).toPoint()
                                                           : (Centre + QPointF(-Radius / 2 - 2, -2)).toPoint();
    const QColor expected = style.status_colors[std::size_t(status_index)];
    QVERIFY2(Near(page.pixelColor(probe), expected),
             qPrintable(Describe(page.pixelColor(probe)) + " for " + Describe(expected)));
}

void TPunchListExportTest::Test_Badge_Is_Filled_With_A_White_Ring_And_A_White_Number()
{
    TMarkerStyle style;
    style.item_shape = TItemShape::Badge;
    const QImage page = Export(style, QString(), Border_Square);
    // One colour: the document's marker colour fills the badge.
    QVERIFY(Near(page.pixelColor((Centre + QPointF(-10, -10)).toPoint()), style.color, 2));
    QVERIFY(Near(page.pixelColor((Centre + QPointF(-Radius, 0)).toPoint()), Qt::white, 60));
    QVERIFY(Near(page.pixelColor((Centre + QPointF(0, -Radius - 4)).toPoint()), QColor(128, 128, 128), 2));
    int white_inside = 0;
    for (int x = -5; x <= 5; ++x)
        for (int y = -6; y <= 6; ++y)
            white_inside += Near(page.pixelColor((Centre + QPointF(x, y)).toPoint()), Qt::white, 30) ? 1 : 0;
    QVERIFY2(white_inside >= 10, qPrintable(QString::number(white_inside)));
}

// The tick lies in the marker's lower right corner, outside the number.
void TPunchListExportTest::Test_Verified_Item_Shows_A_Check_Mark()
{
    TMarkerStyle style;
    style.item_colors = TItemColors::By_Status;
    const QImage verified = Export(style, QStringLiteral("verified"));
    const QImage done = Export(style, QStringLiteral("done"));
    const QPoint tick = (Centre + QPointF(0.55 * Radius, 0.9 * Radius)).toPoint();
    QVERIFY2(Near(verified.pixelColor(tick), style.status_colors[3], 40),
             qPrintable(Describe(verified.pixelColor(tick))));
    QVERIFY(Near(done.pixelColor(tick), QColor(128, 128, 128), 40));
}

void TPunchListExportTest::Test_The_Default_Style_Draws_An_Item_Of_Any_Status_As_Today_Except_Verified()
{
    const QImage today = Export(TMarkerStyle(), QString());
    QCOMPARE(Export(TMarkerStyle(), QStringLiteral("done")), today);
    QCOMPARE(Export(TMarkerStyle(), QStringLiteral("in_progress")), today);
    QVERIFY(Export(TMarkerStyle(), QStringLiteral("verified")) != today);
}

// A pointer to the right of the picture widens the page by what it needs;
// the line runs in the marker's colour between the marker's edge and the
// dot, and nothing of it lies inside the marker.
void TPunchListExportTest::Test_Pointer_Is_Drawn_From_The_Marker_Edge_And_The_Page_Takes_It_In()
{
    TMarkerStyle style;
    style.item_colors = TItemColors::By_Status;
    const QPointF point(150, 50);
    const QImage page = Export(style, QStringLiteral("in_progress"), Border_None, point);
    const QColor color = style.status_colors[1];
    QVERIFY2(page.width() > 150 && page.width() < 165, qPrintable(QString::number(page.width())));
    QCOMPARE(page.height(), 100);
    QVERIFY(Near(page.pixelColor(point.toPoint()), color, 10));
    QVERIFY(Near(page.pixelColor(QPoint(110, 50)), color, 60));
    QVERIFY(Near(page.pixelColor(QPoint(90, 50)), color, 60));
    QVERIFY(Near(page.pixelColor(QPoint(110, 60)), QColor(128, 128, 128), 2));
    QVERIFY(Near(page.pixelColor((Centre + QPointF(Radius / 2, 0)).toPoint()), QColor(128, 128, 128), 8));
    QVERIFY(Near(page.pixelColor(QPoint(155, 80)), Qt::white, 2));
}

QTEST_MAIN(TPunchListExportTest)
#include "tst_punchlistexport.moc"
