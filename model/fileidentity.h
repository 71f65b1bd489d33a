// TFileIdentity tells whether the file at a path is still the one the program
// opened or saved: it keeps the file's device and inode, size and
// modification time as they were, and compares them with the file as it is
// now. A write, an append, a truncation, a touch, another file moved or
// copied over it and a removal all count as a change.
#ifndef PLOTBOARD_FILEIDENTITY_H
#define PLOTBOARD_FILEIDENTITY_H

#include <QString>
#include <QtGlobal>

class TFileIdentity
{
public:
    // Of no file: the path is empty or names nothing.
    TFileIdentity() = default;
    // The file at the path as it is now; a path that names nothing gives
    // the identity of a missing file.
    static TFileIdentity Of(const QString& path);

    QString Path() const;
    bool Exists() const;
    // True while the path names the same file with the same size and
    // modification time, or still names nothing.
    bool Is_Unchanged() const;

private:
    bool Same_As(const TFileIdentity& other) const;

    QString d_path;
    bool d_exists = false;
    quint64 d_device = 0;
    quint64 d_inode = 0;
    qint64 d_size = 0;
    qint64 d_modified_seconds = 0;
    qint64 d_modified_nanoseconds = 0;
};

#endif
