// Paints the program's embedded images into the folder given as the only
// argument: the application icon (and its 256 x 256 copy for the desktop's
// icon theme, which is installed but not embedded), the tool bar icons, the
// outline icons of the item panel and the placeholder shown when no page
// picture is loaded.
// Run by hand; its output is committed beside plotboard.qrc.

#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "../model/data.h"

namespace {

// The default label colour, so that the outline icons look like the markers.
const QColor k_marker_color("#f79741");
const QColor k_ink(60, 60, 60);
const QColor k_arrow_color(40, 150, 60);

// The pixels per icon pixel the icons are painted at: 2 for their forms for
// screens of twice the density, saved with "@2x" in their names, where Qt
// finds them.
int pixel_ratio = 1;

// Painted premultiplied: Qt 5.15's raster engine leaves dark fringes on text
// drawn into a transparent non-premultiplied image. An image of a pixel ratio
// above 1 is painted in icon pixels all the same.
QImage Blank(int width, int height)
{
    QImage image(width * pixel_ratio, height * pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(Qt::transparent);
    return image;
}

// The name of the icon's form for the pixel ratio.
QString Icon_Name(const QString& name)
{
    if (pixel_ratio == 1)
        return name;
    QString dense = name;
    return dense.insert(dense.lastIndexOf('.'), QStringLiteral("@%1x").arg(pixel_ratio));
}

bool Save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + "/" + name;
    // The name carries a subfolder, such as "menu/file_new.png", and QImage::save creates no
    // folders. The result of mkpath is not looked at, because a folder that could not be made lets
    // the save below fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The size is in pixels, not points, so the text keeps its proportion to the shapes around it at
// any resolution. Where Arial is not installed Qt substitutes another font, so the output can
// differ between machines.
QFont Bold_Font(int pixel_size)
{
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(pixel_size);
    return font;
}

// A sheet of paper with its top-right corner folded.
void Draw_Sheet(QPainter& painter, const QRectF& rect)
{
    // A sheet 20 wide gets a fold of about 6.7. The outline leaves out the top-right corner and
    // joins the two points one fold away from it by a slanted edge.
    const qreal fold = rect.width() / 3;
    const QPolygonF outline({rect.topLeft(), rect.topRight() - QPointF(fold, 0), rect.topRight() + QPointF(0, fold),
                             rect.bottomRight(), rect.bottomLeft()});
    painter.setPen(QPen(k_ink, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPolygon(outline);
    painter.drawPolyline(QPolygonF({rect.topRight() - QPointF(fold, 0), rect.topRight() + QPointF(-fold, fold),
                                    rect.topRight() + QPointF(0, fold)}));
}

// A framed landscape: sky, sun and a green hill.
void Draw_Picture(QPainter& painter, const QRectF& rect)
{
    painter.setPen(QPen(k_ink, 1.5));
    painter.setBrush(QColor(170, 210, 250));
    painter.drawRect(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    // The radius is a fifth of the height, and the centre lies 1.8 radii from the right and top
    // edges. In a picture 46 high the radius is 9.2, which leaves a gap of about 7.4 to both
    // edges.
    const qreal sun = rect.height() / 5;
    painter.drawEllipse(QPointF(rect.right() - 1.8 * sun, rect.top() + 1.8 * sun), sun, sun);
    painter.setBrush(QColor(80, 160, 70));
    painter.drawPolygon(
        QPolygonF({rect.bottomLeft(), QPointF(rect.left() + rect.width() * 0.4, rect.center().y()),
                   QPointF(rect.left() + rect.width() * 0.7, rect.bottom() - rect.height() / 4), rect.bottomRight()}));
}

// The tip lies exactly at the second point. The two points must differ, because the direction is
// taken from the line between them. Pen and brush stay changed afterwards, so a caller sets its
// own before it paints on.
void Draw_Arrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    const QLineF shaft(from, to);
    const QLineF unit = shaft.unitVector();
    // The head is 6 long, and a quarter turn divided by 1.5 gives half its width, 4. For an arrow
    // straight down to (16, 20), along is (0, 6) and across is (-4, 0), so the base corners are
    // (12, 14) and (20, 14).
    const QPointF along = (unit.p2() - unit.p1()) * 6;
    const QPointF across(-along.y() / 1.5, along.x() / 1.5);
    painter.setPen(QPen(k_arrow_color, 3, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 3 short of the tip, half the length of the head, so that its round cap of
    // radius 1.5 stays under the head and the tip stays sharp.
    painter.drawLine(QLineF(from, to - along * 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(k_arrow_color);
    painter.drawPolygon(QPolygonF({to, to - along + across, to - along - across}));
}

// A marker of w x w pixels with its top-left corner at the painter's origin,
// outline and text placed as the page view places them on its markers.
void Draw_Marker(QPainter& painter, int w, int border_type, const QString& text)
{
    const int r = (w - 5) / 2;
    const int w5 = w - 5;
    painter.save();
    painter.translate(w / 2, w / 2);
    painter.setPen(QPen(k_marker_color, 2));
    painter.setBrush(Qt::NoBrush);
    // A QRect made from two corner points includes both, so its side is w - 6. For w = 20, r is 7
    // and the square runs from -7 to 6, which is 14 wide. Border_None matches no branch below and
    // leaves the text without an outline.
    const QRect square(QPoint(-r, -r), QPoint(w - r - 7, w - r - 7));
    if (border_type == Border_Square)
        painter.drawRect(square);
    else if (border_type == Border_Ellipse)
        painter.drawEllipse(square);
    else if (border_type == Border_Triangle)
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(-r, r), QPointF(r, r), QPointF(r, 0)}));
    else if (border_type == Border_Diamond)
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(0, r), QPointF(r, 0)}));
    // Border_Triangle is drawn as a house with five corners, whose roof is too narrow for the
    // text, so the text goes below the centre in a smaller font. For w = 20 its box is 15 x 7 with
    // a 7 pixel font, otherwise 15 x 15 with 9 pixels.
    const QRect text_box = border_type == Border_Triangle ? QRect(QPoint(-r, 0), QPoint(w5 - r - 1, w5 / 2 - 1))
                                                          : QRect(QPoint(-r, -r), QPoint(w5 - r - 1, w5 - r - 1));
    painter.setFont(Bold_Font(border_type == Border_Triangle ? w5 / 2 : w5 * 3 / 5));
    painter.drawText(text_box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.restore();
}

// Drawn on a 64 x 64 grid and scaled to the size.
QImage Application_Icon(int size)
{
    QImage image = Blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dividing by 64.0 keeps the fraction; in integers a size below 64 would scale to 0. At size
    // 256 the factor is 4, and the marker's integer layout is still worked out in grid units, so
    // both icon sizes show the same shapes.
    painter.scale(size / 64.0, size / 64.0);
    Draw_Picture(painter, QRectF(3, 9, 58, 46));
    painter.translate(6, 14);
    Draw_Marker(painter, 29, Border_Ellipse, "1");
    return image;
}

QImage File_New_Icon()
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw_Sheet(painter, QRectF(5, 2, 20, 27));
    painter.setPen(QPen(k_arrow_color, 3));
    painter.drawLine(QLineF(24, 18, 24, 30));
    painter.drawLine(QLineF(18, 24, 30, 24));
    return image;
}

QImage File_Open_Icon()
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 110, 20), 1.5));
    painter.setBrush(QColor(230, 180, 60));
    painter.drawPolygon(
        QPolygonF({QPointF(2, 6), QPointF(11, 6), QPointF(14, 9), QPointF(28, 9), QPointF(28, 27), QPointF(2, 27)}));
    painter.setBrush(QColor(250, 215, 110));
    painter.drawPolygon(QPolygonF({QPointF(2, 27), QPointF(7, 14), QPointF(31, 14), QPointF(28, 27)}));
    return image;
}

QImage File_Save_Icon()
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 90), 1.5));
    painter.setBrush(QColor(50, 90, 170));
    painter.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(25, 3), QPointF(29, 7), QPointF(29, 29), QPointF(3, 29)}));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8, 3, 16, 10));
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRect(QRectF(8, 19, 16, 10));
    return image;
}

// The page picture with an arrow: into it for the import, out of it for the exports.
QImage Picture_Arrow_Icon(bool into_picture)
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (into_picture) {
        Draw_Picture(painter, QRectF(2, 13, 28, 17));
        Draw_Arrow(painter, QPointF(16, 1), QPointF(16, 20));
    } else {
        Draw_Picture(painter, QRectF(2, 12, 24, 18));
        Draw_Arrow(painter, QPointF(14, 21), QPointF(30, 3));
    }
    return image;
}

// A curved arrow that turns back to the left for undo, on to the right for
// redo.
QImage Edit_History_Icon(bool undo)
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Redo is the mirror image: x becomes 32 - x, so the arrow tip moves from 2 to 30. The
    // translation has to come first, as the other order would put the drawing left of the image.
    if (!undo) {
        painter.translate(32, 0);
        painter.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(27, 27);
    // The curve ends inside the arrow head, whose base is at x = 12, so the round cap at this end
    // does not show.
    path.cubicTo(29, 15, 21, 10, 10, 12);
    painter.setPen(QPen(k_ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(k_ink);
    painter.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(12, 4), QPointF(12, 20)}));
    return image;
}

QImage File_Export_Pdf_Icon()
{
    QImage image = Blank(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw_Sheet(painter, QRectF(3, 2, 20, 27));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(1, 15, 20, 10));
    // Text is painted with the pen, so the NoPen set for the red band must be replaced or no
    // letters would appear.
    painter.setPen(Qt::white);
    painter.setFont(Bold_Font(9));
    painter.drawText(QRectF(1, 15, 20, 10), Qt::AlignCenter, "PDF");
    Draw_Arrow(painter, QPointF(16, 14), QPointF(30, 3));
    return image;
}

QImage Outline_Icon(int border_type)
{
    QImage image = Blank(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw_Marker(painter, 20, border_type, "1");
    return image;
}

QImage Background_Placeholder()
{
    QImage image(415, 141, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 200, 200), 2, Qt::DashLine));
    // The frame leaves 6 pixels on every side: 6 + 403 + 6 = 415 and 6 + 129 + 6 = 141.
    painter.drawRect(QRectF(6, 6, 403, 129));
    painter.setPen(QColor(150, 150, 150));
    painter.setFont(Bold_Font(40));
    painter.drawText(image.rect(), Qt::AlignCenter, "No Image Loaded");
    return image;
}

// The tool bar and outline icons at the pixel ratio.
bool Save_Icons(const QString& folder)
{
    return Save(File_New_Icon(), folder, Icon_Name("menu/file_new.png"))
           && Save(File_Open_Icon(), folder, Icon_Name("menu/file_open.png"))
           && Save(File_Save_Icon(), folder, Icon_Name("menu/file_save.png"))
           && Save(Picture_Arrow_Icon(true), folder, Icon_Name("menu/file_import.png"))
           && Save(Picture_Arrow_Icon(false), folder, Icon_Name("menu/file_export_image.png"))
           && Save(File_Export_Pdf_Icon(), folder, Icon_Name("menu/file_export_pdf.png"))
           && Save(Edit_History_Icon(true), folder, Icon_Name("menu/edit_undo.png"))
           && Save(Edit_History_Icon(false), folder, Icon_Name("menu/edit_redo.png"))
           && Save(Outline_Icon(Border_None), folder, Icon_Name("gui/outline_none.png"))
           && Save(Outline_Icon(Border_Square), folder, Icon_Name("gui/outline_square.png"))
           && Save(Outline_Icon(Border_Ellipse), folder, Icon_Name("gui/outline_ellipse.png"))
           && Save(Outline_Icon(Border_Triangle), folder, Icon_Name("gui/outline_triangle.png"))
           && Save(Outline_Icon(Border_Diamond), folder, Icon_Name("gui/outline_diamond.png"));
}

bool Save_Icons_Twice_As_Dense(const QString& folder)
{
    pixel_ratio = 2;
    const bool saved = Save_Icons(folder);
    pixel_ratio = 1;
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Painting text needs a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool saved = Save(Application_Icon(64), folder, "icons/plotboard.png")
                       && Save(Application_Icon(256), folder, "icons/plotboard_256.png") && Save_Icons(folder)
                       && Save_Icons_Twice_As_Dense(folder)
                       && Save(Background_Placeholder(), folder, "images/background_default.png");
    return saved ? 0 : 1;
}
