#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>

#include "pagewidget.h"

namespace {

const int Role_Id = Qt::UserRole;

} // namespace

TPageWidget::TPageWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      d_page_list(new QListWidget(this)),
      d_add_page_button(new QToolButton(this)),
      d_remove_page_button(new QToolButton(this)),
      d_page_name_edit(new QLineEdit(this))
{
    resize(280, 250);
    Build_Layout();
    setWindowTitle(tr("Page List"));
    d_add_page_button->setToolTip(tr("Add Page"));
    d_remove_page_button->setToolTip(tr("Remove Page"));
    d_page_name_edit->setToolTip(tr("Page Item Name"));
    d_add_page_button->setText(tr("+"));
    d_remove_page_button->setText(tr("-"));
    d_remove_page_button->setEnabled(false);
    d_page_name_edit->setEnabled(false);
    Connect_Controls();
}

void TPageWidget::Add_Page_Entry(int page_id)
{
    auto* entry = new QListWidgetItem(tr("Page %1").arg(page_id));
    entry->setData(Role_Id, page_id);
    d_page_list->addItem(entry);
    if (!d_entries.contains(page_id))
        d_entries.insert(page_id, entry);
}

void TPageWidget::Insert_Page_Entry(int row, int page_id, const QString& name)
{
    auto* entry = new QListWidgetItem(name);
    entry->setData(Role_Id, page_id);
    d_page_list->insertItem(row, entry);
    if (!d_entries.contains(page_id))
        d_entries.insert(page_id, entry);
}

void TPageWidget::Move_Page_Entry(int page_id, int row)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    const int from = entry ? d_page_list->row(entry) : -1;
    if (from < 0 || from == row || row < 0 || row >= d_page_list->count())
        return;
    // Taking the entry out is no change of the selection the user made.
    const QSignalBlocker blocker(d_page_list);
    const bool selected = entry->isSelected();
    d_page_list->insertItem(row, d_page_list->takeItem(from));
    entry->setSelected(selected);
}

void TPageWidget::Remove_Page_Entry(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (!entry)
        return;
    d_entries.remove(page_id);
    delete d_page_list->takeItem(d_page_list->row(entry));
    // Another entry with the same id, should there be one, is found from now on.
    for (int row = 0; row < d_page_list->count(); ++row) {
        QListWidgetItem* other = d_page_list->item(row);
        if (other->data(Role_Id).toInt() == page_id) {
            d_entries.insert(page_id, other);
            return;
        }
    }
}

void TPageWidget::Select_Page(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (entry)
        d_page_list->setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
}

void TPageWidget::Set_Page_Name(int page_id, const QString& name)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (entry)
        entry->setText(name);
}

QString TPageWidget::Get_Page_Name(int page_id) const
{
    const QListWidgetItem* entry = Find_Entry(page_id);
    return entry ? entry->text() : QString();
}

QList<int> TPageWidget::Get_Page_Ids() const
{
    QList<int> page_ids;
    for (int row = 0; row < d_page_list->count(); ++row)
        page_ids << d_page_list->item(row)->data(Role_Id).toInt();
    return page_ids;
}

void TPageWidget::Clear_Pages()
{
    d_page_list->clear();
    d_entries.clear();
}

void TPageWidget::Page_Selection_Changed()
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    d_remove_page_button->setEnabled(!selected.isEmpty());
    d_page_name_edit->setEnabled(selected.size() == 1);
    if (selected.size() == 1) {
        Show_Page_Name(selected.first()->text());
        emit Selection_Changed(selected.first()->data(Role_Id).toInt());
    } else {
        Show_Page_Name(QString());
        emit Selection_Changed(-1);
    }
}

void TPageWidget::Remove_Page()
{
    // The receiver asks the user and removes the entries it has removed from
    // the document; the panel itself removes nothing here.
    QList<int> page_ids;
    for (const QListWidgetItem* entry : d_page_list->selectedItems())
        page_ids << entry->data(Role_Id).toInt();
    emit Remove_Pages(page_ids);
}

void TPageWidget::Page_Name_Edited(QString text)
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    if (selected.size() != 1)
        return;
    selected.first()->setText(text);
    emit Rename_Page(selected.first()->data(Role_Id).toInt(), text);
}

// Each dragged entry is reported at the row where it now stands; entries
// moved down are reported last first, so that moving them one by one in that
// order gives the same order.
void TPageWidget::Entries_Moved(int first_row, int last_row, int destination_row)
{
    const int count = last_row - first_row + 1;
    const bool down = destination_row > first_row;
    const int new_first = down ? destination_row - count : destination_row;
    for (int step = 0; step < count; ++step) {
        const int row = down ? new_first + count - 1 - step : new_first + step;
        emit Move_Page(d_page_list->item(row)->data(Role_Id).toInt(), row);
    }
}

void TPageWidget::Build_Layout()
{
    d_page_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d_page_list->setDragDropMode(QAbstractItemView::InternalMove);
    d_page_name_edit->setAlignment(Qt::AlignCenter);

    auto* controls = new QHBoxLayout;
    controls->addWidget(d_page_name_edit);
    controls->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    controls->addWidget(d_add_page_button);
    controls->addWidget(d_remove_page_button);

    auto* layout = new QGridLayout(this);
    layout->addWidget(d_page_list, 0, 0);
    layout->addLayout(controls, 1, 0);
}

void TPageWidget::Connect_Controls()
{
    connect(d_page_list, &QListWidget::itemSelectionChanged, this,
            &TPageWidget::Page_Selection_Changed);
    connect(d_add_page_button, &QToolButton::clicked, this, &TPageWidget::Add_Page);
    connect(d_remove_page_button, &QToolButton::clicked, this, &TPageWidget::Remove_Page);
    connect(d_page_name_edit, &QLineEdit::textEdited, this, &TPageWidget::Page_Name_Edited);
    connect(d_page_list->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                Entries_Moved(first, last, destination);
            });
}

void TPageWidget::Show_Page_Name(const QString& name)
{
    // Showing the selected page's name is no rename.
    const QSignalBlocker blocker(d_page_name_edit);
    d_page_name_edit->setText(name);
}

QListWidgetItem* TPageWidget::Find_Entry(int page_id) const
{
    return d_entries.value(page_id, nullptr);
}
