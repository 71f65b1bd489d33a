#ifndef REGIONCOUNT_H
#define REGIONCOUNT_H

// Count_Region counts the pixels of a rectangle of a rendered page that are
// light (a caption's box), dark (its text) and unlike the page's colour, for
// the tests that look for a caption beside a marker.

#include <QColor>
#include <QImage>
#include <QRect>

struct TRegionCount
{
    int light = 0;
    int dark = 0;
    int changed = 0;
};

inline TRegionCount Count_Region(const QImage& image, const QRect& region, const QColor& page_colour)
{
    TRegionCount count;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count.light += colour.red() > 180 && colour.green() > 180 && colour.blue() > 180;
            count.dark += colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
            count.changed += colour != page_colour;
        }
    return count;
}

#endif
