#include "documentview.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <QtConcurrent>

#include "displaywidget.h"
#include "documentsession.h"
#include "itemfieldvalues.h"
#include "labelwidget.h"
#include "markerscale.h"
#include "pagewidget.h"
#include "pictureplaceholder.h"
#include "settingswidget.h"

TDocumentView::TDocumentView(TDocumentSession& session, TDisplayWidget& display, TLabelWidget& items,
                             TPageWidget& pages, TSettingsWidget& settings, QObject* parent)
    : QObject(parent),
      d_session(session),
      d_display(display),
      d_items(items),
      d_pages(pages),
      d_settings(settings)
{
    Show_Marker_Style();
    Show_Document();
    Connect_Session();
    Connect_Document();
}

void TDocumentView::Set_Item_Label(TItemLabel item_label)
{
    d_display.Set_Item_Label(item_label);
}

void TDocumentView::Set_Item_Colors(TItemColors item_colors, const TStatusColors& status_colors)
{
    d_display.Set_Item_Colors(item_colors, status_colors);
}

void TDocumentView::Set_Item_Shape(TItemShape item_shape)
{
    d_display.Set_Item_Shape(item_shape);
}

void TDocumentView::Set_Entry_Format(const QString& format)
{
    d_items.Set_Entry_Format(format);
    Show_Page();
}

void TDocumentView::Connect_Session()
{
    connect(&d_session, &TDocumentSession::Started, this, &TDocumentView::Show_Document);
    connect(&d_session, &TDocumentSession::Shown_Page_Changed, this, &TDocumentView::Show_Page);
    connect(&d_session, &TDocumentSession::Selection_Changed, this, &TDocumentView::Show_Selection);
    connect(&d_items, &TLabelWidget::Filter_Changed, this, &TDocumentView::Show_Filter);
}

void TDocumentView::Connect_Document()
{
    const TDocument* document = &Document();
    connect(document, &TDocument::Item_Added, this, &TDocumentView::Show_Item_Added);
    connect(document, &TDocument::Items_Removed, this, &TDocumentView::Show_Items_Removed);
    connect(document, &TDocument::Items_Changed, this, &TDocumentView::Show_Items_Changed);
    connect(document, &TDocument::Page_Added, this, &TDocumentView::Show_Page_Added);
    connect(document, &TDocument::Page_Removed, &d_pages, &TPageWidget::Remove_Page_Entry);
    connect(document, &TDocument::Page_Image_Changed, this, &TDocumentView::Show_Page_Image_Changed);
    connect(document, &TDocument::Page_Renamed, this,
            [this](int page_id) { d_pages.Set_Page_Name(page_id, Document().Data().Get_Page_Name(page_id)); });
    connect(document, &TDocument::Page_Moved, this,
            [this](int page_id) { d_pages.Move_Page_Entry(page_id, Document().Data().Get_Page_Index(page_id)); });
    connect(document, &TDocument::Label_Size_Changed, this, &TDocumentView::Show_Marker_Style);
    connect(document, &TDocument::Label_Color_Changed, this, &TDocumentView::Show_Marker_Style);
    connect(document, &TDocument::Next_Value_Changed, this, &TDocumentView::Show_Next_Value);
    connect(document, &TDocument::Item_Added, this, &TDocumentView::Offer_Field_Values_Soon);
    connect(document, &TDocument::Items_Removed, this, &TDocumentView::Offer_Field_Values_Soon);
    connect(document, &TDocument::Items_Changed, this, &TDocumentView::Offer_Field_Values_Soon);
    connect(document, &TDocument::Page_Added, this, &TDocumentView::Offer_Field_Values_Soon);
    connect(document, &TDocument::Page_Removed, this, &TDocumentView::Offer_Field_Values_Soon);
}

// A new or read document: the page list is made afresh, and no page is shown
// until one is chosen.
void TDocumentView::Show_Document()
{
    Show_Marker_Style();
    d_pages.Clear_Pages();
    const TData& data = Document().Data();
    for (const int page_id : data.Get_Page_Ids())
        d_pages.Insert_Page_Entry(data.Get_Page_Index(page_id), page_id, data.Get_Page_Name(page_id));
    Show_Next_Value();
    Offer_Field_Values();
    Show_Page();
}

// The page list shows the shown page selected, the view its picture and
// markers, the item list its items; the item panel works only on a picture.
// The page shown before lets go of its picture first, so that its pixels
// may make room for the ones decoded now.
void TDocumentView::Show_Page()
{
    const int page_id = d_session.Shown_Page_Id();
    d_pages.Select_Page(page_id);
    d_items.Clear_Items();
    d_display.Clear_Display();
    const TPageItem* page = Document().Data().Get_Page(page_id);
    d_shown_picture = page ? TPictureHold(page->picture) : TPictureHold();
    Show_Marker_Style();
    const QImage picture = d_shown_picture.Image();
    if (picture.isNull()) {
        Show_Placeholder();
        d_items.setEnabled(false);
    } else {
        d_items.setEnabled(true);
        d_display.setUpdatesEnabled(false);
        Load_Page_Into_View(picture);
        Fit_Picture_When_First_Shown();
        d_items.Show_Item_Entries(page->data_items);
        d_display.setUpdatesEnabled(true);
    }
    Show_Next_Value();
    Decode_Next_Page_In_Background();
}

// Qt 5's raster pixmap keeps a QImage: a picture whose format the screen
// takes as it is shares its pixels with the cache instead of a copy.
void TDocumentView::Load_Page_Into_View(const QImage& picture)
{
    const TPageItem* page = Document().Data().Get_Page(d_session.Shown_Page_Id());
    d_display.Set_Background(QPixmap::fromImage(picture));
    const TItemFilter filter = d_items.Filter();
    for (const TDataItem& item : page->data_items) {
        d_display.Create_Item(item.id, item.value, item.text, item.border_type);
        d_display.Set_Item_Position(item.id, item.position);
        Show_Item_Fields(item, filter);
    }
}

// A picture larger than the view is fitted to it when it is first shown in
// this session; after that the user's zoom wins, also when its pixels have
// been decoded again since.
void TDocumentView::Fit_Picture_When_First_Shown()
{
    if (d_shown_pictures.insert(d_shown_picture.Picture().Key()).second)
        d_display.Fit_Large_Page();
}

// A page without picture shows the empty page; a picture that gives no
// pixels says why.
void TDocumentView::Show_Placeholder()
{
    const QString failure = d_shown_picture.Picture().Failure();
    d_display.Set_Background(failure.isEmpty() ? QPixmap(QStringLiteral(":/images/background_default.png"))
                                               : Picture_Placeholder(failure));
}

// Paging on through the document then mostly finds the next picture
// decoded; a worker touches only the picture.
void TDocumentView::Decode_Next_Page_In_Background() const
{
    const TData& data = Document().Data();
    const int shown_index = data.Get_Page_Index(d_session.Shown_Page_Id());
    if (shown_index < 0 || shown_index + 1 >= data.Get_Page_Count())
        return;
    const TPagePicture next = data.Get_Page_Picture(data.Get_Page_Ids().at(shown_index + 1));
    QtConcurrent::run([next]() { next.Image(); });
}

void TDocumentView::Show_Selection()
{
    const std::vector<int> item_ids = d_session.Selected_Item_Ids();
    d_items.Select_Items(item_ids);
    d_display.Select_Items(item_ids, false);
    Show_Next_Value();
}

void TDocumentView::Show_Item_Added(int page_id, int item_id)
{
    if (page_id != d_session.Shown_Page_Id())
        return;
    const TDataItem item = Document().Get_Item(page_id, item_id);
    d_display.Create_Item(item.id, item.value, item.text, item.border_type);
    d_display.Set_Item_Position(item_id, item.position);
    Show_Item_Fields(item, d_items.Filter());
    d_items.Insert_Item_Entry(Document().Get_Item_Index(page_id, item_id), item);
}

void TDocumentView::Show_Items_Removed(int page_id, const std::vector<int>& item_ids)
{
    if (page_id != d_session.Shown_Page_Id())
        return;
    for (const int item_id : item_ids)
        d_display.Delete_Item(item_id);
    d_items.Remove_Item_Entries(item_ids);
}

// The shown page's changed items go to the item list together.
void TDocumentView::Show_Items_Changed(int page_id, const std::vector<int>& item_ids)
{
    if (page_id != d_session.Shown_Page_Id())
        return;
    std::vector<TDataItem> items;
    items.reserve(item_ids.size());
    const TItemFilter filter = d_items.Filter();
    for (const int item_id : item_ids) {
        items.push_back(Document().Get_Item(page_id, item_id));
        const TDataItem& item = items.back();
        d_display.Update_Item(item.id, item.value, item.text, item.border_type, item.position);
        Show_Item_Fields(item, filter);
    }
    d_items.Update_Item_Entries(items);
}

void TDocumentView::Show_Page_Added(int page_id)
{
    const TData& data = Document().Data();
    d_pages.Insert_Page_Entry(data.Get_Page_Index(page_id), page_id, data.Get_Page_Name(page_id));
}

void TDocumentView::Show_Page_Image_Changed(int page_id)
{
    if (page_id == d_session.Shown_Page_Id())
        Show_Page();
}

// Each widget is set only when it shows another value, since setting the
// size or colour redraws every marker. The panel shows the document's marker
// size, the page view the size the shown page draws its markers at.
void TDocumentView::Show_Marker_Style()
{
    TMarkerStyle style;
    style.label_size = Document().Get_Label_Size();
    style.color = Document().Get_Label_Color();
    d_settings.Set_Label_Size(style.label_size);
    d_settings.Set_Color(style.color);
    const TPageItem* page = Document().Data().Get_Page(d_session.Shown_Page_Id());
    const int shown_size = Page_Marker_Style(style, page ? page->marker_scale : 1.0).label_size;
    if (d_display.Get_Label_Size() != QSize(shown_size, shown_size))
        d_display.Set_Label_Size(shown_size);
    if (d_display.Get_Label_Color() != style.color)
        d_display.Set_Label_Color(style.color);
}

// The markers of the items the filter hides are faded, not removed.
void TDocumentView::Show_Filter()
{
    const TPageItem* page = Document().Data().Get_Page(d_session.Shown_Page_Id());
    if (!page)
        return;
    const TItemFilter filter = d_items.Filter();
    std::vector<int> hidden;
    if (!filter.Shows_All()) {
        for (const TDataItem& item : page->data_items) {
            if (!filter.Accepts(item))
                hidden.push_back(item.id);
        }
    }
    d_display.Set_Faded_Items(hidden);
}

// What the marker shows of the punch-list fields and where it points.
void TDocumentView::Show_Item_Fields(const TDataItem& item, const TItemFilter& filter)
{
    d_display.Set_Item_Status(item.id, Status_Of(item));
    d_display.Set_Item_Pointer(item.id, item.pointer);
    Fade_If_Hidden(item, filter);
}

void TDocumentView::Fade_If_Hidden(const TDataItem& item, const TItemFilter& filter)
{
    d_display.Set_Item_Faded(item.id, !filter.Shows_All() && !filter.Accepts(item));
}

void TDocumentView::Show_Next_Value()
{
    d_items.Show_Next_Value(Document().Get_Next_Value());
}

void TDocumentView::Offer_Field_Values_Soon()
{
    if (d_offer_pending)
        return;
    d_offer_pending = true;
    QTimer::singleShot(0, this, &TDocumentView::Offer_Field_Values);
}

void TDocumentView::Offer_Field_Values()
{
    d_offer_pending = false;
    const TItemFieldValues values = Used_Field_Values(Document().Data());
    d_items.Offer_Field_Values(values.categories, values.responsibles);
}

const TDocument& TDocumentView::Document() const
{
    return d_session.Document();
}
