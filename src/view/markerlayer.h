#ifndef MARKERLAYER_H
#define MARKERLAYER_H

// TMarkerLayer is the one scene item that shows every marker of the page
// view: it keeps each marker's item data, centre and selection in a plain
// record, and draws the markers over the page in the order they were added,
// each followed by its caption in the caption label kind, as many items of a
// scene would draw them. The pictures come from a bounded store shared by the
// markers that look the same, so a marker costs its record and a few bytes of
// index, and clearing a page releases a few blocks, not an object per marker.
// It finds the topmost marker under a point itself and takes no mouse button.
// A marker the item list's filter hides is drawn faded. A marker's pointer
// is drawn just before the marker. Shown below their size, the markers are
// drawn from smaller pictures made smooth once.

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "idindex.h"
#include "markerpictures.h"
#include "markerstyle.h"
#include "textpool.h"

class QPainter;
class QPainterPath;
class QStyleOptionGraphicsItem;
class QWidget;

// One marker as the page view shows it.
struct TViewMarker
{
    int id = 0;
    int value = 0;
    QString text;
    int border_type = 0;
    QPointF centre;
    bool selected = false;
    // Hidden by the item list's filter: drawn faded.
    bool faded = false;
    TItemStatus status = TItemStatus::Open;
    std::optional<QPointF> pointer;
};

class TMarkerLayer : public QGraphicsItem
{
public:
    explicit TMarkerLayer(const TMarkerStyle& style);

    const TMarkerStyle& Style() const;
    // Every marker is drawn anew and keeps its centre.
    void Set_Style(const TMarkerStyle& style);

    void Clear();
    // False, changing nothing, when a marker has the id.
    bool Add(const TViewMarker& marker);
    void Remove(int id);
    bool Contains(int id) const;
    std::optional<TViewMarker> Find(int id) const;
    void Set_Centre(int id, const QPointF& centre);
    // Value, text and outline; the marker is drawn anew only when one changed.
    void Set_Content(int id, int value, const QString& text, int border_type);
    // The markers with the ids are drawn selected, the others not; answers
    // the centre of the last one selected, in the order they are drawn.
    std::optional<QPointF> Select(const std::unordered_set<int>& ids);
    void Set_Faded(int id, bool faded);
    // The markers with the ids faded, the others not.
    void Set_Faded(const std::vector<int>& faded_ids);
    void Set_Status(int id, TItemStatus status);
    void Set_Pointer(int id, const std::optional<QPointF>& pointer);
    // The topmost marker whose pointer's dot holds the point.
    std::optional<int> Pointer_At(const QPointF& point) const;

    // The markers' ids from the bottom up, as they are drawn; those whose
    // centres lie in the area, and those selected.
    std::vector<int> Ids() const;
    std::vector<int> Ids_Within(const QRectF& area, bool with_selected) const;
    bool Has_Selected() const;
    // The topmost marker whose picture holds the point.
    std::optional<TViewMarker> Marker_At(const QPointF& point) const;
    // The picture drawn for the marker, and where its caption lies (a null
    // rectangle without one).
    QImage Picture_Of(int id);
    QRectF Caption_Rect(int id) const;
    // The union of every marker's and caption's rectangle, exactly.
    QRectF Markers_Extent() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // A marker as a record without anything to release, so that a page of
    // them goes at once; its text is kept in the pool. A removed marker stays
    // until many have gone, so that removing one does not move all after it.
    struct TSlot
    {
        int id;
        int value;
        int border_type;
        TPooledText text;
        QPointF centre;
        QSizeF caption_size;
        bool selected;
        bool removed;
        bool faded;
        TItemStatus status;
        bool has_pointer;
        QPointF pointer;
    };

    TSlot* Slot(int id);
    const TSlot* Slot(int id) const;
    QString Text_Of(const TSlot& slot) const;
    void Set_Text(TSlot& slot, const QString& text);
    TViewMarker Marker_Of(const TSlot& slot) const;
    QSizeF Caption_Size(const QString& text) const;
    QPointF Corner_Of(const QPointF& centre) const;
    QRectF Marker_Rect(const TSlot& slot) const;
    QRectF Caption_Rect(const TSlot& slot) const;
    QRectF Area_Of(const TSlot& slot) const;
    QRectF Pointer_Rect(const TSlot& slot) const;
    QImage Picture_Of(const TSlot& slot, bool keep);
    void Show_Change(const TSlot& slot);
    void Take_In(const QRectF& area);
    void Compact();
    void Draw(QPainter& painter, const QTransform& view, const TSlot& slot, bool keep_picture);
    static double Device_Scale(const QPainter& painter, const QTransform& view);
    static double Pixel_Ratio(const QPainter& painter);
    static double Picture_Ratio(const QPainter& painter, const QTransform& view);
    QImage Dense_Picture_Of(const TSlot& slot, bool keep, double ratio);

    TMarkerPictures d_pictures;
    // The pictures painted at a screen's pixel ratio above 1, made when
    // first drawn there.
    std::unique_ptr<TMarkerPictures> d_dense_pictures;
    double d_dense_ratio = 1;
    QFont d_caption_font;
    std::vector<TSlot> d_slots;
    TTextPool d_texts;
    TIdIndex d_positions;
    int d_removed_count = 0;
    // Holds every marker and caption; it grows with them and shrinks only
    // when the page is cleared or the style changes.
    QRectF d_bounds;
};

#endif
