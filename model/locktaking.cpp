#include "locktaking.h"

#include <cerrno>

// A stale time of 0 leaves the process id as the only sign of a stale lock:
// with Qt 5.15's default of 30 seconds a lock older than that would count as
// stale whatever its holder, and a long-open document would lose its lock
// to the next instance. tryLock(0) still removes a lock whose process is
// gone, and tries again at once.
TLockTaking Take_Lock(QLockFile& lock, QString* reason)
{
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return TLockTaking::Taken;
    // QLockFile keeps no reason of its own; the failed open that ended
    // tryLock left it in errno.
    const int error = errno;
    if (lock.error() == QLockFile::LockFailedError)
        return TLockTaking::Held;
    *reason = qt_error_string(error);
    return TLockTaking::Failed;
}
