#include "documentsession.h"

#include <algorithm>
#include <limits>

#include <QImage>
#include <QUndoStack>

#include "commands.h"
#include "markerarea.h"
#include "markerstyle.h"

namespace {

constexpr int undo_limit = 100;

bool Same_Fields(const TDataItem& one, const TDataItem& other)
{
    return one.value == other.value && one.text == other.text && one.border_type == other.border_type
           && one.position == other.position && one.status == other.status && one.category == other.category
           && one.responsible == other.responsible && one.pointer == other.pointer;
}

} // namespace

TDocumentSession::TDocumentSession(QObject* parent) : QObject(parent), d_history(new QUndoStack(this))
{
    d_history->setUndoLimit(undo_limit);
    connect(d_history, &QUndoStack::cleanChanged, this, [this](bool clean) { emit Modified_Changed(!clean); });
    connect(d_history, &QUndoStack::indexChanged, this, &TDocumentSession::Step_Done);
    Connect_Document();
}

TDocument& TDocumentSession::Document()
{
    return d_document;
}

const TDocument& TDocumentSession::Document() const
{
    return d_document;
}

const TData& TDocumentSession::Data() const
{
    return d_document.Data();
}

// The history, a child, is deleted by ~QObject after the document: it must
// then tell nobody of the steps it clears, since whoever hears would ask the
// session, which is gone by then.
TDocumentSession::~TDocumentSession()
{
    d_history->disconnect();
}

QUndoStack* TDocumentSession::History() const
{
    return d_history;
}

QString TDocumentSession::File_Name() const
{
    return d_file_name;
}

void TDocumentSession::Set_File_Name(const QString& file_name)
{
    if (file_name == d_file_name)
        return;
    d_file_name = file_name;
    emit File_Name_Changed();
}

bool TDocumentSession::Is_Read_Only() const
{
    return d_read_only;
}

void TDocumentSession::Set_Read_Only(bool read_only)
{
    if (read_only == d_read_only)
        return;
    d_read_only = read_only;
    emit File_Name_Changed();
}

bool TDocumentSession::Is_Modified() const
{
    return !d_history->isClean();
}

void TDocumentSession::Mark_Saved()
{
    d_history->setClean();
}

void TDocumentSession::Mark_Modified()
{
    d_history->resetClean();
}

void TDocumentSession::Start(TDocument& content, const QString& file_name)
{
    d_history->clear();
    d_shown_page_id = -1;
    d_selection.clear();
    ++d_edit_burst;
    d_document.Replace_With(content);
    d_history->setClean();
    Set_File_Name(file_name);
    Set_Read_Only(false);
    emit Started();
}

int TDocumentSession::Shown_Page_Id() const
{
    return d_shown_page_id;
}

// A page the document does not have shows as no page.
void TDocumentSession::Show_Page(int page_id)
{
    const int shown = Data().Get_Page(page_id) ? page_id : -1;
    if (shown == d_shown_page_id)
        return;
    d_shown_page_id = shown;
    const bool had_selection = !d_selection.empty();
    d_selection.clear();
    ++d_edit_burst;
    emit Shown_Page_Changed();
    if (had_selection)
        emit Selection_Changed();
}

// The page's order, found by one pass over its items rather than a sort.
std::vector<int> TDocumentSession::Selected_Item_Ids() const
{
    std::vector<int> item_ids;
    const TPageItem* page = Data().Get_Page(d_shown_page_id);
    if (!page || d_selection.empty())
        return item_ids;
    item_ids.reserve(d_selection.size());
    for (const TDataItem& item : page->data_items) {
        if (d_selection.count(item.id))
            item_ids.push_back(item.id);
    }
    return item_ids;
}

bool TDocumentSession::Is_Selected(int item_id) const
{
    return d_selection.count(item_id) > 0;
}

// Only items of the shown page can be selected.
void TDocumentSession::Select_Items(const std::vector<int>& item_ids)
{
    std::unordered_set<int> selection;
    for (const int item_id : item_ids) {
        if (Data().Find_Item(d_shown_page_id, item_id))
            selection.insert(item_id);
    }
    Set_Selection(std::move(selection));
}

void TDocumentSession::Set_Selection(std::unordered_set<int> item_ids)
{
    d_selection_shrunk = false;
    if (item_ids == d_selection)
        return;
    d_selection = std::move(item_ids);
    ++d_edit_burst;
    emit Selection_Changed();
}

// Without a picture there is nothing to mark. The user may type the largest
// int as the next value; counting on from there would overflow, so further
// items keep that value.
void TDocumentSession::Add_Item(const QPointF& position, int border_type)
{
    const TPageItem* page = Data().Get_Page(d_shown_page_id);
    if (!page || page->picture.Is_Null())
        return;
    TDataItem item;
    item.id = Free_Item_Id(d_shown_page_id);
    item.value = d_document.Get_Next_Value();
    item.border_type = border_type;
    item.position = Within_Marker_Area(position);
    const int next_value = item.value < std::numeric_limits<int>::max() ? item.value + 1 : item.value;
    Push(new TAddItemCommand(&d_document, d_shown_page_id, item, next_value));
}

void TDocumentSession::Remove_Items(const std::vector<int>& item_ids)
{
    if (!item_ids.empty() && d_shown_page_id >= 0)
        Push(new TRemoveItemsCommand(&d_document, d_shown_page_id, item_ids));
}

void TDocumentSession::Change_Item_Value(int item_id, int value)
{
    TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
    item.value = value;
    Change_Item(item_id, item, tr("Change Item Value"), Command_Change_Value);
}

void TDocumentSession::Change_Item_Text(int item_id, const QString& text)
{
    TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
    item.text = text;
    Change_Item(item_id, item, tr("Change Item Text"), Command_Change_Text);
}

void TDocumentSession::Change_Item_Border(int item_id, int border_type)
{
    TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
    item.border_type = border_type;
    Change_Item(item_id, item, tr("Change Item Outline"), Command_Change_Border);
}

void TDocumentSession::Move_Item(int item_id, const QPointF& position)
{
    TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
    item.position = Within_Marker_Area(position);
    Change_Item(item_id, item, tr("Move Item"), -1);
}

// A page without a picture has no edge to stop at.
QPointF TDocumentSession::Within_Marker_Area(const QPointF& centre) const
{
    const TPageItem* page = Data().Get_Page(d_shown_page_id);
    const QImage picture = page ? page->picture.Image() : QImage();
    if (picture.isNull())
        return centre;
    TMarkerStyle style;
    style.label_size = d_document.Get_Label_Size();
    return Into_Marker_Area(centre, picture.size(), style.Marker_Size());
}

// One step for the item, unless the change leaves it as it is.
void TDocumentSession::Change_Item(int item_id, TDataItem item, const QString& text, int merge_id)
{
    const TDataItem* old_item = Data().Find_Item(d_shown_page_id, item_id);
    if (!old_item || Same_Fields(*old_item, item))
        return;
    auto* command = new TChangeItemsCommand(&d_document, d_shown_page_id, {item}, text, merge_id);
    command->Set_Edit_Burst(d_edit_burst);
    Push(command);
}

// One call per arrow key press; the presses in a row that move the same
// selection make one step.
void TDocumentSession::Move_Selected_Items(const QPointF& step)
{
    std::vector<TDataItem> moved;
    for (const int item_id : Selected_Item_Ids()) {
        TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
        const QPointF position = Within_Marker_Area(item.position + step);
        if (position == item.position)
            continue;
        item.position = position;
        moved.push_back(item);
    }
    if (moved.empty())
        return;
    auto* command = new TChangeItemsCommand(&d_document, d_shown_page_id, moved,
                                            moved.size() == 1 ? tr("Move Item") : tr("Move Items"), Command_Key_Move);
    command->Set_Edit_Burst(d_edit_burst);
    Push(command);
}

void TDocumentSession::Set_Items_Status(const std::vector<int>& item_ids, TItemStatus status)
{
    Change_Items(
        item_ids, [status](TDataItem& item) { Set_Status(item, status); }, tr("Change Item Status"));
}

void TDocumentSession::Set_Items_Category(const std::vector<int>& item_ids, const QString& category)
{
    Change_Items(
        item_ids, [&category](TDataItem& item) { item.category = category; }, tr("Change Item Category"));
}

void TDocumentSession::Set_Items_Responsible(const std::vector<int>& item_ids, const QString& responsible)
{
    Change_Items(
        item_ids, [&responsible](TDataItem& item) { item.responsible = responsible; }, tr("Change Item Responsible"));
}

void TDocumentSession::Set_Item_Pointer(int item_id, const std::optional<QPointF>& pointer)
{
    TDataItem item = d_document.Get_Item(d_shown_page_id, item_id);
    const QString text = !pointer ? tr("Remove Pointer") : item.pointer ? tr("Move Pointer") : tr("Add Pointer");
    if (pointer)
        item.pointer = Within_Marker_Area(*pointer);
    else
        item.pointer.reset();
    Change_Item(item_id, item, text, -1);
}

// The items the change leaves as they are stay out of the step; none
// changed, no step.
template <typename TChange>
void TDocumentSession::Change_Items(const std::vector<int>& item_ids, const TChange& change, const QString& text)
{
    std::vector<TDataItem> changed;
    changed.reserve(item_ids.size());
    for (const int item_id : item_ids) {
        const TDataItem* old_item = Data().Find_Item(d_shown_page_id, item_id);
        if (!old_item)
            continue;
        TDataItem item = *old_item;
        change(item);
        if (!Same_Fields(*old_item, item))
            changed.push_back(std::move(item));
    }
    if (!changed.empty())
        Push(new TChangeItemsCommand(&d_document, d_shown_page_id, changed, text));
}

void TDocumentSession::Add_Page()
{
    Push(new TAddPageCommand(&d_document, TPagePicture()));
}

void TDocumentSession::Remove_Pages(const QList<int>& page_ids)
{
    if (!page_ids.isEmpty())
        Push(new TRemovePagesCommand(&d_document, page_ids));
}

void TDocumentSession::Rename_Page(int page_id, const QString& name)
{
    if (Data().Get_Page(page_id) && name != Data().Get_Page_Name(page_id))
        Push(new TRenamePageCommand(&d_document, page_id, name));
}

void TDocumentSession::Move_Page(int page_id, int index)
{
    QList<int> order = Data().Get_Page_Ids();
    const int from = order.indexOf(page_id);
    if (from < 0 || index < 0 || index >= order.size() || index == from)
        return;
    order.move(from, index);
    Push(new TReorderPagesCommand(&d_document, order));
}

void TDocumentSession::Set_Label_Size(int size)
{
    if (size != d_document.Get_Label_Size())
        Push(new TLabelSizeCommand(&d_document, size));
}

void TDocumentSession::Set_Label_Color(const QColor& color)
{
    if (color != d_document.Get_Label_Color())
        Push(new TLabelColorCommand(&d_document, color));
}

// Only what changes takes a command within the step.
void TDocumentSession::Set_Report_Settings(const QString& header_1, const QString& header_2, const TReportFrame& frame)
{
    const bool lines_change = header_1 != d_document.Get_Header_1() || header_2 != d_document.Get_Header_2();
    const bool frame_changes = frame != d_document.Get_Report_Frame();
    if (!lines_change && !frame_changes)
        return;
    auto* step = new QUndoCommand(tr("Change Report Settings"));
    if (lines_change)
        new THeaderLinesCommand(&d_document, header_1, header_2, step);
    if (frame_changes)
        new TReportFrameCommand(&d_document, frame, step);
    Push(step);
}

void TDocumentSession::Set_Header_Lines(const QString& header_1, const QString& header_2)
{
    if (header_1 != d_document.Get_Header_1() || header_2 != d_document.Get_Header_2())
        Push(new THeaderLinesCommand(&d_document, header_1, header_2));
}

void TDocumentSession::Set_Next_Value(int value)
{
    if (value != d_document.Get_Next_Value())
        d_document.Set_Next_Value(value);
}

void TDocumentSession::Push(QUndoCommand* step)
{
    d_pushing = true;
    d_history->push(step);
    d_pushing = false;
}

int TDocumentSession::Free_Item_Id(int page_id) const
{
    const TPageItem* page = Data().Get_Page(page_id);
    if (!page)
        return 1;
    // Of the ids 1 to n + 1 at least one is free among n items.
    const std::size_t count = page->data_items.size();
    std::vector<bool> taken(count + 2, false);
    for (const TDataItem& item : page->data_items) {
        if (item.id >= 1 && static_cast<std::size_t>(item.id) <= count + 1)
            taken[static_cast<std::size_t>(item.id)] = true;
    }
    const auto free = std::find(taken.begin() + 1, taken.end(), false);
    return static_cast<int>(free - taken.begin());
}

void TDocumentSession::Connect_Document()
{
    connect(&d_document, &TDocument::Item_Added, this, &TDocumentSession::Note_Step_Item);
    connect(&d_document, &TDocument::Items_Removed, this, &TDocumentSession::Items_Removed);
    connect(&d_document, &TDocument::Items_Changed, this, [this](int page_id, const std::vector<int>& item_ids) {
        for (const int item_id : item_ids)
            Note_Step_Item(page_id, item_id);
    });
    connect(&d_document, &TDocument::Page_Added, this, &TDocumentSession::Note_Step_Page);
    connect(&d_document, &TDocument::Page_Removed, this, &TDocumentSession::Page_Removed);
    connect(&d_document, &TDocument::Page_Image_Changed, this, &TDocumentSession::Note_Step_On_Shown_Page);
    connect(&d_document, &TDocument::Page_Renamed, this, &TDocumentSession::Note_Step_Page);
    connect(&d_document, &TDocument::Page_Moved, this, &TDocumentSession::Note_Step_Page);
}

// An undone or redone change of a page alone shows that page.
void TDocumentSession::Note_Step_Page(int page_id)
{
    if (!d_pushing)
        d_step_page_id = page_id;
}

// A change on another page is kept for the end of the step, which shows that
// page afresh when the step touched no other. The step selects its items on
// the page it ends on, so only that page's items are noted: a first change on
// the shown page drops those noted on another page before.
bool TDocumentSession::Note_Step_On_Shown_Page(int page_id)
{
    if (page_id == d_shown_page_id) {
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
void TDocumentSession::Note_Step_Item(int page_id, int item_id)
{
    if (Note_Step_On_Shown_Page(page_id) || (!d_step_on_shown_page && page_id == d_step_page_id))
        d_step_items.push_back(item_id);
}

void TDocumentSession::Items_Removed(int page_id, const std::vector<int>& item_ids)
{
    if (!Note_Step_On_Shown_Page(page_id))
        return;
    for (const int item_id : item_ids) {
        if (d_selection.erase(item_id) > 0)
            d_selection_shrunk = true;
    }
}

void TDocumentSession::Page_Removed(int page_id)
{
    if (page_id == d_shown_page_id)
        Show_Page(-1);
}

// What the step touched is shown once it is done, unless it is the user's
// own gesture, which the views show already.
void TDocumentSession::Step_Done()
{
    if (!d_pushing) {
        if (!d_step_on_shown_page && Data().Get_Page(d_step_page_id))
            Show_Page(d_step_page_id);
        if (!d_step_items.empty())
            Select_Items(d_step_items);
    }
    if (d_selection_shrunk) {
        d_selection_shrunk = false;
        emit Selection_Changed();
    }
    d_step_items.clear();
    d_step_page_id = -1;
    d_step_on_shown_page = false;
}
