// When and where a page's picture was taken, as the imported photo told: the
// line under the page view, a link for a map program, and the attributes of
// the document's Picture_Info element. Every part may be missing.
#ifndef PLOTBOARD_PICTUREINFO_H
#define PLOTBOARD_PICTUREINFO_H

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class QDomElement;

// Signed decimal degrees: north and east are positive.
struct TGeoPoint
{
    double latitude;
    double longitude;
};

// The element whose attributes hold a picture's information.
constexpr char picture_info_element[] = "Picture_Info";

struct TPictureInfo
{
    // With the photo's offset from UTC where it gave one, else a local time
    // of the place it was taken, as the camera's clock showed it.
    QDateTime taken;
    std::optional<TGeoPoint> place;
    // Degrees clockwise from north that the camera faced, 0 to 360.
    std::optional<double> direction;
    QString camera;
    // The imported file's name, without its folder.
    QString source;

    bool Is_Empty() const;
    // "Taken 1 Dec 2026 10:22 · 48.13743° N, 11.57549° E", or the part of it
    // that is known; empty when neither is.
    QString Caption() const;
    // Every part that is known on a line of its own, as a tool tip shows
    // them: the time, the place, "Facing 271.5°", "Camera Pixel 9" and
    // "File IMG_0042.HEIC"; empty when none is.
    QString Details() const;
    // "geo:48.13743,11.57549"; empty without a place.
    QString Geo_Uri() const;

    // Sets the attributes of the parts that are known, numbers written
    // alike in every locale.
    void Write_Attributes(QDomElement& element) const;
    // Takes each part whose attribute is present and valid; a place needs
    // both coordinates.
    static TPictureInfo Read_Attributes(const QDomElement& element);
    // The attributes' names in the order a document writes them.
    static const QStringList& Attribute_Order();
};

#endif
