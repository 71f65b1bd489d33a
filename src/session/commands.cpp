/*
 * Carries out and takes back changes to a document as steps of an undo history. Pushing a command
 * onto a QUndoStack calls its redo at once, so building one changes nothing yet. Where a
 * constructor reads the old state from the document, the command must be built before the change
 * and pushed before another change comes between. Redo and undo count on the document standing as
 * the neighbouring steps left it, so changes to the same data have to go through the stack. Pages
 * and items are named by id, because their places shift.
 */
#include "commands.h"

#include <algorithm>

#include <QCoreApplication>

#include "document.h"

namespace {

// Order counts: the ids 1, 2 do not match 2, 1, and lists of different lengths never match.
bool Same_Ids(const std::vector<TDataItem>& one, const std::vector<TDataItem>& other)
{
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const TDataItem& a, const TDataItem& b) { return a.id == b.id; });
}

} // namespace

// The parent is for grouping steps under one that runs its children. The redo and undo methods
// here do not call those of QUndoCommand, so a command given as a child to one of these would not
// be run.
TAddItemCommand::TAddItemCommand(TDocument* document, int page_id, const TDataItem& item, int next_value,
                                 QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TAddItemCommand", "Add Item"), parent),
      d_document(document),
      d_page_id(page_id),
      d_item(item),
      d_next_value(next_value),
      d_old_next_value(document->Get_Next_Value())
{}

void TAddItemCommand::redo()
{
    const TPageItem* page = d_document->Data().Get_Page(d_page_id);
    // The count is read at each redo, so with three items on the page the new one goes in at index
    // 3.
    d_document->Insert_Item(d_page_id, page ? static_cast<int>(page->data_items.size()) : 0, d_item);
    d_document->Set_Next_Value(d_next_value);
}

void TAddItemCommand::undo()
{
    d_document->Remove_Item(d_page_id, d_item.id);
    // Read before the item was added, the old value takes back the advance of the counter together
    // with the item.
    d_document->Set_Next_Value(d_old_next_value);
}

TRemoveItemsCommand::TRemoveItemsCommand(TDocument* document, int page_id, const std::vector<int>& item_ids,
                                         QUndoCommand* parent)
    : QUndoCommand(item_ids.size() == 1
                       ? QCoreApplication::translate("TRemoveItemsCommand", "Remove Item")
                       : QCoreApplication::translate("TRemoveItemsCommand", "Remove %1 Items").arg(item_ids.size()),
                   parent),
      d_document(document),
      d_page_id(page_id)
{
    for (const int item_id : item_ids) {
        const int index = document->Get_Item_Index(page_id, item_id);
        // An id with a negative index is left out, so that undo inserts only items that were on
        // the page.
        if (index >= 0)
            d_items.emplace_back(index, document->Get_Item(page_id, item_id));
    }
    // Undo needs ascending indexes. When B and D leave A B C D, their indexes are 1 and 3: putting
    // B back first gives A B C, and then index 3 is the right place for D. The other way round,
    // index 3 would lie past the end of A C.
    std::sort(d_items.begin(), d_items.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
}

void TRemoveItemsCommand::redo()
{
    std::vector<int> item_ids;
    item_ids.reserve(d_items.size());
    for (const auto& [index, item] : d_items)
        item_ids.push_back(item.id);
    // Removal goes by id; the stored indexes serve undo alone.
    d_document->Remove_Items(d_page_id, item_ids);
}

// In page order, so that every item finds the items before it in place.
void TRemoveItemsCommand::undo()
{
    for (const auto& [index, item] : d_items)
        d_document->Insert_Item(d_page_id, index, item);
}

TChangeItemsCommand::TChangeItemsCommand(TDocument* document, int page_id, const std::vector<TDataItem>& new_items,
                                         const QString& text, int merge_id, QUndoCommand* parent)
    : QUndoCommand(text, parent),
      d_document(document),
      d_page_id(page_id),
      d_new_items(new_items),
      d_merge_id(merge_id)
{
    d_old_items.reserve(new_items.size());
    // Each new item must carry the id of the item it replaces. The old items are kept in the order
    // of the new ones, which mergeWith preserves when it adds to both lists.
    for (const TDataItem& item : new_items)
        d_old_items.push_back(document->Get_Item(page_id, item.id));
}

void TChangeItemsCommand::redo()
{
    d_document->Change_Items(d_page_id, d_new_items);
}

void TChangeItemsCommand::undo()
{
    d_document->Change_Items(d_page_id, d_old_items);
}

int TChangeItemsCommand::id() const
{
    // The stack offers two commands for merging only when their ids are equal and not -1, so a
    // merge id of -1 keeps the change a step of its own.
    return d_merge_id;
}

// Called on the step already in the history, after the later change has had its redo. A merge
// therefore only has to update what is stored here, and false leaves the later change as a
// separate step.
bool TChangeItemsCommand::mergeWith(const QUndoCommand* other)
{
    // The stack has compared the ids by now, so the cast holds as long as no other command class
    // uses the same ones.
    const auto* change = static_cast<const TChangeItemsCommand*>(other);
    if (change->d_page_id != d_page_id || change->d_edit_burst != d_edit_burst)
        return false;
    if (Has_Same_Items(*change)) {
        // The old items stay as they are, so that one undo goes back past the values in between:
        // 10 to 12 and then 12 to 15 become 10 to 15.
        d_new_items = change->d_new_items;
        return true;
    }
    // One outline choice reaches the window as one change per selected item.
    if (d_merge_id != Command_Change_Border || !Has_None_Of(*change)
        || change->d_new_items.front().border_type != d_new_items.front().border_type)
        return false;
    // After item 4, a change of item 7 with the same outline joins the step, and one undo restores
    // both. A further change of item 4 alone is then refused, since the lists are neither the same
    // nor without a common item; it starts a new step.
    d_old_items.insert(d_old_items.end(), change->d_old_items.begin(), change->d_old_items.end());
    d_new_items.insert(d_new_items.end(), change->d_new_items.begin(), change->d_new_items.end());
    return true;
}

// To be set before the push, because the push is what compares the bursts. Only changes with equal
// numbers can merge.
void TChangeItemsCommand::Set_Edit_Burst(int burst)
{
    d_edit_burst = burst;
}

bool TChangeItemsCommand::Has_Same_Items(const TChangeItemsCommand& other) const
{
    return Same_Ids(d_new_items, other.d_new_items);
}

bool TChangeItemsCommand::Has_None_Of(const TChangeItemsCommand& other) const
{
    // An empty list gives false, which keeps mergeWith from reading the front of the other
    // command's items when there are none.
    return !other.d_new_items.empty()
           && std::none_of(other.d_new_items.begin(), other.d_new_items.end(), [this](const TDataItem& item) {
                  return std::any_of(d_new_items.begin(), d_new_items.end(),
                                     [&item](const TDataItem& mine) { return mine.id == item.id; });
              });
}

TAddPageCommand::TAddPageCommand(TDocument* document, const TPagePicture& picture, const TPictureInfo& info,
                                 const QString& name, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TAddPageCommand", "Add Page"), parent),
      d_document(document),
      d_picture(picture),
      d_info(info),
      d_name(name)
{}

// The first redo makes the page and its id; a later one puts the same page
// back, with the name it had.
void TAddPageCommand::redo()
{
    if (d_page_id < 0) {
        d_page_id = d_document->Add_Page(d_picture, d_info);
        if (!d_name.isEmpty())
            d_document->Rename_Page(d_page_id, d_name);
    } else {
        // The stack has undone all later steps by now, so the end of the document is again the
        // place the page was added at. The page moves out of the command, which holds it only
        // between an undo and the next redo.
        d_document->Put_Page(d_document->Data().Get_Page_Count(), std::move(d_page));
    }
}

void TAddPageCommand::undo()
{
    // The id is kept, since later commands in the history name the page by it.
    d_page = d_document->Take_Page(d_page_id);
}

TRemovePagesCommand::TRemovePagesCommand(TDocument* document, const QList<int>& page_ids, QUndoCommand* parent)
    : QUndoCommand(page_ids.size() == 1
                       ? QCoreApplication::translate("TRemovePagesCommand", "Remove Page")
                       : QCoreApplication::translate("TRemovePagesCommand", "Remove %1 Pages").arg(page_ids.size()),
                   parent),
      d_document(document),
      d_page_ids(page_ids)
{}

void TRemovePagesCommand::redo()
{
    d_pages.clear();
    for (const int page_id : d_page_ids) {
        // The index is the page's place among those still in the document, not its original one.
        // Taking the first two pages in turn records 0 twice; undo puts the second back at 0 and
        // then the first before it.
        const int index = d_document->Data().Get_Page_Index(page_id);
        if (index >= 0)
            d_pages.emplace_back(index, d_document->Take_Page(page_id));
    }
}

// In the reverse order of taking, every page finds the pages before it in place.
void TRemovePagesCommand::undo()
{
    for (auto page = d_pages.rbegin(); page != d_pages.rend(); ++page)
        d_document->Put_Page(page->first, std::move(page->second));
    // The entries have given their pages away and are of no more use; the next redo records them
    // afresh.
    d_pages.clear();
}

TSetPageImageCommand::TSetPageImageCommand(TDocument* document, int page_id, const TPagePicture& picture,
                                           const TPictureInfo& info, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TSetPageImageCommand", "Set Page Picture"), parent),
      d_document(document),
      d_page_id(page_id),
      d_old_picture(document->Data().Get_Page_Picture(page_id)),
      d_new_picture(picture),
      d_new_info(info)
{
    // Picture and info are kept as a pair so that undo restores both. If the page is not found,
    // the old info keeps its initial value.
    if (const TPageItem* page = document->Data().Get_Page(page_id))
        d_old_info = page->picture_info;
}

void TSetPageImageCommand::redo()
{
    d_document->Set_Page_Image(d_page_id, d_new_picture, d_new_info);
}

void TSetPageImageCommand::undo()
{
    d_document->Set_Page_Image(d_page_id, d_old_picture, d_old_info);
}

TRenamePageCommand::TRenamePageCommand(TDocument* document, int page_id, const QString& name, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TRenamePageCommand", "Rename Page"), parent),
      d_document(document),
      d_page_id(page_id),
      d_old_name(document->Data().Get_Page_Name(page_id)),
      d_new_name(name)
{}

void TRenamePageCommand::redo()
{
    d_document->Rename_Page(d_page_id, d_new_name);
}

void TRenamePageCommand::undo()
{
    d_document->Rename_Page(d_page_id, d_old_name);
}

int TRenamePageCommand::id() const
{
    return Command_Rename_Page;
}

// Successive renames of one page become one step: from A to B and then to C, a single undo returns
// to A. A rename of another page starts a new step.
bool TRenamePageCommand::mergeWith(const QUndoCommand* other)
{
    const auto* rename = static_cast<const TRenamePageCommand*>(other);
    if (rename->d_page_id != d_page_id)
        return false;
    d_new_name = rename->d_new_name;
    return true;
}

// The list has to name all pages of the document, since each page's position in it becomes its
// index.
TReorderPagesCommand::TReorderPagesCommand(TDocument* document, const QList<int>& page_ids, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TReorderPagesCommand", "Move Page"), parent),
      d_document(document),
      d_old_order(document->Data().Get_Page_Ids()),
      d_new_order(page_ids)
{}

void TReorderPagesCommand::redo()
{
    Apply_Order(d_new_order);
}

void TReorderPagesCommand::undo()
{
    Apply_Order(d_old_order);
}

// Only the pages not yet at their place are moved.
void TReorderPagesCommand::Apply_Order(const QList<int>& page_ids)
{
    // Places are filled from the front, so a page not yet at its place lies further back, and
    // moving it forward leaves the settled ones alone. From 1 2 3 to 3 1 2, the move of page 3 to
    // index 0 settles everything, and the other two rounds move nothing.
    for (int index = 0; index < page_ids.size(); ++index) {
        if (d_document->Data().Get_Page_Index(page_ids.at(index)) != index)
            d_document->Move_Page(page_ids.at(index), index);
    }
}

TLabelSizeCommand::TLabelSizeCommand(TDocument* document, int size, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TLabelSizeCommand", "Change Item Size"), parent),
      d_document(document),
      d_old_size(document->Get_Label_Size()),
      d_new_size(size)
{}

void TLabelSizeCommand::redo()
{
    d_document->Set_Label_Size(d_new_size);
}

void TLabelSizeCommand::undo()
{
    d_document->Set_Label_Size(d_old_size);
}

int TLabelSizeCommand::id() const
{
    return Command_Label_Size;
}

bool TLabelSizeCommand::mergeWith(const QUndoCommand* other)
{
    d_new_size = static_cast<const TLabelSizeCommand*>(other)->d_new_size;
    // Going from 10 to 14 and back to 10 leaves nothing to undo, and the stack deletes a command
    // that is obsolete after a merge. The old size is never replaced, so the comparison is with
    // the size before the first change.
    setObsolete(d_new_size == d_old_size);
    return true;
}

TLabelColorCommand::TLabelColorCommand(TDocument* document, const QColor& color, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TLabelColorCommand", "Change Item Colour"), parent),
      d_document(document),
      d_old_color(document->Get_Label_Color()),
      d_new_color(color)
{}

void TLabelColorCommand::redo()
{
    d_document->Set_Label_Color(d_new_color);
}

void TLabelColorCommand::undo()
{
    d_document->Set_Label_Color(d_old_color);
}

// Both lines form one step, so an undo restores them together even if only one was changed.
THeaderLinesCommand::THeaderLinesCommand(TDocument* document, const QString& header_1, const QString& header_2,
                                         QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("THeaderLinesCommand", "Change Report Header"), parent),
      d_document(document),
      d_old_lines{document->Get_Header_1(), document->Get_Header_2()},
      d_new_lines{header_1, header_2}
{}

void THeaderLinesCommand::redo()
{
    d_document->Set_Header_Lines(d_new_lines[0], d_new_lines[1]);
}

void THeaderLinesCommand::undo()
{
    d_document->Set_Header_Lines(d_old_lines[0], d_old_lines[1]);
}

// The frame is kept whole, so that one step covers whatever settings in it differ.
TReportFrameCommand::TReportFrameCommand(TDocument* document, const TReportFrame& frame, QUndoCommand* parent)
    : QUndoCommand(QCoreApplication::translate("TReportFrameCommand", "Change Report Settings"), parent),
      d_document(document),
      d_old_frame(document->Get_Report_Frame()),
      d_new_frame(frame)
{}

void TReportFrameCommand::redo()
{
    d_document->Set_Report_Frame(d_new_frame);
}

void TReportFrameCommand::undo()
{
    d_document->Set_Report_Frame(d_old_frame);
}

// It sets no text, so a step that should have a name in the history needs it from a parent
// command.
TNextValueCommand::TNextValueCommand(TDocument* document, int value, QUndoCommand* parent)
    : QUndoCommand(parent),
      d_document(document),
      d_old_value(document->Get_Next_Value()),
      d_new_value(value)
{}

void TNextValueCommand::redo()
{
    d_document->Set_Next_Value(d_new_value);
}

void TNextValueCommand::undo()
{
    d_document->Set_Next_Value(d_old_value);
}
