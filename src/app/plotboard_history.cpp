// The undo history's actions, and how the window follows the session beyond
// what the document view shows: the title, the actions that need pages and
// the report header dialog.

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QUndoStack>

#include "plotboard.h"
#include "reportheaderdialog.h"

void TPlotboard::Create_History()
{
    QUndoStack* history = d_session->History();
    d_action_undo = history->createUndoAction(this, QStringLiteral("Undo"));
    d_action_undo->setIcon(QIcon(QStringLiteral(":/menu/edit_undo.png")));
    d_action_undo->setShortcuts(QKeySequence::Undo);
    d_action_redo = history->createRedoAction(this, QStringLiteral("Redo"));
    d_action_redo->setIcon(QIcon(QStringLiteral(":/menu/edit_redo.png")));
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
    const auto show_actions = [this]() { Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0); };
    connect(&d_document, &TDocument::Page_Added, this, show_actions);
    connect(&d_document, &TDocument::Page_Removed, this, show_actions);
    connect(d_session, &TDocumentSession::Started, this, show_actions);
    connect(&d_document, &TDocument::Header_Lines_Changed, this, &TPlotboard::Show_Header_Lines);
}

// The dialog shows the document's lines; it is made once there are any.
void TPlotboard::Show_Header_Lines()
{
    const QString header_1 = d_document.Get_Header_1();
    const QString header_2 = d_document.Get_Header_2();
    if (!d_report_header_dialog && (!header_1.isEmpty() || !header_2.isEmpty()))
        d_report_header_dialog = new TReportHeaderDialog(this);
    if (d_report_header_dialog) {
        d_report_header_dialog->Set_Header_1_Text(header_1);
        d_report_header_dialog->Set_Header_2_Text(header_2);
    }
}
