#ifndef MARKERITEM_H
#define MARKERITEM_H

// TMarkerItem is one item's marker in the page view: the pixmap item that
// shows the marker picture and keeps its item's id at hand, so that the view
// finds a marker by id without going through the scene's data slots.

#include <QGraphicsPixmapItem>

class QPixmap;

class TMarkerItem : public QGraphicsPixmapItem
{
public:
    TMarkerItem(int id, const QPixmap& pixmap);

    int Get_Id() const;

private:
    const int d_id;
};

#endif
