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
#include <QPainter>
#include <QRectF>
#include <QScrollBar>
#include <QShowEvent>
#include <QSize>
#include <QWheelEvent>

#include "markerarea.h"
#include "markeritem.h"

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
      d_grabbed_item(nullptr),
      d_painter(TMarkerStyle()),
      d_item_moved(false),
      d_mouse_buttons(Qt::NoButton),
      d_last_mouse_position(0, 0),
      d_right_press_on_marker(false),
      d_panning(false),
      d_fit_when_shown(false),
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
}

// The scene is a child of the view and takes the background and the markers
// with it.
TDisplayWidget::~TDisplayWidget() = default;

void TDisplayWidget::Set_Background(const QPixmap& pixmap)
{
    d_background_item->setPixmap(pixmap);
    d_background_item->setPos(0, 0);
    Fit_Scene_Rect();
}

void TDisplayWidget::Clear_Display()
{
    // The markers may go while the mouse still holds one of them.
    d_grabbed_item = nullptr;
    // Qt 5.15 renumbers the scene's remaining top-level items on every
    // removal, so removing the markers one by one takes quadratic time;
    // clearing the scene drops its index first and then deletes them all.
    d_scene->removeItem(d_background_item);
    d_scene->clear();
    d_scene->addItem(d_background_item);
    d_items.clear();
    d_items_by_id.clear();
    Set_Background(QPixmap());
}

void TDisplayWidget::Fit_Scene_Rect()
{
    d_scene->setSceneRect(d_scene->itemsBoundingRect());
}

void TDisplayWidget::Set_Zoom(double factor)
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
    Set_Zoom(std::min(room.width() / page.width(), room.height() / page.height()));
    centerOn(page.center());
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

QGraphicsItem* TDisplayWidget::Create_Item(int id, int value, const QString& text, int border_type)
{
    if (Contains_Item(id))
        return nullptr;
    const QPointF corner = New_Item_Corner();
    const QSize marker_size = d_painter.Style().Marker_Size();
    const QPointF centre = corner + QPointF(marker_size.width() / 2, marker_size.height() / 2);
    TMarkerItem* item = new TMarkerItem(id, Marker_Pixmap(value, text, border_type, false));
    d_scene->addItem(item);
    item->setTransformationMode(Qt::SmoothTransformation);
    item->setPos(corner);
    item->setZValue(1);
    item->setData(Key_Id, id);
    item->setData(Key_Value, value);
    item->setData(Key_Text, text);
    item->setData(Key_Position, centre);
    item->setData(Key_Border, border_type);
    item->setData(Key_Selected, 0);
    Update_Caption(item);
    d_items.push_back(item);
    d_items_by_id.emplace(id, item);
    return item;
}

bool TDisplayWidget::Contains_Item(int id) const
{
    return Find_Item(id) != nullptr;
}

void TDisplayWidget::Delete_Item(int id)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    // A marker may be removed while the mouse still holds it; the release
    // must then find nothing grabbed.
    if (item == d_grabbed_item)
        d_grabbed_item = nullptr;
    d_items.erase(std::find(d_items.begin(), d_items.end(), item));
    d_items_by_id.erase(id);
    d_scene->removeItem(item);
    delete item;
}

QPointF TDisplayWidget::Get_Item_Position(int id) const
{
    const TMarkerItem* item = Find_Item(id);
    return item == nullptr ? QPointF(0, 0) : item->data(Key_Position).toPointF();
}

void TDisplayWidget::Set_Item_Position(int id, const QPointF& centre)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    item->setPos(Corner_Of(centre));
    item->setData(Key_Position, centre);
}

void TDisplayWidget::Set_Item_Value(int id, int value)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    item->setData(Key_Value, value);
    Redraw_Item(item);
}

void TDisplayWidget::Set_Item_Text(int id, const QString& text)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    item->setData(Key_Text, text);
    Redraw_Item(item);
}

void TDisplayWidget::Set_Item_Border(int id, int border_type)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    item->setData(Key_Border, border_type);
    Redraw_Item(item);
}

void TDisplayWidget::Update_Item(int id, int value, const QString& text, int border_type, const QPointF& centre)
{
    TMarkerItem* item = Find_Item(id);
    if (item == nullptr)
        return;
    if (item->data(Key_Position).toPointF() != centre)
        Set_Item_Position(id, centre);
    if (item->data(Key_Value).toInt() == value && item->data(Key_Text).toString() == text
        && item->data(Key_Border).toInt() == border_type)
        return;
    item->setData(Key_Value, value);
    item->setData(Key_Text, text);
    item->setData(Key_Border, border_type);
    Redraw_Item(item);
}

QPointF TDisplayWidget::New_Item_Position() const
{
    const QSize marker_size = d_painter.Style().Marker_Size();
    return New_Item_Corner() + QPointF(marker_size.width() / 2, marker_size.height() / 2);
}

// The last of the markers that is shown, as the item list lists them.
void TDisplayWidget::Centre_On_Items(const std::vector<int>& ids)
{
    for (auto id = ids.rbegin(); d_track_selected && id != ids.rend(); ++id) {
        if (const TMarkerItem* item = Find_Item(*id)) {
            centerOn(item->data(Key_Position).toPointF());
            return;
        }
    }
}

void TDisplayWidget::Select_Items(const std::vector<int>& ids, bool allow_centring)
{
    // Select All on a page of thousands of markers would be quadratic with a
    // search of the list for every marker.
    const std::unordered_set<int> wanted(ids.begin(), ids.end());
    bool any_selected = false;
    QPointF last_selected_centre;
    for (TMarkerItem* item : d_items) {
        const bool selected_now = wanted.count(item->Get_Id()) != 0;
        const bool selected_before = item->data(Key_Selected).toInt() != 0;
        if (selected_now != selected_before) {
            item->setData(Key_Selected, selected_now ? 1 : 0);
            Redraw_Item(item);
        }
        if (selected_now) {
            any_selected = true;
            last_selected_centre = item->data(Key_Position).toPointF();
        }
    }
    if (any_selected && allow_centring && d_track_selected)
        centerOn(last_selected_centre);
}

// A new size moves every marker so that it keeps its centre.
void TDisplayWidget::Set_Label_Size(int label_size)
{
    TMarkerStyle style = d_painter.Style();
    style.label_size = label_size;
    Set_Marker_Style(style);
    for (TMarkerItem* item : d_items)
        item->setPos(Corner_Of(item->data(Key_Position).toPointF()));
}

QSize TDisplayWidget::Get_Label_Size() const
{
    const int label_size = d_painter.Style().label_size;
    return QSize(label_size, label_size);
}

QColor TDisplayWidget::Get_Label_Color() const
{
    return d_painter.Style().color;
}

void TDisplayWidget::Set_Label_Color(const QColor& color)
{
    TMarkerStyle style = d_painter.Style();
    style.color = color;
    Set_Marker_Style(style);
}

void TDisplayWidget::Set_Item_Label(TItemLabel item_label)
{
    if (item_label == d_painter.Style().item_label)
        return;
    TMarkerStyle style = d_painter.Style();
    style.item_label = item_label;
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
    const TMarkerItem* marker = Marker_At(scene_point);
    // Set before the view sees the press, so that a left press that no
    // marker takes draws a rubber band.
    if (left_held && marker == nullptr)
        setDragMode(QGraphicsView::RubberBandDrag);
    QGraphicsView::mousePressEvent(event);
    d_mouse_buttons = event->buttons();
    d_press_position = event->pos();
    d_item_moved = false;
    d_grabbed_item = nullptr;
    if (left_held)
        Grab_Item_At(scene_point);
    // A right press on a marker opens its menu instead, through the context
    // menu event that follows.
    if (event->button() == Qt::RightButton)
        d_right_press_on_marker = marker != nullptr;
    if ((event->buttons() & Qt::RightButton) && marker == nullptr)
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
    const bool banding = dragMode() == QGraphicsView::RubberBandDrag;
    QGraphicsView::mouseReleaseEvent(event);
    setDragMode(QGraphicsView::NoDrag);
    if (!(d_mouse_buttons & Qt::LeftButton))
        return;
    QGraphicsItem* released_item = d_grabbed_item;
    // Released before the signal, whose receiver may change the markers.
    d_grabbed_item = nullptr;
    // The view starts drawing a band only beyond the drag distance; a
    // shorter drag is a click.
    const bool band_drawn =
        banding && (event->pos() - d_press_position).manhattanLength() >= QApplication::startDragDistance();
    if (released_item != nullptr)
        emit Update_Item_Position(released_item->data(Key_Id).toInt(), released_item->data(Key_Position).toPointF());
    else if (band_drawn)
        emit Selection_Drawn(Items_In_Band(QRectF(mapToScene(d_press_position), mapToScene(event->pos())),
                                           event->modifiers() & Qt::ControlModifier));
    else if (!d_item_moved)
        emit Item_Clicked(-1);
}

// The second press of a double click neither grabs a marker nor reports one;
// the view does not see it either.
void TDisplayWidget::mouseDoubleClickEvent(QMouseEvent*) {}

void TDisplayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (d_panning) {
        Pan(event->pos());
        return;
    }
    if (d_grabbed_item == nullptr) {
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
    const TMarkerItem* marker = from_added_marker ? nullptr : Marker_At(mapToScene(event->pos()));
    if (marker == nullptr) {
        event->ignore();
        return;
    }
    const int id = marker->Get_Id();
    if (marker->data(Key_Selected).toInt() == 0)
        emit Item_Clicked(id);
    emit Item_Menu_Requested(id, event->globalPos());
    event->accept();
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
    d_painter = TMarkerPainter(style);
    Redraw_All_Items();
}

// Qt 5 keeps fromImageInPlace protected; the rvalue overload of fromImage
// takes the painted picture over in place all the same.
QPixmap TDisplayWidget::Marker_Pixmap(int value, const QString& text, int border_type, bool selected) const
{
    return QPixmap::fromImage(d_painter.Marker_Picture(d_painter.Marker_Text(value, text), border_type, selected));
}

// Takes everything the picture depends on from the marker and the view; the
// marker keeps its position. A picture of the marker's size is painted over
// in place: a new picture for every marker, with a paint engine of its own
// made and destroyed with it, cost a renumbering of a page's markers an
// eighth of its time. The marker lets go of the picture while it is painted,
// so that the painting does not copy it first.
void TDisplayWidget::Redraw_Item(TMarkerItem* item)
{
    const int value = item->data(Key_Value).toInt();
    const QString text = item->data(Key_Text).toString();
    const int border_type = item->data(Key_Border).toInt();
    const bool selected = item->data(Key_Selected).toInt() != 0;
    QPixmap picture = item->pixmap();
    if (picture.size() == d_painter.Style().Marker_Size()) {
        item->setPixmap(QPixmap());
        QPainter painter(&picture);
        d_painter.Repaint_Marker(painter, d_painter.Marker_Text(value, text), border_type, selected);
        painter.end();
    } else {
        picture = Marker_Pixmap(value, text, border_type, selected);
    }
    item->setPixmap(picture);
    Update_Caption(item);
}

// The caption is a child of the marker: it moves with it and renders with
// the scene, and it shows only in the caption label kind.
void TDisplayWidget::Update_Caption(TMarkerItem* item) const
{
    if (d_painter.Style().item_label != TItemLabel::Number_And_Caption) {
        item->Remove_Caption();
        return;
    }
    item->Set_Caption(item->data(Key_Text).toString(), d_painter);
}

void TDisplayWidget::Redraw_All_Items()
{
    for (TMarkerItem* item : d_items)
        Redraw_Item(item);
}

// Ids are unique among the markers (Create_Item refuses a second one), so the
// map answers the marker that a scan of d_items from the front would find. The
// scan made loading a page quadratic in its markers: each marker is looked up
// twice (refusing a duplicate, then placing it) and every look-up touched each
// marker before it; a page of 10,000 markers spent over a second on it.
TMarkerItem* TDisplayWidget::Find_Item(int id) const
{
    const auto found = d_items_by_id.find(id);
    return found == d_items_by_id.end() ? nullptr : found->second;
}

// The item position of a marker centred on the given point.
QPointF TDisplayWidget::Corner_Of(const QPointF& centre) const
{
    const QSize marker_size = d_painter.Style().Marker_Size();
    return centre - QPointF(marker_size.width() / 2, marker_size.height() / 2);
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
TMarkerItem* TDisplayWidget::Marker_At(const QPointF& scene_point) const
{
    QGraphicsItem* item = d_scene->itemAt(scene_point, transform());
    if (item == nullptr || item == d_background_item)
        return nullptr;
    return static_cast<TMarkerItem*>(item);
}

bool TDisplayWidget::Has_Selected_Items() const
{
    return std::any_of(d_items.begin(), d_items.end(),
                       [](const TMarkerItem* item) { return item->data(Key_Selected).toInt() != 0; });
}

// The markers whose centres lie in the band, in marker order.
std::vector<int> TDisplayWidget::Items_In_Band(const QRectF& band, bool add_to_selection) const
{
    const QRectF area = band.normalized();
    std::vector<int> ids;
    for (const TMarkerItem* item : d_items)
        if (area.contains(item->data(Key_Position).toPointF())
            || (add_to_selection && item->data(Key_Selected).toInt() != 0))
            ids.push_back(item->Get_Id());
    return ids;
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
    QGraphicsItem* item = Marker_At(scene_point);
    if (item == nullptr)
        return;
    d_grabbed_item = item;
    d_last_mouse_position = scene_point;
    d_drag_centre = item->data(Key_Position).toPointF();
    emit Item_Clicked(item->data(Key_Id).toInt());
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
    const QPointF centre = Within_Marker_Area(d_drag_centre);
    d_grabbed_item->setData(Key_Position, centre);
    d_grabbed_item->setPos(Corner_Of(centre));
    d_item_moved = true;
}

// A page without a picture has no edge to stop at.
QPointF TDisplayWidget::Within_Marker_Area(const QPointF& centre) const
{
    const QPixmap picture = d_background_item->pixmap();
    if (picture.isNull())
        return centre;
    return Into_Marker_Area(centre, picture.size(), d_painter.Style().Marker_Size());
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
