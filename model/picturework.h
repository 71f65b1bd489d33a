// The work on page pictures that runs on worker threads while the window goes
// on: encoding a picture as soon as it comes in, so that a save mostly finds
// its bytes ready, and decoding imported pictures ahead of being shown. The
// tasks touch only the pictures, which guard themselves.
#ifndef PICTUREWORK_H
#define PICTUREWORK_H

#include <QImage>
#include <QList>

#include "filewriting.h"
#include "pagepicture.h"

// A new picture whose bytes the encoder makes on a worker. Pixels not yet
// encoded stay in the picture cache whatever its budget, so when they pass
// the budget the picture is encoded at once on the calling thread instead:
// an import of many pictures never holds more of them than the budget.
TPagePicture Encode_In_Background(const QImage& image, const TPictureEncoder& encoder = Encode_Png);

// Encodes every picture without bytes on the workers, one task each, and
// returns at once; a save then finds each picture's bytes as its task ends.
void Encode_All_In_Background(const QList<TPagePicture>& pictures);

// Decodes each picture into the cache on the workers, one task each, and
// returns at once, as long as its pixels fit the cache beside those held
// already; the others are decoded when they are shown. The tasks give way to
// any work queued after them.
void Decode_All_In_Background(const QList<TPagePicture>& pictures);

#endif // PICTUREWORK_H
