// TRenumberCommand runs the window's Reindex Items command: it asks in the
// reindex dialog which items to renumber and from which value, renumbers
// them with the model's renumbering flow (the items the item list's filter
// shows, when so chosen), pushes the result onto the
// session's history as one step and says what it did.
#ifndef PLOTBOARD_RENUMBERCOMMAND_H
#define PLOTBOARD_RENUMBERCOMMAND_H

#include <unordered_set>

#include <QObject>

#include "itemfilter.h"

class QWidget;
class TDocumentSession;
class TReindexDialog;
class TWindowMessages;

class TRenumberCommand : public QObject
{
    Q_OBJECT

public:
    TRenumberCommand(QWidget* window, TDocumentSession& session, TWindowMessages& messages, QObject* parent);

    void Run(const TItemFilter& filter);

private:
    std::unordered_set<int> Selected_Items() const;
    std::unordered_set<int> Shown_Items(const TItemFilter& filter) const;

    QWidget* d_window;
    TDocumentSession& d_session;
    TWindowMessages& d_messages;
    // Made at the first renumbering; it keeps the choices for the next.
    TReindexDialog* d_dialog = nullptr;
};

#endif
