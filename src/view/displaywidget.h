#ifndef DISPLAYWIDGET_H
#define DISPLAYWIDGET_H

// TDisplayWidget is the page view: a graphics view on a scene of its own that
// shows one page's background and one marker per item, painted in its marker
// style by the scene's marker layer, reports left clicks, right clicks, drags,
// rubber bands, the keys for the selected markers and the wish for a marker's
// menu or for editing its text, and zooms. Escape during a drag puts the
// marker back and reports nothing. It holds no document data beyond what its markers show.

#include <optional>
#include <vector>

#include <QColor>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "markerlayer.h"
#include "markerstyle.h"

class QGraphicsPixmapItem;
class QGraphicsScene;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QShowEvent;
class QWheelEvent;
class QWidget;

class TDisplayWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit TDisplayWidget(QWidget* parent);
    ~TDisplayWidget() override;

    void Set_Background(const QPixmap& pixmap);
    void Clear_Display();
    void Fit_Scene_Rect();
    void Set_Zoom(double factor);
    double Get_Zoom() const;
    void Zoom_In();
    void Zoom_Out();
    void Fit_To_Window();
    void Fit_Large_Page();

    // False, adding nothing, when a marker has the id already.
    bool Create_Item(int id, int value, const QString& text, int border_type);
    bool Contains_Item(int id) const;
    void Delete_Item(int id);
    QPointF Get_Item_Position(int id) const;
    void Set_Item_Position(int id, const QPointF& centre);
    void Set_Item_Value(int id, int value);
    void Set_Item_Text(int id, const QString& text);
    void Set_Item_Border(int id, int border_type);
    // All of a marker's data at once; it is redrawn only when its picture changes.
    void Update_Item(int id, int value, const QString& text, int border_type, const QPointF& centre);
    // A marker the item list's filter hides is drawn faded.
    void Set_Item_Faded(int id, bool faded);
    void Set_Faded_Items(const std::vector<int>& ids);
    void Set_Item_Status(int id, TItemStatus status);
    void Set_Item_Pointer(int id, const std::optional<QPointF>& pointer);
    // What the view shows: the marker with the id (none when it has none),
    // the markers' ids from the bottom up, the picture a marker is drawn with
    // and where its caption lies (a null rectangle without one).
    std::optional<TViewMarker> Get_Item(int id) const;
    std::vector<int> Get_Item_Ids() const;
    QImage Get_Item_Picture(int id) const;
    QRectF Get_Caption_Rect(int id) const;
    void Select_Items(const std::vector<int>& ids, bool allow_centring);
    // Where a marker added without a place goes: at the page's top-left
    // corner while that is in sight, else at the top-left of what the view
    // shows.
    QPointF New_Item_Position() const;
    // Centres the view on the last of the items that has a marker, when the
    // view tracks the selection.
    void Centre_On_Items(const std::vector<int>& ids);

    // The settings panel's item size n; the marker font follows it.
    void Set_Label_Size(int label_size);
    void Set_Label_Color(const QColor& color);
    // n x n for the item size n.
    QSize Get_Label_Size() const;
    QColor Get_Label_Color() const;
    void Set_Item_Label(TItemLabel item_label);
    // Whether the markers' colours follow their statuses, in which colours,
    // and whether they are outlines or badges.
    void Set_Item_Colors(TItemColors item_colors, const TStatusColors& status_colors);
    void Set_Item_Shape(TItemShape item_shape);

signals:
    void Right_Mouse_Click(const QPointF& scene_point);
    // The room a page fitted to the window takes, whenever the view's size
    // changes.
    void Fitting_Room_Changed(const QSize& room);
    void Item_Clicked(const int id);
    // The left release of a grabbed marker, moved or not.
    void Update_Item_Position(const int id, const QPointF& centre);
    void Zoom_Changed(double factor);
    // The markers inside a rubber band, with the selected ones when Ctrl was
    // held: the selection the user drew.
    void Selection_Drawn(const std::vector<int>& ids);
    // Delete or Backspace with markers selected.
    void Delete_Requested();
    // An arrow key with markers selected: one signal per press, so that a
    // burst of presses can be taken together as one move.
    void Move_Requested(const QPointF& step);
    // A right click on a marker, which is selected by then.
    void Item_Menu_Requested(int id, const QPoint& global_position);
    // The left release of a pointer dragged by its dot, or drawn from a
    // marker with Alt held: the point the marker points at.
    void Pointer_Moved(int id, const QPointF& point);
    // A double click on a marker, which is selected by then: the wish to
    // edit its text.
    void Item_Double_Clicked(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Set_Marker_Style(const TMarkerStyle& style);
    QPointF New_Item_Corner() const;
    QPointF Scene_Point(const QMouseEvent* event) const;
    std::optional<TViewMarker> Marker_At(const QPointF& scene_point) const;
    bool Has_Selected_Items() const;
    std::vector<int> Items_In_Band(const QRectF& band, bool add_to_selection) const;
    void Pan(const QPoint& viewport_point);
    void Grab_Item_At(const QPointF& scene_point);
    bool Start_Pointer_Drag(const QPointF& scene_point, Qt::KeyboardModifiers modifiers);
    void End_Pointer_Drag();
    void Drag_Grabbed_Item(const QPointF& scene_point);
    void Cancel_Drag();
    QPointF Within_Marker_Area(const QPointF& centre) const;
    void Zoom_About(double factor, const QPoint& viewport_point);
    void Apply_Zoom(double factor);

    QGraphicsScene* d_scene;
    QGraphicsPixmapItem* d_background_item;
    // Every marker, in the view's style, which it holds; a child of the scene.
    TMarkerLayer* d_markers;
    // The marker the left button holds.
    bool d_item_grabbed;
    int d_grabbed_id;
    bool d_item_moved;
    Qt::MouseButtons d_mouse_buttons;
    QPointF d_last_mouse_position;
    // Where the grabbed marker's centre would be if the marker area did not
    // stop it: back inside, the marker follows the pointer again only where
    // the pointer is.
    QPointF d_drag_centre;
    // Where the grabbed marker was when the left button took it.
    QPointF d_grab_centre;
    // Where the left button went down, the corner of a rubber band.
    QPoint d_press_position;
    // Whether the last right press was on a marker: only then does the context
    // menu event that the platform sends with it open the marker's menu.
    bool d_right_press_on_marker;
    // Where the middle button last dragged the page to, while it is held.
    bool d_panning;
    QPoint d_pan_position;
    // A page to be fitted once the view is shown and has its size.
    bool d_fit_when_shown;
    // The marker whose pointer the left button drags, or -1, and whether it
    // moved.
    int d_pointer_drag_id = -1;
    bool d_pointer_moved = false;
    // Whether the page is shown fitted to the view, until the user zooms or
    // another page is shown.
    bool d_fitted;

public:
    // Centre the view on the selected marker when the selection comes from
    // the item list; written directly by the main window.
    bool d_track_selected;
};

#endif
