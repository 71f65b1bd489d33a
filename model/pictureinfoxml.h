// The Picture_Info element of a page's items XML as its text, its attributes
// always in one order. Qt 5's DOM writes an element's attributes in the
// order of a hash seeded anew in every process, so that the same page would
// be saved as other bytes each time; the items XML takes this text in place
// of an empty element of the same name.
#ifndef PLOTBOARD_PICTUREINFOXML_H
#define PLOTBOARD_PICTUREINFOXML_H

#include <QByteArray>

#include "pictureinfo.h"

// <Picture_Info Taken="..." Latitude="..." .../> in UTF-8, with the
// characters XML cannot hold left out of the texts.
QByteArray Picture_Info_Xml(const TPictureInfo& info);

#endif
