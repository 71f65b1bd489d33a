// A marker's pointer: a thin line in the marker's colour from the edge of
// the marker to the point it points at, ending in a small dot there, which
// is also the handle the page view drags. The page view and the page
// renderer draw it alike; like the marker painter it works on painters alone.
#ifndef PLOTBOARD_MARKERPOINTER_H
#define PLOTBOARD_MARKERPOINTER_H

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include "markerstyle.h"

class QPainter;

// The dot's radius and the line's width grow with the marker, in page pixels.
double Pointer_Dot_Radius(const TMarkerStyle& style);
double Pointer_Line_Width(const TMarkerStyle& style);
// Everything the pointer of a marker centred at centre covers.
QRectF Pointer_Bounds(const QPointF& centre, const QPointF& point, const TMarkerStyle& style);
// Whether a point of the page lies on the dot, with a margin for the hand.
bool Is_On_Pointer_Dot(const QPointF& page_point, const QPointF& point, const TMarkerStyle& style);
// Drawn in the painter's own state, the page under the view transform.
void Draw_Pointer(QPainter& painter, const QTransform& view, const QPointF& centre, const QPointF& point,
                  const TMarkerStyle& style, const QColor& color);
// Where "Add Pointer" puts the point: below and right of the marker.
QPointF Default_Pointer(const QPointF& centre, const TMarkerStyle& style);

#endif
