// The page panel: lists the document's pages by id under their names, in the
// document's order. The user picks the page to work on, renames entries in
// place or in the name field and moves them by dragging or with Move Up and
// Move Down; the panel reports each such gesture and changes its entries only
// when told, once the document has the change. An entry's tool tip is asked
// for when it shows, and a right click offers the actions given for the
// chosen page.
#ifndef PAGEWIDGET_H
#define PAGEWIDGET_H

#include <functional>

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

class TPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TPageWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void Add_Page_Entry(int page_id);
    void Insert_Page_Entry(int row, int page_id, const QString& name);
    void Move_Page_Entry(int page_id, int row);
    void Remove_Page_Entry(int page_id);
    // Shows the page as the one chosen, or none for -1; only the user's
    // choice is reported.
    void Select_Page(int page_id);
    void Set_Page_Name(int page_id, const QString& name);
    QString Get_Page_Name(int page_id) const;
    QList<int> Get_Page_Ids() const;
    void Clear_Pages();
    // The tool tip of a page's entry, none where it gives an empty text.
    void Set_Tool_Tips(std::function<QString(int page_id)> tool_tip);
    // In the entries' context menu, in the order given.
    void Add_Page_Action(QAction* action);

signals:
    void Add_Page();
    void Remove_Pages(QList<int> page_ids);
    // The user chose the page, or no page (-1) with none or several selected.
    void Selection_Changed(int page_id);
    void Rename_Requested(int page_id, QString name);
    void Move_Requested(int page_id, int row);

private slots:
    void Page_Selection_Changed();
    void Remove_Page();
    void Page_Name_Edited(QString text);
    void Move_Up();
    void Move_Down();

private:
    void Build_Layout();
    void Connect_Controls();
    void Show_Page_Name(const QString& name);
    void Move_Selected_Entry(int offset);
    void Move_Dropped_Entry(int row);
    void Update_Move_Buttons();
    int Selected_Page_Id() const;
    QListWidgetItem* Find_Entry(int page_id) const;

    QListWidget* d_page_list;
    QToolButton* d_add_page_button;
    QToolButton* d_remove_page_button;
    QToolButton* d_move_up_button;
    QToolButton* d_move_down_button;
    QLineEdit* d_page_name_edit;
    // The entries by page id; a move in the list keeps the entries.
    QHash<int, QListWidgetItem*> d_entries;
    // The page last shown as chosen or chosen by the user: a change of the
    // list's selection to another page is the user's.
    int d_chosen_page_id = -1;
    std::function<QString(int page_id)> d_tool_tip;
};

#endif // PAGEWIDGET_H
