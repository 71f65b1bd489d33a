/*
 * Keeps the pages in a vector in the user's order, with a map from page id to position beside it,
 * and the items of a page in the same way. Lookups go through the maps, so a change that shifts
 * pages or items must bring the map up to date before it returns. Index_Pages does this for pages,
 * while the item methods correct the entries themselves. Methods given an unknown id change
 * nothing and answer with false, null, -1 or an empty value where they return something.
 */
#include "data.h"

#include <algorithm>
#include <utility>

#include <QtGlobal>

// The id counter starts again too, so an id kept from before may afterwards name a different page.
void TData::Clear()
{
    d_page_items.clear();
    d_page_indexes.clear();
    d_next_page_id = 1;
}

int TData::Add_Page()
{
    return Add_Page(QImage());
}

int TData::Add_Page(const QImage& image)
{
    return Add_Page(TPagePicture(image));
}

// The other overloads end here. Removing a page does not turn the counter back, so until Clear a
// removed page's id is not handed out again and the page can be put back under it.
int TData::Add_Page(const TPagePicture& picture)
{
    TPageItem page;
    page.id = d_next_page_id++;
    page.name = QStringLiteral("Page %1").arg(page.id);
    page.picture = picture;
    // The size before the page is appended is the position it gets. No other page shifts, so one
    // new entry is enough.
    d_page_indexes.emplace(page.id, d_page_items.size());
    d_page_items.push_back(page);
    return page.id;
}

void TData::Remove_Page(int page_id)
{
    const auto found = d_page_indexes.find(page_id);
    if (found == d_page_indexes.end())
        return;

    qWarning("removing page");
    d_page_items.erase(d_page_items.begin() + static_cast<std::ptrdiff_t>(found->second));
    Index_Pages();
}

// An unknown id gives a default page, whose id 0 Put_Page refuses, so a failed take cannot be put
// back by mistake.
TPageItem TData::Take_Page(int page_id)
{
    const auto found = d_page_indexes.find(page_id);
    if (found == d_page_indexes.end())
        return TPageItem();
    TPageItem page = std::move(d_page_items[found->second]);
    d_page_items.erase(d_page_items.begin() + static_cast<std::ptrdiff_t>(found->second));
    Index_Pages();
    return page;
}

// The page's item_indexes is taken over as it stands and must match its data_items.
bool TData::Put_Page(int index, TPageItem page)
{
    if (page.id <= 0 || d_page_indexes.count(page.id) > 0)
        return false;
    // Out of range positions are clamped: with three pages, -5 becomes 0 and 99 becomes 3, behind
    // the last.
    const int position = qBound(0, index, Get_Page_Count());
    d_page_items.insert(d_page_items.begin() + position, std::move(page));
    Index_Pages();
    return true;
}

QList<int> TData::Get_Page_Ids() const
{
    QList<int> page_ids;
    page_ids.reserve(Get_Page_Count());
    for (const TPageItem& page : d_page_items)
        page_ids << page.id;
    return page_ids;
}

int TData::Get_Page_Index(int page_id) const
{
    const auto found = d_page_indexes.find(page_id);
    return found == d_page_indexes.end() ? -1 : static_cast<int>(found->second);
}

// The index is the page's place in the finished order: moving A to 2 in A B C D takes it out
// first, leaving B C D, and gives B C A D. Unlike Put_Page, it refuses an index out of range.
bool TData::Move_Page(int page_id, int index)
{
    const int from = Get_Page_Index(page_id);
    if (from < 0 || index < 0 || index >= Get_Page_Count())
        return false;
    TPageItem page = std::move(d_page_items[from]);
    d_page_items.erase(d_page_items.begin() + from);
    d_page_items.insert(d_page_items.begin() + index, std::move(page));
    Index_Pages();
    return true;
}

QString TData::Get_Page_Name(int page_id) const
{
    const int index = Get_Page_Index(page_id);
    return index < 0 ? QString() : d_page_items[index].name;
}

bool TData::Set_Page_Name(int page_id, const QString& name)
{
    const int index = Get_Page_Index(page_id);
    if (index >= 0)
        d_page_items[index].name = name;
    return index >= 0;
}

QImage TData::Get_Page_Image(int page_id) const
{
    const TPageItem* page = Get_Page(page_id);
    return page ? page->picture.Image() : QImage();
}

TPagePicture TData::Get_Page_Picture(int page_id) const
{
    const TPageItem* page = Get_Page(page_id);
    return page ? page->picture : TPagePicture();
}

// The pointer leads into the vector, so it must not be kept across adding, removing or moving
// pages.
const TPageItem* TData::Get_Page(int page_id) const
{
    const int index = Get_Page_Index(page_id);
    return index < 0 ? nullptr : &d_page_items[index];
}

// Leaves the page's picture_info and marker_scale as they were; they have setters of their own.
bool TData::Set_Page_Picture(int page_id, const TPagePicture& picture)
{
    TPageItem* page = Page(page_id);
    if (page)
        page->picture = picture;
    return page != nullptr;
}

bool TData::Set_Page_Picture_Info(int page_id, const TPictureInfo& info)
{
    TPageItem* page = Page(page_id);
    if (page)
        page->picture_info = info;
    return page != nullptr;
}

bool TData::Set_Page_Marker_Scale(int page_id, double scale)
{
    TPageItem* page = Page(page_id);
    if (page)
        page->marker_scale = scale;
    return page != nullptr;
}

const TDataItem* TData::Find_Item(int page_id, int item_id) const
{
    const TPageItem* page = Get_Page(page_id);
    if (!page)
        return nullptr;
    const auto found = page->item_indexes.find(item_id);
    return found == page->item_indexes.end() ? nullptr : &page->data_items[found->second];
}

bool TData::Insert_Item(int page_id, int index, const TDataItem& item)
{
    TPageItem* page = Page(page_id);
    if (!page || page->item_indexes.count(item.id) > 0)
        return false;
    // The negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and put the item last.
    const std::size_t position = std::min(static_cast<std::size_t>(std::max(index, 0)), page->data_items.size());
    page->data_items.insert(page->data_items.begin() + static_cast<std::ptrdiff_t>(position), item);
    // The items from the inserted one on move down by one.
    for (std::size_t moved = position; moved < page->data_items.size(); ++moved)
        page->item_indexes[page->data_items[moved].id] = moved;
    return true;
}

bool TData::Remove_Item(int page_id, int item_id)
{
    TPageItem* page = Page(page_id);
    if (!page)
        return false;
    const auto found = page->item_indexes.find(item_id);
    if (found == page->item_indexes.end())
        return false;
    // Copied out first, because erasing the map entry invalidates the iterator.
    const std::size_t removed_index = found->second;
    page->item_indexes.erase(found);
    page->data_items.erase(page->data_items.begin() + static_cast<std::ptrdiff_t>(removed_index));
    // The items after the removed one move up by one.
    for (std::size_t index = removed_index; index < page->data_items.size(); ++index)
        page->item_indexes[page->data_items[index].id] = index;
    return true;
}

std::vector<int> TData::Remove_Items(int page_id, const std::vector<int>& item_ids)
{
    std::vector<int> removed;
    TPageItem* page = Page(page_id);
    if (!page)
        return removed;
    // Erasing from the index marks an item for removal. An id given twice is found the first time
    // alone, so it is reported once, and unknown ids are left out. The old positions are not
    // reported; a caller that means to reinsert the items must look them up beforehand.
    for (const int item_id : item_ids) {
        if (page->item_indexes.erase(item_id) > 0)
            removed.push_back(item_id);
    }
    if (removed.empty())
        return removed;
    // The items left are those the index still knows; they move up together.
    std::vector<TDataItem>& items = page->data_items;
    // The place the next surviving item moves to, never past index, so nothing unread is
    // overwritten. Removing id 2 from ids 1, 2, 3, 4 leaves 1 at 0, moves 3 to 1 and 4 to 2, and
    // the loop ends with kept at 3.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto found = page->item_indexes.find(items[index].id);
        // An item whose id the index places elsewhere is dropped as well, so at most one item
        // stays for an id.
        if (found == page->item_indexes.end() || found->second != index)
            continue;
        found->second = kept;
        // Skips items already in place, as moving a value onto itself may lose its content.
        if (kept != index)
            items[kept] = std::move(items[index]);
        ++kept;
    }
    // What lies from kept on has been removed or moved from.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    return removed;
}

// The id and the item's place in the order stay the same, so item_indexes remains right. A field
// added to TDataItem must be copied here too, or edits to it are lost.
bool TData::Set_Item_Fields(int page_id, const TDataItem& fields)
{
    TDataItem* item = Item(page_id, fields.id);
    if (!item)
        return false;
    item->value = fields.value;
    item->text = fields.text;
    item->border_type = fields.border_type;
    item->position = fields.position;
    item->status = fields.status;
    item->category = fields.category;
    item->responsible = fields.responsible;
    item->pointer = fields.pointer;
    return true;
}

int TData::Get_Max_Item_Value(int page_id) const
{
    // The scan starts from 0, so negative values never make the maximum.
    int max_value = 0;
    // A missing page gives 0, just as an empty one does.
    if (const TPageItem* page = Get_Page(page_id)) {
        for (const TDataItem& item : page->data_items)
            max_value = std::max(max_value, item.value);
    }
    return max_value;
}

int TData::Get_Page_Count() const
{
    return static_cast<int>(d_page_items.size());
}

// Casting const away is sound because this method is itself not const, so the page belongs to an
// object that may be changed. It shares the lookup with Get_Page.
TPageItem* TData::Page(int page_id)
{
    return const_cast<TPageItem*>(Get_Page(page_id));
}

// Callers must leave the item's id alone, since item_indexes finds it by that id.
TDataItem* TData::Item(int page_id, int item_id)
{
    return const_cast<TDataItem*>(std::as_const(*this).Find_Item(page_id, item_id));
}

// Rebuilds the whole map, since inserting or erasing a page shifts those behind it. The cost grows
// with the number of pages, not of items.
void TData::Index_Pages()
{
    d_page_indexes.clear();
    for (std::size_t index = 0; index < d_page_items.size(); ++index)
        d_page_indexes.emplace(d_page_items[index].id, index);
}

// Sorts its own copy, so the page's order and item_indexes are untouched. Ids 1, 2, 3 with values
// 3, 1, 3 come out as 2, 1, 3.
std::vector<TDataItem> Items_In_Value_Order(std::vector<TDataItem> items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const TDataItem& first, const TDataItem& second) { return first.value < second.value; });
    return items;
}
