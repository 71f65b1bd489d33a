// A photo's JPEG turned upright without decoding it, as jpegtran does: the
// compressed blocks are moved as the EXIF orientation says, so that the
// pixels lose nothing, and the orientation tag is set to 1 with the other
// metadata kept. Where the picture's size is not a whole number of the
// JPEG's blocks in the direction that the turn moves, the turn is not exact
// and is refused rather than trimmed; the caller then keeps the decoded,
// upright pixels as PNG instead.
#ifndef PLOTBOARD_JPEGTURN_H
#define PLOTBOARD_JPEGTURN_H

#include <QByteArray>
#include <QString>

enum class TJpegTurnOutcome
{
    // The orientation is 1, or the bytes have none: they stay as they are.
    Upright,
    // The bytes are the picture turned upright.
    Turned,
    // The picture's size does not allow an exact turn.
    Not_Exact,
    // The bytes are no JPEG that can be turned; the failure says why.
    Failed
};

struct TTurnedJpeg
{
    TJpegTurnOutcome outcome;
    // The upright JPEG when upright or turned, else empty.
    QByteArray bytes;
    QString failure;
};

TTurnedJpeg Turn_Jpeg_Upright(const QByteArray& jpeg);

#endif
