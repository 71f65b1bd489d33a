// The document in memory: its pages in the user's order, each with its
// background image and its items, found by the page's id, and the counter
// that gives new pages their ids. No user interface, no signals, no files.
#ifndef DATA_H
#define DATA_H

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include "pagepicture.h"
#include "pictureinfo.h"

// The outline drawn around an item's marker; an item holds exactly one.
enum TBorderType
{
    Border_None = 0,
    Border_Square = 1,
    Border_Ellipse = 2,
    Border_Triangle = 4,
    Border_Diamond = 8
};

// One item placed on a page. The punch-list fields are empty for an item
// that does not use them: status holds the file's word for it, empty for
// Open (see itemstatus.h); category and responsible are the user's texts;
// pointer is the point of the page the marker points at, if any.
struct TDataItem
{
    int id = 0;
    int value = 0;
    QString text;
    int border_type = Border_None;
    QPointF position;
    QString status;
    QString category;
    QString responsible;
    std::optional<QPointF> pointer;
};

// One page: its identifier, name, background picture and items in order of addition, and
// each item's index in that order by its id.
struct TPageItem
{
    int id = 0;
    QString name;
    TPagePicture picture;
    // When and where the picture was taken, as the photo it came from told.
    TPictureInfo picture_info;
    // How many times the document's marker size the page's markers are
    // drawn, for a marker size that follows the picture; 1 draws it as it is.
    double marker_scale = 1;
    std::vector<TDataItem> data_items;
    std::unordered_map<int, std::size_t> item_indexes;
};

// The items in value order, as the legend and the item list show them; items
// of equal value keep the order in which they were added.
std::vector<TDataItem> Items_In_Value_Order(std::vector<TDataItem> items);

class TData
{
public:
    void Clear();
    int Add_Page();
    int Add_Page(const QImage& image);
    int Add_Page(const TPagePicture& picture);
    void Remove_Page(int page_id);
    // The page, taken out whole, and put back with its id, picture and items.
    TPageItem Take_Page(int page_id);
    bool Put_Page(int index, TPageItem page);
    // Pages are kept in the order the user gives them; a new page comes last.
    QList<int> Get_Page_Ids() const;
    int Get_Page_Index(int page_id) const;
    bool Move_Page(int page_id, int index);
    QString Get_Page_Name(int page_id) const;
    bool Set_Page_Name(int page_id, const QString& name);
    QImage Get_Page_Image(int page_id) const;
    TPagePicture Get_Page_Picture(int page_id) const;
    // The page with the id, or null.
    const TPageItem* Get_Page(int page_id) const;
    bool Set_Page_Picture(int page_id, const TPagePicture& picture);
    bool Set_Page_Picture_Info(int page_id, const TPictureInfo& info);
    bool Set_Page_Marker_Scale(int page_id, double scale);
    // The item of the page with the id, or null.
    const TDataItem* Find_Item(int page_id, int item_id) const;
    // At the index in the page's order, or last beyond its end; false when
    // the page is missing or has an item with that id.
    bool Insert_Item(int page_id, int index, const TDataItem& item);
    bool Remove_Item(int page_id, int item_id);
    // The page's items with the ids, in one pass over the page whatever their
    // number; answers the ids of those it had, in the order given.
    std::vector<int> Remove_Items(int page_id, const std::vector<int>& item_ids);
    // Value, text, outline, position and punch-list fields of the page's
    // item with item's id, found once.
    bool Set_Item_Fields(int page_id, const TDataItem& item);
    // The largest value of the page's items, at least 0.
    int Get_Max_Item_Value(int page_id) const;
    int Get_Page_Count() const;

private:
    TPageItem* Page(int page_id);
    TDataItem* Item(int page_id, int item_id);
    void Index_Pages();

    std::vector<TPageItem> d_page_items;
    // Each page's index in d_page_items by its id.
    std::unordered_map<int, std::size_t> d_page_indexes;
    int d_next_page_id = 1;
};

#endif // DATA_H
