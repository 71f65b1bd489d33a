#include "markerpainter.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QSize>

#include "captiontext.h"
#include "data.h"

namespace {

// Below this share of the available width the text is not worth shrinking
// and a "*" stands in for it.
const double Smallest_Text_Scale = 0.2;

// Share of the label width that the text may take.
const double Text_Width_Share = 0.67;

// Space between a caption's text and the edge of its box.
const qreal Caption_Padding = 2;

// The caption starts this far left of the marker picture's right edge, just
// after the outline, which keeps clear of the picture's last pixels.
const qreal Caption_Overlap = 2;

// Nearly transparent white: the marker stays clickable over its whole square
// and hides nothing of the page beneath it.
QBrush Ground_Brush()
{
    return QBrush(QColor(255, 255, 255, 1));
}

// The translucent blue box under a selected marker, (w - 2) x (h - 2) pixels
// from the picture's top-left corner.
void Draw_Selection_Box(QPainter& painter, const QSize& marker_size)
{
    const int w = marker_size.width();
    const int h = marker_size.height();
    const int g = (w - 1) / 2;
    painter.setPen(QPen(QBrush(QColor(0, 0, 255, 128)), 1));
    painter.setBrush(QBrush(QColor(0, 0, 255, 64)));
    painter.drawRect(QRect(QPoint(-g, -g), QPoint(w - g - 3, h - g - 3)));
}

// The outline in the painter's current pen and brush; unknown border types
// draw nothing.
void Draw_Outline(QPainter& painter, int border_type, const QSize& marker_size)
{
    const int w = marker_size.width();
    const int h = marker_size.height();
    const int r = (w - 5) / 2;
    const QRect square(QPoint(-r, -r), QPoint(w - r - 7, h - r - 7));
    switch (border_type) {
    case Border_Square:
        painter.drawRects(&square, 1);
        break;
    case Border_Ellipse:
        painter.drawEllipse(square);
        break;
    case Border_Triangle:
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(-r, r), QPointF(r, r), QPointF(r, 0)}),
                            Qt::OddEvenFill);
        break;
    case Border_Diamond:
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(0, r), QPointF(r, 0)}), Qt::OddEvenFill);
        break;
    default:
        break;
    }
}

// The font a text would need shrinking by to fit the width; a text without
// measurable width (blanks, zero-width characters) needs none.
double Text_Scale(int text_width, int available_width)
{
    if (text_width <= 0)
        return 1;
    return Text_Width_Share * available_width / text_width;
}

bool Too_Wide(int text_width, int available_width)
{
    return Text_Scale(text_width, available_width) < Smallest_Text_Scale;
}

// The text as it will be drawn: unchanged, or "*" when it is far too wide,
// which only a number of many digits on a small marker is. A text somewhat
// too wide gets a proportionally smaller font on the painter.
QString Fit_Text(QPainter& painter, const QString& text, int available_width)
{
    const int text_width = painter.boundingRect(QRect(), 0, text).width();
    if (Too_Wide(text_width, available_width))
        return QStringLiteral("*");
    const double scale = Text_Scale(text_width, available_width);
    if (scale < 1) {
        QFont font = painter.font();
        font.setPointSizeF(scale * font.pointSizeF());
        painter.setFont(font);
    }
    return text;
}

// The box the text is centred in: the lower, square part of a triangle, the
// whole label for every other outline.
QRect Text_Box(int border_type, const QSize& marker_size)
{
    const int w5 = marker_size.width() - 5;
    const int h5 = marker_size.height() - 5;
    const int r = w5 / 2;
    if (border_type == Border_Triangle)
        return QRect(QPoint(-r, 0), QPoint(w5 - r - 1, h5 / 2 - 1));
    return QRect(QPoint(-r, -r), QPoint(w5 - r - 1, h5 - r - 1));
}

// Light and slightly see-through, so that the text reads on any picture and
// the page beneath still shows.
QBrush Caption_Brush()
{
    return QBrush(QColor(255, 255, 240, 210));
}

QPen Caption_Border_Pen()
{
    QPen pen(QColor(0, 0, 0, 80), 1);
    pen.setCosmetic(true);
    return pen;
}

QColor Caption_Text_Color()
{
    return QColor(32, 32, 32);
}

// The ring around a badge sets it off from dark and coloured photos alike;
// the fill sets it off from light ones.
const qreal Badge_Ring_Width = 1.5;

QColor Badge_Ring_Color()
{
    return QColor(255, 255, 255);
}

QColor Badge_Text_Color()
{
    return QColor(255, 255, 255);
}

// A tick in the lower right corner of the marker, in the item's colour on a
// wider white stroke so that it reads over the badge, the outline and the
// photo, with the marker's centre at the origin.
void Draw_Check_Mark(QPainter& painter, const QSize& marker_size, const QColor& color)
{
    const qreal r = (marker_size.width() - 5) / 2.0;
    const QPolygonF tick({QPointF(0.3 * r, 0.65 * r), QPointF(0.55 * r, 0.9 * r), QPointF(1.0 * r, 0.35 * r)});
    const qreal width = std::max(2.0, r / 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(QColor(255, 255, 255)), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    painter.setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
}

// A badge without an outline of its own is round.
int Badge_Shape(int border_type)
{
    return border_type == Border_None ? Border_Ellipse : border_type;
}

QFont Marker_Font(const TMarkerStyle& style)
{
    return QFont(QStringLiteral("Arial"), style.Font_Size(), QFont::Bold, false);
}

} // namespace

TMarkerPainter::TMarkerPainter(const TMarkerStyle& style, double pixel_ratio)
    : d_style(style),
      d_pixel_ratio(pixel_ratio),
      d_ground(Paint_Ground(false)),
      d_selected_ground(Paint_Ground(true))
{
    for (const TItemStatus status :
         {TItemStatus::Open, TItemStatus::In_Progress, TItemStatus::Done, TItemStatus::Verified}) {
        const QRgb color = d_style.Color_Of(status).rgba();
        for (const int border_type : {Border_None, Border_Square, Border_Ellipse, Border_Triangle, Border_Diamond}) {
            for (const bool selected : {false, true}) {
                const TGroundKey key{border_type, selected, color};
                if (d_outlined_grounds.count(key) == 0)
                    d_outlined_grounds[key] = Paint_Outlined_Ground(border_type, selected, d_style.Color_Of(status));
            }
        }
    }
}

// A text that would not fit on the marker leaves the number there, which
// the legend and the item list name the item by.
QString TMarkerPainter::Marker_Text(int value, const QString& text) const
{
    if (text.isEmpty() || d_style.item_label == TItemLabel::Number_And_Caption || !Fits_On_Marker(text))
        return QStringLiteral("%1").arg(value);
    return text;
}

QImage TMarkerPainter::Marker_Picture(const QString& text, int border_type, bool selected, TItemStatus status) const
{
    QImage picture = Outlined_Ground(border_type, selected, status);
    QPainter painter;
    Begin_Painting(painter, picture);
    Set_Up_Marker_Painter(painter, Marker_Font(d_style));
    Draw_Text(painter, text, border_type, status);
    End_Painting(painter, picture);
    return picture;
}

TItemStatus TMarkerPainter::Drawn_Status(TItemStatus status) const
{
    if (d_style.item_colors == TItemColors::By_Status || status == TItemStatus::Verified)
        return status;
    return TItemStatus::Open;
}

QImage TMarkerPainter::Number_Picture(int value, int border_type) const
{
    return Marker_Picture(QStringLiteral("%1").arg(value), border_type, false);
}

QFont TMarkerPainter::Caption_Font() const
{
    return QFont(QStringLiteral("Arial"), d_style.Font_Size());
}

// The box fits the text the caption shows, line breaks included, with the
// padding around it.
QRectF TMarkerPainter::Caption_Box(const QString& text, const QFont& font)
{
    const QRectF text_rect =
        QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, Caption_Text(text, font));
    return QRectF(0, 0, text_rect.width() + 2 * Caption_Padding, text_rect.height() + 2 * Caption_Padding);
}

QRectF TMarkerPainter::Caption_Bounds(const QRectF& box)
{
    return box.adjusted(-0.5, -0.5, 0.5, 0.5);
}

// Just after the outline, centred on the marker's height.
QPointF TMarkerPainter::Caption_Position(const QRectF& bounds) const
{
    const QSize marker_size = d_style.Marker_Size();
    return QPointF(marker_size.width() - Caption_Overlap, marker_size.height() / 2.0 - bounds.center().y());
}

void TMarkerPainter::Paint_Caption(QPainter& painter, const QRectF& box, const QString& text, const QFont& font)
{
    painter.setPen(Caption_Border_Pen());
    painter.setBrush(Caption_Brush());
    painter.drawRect(box);
    painter.setPen(Caption_Text_Color());
    painter.setFont(font);
    painter.drawText(box.adjusted(Caption_Padding, Caption_Padding, -Caption_Padding, -Caption_Padding),
                     Qt::AlignLeft | Qt::AlignTop, Caption_Text(text, font));
}

// Added up as the scene puts an item's position before the view's transform.
QTransform TMarkerPainter::Item_Transform(const QPointF& corner, const QTransform& view)
{
    QTransform transform = QTransform::fromTranslate(corner.x(), corner.y());
    transform *= view;
    return transform;
}

// As Qt 5.15's scene draws a pixmap item of smooth transformation: its
// transform set, its state saved around the drawing.
void TMarkerPainter::Draw_Picture(QPainter& painter, const QTransform& view, const QPointF& corner,
                                  const QImage& picture)
{
    painter.setWorldTransform(Item_Transform(corner, view));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPointF(0, 0), picture);
    painter.restore();
}

// The ground, nearly transparent, is left out: a PDF would keep it as a
// transparency group over the picture, which some readers frame in grey.
void TMarkerPainter::Draw_Shapes(QPainter& painter, const QTransform& view, const QPointF& corner, const QString& text,
                                 int border_type, TItemStatus status) const
{
    painter.setWorldTransform(Item_Transform(corner, view));
    painter.save();
    Set_Up_Marker_Painter(painter, Picture_Sized_Font(Marker_Font(d_style), *painter.device()));
    Draw_Shape(painter, border_type, d_style.Color_Of(status), Qt::NoBrush);
    Draw_Text(painter, text, border_type, status);
    painter.restore();
}

// A picture has the resolution Qt gives every new image.
QFont TMarkerPainter::Picture_Sized_Font(const QFont& font, const QPaintDevice& device)
{
    static const int picture_dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
    QFont sized = font;
    sized.setPointSizeF(font.pointSizeF() * picture_dpi / device.logicalDpiY());
    return sized;
}

void TMarkerPainter::Draw_Caption(QPainter& painter, const QTransform& view, const QPointF& corner, const QRectF& box,
                                  const QString& text, const QFont& font)
{
    painter.setWorldTransform(Item_Transform(corner, view));
    painter.save();
    Paint_Caption(painter, box, text, font);
    painter.restore();
}

// Measured on a marker picture as Fit_Text measures it there; a text of
// several lines never fits, as the marker has room for one.
bool TMarkerPainter::Fits_On_Marker(const QString& text) const
{
    if (text.contains(QLatin1Char('\n')))
        return false;
    const int text_width = QFontMetrics(Marker_Font(d_style), &d_ground).boundingRect(QRect(), 0, text).width();
    return !Too_Wide(text_width, d_style.Marker_Size().width() - 5);
}

QImage TMarkerPainter::Ground(bool selected) const
{
    return selected ? d_selected_ground : d_ground;
}

// What every marker picture of the size starts with, whatever its colour: the
// ground and, for a selected marker, the selection box over it. Painted once
// per painter rather than for each marker, the box alone made a selected
// marker a quarter dearer to paint. Premultiplied, as Qt 5.15 keeps a pixmap
// with transparency, so that the view's pictures and the exports' are one.
QImage TMarkerPainter::Paint_Ground(bool selected) const
{
    const QSize marker_size = d_style.Marker_Size();
    QImage picture(marker_size * d_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter;
    Begin_Painting(painter, picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(QPoint(0, 0), marker_size), Ground_Brush());
    painter.translate(marker_size.width() / 2, marker_size.height() / 2);
    if (selected)
        Draw_Selection_Box(painter, marker_size);
    End_Painting(painter, picture);
    return picture;
}

// Qt 5.15's raster painter scales by an image's pixel ratio only where it is
// above 1, so that a picture painted smaller than its marker would hold the
// marker's corner alone: the painter is scaled here, for any ratio.
void TMarkerPainter::Begin_Painting(QPainter& painter, QImage& picture) const
{
    picture.setDevicePixelRatio(1);
    painter.begin(&picture);
    painter.scale(d_pixel_ratio, d_pixel_ratio);
}

void TMarkerPainter::End_Painting(QPainter& painter, QImage& picture) const
{
    painter.end();
    picture.setDevicePixelRatio(d_pixel_ratio);
}

// Unknown border types have no outline: the ground alone.
QImage TMarkerPainter::Outlined_Ground(int border_type, bool selected, TItemStatus status) const
{
    const auto outlined = d_outlined_grounds.find(TGroundKey{border_type, selected, d_style.Color_Of(status).rgba()});
    return outlined == d_outlined_grounds.end() ? Ground(selected) : outlined->second;
}

// The outline or the badge is the same on every marker of its border type
// and colour; painting it once per painter rather than for each marker
// leaves only the text to paint, which made a marker picture about three
// times cheaper.
QImage TMarkerPainter::Paint_Outlined_Ground(int border_type, bool selected, const QColor& color) const
{
    QImage picture = Ground(selected);
    QPainter painter;
    Begin_Painting(painter, picture);
    Set_Up_Marker_Painter(painter, Marker_Font(d_style));
    Draw_Shape(painter, border_type, color, Ground_Brush());
    End_Painting(painter, picture);
    return picture;
}

void TMarkerPainter::Set_Up_Marker_Painter(QPainter& painter, const QFont& font) const
{
    const QSize marker_size = d_style.Marker_Size();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(marker_size.width() / 2, marker_size.height() / 2);
}

// A picture painted smaller than the marker keeps its lines one and a half
// device pixels wide at least, so that a ring shown small stays whole.
qreal TMarkerPainter::Line_Width(qreal width) const
{
    return std::max(width * d_style.line_scale, 1.5 / d_pixel_ratio);
}

// An outline over the brush, or a filled badge in the colour.
void TMarkerPainter::Draw_Shape(QPainter& painter, int border_type, const QColor& color, const QBrush& brush) const
{
    if (d_style.item_shape == TItemShape::Badge) {
        painter.setPen(QPen(QBrush(Badge_Ring_Color()), Line_Width(Badge_Ring_Width)));
        painter.setBrush(QBrush(color));
        Draw_Outline(painter, Badge_Shape(border_type), d_style.Marker_Size());
        return;
    }
    painter.setPen(QPen(QBrush(color), Line_Width(2)));
    painter.setBrush(brush);
    Draw_Outline(painter, border_type, d_style.Marker_Size());
}

// The text over the outline or the badge, and a verified item's check mark
// over them.
void TMarkerPainter::Draw_Text(QPainter& painter, const QString& text, int border_type, TItemStatus status) const
{
    const QSize marker_size = d_style.Marker_Size();
    const QColor color = d_style.Color_Of(status);
    const bool badge = d_style.item_shape == TItemShape::Badge;
    const int shape = badge ? Badge_Shape(border_type) : border_type;
    painter.setPen(badge ? QPen(Badge_Text_Color()) : QPen(QBrush(color), 2));
    const QString shown_text = Fit_Text(painter, text, marker_size.width() - 5);
    painter.drawText(Text_Box(shape, marker_size), Qt::AlignHCenter | Qt::AlignVCenter, shown_text);
    if (status == TItemStatus::Verified)
        Draw_Check_Mark(painter, marker_size, color);
}
