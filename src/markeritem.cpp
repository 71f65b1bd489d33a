#include "markeritem.h"

#include <QBrush>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QSize>

namespace {

// Space between the text and the edge of its box.
const qreal Caption_Padding = 2;

// The caption starts this far left of the marker picture's right edge, just
// after the outline, which keeps clear of the picture's last pixels.
const qreal Caption_Overlap = 2;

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

TMarkerCaption::TMarkerCaption(QGraphicsItem* parent) : QGraphicsItem(parent) {}

// The box fits the text, line breaks included, with the padding around it.
void TMarkerCaption::Set_Content(const QString& text, const QFont& font)
{
    if (text == d_text && font == d_font)
        return;
    prepareGeometryChange();
    d_text = text;
    d_font = font;
    const QRectF text_rect = QFontMetricsF(d_font).boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, d_text);
    d_box = QRectF(0, 0, text_rect.width() + 2 * Caption_Padding, text_rect.height() + 2 * Caption_Padding);
    update();
}

QString TMarkerCaption::Get_Text() const
{
    return d_text;
}

QRectF TMarkerCaption::boundingRect() const
{
    return d_box.adjusted(-0.5, -0.5, 0.5, 0.5);
}

// No shape: a press on the caption finds the marker or the page beneath it,
// so the caption neither takes a drag nor hides another marker from one.
QPainterPath TMarkerCaption::shape() const
{
    return QPainterPath();
}

void TMarkerCaption::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Caption_Border_Pen());
    painter->setBrush(Caption_Brush());
    painter->drawRect(d_box);
    painter->setPen(Caption_Text_Color());
    painter->setFont(d_font);
    painter->drawText(d_box.adjusted(Caption_Padding, Caption_Padding, -Caption_Padding, -Caption_Padding),
                      Qt::AlignLeft | Qt::AlignTop, d_text);
}

TMarkerItem::TMarkerItem(int id, const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap), d_id(id), d_caption(nullptr) {}

// An item's id never changes while its marker exists.
int TMarkerItem::Get_Id() const
{
    return d_id;
}

void TMarkerItem::Set_Caption(const QString& text, const QFont& font, const QSize& marker_size)
{
    if (text.isEmpty()) {
        Remove_Caption();
        return;
    }
    if (d_caption == nullptr)
        d_caption = new TMarkerCaption(this);
    d_caption->Set_Content(text, font);
    d_caption->setPos(marker_size.width() - Caption_Overlap,
                      marker_size.height() / 2.0 - d_caption->boundingRect().center().y());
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
