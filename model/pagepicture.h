// TPagePicture is a page's background picture together with the bytes a save
// writes for it. A picture never changes once it is made. It keeps its bytes
// in memory for as long as it exists: the PNG or JPEG bytes it was made from,
// as they came, or the bytes its pixels were encoded to, once: PNG, or what
// the picture's own encoder makes of them, such as a photo's JPEG. Its pixels
// live in the TPictureCache, decoded from the bytes when asked for and given
// up when the cache needs room; pixels not yet encoded stay there until they
// are. Copies share one picture, also across threads; every member may be
// called from any thread.
#ifndef PLOTBOARD_PAGEPICTURE_H
#define PLOTBOARD_PAGEPICTURE_H

#include <functional>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// Encodes pixels as the bytes a picture keeps, or gives false and the reason,
// a short phrase to follow a page name.
using TPictureEncoder = std::function<bool(const QImage& image, QByteArray* bytes, QString* reason)>;

class TPagePicture
{
public:
    // No picture: a page without background.
    TPagePicture();
    // A picture still to be encoded as PNG; a null image gives no picture.
    explicit TPagePicture(const QImage& image);
    // A picture still to be encoded by the encoder.
    TPagePicture(const QImage& image, TPictureEncoder encoder);
    // A picture of the bytes of a PNG or JPEG file, told by their signature
    // and decoded only as that format; the bytes are kept and saved as they
    // are, also when they give no pixels. Empty bytes give no picture.
    static TPagePicture From_Bytes(const QByteArray& bytes);

    // The pixels, decoded into the cache unless they are there; a null image
    // for no picture and for bytes that give no pixels.
    QImage Image() const;
    // No pixels to show: no picture, or bytes that give none. Decodes only
    // when that is not known yet.
    bool Is_Null() const;
    // No picture at all: neither bytes nor pixels.
    bool Is_Empty() const;
    // Why the picture gives no pixels, as known so far: "not a picture",
    // "damaged picture", "too large to show: W x H" or "out of memory";
    // empty otherwise. The size is known from the header; a decoding short
    // of memory is tried again when the pixels are next asked for.
    QString Failure() const;
    // The picture's key in the cache, shared by its copies.
    quint64 Key() const;
    // About what the decoded pixels take: from the header of kept bytes, 0
    // when it tells none.
    qint64 Pixel_Bytes() const;

    // Encodes the pixels unless bytes are kept already; false, with the
    // reason, when they cannot be encoded.
    bool Encode(QString* reason) const;
    // The bytes a save writes: the kept bytes, encoded now if need be. No
    // picture gives no bytes.
    bool Bytes(QByteArray* bytes, QString* reason) const;
    // The bytes kept so far, without encoding: none for pixels not encoded
    // yet.
    QByteArray Kept_Bytes() const;

private:
    struct TState;
    explicit TPagePicture(std::shared_ptr<TState> state);

    std::shared_ptr<TState> d_state;
};

#endif
