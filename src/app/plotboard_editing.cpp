// The user's edits: each gesture of the view and the panels goes to the
// session, which makes it an undo step.

#include <vector>

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>

#include "displaywidget.h"
#include "documentview.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "renumbercommand.h"

void TPlotboard::Edit_Reindex()
{
    d_renumber_command->Run(d_label_widget->Filter());
}

void TPlotboard::Page_Selection_Changed(int page_id)
{
    d_session->Show_Page(page_id);
}

void TPlotboard::Item_Display_Format_Changed(QString format)
{
    d_document_view->Set_Entry_Format(format);
}

// Without a position the item goes where the view puts new markers, at the
// top-left of what it shows.
void TPlotboard::Add_Item()
{
    Add_Item(d_display_widget->New_Item_Position());
}

void TPlotboard::Add_Item(QPointF position)
{
    d_session->Add_Item(position, d_label_widget->Get_Border_Type());
}

// Undo takes a removal back, so it asks nothing; the status bar says how.
void TPlotboard::Remove_Item()
{
    const std::vector<int> ids = d_session->Selected_Item_Ids();
    if (ids.empty())
        return;
    d_session->Remove_Items(ids);
    Show_Removed(Items_Phrase(int(ids.size())));
}

void TPlotboard::Change_Item_Value(int id, int value)
{
    d_session->Change_Item_Value(id, value);
}

void TPlotboard::Change_Item_Text(int id, QString text)
{
    d_session->Change_Item_Text(id, text);
}

void TPlotboard::Change_Item_Border(int id, int border_type)
{
    d_session->Change_Item_Border(id, border_type);
}

// A selection made in the list may scroll the view to it; a marker clicked
// in the view is in sight already.
void TPlotboard::Item_Selection_Changed()
{
    const std::vector<int> ids = d_label_widget->Get_Selected_Item_Ids();
    d_session->Select_Items(ids);
    d_display_widget->Centre_On_Items(ids);
}

void TPlotboard::Display_Item_Clicked(int id)
{
    d_session->Select_Items(id < 0 ? std::vector<int>() : std::vector<int>{id});
}

void TPlotboard::Display_Items_Selected(std::vector<int> ids)
{
    d_session->Select_Items(ids);
}

// The items the item list's filter shows.
void TPlotboard::Edit_Select_All()
{
    const TPageItem* page = d_data.Get_Page(d_session->Shown_Page_Id());
    if (!page)
        return;
    const TItemFilter filter = d_label_widget->Filter();
    std::vector<int> ids;
    ids.reserve(page->data_items.size());
    for (const TDataItem& item : page->data_items) {
        if (filter.Shows_All() || filter.Accepts(item))
            ids.push_back(item.id);
    }
    d_session->Select_Items(ids);
}

void TPlotboard::Move_Selected_Items(QPointF step)
{
    d_session->Move_Selected_Items(step);
}

// A marker has either a pointer to remove or none yet to add.
void TPlotboard::Show_Item_Menu(int id, QPoint global_position)
{
    d_menu_item_id = id;
    const TDataItem* item = d_data.Find_Item(d_session->Shown_Page_Id(), id);
    const bool has_pointer = item && item->pointer;
    d_action_add_pointer->setEnabled(!has_pointer);
    d_action_remove_pointer->setEnabled(has_pointer);
    d_item_menu->popup(global_position);
}

// The text is edited in the item panel, for the marker the menu was opened
// on alone.
void TPlotboard::Edit_Item_Text()
{
    Display_Item_Clicked(d_menu_item_id);
    d_label_dock->show();
    d_label_widget->Focus_Item_Text();
}

void TPlotboard::Edit_Double_Clicked_Item_Text(int id)
{
    d_menu_item_id = id;
    Edit_Item_Text();
}

void TPlotboard::Update_Item_Position(int id, QPointF position)
{
    d_session->Move_Item(id, position);
}

void TPlotboard::Add_Page()
{
    d_session->Add_Page();
}

void TPlotboard::Rename_Page(int page_id, QString name)
{
    d_session->Rename_Page(page_id, name);
}

void TPlotboard::Move_Page(int page_id, int row)
{
    d_session->Move_Page(page_id, row);
}

void TPlotboard::Remove_Pages(QList<int> page_ids)
{
    if (page_ids.isEmpty())
        return;
    d_session->Remove_Pages(page_ids);
    Show_Removed(Pages_Phrase(page_ids.size()));
}

void TPlotboard::Show_Removed(const QString& what)
{
    d_messages.Show_Done(tr("Removed %1. Undo with Ctrl+Z").arg(what));
}
