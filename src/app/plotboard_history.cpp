// The undo history's actions, and how the window follows the session beyond
// what the document view shows: the title and the actions that need pages.

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QUndoStack>

#include "plotboard.h"

// Takes both actions from the session's own undo stack, which keeps their enabled state and text
// in step with the history, so only icons and keys are set here.
void TPlotboard::Create_History()
{
    QUndoStack* history = d_session->History();
    d_action_undo = history->createUndoAction(this, tr("&Undo"));
    d_action_undo->setIcon(QIcon(QStringLiteral(":/menu/edit_undo.png")));
    d_action_undo->setShortcuts(QKeySequence::Undo);
    d_action_redo = history->createRedoAction(this, tr("&Redo"));
    d_action_redo->setIcon(QIcon(QStringLiteral(":/menu/edit_redo.png")));
    // setShortcuts replaces the whole list, so the platform's redo keys are gathered first and
    // Ctrl+Y joins them only where it is not already among them.
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrl_y(Qt::CTRL | Qt::Key_Y);
    if (!redo_keys.contains(ctrl_y))
        redo_keys << ctrl_y;
    d_action_redo->setShortcuts(redo_keys);
}

void TPlotboard::Connect_Session()
{
    connect(d_session, &TDocumentSession::File_Name_Changed, this, &TPlotboard::Show_Title);
    connect(d_session, &TDocumentSession::Modified_Changed, this, &TPlotboard::Show_Title);
    // The page count is read when a signal arrives, so removing the last page turns the actions
    // off.
    const auto show_actions = [this]() { Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0); };
    connect(&d_document, &TDocument::Page_Added, this, show_actions);
    connect(&d_document, &TDocument::Page_Removed, this, show_actions);
    connect(d_session, &TDocumentSession::Started, this, show_actions);
}
