// TDocumentSession is everything the user edits and the state around it: the
// document, its undo history and saved state, the file it belongs to, the
// page shown, the items selected on it and the ids new items get. The
// window's view and panels show this state and send the user's gestures
// here, where each gesture becomes one undo step; the document's own signals
// tell what a step changed, the session's signals what else changed. It
// uses no widget: QUndoStack is all it takes of Qt Widgets.
#ifndef PLOTBOARD_DOCUMENTSESSION_H
#define PLOTBOARD_DOCUMENTSESSION_H

#include <optional>
#include <unordered_set>
#include <vector>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include "document.h"
#include "itemstatus.h"

class QUndoCommand;
class QUndoStack;

class TDocumentSession : public QObject
{
    Q_OBJECT

public:
    explicit TDocumentSession(QObject* parent = nullptr);
    ~TDocumentSession() override;

    TDocument& Document();
    const TDocument& Document() const;
    const TData& Data() const;
    QUndoStack* History() const;

    // The file the document was read from or last saved to; empty for a
    // new document.
    QString File_Name() const;
    void Set_File_Name(const QString& file_name);
    // A document opened while another window has it: a save must go to
    // another file.
    bool Is_Read_Only() const;
    void Set_Read_Only(bool read_only);
    // True while the document differs from its saved state.
    bool Is_Modified() const;
    void Mark_Saved();
    // Modified until the next save, whatever is undone: a recovered copy.
    void Mark_Modified();
    // The content becomes the document, with an empty history and nothing
    // to save; content is left empty. No page is shown.
    void Start(TDocument& content, const QString& file_name);

    // The page the user works on, or -1.
    int Shown_Page_Id() const;
    void Show_Page(int page_id);
    // The selected items of the shown page, in page order.
    std::vector<int> Selected_Item_Ids() const;
    bool Is_Selected(int item_id) const;
    void Select_Items(const std::vector<int>& item_ids);

    // The user's edits; each is one undo step, or none when it changes
    // nothing. The item edits act on the shown page; an item placed or moved
    // beyond its picture's marker area stops at the area's edge.
    void Add_Item(const QPointF& position, int border_type);
    void Remove_Items(const std::vector<int>& item_ids);
    void Change_Item_Value(int item_id, int value);
    void Change_Item_Text(int item_id, const QString& text);
    void Change_Item_Border(int item_id, int border_type);
    void Move_Item(int item_id, const QPointF& position);
    void Move_Selected_Items(const QPointF& step);
    // The punch-list fields of the shown page's items with the ids: one step
    // for all of them.
    void Set_Items_Status(const std::vector<int>& item_ids, TItemStatus status);
    void Set_Items_Category(const std::vector<int>& item_ids, const QString& category);
    void Set_Items_Responsible(const std::vector<int>& item_ids, const QString& responsible);
    // The point the item's marker points at, kept within the marker area as
    // a marker is; none takes the pointer away.
    void Set_Item_Pointer(int item_id, const std::optional<QPointF>& pointer);
    void Add_Page();
    void Remove_Pages(const QList<int>& page_ids);
    void Rename_Page(int page_id, const QString& name);
    void Move_Page(int page_id, int index);
    void Set_Label_Size(int size);
    void Set_Label_Color(const QColor& color);
    void Set_Header_Lines(const QString& header_1, const QString& header_2);
    // The header lines and the rest of the report's frame, as one step.
    void Set_Report_Settings(const QString& header_1, const QString& header_2, const TReportFrame& frame);
    // The value typed for the next new item; no undo step of its own.
    void Set_Next_Value(int value);
    // A step a flow has put together (an import, a renumbering).
    void Push(QUndoCommand* step);

    // A free id for a new item of the page: the lowest id no item of the
    // page has, so that it never runs out.
    int Free_Item_Id(int page_id) const;

signals:
    // The file name, or whether the document is read-only, changed.
    void File_Name_Changed();
    void Modified_Changed(bool modified);
    void Shown_Page_Changed();
    void Selection_Changed();
    // Start replaced the whole document.
    void Started();

private:
    void Connect_Document();
    void Change_Item(int item_id, TDataItem item, const QString& text, int merge_id);
    template <typename TChange>
    void Change_Items(const std::vector<int>& item_ids, const TChange& change, const QString& text);
    QPointF Within_Marker_Area(const QPointF& centre) const;
    void Set_Selection(std::unordered_set<int> item_ids);
    void Note_Step_Page(int page_id);
    bool Note_Step_On_Shown_Page(int page_id);
    void Note_Step_Item(int page_id, int item_id);
    void Items_Removed(int page_id, const std::vector<int>& item_ids);
    void Page_Removed(int page_id);
    void Step_Done();

    TDocument d_document;
    QUndoStack* d_history;
    QString d_file_name;
    bool d_read_only = false;
    int d_shown_page_id = -1;
    std::unordered_set<int> d_selection;
    // Edits of the selected items merge into one step within a burst; every
    // selection change starts the next.
    int d_edit_burst = 0;
    // True while a gesture's step is pushed: an undone or redone step shows
    // what it touched, a new one leaves the page and the selection alone.
    bool d_pushing = false;
    // What the step being done or undone touched, shown once it is done: the
    // items it added or changed become the selection, and a step that touched
    // only another page than the shown one shows that page.
    std::vector<int> d_step_items;
    int d_step_page_id = -1;
    bool d_step_on_shown_page = false;
    // A removed item left the selection during the step.
    bool d_selection_shrunk = false;
};

#endif
