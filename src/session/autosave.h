// TAutosave keeps a recovery copy of the session's document while it differs
// from its saved state: once per interval of editing it has the store write
// the copy, from a snapshot taken here on the caller's thread. The clock
// starts at the first change after the last copy or save and stands still
// while nothing changes, so that an idle document is not written again and
// again, and steady editing still gets its copy on time. Once the document
// is saved, or undone back to its saved state, or replaced by another, the
// copy is removed.
#ifndef PLOTBOARD_AUTOSAVE_H
#define PLOTBOARD_AUTOSAVE_H

#include <QFuture>
#include <QObject>
#include <QString>

#include "flowend.h"

class QTimer;
class TDocumentSession;
class TRecoveryStore;

class TAutosave : public QObject
{
    Q_OBJECT

public:
    // Writes no copy until an interval is set.
    TAutosave(TDocumentSession* session, TRecoveryStore* store, QObject* parent = nullptr);

    // The settings give minutes; 0 writes no copy.
    void Set_Interval(int milliseconds);
    int Interval() const;

signals:
    void Copy_Written();
    // A copy could not be written or removed; the error names the file and
    // the reason.
    void Failed(const QString& error);

private:
    void Modified_Changed(bool modified);
    void Start_Clock();
    void Write_Copy();
    void Report_When_Done(const QFuture<TFlowEnd>& work, bool written);

    TDocumentSession* d_session;
    TRecoveryStore* d_store;
    QTimer* d_clock;
    int d_interval = 0;
};

#endif
