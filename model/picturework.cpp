#include "picturework.h"

#include <QString>
#include <QThreadPool>
#include <QtConcurrent>

#include "picturecache.h"

namespace {

// Below QtConcurrent's tasks, which run at priority 0.
constexpr int background_priority = -1;

// A picture that cannot be encoded is told about by the save that needs it.
void Encode(const TPagePicture& picture)
{
    QString reason;
    picture.Encode(&reason);
}

// Decoding pixels that would not fit would only make other pixels go.
void Decode_If_It_Fits(const TPagePicture& picture)
{
    const TPictureCache& cache = TPictureCache::Instance();
    if (cache.Held_Bytes() + picture.Pixel_Bytes() <= cache.Budget())
        picture.Image();
}

// As many threads as the global pool, which main sizes to the processors
// the program may use before the first picture is shown.
class TShowingPool : public QThreadPool
{
public:
    TShowingPool() { setMaxThreadCount(QThreadPool::globalInstance()->maxThreadCount()); }
};

QThreadPool& Showing_Pool()
{
    static TShowingPool pool;
    return pool;
}

} // namespace

// The cache lets pixels go down to its budget as new ones come in, except
// those without bytes: held bytes beyond the budget after the insertion are
// pixels still to be encoded.
TPagePicture Encode_In_Background(const QImage& image, const TPictureEncoder& encoder)
{
    const TPagePicture picture(image, encoder);
    if (image.isNull())
        return picture;
    const TPictureCache& cache = TPictureCache::Instance();
    if (cache.Held_Bytes() > cache.Budget())
        Encode(picture);
    else
        QtConcurrent::run(Encode, picture);
    return picture;
}

void Encode_All_In_Background(const QList<TPagePicture>& pictures)
{
    for (const TPagePicture& picture : pictures)
        QtConcurrent::run(Encode, picture);
}

// Behind the work queued later, such as a save or the decoding of the page
// shown next, which then waits for no more than the decodings running.
void Decode_All_In_Background(const QList<TPagePicture>& pictures)
{
    for (const TPagePicture& picture : pictures)
        QThreadPool::globalInstance()->start([picture]() { Decode_If_It_Fits(picture); }, background_priority);
}

QFuture<void> Decode_For_Showing(const TPagePicture& picture)
{
    return QtConcurrent::run(&Showing_Pool(), [picture]() { picture.Image(); });
}
