#include "markerlayer.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QStyleOptionGraphicsItem>

#include "markerpointer.h"

namespace {

// Removed markers are dropped from the records once they are this many and
// more than the markers left.
const int Fewest_Removed_To_Compact = 1024;

// How much of a faded marker shows.
const double Faded_Opacity = 0.3;

// Beyond this many changed markers the layer is drawn anew as a whole: the
// scene unites every rectangle it is told of.
const int Most_Areas_To_Update = 64;

} // namespace

// Without the extended option Qt 5.15 reports the whole layer exposed on every
// repaint, and every marker would be drawn for the smallest change.
TMarkerLayer::TMarkerLayer(const TMarkerStyle& style)
    : d_pictures(style),
      d_caption_font(d_pictures.Painter().Caption_Font())
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
    setAcceptedMouseButtons(Qt::NoButton);
}

const TMarkerStyle& TMarkerLayer::Style() const
{
    return d_pictures.Painter().Style();
}

void TMarkerLayer::Set_Style(const TMarkerStyle& style)
{
    prepareGeometryChange();
    d_pictures.Set_Style(style);
    d_dense_pictures.reset();
    d_caption_font = d_pictures.Painter().Caption_Font();
    for (TSlot& slot : d_slots)
        slot.caption_size = Caption_Size(Text_Of(slot));
    d_bounds = Markers_Extent();
    update();
}

// The records' memory goes with them.
void TMarkerLayer::Clear()
{
    prepareGeometryChange();
    std::vector<TSlot>().swap(d_slots);
    d_texts.Clear();
    d_positions.Clear();
    d_removed_count = 0;
    d_bounds = QRectF();
}

bool TMarkerLayer::Add(const TViewMarker& marker)
{
    if (Contains(marker.id))
        return false;
    d_positions.Set(marker.id, static_cast<int>(d_slots.size()));
    d_slots.push_back(TSlot{marker.id, marker.value, marker.border_type, d_texts.Add(marker.text), marker.centre,
                            Caption_Size(marker.text), marker.selected, false, marker.faded, marker.status,
                            marker.pointer.has_value(), marker.pointer.value_or(QPointF())});
    Show_Change(d_slots.back());
    return true;
}

void TMarkerLayer::Remove(int id)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr)
        return;
    update(Area_Of(*slot));
    slot->removed = true;
    Set_Text(*slot, QString());
    d_positions.Remove(id);
    ++d_removed_count;
    if ((d_removed_count >= Fewest_Removed_To_Compact && 2 * d_removed_count > static_cast<int>(d_slots.size()))
        || d_texts.Is_Wasteful())
        Compact();
}

bool TMarkerLayer::Contains(int id) const
{
    return Slot(id) != nullptr;
}

std::optional<TViewMarker> TMarkerLayer::Find(int id) const
{
    const TSlot* slot = Slot(id);
    if (slot == nullptr)
        return std::nullopt;
    return Marker_Of(*slot);
}

void TMarkerLayer::Set_Centre(int id, const QPointF& centre)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr || slot->centre == centre)
        return;
    update(Area_Of(*slot));
    slot->centre = centre;
    Show_Change(*slot);
}

void TMarkerLayer::Set_Content(int id, int value, const QString& text, int border_type)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr
        || (slot->value == value && d_texts.Holds(slot->text, text) && slot->border_type == border_type))
        return;
    update(Area_Of(*slot));
    slot->value = value;
    slot->border_type = border_type;
    Set_Text(*slot, text);
    slot->caption_size = Caption_Size(text);
    Show_Change(*slot);
    if (d_texts.Is_Wasteful())
        Compact();
}

std::optional<QPointF> TMarkerLayer::Select(const std::unordered_set<int>& ids)
{
    std::optional<QPointF> last_centre;
    for (TSlot& slot : d_slots) {
        if (slot.removed)
            continue;
        const bool selected = ids.count(slot.id) != 0;
        if (selected)
            last_centre = slot.centre;
        if (selected == slot.selected)
            continue;
        slot.selected = selected;
        Show_Change(slot);
    }
    return last_centre;
}

void TMarkerLayer::Set_Faded(int id, bool faded)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr || slot->faded == faded)
        return;
    slot->faded = faded;
    update(Area_Of(*slot));
}

void TMarkerLayer::Set_Status(int id, TItemStatus status)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr || slot->status == status)
        return;
    slot->status = status;
    update(Area_Of(*slot));
}

void TMarkerLayer::Set_Pointer(int id, const std::optional<QPointF>& pointer)
{
    TSlot* slot = Slot(id);
    if (slot == nullptr || (slot->has_pointer == pointer.has_value() && (!pointer || slot->pointer == *pointer)))
        return;
    update(Area_Of(*slot));
    slot->has_pointer = pointer.has_value();
    slot->pointer = pointer.value_or(QPointF());
    Show_Change(*slot);
}

// The ids are found by the layer's own index; a set of them would cost more
// than the whole change.
void TMarkerLayer::Set_Faded(const std::vector<int>& faded_ids)
{
    std::vector<bool> fade(d_slots.size(), false);
    for (const int id : faded_ids) {
        const int position = d_positions.Find(id);
        if (position >= 0)
            fade[static_cast<std::size_t>(position)] = true;
    }
    std::vector<const TSlot*> changed;
    for (std::size_t position = 0; position < d_slots.size(); ++position) {
        TSlot& slot = d_slots[position];
        const bool faded = fade[position];
        if (slot.removed || slot.faded == faded)
            continue;
        slot.faded = faded;
        if (changed.size() <= static_cast<std::size_t>(Most_Areas_To_Update))
            changed.push_back(&slot);
    }
    if (changed.size() > static_cast<std::size_t>(Most_Areas_To_Update)) {
        update();
        return;
    }
    for (const TSlot* slot : changed)
        update(Area_Of(*slot));
}

std::optional<int> TMarkerLayer::Pointer_At(const QPointF& point) const
{
    for (auto slot = d_slots.rbegin(); slot != d_slots.rend(); ++slot) {
        if (!slot->removed && slot->has_pointer && Is_On_Pointer_Dot(point, slot->pointer, Style()))
            return slot->id;
    }
    return std::nullopt;
}

std::vector<int> TMarkerLayer::Ids() const
{
    std::vector<int> ids;
    ids.reserve(d_slots.size() - static_cast<std::size_t>(d_removed_count));
    for (const TSlot& slot : d_slots)
        if (!slot.removed)
            ids.push_back(slot.id);
    return ids;
}

std::vector<int> TMarkerLayer::Ids_Within(const QRectF& area, bool with_selected) const
{
    std::vector<int> ids;
    for (const TSlot& slot : d_slots)
        if (!slot.removed && (area.contains(slot.centre) || (with_selected && slot.selected)))
            ids.push_back(slot.id);
    return ids;
}

bool TMarkerLayer::Has_Selected() const
{
    return std::any_of(d_slots.begin(), d_slots.end(),
                       [](const TSlot& slot) { return !slot.removed && slot.selected; });
}

// As Qt 5.15's scene finds a pixmap item whose picture has no transparent
// pixel: the point lies in the picture's square, its right and bottom edges
// left out. Captions are never found.
std::optional<TViewMarker> TMarkerLayer::Marker_At(const QPointF& point) const
{
    const QSize size = Style().Marker_Size();
    for (auto slot = d_slots.rbegin(); slot != d_slots.rend(); ++slot) {
        if (slot->removed)
            continue;
        const QPointF inside = point - Corner_Of(slot->centre);
        if (inside.x() >= 0 && inside.y() >= 0 && inside.x() < size.width() && inside.y() < size.height())
            return Marker_Of(*slot);
    }
    return std::nullopt;
}

QImage TMarkerLayer::Picture_Of(int id)
{
    const TSlot* slot = Slot(id);
    return slot == nullptr ? QImage() : Picture_Of(*slot, true);
}

QRectF TMarkerLayer::Caption_Rect(int id) const
{
    const TSlot* slot = Slot(id);
    return slot == nullptr ? QRectF() : Caption_Rect(*slot);
}

// United from the topmost down, captions above their markers, as a scene
// unites its items' rectangles, so that the extent is the same to the last
// bit.
QRectF TMarkerLayer::Markers_Extent() const
{
    QRectF extent;
    for (auto slot = d_slots.rbegin(); slot != d_slots.rend(); ++slot) {
        if (slot->removed)
            continue;
        if (!slot->caption_size.isEmpty())
            extent |= Caption_Rect(*slot);
        extent |= Marker_Rect(*slot);
        if (slot->has_pointer)
            extent |= Pointer_Rect(*slot);
    }
    return extent;
}

QRectF TMarkerLayer::boundingRect() const
{
    return d_bounds;
}

// No shape: the scene finds nothing here, so that a press goes on to the view
// and the markers are found by Marker_At alone.
QPainterPath TMarkerLayer::shape() const
{
    return QPainterPath();
}

// Only the markers near what is exposed are drawn; the margin of two device
// pixels takes in the edge pixels that smooth scaling touches. A repaint of
// more markers than there is room for pictures keeps those of the first ones
// only: making room for each of the others would leave none of them for the
// next repaint, which draws them in the same order.
void TMarkerLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QTransform view = painter->worldTransform();
    const QRectF exposed = view.inverted().mapRect(QRectF(view.mapRect(option->exposedRect).adjusted(-2, -2, 2, 2)));
    const int room = d_pictures.Room();
    int drawn = 0;
    for (const TSlot& slot : d_slots)
        if (!slot.removed && exposed.intersects(Area_Of(slot)))
            Draw(*painter, view, slot, drawn++ < room);
    painter->setWorldTransform(view);
}

TMarkerLayer::TSlot* TMarkerLayer::Slot(int id)
{
    const int position = d_positions.Find(id);
    return position < 0 ? nullptr : &d_slots[static_cast<std::size_t>(position)];
}

const TMarkerLayer::TSlot* TMarkerLayer::Slot(int id) const
{
    const int position = d_positions.Find(id);
    return position < 0 ? nullptr : &d_slots[static_cast<std::size_t>(position)];
}

QString TMarkerLayer::Text_Of(const TSlot& slot) const
{
    return d_texts.Text(slot.text);
}

void TMarkerLayer::Set_Text(TSlot& slot, const QString& text)
{
    d_texts.Let_Go(slot.text);
    slot.text = d_texts.Add(text);
}

TViewMarker TMarkerLayer::Marker_Of(const TSlot& slot) const
{
    TViewMarker marker;
    marker.id = slot.id;
    marker.value = slot.value;
    marker.text = Text_Of(slot);
    marker.border_type = slot.border_type;
    marker.centre = slot.centre;
    marker.selected = slot.selected;
    marker.faded = slot.faded;
    marker.status = slot.status;
    if (slot.has_pointer)
        marker.pointer = slot.pointer;
    return marker;
}

// Only the caption label kind shows the text beside the marker.
QSizeF TMarkerLayer::Caption_Size(const QString& text) const
{
    if (Style().item_label != TItemLabel::Number_And_Caption || text.isEmpty())
        return QSizeF();
    return TMarkerPainter::Caption_Box(text, d_caption_font).size();
}

// Half a marker up and left of the centre, in whole pixels of the marker
// size.
QPointF TMarkerLayer::Corner_Of(const QPointF& centre) const
{
    const QSize size = Style().Marker_Size();
    return centre - QPointF(size.width() / 2, size.height() / 2);
}

QRectF TMarkerLayer::Marker_Rect(const TSlot& slot) const
{
    return QRectF(Corner_Of(slot.centre), Style().Marker_Size());
}

// The caption's place is added up as a scene adds a child's position to its
// parent's.
QRectF TMarkerLayer::Caption_Rect(const TSlot& slot) const
{
    if (slot.caption_size.isEmpty())
        return QRectF();
    const QRectF bounds = TMarkerPainter::Caption_Bounds(QRectF(QPointF(0, 0), slot.caption_size));
    const QPointF corner = Corner_Of(slot.centre);
    const QPointF position = d_pictures.Painter().Caption_Position(bounds);
    return bounds.translated(corner.x() + position.x(), corner.y() + position.y());
}

QRectF TMarkerLayer::Area_Of(const TSlot& slot) const
{
    const QRectF area = Marker_Rect(slot) | Caption_Rect(slot);
    return slot.has_pointer ? area | Pointer_Rect(slot) : area;
}

QRectF TMarkerLayer::Pointer_Rect(const TSlot& slot) const
{
    return Pointer_Bounds(slot.centre, slot.pointer, Style());
}

QImage TMarkerLayer::Picture_Of(const TSlot& slot, bool keep)
{
    const QString shown = d_pictures.Painter().Marker_Text(slot.value, Text_Of(slot));
    return d_pictures.Picture(shown, slot.border_type, slot.selected, keep, slot.status);
}

void TMarkerLayer::Show_Change(const TSlot& slot)
{
    const QRectF area = Area_Of(slot);
    Take_In(area);
    update(area);
}

// The scene must know of a larger rectangle before it changes.
void TMarkerLayer::Take_In(const QRectF& area)
{
    if (d_bounds.contains(area))
        return;
    prepareGeometryChange();
    d_bounds |= area;
}

// The markers left, and their texts laid into a fresh pool.
void TMarkerLayer::Compact()
{
    std::vector<TSlot> kept;
    TTextPool texts;
    kept.reserve(d_slots.size() - static_cast<std::size_t>(d_removed_count));
    d_positions.Clear();
    for (TSlot slot : d_slots) {
        if (slot.removed)
            continue;
        slot.text = texts.Add(d_texts.Text(slot.text));
        d_positions.Set(slot.id, static_cast<int>(kept.size()));
        kept.push_back(slot);
    }
    d_slots.swap(kept);
    std::swap(d_texts, texts);
    d_removed_count = 0;
}

// The caption goes right after its marker, as a scene draws a child after its
// parent.
void TMarkerLayer::Draw(QPainter& painter, const QTransform& view, const TSlot& slot, bool keep_picture)
{
    const QPointF corner = Corner_Of(slot.centre);
    const double opacity = painter.opacity();
    if (slot.faded)
        painter.setOpacity(opacity * Faded_Opacity);
    if (slot.has_pointer)
        Draw_Pointer(painter, view, slot.centre, slot.pointer, Style(), Style().Color_Of(slot.status));
    const double ratio = Picture_Ratio(painter, view);
    if (ratio != 1)
        TMarkerPainter::Draw_Picture(painter, view, corner, Dense_Picture_Of(slot, keep_picture, ratio));
    else
        TMarkerPainter::Draw_Picture(painter, view, corner, Picture_Of(slot, keep_picture));
    if (!slot.caption_size.isEmpty()) {
        const QRectF box(QPointF(0, 0), slot.caption_size);
        const QPointF position = d_pictures.Painter().Caption_Position(TMarkerPainter::Caption_Bounds(box));
        TMarkerPainter::Draw_Caption(painter, view, corner + position, box, Text_Of(slot), d_caption_font);
    }
    painter.setOpacity(opacity);
}

// Device pixels per page pixel: the view's zoom, times the pixel ratio of a
// screen of high density.
double TMarkerLayer::Device_Scale(const QPainter& painter, const QTransform& view)
{
    return view.m11() * Pixel_Ratio(painter);
}

// Shown below their size, markers are painted as small as they show, in
// steps of a quarter of an octave so that zooming makes few new pictures:
// a marker picture shrunk from its full size would cost its full painting
// and the shrinking, for every look, on every zoom. On a screen of high
// density they are painted at its resolution.
double TMarkerLayer::Picture_Ratio(const QPainter& painter, const QTransform& view)
{
    const double scale = Device_Scale(painter, view);
    if (scale >= 1)
        return Pixel_Ratio(painter);
    const double smallest = 1.0 / 64;
    return std::max(smallest, std::pow(2.0, std::ceil(std::log2(scale) * 4) / 4));
}

double TMarkerLayer::Pixel_Ratio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// The pictures of the ratio, made anew when the ratio changes.
QImage TMarkerLayer::Dense_Picture_Of(const TSlot& slot, bool keep, double ratio)
{
    if (!d_dense_pictures || d_dense_ratio != ratio) {
        d_dense_pictures = std::make_unique<TMarkerPictures>(Style(), ratio);
        d_dense_ratio = ratio;
    }
    const QString shown = d_pictures.Painter().Marker_Text(slot.value, Text_Of(slot));
    return d_dense_pictures->Picture(shown, slot.border_type, slot.selected, keep, slot.status);
}
