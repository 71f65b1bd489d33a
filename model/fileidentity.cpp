#include "fileidentity.h"

#include <sys/stat.h>

#include <QFile>

// One stat call takes every field from the same file, where QFileInfo and a
// stat of its own could each see another one between them; it also gives the
// modification time to the nanosecond, where QFileInfo gives milliseconds.
// The path is followed through symbolic links to the file it names.
TFileIdentity TFileIdentity::Of(const QString& path)
{
    TFileIdentity identity;
    identity.d_path = path;
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.d_exists = true;
    identity.d_device = static_cast<quint64>(status.st_dev);
    identity.d_inode = static_cast<quint64>(status.st_ino);
    identity.d_size = static_cast<qint64>(status.st_size);
    identity.d_modified_seconds = static_cast<qint64>(status.st_mtim.tv_sec);
    identity.d_modified_nanoseconds = static_cast<qint64>(status.st_mtim.tv_nsec);
    return identity;
}

QString TFileIdentity::Path() const
{
    return d_path;
}

bool TFileIdentity::Exists() const
{
    return d_exists;
}

bool TFileIdentity::Is_Unchanged() const
{
    return Same_As(Of(d_path));
}

bool TFileIdentity::Same_As(const TFileIdentity& other) const
{
    if (d_exists != other.d_exists)
        return false;
    return !d_exists
           || (d_device == other.d_device && d_inode == other.d_inode && d_size == other.d_size
               && d_modified_seconds == other.d_modified_seconds
               && d_modified_nanoseconds == other.d_modified_nanoseconds);
}
