#ifndef BENCHFAILURE_H
#define BENCHFAILURE_H

// TBenchFailure reports a flow or baseline that did not do its work (a save
// that failed, an export that wrote nothing, a dialog nobody expected): its
// time would mean nothing, so the run stops with the reason.

#include <stdexcept>

#include <QString>

class TBenchFailure : public std::runtime_error
{
public:
    explicit TBenchFailure(const QString& reason) : std::runtime_error(reason.toStdString()) {}

    static void Require(bool condition, const QString& reason)
    {
        if (!condition)
            throw TBenchFailure(reason);
    }
};

#endif
