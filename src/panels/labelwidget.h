// The item panel: lists the items of the shown page and edits the selected
// item's value, text and outline, and the punch-list fields of all selected
// items. A filter row above the list narrows the entries shown; the
// filter is the view's and the panel reports its changes. It shows what it
// is told and never touches
// the document; every user change is reported as a signal carrying the
// item's id, and the entries change only when the document has changed. An
// entry is found by its id from the top of the list.
#ifndef LABELWIDGET_H
#define LABELWIDGET_H

#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "data.h"
#include "itemfilter.h"
#include "itemstatus.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QToolButton;
class TItemFieldsEditor;
class TItemFilterBar;
class TItemFilterModel;
class TItemListModel;
class TItemListView;
class TItemTextEdit;

class TLabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TLabelWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TLabelWidget() override;

    // The text of an entry for value and text in the given entry format.
    static QString Make_Entry_Text(const QString& format, int value, const QString& text);

    int Get_Border_Type() const;
    void Set_Border_Type(int border_type);
    // The entry format the entries are shown in.
    QString Get_Entry_Format() const;
    void Set_Entry_Format(const QString& format);
    // The value the next new item gets, shown while no entry is selected.
    void Show_Next_Value(int value);
    void Clear_Items();
    void Add_Item_Entry(const TDataItem& item);
    // A page's entries in place of those shown, nothing selected.
    void Show_Item_Entries(const std::vector<TDataItem>& items);
    void Insert_Item_Entry(int row, const TDataItem& item);
    void Update_Item_Entries(const std::vector<TDataItem>& items);
    // The first entry of each id, in one pass over the list.
    void Remove_Item_Entries(const std::vector<int>& item_ids);
    // Shows the selection; only a selection the user makes is reported.
    void Select_Items(const std::vector<int>& item_ids);
    void Focus_Item_Text();
    QMenu* Create_Outline_Menu(QWidget* parent);
    // The categories and responsibles the document uses, offered for entry.
    void Offer_Field_Values(const QStringList& categories, const QStringList& responsibles);
    std::vector<int> Get_Selected_Item_Ids() const;
    // The filter of the list, and the focus on its search field.
    TItemFilter Filter() const;
    void Focus_Search();

signals:
    void Add_Item();
    void Remove_Item();
    void Change_Item_Value(int item_id, int value);
    void Change_Item_Text(int item_id, QString text);
    void Change_Item_Border(int item_id, int border_type);
    void Change_Items_Status(const std::vector<int>& item_ids, TItemStatus status);
    void Change_Items_Category(const std::vector<int>& item_ids, const QString& category);
    void Change_Items_Responsible(const std::vector<int>& item_ids, const QString& responsible);
    // The value typed for the next new item, while no item is selected.
    void Next_Value_Typed(int value);
    // The user changed the selection.
    void Selection_Changed();
    // The user changed the filter.
    void Filter_Changed();

private slots:
    void Item_Selection_Changed();
    void Border_Type_Changed();
    void Current_Value_Changed(QString text);
    void Current_Text_Changed();

private:
    void Build_Layout();
    void Fill_Border_Combo();
    void Connect_Controls();
    void Give_Model_The_Icons();
    void Show_Single_Entry(int row);
    static void Show_Text(QLineEdit* edit, const QString& text);
    void Apply_Border_Type(int border_type);
    std::vector<int> Selected_Rows() const;
    std::vector<int> Shown_Ids(const std::vector<int>& item_ids) const;
    QModelIndex Shown_Index(int source_row) const;
    void Apply_Filter();
    void End_Refiltering();
    void Show_Editors();
    void Show_Changed_Selected_Entry(const std::vector<TDataItem>& items, const std::vector<int>& rows);
    void Show_Common_Fields();
    void Connect_Fields_Editor();
    void Note_Changed_Row(int row);
    void Tell_View_Of_Changed_Rows();

    QComboBox* d_border_combo;
    QLineEdit* d_value_edit;
    TItemTextEdit* d_text_edit;
    TItemFieldsEditor* d_fields;
    TItemListView* d_item_list;
    // A child of the list view, so that it outlives the view's connections.
    TItemListModel* d_entries;
    // The entries the filter shows, which the view lists; a child of the view too.
    TItemFilterModel* d_shown_entries;
    TItemFilterBar* d_filter_bar;
    // The rows of the entries changed since the list view was last told.
    int d_changed_first_row = -1;
    int d_changed_last_row = -1;
    QToolButton* d_add_item_button;
    QToolButton* d_remove_item_button;
    // The selection last shown or made by the user: a change of the list's
    // selection to anything else is the user's.
    std::vector<int> d_selection;
    QString d_entry_format;
    // True while the filter or a change of entries hides or shows entries:
    // a selected entry hidden then leaves the list's selection, which is no
    // selection of the user's.
    bool d_refiltering = false;
    bool d_selection_refiltered = false;
};

#endif // LABELWIDGET_H
