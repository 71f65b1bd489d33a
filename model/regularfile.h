// Opening a file for reading only when it is a regular file. A FIFO blocks
// the open until some writer comes, and a device may deliver bytes for ever;
// neither is a document or a picture. The path is opened without blocking
// and the type of the open descriptor is checked, so that a FIFO put in place
// of a checked file between a check by name and the open is refused too.
#ifndef PLOTBOARD_REGULARFILE_H
#define PLOTBOARD_REGULARFILE_H

#include <QFile>
#include <QString>

// False, with the reason, when the file cannot be opened or is no regular
// file; a missing file or a folder gets Qt's own reason.
bool Open_Regular_File(QFile& file, QIODevice::OpenMode mode, QString* reason);

#endif
