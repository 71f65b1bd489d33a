// TRecoveryStore keeps the recovery copies of the running instances in the
// program's data folder, recovery/. A copy is a document file written as a
// save writes it, with a TRecoveryNote beside it. Each running instance owns
// its one copy and holds a lock on it for as long as it runs, so that another
// instance never offers, takes or deletes it; the copy of an instance that
// ended without removing it (a crash, a kill, a power cut) has a lock whose
// process is gone, and is offered at the next start. A copy is deleted only
// when its owner says so; the others stay until some start recovers or
// discards them.
#ifndef PLOTBOARD_RECOVERYSTORE_H
#define PLOTBOARD_RECOVERYSTORE_H

#include <map>
#include <memory>

#include <QFuture>
#include <QList>
#include <QString>
#include <QThreadPool>

#include "flowend.h"
#include "recoverynote.h"

class QLockFile;
struct TDocumentSnapshot;

// A copy left by an instance that has ended.
struct TRecoveryCopy
{
    // The copy, a document file that opens as any other.
    QString file_name;
    TRecoveryNote note;
    // Why the note could not be read; the copy is offered all the same.
    QString note_error;
};

class TRecoveryStore
{
public:
    // Nothing is made on disk before the first write.
    TRecoveryStore();
    // Waits for the writes begun; this instance's copy stays, unless it was
    // removed, and the locks go with the instance.
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    QString Folder() const;
    // Where this instance's copy is written.
    QString Own_File_Name() const;

    // Writes or replaces this instance's copy on a worker and returns at
    // once; the snapshot is taken on the caller's thread. The writes and
    // removals of this instance's copy are done one after the other in the
    // order asked for. The pictures' kept bytes are written from memory.
    QFuture<TFlowEnd> Write_Own(const TDocumentSnapshot& snapshot, const TRecoveryNote& note);
    // After a save, after the user discards the changes, at a clean exit.
    QFuture<TFlowEnd> Remove_Own();

    // The copies of instances that have ended, newest first, except those
    // this store has taken.
    QList<TRecoveryCopy> Ended_Copies() const;
    // Locks the copy for this instance, so that no other offers it; fails
    // when another instance was first. A document read from the copy keeps
    // its pictures' bytes in memory, whatever becomes of the copy.
    TFlowEnd Take(const TRecoveryCopy& copy);
    // Deletes a taken copy with its note: Recover done, or Discard chosen.
    TFlowEnd Remove_Taken(const TRecoveryCopy& copy);
    // Lets a taken copy go, to be offered at the next start: Later.
    void Release_Taken(const TRecoveryCopy& copy);

private:
    QString Path_Of(const QString& id, const QString& suffix) const;
    TFlowEnd Prepare_Own();

    const QString d_folder;
    const QString d_own_id;
    std::unique_ptr<QLockFile> d_own_lock;
    std::map<QString, std::unique_ptr<QLockFile>> d_taken;
    // One thread, so that the writes and removals of the own copy keep their
    // order and the last one asked for is what stays on disk.
    QThreadPool d_worker;
};

#endif
