#include "markerscale.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImageReader>
#include <QSize>

#include "pagepicture.h"

namespace {

constexpr double fitted_view_pixels = 1000;
constexpr double smallest_scale = 0.25;
constexpr double largest_scale = 64;

// Read from the kept bytes' header where there are any, so that a photo
// just imported is not decoded for it.
QSize Picture_Size(const TPagePicture& picture)
{
    QByteArray bytes = picture.Kept_Bytes();
    if (!bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid())
            return size;
    }
    return picture.Image().size();
}

} // namespace

double Marker_Scale_For(const TPagePicture& picture)
{
    const QSize size = Picture_Size(picture);
    if (size.isEmpty())
        return 1;
    return std::clamp(std::max(size.width(), size.height()) / fitted_view_pixels, smallest_scale, largest_scale);
}

// The marker size is whole pixels, at least one.
TMarkerStyle Page_Marker_Style(const TMarkerStyle& style, double scale)
{
    TMarkerStyle page_style = style;
    if (scale != 1)
        page_style.label_size = std::max(1, static_cast<int>(std::lround(style.label_size * scale)));
    return page_style;
}
