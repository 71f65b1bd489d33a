// Marker pictures of the page view, checked by their pixels: size, ground,
// outlines, selection box, text placement and text fitting. The checks look
// at geometry and colour only, so they hold whatever face Qt substitutes for
// the marker font.

#include <cmath>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include "data.h"
#include "displaywidget.h"

namespace {

const QColor Marker_Colour(250, 8, 50);

// Label size 32 as a new document has it: 37 x 37 pictures, 13 pt font.
const int Label_Size = 32;
const int Font_Size = 13;
const int Picture_Size = Label_Size + 5;
const int Text_Width = Picture_Size - 5;
const QRect Text_Box(2, 2, 32, 32);

bool Is_Colour(QRgb pixel, const QColor& colour)
{
    return qAlpha(pixel) >= 128 && std::abs(qRed(pixel) - colour.red()) <= 16
           && std::abs(qGreen(pixel) - colour.green()) <= 16 && std::abs(qBlue(pixel) - colour.blue()) <= 16;
}

// The nearly transparent white the picture starts with; the shapes are filled
// with it once more.
bool Is_Ground(QRgb pixel)
{
    return qAlpha(pixel) <= 2 && qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

int Lowest_Alpha(const QImage& picture)
{
    int lowest = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lowest = qMin(lowest, qAlpha(picture.pixel(x, y)));
    return lowest;
}

// Bounding box of everything painted over the ground.
QRect Ink_Box(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!Is_Ground(picture.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of the pixels in which two pictures of one size differ.
QRect Difference_Box(const QImage& first, const QImage& second)
{
    QRect box;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Width of a text in the bold marker font at a point size, measured on a
// pixmap as the marker painter measures it.
int Measured_Width(const QString& text, int point_size)
{
    QPixmap canvas(1, 1);
    QPainter painter(&canvas);
    painter.setFont(QFont(QStringLiteral("Arial"), point_size, QFont::Bold, false));
    return painter.boundingRect(QRect(), 0, text).width();
}

double Fitting_Scale(const QString& text)
{
    return 0.67 * Text_Width / Measured_Width(text, Font_Size);
}

} // namespace

class TestMarkerPainting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Picture_Is_Label_Size_Plus_Five_Without_Transparent_Pixel_data();
    void Test_Picture_Is_Label_Size_Plus_Five_Without_Transparent_Pixel();
    void Test_Outline_Lies_Where_Its_Shape_Is_data();
    void Test_Outline_Lies_Where_Its_Shape_Is();
    void Test_No_Outline_For_No_Border_Or_Unknown_Type_data();
    void Test_No_Outline_For_No_Border_Or_Unknown_Type();
    void Test_Outline_Takes_The_Marker_Colour();
    void Test_Selection_Box_Lies_Under_The_Outline();
    void Test_Fitting_Text_Is_Centred_At_Full_Size();
    void Test_Triangle_Text_Sits_In_The_Lower_Box();
    void Test_Too_Wide_Text_Is_Drawn_Smaller_And_Uncut();
    void Test_Text_That_Does_Not_Fit_Leaves_The_Number_data();
    void Test_Text_That_Does_Not_Fit_Leaves_The_Number();
    void Test_Marker_Without_Text_Shows_Its_Value_data();
    void Test_Marker_Without_Text_Shows_Its_Value();
    void Test_Cleared_Text_Shows_The_Value_Again();

private:
    int Create(const QString& text, int border_type, int value = 0);
    QImage Picture_Of(int id) const;

    TDisplayWidget* d_view = nullptr;
    int d_next_id = 1;
};

void TestMarkerPainting::init()
{
    d_view = new TDisplayWidget(nullptr);
    d_view->Set_Label_Size(Label_Size);
    d_view->Set_Label_Color(Marker_Colour);
}

void TestMarkerPainting::cleanup()
{
    delete d_view;
    d_view = nullptr;
}

// The marker's id.
int TestMarkerPainting::Create(const QString& text, int border_type, int value)
{
    const int id = d_next_id++;
    const bool created = d_view->Create_Item(id, value, text, border_type);
    Q_ASSERT(created);
    return id;
}

QImage TestMarkerPainting::Picture_Of(int id) const
{
    return d_view->Get_Item_Picture(id).convertToFormat(QImage::Format_ARGB32);
}

void TestMarkerPainting::Test_Picture_Is_Label_Size_Plus_Five_Without_Transparent_Pixel_data()
{
    QTest::addColumn<int>("label_size");
    QTest::addColumn<int>("border_type");
    QTest::addColumn<bool>("selected");
    QTest::newRow("smallest, diamond, selected") << 16 << int(Border_Diamond) << true;
    QTest::newRow("default, no border") << 32 << int(Border_None) << false;
    QTest::newRow("default, square, selected") << 32 << int(Border_Square) << true;
    QTest::newRow("largest, triangle") << 128 << int(Border_Triangle) << false;
}

void TestMarkerPainting::Test_Picture_Is_Label_Size_Plus_Five_Without_Transparent_Pixel()
{
    QFETCH(int, label_size);
    QFETCH(int, border_type);
    QFETCH(bool, selected);
    d_view->Set_Label_Size(label_size);
    const int marker = Create(QStringLiteral("12345"), border_type);
    if (selected)
        d_view->Select_Items({marker}, false);

    const QImage picture = Picture_Of(marker);
    QCOMPARE(picture.size(), QSize(label_size + 5, label_size + 5));
    QVERIFY(Lowest_Alpha(picture) >= 1);
}

void TestMarkerPainting::Test_Outline_Lies_Where_Its_Shape_Is_data()
{
    QTest::addColumn<int>("border_type");
    QTest::addColumn<QVector<QPoint>>("outline");
    QTest::addColumn<QVector<QPoint>>("ground");
    // Square and ellipse in (2, 2, 31, 31); the polygons have their apex at
    // (18, 2); pen width 2.
    QTest::newRow("square") << int(Border_Square)
                            << QVector<QPoint>{{1, 18}, {2, 18}, {33, 18}, {18, 2}, {18, 33}, {2, 2}}
                            << QVector<QPoint>{{18, 18}, {5, 5}, {0, 18}, {34, 18}, {18, 34}};
    QTest::newRow("ellipse") << int(Border_Ellipse) << QVector<QPoint>{{2, 17}, {32, 17}, {17, 2}, {17, 32}}
                             << QVector<QPoint>{{18, 18}, {2, 2}, {33, 33}, {0, 17}};
    QTest::newRow("triangle") << int(Border_Triangle) << QVector<QPoint>{{2, 26}, {33, 26}, {18, 33}, {9, 10}, {26, 10}}
                              << QVector<QPoint>{{18, 18}, {9, 25}, {2, 2}, {34, 2}};
    QTest::newRow("diamond") << int(Border_Diamond) << QVector<QPoint>{{9, 10}, {26, 10}, {9, 25}, {26, 25}}
                             << QVector<QPoint>{{18, 18}, {2, 26}, {2, 2}, {18, 35}};
}

void TestMarkerPainting::Test_Outline_Lies_Where_Its_Shape_Is()
{
    QFETCH(int, border_type);
    QFETCH(QVector<QPoint>, outline);
    QFETCH(QVector<QPoint>, ground);
    // A blank is a text that paints nothing, so only the outline shows.
    const QImage picture = Picture_Of(Create(QStringLiteral(" "), border_type));

    for (const QPoint& point : outline)
        QVERIFY2(Is_Colour(picture.pixel(point), Marker_Colour),
                 qPrintable(QStringLiteral("no outline at (%1, %2)").arg(point.x()).arg(point.y())));
    for (const QPoint& point : ground)
        QVERIFY2(Is_Ground(picture.pixel(point)),
                 qPrintable(QStringLiteral("painted at (%1, %2)").arg(point.x()).arg(point.y())));
}

void TestMarkerPainting::Test_No_Outline_For_No_Border_Or_Unknown_Type_data()
{
    QTest::addColumn<int>("border_type");
    QTest::newRow("no border") << int(Border_None);
    QTest::newRow("unknown type 3") << 3;
    QTest::newRow("unknown type 16") << 16;
}

void TestMarkerPainting::Test_No_Outline_For_No_Border_Or_Unknown_Type()
{
    QFETCH(int, border_type);
    const QImage blank = Picture_Of(Create(QStringLiteral(" "), border_type));
    QVERIFY(Ink_Box(blank).isNull());

    const QImage with_text = Picture_Of(Create(QStringLiteral("7"), border_type));
    QVERIFY(Text_Box.contains(Ink_Box(with_text)));
}

void TestMarkerPainting::Test_Outline_Takes_The_Marker_Colour()
{
    const QColor green(20, 160, 40);
    const int marker = Create(QStringLiteral(" "), Border_Square);
    d_view->Set_Label_Color(green);

    const QImage picture = Picture_Of(marker);
    QVERIFY(Is_Colour(picture.pixel(2, 18), green));
    QVERIFY(Is_Ground(picture.pixel(18, 18)));
}

void TestMarkerPainting::Test_Selection_Box_Lies_Under_The_Outline()
{
    const int marker = Create(QStringLiteral(" "), Border_Ellipse);
    d_view->Select_Items({marker}, false);
    const QImage picture = Picture_Of(marker);

    // Inside the ellipse: the translucent blue fill of the box.
    const QRgb inside = picture.pixel(18, 18);
    QVERIFY(qBlue(inside) >= 200 && qRed(inside) <= 40 && qGreen(inside) <= 40);
    QVERIFY(qAlpha(inside) > 32 && qAlpha(inside) < 128);
    // The box's edge at the picture's left border is blue and more opaque.
    const QRgb edge = picture.pixel(0, 18);
    QVERIFY(qBlue(edge) >= 200 && qRed(edge) <= 40);
    QVERIFY(qAlpha(edge) > qAlpha(inside));
    // The box is (w - 2) x (h - 2): the last column and row stay ground.
    QVERIFY(Is_Ground(picture.pixel(36, 18)));
    QVERIFY(Is_Ground(picture.pixel(18, 36)));
    // The outline is drawn over it.
    QVERIFY(Is_Colour(picture.pixel(2, 17), Marker_Colour));
}

// A text that fits keeps the full point size: its ink grows with the marker
// font of the label size alone, and it is centred in the label. Label size
// 64 has the 26 pt font, twice the 13 pt of size 32.
void TestMarkerPainting::Test_Fitting_Text_Is_Centred_At_Full_Size()
{
    QVERIFY(Fitting_Scale(QStringLiteral("7")) >= 1);
    const QRect small_ink = Ink_Box(Picture_Of(Create(QStringLiteral("7"), Border_None)));
    d_view->Set_Label_Size(64);
    const QRect large_ink = Ink_Box(Picture_Of(Create(QStringLiteral("7"), Border_None)));

    QVERIFY(small_ink.width() <= Measured_Width(QStringLiteral("7"), Font_Size) + 1);
    QVERIFY(std::abs(large_ink.width() - 2 * small_ink.width()) <= 2);
    QVERIFY(std::abs(large_ink.height() - 2 * small_ink.height()) <= 2);
    QVERIFY(std::abs(small_ink.center().x() - 18) <= 2);
    QVERIFY(std::abs(small_ink.center().y() - 18) <= 3);
    QVERIFY(std::abs(large_ink.center().x() - 34) <= 2);
    QVERIFY(std::abs(large_ink.center().y() - 34) <= 3);
}

void TestMarkerPainting::Test_Triangle_Text_Sits_In_The_Lower_Box()
{
    const QImage outline_only = Picture_Of(Create(QStringLiteral(" "), Border_Triangle));
    const QImage with_value = Picture_Of(Create(QString(), Border_Triangle, 12));

    const QRect text_ink = Difference_Box(outline_only, with_value);
    QVERIFY(!text_ink.isNull());
    QVERIFY(QRect(2, 18, 32, 16).contains(text_ink));
    QVERIFY(std::abs(text_ink.center().x() - 18) <= 2);
    QVERIFY(std::abs(text_ink.center().y() - 26) <= 3);
}

// A text somewhat too wide is drawn at the point size scaled by
// 0.67 x (w - 5) / its width: smaller, and not cut at the box's edges.
void TestMarkerPainting::Test_Too_Wide_Text_Is_Drawn_Smaller_And_Uncut()
{
    QString text = QStringLiteral("7");
    while (Fitting_Scale(text) >= 0.75)
        text += QLatin1Char('7');
    const double scale = Fitting_Scale(text);
    QVERIFY(scale >= 0.3);

    const QRect one_digit = Ink_Box(Picture_Of(Create(QStringLiteral("7"), Border_None)));
    const QRect ink = Ink_Box(Picture_Of(Create(text, Border_None)));

    QVERIFY(std::abs(ink.height() - scale * one_digit.height()) <= 2);
    QVERIFY(ink.left() > Text_Box.left() && ink.right() < Text_Box.right());
    QVERIFY(ink.width() <= 0.67 * Text_Width + 2);
    QVERIFY(std::abs(ink.center().x() - 18) <= 2);
}

void TestMarkerPainting::Test_Text_That_Does_Not_Fit_Leaves_The_Number_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("far too wide") << QString(40, QLatin1Char('W'));
    QTest::newRow("two lines") << QStringLiteral("A\nB");
}

void TestMarkerPainting::Test_Text_That_Does_Not_Fit_Leaves_The_Number()
{
    QFETCH(QString, text);
    QVERIFY(text.contains(QLatin1Char('\n')) || Fitting_Scale(text) < 0.2);

    const QImage number = Picture_Of(Create(QStringLiteral("5"), Border_Ellipse, 9));
    QCOMPARE(Picture_Of(Create(text, Border_Ellipse, 5)), number);
    QVERIFY(Picture_Of(Create(QStringLiteral("*"), Border_Ellipse, 5)) != number);
}

void TestMarkerPainting::Test_Marker_Without_Text_Shows_Its_Value_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12") << 12 << QStringLiteral("12");
    QTest::newRow("negative") << -3 << QStringLiteral("-3");
    QTest::newRow("zero") << 0 << QStringLiteral("0");
}

void TestMarkerPainting::Test_Marker_Without_Text_Shows_Its_Value()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(Picture_Of(Create(QString(), Border_Square, value)), Picture_Of(Create(text, Border_Square, 99)));
}

void TestMarkerPainting::Test_Cleared_Text_Shows_The_Value_Again()
{
    const int marker = Create(QStringLiteral("AB"), Border_Diamond, 5);
    const QImage value_picture = Picture_Of(Create(QString(), Border_Diamond, 5));
    QVERIFY(Picture_Of(marker) != value_picture);

    d_view->Set_Item_Text(marker, QString());
    QCOMPARE(Picture_Of(marker), value_picture);
}

QTEST_MAIN(TestMarkerPainting)
#include "tst_markerpainting.moc"
