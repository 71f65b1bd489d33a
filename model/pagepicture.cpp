#include "pagepicture.h"

#include <QMutex>
#include <QMutexLocker>

#include "filewriting.h"
#include "imageloading.h"

// The mutex guards the rest; a worker decoding or encoding the picture holds
// it, so that whoever asks meanwhile waits for that work instead of doing it
// again.
struct TPagePicture::TState
{
    QMutex mutex;
    QImage image;
    bool decoded = true;
    QByteArray png;
    TFilePlace place;

    void Decode_Locked()
    {
        if (decoded)
            return;
        TFileSlice slice(place);
        if (slice.open(QIODevice::ReadOnly))
            image = Load_Image_Device(&slice);
        decoded = true;
        // Bytes that give no picture are not worth keeping.
        if (image.isNull())
            place = TFilePlace();
    }

    // Encodes the pixels unless PNG bytes are in memory already; no picture
    // needs none.
    bool Encode_Pixels_Locked(QString* reason)
    {
        if (!png.isEmpty())
            return true;
        Decode_Locked();
        return image.isNull() || Encode_Png(image, &png, reason);
    }

    bool Has_Bytes_In_File() const { return png.isEmpty() && place.Is_Unchanged(); }
};

TPagePicture::TPagePicture() : d_state(std::make_shared<TState>()) {}

TPagePicture::TPagePicture(const QImage& image) : TPagePicture()
{
    d_state->image = image;
}

TPagePicture::TPagePicture(std::shared_ptr<TState> state) : d_state(std::move(state)) {}

TPagePicture TPagePicture::In_File(const TFilePlace& place)
{
    auto state = std::make_shared<TState>();
    state->place = place;
    state->decoded = false;
    return TPagePicture(state);
}

TPagePicture TPagePicture::Decoded_From(const QImage& image, const TFilePlace& place)
{
    auto state = std::make_shared<TState>();
    state->image = image;
    state->place = place;
    return TPagePicture(state);
}

QImage TPagePicture::Image() const
{
    QMutexLocker lock(&d_state->mutex);
    d_state->Decode_Locked();
    return d_state->image;
}

bool TPagePicture::Is_Null() const
{
    return Image().isNull();
}

void TPagePicture::Decode() const
{
    QMutexLocker lock(&d_state->mutex);
    d_state->Decode_Locked();
}

bool TPagePicture::Encode(QString* reason) const
{
    QMutexLocker lock(&d_state->mutex);
    return d_state->Has_Bytes_In_File() || d_state->Encode_Pixels_Locked(reason);
}

bool TPagePicture::Png_Bytes(QByteArray* bytes, TFilePlace* place, QString* reason) const
{
    QMutexLocker lock(&d_state->mutex);
    bytes->clear();
    *place = TFilePlace();
    if (d_state->Has_Bytes_In_File()) {
        *place = d_state->place;
        return true;
    }
    // No file, or it has changed since: the picture is encoded from its pixels.
    if (!d_state->Encode_Pixels_Locked(reason))
        return false;
    *bytes = d_state->png;
    return true;
}

void TPagePicture::Keep_In_File(const TFilePlace& place) const
{
    QMutexLocker lock(&d_state->mutex);
    if (!place.Is_Valid())
        return;
    d_state->place = place;
    d_state->png.clear();
}
