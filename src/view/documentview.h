// TDocumentView shows the document session in the window: the shown page's
// picture and markers in the page view and its items in the item list, the
// pages in the page list, the marker size and colour in the settings panel,
// and the selection in the view and the item list. The shown page's picture
// is held in the picture cache while it is shown, and a picture that cannot
// be shown is stood in for by the reason. It follows the session's
// and the document's signals and nothing else; the user's gestures go from
// the widgets to the window, which hands them to the session.
#ifndef PLOTBOARD_DOCUMENTVIEW_H
#define PLOTBOARD_DOCUMENTVIEW_H

#include <set>
#include <vector>

#include <QObject>
#include <QString>

#include "itemfilter.h"
#include "markerstyle.h"
#include "picturehold.h"

class TDisplayWidget;
class TDocument;
struct TDataItem;
class TDocumentSession;
class TLabelWidget;
class TPageWidget;
class TSettingsWidget;

class TDocumentView : public QObject
{
    Q_OBJECT

public:
    TDocumentView(TDocumentSession& session, TDisplayWidget& display, TLabelWidget& items, TPageWidget& pages,
                  TSettingsWidget& settings, QObject* parent);

    // The user's preferences of how the shown page's items look.
    void Set_Item_Label(TItemLabel item_label);
    void Set_Item_Colors(TItemColors item_colors, const TStatusColors& status_colors);
    void Set_Item_Shape(TItemShape item_shape);
    void Set_Entry_Format(const QString& format);
    // The shown page loaded afresh into the view and the item list.
    void Show_Page();

private:
    void Connect_Session();
    void Connect_Document();
    void Show_Document();
    void Load_Page_Into_View(const QImage& picture);
    void Fit_Picture_When_First_Shown();
    void Show_Placeholder();
    void Decode_Next_Page_In_Background() const;
    void Show_Selection();
    void Show_Item_Added(int page_id, int item_id);
    void Show_Items_Removed(int page_id, const std::vector<int>& item_ids);
    void Show_Items_Changed(int page_id, const std::vector<int>& item_ids);
    void Show_Page_Added(int page_id);
    void Show_Page_Image_Changed(int page_id);
    void Show_Marker_Style();
    void Show_Filter();
    void Fade_If_Hidden(const TDataItem& item, const TItemFilter& filter);
    void Show_Item_Fields(const TDataItem& item, const TItemFilter& filter);
    void Show_Next_Value();
    void Offer_Field_Values_Soon();
    void Offer_Field_Values();
    const TDocument& Document() const;

    TDocumentSession& d_session;
    TDisplayWidget& d_display;
    TLabelWidget& d_items;
    TPageWidget& d_pages;
    TSettingsWidget& d_settings;
    TPictureHold d_shown_picture;
    // The keys of the page pictures shown in this session: a large picture
    // is fitted to the view only when it is first shown.
    std::set<quint64> d_shown_pictures;
    // The values offered to the item editors are gathered once after a run
    // of changes.
    bool d_offer_pending = false;
};

#endif
