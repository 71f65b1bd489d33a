/*
 * Holds the document's pages and settings and announces their changes by signals, so that views
 * need not poll. Item and page operations pass the work to the storage in d_data and emit once it
 * is done, while the setters store their value and emit even when it equals the old one. The
 * signals carry ids at most, so a slot reads the new state back through the getters or Data().
 */
#include "document.h"

#include <utility>

#include <QtGlobal>

#include "markerscale.h"

TDocument::TDocument(QObject* parent) : QObject(parent) {}

// Changes made through this reference emit none of this class's signals.
TData& TDocument::Data()
{
    return d_data;
}

const TData& TDocument::Data() const
{
    return d_data;
}

// The pages are taken over whole, with their ids and shared pictures, in one
// move; the page id counter goes on from where the other document's reading
// left it.
void TDocument::Replace_With(TDocument& other)
{
    d_data = std::move(other.d_data);
    // The pages are already in place when the setters' signals go out, and Reset comes last, when
    // pages and settings belong together.
    Take_Settings_From(other);
    emit Reset();
}

void TDocument::Take_Settings_From(const TDocument& other)
{
    Set_Label_Size(other.d_label_size);
    Set_Label_Color(other.d_label_color);
    Set_Header_Lines(other.d_header_1, other.d_header_2);
    Set_Report_Frame(other.d_report_frame);
    Set_Next_Value(other.d_next_value);
}

int TDocument::Get_Label_Size() const
{
    return d_label_size;
}

void TDocument::Set_Label_Size(int size)
{
    d_label_size = qBound(min_label_size, size, max_label_size);
    emit Label_Size_Changed();
}

QColor TDocument::Get_Label_Color() const
{
    return d_label_color;
}

void TDocument::Set_Label_Color(const QColor& color)
{
    d_label_color = color;
    emit Label_Color_Changed();
}

QString TDocument::Get_Header_1() const
{
    return d_header_1;
}

QString TDocument::Get_Header_2() const
{
    return d_header_2;
}

void TDocument::Set_Header_Lines(const QString& header_1, const QString& header_2)
{
    d_header_1 = header_1;
    d_header_2 = header_2;
    // Both lines are stored before the one signal, so a slot never sees a new line beside an old
    // one.
    emit Header_Lines_Changed();
}

const TReportFrame& TDocument::Get_Report_Frame() const
{
    return d_report_frame;
}

void TDocument::Set_Report_Frame(const TReportFrame& frame)
{
    d_report_frame = frame;
    emit Report_Frame_Changed();
}

int TDocument::Get_Next_Value() const
{
    // Reading the value does not advance it; only Set_Next_Value does.
    return d_next_value;
}

void TDocument::Set_Next_Value(int value)
{
    d_next_value = value;
    emit Next_Value_Changed();
}

TDataItem TDocument::Get_Item(int page_id, int item_id) const
{
    const TDataItem* item = d_data.Find_Item(page_id, item_id);
    // An unknown page or item gives a default-constructed item.
    return item ? *item : TDataItem();
}

int TDocument::Get_Item_Index(int page_id, int item_id) const
{
    const TPageItem* page = d_data.Get_Page(page_id);
    if (!page)
        return -1;
    // The page's map gives the place directly, without a search through its items; -1 stands for a
    // missing page as well as a missing item.
    const auto found = page->item_indexes.find(item_id);
    return found == page->item_indexes.end() ? -1 : static_cast<int>(found->second);
}

bool TDocument::Insert_Item(int page_id, int index, const TDataItem& item)
{
    if (!d_data.Insert_Item(page_id, index, item))
        return false;
    emit Item_Added(page_id, item.id);
    return true;
}

bool TDocument::Remove_Item(int page_id, int item_id)
{
    if (!d_data.Remove_Item(page_id, item_id))
        return false;
    emit Items_Removed(page_id, {item_id});
    return true;
}

// Removing a selection of thousands of items one by one would move the items
// after each of them and make every view follow each removal.
void TDocument::Remove_Items(int page_id, const std::vector<int>& item_ids)
{
    const std::vector<int> removed = d_data.Remove_Items(page_id, item_ids);
    if (!removed.empty())
        emit Items_Removed(page_id, removed);
}

// A renumbering changes thousands of items of a page at once; one signal for
// them spares a signal and a page switch per item.
void TDocument::Change_Items(int page_id, const std::vector<TDataItem>& items)
{
    std::vector<int> item_ids;
    item_ids.reserve(items.size());
    // Items the storage refuses are skipped: of the ids 4, 9 and 7 with 9 refused, the signal
    // names 4 and 7.
    for (const TDataItem& item : items) {
        if (d_data.Set_Item_Fields(page_id, item))
            item_ids.push_back(item.id);
    }
    if (!item_ids.empty())
        emit Items_Changed(page_id, item_ids);
}

void TDocument::Set_Marker_Size_Follows_Picture(bool follows)
{
    d_marker_size_follows_picture = follows;
}

void TDocument::Set_Fitted_View_Size(const QSize& size)
{
    // A size with a width or height of zero or less, such as 0 by 600, is ignored and the last
    // usable one stays.
    if (!size.isEmpty())
        d_fitted_view_size = size;
}

int TDocument::Add_Page(const TPagePicture& picture, const TPictureInfo& info)
{
    const int page_id = d_data.Add_Page(picture);
    // The picture information and scale are set before the signal, so a slot meets a complete
    // page.
    d_data.Set_Page_Picture_Info(page_id, info);
    Set_Marker_Scale(page_id, picture);
    emit Page_Added(page_id);
    return page_id;
}

void TDocument::Set_Marker_Scale(int page_id, const TPagePicture& picture)
{
    // The scale is stored with the page, so a later change of preference or view size leaves it
    // alone until the page gets another picture. 1.0 keeps the document's marker size.
    d_data.Set_Page_Marker_Scale(page_id,
                                 d_marker_size_follows_picture ? Marker_Scale_For(picture, d_fitted_view_size) : 1.0);
}

TPageItem TDocument::Take_Page(int page_id)
{
    TPageItem page = d_data.Take_Page(page_id);
    // A returned page with another id means that nothing was taken, so no signal goes out.
    if (page.id == page_id)
        emit Page_Removed(page_id);
    return page;
}

bool TDocument::Put_Page(int index, TPageItem page)
{
    // The id is read first because the page is moved from in the next step.
    const int page_id = page.id;
    if (!d_data.Put_Page(index, std::move(page)))
        return false;
    emit Page_Added(page_id);
    return true;
}

bool TDocument::Set_Page_Image(int page_id, const TPagePicture& picture, const TPictureInfo& info)
{
    // When the picture is refused, the information is not touched either.
    if (!d_data.Set_Page_Picture(page_id, picture) || !d_data.Set_Page_Picture_Info(page_id, info))
        return false;
    Set_Marker_Scale(page_id, picture);
    emit Page_Image_Changed(page_id);
    return true;
}

bool TDocument::Rename_Page(int page_id, const QString& name)
{
    if (!d_data.Set_Page_Name(page_id, name))
        return false;
    emit Page_Renamed(page_id);
    return true;
}

bool TDocument::Move_Page(int page_id, int index)
{
    if (!d_data.Move_Page(page_id, index))
        return false;
    emit Page_Moved(page_id);
    return true;
}
