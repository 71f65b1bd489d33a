/*
 * Records a byte range of a file with the file's size and modification time, then serves that
 * range as a stream. Opening a slice compares the record with the file again before moving to the
 * offset; after that, seeks add the offset and reads subtract it from the file's own position.
 */
#include "fileplace.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "regularfile.h"

TFilePlace TFilePlace::Of(const QString& path, qint64 offset, qint64 length)
{
    const QFileInfo info(path);
    TFilePlace place;
    // Returned as constructed, with a file size of -1, so Is_Valid() is false for it.
    if (!info.isFile())
        return place;
    place.path = info.absoluteFilePath();
    place.offset = offset;
    place.length = length;
    place.file_size = info.size();
    place.modified = info.lastModified();
    return place;
}

bool TFilePlace::Is_Valid() const
{
    return !path.isEmpty() && offset >= 0 && length >= 0 && offset + length <= file_size;
}

bool TFilePlace::Is_Unchanged() const
{
    if (!Is_Valid())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.size() == file_size && info.lastModified() == modified;
}

TFileSlice::TFileSlice(const TFilePlace& place) : d_place(place), d_file(new QFile(place.path)) {}

TFileSlice::~TFileSlice()
{
    delete d_file;
}

bool TFileSlice::open(OpenMode mode)
{
    QString reason;
    if ((mode & WriteOnly) != 0 || !d_place.Is_Unchanged()) {
        setErrorString(QStringLiteral("the file %1 has changed since it was read").arg(d_place.path));
        return false;
    }
    if (!Open_Regular_File(*d_file, QIODevice::ReadOnly, &reason) || !d_file->seek(d_place.offset)) {
        setErrorString(reason.isEmpty() ? d_file->errorString() : reason);
        return false;
    }
    // Unbuffered: the file below keeps its own buffer, and every position
    // of this device is the file's less the offset.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void TFileSlice::close()
{
    d_file->close();
    QIODevice::close();
}

bool TFileSlice::isSequential() const
{
    return false;
}

qint64 TFileSlice::size() const
{
    return d_place.length;
}

bool TFileSlice::seek(qint64 position)
{
    // A position equal to the length is accepted as the end. The file moves first, so a failed
    // seek leaves the base class's position alone.
    if (position < 0 || position > d_place.length || !d_file->seek(d_place.offset + position))
        return false;
    return QIODevice::seek(position);
}

qint64 TFileSlice::readData(char* data, qint64 max_size)
{
    // With offset 100, length 50 and the file at 130, 20 bytes are left, and a request for 64 is
    // cut to 20 rather than running into what follows the place.
    const qint64 left = d_place.length - (d_file->pos() - d_place.offset);
    if (left <= 0)
        return 0;
    return d_file->read(data, std::min(max_size, left));
}

qint64 TFileSlice::writeData(const char*, qint64)
{
    return -1;
}
