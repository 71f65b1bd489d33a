#include "autosave.h"

#include <new>

#include <QFutureWatcher>
#include <QTimer>
#include <QUndoStack>

#include "documentfile.h"
#include "documentsession.h"
#include "recoverystore.h"
#include "xmlfile.h"

TAutosave::TAutosave(TDocumentSession* session, TRecoveryStore* store, QObject* parent)
    : QObject(parent),
      d_session(session),
      d_store(store),
      d_clock(new QTimer(this))
{
    d_clock->setSingleShot(true);
    connect(d_clock, &QTimer::timeout, this, &TAutosave::Write_Copy);
    connect(d_session, &TDocumentSession::Modified_Changed, this, &TAutosave::Modified_Changed);
    connect(d_session->History(), &QUndoStack::indexChanged, this, &TAutosave::Start_Clock);
}

// A clock already running starts again with the new interval.
void TAutosave::Set_Interval(int milliseconds)
{
    d_interval = milliseconds;
    if (d_interval <= 0)
        d_clock->stop();
    else if (d_clock->isActive())
        d_clock->start(d_interval);
}

int TAutosave::Interval() const
{
    return d_interval;
}

// A document back at its saved state needs no copy, and the one on disk
// would offer changes that are saved or were given up. A recovered copy is
// modified without a step: its saved state changes alone.
void TAutosave::Modified_Changed(bool modified)
{
    if (modified) {
        Start_Clock();
        return;
    }
    d_clock->stop();
    Report_When_Done(d_store->Remove_Own(), false);
}

void TAutosave::Start_Clock()
{
    if (d_interval > 0 && d_session->Is_Modified() && !d_clock->isActive())
        d_clock->start(d_interval);
}

void TAutosave::Write_Copy()
{
    if (!d_session->Is_Modified())
        return;
    TDocumentSnapshot snapshot;
    try {
        snapshot = TDocumentFile::Snapshot(d_session->Document());
    } catch (const TXmlFileException& exception) {
        emit Failed(tr("The recovery copy cannot be written: %1").arg(exception.d_message));
        return;
    } catch (const std::bad_alloc&) {
        emit Failed(tr("The recovery copy cannot be written: not enough memory"));
        return;
    }
    const TRecoveryNote note = TRecoveryNote::Of(d_session->Document(), d_session->File_Name());
    Report_When_Done(d_store->Write_Own(snapshot, note), true);
}

void TAutosave::Report_When_Done(const QFuture<TFlowEnd>& work, bool written)
{
    auto* watcher = new QFutureWatcher<TFlowEnd>(this);
    connect(watcher, &QFutureWatcher<TFlowEnd>::finished, this, [this, watcher, written]() {
        const TFlowEnd end = watcher->result();
        watcher->deleteLater();
        if (!end.Is_Done())
            emit Failed(end.error);
        else if (written)
            emit Copy_Written();
    });
    watcher->setFuture(work);
}
