#include "pagepicture.h"

#include <atomic>

#include <QMutex>
#include <QMutexLocker>

#include "filewriting.h"
#include "picturecache.h"
#include "picturedecoder.h"

namespace {

std::atomic<quint64> next_key{1};

// Room is made for the pixels before they are decoded.
TDecodedPicture Decode(const QByteArray& bytes, TPictureCache& cache)
{
    TPictureDecoder decoder(bytes);
    cache.Make_Room(decoder.Pixel_Bytes());
    return decoder.Decode();
}

} // namespace

// The decoding and encoding mutexes are held through that work, so that
// whoever asks meanwhile waits for it instead of doing it again; the mutex
// guards the fields and is never held through long work, so that a save
// finds the bytes of an opened picture while it is being decoded.
struct TPagePicture::TState
{
    TState() = default;
    ~TState() { TPictureCache::Instance().Remove(key); }
    TState(const TState&) = delete;
    TState& operator=(const TState&) = delete;

    // None, or a failure short of memory, which may pass.
    QByteArray Bytes_To_Decode()
    {
        QMutexLocker lock(&mutex);
        return failure.isEmpty() || may_retry ? bytes : QByteArray();
    }

    void Set_Decoded(const TDecodedPicture& decoded)
    {
        QMutexLocker lock(&mutex);
        failure = decoded.failure;
        may_retry = decoded.out_of_memory;
        gives_pixels = gives_pixels || !decoded.image.isNull();
    }

    const quint64 key = next_key++;
    QMutex decoding;
    QMutex encoding;
    QMutex mutex;
    QByteArray bytes;
    // Until the pixels are encoded; what it holds goes with it then.
    TPictureEncoder encoder;
    qint64 pixel_bytes = 0;
    // Known to give pixels: made of them, or decoded once.
    bool gives_pixels = false;
    QString failure;
    bool may_retry = false;
};

TPagePicture::TPagePicture() : d_state(std::make_shared<TState>()) {}

TPagePicture::TPagePicture(const QImage& image) : TPagePicture(image, Encode_Png) {}

TPagePicture::TPagePicture(const QImage& image, TPictureEncoder encoder) : TPagePicture()
{
    if (image.isNull())
        return;
    d_state->gives_pixels = true;
    d_state->encoder = std::move(encoder);
    d_state->pixel_bytes = image.sizeInBytes();
    TPictureCache::Instance().Insert(d_state->key, image, false);
}

TPagePicture::TPagePicture(std::shared_ptr<TState> state) : d_state(std::move(state)) {}

// The header is read at once, so that a page whose picture cannot be shown
// is known without decoding it.
TPagePicture TPagePicture::From_Bytes(const QByteArray& bytes)
{
    auto state = std::make_shared<TState>();
    if (!bytes.isEmpty()) {
        const TPictureDecoder decoder(bytes);
        state->bytes = bytes;
        state->failure = decoder.Header_Failure();
        state->pixel_bytes = decoder.Pixel_Bytes();
    }
    return TPagePicture(state);
}

// Pixels without kept bytes never leave the cache, so a picture that finds
// no pixels there has bytes to decode or is no picture. Memory that runs
// short under the budget, as under a limit of the address space, is got
// back from the other pictures' pixels for a second try.
QImage TPagePicture::Image() const
{
    TPictureCache& cache = TPictureCache::Instance();
    QImage image = cache.Find(d_state->key);
    if (!image.isNull())
        return image;
    QMutexLocker decoding(&d_state->decoding);
    image = cache.Find(d_state->key);
    if (!image.isNull())
        return image;
    const QByteArray bytes = d_state->Bytes_To_Decode();
    if (bytes.isEmpty())
        return image;
    TDecodedPicture decoded = Decode(bytes, cache);
    if (decoded.out_of_memory && cache.Let_Go_Of_All())
        decoded = Decode(bytes, cache);
    d_state->Set_Decoded(decoded);
    cache.Insert(d_state->key, decoded.image, true);
    return decoded.image;
}

bool TPagePicture::Is_Null() const
{
    {
        QMutexLocker lock(&d_state->mutex);
        if (d_state->gives_pixels)
            return false;
        if (!d_state->failure.isEmpty() || d_state->bytes.isEmpty())
            return true;
    }
    return Image().isNull();
}

bool TPagePicture::Is_Empty() const
{
    QMutexLocker lock(&d_state->mutex);
    return d_state->bytes.isEmpty() && !d_state->gives_pixels;
}

QString TPagePicture::Failure() const
{
    QMutexLocker lock(&d_state->mutex);
    return d_state->failure;
}

quint64 TPagePicture::Key() const
{
    return d_state->key;
}

qint64 TPagePicture::Pixel_Bytes() const
{
    return d_state->pixel_bytes;
}

bool TPagePicture::Encode(QString* reason) const
{
    QMutexLocker encoding(&d_state->encoding);
    {
        QMutexLocker lock(&d_state->mutex);
        if (!d_state->bytes.isEmpty())
            return true;
    }
    TPictureCache& cache = TPictureCache::Instance();
    const QImage pixels = cache.Find(d_state->key);
    QByteArray encoded;
    if (pixels.isNull())
        return true;
    if (!d_state->encoder(pixels, &encoded, reason))
        return false;
    {
        QMutexLocker lock(&d_state->mutex);
        d_state->bytes = encoded;
    }
    d_state->encoder = nullptr;
    cache.Set_Has_Bytes(d_state->key);
    return true;
}

QByteArray TPagePicture::Kept_Bytes() const
{
    QMutexLocker lock(&d_state->mutex);
    return d_state->bytes;
}

bool TPagePicture::Bytes(QByteArray* bytes, QString* reason) const
{
    bytes->clear();
    if (!Encode(reason))
        return false;
    QMutexLocker lock(&d_state->mutex);
    *bytes = d_state->bytes;
    return true;
}
