#include "terminationwatch.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

// The end the handler writes to; -1 while no watch is installed.
int signal_write_end = -1;

// Only async-signal-safe calls: a write that never blocks, as the socket does
// not. A full socket holds bytes enough to wake the watch already.
extern "C" void Note_Signal(int signal_number)
{
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    if (::write(signal_write_end, &byte, 1) < 0) {
        // Nothing else is safe to do here.
    }
    errno = saved_errno;
}

} // namespace

TTerminationWatch::TTerminationWatch(QObject* parent) : QObject(parent)
{
    Q_ASSERT(signal_write_end < 0);
    if (!Install())
        d_error = QStringLiteral("The program cannot watch for the end of the session: %1").arg(qt_error_string(errno));
}

TTerminationWatch::~TTerminationWatch()
{
    if (d_installed) {
        ::sigaction(SIGTERM, &d_previous_term, nullptr);
        ::sigaction(SIGHUP, &d_previous_hangup, nullptr);
    }
    if (signal_write_end == d_sockets[0])
        signal_write_end = -1;
    for (const int socket : d_sockets) {
        if (socket >= 0)
            ::close(socket);
    }
}

QString TTerminationWatch::Error() const
{
    return d_error;
}

// Close-on-exec, so that a program started from here does not hold the
// sockets; non-blocking, so that neither the handler's write nor the reading
// of all bytes waiting ever blocks.
bool TTerminationWatch::Install()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, d_sockets) != 0)
        return false;
    signal_write_end = d_sockets[0];
    struct sigaction action = {};
    action.sa_handler = Note_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &d_previous_term) != 0)
        return false;
    if (::sigaction(SIGHUP, &action, &d_previous_hangup) != 0) {
        const int saved_errno = errno;
        ::sigaction(SIGTERM, &d_previous_term, nullptr);
        errno = saved_errno;
        return false;
    }
    d_installed = true;
    d_notifier = new QSocketNotifier(d_sockets[1], QSocketNotifier::Read, this);
    connect(d_notifier, &QSocketNotifier::activated, this, &TTerminationWatch::Read_Signals);
    return true;
}

void TTerminationWatch::Read_Signals()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(d_sockets[1], bytes, sizeof(bytes))) > 0) {
        for (ssize_t index = 0; index < count; ++index)
            emit Termination_Requested(bytes[index]);
    }
}
