#include "markerpainter.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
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

} // namespace

TMarkerPainter::TMarkerPainter(const TMarkerStyle& style, double pixel_ratio)
    : d_style(style),
      d_pixel_ratio(pixel_ratio),
      d_ground(Paint_Ground(false)),
      d_selected_ground(Paint_Ground(true))
{}

// A text that would not fit on the marker leaves the number there, which
// the legend and the item list name the item by.
QString TMarkerPainter::Marker_Text(int value, const QString& text) const
{
    if (text.isEmpty() || d_style.item_label == TItemLabel::Number_And_Caption || !Fits_On_Marker(text))
        return QStringLiteral("%1").arg(value);
    return text;
}

QImage TMarkerPainter::Marker_Picture(const QString& text, int border_type, bool selected) const
{
    QImage picture = Ground(selected);
    QPainter painter(&picture);
    Draw_Marker(painter, text, border_type);
    painter.end();
    return picture;
}

QImage TMarkerPainter::Number_Picture(int value, int border_type) const
{
    return Marker_Picture(QStringLiteral("%1").arg(value), border_type, false);
}

// The ground is copied over every pixel first.
void TMarkerPainter::Repaint_Marker(QPainter& painter, const QString& text, int border_type, bool selected) const
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, Ground(selected));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Draw_Marker(painter, text, border_type);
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
    const int text_width = QFontMetrics(Marker_Font(), &d_ground).boundingRect(QRect(), 0, text).width();
    return !Too_Wide(text_width, d_style.Marker_Size().width() - 5);
}

QFont TMarkerPainter::Marker_Font() const
{
    return QFont(QStringLiteral("Arial"), d_style.Font_Size(), QFont::Bold, false);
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
    picture.setDevicePixelRatio(d_pixel_ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(QPoint(0, 0), marker_size), Ground_Brush());
    painter.translate(marker_size.width() / 2, marker_size.height() / 2);
    if (selected)
        Draw_Selection_Box(painter, marker_size);
    painter.end();
    return picture;
}

// The outline and the text over the ground the painter's picture holds.
void TMarkerPainter::Draw_Marker(QPainter& painter, const QString& text, int border_type) const
{
    const QSize marker_size = d_style.Marker_Size();
    painter.setFont(Marker_Font());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(marker_size.width() / 2, marker_size.height() / 2);
    painter.setPen(QPen(QBrush(d_style.color), 2));
    painter.setBrush(Ground_Brush());
    Draw_Outline(painter, border_type, marker_size);
    const QString shown_text = Fit_Text(painter, text, marker_size.width() - 5);
    painter.drawText(Text_Box(border_type, marker_size), Qt::AlignHCenter | Qt::AlignVCenter, shown_text);
}
