#ifndef DISPLAYWIDGET_H
#define DISPLAYWIDGET_H

// TDisplayWidget is the page view: a graphics view on a scene of its own that
// shows one page's background and one marker per item, paints the marker
// pictures, reports left clicks, right clicks and drags, and renders the page
// at its own scale for the exports. It holds no document data beyond what each
// marker carries in its data slots.

#include <unordered_map>
#include <vector>

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QMouseEvent;
class QWidget;
class TMarkerItem;

class TDisplayWidget : public QGraphicsView
{
    Q_OBJECT

public:
    // The data slots in which every marker carries its item's data.
    enum TItemKey
    {
        Key_Id = 1,         // int: the item's id
        Key_Value = 2,      // int: the item's value
        Key_Text = 4,       // QString: the item's text
        Key_Position = 8,   // QPointF: the marker's centre in scene coordinates
        Key_Border = 16,    // int: the item's TBorderType
        Key_Selected = 17   // int: 1 while the marker is drawn selected, else 0
    };

    explicit TDisplayWidget(QWidget* parent);
    ~TDisplayWidget() override;

    void Set_Background(const QPixmap& pixmap);
    void Clear_Display();
    void Fit_Scene_Rect();
    void Set_Zoom(double factor);

    QGraphicsItem* Create_Item(int id, int value, const QString& text, int border_type);
    bool Contains_Item(int id) const;
    void Delete_Item(int id);
    QPointF Get_Item_Position(int id) const;
    void Set_Item_Position(int id, const QPointF& centre);
    void Set_Item_Value(int id, int value);
    void Set_Item_Text(int id, const QString& text);
    void Set_Item_Border(int id, int border_type);
    void Select_Items(const std::vector<int>& ids, bool allow_centring);

    void Set_Label_Size(const QSize& label_size, int font_size);
    void Set_Label_Color(const QColor& color);
    QPixmap Render_Page();
    // For the compact report: the markers (and all else over the background)
    // hidden or shown again for Render_Page, and their rectangles in the
    // pixels of the rendered page.
    void Set_Markers_Visible(bool visible);
    std::vector<QRectF> Marker_Rects() const;
    // The picture of an unselected marker showing its number, as the view
    // paints it at the current size and colour.
    QPixmap Marker_Picture(int value, int border_type) const;

signals:
    void Right_Mouse_Click(const QPointF& scene_point);
    void Item_Clicked(const int id);
    void Update_Item_Position(const int id, const QPointF& centre);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The benchmark's baseline paints marker pictures with this painter.
    friend class TMarkerPainter;

    QPixmap Create_Item_Pixmap(const QString& text, int border_type, bool selected) const;
    QPixmap Create_Item_Pixmap(int value, int border_type, bool selected) const;
    QPixmap Create_Blank_Pixmap() const;
    void Redraw_Item(TMarkerItem* item);
    void Redraw_All_Items();
    TMarkerItem* Find_Item(int id) const;
    QPointF Corner_Of(const QPointF& centre) const;
    QPointF New_Item_Corner() const;
    QPointF Scene_Point(const QMouseEvent* event) const;
    void Grab_Item_At(const QPointF& scene_point);
    void Drag_Grabbed_Item(const QPointF& scene_point);

    QGraphicsScene* d_scene;
    QGraphicsPixmapItem* d_background_item;
    QGraphicsItem* d_grabbed_item;
    QSize d_label_size;
    int d_font_size;
    QPixmap d_blank_pixmap;
    std::vector<TMarkerItem*> d_items;
    // The same markers by id, for the lookups; d_items keeps their order.
    std::unordered_map<int, TMarkerItem*> d_items_by_id;
    bool d_item_moved;
    Qt::MouseButtons d_mouse_buttons;
    QPointF d_last_mouse_position;
    QColor d_label_color;
    // What Set_Markers_Visible(false) hid.
    std::vector<QGraphicsItem*> d_hidden_items;

public:
    // Centre the view on the selected marker when the selection comes from
    // the item list; written directly by the main window.
    bool d_track_selected;
};

#endif
