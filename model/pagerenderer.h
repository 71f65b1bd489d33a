// TPageRenderer draws one page of the document off screen, as the exports
// show it: its picture with its markers in a TMarkerStyle, each marker
// followed by its caption, in the order the items were added; the ids it is
// given are drawn selected. A page with a picture is its picture enlarged
// with white to take in the markers beside it, captions and pointers
// included, within the size a picture may have; markers stored too far out
// for that are left out and counted. Without a picture the page is the
// markers' extent. Its pixels are those of the page view's scene drawn at the
// page's scale, and it works on images alone, so that it may run on any
// thread.
#ifndef PLOTBOARD_PAGERENDERER_H
#define PLOTBOARD_PAGERENDERER_H

#include <optional>
#include <unordered_set>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include "markerpainter.h"

class QPainter;
struct TDataItem;
struct TPageItem;

class TPageRenderer
{
public:
    TPageRenderer(const TPageItem& page, const TMarkerStyle& style,
                  const std::unordered_set<int>& selected_ids = std::unordered_set<int>());
    // The page's markers on a picture of the given size that is drawn
    // elsewhere, such as a photo that a PDF shows from its own bytes, so that
    // its pixels need not be decoded: the page draws its markers alone.
    TPageRenderer(const TPageItem& page, const TMarkerStyle& style, const QSize& picture_size);

    // The page at its own size. A page with neither picture nor markers, or
    // one that cannot be drawn, gives a null image; only the latter gives a
    // reason in failure.
    QImage Render_Page(QString* failure = nullptr) const;
    // The size Render_Page() draws the page at, without drawing it.
    QSize Page_Size() const;
    // The page drawn scaled to fill the size, with its markers or without
    // them; a null image when there is no memory for it.
    QImage Render_Page(const QSize& size) const;
    QImage Render_Background(const QSize& size) const;
    // The markers and their captions as lines and text onto the target,
    // which the page fills as Render_Page(size) fills its picture: a vector
    // device keeps them sharp and their texts searchable.
    void Draw_Marker_Shapes(QPainter& painter, const QRectF& target) const;
    // The rectangles of the markers and their captions in the pixels of the
    // page at its own size.
    std::vector<QRectF> Marker_Rects() const;
    // Where the picture lies in the pixels of the page at its own size;
    // empty without a picture.
    QRectF Picture_Place() const;
    // The markers too far beside the picture to be drawn on the page.
    int Left_Out_Count() const;

private:
    // A marker as the page places it: what its picture shows and where its
    // corner lies, and its caption, if it has one, with the caption box's
    // place from that corner.
    struct TMarker
    {
        QString text;
        int border_type;
        TItemStatus status;
        bool selected;
        QPointF centre;
        std::optional<QPointF> pointer;
        QPointF corner;
        QString caption;
        QRectF caption_box;
        QPointF caption_position;
        bool shown = true;
    };

    TMarker Place(const TDataItem& item, bool selected) const;
    QRectF Marker_Bounds(const TMarker& marker) const;
    QRectF Caption_Bounds(const TMarker& marker) const;
    QRectF Pointer_Bounds(const TMarker& marker) const;
    QRectF Canvas() const;
    QRectF Markers_Extent(const QRectF* centres_within = nullptr) const;
    QImage Render(const QSize& size, bool with_markers) const;
    void Draw(QPainter& painter, const QRectF& target, const QRectF& source, Qt::AspectRatioMode aspect_ratio,
              bool with_markers) const;
    void Draw_Picture(QPainter& painter, const QTransform& view) const;
    void Draw_Marker(QPainter& painter, const QTransform& view, const TMarker& marker) const;

    void Place_Markers(const TPageItem& page, const std::unordered_set<int>& selected_ids);
    bool Has_Picture() const { return !d_picture_size.isEmpty(); }

    QImage d_picture;
    QSize d_picture_size;
    const TMarkerPainter d_painter;
    const QFont d_caption_font;
    std::vector<TMarker> d_markers;
    QRectF d_page_rect;
};

#endif
