#include "recoverystore.h"

#include <cerrno>
#include <functional>
#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureInterface>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include "documentfile.h"
#include "filewriting.h"
#include "locktaking.h"
#include "picturework.h"
#include "regularfile.h"

namespace {

const QString copy_suffix = QStringLiteral(".plotsheet");
const QString note_suffix = QStringLiteral(".note");
const QString lock_suffix = QStringLiteral(".lock");
// A note is a few lines; a larger file is no note.
constexpr qint64 note_size_limit = 64 * 1024;

QFuture<TFlowEnd> Finished(const TFlowEnd& end)
{
    QFutureInterface<TFlowEnd> result;
    result.reportStarted();
    result.reportResult(end);
    result.reportFinished();
    return result.future();
}

// The work runs on the worker in the order given. A future of QtConcurrent::run
// would not keep it: Qt 5.15's QFuture::waitForFinished runs a task the pool
// has not started yet on the waiting thread at once, past those before it.
// This future has no task to take, and waits for its turn.
QFuture<TFlowEnd> In_Order(QThreadPool& worker, const std::function<TFlowEnd()>& work)
{
    QFutureInterface<TFlowEnd> promise;
    promise.reportStarted();
    worker.start([promise, work]() mutable {
        promise.reportResult(work());
        promise.reportFinished();
    });
    return promise.future();
}

TFlowEnd Copy_Failure(const QString& copy_path, const QString& reason)
{
    return TFlowEnd::Failure(QCoreApplication::translate("TRecoveryStore", "The recovery copy %1 cannot be written: %2")
                                 .arg(copy_path, reason));
}

TFlowEnd Write_Note(const TRecoveryNote& note, const QString& note_path)
{
    QSaveFile file(note_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !Write_All(file, note.To_Json())
        || !file.commit()) {
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore", "The note %1 of a recovery copy cannot be written: %2")
                .arg(note_path, file.errorString()));
    }
    return {};
}

// On the worker: the snapshot and the two files are all it touches. The
// copy comes first, so that a note is never newer than its copy.
TFlowEnd Write_Copy(const TDocumentSnapshot& snapshot, const TRecoveryNote& note, const QString& copy_path,
                    const QString& note_path)
{
    QSaveFile file(copy_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Copy_Failure(copy_path, file.errorString());
    QString error;
    try {
        if (!TDocumentFile::Write(snapshot, file, &error))
            return Copy_Failure(copy_path, error);
    } catch (const std::bad_alloc&) {
        return Copy_Failure(copy_path, QCoreApplication::translate("TRecoveryStore", "not enough memory"));
    }
    if (!file.commit())
        return Copy_Failure(copy_path, file.errorString());
    return Write_Note(note, note_path);
}

TFlowEnd Remove_File(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        return TFlowEnd::Failure(QCoreApplication::translate("TRecoveryStore", "The file %1 cannot be removed: %2")
                                     .arg(path, file.errorString()));
    return {};
}

// The copy first: a note left without its copy is never offered.
TFlowEnd Remove_Copy(const QString& copy_path, const QString& note_path)
{
    const TFlowEnd end = Remove_File(copy_path);
    return end.Is_Done() ? Remove_File(note_path) : end;
}

TRecoveryCopy Read_Copy(const QString& copy_path, const QString& note_path)
{
    TRecoveryCopy copy;
    copy.file_name = copy_path;
    QFile file(note_path);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        copy.note_error =
            QCoreApplication::translate("TRecoveryStore", "The note %1 cannot be read: %2").arg(note_path, reason);
    } else if (file.size() > note_size_limit
               || !TRecoveryNote::From_Json(file.read(note_size_limit), &copy.note, &reason)) {
        if (reason.isEmpty())
            reason = QCoreApplication::translate("TRecoveryStore", "it is too large");
        copy.note_error =
            QCoreApplication::translate("TRecoveryStore", "The note %1 is damaged: %2").arg(note_path, reason);
    }
    return copy;
}

QString Id_Of(const TRecoveryCopy& copy)
{
    return QFileInfo(copy.file_name).completeBaseName();
}

} // namespace

TRecoveryStore::TRecoveryStore()
    : d_folder(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"))),
      d_own_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    d_worker.setMaxThreadCount(1);
}

TRecoveryStore::~TRecoveryStore()
{
    d_worker.waitForDone();
}

QString TRecoveryStore::Folder() const
{
    return d_folder;
}

QString TRecoveryStore::Own_File_Name() const
{
    return Path_Of(d_own_id, copy_suffix);
}

QFuture<TFlowEnd> TRecoveryStore::Write_Own(const TDocumentSnapshot& snapshot, const TRecoveryNote& note)
{
    const TFlowEnd prepared = Prepare_Own();
    if (!prepared.Is_Done())
        return Finished(prepared);
    QList<TPagePicture> pictures;
    for (const TDocumentSnapshot::TPage& page : snapshot.pages)
        pictures << page.picture;
    Encode_All_In_Background(pictures);
    const QString copy_path = Own_File_Name();
    const QString note_path = Path_Of(d_own_id, note_suffix);
    return In_Order(d_worker, [snapshot, note, copy_path, note_path]() {
        return Write_Copy(snapshot, note, copy_path, note_path);
    });
}

QFuture<TFlowEnd> TRecoveryStore::Remove_Own()
{
    const QString copy_path = Own_File_Name();
    const QString note_path = Path_Of(d_own_id, note_suffix);
    return In_Order(d_worker, [copy_path, note_path]() { return Remove_Copy(copy_path, note_path); });
}

// A copy whose lock this store can take has no running owner; the lock is
// let go at once, to be taken for good by Take. A copy whose lock cannot be
// made at all could not be kept from a second instance, and is not offered.
QList<TRecoveryCopy> TRecoveryStore::Ended_Copies() const
{
    QList<TRecoveryCopy> copies;
    const QFileInfoList files =
        QDir(d_folder).entryInfoList({QLatin1Char('*') + copy_suffix}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString id = file.completeBaseName();
        if (id == d_own_id || d_taken.count(id))
            continue;
        QLockFile lock(Path_Of(id, lock_suffix));
        QString reason;
        if (Take_Lock(lock, &reason) != TLockTaking::Taken)
            continue;
        lock.unlock();
        copies << Read_Copy(file.absoluteFilePath(), Path_Of(id, note_suffix));
    }
    return copies;
}

// The copy may have gone between the listing and now, recovered or discarded
// by another instance.
TFlowEnd TRecoveryStore::Take(const TRecoveryCopy& copy)
{
    const QString id = Id_Of(copy);
    auto lock = std::make_unique<QLockFile>(Path_Of(id, lock_suffix));
    QString reason;
    switch (Take_Lock(*lock, &reason)) {
    case TLockTaking::Held:
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore",
                                        "The recovery copy %1 is being recovered by another running instance")
                .arg(copy.file_name));
    case TLockTaking::Failed:
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore", "The lock file %1 of a recovery copy cannot be made: %2")
                .arg(Path_Of(id, lock_suffix), reason));
    case TLockTaking::Taken:
        break;
    }
    if (!QFileInfo::exists(copy.file_name))
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore", "The recovery copy %1 is gone").arg(copy.file_name));
    d_taken[id] = std::move(lock);
    return {};
}

// A copy that cannot be removed stays taken, so that no other instance
// offers it while this one runs.
TFlowEnd TRecoveryStore::Remove_Taken(const TRecoveryCopy& copy)
{
    const QString id = Id_Of(copy);
    Q_ASSERT(d_taken.count(id));
    const TFlowEnd end = Remove_Copy(copy.file_name, Path_Of(id, note_suffix));
    if (end.Is_Done())
        d_taken.erase(id);
    return end;
}

void TRecoveryStore::Release_Taken(const TRecoveryCopy& copy)
{
    d_taken.erase(Id_Of(copy));
}

QString TRecoveryStore::Path_Of(const QString& id, const QString& suffix) const
{
    return QDir(d_folder).filePath(id + suffix);
}

// The own lock is taken before the first copy is written, so that no copy of
// this instance is ever on disk without it.
TFlowEnd TRecoveryStore::Prepare_Own()
{
    if (d_own_lock)
        return {};
    if (!QDir().mkpath(d_folder)) {
        const int error = errno;
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore", "The folder %1 for recovery copies cannot be made: %2")
                .arg(d_folder, qt_error_string(error)));
    }
    auto lock = std::make_unique<QLockFile>(Path_Of(d_own_id, lock_suffix));
    QString reason;
    const TLockTaking taking = Take_Lock(*lock, &reason);
    if (taking != TLockTaking::Taken) {
        if (taking == TLockTaking::Held)
            reason = QCoreApplication::translate("TRecoveryStore", "another instance holds it");
        return TFlowEnd::Failure(
            QCoreApplication::translate("TRecoveryStore", "The lock file %1 of the recovery copy cannot be made: %2")
                .arg(Path_Of(d_own_id, lock_suffix), reason));
    }
    d_own_lock = std::move(lock);
    return {};
}
