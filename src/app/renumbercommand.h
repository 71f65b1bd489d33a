// TRenumberCommand runs the window's Reindex Items command: it asks in the
// reindex dialog which items to renumber and from which value, renumbers
// them with the model's renumbering flow, pushes the result onto the
// session's history as one step and says what it did.
#ifndef PLOTBOARD_RENUMBERCOMMAND_H
#define PLOTBOARD_RENUMBERCOMMAND_H

#include <QObject>

class QWidget;
class TDocumentSession;
class TReindexDialog;
class TWindowMessages;

class TRenumberCommand : public QObject
{
    Q_OBJECT

public:
    TRenumberCommand(QWidget* window, TDocumentSession& session, TWindowMessages& messages, QObject* parent);

    void Run();

private:
    QWidget* d_window;
    TDocumentSession& d_session;
    TWindowMessages& d_messages;
    // Made at the first renumbering; it keeps the choices for the next.
    TReindexDialog* d_dialog = nullptr;
};

#endif
