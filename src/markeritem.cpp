#include "markeritem.h"

#include <QPixmap>

TMarkerItem::TMarkerItem(int id, const QPixmap& pixmap)
    : QGraphicsPixmapItem(pixmap),
      d_id(id)
{
}

// An item's id never changes while its marker exists.
int TMarkerItem::Get_Id() const
{
    return d_id;
}
