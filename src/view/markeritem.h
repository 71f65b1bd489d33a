#ifndef MARKERITEM_H
#define MARKERITEM_H

// TMarkerItem is one item's marker in the page view: the pixmap item that
// shows the marker picture and keeps its item's id at hand, so that the view
// finds a marker by id without going through the scene's data slots. It may
// carry a TMarkerCaption, the item's text on a light box beside the marker
// as the marker painter paints it, as a child item, so that the caption
// moves with the marker.

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QRectF>
#include <QString>

class QPainter;
class QPainterPath;
class QPixmap;
class QStyleOptionGraphicsItem;
class QWidget;
class TMarkerPainter;

class TMarkerCaption : public QGraphicsItem
{
public:
    explicit TMarkerCaption(QGraphicsItem* parent);

    void Set_Content(const QString& text, const QFont& font);
    QString Get_Text() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString d_text;
    QFont d_font;
    QRectF d_box;
};

class TMarkerItem : public QGraphicsPixmapItem
{
public:
    TMarkerItem(int id, const QPixmap& pixmap);

    int Get_Id() const;

    // Shows the text beside the marker picture, where and as the painter
    // puts captions; an empty text removes the caption.
    void Set_Caption(const QString& text, const TMarkerPainter& painter);
    void Remove_Caption();
    // The shown caption, or null.
    const TMarkerCaption* Get_Caption() const;

private:
    const int d_id;
    // A child item; the marker deletes it with itself.
    TMarkerCaption* d_caption;
};

#endif
