#ifndef MARKERPAINTER_H
#define MARKERPAINTER_H

// TMarkerPainter paints marker pictures with the page view's own painter and
// nothing around it: no scene, no lists, no model. Its time is the floor for
// showing, renumbering and exporting pages.

#include <memory>
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QSize>

#include "data.h"

class TDisplayWidget;

class TMarkerPainter
{
public:
    // label_size is the settings panel's item size n: markers are n + 5 wide.
    TMarkerPainter(int label_size, const QColor& color);
    ~TMarkerPainter();

    QPixmap Paint(const TDataItem& item) const;
    std::vector<QPixmap> Paint_All(const std::vector<TDataItem>& items) const;
    QSize Marker_Size() const;

private:
    // An unshown view, only for its painter and its label size and colour.
    std::unique_ptr<TDisplayWidget> d_view;
    QSize d_size;
};

#endif
