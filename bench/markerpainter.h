#ifndef MARKERPAINTER_H
#define MARKERPAINTER_H

// TMarkerPainter paints marker pictures the way the page view does (ground,
// outline, fitted bold text), with nothing around it: no scene, no lists, no
// model. Its time is the floor for showing, renumbering and exporting pages.

#include <vector>

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "data.h"

class QPainter;

class TMarkerPainter
{
public:
    // label_size is the settings panel's item size n: markers are n + 5 wide.
    TMarkerPainter(int label_size, const QColor& color);

    QPixmap Paint(const TDataItem& item) const;
    std::vector<QPixmap> Paint_All(const std::vector<TDataItem>& items) const;
    QSize Marker_Size() const;

private:
    void Draw_Outline(QPainter& painter, int border_type) const;

    QSize d_size;
    int d_font_size;
    QColor d_color;
    QPixmap d_blank;
};

#endif
