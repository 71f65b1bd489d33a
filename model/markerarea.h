// Where a marker may lie on a page with a picture: on the picture, or beside
// it by up to one marker size, in the margin of a plan or a drawing. A marker
// placed or dragged further out stops at the area's edge, and the exports
// take in the whole area a page's markers reach.
#ifndef PLOTBOARD_MARKERAREA_H
#define PLOTBOARD_MARKERAREA_H

#include <QPointF>
#include <QRectF>
#include <QSize>

// The picture's rectangle grown by one marker size on every side, for the
// markers' centres.
QRectF Marker_Area(const QSize& picture_size, const QSize& marker_size);
// The nearest centre within the area.
QPointF Into_Marker_Area(const QPointF& centre, const QSize& picture_size, const QSize& marker_size);

#endif
