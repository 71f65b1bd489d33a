#ifndef FIFOWATCHDOG_H
#define FIFOWATCHDOG_H

// A FIFO for the tests of readers that must refuse it without waiting, and
// a watchdog that keeps a faulty reader from hanging the test: while the
// watchdog lives and a few seconds have passed, it keeps opening the FIFO
// for writing and closing it again, which ends any open or read blocked on
// it with an empty file, and it remembers that it had to.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

class TFifoWatchdog
{
public:
    explicit TFifoWatchdog(const QString& path)
        : d_path(QFile::encodeName(path)),
          d_made(::mkfifo(d_path.constData(), 0600) == 0),
          d_thread([this]() { Watch(); })
    {}

    ~TFifoWatchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(d_mutex);
            d_stop = true;
        }
        d_wake.notify_all();
        d_thread.join();
    }

    TFifoWatchdog(const TFifoWatchdog&) = delete;
    TFifoWatchdog& operator=(const TFifoWatchdog&) = delete;

    bool Made() const { return d_made; }
    // True when a reader was still blocked on the FIFO after the grace time.
    bool Fired() const { return d_fired; }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(d_mutex);
        if (d_wake.wait_for(lock, std::chrono::seconds(5), [this]() { return d_stop; }))
            return;
        while (!d_wake.wait_for(lock, std::chrono::milliseconds(50), [this]() { return d_stop; })) {
            // Without a reader blocked in its open, the open fails at once.
            const int descriptor = ::open(d_path.constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
                d_fired = true;
                ::close(descriptor);
            }
        }
    }

    const QByteArray d_path;
    const bool d_made;
    std::mutex d_mutex;
    std::condition_variable d_wake;
    bool d_stop = false;
    std::atomic<bool> d_fired{false};
    std::thread d_thread;
};

#endif
