// TTerminationWatch tells the window that the system asks the program to end,
// SIGTERM at a shutdown or SIGHUP at a logout, so that it can write a recovery
// copy of a modified document before it quits. The signal's handler only
// writes a byte into a socket pair; the watch reads it on the thread that made
// it, in the event loop, and emits the signal's number there. One watch at a
// time; the handlers there were before come back with its end.
#ifndef PLOTBOARD_TERMINATIONWATCH_H
#define PLOTBOARD_TERMINATIONWATCH_H

#include <csignal>

#include <QObject>
#include <QString>

class QSocketNotifier;

class TTerminationWatch : public QObject
{
    Q_OBJECT

public:
    explicit TTerminationWatch(QObject* parent = nullptr);
    ~TTerminationWatch() override;

    // Why the signals are not watched; empty when they are.
    QString Error() const;

signals:
    void Termination_Requested(int signal_number);

private:
    bool Install();
    void Read_Signals();

    int d_sockets[2] = {-1, -1};
    QSocketNotifier* d_notifier = nullptr;
    struct sigaction d_previous_term = {};
    struct sigaction d_previous_hangup = {};
    bool d_installed = false;
    QString d_error;
};

#endif
