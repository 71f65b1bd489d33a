// TPagePicture is a page's background picture together with the PNG bytes a
// save writes for it. A picture never changes once it is made, so it is
// encoded at most once: its bytes are kept, in memory after an encoding, or
// as their place in the file they were read from or last saved to. A picture
// read from a document is decoded only when first asked for, or earlier by a
// worker thread. Copies share one picture, also across threads; every member
// may be called from any thread.
#ifndef PLOTBOARD_PAGEPICTURE_H
#define PLOTBOARD_PAGEPICTURE_H

#include <memory>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "fileplace.h"

class TPagePicture
{
public:
    // No picture: a page without background.
    TPagePicture();
    // A picture still to be encoded.
    explicit TPagePicture(const QImage& image);
    // A picture whose bytes lie in a file; decoded when first asked for.
    // Bytes that are no image, or an image beyond the size bound, give no
    // picture.
    static TPagePicture In_File(const TFilePlace& place);
    // A picture decoded from the bytes at the place.
    static TPagePicture Decoded_From(const QImage& image, const TFilePlace& place);

    QImage Image() const;
    bool Is_Null() const;
    void Decode() const;

    // Encodes the picture unless its bytes are kept already; false, with the
    // reason, when it cannot be encoded.
    bool Encode(QString* reason) const;
    // The bytes a save writes: their place in a file when that file is
    // unchanged, else the bytes in memory, encoded now if need be. No
    // picture gives no bytes and no place.
    bool Png_Bytes(QByteArray* bytes, TFilePlace* place, QString* reason) const;
    // After a save: the bytes are at the place, and memory holds them no more.
    void Keep_In_File(const TFilePlace& place) const;

private:
    struct TState;
    explicit TPagePicture(std::shared_ptr<TState> state);

    std::shared_ptr<TState> d_state;
};

#endif
