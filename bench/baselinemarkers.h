#ifndef BASELINEMARKERS_H
#define BASELINEMARKERS_H

// TBaselineMarkers draws markers the plain way, with QPainter alone: each
// marker's outline and its number, or its text, in the marker font, straight
// onto the target: no picture per marker, no fitting of the text, no scene,
// lists or model. Its time is the floor for showing, renumbering and
// exporting pages.

#include <vector>

#include <QColor>
#include <QImage>
#include <QSize>
#include <QTransform>

#include "data.h"
#include "markerstyle.h"

class QPainter;

class TBaselineMarkers
{
public:
    // label_size is the settings panel's item size n: markers are n + 5 wide.
    TBaselineMarkers(int label_size, const QColor& color);

    // Onto the painter, whose transform maps the page onto its target.
    void Draw(QPainter& painter, const std::vector<TDataItem>& items) const;
    // Onto a transparent canvas of the size, the page mapped onto it by the
    // view's transform, as the page view shows it; answers the canvas.
    QImage Paint_All(const std::vector<TDataItem>& items, const QSize& canvas_size, const QTransform& view) const;
    QSize Marker_Size() const;

private:
    TMarkerStyle d_style;
};

#endif
