#include "markerpainter.h"

#include <cmath>

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

namespace {

constexpr int marker_border = 5;
constexpr double text_share = 0.67;
constexpr double smallest_text_scale = 0.2;

} // namespace

TMarkerPainter::TMarkerPainter(int label_size, const QColor& color)
    : d_size(label_size + marker_border, label_size + marker_border),
      d_font_size(static_cast<int>(std::floor(0.4 * label_size + 0.5))),
      d_color(color)
{
    QImage blank(d_size, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    d_blank = QPixmap::fromImage(blank);
}

QSize TMarkerPainter::Marker_Size() const
{
    return d_size;
}

std::vector<QPixmap> TMarkerPainter::Paint_All(const std::vector<TDataItem>& items) const
{
    std::vector<QPixmap> pixmaps;
    pixmaps.reserve(items.size());
    for (const TDataItem& item : items)
        pixmaps.push_back(Paint(item));
    return pixmaps;
}

QPixmap TMarkerPainter::Paint(const TDataItem& item) const
{
    QString text = item.text.isEmpty() ? QStringLiteral("%1").arg(item.value) : item.text;
    const int w = d_size.width();
    const int h = d_size.height();
    const int w5 = w - marker_border;
    const int h5 = h - marker_border;
    const int r = w5 / 2;

    QPixmap pixmap = d_blank;
    QPainter painter(&pixmap);
    const QBrush ground(QColor(255, 255, 255, 1));
    QFont font(QStringLiteral("Arial"), d_font_size, QFont::Bold, false);
    painter.setBrush(ground);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(pixmap.rect(), ground);
    painter.translate(w / 2, h / 2);
    painter.setPen(QPen(d_color, 2));
    painter.setBrush(ground);
    Draw_Outline(painter, item.border_type);

    const double text_width = painter.boundingRect(QRect(), 0, text).width();
    const double scale = text_share * w5 / text_width;
    if (scale < smallest_text_scale) {
        text = QStringLiteral("*");
    } else if (scale < 1.0) {
        font.setPointSizeF(scale * d_font_size);
        painter.setFont(font);
    }
    const QRect box = item.border_type == Border_Triangle ? QRect(QPoint(-r, 0), QPoint(w5 - r - 1, h5 / 2 - 1))
                                                          : QRect(QPoint(-r, -r), QPoint(w5 - r - 1, h5 - r - 1));
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.end();
    return pixmap;
}

void TMarkerPainter::Draw_Outline(QPainter& painter, int border_type) const
{
    const int r = (d_size.width() - marker_border) / 2;
    const QRect square(QPoint(-r, -r), QPoint(d_size.width() - r - 7, d_size.height() - r - 7));
    switch (border_type) {
    case Border_Square:
        painter.drawRects(&square, 1);
        break;
    case Border_Ellipse:
        painter.drawEllipse(square);
        break;
    case Border_Triangle:
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(-r, r), QPointF(r, r), QPointF(r, 0)}));
        break;
    case Border_Diamond:
        painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(-r, 0), QPointF(0, r), QPointF(r, 0)}));
        break;
    default:
        break;
    }
}
