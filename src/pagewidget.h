// The page panel: lists the document's pages by id under their names, in the
// document's order. The user renames the entries in place or in the name
// field and moves them by dragging or with Move Up and Move Down; the panel
// shows such an edit at once and reports it, and the document takes it over.
#ifndef PAGEWIDGET_H
#define PAGEWIDGET_H

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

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
    void Select_Page(int page_id);
    void Set_Page_Name(int page_id, const QString& name);
    QString Get_Page_Name(int page_id) const;
    QList<int> Get_Page_Ids() const;
    void Clear_Pages();

signals:
    void Add_Page();
    void Remove_Pages(QList<int> page_ids);
    void Selection_Changed(int page_id);
    // A page was renamed or moved by the user.
    void Pages_Edited();

private slots:
    void Page_Selection_Changed();
    void Remove_Page();
    void Page_Name_Edited(QString text);
    void Entry_Changed(QListWidgetItem* entry);
    void Move_Up();
    void Move_Down();

private:
    void Build_Layout();
    void Connect_Controls();
    void Show_Page_Name(const QString& name);
    void Move_Selected_Entry(int offset);
    void Update_Move_Buttons();
    QListWidgetItem* Find_Entry(int page_id) const;

    QListWidget* d_page_list;
    QToolButton* d_add_page_button;
    QToolButton* d_remove_page_button;
    QToolButton* d_move_up_button;
    QToolButton* d_move_down_button;
    QLineEdit* d_page_name_edit;
    // The entries by page id; a move in the list keeps the entries.
    QHash<int, QListWidgetItem*> d_entries;
};

#endif // PAGEWIDGET_H
