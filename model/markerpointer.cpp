/*
 * Measures, hit-tests and paints the pointer in page coordinates. The dot's radius and the line's
 * width are derived from the style on each call, and the bounds, the hit test and the drawing all
 * build on them, so they change together. Nothing is kept between calls.
 */
#include "markerpointer.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QPainter>
#include <QPen>

namespace {

// The line starts on the circle that holds the marker's outline.
double Marker_Radius(const TMarkerStyle& style)
{
    return (style.Marker_Size().width() - 5) / 2.0;
}

// The dot and the line get a white edge, so that they read on any photo.
const QColor Edge_Color(255, 255, 255, 200);

} // namespace

double Pointer_Dot_Radius(const TMarkerStyle& style)
{
    // The floor holds for label sizes below 25; size 32 gives 3.2.
    return std::max(2.5, style.label_size / 10.0);
}

double Pointer_Line_Width(const TMarkerStyle& style)
{
    return std::max(1.5, style.label_size / 20.0);
}

QRectF Pointer_Bounds(const QPointF& centre, const QPointF& point, const TMarkerStyle& style)
{
    const double margin = Pointer_Dot_Radius(style) + Pointer_Line_Width(style) + 1;
    // Normalized first, since a point left of or above the centre gives a negative width or
    // height, which the margins would not widen properly.
    return QRectF(centre, point).normalized().adjusted(-margin, -margin, margin, margin);
}

bool Is_On_Pointer_Dot(const QPointF& page_point, const QPointF& point, const TMarkerStyle& style)
{
    return QLineF(page_point, point).length() <= Pointer_Dot_Radius(style) + 3;
}

// A point inside the marker gets its dot alone.
void Draw_Pointer(QPainter& painter, const QTransform& view, const QPointF& centre, const QPointF& point,
                  const TMarkerStyle& style, const QColor& color)
{
    painter.save();
    // Replaces the painter's transform rather than adding to it, so the view must be the whole
    // mapping.
    painter.setWorldTransform(view);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = Marker_Radius(style);
    const QLineF line(centre, point);
    const double width = Pointer_Line_Width(style);
    // This also keeps a zero length out of the division below.
    if (line.length() > radius) {
        const QLineF shown(line.pointAt(radius / line.length()), point);
        // Two pixels wider and drawn first, leaving one white pixel on each side.
        painter.setPen(QPen(Edge_Color, width + 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shown);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(shown);
    }
    const double dot = Pointer_Dot_Radius(style);
    painter.setPen(QPen(Edge_Color, 1));
    painter.setBrush(color);
    painter.drawEllipse(point, dot, dot);
    painter.restore();
}

QPointF Default_Pointer(const QPointF& centre, const TMarkerStyle& style)
{
    const double step = 1.5 * style.Marker_Size().width();
    return centre + QPointF(step, step);
}
