#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>

#include "displaywidget.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"

namespace {

// Random ids rarely collide with a marker already shown; this many tries are
// far more than enough.
constexpr int item_id_attempts = 100;

} // namespace

void TPlotboard::Page_Selection_Changed(int page_id)
{
    d_label_widget->Clear_Items();
    d_display_widget->Clear_Display();
    // Re-placing the markers reports every position back through
    // Update_Item_Position; showing a page is no change to the document.
    const bool modified = d_modified;

    if (!d_data.Set_Active_Page(page_id) || !d_data.Has_Image()) {
        Show_Default_Background();
        d_label_widget->setEnabled(false);
    } else {
        d_label_widget->setEnabled(true);
        d_display_widget->setUpdatesEnabled(false);
        Load_Active_Page_Into_View();
        Fit_Picture_When_First_Shown();
        for (int index = 0; index < d_data.Get_Item_Count(); ++index)
            d_label_widget->Add_Item_Entry(d_data.Get_Item(index));
        d_display_widget->setUpdatesEnabled(true);
    }

    Set_Modified(modified);
}

// A picture larger than the view is fitted to it when it is first shown in
// this session; after that the user's zoom wins.
void TPlotboard::Fit_Picture_When_First_Shown()
{
    if (d_shown_pictures.insert(d_data.Get_Image().cacheKey()).second)
        d_display_widget->Fit_Large_Page();
}

void TPlotboard::Item_Display_Format_Changed(QString format)
{
    d_label_widget->d_item_display_format = format;
    Page_Selection_Changed(d_data.Get_Active_Page_Id());
}

void TPlotboard::Add_Item()
{
    Add_New_Item(std::nullopt);
}

void TPlotboard::Add_Item(QPointF position)
{
    Add_New_Item(position);
}

// Without a position the marker stays where the view put it, at the top-left
// of its visible area.
void TPlotboard::Add_New_Item(const std::optional<QPointF>& position)
{
    if (d_data.Get_Active_Page_Id() < 0 || !d_data.Has_Image())
        return;

    const int border = d_label_widget->Get_Border_Type();
    const int value = d_label_widget->d_next_value;
    // The user may type the largest int into the value field; counting on
    // from there would overflow, so further items keep that value.
    const int next_value = value < std::numeric_limits<int>::max() ? value + 1 : value;
    d_label_widget->d_next_value = next_value;

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    int id = 0;
    bool placed = false;
    for (int attempt = 0; attempt < item_id_attempts && !placed; ++attempt) {
        id = std::rand();
        placed = d_display_widget->Create_Item(id, value, QString(), border) != nullptr;
    }

    if (placed) {
        TDataItem item;
        item.id = id;
        item.value = value;
        item.border_type = border;
        item.selected = false;
        item.position = position ? QPointF(0, 0) : d_display_widget->Get_Item_Position(id);
        d_label_widget->Set_Next_Value(next_value);
        d_data.Add_Item(item);
        d_label_widget->Add_Item_Entry(item);
        if (position)
            d_display_widget->Set_Item_Position(id, *position);
    }

    Set_Modified(true);
}

void TPlotboard::Remove_Item()
{
    const std::vector<int> ids = d_label_widget->Get_Selected_Item_Ids();
    if (ids.empty())
        return;
    if (Ask_Yes_No(QStringLiteral("Remove Labels"), QStringLiteral("Labels will be deleted.  Are you sure?"))
        == QMessageBox::No)
        return;

    for (const int id : ids) {
        d_display_widget->Delete_Item(id);
        if (d_data.Get_Active_Page_Id() >= 0)
            d_data.Remove_Item(id);
        d_label_widget->Remove_Item_Entry(id);
    }
    Set_Modified(true);
}

void TPlotboard::Change_Item_Value(int id, int value)
{
    if (d_data.Get_Active_Page_Id() >= 0)
        d_data.Set_Item_Value(id, value);
    d_display_widget->Set_Item_Value(id, value);
    Set_Modified(true);
}

void TPlotboard::Change_Item_Text(int id, QString text)
{
    if (d_data.Get_Active_Page_Id() >= 0)
        d_data.Set_Item_Text(id, text);
    d_display_widget->Set_Item_Text(id, text);
    Set_Modified(true);
}

void TPlotboard::Change_Item_Border(int id, int border_type)
{
    if (d_data.Get_Active_Page_Id() >= 0)
        d_data.Set_Item_Border(id, border_type);
    d_display_widget->Set_Item_Border(id, border_type);
    Set_Modified(true);
}

void TPlotboard::Item_Selection_Changed()
{
    const std::vector<int> ids = d_label_widget->Get_Selected_Item_Ids();
    // A marker clicked in the view is already in sight: only a selection made
    // in the list may scroll the view.
    d_display_widget->Select_Items(ids, !d_selection_from_display);
    if (d_data.Get_Active_Page_Id() < 0)
        return;
    d_data.Clear_Item_Selection();
    for (const int id : ids)
        d_data.Set_Item_Selected(id, true);
}

void TPlotboard::Display_Item_Clicked(int id)
{
    d_selection_from_display = true;
    d_label_widget->Select_Item(id);
    d_selection_from_display = false;
    if (d_data.Get_Active_Page_Id() < 0)
        return;
    d_data.Clear_Item_Selection();
    d_data.Set_Item_Selected(id, true);
}

// The selection drawn in the view is in sight already: no centring.
void TPlotboard::Display_Items_Selected(std::vector<int> ids)
{
    d_selection_from_display = true;
    d_label_widget->Select_Items(ids);
    d_selection_from_display = false;
}

void TPlotboard::Edit_Select_All()
{
    d_selection_from_display = true;
    d_label_widget->Select_All_Items();
    d_selection_from_display = false;
}

// One call per arrow key press; the new centres reach the model through
// Update_Item_Position.
void TPlotboard::Move_Selected_Items(QPointF step)
{
    for (const int id : d_label_widget->Get_Selected_Item_Ids())
        d_display_widget->Set_Item_Position(id, d_display_widget->Get_Item_Position(id) + step);
}

void TPlotboard::Show_Item_Menu(int id, QPoint global_position)
{
    d_menu_item_id = id;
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

void TPlotboard::Update_Item_Position(int id, QPointF position)
{
    if (d_data.Get_Active_Page_Id() < 0)
        return;
    d_data.Set_Item_Position(id, position);
    Set_Modified(true);
}

void TPlotboard::Add_Page()
{
    const int page_id = d_data.Add_Page();
    d_page_widget->Add_Page_Entry(page_id);
    Set_Modified(true);
}

// Page names and order are saved with the document.
void TPlotboard::Pages_Edited()
{
    d_modified = true;
}

void TPlotboard::Remove_Pages(QList<int> page_ids)
{
    if (Ask_Yes_No(QStringLiteral("Remove Pages"),
                   QStringLiteral("All page associated labels will be deleted.  Are you sure?"))
        == QMessageBox::Yes) {
        Set_Document_Actions_Enabled(false);
        d_label_widget->Clear_Items();
        Show_Default_Background();
        for (const int page_id : page_ids) {
            d_data.Remove_Page(page_id);
            d_page_widget->Remove_Page_Entry(page_id);
        }
    }
    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
    Set_Modified(true);
}

void TPlotboard::File_New()
{
    if (!May_Discard_Changes())
        return;

    d_data.Clear();
    d_page_widget->Clear_Pages();
    d_label_widget->Clear_Items();
    Show_Default_Background();
    Set_Document_Actions_Enabled(false);
    Set_File_Name(QString());
    Set_Modified(false);
}
