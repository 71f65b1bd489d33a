// How a flow the user may cancel ended: done, failed with a reason, or
// cancelled, which is no failure and leaves things as they were.
#ifndef PLOTBOARD_FLOWEND_H
#define PLOTBOARD_FLOWEND_H

#include <QString>

struct TFlowEnd
{
    enum TKind
    {
        Done,
        Failed,
        Cancelled
    };

    TKind kind = Done;
    // Why a failed flow failed.
    QString error;

    static TFlowEnd Failure(const QString& error) { return {Failed, error}; }
    bool Is_Done() const { return kind == Done; }
};

#endif
