#include "markerscale.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImageReader>
#include <QSize>

#include "imageloading.h"
#include "pagepicture.h"

namespace {

constexpr double smallest_scale = 0.25;
constexpr double largest_scale = 64;

// Read from the kept bytes' header where there are any, so that a photo
// just imported is not decoded for it; only as the PNG or JPEG their
// signature names, as every document's picture is read.
QSize Picture_Size(const TPagePicture& picture)
{
    QByteArray bytes = picture.Kept_Bytes();
    QBuffer buffer(&bytes);
    if (!bytes.isEmpty() && buffer.open(QIODevice::ReadOnly)) {
        if (const char* format = Document_Picture_Format(&buffer)) {
            QImageReader reader(&buffer, format);
            reader.setAutoDetectImageFormat(false);
            const QSize size = reader.size();
            if (size.isValid())
                return size;
        }
    }
    return picture.Image().size();
}

} // namespace

double Marker_Scale_For(const TPagePicture& picture, const QSize& view)
{
    const QSize size = Picture_Size(picture);
    if (size.isEmpty() || view.isEmpty())
        return 1;
    const double fitted = std::max(double(size.width()) / view.width(), double(size.height()) / view.height());
    return std::clamp(fitted, smallest_scale, largest_scale);
}

// The marker size is whole pixels, at least one.
TMarkerStyle Page_Marker_Style(const TMarkerStyle& style, double scale)
{
    TMarkerStyle page_style = style;
    if (scale != 1) {
        page_style.label_size = std::max(1, static_cast<int>(std::lround(style.label_size * scale)));
        page_style.line_scale = scale;
    }
    return page_style;
}
