#include "displaywidget.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRectF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSize>
#include <QWheelEvent>

#include "markerarea.h"

namespace {

// The zoom range; beyond it the page is a speck or a blur of single pixels.
const double Smallest_Zoom = 0.02;
const double Largest_Zoom = 8.0;

// One Zoom In or Out, and one notch of the wheel with Ctrl held.
const double Zoom_Step = 1.25;

// A wheel notch, in the eighths of a degree that Qt reports.
const double Wheel_Notch = 120.0;

// An arrow key moves the selected markers by one pixel, by ten with Shift.
const double Small_Step = 1.0;
const double Large_Step = 10.0;

// The step an arrow key asks for, or a null step for every other key.
QPointF Arrow_Step(int key, double distance)
{
    switch (key) {
    case Qt::Key_Left:
        return QPointF(-distance, 0);
    case Qt::Key_Right:
        return QPointF(distance, 0);
    case Qt::Key_Up:
        return QPointF(0, -distance);
    case Qt::Key_Down:
        return QPointF(0, distance);
    default:
        return QPointF();
    }
}

} // namespace

TDisplayWidget::TDisplayWidget(QWidget* parent)
    : QGraphicsView(parent),
      d_scene(new QGraphicsScene(this)),
      d_background_item(nullptr),
      d_markers(new TMarkerLayer(TMarkerStyle())),
      d_item_grabbed(false),
      d_grabbed_id(0),
      d_item_moved(false),
      d_mouse_buttons(Qt::NoButton),
      d_last_mouse_position(0, 0),
      d_right_press_on_marker(false),
      d_panning(false),
      d_fit_when_shown(false),
      d_fitted(false),
      d_track_selected(true)
{
    setScene(d_scene);
    // A renumbering changes every marker at once; the default minimal update
    // joins their thousands of small rectangles into one region, one by one,
    // which took longer than repainting the whole view.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setDragMode(QGraphicsView::NoDrag);
    d_background_item = d_scene->addPixmap(QPixmap(QStringLiteral(":/images/background_default.png")));
    d_background_item->setTransformationMode(Qt::SmoothTransformation);
    d_background_item->setZValue(0);
    d_scene->addItem(d_markers);
    d_markers->setZValue(1);
}

// The scene is a child of the view and takes the background and the marker
// layer with it.
TDisplayWidget::~TDisplayWidget() = default;

// Another page is fitted only as its showing asks.
void TDisplayWidget::Set_Background(const QPixmap& pixmap)
{
    d_fitted = false;
    d_background_item->setPixmap(pixmap);
    d_background_item->setPos(0, 0);
    Fit_Scene_Rect();
}

void TDisplayWidget::Clear_Display()
{
    // The markers may go while the mouse still holds one of them.
    d_item_grabbed = false;
    d_markers->Clear();
    Set_Background(QPixmap());
}

// The picture and every marker and caption, united as the scene unites its
// items' rectangles, the picture, lowest, last; the layer's own rectangle may
// be larger.
void TDisplayWidget::Fit_Scene_Rect()
{
    d_scene->setSceneRect(d_markers->Markers_Extent() | d_background_item->sceneBoundingRect());
}

// A zoom chosen by the user ends the fitting.
void TDisplayWidget::Set_Zoom(double factor)
{
    d_fitted = false;
    Apply_Zoom(factor);
}

void TDisplayWidget::Apply_Zoom(double factor)
{
    const double bounded = qBound(Smallest_Zoom, factor, Largest_Zoom);
    resetTransform();
    scale(bounded, bounded);
    emit Zoom_Changed(bounded);
}

double TDisplayWidget::Get_Zoom() const
{
    return transform().m11();
}

void TDisplayWidget::Zoom_In()
{
    Set_Zoom(Get_Zoom() * Zoom_Step);
}

void TDisplayWidget::Zoom_Out()
{
    Set_Zoom(Get_Zoom() / Zoom_Step);
}

// The whole page, markers beyond the picture included, as large as the view
// shows it without scroll bars.
void TDisplayWidget::Fit_To_Window()
{
    const QRectF page = d_scene->sceneRect();
    if (page.isEmpty())
        return;
    const QSize room = maximumViewportSize();
    Apply_Zoom(std::min(room.width() / page.width(), room.height() / page.height()));
    centerOn(page.center());
    d_fitted = true;
}

// A page larger than the view is fitted to it, a smaller one keeps the zoom.
// Before the view is shown it has no size of its own yet, and the fitting
// waits for the show.
void TDisplayWidget::Fit_Large_Page()
{
    if (!isVisible()) {
        d_fit_when_shown = true;
        return;
    }
    const QSize page = d_scene->sceneRect().size().toSize();
    const QSize room = maximumViewportSize();
    if (page.width() > room.width() || page.height() > room.height())
        Fit_To_Window();
}

bool TDisplayWidget::Create_Item(int id, int value, const QString& text, int border_type)
{
    TViewMarker marker;
    marker.id = id;
    marker.value = value;
    marker.text = text;
    marker.border_type = border_type;
    marker.centre = New_Item_Position();
    return d_markers->Add(marker);
}

bool TDisplayWidget::Contains_Item(int id) const
{
    return d_markers->Contains(id);
}

// A marker may be removed while the mouse still holds it; the release must
// then find nothing grabbed.
void TDisplayWidget::Delete_Item(int id)
{
    if (d_item_grabbed && d_grabbed_id == id)
        d_item_grabbed = false;
    d_markers->Remove(id);
}

QPointF TDisplayWidget::Get_Item_Position(int id) const
{
    const std::optional<TViewMarker> marker = d_markers->Find(id);
    return marker ? marker->centre : QPointF(0, 0);
}

void TDisplayWidget::Set_Item_Position(int id, const QPointF& centre)
{
    d_markers->Set_Centre(id, centre);
}

void TDisplayWidget::Set_Item_Value(int id, int value)
{
    if (const std::optional<TViewMarker> marker = d_markers->Find(id))
        d_markers->Set_Content(id, value, marker->text, marker->border_type);
}

void TDisplayWidget::Set_Item_Text(int id, const QString& text)
{
    if (const std::optional<TViewMarker> marker = d_markers->Find(id))
        d_markers->Set_Content(id, marker->value, text, marker->border_type);
}

void TDisplayWidget::Set_Item_Border(int id, int border_type)
{
    if (const std::optional<TViewMarker> marker = d_markers->Find(id))
        d_markers->Set_Content(id, marker->value, marker->text, border_type);
}

void TDisplayWidget::Update_Item(int id, int value, const QString& text, int border_type, const QPointF& centre)
{
    d_markers->Set_Centre(id, centre);
    d_markers->Set_Content(id, value, text, border_type);
}

void TDisplayWidget::Set_Item_Faded(int id, bool faded)
{
    d_markers->Set_Faded(id, faded);
}

void TDisplayWidget::Set_Faded_Items(const std::vector<int>& ids)
{
    d_markers->Set_Faded(ids);
}

void TDisplayWidget::Set_Item_Status(int id, TItemStatus status)
{
    d_markers->Set_Status(id, status);
}

void TDisplayWidget::Set_Item_Pointer(int id, const std::optional<QPointF>& pointer)
{
    d_markers->Set_Pointer(id, pointer);
}

std::optional<TViewMarker> TDisplayWidget::Get_Item(int id) const
{
    return d_markers->Find(id);
}

std::vector<int> TDisplayWidget::Get_Item_Ids() const
{
    return d_markers->Ids();
}

QImage TDisplayWidget::Get_Item_Picture(int id) const
{
    return d_markers->Picture_Of(id);
}

QRectF TDisplayWidget::Get_Caption_Rect(int id) const
{
    return d_markers->Caption_Rect(id);
}

QPointF TDisplayWidget::New_Item_Position() const
{
    const QSize marker_size = d_markers->Style().Marker_Size();
    return New_Item_Corner() + QPointF(marker_size.width() / 2, marker_size.height() / 2);
}

// The last of the markers that is shown, as the item list lists them.
void TDisplayWidget::Centre_On_Items(const std::vector<int>& ids)
{
    for (auto id = ids.rbegin(); d_track_selected && id != ids.rend(); ++id) {
        if (const std::optional<TViewMarker> marker = d_markers->Find(*id)) {
            centerOn(marker->centre);
            return;
        }
    }
}

// The view is centred on the last selected marker in the order they are
// drawn.
void TDisplayWidget::Select_Items(const std::vector<int>& ids, bool allow_centring)
{
    // Select All on a page of thousands of markers would be quadratic with a
    // search of the list for every marker.
    const std::optional<QPointF> last_selected_centre =
        d_markers->Select(std::unordered_set<int>(ids.begin(), ids.end()));
    if (last_selected_centre && allow_centring && d_track_selected)
        centerOn(*last_selected_centre);
}

// A new size keeps every marker's centre.
void TDisplayWidget::Set_Label_Size(int label_size)
{
    TMarkerStyle style = d_markers->Style();
    style.label_size = label_size;
    Set_Marker_Style(style);
}

QSize TDisplayWidget::Get_Label_Size() const
{
    const int label_size = d_markers->Style().label_size;
    return QSize(label_size, label_size);
}

QColor TDisplayWidget::Get_Label_Color() const
{
    return d_markers->Style().color;
}

void TDisplayWidget::Set_Label_Color(const QColor& color)
{
    TMarkerStyle style = d_markers->Style();
    style.color = color;
    Set_Marker_Style(style);
}

void TDisplayWidget::Set_Item_Label(TItemLabel item_label)
{
    if (item_label == d_markers->Style().item_label)
        return;
    TMarkerStyle style = d_markers->Style();
    style.item_label = item_label;
    Set_Marker_Style(style);
}

void TDisplayWidget::Set_Item_Colors(TItemColors item_colors, const TStatusColors& status_colors)
{
    const TMarkerStyle& shown = d_markers->Style();
    if (item_colors == shown.item_colors && status_colors == shown.status_colors)
        return;
    TMarkerStyle style = shown;
    style.item_colors = item_colors;
    style.status_colors = status_colors;
    Set_Marker_Style(style);
}

void TDisplayWidget::Set_Item_Shape(TItemShape item_shape)
{
    if (item_shape == d_markers->Style().item_shape)
        return;
    TMarkerStyle style = d_markers->Style();
    style.item_shape = item_shape;
    Set_Marker_Style(style);
}

void TDisplayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        d_panning = true;
        d_pan_position = event->pos();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    const bool left_held = event->buttons() & Qt::LeftButton;
    const QPointF scene_point = Scene_Point(event);
    if (event->button() == Qt::LeftButton && Start_Pointer_Drag(scene_point, event->modifiers()))
        return;
    const bool on_marker = Marker_At(scene_point).has_value();
    // Set before the view sees the press, so that a left press that no
    // marker takes draws a rubber band.
    if (left_held && !on_marker)
        setDragMode(QGraphicsView::RubberBandDrag);
    QGraphicsView::mousePressEvent(event);
    d_mouse_buttons = event->buttons();
    d_press_position = event->pos();
    d_item_moved = false;
    d_item_grabbed = false;
    if (left_held)
        Grab_Item_At(scene_point);
    // A right press on a marker opens its menu instead, through the context
    // menu event that follows.
    if (event->button() == Qt::RightButton)
        d_right_press_on_marker = on_marker;
    if ((event->buttons() & Qt::RightButton) && !on_marker)
        emit Right_Mouse_Click(scene_point);
}

void TDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (d_panning) {
        if (event->button() == Qt::MiddleButton) {
            d_panning = false;
            viewport()->unsetCursor();
        }
        return;
    }
    if (d_pointer_drag_id >= 0) {
        if (event->button() == Qt::LeftButton)
            End_Pointer_Drag();
        return;
    }
    const bool banding = dragMode() == QGraphicsView::RubberBandDrag;
    QGraphicsView::mouseReleaseEvent(event);
    setDragMode(QGraphicsView::NoDrag);
    if (!(d_mouse_buttons & Qt::LeftButton))
        return;
    const bool released_item = d_item_grabbed;
    // Released before the signal, whose receiver may change the markers.
    d_item_grabbed = false;
    // The view starts drawing a band only beyond the drag distance; a
    // shorter drag is a click.
    const bool band_drawn =
        banding && (event->pos() - d_press_position).manhattanLength() >= QApplication::startDragDistance();
    if (released_item)
        emit Update_Item_Position(d_grabbed_id, Get_Item_Position(d_grabbed_id));
    else if (band_drawn)
        emit Selection_Drawn(Items_In_Band(QRectF(mapToScene(d_press_position), mapToScene(event->pos())),
                                           event->modifiers() & Qt::ControlModifier));
    else if (!d_item_moved)
        emit Item_Clicked(-1);
}

// A pointer's dot is taken before the marker under it; Alt on a marker draws
// a new pointer from it.
bool TDisplayWidget::Start_Pointer_Drag(const QPointF& scene_point, Qt::KeyboardModifiers modifiers)
{
    std::optional<int> id = d_markers->Pointer_At(scene_point);
    if (!id && (modifiers & Qt::AltModifier)) {
        if (const std::optional<TViewMarker> marker = Marker_At(scene_point))
            id = marker->id;
    }
    if (!id)
        return false;
    d_pointer_drag_id = *id;
    d_pointer_moved = false;
    return true;
}

// Ended before the signal, whose receiver may change the markers; a press
// without a move changes nothing.
void TDisplayWidget::End_Pointer_Drag()
{
    const int id = d_pointer_drag_id;
    d_pointer_drag_id = -1;
    const std::optional<TViewMarker> marker = d_markers->Find(id);
    if (d_pointer_moved && marker && marker->pointer)
        emit Pointer_Moved(id, *marker->pointer);
}

// The second press of a double click neither grabs a marker nor reports a
// click, and the release after it reports nothing either, so that the marker
// the first press selected stays selected; the view does not see it.
void TDisplayWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    d_mouse_buttons = Qt::NoButton;
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<TViewMarker> marker = Marker_At(Scene_Point(event));
    if (!marker)
        return;
    if (!marker->selected)
        emit Item_Clicked(marker->id);
    emit Item_Double_Clicked(marker->id);
}

void TDisplayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (d_panning) {
        Pan(event->pos());
        return;
    }
    if (d_pointer_drag_id >= 0) {
        if (event->buttons() & Qt::LeftButton) {
            d_markers->Set_Pointer(d_pointer_drag_id, Scene_Point(event));
            d_pointer_moved = true;
        }
        return;
    }
    if (!d_item_grabbed) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // A held marker is moved by hand; the view must not pan meanwhile.
    if (event->buttons() & Qt::LeftButton)
        Drag_Grabbed_Item(Scene_Point(event));
}

// Ctrl with the wheel zooms about the pointer; the wheel alone scrolls.
void TDisplayWidget::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / Wheel_Notch;
    Zoom_About(Get_Zoom() * std::pow(Zoom_Step, notches), event->position().toPoint());
    event->accept();
}

// With markers selected, Delete and Backspace ask to remove them and the
// arrow keys move them; otherwise the keys scroll the view as usual.
void TDisplayWidget::keyPressEvent(QKeyEvent* event)
{
    if (d_item_grabbed && event->key() == Qt::Key_Escape) {
        Cancel_Drag();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain_or_shift = (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (!plain_or_shift || !Has_Selected_Items()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    const QPointF step = Arrow_Step(event->key(), modifiers & Qt::ShiftModifier ? Large_Step : Small_Step);
    if (!step.isNull())
        emit Move_Requested(step);
    else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        emit Delete_Requested();
    else {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    event->accept();
}

// A marker not yet selected is selected alone first, so that the menu acts on
// what the user clicked; one in a larger selection keeps that selection. The
// platform sends the event with the right press (X11) or its release
// (Windows); after a press that added a marker, the new marker lies under the
// pointer and must not get a menu.
void TDisplayWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const bool from_added_marker = event->reason() == QContextMenuEvent::Mouse && !d_right_press_on_marker;
    const std::optional<TViewMarker> marker = from_added_marker ? std::nullopt : Marker_At(mapToScene(event->pos()));
    if (!marker) {
        event->ignore();
        return;
    }
    const int id = marker->id;
    if (!marker->selected)
        emit Item_Clicked(id);
    emit Item_Menu_Requested(id, event->globalPos());
    event->accept();
}

// A fitted page stays fitted to the view's new size, as when the window is
// maximised.
void TDisplayWidget::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (d_fitted)
        Fit_To_Window();
    emit Fitting_Room_Changed(maximumViewportSize());
}

void TDisplayWidget::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (d_fit_when_shown) {
        d_fit_when_shown = false;
        Fit_Large_Page();
    }
}

void TDisplayWidget::Set_Marker_Style(const TMarkerStyle& style)
{
    d_markers->Set_Style(style);
}

// A new marker goes to the page's top-left corner while that corner is in
// sight, otherwise to the top-left corner of what the view shows.
QPointF TDisplayWidget::New_Item_Corner() const
{
    const QPoint origin_in_view = mapFromScene(QPointF(0, 0));
    if (origin_in_view.x() >= 0 && origin_in_view.y() >= 0)
        return QPointF(0, 0);
    return mapToScene(QPoint(0, 0));
}

QPointF TDisplayWidget::Scene_Point(const QMouseEvent* event) const
{
    return mapToScene(event->pos());
}

// The topmost marker at the point, or null over the picture and beyond it.
std::optional<TViewMarker> TDisplayWidget::Marker_At(const QPointF& scene_point) const
{
    return d_markers->Marker_At(scene_point);
}

bool TDisplayWidget::Has_Selected_Items() const
{
    return d_markers->Has_Selected();
}

// The markers whose centres lie in the band, in marker order.
std::vector<int> TDisplayWidget::Items_In_Band(const QRectF& band, bool add_to_selection) const
{
    return d_markers->Ids_Within(band.normalized(), add_to_selection);
}

// Drags the page along with the middle button.
void TDisplayWidget::Pan(const QPoint& viewport_point)
{
    const QPoint step = viewport_point - d_pan_position;
    d_pan_position = viewport_point;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - step.y());
}

void TDisplayWidget::Grab_Item_At(const QPointF& scene_point)
{
    const std::optional<TViewMarker> marker = Marker_At(scene_point);
    if (!marker)
        return;
    d_item_grabbed = true;
    d_grabbed_id = marker->id;
    d_last_mouse_position = scene_point;
    d_drag_centre = marker->centre;
    d_grab_centre = marker->centre;
    emit Item_Clicked(d_grabbed_id);
}

// The marker goes back to where it was grabbed; the release that follows
// reports nothing, so the drag leaves no step in the history.
void TDisplayWidget::Cancel_Drag()
{
    d_markers->Set_Centre(d_grabbed_id, d_grab_centre);
    d_item_grabbed = false;
    d_item_moved = false;
    d_mouse_buttons = Qt::NoButton;
}

// Steps of a scene unit or less are left pending; the distance keeps being
// measured from the last point that moved the marker.
void TDisplayWidget::Drag_Grabbed_Item(const QPointF& scene_point)
{
    const QPointF step = scene_point - d_last_mouse_position;
    if (std::abs(step.x()) + std::abs(step.y()) <= 1)
        return;
    d_last_mouse_position = scene_point;
    d_drag_centre += step;
    d_markers->Set_Centre(d_grabbed_id, Within_Marker_Area(d_drag_centre));
    d_item_moved = true;
}

// A page without a picture has no edge to stop at.
QPointF TDisplayWidget::Within_Marker_Area(const QPointF& centre) const
{
    const QPixmap picture = d_background_item->pixmap();
    if (picture.isNull())
        return centre;
    return Into_Marker_Area(centre, picture.size(), d_markers->Style().Marker_Size());
}

// The page point under the viewport point stays under it, as far as the
// scroll bars reach.
void TDisplayWidget::Zoom_About(double factor, const QPoint& viewport_point)
{
    const QPointF scene_point = mapToScene(viewport_point);
    Set_Zoom(factor);
    const QPoint drift = mapFromScene(scene_point) - viewport_point;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
}
