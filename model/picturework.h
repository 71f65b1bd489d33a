// The work on page pictures that runs on worker threads while the window goes
// on: encoding a picture as soon as it comes in, so that a save mostly finds
// its bytes ready, decoding imported pictures ahead of being shown, and
// decoding the picture the user waits to see. The tasks touch only the
// pictures, which guard themselves.
#ifndef PICTUREWORK_H
#define PICTUREWORK_H

#include <QFuture>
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

// Decodes the picture into the cache on a pool of threads kept for the
// pictures the user waits to see, so that it never queues behind the
// background work of the other pool; the future ends with the decoding.
QFuture<void> Decode_For_Showing(const TPagePicture& picture);

#endif // PICTUREWORK_H
