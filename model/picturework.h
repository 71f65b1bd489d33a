// The work on page pictures that runs on worker threads while the window goes
// on: encoding a picture as soon as it comes in, so that a save mostly finds
// its bytes ready. The tasks touch only the pictures, which guard themselves.
#ifndef PICTUREWORK_H
#define PICTUREWORK_H

#include <QImage>
#include <QList>

#include "pagepicture.h"

// A new picture whose PNG bytes are being encoded by a worker.
TPagePicture Encode_In_Background(const QImage& image);

// Encodes every picture without bytes on the workers, one task each, and
// returns at once; a save then finds each picture's bytes as its task ends.
void Encode_All_In_Background(const QList<TPagePicture>& pictures);

#endif // PICTUREWORK_H
