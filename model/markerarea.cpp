/*
 * Grows a picture's rectangle by the marker size and clamps centres to that same rectangle, axis
 * by axis.
 */
#include "markerarea.h"

#include <QtGlobal>

QRectF Marker_Area(const QSize& picture_size, const QSize& marker_size)
{
    // A 100 x 80 picture with 10 x 10 markers spans -10 to 110 across and -10 to 90 down.
    return QRectF(QPointF(0, 0), picture_size)
        .adjusted(-marker_size.width(), -marker_size.height(), marker_size.width(), marker_size.height());
}

QPointF Into_Marker_Area(const QPointF& centre, const QSize& picture_size, const QSize& marker_size)
{
    const QRectF area = Marker_Area(picture_size, marker_size);
    // QRectF's right and bottom are left plus width and top plus height, so a centre may lie
    // exactly on the far edge.
    return QPointF(qBound(area.left(), centre.x(), area.right()), qBound(area.top(), centre.y(), area.bottom()));
}
