#include "documentlock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "locktaking.h"

namespace {

// The document's real path, so that a document reached through a symbolic
// link and by its own name has one lock; a document not yet on disk has its
// absolute path.
QString Real_Path(const QString& document_path)
{
    const QFileInfo info(document_path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString Lock_Beside(const QString& real_path)
{
    const QFileInfo info(real_path);
    return info.dir().filePath(QStringLiteral(".~%1.lock").arg(info.fileName()));
}

// Empty when the system names no runtime folder.
QString Lock_In_Runtime_Folder(const QString& real_path)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(real_path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(folder).filePath(QStringLiteral("plotboard-%1.lock").arg(QString::fromLatin1(hash)));
}

TLockHolder Holder_Of(const QLockFile& lock, const QString& lock_path)
{
    TLockHolder holder;
    if (!lock.getLockInfo(&holder.pid, &holder.host, &holder.application))
        holder = TLockHolder();
    holder.user = QFileInfo(lock_path).owner();
    return holder;
}

} // namespace

TDocumentLock::TDocumentLock() = default;

TDocumentLock::~TDocumentLock() = default;

// A folder that takes no new file, for want of permission or on a read-only
// file system, is told by the attempt itself rather than by a check before:
// the check would answer for root as for anyone, and could differ from the
// attempt.
TDocumentLock::TTaking TDocumentLock::Take(const QString& document_path)
{
    Q_ASSERT(!d_lock);
    const QString real_path = Real_Path(document_path);
    QString reason;
    TTaking taking = Take_At(Lock_Beside(real_path), &reason);
    if (taking == Failed && d_lock->error() == QLockFile::PermissionError) {
        const QString runtime_lock = Lock_In_Runtime_Folder(real_path);
        if (runtime_lock.isEmpty()) {
            d_error =
                QCoreApplication::translate("TDocumentLock", "The lock of %1 cannot be made: its folder takes no new "
                                                             "file (%2), and the system names no runtime folder")
                    .arg(document_path, reason);
            return Failed;
        }
        taking = Take_At(runtime_lock, &reason);
    }
    if (taking == Failed)
        d_error = QCoreApplication::translate("TDocumentLock", "The lock file %1 cannot be made: %2")
                      .arg(Lock_Path(), reason);
    return taking;
}

// A holder that releases the lock between the attempt and the look at its
// file leaves no file to tell who it was: the lock is tried once more.
TDocumentLock::TTaking TDocumentLock::Take_At(const QString& lock_path, QString* reason)
{
    d_lock_path = lock_path;
    d_lock = std::make_unique<QLockFile>(lock_path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (Take_Lock(*d_lock, reason)) {
        case TLockTaking::Taken:
            return Taken;
        case TLockTaking::Failed:
            return Failed;
        case TLockTaking::Held:
            d_holder = Holder_Of(*d_lock, lock_path);
            if (!QFileInfo::exists(lock_path))
                continue;
            return Held_Elsewhere;
        }
    }
    return Held_Elsewhere;
}

void TDocumentLock::Release()
{
    if (d_lock)
        d_lock->unlock();
}

bool TDocumentLock::Is_Taken() const
{
    return d_lock && d_lock->isLocked();
}

QString TDocumentLock::Lock_Path() const
{
    return d_lock_path;
}

TLockHolder TDocumentLock::Holder() const
{
    return d_holder;
}

QString TDocumentLock::Error() const
{
    return d_error;
}
