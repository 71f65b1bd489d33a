// TScaledPictures keeps marker pictures made smaller for a page view that
// shows them below their own size: scaled once with area averaging, so that
// every pixel of an outline counts, instead of sampled anew at each repaint,
// which at a quarter of the size left an outline as broken dashes. It holds
// the pictures of one scale at a time, within a bounded number of bytes.
#ifndef SCALEDPICTURES_H
#define SCALEDPICTURES_H

#include <QCache>
#include <QImage>

class TScaledPictures
{
public:
    TScaledPictures();

    // The picture at the scale, below 1; the pictures of another scale go.
    QImage Scaled(const QImage& picture, double scale);

private:
    double d_scale = 1;
    // By the cache key of the picture scaled, which its copies share.
    QCache<qint64, QImage> d_pictures;
};

#endif // SCALEDPICTURES_H
