// The page panel: lists the document's pages by id under their names, in the
// document's order, and reports the user's renaming and reordering (by
// dragging) as signals.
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
    void Rename_Page(int page_id, QString name);
    void Move_Page(int page_id, int row);

private slots:
    void Page_Selection_Changed();
    void Remove_Page();
    void Page_Name_Edited(QString text);
    void Entries_Moved(int first_row, int last_row, int destination_row);

private:
    void Build_Layout();
    void Connect_Controls();
    void Show_Page_Name(const QString& name);
    QListWidgetItem* Find_Entry(int page_id) const;

    QListWidget* d_page_list;
    QToolButton* d_add_page_button;
    QToolButton* d_remove_page_button;
    QLineEdit* d_page_name_edit;
    // The entries by page id; a move in the list keeps the entries.
    QHash<int, QListWidgetItem*> d_entries;
};

#endif // PAGEWIDGET_H
