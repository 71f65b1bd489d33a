// Helpers for the files the program writes through QSaveFile, which take
// their name only when complete: the check of the name before a save,
// writing bytes in full or with the system's reason, a failed write instead
// of the end of the program under a file size limit, and encoding a picture
// as PNG in memory within the size a QByteArray, and a block of the document
// file, can hold.
#ifndef PLOTBOARD_FILEWRITING_H
#define PLOTBOARD_FILEWRITING_H

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

// QSaveFile renames its finished file over the name, so a FIFO, a device, a
// socket or a folder there would be replaced by it. True when nothing is at
// the name yet or a regular file is, also behind symbolic links; otherwise
// false with the error "The name belongs to something other than a regular
// file.". Every writer asks before it opens its QSaveFile.
bool Check_Save_Target(const QString& file_name, QString* error);

// Under a limit on the size of files (ulimit -f) the system ends a process
// that writes past it with SIGXFSZ, and unsaved work is lost. With the signal
// ignored, the write fails with EFBIG and is reported like any failed write.
// Called once at program start.
void Ignore_File_Size_Signal();

// False when the file takes fewer bytes than given; the file's error string
// then holds the reason.
bool Write_All(QSaveFile& file, const QByteArray& content);

// The picture as PNG bytes, or false with the reason, a short phrase to
// follow a page name.
bool Encode_Png(const QImage& image, QByteArray* bytes, QString* reason);

#endif
