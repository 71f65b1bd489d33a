#include "picturework.h"

#include <QList>
#include <QString>
#include <QtConcurrent>

namespace {

// A picture that cannot be encoded is told about by the save that needs it.
void Encode(const TPagePicture& picture)
{
    QString reason;
    picture.Encode(&reason);
}

// Qt 5's mapped() takes a function, not a lambda, and one with a result.
bool Decode(const TPagePicture& picture)
{
    picture.Decode();
    return true;
}

} // namespace

TPagePicture Encode_In_Background(const QImage& image)
{
    const TPagePicture picture(image);
    if (!image.isNull())
        QtConcurrent::run(Encode, picture);
    return picture;
}

QFuture<bool> Decode_In_Background(const QList<TPagePicture>& pictures)
{
    return QtConcurrent::mapped(pictures, Decode);
}

void Encode_All_In_Background(const QList<TPagePicture>& pictures)
{
    for (const TPagePicture& picture : pictures)
        QtConcurrent::run(Encode, picture);
}
