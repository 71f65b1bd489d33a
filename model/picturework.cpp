#include "picturework.h"

#include <QString>
#include <QtConcurrent>

namespace {

// A picture that cannot be encoded is told about by the save that needs it.
void Encode(const TPagePicture& picture)
{
    QString reason;
    picture.Encode(&reason);
}

} // namespace

TPagePicture Encode_In_Background(const QImage& image)
{
    const TPagePicture picture(image);
    if (!image.isNull())
        QtConcurrent::run(Encode, picture);
    return picture;
}

void Encode_All_In_Background(const QList<TPagePicture>& pictures)
{
    for (const TPagePicture& picture : pictures)
        QtConcurrent::run(Encode, picture);
}
