// TDocument is the document the user edits: the pages with their names,
// order, pictures and items, the marker size and colour stored with them, the
// two report header lines with the rest of the report's frame, and the value
// the next new item gets. Its
// operations are what the undo commands call; each one reports what it
// changed by a signal, and the view and the panels follow those signals. No
// widgets, no files.
#ifndef DOCUMENT_H
#define DOCUMENT_H

#include <vector>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

#include "data.h"
#include "markerscale.h"
#include "markerstyle.h"
#include "reportframe.h"

class TDocument : public QObject
{
    Q_OBJECT

public:
    explicit TDocument(QObject* parent = nullptr);

    // The storage; reading a file fills it before the document is shown.
    TData& Data();
    const TData& Data() const;

    // The document's content is replaced by other's, which is left empty.
    void Replace_With(TDocument& other);
    // The label size and colour, the header lines, the report's frame and
    // the next value.
    void Take_Settings_From(const TDocument& other);

    int Get_Label_Size() const;
    // A size outside the offered ones is brought to the nearest of them.
    void Set_Label_Size(int size);
    QColor Get_Label_Color() const;
    void Set_Label_Color(const QColor& color);
    QString Get_Header_1() const;
    QString Get_Header_2() const;
    void Set_Header_Lines(const QString& header_1, const QString& header_2);
    const TReportFrame& Get_Report_Frame() const;
    void Set_Report_Frame(const TReportFrame& frame);
    int Get_Next_Value() const;
    void Set_Next_Value(int value);

    // The item operations name their page.
    TDataItem Get_Item(int page_id, int item_id) const;
    int Get_Item_Index(int page_id, int item_id) const;
    bool Insert_Item(int page_id, int index, const TDataItem& item);
    bool Remove_Item(int page_id, int item_id);
    // Those of the ids the page has, with one signal for all of them.
    void Remove_Items(int page_id, const std::vector<int>& item_ids);
    // Every field but the id of the items with these items' ids.
    void Change_Items(int page_id, const std::vector<TDataItem>& items);

    // Whether a page given a picture from now on draws its markers at a size
    // that follows the picture, or at the document's marker size as it is;
    // the user's preference, which reading a document leaves as it is.
    void Set_Marker_Size_Follows_Picture(bool follows);
    // The size of the page view that a page given a picture is fitted to,
    // for the scale of its markers.
    void Set_Fitted_View_Size(const QSize& size);
    // A new page, and one given another picture, takes the marker scale the
    // preference gives its picture; the picture comes with what its photo
    // told of when and where it was taken.
    int Add_Page(const TPagePicture& picture, const TPictureInfo& info = TPictureInfo());
    TPageItem Take_Page(int page_id);
    bool Put_Page(int index, TPageItem page);
    bool Set_Page_Image(int page_id, const TPagePicture& picture, const TPictureInfo& info);
    bool Rename_Page(int page_id, const QString& name);
    bool Move_Page(int page_id, int index);

signals:
    void Item_Added(int page_id, int item_id);
    // The items removed at once, in the order they were asked for.
    void Items_Removed(int page_id, const std::vector<int>& item_ids);
    // The items that Change_Items changed, in its order.
    void Items_Changed(int page_id, const std::vector<int>& item_ids);
    void Page_Added(int page_id);
    void Page_Removed(int page_id);
    // The page's picture, and with it its picture information, changed.
    void Page_Image_Changed(int page_id);
    void Page_Renamed(int page_id);
    void Page_Moved(int page_id);
    void Label_Size_Changed();
    void Label_Color_Changed();
    void Header_Lines_Changed();
    void Report_Frame_Changed();
    void Next_Value_Changed();
    void Reset();

private:
    TData d_data;
    int d_label_size = default_label_size;
    QColor d_label_color = Default_Label_Color();
    QString d_header_1;
    QString d_header_2;
    TReportFrame d_report_frame;
    int d_next_value = 1;
    bool d_marker_size_follows_picture = false;
    QSize d_fitted_view_size = default_fitted_view;

    void Set_Marker_Scale(int page_id, const TPagePicture& picture);
};

#endif // DOCUMENT_H
