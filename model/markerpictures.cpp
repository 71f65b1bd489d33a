#include "markerpictures.h"

#include <QHash>
#include <QSize>

namespace {

// Enough for some six thousand markers of the default size, so that a page of
// that many is drawn again from kept pictures, and few enough to stay small
// beside a page of a hundred thousand.
const int Kept_Bytes_Limit = 32 * 1024 * 1024;

} // namespace

uint qHash(const TMarkerPictures::TLook& look, uint seed)
{
    return qHash(look.text, seed)
           ^ qHash((look.border_type * 2 + (look.selected ? 1 : 0)) * item_status_count + static_cast<int>(look.status),
                   seed);
}

TMarkerPictures::TMarkerPictures(const TMarkerStyle& style, double pixel_ratio)
    : d_painter(style, pixel_ratio),
      d_pixel_ratio(pixel_ratio),
      d_pictures(Kept_Bytes_Limit)
{}

void TMarkerPictures::Set_Style(const TMarkerStyle& style)
{
    d_pictures.clear();
    d_painter = TMarkerPainter(style, d_pixel_ratio);
}

// A picture is shared with the cache; the caller's copy stays valid when the
// cache lets go of it.
// Markers whose statuses are drawn alike share their pictures.
QImage TMarkerPictures::Picture(const QString& text, int border_type, bool selected, bool keep, TItemStatus status)
{
    const TLook look{text, border_type, selected, d_painter.Drawn_Status(status)};
    if (const QImage* kept = d_pictures.object(look))
        return *kept;
    QImage picture = d_painter.Marker_Picture(text, border_type, selected, look.status);
    if (keep)
        d_pictures.insert(look, new QImage(picture), static_cast<int>(picture.sizeInBytes()));
    return picture;
}

// Pictures of 32 bits a pixel.
int TMarkerPictures::Room() const
{
    const QSize size = d_painter.Style().Marker_Size() * d_pixel_ratio;
    return Kept_Bytes_Limit / (4 * size.width() * size.height());
}

int TMarkerPictures::Kept_Bytes() const
{
    return d_pictures.totalCost();
}

int TMarkerPictures::Byte_Limit()
{
    return Kept_Bytes_Limit;
}
