// TDocumentLock marks an open document as in use, so that a second running
// instance, here or on another machine sharing the folder, can tell the user
// who has it open. The lock is a hidden file beside the document,
// .~<name>.lock; where the document's folder takes no new file, it lies in
// the user's runtime folder under a name made from the document's path, which
// guards against the user's own instances alone. The caller decides what a
// lock held elsewhere means (open read-only, open anyway, or not at all);
// this class answers the state, and takes or releases the lock. One object
// locks one document: opening another takes a new object, and the old lock
// goes with its object once the new document is open.
#ifndef PLOTBOARD_DOCUMENTLOCK_H
#define PLOTBOARD_DOCUMENTLOCK_H

#include <memory>

#include <QString>
#include <QtGlobal>

class QLockFile;

// Who holds a lock, as its file tells: the holder's machine, process id and
// program name, and the user who owns the file. A lock file that names no
// process, being written or damaged, gives a process id of 0 and empty names.
struct TLockHolder
{
    QString host;
    qint64 pid = 0;
    QString application;
    QString user;
};

class TDocumentLock
{
public:
    enum TTaking
    {
        Taken,
        Held_Elsewhere,
        Failed
    };

    TDocumentLock();
    // Releases the lock.
    ~TDocumentLock();
    TDocumentLock(const TDocumentLock&) = delete;
    TDocumentLock& operator=(const TDocumentLock&) = delete;

    // Takes the lock of the document unless a running process holds it; a
    // lock left by a process that is gone is taken over without a word.
    // Held_Elsewhere leaves the holder in Holder(), Failed the reason in
    // Error(). Only once per object.
    TTaking Take(const QString& document_path);
    void Release();

    bool Is_Taken() const;
    // The lock file tried or taken.
    QString Lock_Path() const;
    TLockHolder Holder() const;
    QString Error() const;

private:
    TTaking Take_At(const QString& lock_path, QString* reason);

    QString d_lock_path;
    std::unique_ptr<QLockFile> d_lock;
    TLockHolder d_holder;
    QString d_error;
};

#endif
