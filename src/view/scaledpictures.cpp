#include "scaledpictures.h"

#include <QSize>
#include <QtGlobal>

namespace {

constexpr int byte_limit = 8 << 20;

} // namespace

TScaledPictures::TScaledPictures() : d_pictures(byte_limit) {}

// QImage's smooth scaling averages the area each new pixel covers when it
// makes an image smaller.
QImage TScaledPictures::Scaled(const QImage& picture, double scale)
{
    if (scale != d_scale) {
        d_pictures.clear();
        d_scale = scale;
    }
    const qint64 key = picture.cacheKey();
    if (const QImage* kept = d_pictures.object(key))
        return *kept;
    const QSize size(qMax(1, qRound(picture.width() * scale)), qMax(1, qRound(picture.height() * scale)));
    auto* scaled = new QImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage result = *scaled;
    d_pictures.insert(key, scaled, qMax(1, int(scaled->sizeInBytes())));
    return result;
}
