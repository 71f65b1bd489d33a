// The undo history, and how the window follows the document: every change of
// the document arrives as a signal and is shown at once, in place, in the
// view and in the panels.

#include <algorithm>

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QUndoStack>

#include "displaywidget.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"

namespace {

constexpr int undo_limit = 100;

} // namespace

void TPlotboard::Create_History()
{
    d_undo_stack = new QUndoStack(this);
    d_undo_stack->setUndoLimit(undo_limit);
    d_action_undo = d_undo_stack->createUndoAction(this, QStringLiteral("Undo"));
    d_action_undo->setIcon(QIcon(QStringLiteral(":/menu/edit_undo.png")));
    d_action_undo->setShortcuts(QKeySequence::Undo);
    d_action_redo = d_undo_stack->createRedoAction(this, QStringLiteral("Redo"));
    d_action_redo->setIcon(QIcon(QStringLiteral(":/menu/edit_redo.png")));
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrl_y(Qt::CTRL | Qt::Key_Y);
    if (!redo_keys.contains(ctrl_y))
        redo_keys << ctrl_y;
    d_action_redo->setShortcuts(redo_keys);
    connect(d_undo_stack, &QUndoStack::indexChanged, this, &TPlotboard::History_Index_Changed);
}

void TPlotboard::Connect_Document()
{
    connect(&d_document, &TDocument::Item_Added, this, &TPlotboard::Show_Item_Added);
    connect(&d_document, &TDocument::Item_Removed, this, &TPlotboard::Show_Item_Removed);
    connect(&d_document, &TDocument::Items_Changed, this, &TPlotboard::Show_Items_Changed);
    connect(&d_document, &TDocument::Page_Added, this, &TPlotboard::Show_Page_Added);
    connect(&d_document, &TDocument::Page_Removed, this, &TPlotboard::Show_Page_Removed);
    connect(&d_document, &TDocument::Page_Image_Changed, this, &TPlotboard::Show_Page_Image_Changed);
    connect(&d_document, &TDocument::Page_Renamed, this, &TPlotboard::Show_Page_Renamed);
    connect(&d_document, &TDocument::Page_Moved, this, &TPlotboard::Show_Page_Moved);
    connect(&d_document, &TDocument::Label_Size_Changed, this, &TPlotboard::Show_Settings);
    connect(&d_document, &TDocument::Label_Color_Changed, this, &TPlotboard::Show_Settings);
    connect(&d_document, &TDocument::Header_Lines_Changed, this, &TPlotboard::Show_Settings);
    // The value typed in the item panel is the document's next value at once;
    // the panel, showing it already, is not set again while the user types.
    connect(d_label_widget, &TLabelWidget::Next_Value_Typed, &d_document, &TDocument::Set_Next_Value);
    connect(&d_document, &TDocument::Next_Value_Changed, this, [this]() {
        if (d_label_widget->d_next_value != d_document.Get_Next_Value())
            d_label_widget->Set_Next_Value(d_document.Get_Next_Value());
    });
    connect(&d_document, &TDocument::Reset, this, &TPlotboard::Show_Document);
}

void TPlotboard::Push(QUndoCommand* command)
{
    d_pushing = true;
    d_undo_stack->push(command);
    d_pushing = false;
}

// New and Open start with an empty history and a document that is saved.
void TPlotboard::Start_History()
{
    d_undo_stack->clear();
    Mark_Saved();
}

void TPlotboard::Mark_Saved()
{
    d_undo_stack->setClean();
    Set_Modified(false);
}

void TPlotboard::History_Index_Changed()
{
    Set_Modified(!d_undo_stack->isClean());
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    if (!d_pushing) {
        if (!d_step_on_shown_page && d_step_page_id >= 0)
            d_page_widget->Select_Page(d_step_page_id);
        if (!d_step_items.empty() && !Is_Selection(d_step_items))
            d_label_widget->Select_Items(d_step_items);
    }
    d_step_items.clear();
    d_step_page_id = -1;
    d_step_on_shown_page = false;
}

// Selecting goes over every entry and marker of the page; a selection that
// is the step's already is left as it is.
bool TPlotboard::Is_Selection(std::vector<int> item_ids) const
{
    std::vector<int> selected = d_label_widget->Get_Selected_Item_Ids();
    std::sort(selected.begin(), selected.end());
    std::sort(item_ids.begin(), item_ids.end());
    item_ids.erase(std::unique(item_ids.begin(), item_ids.end()), item_ids.end());
    return selected == item_ids;
}

// A change on another page is kept for the end of the step, which shows that
// page afresh when the step touched no other. The step selects its items on
// the page it ends on, so only that page's items are noted: a first change on
// the shown page drops those noted on another page before.
bool TPlotboard::Is_Shown_Page(int page_id)
{
    if (d_data.Get_Active_Page_Id() == page_id) {
        if (!d_step_on_shown_page)
            d_step_items.clear();
        d_step_on_shown_page = true;
        return true;
    }
    if (d_step_page_id < 0)
        d_step_page_id = page_id;
    return false;
}

// The item is one the step touched when it is on the page the step ends on.
bool TPlotboard::Note_Step_Item(int page_id, int item_id)
{
    const bool shown = Is_Shown_Page(page_id);
    if (shown || (!d_step_on_shown_page && page_id == d_step_page_id))
        d_step_items.push_back(item_id);
    return shown;
}

void TPlotboard::Show_Item_Added(int page_id, int item_id)
{
    if (!Note_Step_Item(page_id, item_id))
        return;
    const TDataItem item = d_document.Get_Item(page_id, item_id);
    // A new item's marker is made first, where the view puts new markers.
    if (!d_display_widget->Contains_Item(item_id))
        d_display_widget->Create_Item(item.id, item.value, item.text, item.border_type);
    d_display_widget->Set_Item_Position(item_id, item.position);
    d_label_widget->Insert_Item_Entry(d_document.Get_Item_Index(page_id, item_id), item);
}

void TPlotboard::Show_Item_Removed(int page_id, int item_id)
{
    if (!Is_Shown_Page(page_id))
        return;
    d_display_widget->Delete_Item(item_id);
    d_label_widget->Remove_Item_Entry(item_id);
}

// The shown page's changed items go to the item list together.
void TPlotboard::Show_Items_Changed(int page_id, const std::vector<int>& item_ids)
{
    std::vector<TDataItem> items;
    for (const int item_id : item_ids) {
        if (Note_Step_Item(page_id, item_id))
            items.push_back(d_document.Get_Item(page_id, item_id));
    }
    if (items.empty())
        return;
    for (const TDataItem& item : items)
        d_display_widget->Update_Item(item.id, item.value, item.text, item.border_type, item.position);
    d_label_widget->Update_Item_Entries(items);
}

void TPlotboard::Show_Page_Added(int page_id)
{
    d_page_widget->Insert_Page_Entry(d_data.Get_Page_Index(page_id), page_id, d_data.Get_Page_Name(page_id));
    if (!d_pushing)
        d_step_page_id = page_id;
}

void TPlotboard::Show_Page_Removed(int page_id)
{
    if (d_data.Get_Active_Page_Id() < 0) {
        d_label_widget->Clear_Items();
        Show_Default_Background();
    }
    d_page_widget->Remove_Page_Entry(page_id);
}

void TPlotboard::Show_Page_Image_Changed(int page_id)
{
    if (Is_Shown_Page(page_id))
        Page_Selection_Changed(page_id);
}

void TPlotboard::Show_Page_Renamed(int page_id)
{
    d_page_widget->Set_Page_Name(page_id, d_data.Get_Page_Name(page_id));
    if (!d_pushing)
        d_step_page_id = page_id;
}

void TPlotboard::Show_Page_Moved(int page_id)
{
    d_page_widget->Move_Page_Entry(page_id, d_data.Get_Page_Index(page_id));
    if (!d_pushing)
        d_step_page_id = page_id;
}

// Each control is set only when it shows another value, since setting the
// size or colour redraws every marker.
void TPlotboard::Show_Settings()
{
    const int size = d_document.Get_Label_Size();
    if (d_settings_widget->Get_Label_Size() != size || d_display_widget->Get_Label_Size() != QSize(size, size)) {
        d_settings_widget->Set_Label_Size(size);
        d_display_widget->Set_Label_Size(size);
    }
    const QColor color = d_document.Get_Label_Color();
    if (d_settings_widget->Get_Color() != color || d_display_widget->Get_Label_Color() != color) {
        d_settings_widget->Set_Color(color);
        d_display_widget->Set_Label_Color(color);
    }
    // The dialog shows the document's lines; it is made once there are any.
    const QString header_1 = d_document.Get_Header_1();
    const QString header_2 = d_document.Get_Header_2();
    if (!d_report_header_dialog && (!header_1.isEmpty() || !header_2.isEmpty()))
        d_report_header_dialog = new TReportHeaderDialog(this);
    if (d_report_header_dialog) {
        d_report_header_dialog->Set_Header_1_Text(header_1);
        d_report_header_dialog->Set_Header_2_Text(header_2);
    }
}

// A document read whole or in part: the page list is made afresh, and no page
// is shown until one is selected.
void TPlotboard::Show_Document()
{
    Show_Settings();
    d_page_widget->Clear_Pages();
    d_label_widget->Clear_Items();
    Show_Default_Background();
    d_label_widget->setEnabled(false);
    const QList<int> page_ids = d_data.Get_Page_Ids();
    for (const int page_id : page_ids)
        d_page_widget->Add_Page_Entry(page_id);
    for (const int page_id : page_ids)
        d_page_widget->Set_Page_Name(page_id, d_data.Get_Page_Name(page_id));
    d_label_widget->Set_Next_Value(d_document.Get_Next_Value());
}
