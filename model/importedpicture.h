// What a page of an imported picture file becomes: the page's picture, kept
// in the form a save writes it. A PNG or a JPEG keeps the file's own bytes,
// a JPEG that its orientation shows turned being turned upright losslessly
// first; photos of the other formats (HEIC, AVIF, lossy WebP, JPEG XL) become
// JPEG of quality 95 with their metadata, every other picture PNG. Their
// encoding runs in the background, their pixels serving until it is done.
// Every function here may run on any thread.
#ifndef PLOTBOARD_IMPORTEDPICTURE_H
#define PLOTBOARD_IMPORTEDPICTURE_H

#include <QByteArray>
#include <QString>

#include "pagepicture.h"
#include "pictureinfo.h"

// The picture, or no picture and why, with the reasons of an imported image
// (imageloading.h). A photo of a format read whole (JPEG, PNG, HEIC, AVIF,
// WebP, JPEG XL) tells when and where it was taken, as far as its metadata
// does; a picture whose metadata has neither time, place, direction nor
// camera is no photo and tells nothing.
struct TImportedPicture
{
    TPagePicture picture;
    TPictureInfo picture_info;
    QString failure;
};

// The file's page, index from 0: only a multi-page TIFF has more than one.
// Its picture information names the file, without its folder.
TImportedPicture Import_Picture_File(const QString& file_name, int index);
// The bytes of a picture file, as a paste gives them.
TImportedPicture Import_Picture_Bytes(const QByteArray& bytes);

#endif
