#include "markeritem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "markerpainter.h"

TMarkerCaption::TMarkerCaption(QGraphicsItem* parent) : QGraphicsItem(parent) {}

void TMarkerCaption::Set_Content(const QString& text, const QFont& font)
{
    if (text == d_text && font == d_font)
        return;
    prepareGeometryChange();
    d_text = text;
    d_font = font;
    d_box = TMarkerPainter::Caption_Box(d_text, d_font);
    update();
}

QString TMarkerCaption::Get_Text() const
{
    return d_text;
}

QRectF TMarkerCaption::boundingRect() const
{
    return TMarkerPainter::Caption_Bounds(d_box);
}

// No shape: a press on the caption finds the marker or the page beneath it,
// so the caption neither takes a drag nor hides another marker from one.
QPainterPath TMarkerCaption::shape() const
{
    return QPainterPath();
}

void TMarkerCaption::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    TMarkerPainter::Paint_Caption(*painter, d_box, d_text, d_font);
}

TMarkerItem::TMarkerItem(int id, const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap), d_id(id), d_caption(nullptr) {}

// An item's id never changes while its marker exists.
int TMarkerItem::Get_Id() const
{
    return d_id;
}

void TMarkerItem::Set_Caption(const QString& text, const TMarkerPainter& painter)
{
    if (text.isEmpty()) {
        Remove_Caption();
        return;
    }
    if (d_caption == nullptr)
        d_caption = new TMarkerCaption(this);
    d_caption->Set_Content(text, painter.Caption_Font());
    d_caption->setPos(painter.Caption_Position(d_caption->boundingRect()));
}

void TMarkerItem::Remove_Caption()
{
    delete d_caption;
    d_caption = nullptr;
}

const TMarkerCaption* TMarkerItem::Get_Caption() const
{
    return d_caption;
}
