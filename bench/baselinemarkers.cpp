/*
 * Draws markers as an outline with centred text. Draw moves the painter's origin to one item after
 * another, so the outline and the text box are laid out around (0, 0) with one shared radius.
 * Paint_All prepares a transparent image and a painter with the view's transform, then leaves the
 * drawing to Draw.
 */
#include "baselinemarkers.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>

namespace {

TMarkerStyle Style(int label_size, const QColor& color)
{
    TMarkerStyle style;
    style.label_size = label_size;
    style.color = color;
    return style;
}

// The outline of the border type in the painter's pen, centred on the origin.
void Draw_Outline(QPainter& painter, int border_type, int radius)
{
    const QRect square(-radius, -radius, 2 * radius, 2 * radius);
    switch (border_type) {
    case Border_Square:
        painter.drawRect(square);
        break;
    case Border_Ellipse:
        painter.drawEllipse(square);
        break;
    case Border_Triangle:
        painter.drawPolygon(QPolygonF({QPointF(0, -radius), QPointF(-radius, radius), QPointF(radius, radius)}));
        break;
    case Border_Diamond:
        painter.drawPolygon(
            QPolygonF({QPointF(0, -radius), QPointF(-radius, 0), QPointF(0, radius), QPointF(radius, 0)}));
        break;
    // An unknown type gets no outline, but Draw still writes its text.
    default:
        break;
    }
}

} // namespace

TBaselineMarkers::TBaselineMarkers(int label_size, const QColor& color) : d_style(Style(label_size, color)) {}

QSize TBaselineMarkers::Marker_Size() const
{
    return d_style.Marker_Size();
}

// The view shows the text when there is one and the value otherwise.
void TBaselineMarkers::Draw(QPainter& painter, const std::vector<TDataItem>& items) const
{
    const QTransform page = painter.worldTransform();
    const QSize size = d_style.Marker_Size();
    // With markers n + 5 wide, a label size of 32 gives a width of 37 and a radius of 16, which
    // leaves room around the outline for the 2-wide pen.
    const int radius = (size.width() - 5) / 2;
    const QRect text_box(-radius, -radius, 2 * radius, 2 * radius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(QFont(QStringLiteral("Arial"), d_style.Font_Size(), QFont::Bold, false));
    painter.setPen(QPen(QBrush(d_style.color), 2));
    painter.setBrush(Qt::NoBrush);
    for (const TDataItem& item : items) {
        // The shift is applied before the page transform, so a marker's position and size both
        // follow the view's scale. Starting from page each time keeps the shifts from adding up.
        painter.setWorldTransform(QTransform::fromTranslate(item.position.x(), item.position.y()) * page);
        Draw_Outline(painter, item.border_type, radius);
        painter.drawText(text_box, Qt::AlignCenter, item.text.isEmpty() ? QString::number(item.value) : item.text);
    }
    // Only the transform is put back; the pen, brush, font and render hint stay changed for the
    // caller.
    painter.setWorldTransform(page);
}

QImage TBaselineMarkers::Paint_All(const std::vector<TDataItem>& items, const QSize& canvas_size,
                                   const QTransform& view) const
{
    QImage canvas(canvas_size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setWorldTransform(view);
    Draw(painter, items);
    painter.end();
    return canvas;
}
