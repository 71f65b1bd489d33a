#ifndef DISPLAYWIDGET_H
#define DISPLAYWIDGET_H

// TDisplayWidget is the page view: a graphics view on a scene of its own that
// shows one page's background and one marker per item, painted in its marker
// style, reports left clicks, right clicks, drags, rubber bands, the keys for
// the selected markers and the wish for a marker's menu, and zooms. It holds
// no document data beyond what each marker carries in its data slots.

#include <unordered_map>
#include <vector>

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "markerpainter.h"
#include "markerstyle.h"

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QShowEvent;
class QWheelEvent;
class QWidget;
class TMarkerItem;

class TDisplayWidget : public QGraphicsView
{
    Q_OBJECT

public:
    // The data slots in which every marker carries its item's data.
    enum TItemKey
    {
        Key_Id = 1,       // int: the item's id
        Key_Value = 2,    // int: the item's value
        Key_Text = 4,     // QString: the item's text
        Key_Position = 8, // QPointF: the marker's centre in scene coordinates
        Key_Border = 16,  // int: the item's TBorderType
        Key_Selected = 17 // int: 1 while the marker is drawn selected, else 0
    };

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

    QGraphicsItem* Create_Item(int id, int value, const QString& text, int border_type);
    bool Contains_Item(int id) const;
    void Delete_Item(int id);
    QPointF Get_Item_Position(int id) const;
    void Set_Item_Position(int id, const QPointF& centre);
    void Set_Item_Value(int id, int value);
    void Set_Item_Text(int id, const QString& text);
    void Set_Item_Border(int id, int border_type);
    // All of a marker's data at once; it is redrawn only when its picture changes.
    void Update_Item(int id, int value, const QString& text, int border_type, const QPointF& centre);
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

signals:
    void Right_Mouse_Click(const QPointF& scene_point);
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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Set_Marker_Style(const TMarkerStyle& style);
    QPixmap Marker_Pixmap(int value, const QString& text, int border_type, bool selected) const;
    void Update_Caption(TMarkerItem* item) const;
    void Redraw_Item(TMarkerItem* item);
    void Redraw_All_Items();
    TMarkerItem* Find_Item(int id) const;
    QPointF Corner_Of(const QPointF& centre) const;
    QPointF New_Item_Corner() const;
    QPointF Scene_Point(const QMouseEvent* event) const;
    TMarkerItem* Marker_At(const QPointF& scene_point) const;
    bool Has_Selected_Items() const;
    std::vector<int> Items_In_Band(const QRectF& band, bool add_to_selection) const;
    void Pan(const QPoint& viewport_point);
    void Grab_Item_At(const QPointF& scene_point);
    void Drag_Grabbed_Item(const QPointF& scene_point);
    QPointF Within_Marker_Area(const QPointF& centre) const;
    void Zoom_About(double factor, const QPoint& viewport_point);

    QGraphicsScene* d_scene;
    QGraphicsPixmapItem* d_background_item;
    QGraphicsItem* d_grabbed_item;
    // Paints every marker in the view's style, which it holds.
    TMarkerPainter d_painter;
    std::vector<TMarkerItem*> d_items;
    // The same markers by id, for the lookups; d_items keeps their order.
    std::unordered_map<int, TMarkerItem*> d_items_by_id;
    bool d_item_moved;
    Qt::MouseButtons d_mouse_buttons;
    QPointF d_last_mouse_position;
    // Where the grabbed marker's centre would be if the marker area did not
    // stop it: back inside, the marker follows the pointer again only where
    // the pointer is.
    QPointF d_drag_centre;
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

public:
    // Centre the view on the selected marker when the selection comes from
    // the item list; written directly by the main window.
    bool d_track_selected;
};

#endif
