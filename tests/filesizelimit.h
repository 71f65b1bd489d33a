#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

// While it lives, lowers the largest file this process may write, so that
// writes beyond it fail as on a full disk; -1 leaves the limit alone. The
// signal that the kernel sends then is ignored: the write's error says
// enough.

#include <csignal>

#include <sys/resource.h>

#include <QtGlobal>

class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &d_previous);
        d_previous_handler = signal(SIGXFSZ, SIG_IGN);
        if (bytes >= 0) {
            rlimit limit = d_previous;
            limit.rlim_cur = rlim_t(bytes);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &d_previous);
        signal(SIGXFSZ, d_previous_handler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit d_previous{};
    sighandler_t d_previous_handler = SIG_DFL;
};

#endif
