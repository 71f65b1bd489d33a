// TMarkerPictures keeps the pictures that one marker style gives, by what a
// marker looks like (its text, outline, selection and the status it is drawn as), so that markers that
// look the same share one picture and a marker drawn again is not painted
// again. It holds a bounded number of bytes, the pictures used least recently
// going first, whatever the number of markers. Like the marker painter it
// works on images alone.
#ifndef PLOTBOARD_MARKERPICTURES_H
#define PLOTBOARD_MARKERPICTURES_H

#include <QCache>
#include <QImage>
#include <QString>

#include "markerpainter.h"
#include "markerstyle.h"

class TMarkerPictures
{
public:
    // The pictures of the pixel ratio, as the painter paints them.
    explicit TMarkerPictures(const TMarkerStyle& style, double pixel_ratio = 1);
    TMarkerPictures(const TMarkerPictures&) = delete;
    TMarkerPictures& operator=(const TMarkerPictures&) = delete;

    const TMarkerPainter& Painter() const { return d_painter; }
    // Another style: the pictures of the former one go.
    void Set_Style(const TMarkerStyle& style);

    // The picture of a marker showing the text, as the painter paints it;
    // one painted anew is kept if asked.
    QImage Picture(const QString& text, int border_type, bool selected, bool keep,
                   TItemStatus status = TItemStatus::Open);
    // How many pictures of the style may be kept at once.
    int Room() const;
    // The bytes the kept pictures take, at most Byte_Limit().
    int Kept_Bytes() const;
    static int Byte_Limit();

private:
    struct TLook
    {
        QString text;
        int border_type;
        bool selected;
        TItemStatus status;

        bool operator==(const TLook& other) const
        {
            return border_type == other.border_type && selected == other.selected && status == other.status
                   && text == other.text;
        }
    };
    friend uint qHash(const TLook& look, uint seed);

    TMarkerPainter d_painter;
    double d_pixel_ratio;
    QCache<TLook, QImage> d_pictures;
};

#endif
