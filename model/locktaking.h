// Taking a lock file that its holder keeps for as long as it runs, as the
// program does for an open document and for its recovery copies: a lock
// whose process is gone is taken over, one held by a running process is
// never, however old, and a failure to make the file gives the system's
// reason.
#ifndef PLOTBOARD_LOCKTAKING_H
#define PLOTBOARD_LOCKTAKING_H

#include <QLockFile>
#include <QString>

enum class TLockTaking
{
    Taken,
    Held,
    Failed
};

// A failure leaves the system's reason in reason.
TLockTaking Take_Lock(QLockFile& lock, QString* reason);

#endif
