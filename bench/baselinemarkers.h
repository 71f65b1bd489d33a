#ifndef BASELINEMARKERS_H
#define BASELINEMARKERS_H

// TBaselineMarkers paints marker pictures with the marker painter that the
// page view and the exports use, and nothing around it: no scene, no lists,
// no model. Its time is the floor for showing, renumbering and exporting
// pages.

#include <vector>

#include <QColor>
#include <QImage>
#include <QSize>

#include "data.h"
#include "markerpainter.h"

class TBaselineMarkers
{
public:
    // label_size is the settings panel's item size n: markers are n + 5 wide.
    TBaselineMarkers(int label_size, const QColor& color);

    QImage Paint(const TDataItem& item) const;
    std::vector<QImage> Paint_All(const std::vector<TDataItem>& items) const;
    QSize Marker_Size() const;

private:
    TMarkerPainter d_painter;
};

#endif
