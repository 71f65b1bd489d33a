/*
 * Measures the title and the reason in the fonts that later draw them, paints both inside a dashed
 * frame on an image of fixed height, and returns it as a pixmap.
 */
#include "pictureplaceholder.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace {

// The size and colours of the empty page's picture.
constexpr int min_width = 415;
constexpr int height = 141;
constexpr int margin = 6;
constexpr int text_margin = 24;
const QColor frame_color(200, 200, 200);
const QColor text_color(150, 150, 150);

// Sized in pixels rather than points, so the text fits the fixed height whatever the screen's
// resolution.
QFont Font(int pixel_size, bool bold)
{
    QFont font;
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

} // namespace

// As wide as the reason needs, so that a long one is never cut.
QPixmap Picture_Placeholder(const QString& reason)
{
    const QString title = QCoreApplication::translate("TPicturePlaceholder", "Picture Not Shown");
    const QFont title_font = Font(32, true);
    const QFont reason_font = Font(16, false);
    // A line wider than 415 - 2 * 24 = 367 pixels widens the picture.
    const int width = std::max({min_width, QFontMetrics(title_font).horizontalAdvance(title) + 2 * text_margin,
                                QFontMetrics(reason_font).horizontalAdvance(reason) + 2 * text_margin});
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage starts with uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(frame_color, 2, Qt::DashLine));
    painter.drawRect(QRectF(margin, margin, width - 2 * margin, height - 2 * margin));
    painter.setPen(text_color);
    painter.setFont(title_font);
    painter.drawText(QRect(0, 0, width, height * 3 / 5), Qt::AlignHCenter | Qt::AlignBottom, title);
    painter.setFont(reason_font);
    // The title's box ends at 141 * 3 / 5 = 84; this one is 56 - 6 = 50 high and ends at 134,
    // above the frame's line at 135.
    painter.drawText(QRect(0, height * 3 / 5, width, height * 2 / 5 - margin), Qt::AlignCenter, reason);
    painter.end();
    return QPixmap::fromImage(image);
}
