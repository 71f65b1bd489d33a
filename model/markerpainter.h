// TMarkerPainter paints the markers of a TMarkerStyle: a marker's picture
// (the nearly transparent ground, the selection box of a selected marker,
// the outline or the filled badge in the colour of the item's status, the
// fitted number or text and the check mark of a verified item) and the caption box that the
// caption label kind puts beside it, and draws both onto a page the way the
// page view's scene draws its items, so that the page view and the page
// renderer's exports have the same pixels. It works on images and painters
// alone, so that it may run on any thread.
#ifndef PLOTBOARD_MARKERPAINTER_H
#define PLOTBOARD_MARKERPAINTER_H

#include <map>
#include <tuple>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "markerstyle.h"

class QBrush;
class QPaintDevice;
class QPainter;

class TMarkerPainter
{
public:
    // Pictures of a pixel ratio above 1 hold that many pixels a marker pixel
    // each way, painted at that resolution, for a screen of high density;
    // they measure and draw as pictures of ratio 1 do.
    explicit TMarkerPainter(const TMarkerStyle& style, double pixel_ratio = 1);

    const TMarkerStyle& Style() const { return d_style; }

    // What a marker shows: the number stands in for an empty text and for a
    // text that does not fit the marker, and stays on the marker when the
    // text goes into a caption.
    QString Marker_Text(int value, const QString& text) const;
    // The picture of a marker showing the text, of the style's marker size.
    QImage Marker_Picture(const QString& text, int border_type, bool selected,
                          TItemStatus status = TItemStatus::Open) const;
    // The status a marker of the status is drawn as: all look as Open's but
    // Verified's, unless the colour follows the status.
    TItemStatus Drawn_Status(TItemStatus status) const;
    // The picture of an unselected marker showing the number, as the report's
    // legend shows it.
    QImage Number_Picture(int value, int border_type) const;

    // The caption of an item's text: its font, the box the text takes with
    // its padding, the box with the half pixel of its border around it, and
    // where that box goes from the marker's corner.
    QFont Caption_Font() const;
    static QRectF Caption_Box(const QString& text, const QFont& font);
    static QRectF Caption_Bounds(const QRectF& box);
    QPointF Caption_Position(const QRectF& bounds) const;
    static void Paint_Caption(QPainter& painter, const QRectF& box, const QString& text, const QFont& font);

    // The transform of something drawn with its corner at a point of the
    // page: that place, then the page onto the target.
    static QTransform Item_Transform(const QPointF& corner, const QTransform& view);
    // A marker's picture and a caption box drawn with their corners at a
    // point of the page, each under its own transform and in a painter state
    // of its own.
    static void Draw_Picture(QPainter& painter, const QTransform& view, const QPointF& corner, const QImage& picture);
    static void Draw_Caption(QPainter& painter, const QTransform& view, const QPointF& corner, const QRectF& box,
                             const QString& text, const QFont& font);
    // A marker's outline and fitted text as lines and text, with nothing
    // under them, with its corner at a point of the page and in a painter
    // state of its own: a PDF or a printer keeps them sharp at any zoom, and
    // the text stays text.
    void Draw_Shapes(QPainter& painter, const QTransform& view, const QPointF& corner, const QString& text,
                     int border_type, TItemStatus status = TItemStatus::Open) const;
    // The font with its points scaled so that on the device it takes the
    // pixels it takes on a picture, whatever the device's resolution.
    static QFont Picture_Sized_Font(const QFont& font, const QPaintDevice& device);

private:
    bool Fits_On_Marker(const QString& text) const;
    QImage Ground(bool selected) const;
    QImage Paint_Ground(bool selected) const;
    void Begin_Painting(QPainter& painter, QImage& picture) const;
    void End_Painting(QPainter& painter, QImage& picture) const;
    QImage Outlined_Ground(int border_type, bool selected, TItemStatus status) const;
    QImage Paint_Outlined_Ground(int border_type, bool selected, const QColor& color) const;
    void Set_Up_Marker_Painter(QPainter& painter, const QFont& font) const;
    qreal Line_Width(qreal width) const;
    void Draw_Shape(QPainter& painter, int border_type, const QColor& color, const QBrush& brush) const;
    void Draw_Text(QPainter& painter, const QString& text, int border_type, TItemStatus status) const;

    TMarkerStyle d_style;
    double d_pixel_ratio;
    // What every marker picture starts with, painted once per painter.
    QImage d_ground;
    QImage d_selected_ground;
    // The ground with the outline or the badge of each border type, for
    // each colour the style's statuses are drawn in.
    using TGroundKey = std::tuple<int, bool, QRgb>;
    std::map<TGroundKey, QImage> d_outlined_grounds;
};

#endif
