#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include <QDockWidget>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QSet>

#include "commands.h"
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
// of its visible area: the marker is made first, and the step then takes its
// place from it.
void TPlotboard::Add_New_Item(const std::optional<QPointF>& position)
{
    const int page_id = d_data.Get_Active_Page_Id();
    if (page_id < 0 || !d_data.Has_Image())
        return;

    const int value = d_label_widget->d_next_value;
    // The user may type the largest int into the value field; counting on
    // from there would overflow, so further items keep that value.
    const int next_value = value < std::numeric_limits<int>::max() ? value + 1 : value;
    const int id = Free_Item_Id();
    if (id < 0) {
        d_label_widget->d_next_value = next_value;
        return;
    }

    TDataItem item;
    item.id = id;
    item.value = value;
    item.border_type = d_label_widget->Get_Border_Type();
    d_display_widget->Create_Item(id, value, QString(), item.border_type);
    item.position = position ? *position : d_display_widget->Get_Item_Position(id);
    Push(new TAddItemCommand(&d_document, page_id, item, next_value));
}

// Random ids rarely collide with an item of the page; -1 when every try did.
int TPlotboard::Free_Item_Id() const
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const int page_id = d_data.Get_Active_Page_Id();
    for (int attempt = 0; attempt < item_id_attempts; ++attempt) {
        const int id = std::rand();
        if (d_document.Get_Item_Index(page_id, id) < 0 && !d_display_widget->Contains_Item(id))
            return id;
    }
    return -1;
}

void TPlotboard::Remove_Item()
{
    const std::vector<int> ids = d_label_widget->Get_Selected_Item_Ids();
    if (ids.empty())
        return;
    if (Ask_Yes_No(QStringLiteral("Remove Labels"), QStringLiteral("Labels will be deleted.  Are you sure?"))
        == QMessageBox::No)
        return;
    const int page_id = d_data.Get_Active_Page_Id();
    if (page_id >= 0)
        Push(new TRemoveItemsCommand(&d_document, page_id, ids));
}

// One step for the item, unless the change leaves it as it is.
void TPlotboard::Change_Item_With(int id, const std::function<void(TDataItem&)>& change, const QString& text,
                                  int merge_id)
{
    const int page_id = d_data.Get_Active_Page_Id();
    if (d_document.Get_Item_Index(page_id, id) < 0)
        return;
    const TDataItem old_item = d_document.Get_Item(page_id, id);
    TDataItem item = old_item;
    change(item);
    if (item.value == old_item.value && item.text == old_item.text && item.border_type == old_item.border_type
        && item.position == old_item.position)
        return;
    auto* command = new TChangeItemsCommand(&d_document, page_id, {item}, text, merge_id);
    command->Set_Edit_Burst(d_edit_burst);
    Push(command);
}

void TPlotboard::Change_Item_Value(int id, int value)
{
    Change_Item_With(
        id, [value](TDataItem& item) { item.value = value; }, QStringLiteral("Change Item Value"),
        Command_Change_Value);
}

void TPlotboard::Change_Item_Text(int id, QString text)
{
    Change_Item_With(
        id, [&text](TDataItem& item) { item.text = text; }, QStringLiteral("Change Item Text"), Command_Change_Text);
}

void TPlotboard::Change_Item_Border(int id, int border_type)
{
    Change_Item_With(
        id, [border_type](TDataItem& item) { item.border_type = border_type; }, QStringLiteral("Change Item Outline"),
        Command_Change_Border);
}

void TPlotboard::Item_Selection_Changed()
{
    ++d_edit_burst;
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

// One call per arrow key press; the presses in a row that move the same
// selection make one step.
void TPlotboard::Move_Selected_Items(QPointF step)
{
    const int page_id = d_data.Get_Active_Page_Id();
    std::vector<TDataItem> moved;
    for (const int id : d_label_widget->Get_Selected_Item_Ids()) {
        if (d_document.Get_Item_Index(page_id, id) < 0)
            continue;
        moved.push_back(d_document.Get_Item(page_id, id));
        moved.back().position += step;
    }
    if (moved.empty())
        return;
    auto* command = new TChangeItemsCommand(
        &d_document, page_id, moved, moved.size() == 1 ? QStringLiteral("Move Item") : QStringLiteral("Move Items"),
        Command_Key_Move);
    command->Set_Edit_Burst(d_edit_burst);
    Push(command);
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

// The view reports a marker's place whenever it sets one; only a place that
// differs from the item's is a move.
void TPlotboard::Update_Item_Position(int id, QPointF position)
{
    Change_Item_With(
        id, [&position](TDataItem& item) { item.position = position; }, QStringLiteral("Move Item"), -1);
}

void TPlotboard::Add_Page()
{
    Push(new TAddPageCommand(&d_document, TPagePicture()));
}

// The user renamed or moved a page in the page panel, which shows the edit
// already: the document takes the panel's names and order over in one step.
void TPlotboard::Pages_Edited()
{
    const QList<int> listed = d_page_widget->Get_Page_Ids();
    const QList<int> page_ids = d_data.Get_Page_Ids();
    if (listed != page_ids) {
        if (QSet<int>(listed.begin(), listed.end()) == QSet<int>(page_ids.begin(), page_ids.end()))
            Push(new TReorderPagesCommand(&d_document, listed));
        return;
    }
    for (const int page_id : listed) {
        const QString name = d_page_widget->Get_Page_Name(page_id);
        if (name != d_data.Get_Page_Name(page_id))
            Push(new TRenamePageCommand(&d_document, page_id, name));
    }
}

void TPlotboard::Remove_Pages(QList<int> page_ids)
{
    if (Ask_Yes_No(QStringLiteral("Remove Pages"),
                   QStringLiteral("All page associated labels will be deleted.  Are you sure?"))
        == QMessageBox::Yes)
        Push(new TRemovePagesCommand(&d_document, page_ids));
}

void TPlotboard::File_New()
{
    if (!May_Discard_Changes())
        return;

    // A new document has no pages and keeps the marker settings and numbering.
    TDocument empty;
    empty.Take_Settings_From(d_document);
    d_document.Replace_With(empty);
    Set_Document_Actions_Enabled(false);
    Set_File_Name(QString());
    Start_History();
}
