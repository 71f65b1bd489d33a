#include "pagerenderer.h"

#include <QPainter>
#include <QTransform>

#include "data.h"
#include "imageloading.h"
#include "itemstatus.h"
#include "markerarea.h"
#include "markerpointer.h"
#include "markerscale.h"

// The drawing follows what Qt 5.15's QGraphicsScene::render does with the
// page view's scene, call for call, so that a page has the same pixels in
// the exports as in the view: the world transform scales the source onto the
// target, each item is drawn under its own transform inside a saved painter
// state, the picture first, then the markers in the order the items were
// added, each with its caption right after it. A marker's pointer goes just
// before the marker, which covers its start.

namespace {

// Whether any pixel of the picture is not opaque; the colour table speaks
// for the pixels of an indexed picture, as it does for Qt.
bool Has_Alpha_Pixels(const QImage& picture)
{
    if (picture.colorCount() > 0) {
        for (const QRgb colour : picture.colorTable())
            if (qAlpha(colour) != 255)
                return true;
        return false;
    }
    const QImage pixels = picture.format() == QImage::Format_ARGB32_Premultiplied
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// The picture in the form that Qt 5.15 gives a pixmap made of it, as the page
// view showed it: opaque pictures in 32 bits without alpha, others
// premultiplied.
QImage Painting_Form(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    const bool opaque = !picture.hasAlphaChannel() || !Has_Alpha_Pixels(picture);
    return picture.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

// The scale of the source onto the target, in both directions.
QPointF Ratios(const QRectF& target, const QRectF& source, Qt::AspectRatioMode aspect_ratio)
{
    const qreal x_ratio = target.width() / source.width();
    const qreal y_ratio = target.height() / source.height();
    if (aspect_ratio == Qt::KeepAspectRatio)
        return QPointF(qMin(x_ratio, y_ratio), qMin(x_ratio, y_ratio));
    return QPointF(x_ratio, y_ratio);
}

// Compared as doubles, which also refuses an extent that no integer holds.
bool Fits_The_Bound(const QRectF& page)
{
    return page.width() * page.height() <= double(Image_Pixel_Bound());
}

} // namespace

TPageRenderer::TPageRenderer(const TPageItem& page, const TMarkerStyle& style,
                             const std::unordered_set<int>& selected_ids)
    : d_picture(page.picture.Image()),
      d_picture_size(d_picture.size()),
      d_painter(Page_Marker_Style(style, page.marker_scale)),
      d_caption_font(d_painter.Caption_Font())
{
    Place_Markers(page, selected_ids);
}

TPageRenderer::TPageRenderer(const TPageItem& page, const TMarkerStyle& style, const QSize& picture_size)
    : d_picture_size(picture_size),
      d_painter(Page_Marker_Style(style, page.marker_scale)),
      d_caption_font(d_painter.Caption_Font())
{
    Place_Markers(page, std::unordered_set<int>());
}

void TPageRenderer::Place_Markers(const TPageItem& page, const std::unordered_set<int>& selected_ids)
{
    d_markers.reserve(page.data_items.size());
    for (const TDataItem& item : page.data_items)
        d_markers.push_back(Place(item, selected_ids.count(item.id) != 0));
    d_page_rect = Canvas();
    if (Has_Picture())
        for (TMarker& marker : d_markers)
            marker.shown = d_page_rect.contains(Marker_Bounds(marker));
}

QImage TPageRenderer::Render_Page(QString* failure) const
{
    const QRectF page = d_page_rect;
    if (!Has_Picture() && !Fits_The_Bound(page)) {
        if (failure != nullptr)
            *failure = QStringLiteral("its markers span %1 x %2 pixels, more than the %3 a picture may have")
                           .arg(page.width(), 0, 'g', 10)
                           .arg(page.height(), 0, 'g', 10)
                           .arg(Image_Pixel_Bound());
        return QImage();
    }
    QImage picture(int(page.width()), int(page.height()), QImage::Format_RGB32);
    if (picture.isNull()) {
        if (failure != nullptr && !page.isEmpty())
            *failure = QStringLiteral("not enough memory for its picture of %1 x %2 pixels")
                           .arg(int(page.width()))
                           .arg(int(page.height()));
        return QImage();
    }
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Draw(painter, QRectF(0, 0, page.width(), page.height()), page, Qt::KeepAspectRatio, true);
    painter.end();
    return picture;
}

QSize TPageRenderer::Page_Size() const
{
    const QRectF page = d_page_rect;
    return QSize(int(page.width()), int(page.height()));
}

QImage TPageRenderer::Render_Page(const QSize& size) const
{
    return Render(size, true);
}

QImage TPageRenderer::Render_Background(const QSize& size) const
{
    return Render(size, false);
}

// In the order the items were added, each caption right after its marker,
// as Draw() paints them; under the painter's transform, so that the target
// may lie anywhere on a report page.
void TPageRenderer::Draw_Marker_Shapes(QPainter& painter, const QRectF& target) const
{
    const QRectF source = d_page_rect;
    if (source.isEmpty())
        return;
    const QPointF ratios = Ratios(target, source, Qt::IgnoreAspectRatio);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    const QTransform view = QTransform()
                                .translate(target.left(), target.top())
                                .scale(ratios.x(), ratios.y())
                                .translate(-source.left(), -source.top())
                            * painter.worldTransform();
    const QFont caption_font = TMarkerPainter::Picture_Sized_Font(d_caption_font, *painter.device());
    const TMarkerStyle& style = d_painter.Style();
    for (const TMarker& marker : d_markers) {
        if (!marker.shown)
            continue;
        if (marker.pointer)
            Draw_Pointer(painter, view, marker.centre, *marker.pointer, style, style.Color_Of(marker.status));
        d_painter.Draw_Shapes(painter, view, marker.corner, marker.text, marker.border_type, marker.status);
        if (!marker.caption.isEmpty())
            TMarkerPainter::Draw_Caption(painter, view, marker.corner + marker.caption_position, marker.caption_box,
                                         marker.caption, caption_font);
    }
    painter.restore();
}

// The rectangles from the topmost down, as a scene lists its items; the
// rendered page starts at the picture's corner, or without a picture at the
// corner of the markers' extent.
std::vector<QRectF> TPageRenderer::Marker_Rects() const
{
    const QPointF page_origin = d_page_rect.topLeft();
    std::vector<QRectF> rects;
    rects.reserve(2 * d_markers.size());
    for (auto marker = d_markers.rbegin(); marker != d_markers.rend(); ++marker) {
        if (!marker->shown)
            continue;
        if (!marker->caption.isEmpty())
            rects.push_back(Caption_Bounds(*marker).translated(-page_origin));
        rects.push_back(Marker_Bounds(*marker).translated(-page_origin));
    }
    return rects;
}

QRectF TPageRenderer::Picture_Place() const
{
    if (!Has_Picture())
        return QRectF();
    return QRectF(-d_page_rect.topLeft(), QSizeF(d_picture_size));
}

int TPageRenderer::Left_Out_Count() const
{
    int count = 0;
    for (const TMarker& marker : d_markers)
        count += marker.shown ? 0 : 1;
    return count;
}

// The corner lies half a marker up and left of the centre, in whole pixels
// of the marker size; the caption shows only in the caption label kind.
TPageRenderer::TMarker TPageRenderer::Place(const TDataItem& item, bool selected) const
{
    const QSize marker_size = d_painter.Style().Marker_Size();
    TMarker marker;
    marker.text = d_painter.Marker_Text(item.value, item.text);
    marker.border_type = item.border_type;
    marker.status = Status_Of(item);
    marker.selected = selected;
    marker.centre = item.position;
    marker.pointer = item.pointer;
    marker.corner = item.position - QPointF(marker_size.width() / 2, marker_size.height() / 2);
    if (d_painter.Style().item_label == TItemLabel::Number_And_Caption && !item.text.isEmpty()) {
        marker.caption = item.text;
        marker.caption_box = TMarkerPainter::Caption_Box(item.text, d_caption_font);
        marker.caption_position = d_painter.Caption_Position(TMarkerPainter::Caption_Bounds(marker.caption_box));
    }
    return marker;
}

QRectF TPageRenderer::Pointer_Bounds(const TMarker& marker) const
{
    return ::Pointer_Bounds(marker.centre, *marker.pointer, d_painter.Style());
}

QRectF TPageRenderer::Marker_Bounds(const TMarker& marker) const
{
    return QRectF(QPointF(0, 0), d_painter.Style().Marker_Size()).translated(marker.corner.x(), marker.corner.y());
}

// The caption's place on the page is added up as a scene adds a child's
// position to its parent's.
QRectF TPageRenderer::Caption_Bounds(const TMarker& marker) const
{
    return TMarkerPainter::Caption_Bounds(marker.caption_box)
        .translated(marker.corner.x() + marker.caption_position.x(), marker.corner.y() + marker.caption_position.y());
}

// A page with a picture takes in every marker beside it when that keeps it
// within the size a picture may have; otherwise it takes in those within the
// marker area, and at the last the picture alone. It is in whole pixels, so
// that the picture is drawn pixel for pixel.
QRectF TPageRenderer::Canvas() const
{
    if (!Has_Picture())
        return Markers_Extent();
    const QRectF picture(QPointF(0, 0), d_picture_size);
    const QRectF everything = picture | Markers_Extent();
    // A pixel more on each side, for the rounding out to whole pixels.
    if (Fits_The_Bound(everything.adjusted(-1, -1, 1, 1)))
        return QRectF(everything.toAlignedRect());
    const QRectF area = Marker_Area(d_picture_size, d_painter.Style().Marker_Size());
    const QRectF near = picture | Markers_Extent(&area);
    if (Fits_The_Bound(near.adjusted(-1, -1, 1, 1)))
        return QRectF(near.toAlignedRect());
    return picture;
}

// United from the topmost down, as a scene unites its items' rectangles, so
// that the extent is the same to the last bit; only the markers whose centre
// lies within the rectangle, when one is given.
QRectF TPageRenderer::Markers_Extent(const QRectF* centres_within) const
{
    QRectF extent;
    for (auto marker = d_markers.rbegin(); marker != d_markers.rend(); ++marker) {
        if (centres_within && !centres_within->contains(marker->centre))
            continue;
        if (!marker->caption.isEmpty())
            extent |= Caption_Bounds(*marker);
        extent |= Marker_Bounds(*marker);
        if (marker->pointer)
            extent |= Pointer_Bounds(*marker);
    }
    return extent;
}

// A page with neither picture nor markers has no extent to scale and is
// left white.
QImage TPageRenderer::Render(const QSize& size, bool with_markers) const
{
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    const QRectF page = d_page_rect;
    if (page.isEmpty())
        return picture;
    QPainter painter(&picture);
    Draw(painter, QRectF(QPointF(0, 0), size), page, Qt::IgnoreAspectRatio, with_markers);
    painter.end();
    return picture;
}

// Only what overlaps the source is drawn; a marker counts with its caption.
void TPageRenderer::Draw(QPainter& painter, const QRectF& target, const QRectF& source,
                         Qt::AspectRatioMode aspect_ratio, bool with_markers) const
{
    const QPointF ratios = Ratios(target, source, aspect_ratio);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    const QTransform view = QTransform()
                                .translate(target.left(), target.top())
                                .scale(ratios.x(), ratios.y())
                                .translate(-source.left(), -source.top());
    painter.setWorldTransform(view, true);
    if (!d_picture.isNull() && source.intersects(QRectF(QPointF(0, 0), d_picture.size())))
        Draw_Picture(painter, view);
    if (with_markers) {
        for (const TMarker& marker : d_markers)
            if (marker.shown
                && (source.intersects(Marker_Bounds(marker))
                    || (!marker.caption.isEmpty() && source.intersects(Caption_Bounds(marker)))
                    || (marker.pointer && source.intersects(Pointer_Bounds(marker)))))
                Draw_Marker(painter, view, marker);
    }
    painter.restore();
}

void TPageRenderer::Draw_Picture(QPainter& painter, const QTransform& view) const
{
    painter.setWorldTransform(TMarkerPainter::Item_Transform(QPointF(0, 0), view));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QPointF(0, 0), Painting_Form(d_picture));
    painter.restore();
}

void TPageRenderer::Draw_Marker(QPainter& painter, const QTransform& view, const TMarker& marker) const
{
    const TMarkerStyle& style = d_painter.Style();
    if (marker.pointer)
        Draw_Pointer(painter, view, marker.centre, *marker.pointer, style, style.Color_Of(marker.status));
    TMarkerPainter::Draw_Picture(
        painter, view, marker.corner,
        d_painter.Marker_Picture(marker.text, marker.border_type, marker.selected, marker.status));
    if (!marker.caption.isEmpty())
        TMarkerPainter::Draw_Caption(painter, view, marker.corner + marker.caption_position, marker.caption_box,
                                     marker.caption, d_caption_font);
}
