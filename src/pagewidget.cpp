/*
 * Shows a list of named pages and turns the user's clicks, typing and drags into signals. Each
 * entry carries its page id and d_entries leads from an id to its entry, so callers address a page
 * by id while its row and name change. A change of the selection runs through
 * Page_Selection_Changed, which sets the controls and reports one id or -1. A rename, in place or
 * in the name field, ends in Entry_Changed, which emits Pages_Edited.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "latin1validator.h"
#include "pagewidget.h"

namespace {

// The page id is kept in the entry's user data because neither row nor name identifies a page:
// rows shift and two pages may bear the same name.
const int Role_Id = Qt::UserRole;

// The in-place editor of a page name takes, like the name field, only what
// the document can store.
class TPageNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The cast gives null for an editor that is no line edit; such an editor is returned as
        // the base class made it.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            TLatin1Validator::Guard(edit);
        return editor;
    }
};

QToolButton* Make_Arrow_Button(Qt::ArrowType arrow, const QString& tool_tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setToolTip(tool_tip);
    button->setEnabled(false);
    return button;
}

} // namespace

TPageWidget::TPageWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      d_page_list(new QListWidget(this)),
      d_add_page_button(new QToolButton(this)),
      d_remove_page_button(new QToolButton(this)),
      d_move_up_button(Make_Arrow_Button(Qt::UpArrow, tr("Move Up"), this)),
      d_move_down_button(Make_Arrow_Button(Qt::DownArrow, tr("Move Down"), this)),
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
    TLatin1Validator::Guard(d_page_name_edit);
    // Connected last, so that no slot runs while the panel is still being set up.
    Connect_Controls();
}

// The entry goes below the last one; the page with id 7 starts as "Page 7", whatever its row.
void TPageWidget::Add_Page_Entry(int page_id)
{
    Insert_Page_Entry(d_page_list->count(), page_id, tr("Page %1").arg(page_id));
}

void TPageWidget::Insert_Page_Entry(int row, int page_id, const QString& name)
{
    auto* entry = new QListWidgetItem(name);
    // Id and flags are set before the entry joins the list: an entry outside a list causes no
    // itemChanged, so an insertion by the program is not reported as an edit.
    entry->setData(Role_Id, page_id);
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    d_page_list->insertItem(row, entry);
    // With a duplicate id, the entry already known stays the one that is found.
    if (!d_entries.contains(page_id))
        d_entries.insert(page_id, entry);
}

// Taking the entry out and putting it back is no change of the selection.
void TPageWidget::Move_Page_Entry(int page_id, int row)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    const int from = entry ? d_page_list->row(entry) : -1;
    if (from < 0 || from == row || row < 0 || row >= d_page_list->count())
        return;
    const QSignalBlocker blocker(d_page_list);
    const bool selected = entry->isSelected();
    // The row counts after the removal: of four entries, moving row 1 to row 3 first leaves rows 0
    // to 2, and inserting at 3 then appends. This is why row must be below the count.
    d_page_list->insertItem(row, d_page_list->takeItem(from));
    entry->setSelected(selected);
}

void TPageWidget::Remove_Page_Entry(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (!entry)
        return;
    // Forgotten before it is taken out, so that a lookup made from a signal during takeItem cannot
    // return an entry about to be deleted.
    d_entries.remove(page_id);
    // takeItem hands the entry over to the caller, who has to delete it.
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

// The list's signals are not blocked here, so a selection made by the program is also reported
// through Selection_Changed. An unknown id leaves the selection as it is.
void TPageWidget::Select_Page(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (entry)
        d_page_list->setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
}

void TPageWidget::Set_Page_Name(int page_id, const QString& name)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (!entry)
        return;
    // Naming a page is no edit by the user.
    const QSignalBlocker blocker(d_page_list);
    entry->setText(name);
}

// An unknown id gives an empty string, the same as a page whose name is empty.
QString TPageWidget::Get_Page_Name(int page_id) const
{
    const QListWidgetItem* entry = Find_Entry(page_id);
    return entry ? entry->text() : QString();
}

// Read from the rows, since the hash has no order; after a move this gives the new page order.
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
    // The list has just deleted its entries, so the pointers kept here must go too.
    d_entries.clear();
}

void TPageWidget::Page_Selection_Changed()
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    d_remove_page_button->setEnabled(!selected.isEmpty());
    d_page_name_edit->setEnabled(selected.size() == 1);
    Update_Move_Buttons();
    if (selected.size() == 1) {
        Show_Page_Name(selected.first()->text());
        emit Selection_Changed(selected.first()->data(Role_Id).toInt());
    } else {
        Show_Page_Name(QString());
        // No selection and a selection of several pages are both reported as -1.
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
    // Pages_Edited is not emitted here: setText makes the list send itemChanged, and Entry_Changed
    // reports it.
    if (selected.size() == 1)
        selected.first()->setText(text);
}

// A rename in place shows in the name field; the field's own edits come
// back here unchanged and leave it, and its cursor, alone.
void TPageWidget::Entry_Changed(QListWidgetItem* entry)
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    if (selected.size() == 1 && selected.first() == entry && d_page_name_edit->text() != entry->text())
        Show_Page_Name(entry->text());
    emit Pages_Edited();
}

void TPageWidget::Move_Up()
{
    Move_Selected_Entry(-1);
}

void TPageWidget::Move_Down()
{
    Move_Selected_Entry(1);
}

// The entry keeps its selection while it moves: the shown page stays.
void TPageWidget::Move_Selected_Entry(int offset)
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    if (selected.size() != 1)
        return;
    const int row = d_page_list->row(selected.first());
    const int new_row = row + offset;
    if (new_row < 0 || new_row >= d_page_list->count())
        return;
    {
        // Taking the entry out drops its selection; unblocked, the receiver would be told of a
        // lost page and then of the same page again.
        const QSignalBlocker blocker(d_page_list);
        QListWidgetItem* entry = d_page_list->takeItem(row);
        d_page_list->insertItem(new_row, entry);
        d_page_list->setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    }
    // The model's signals are not blocked, so this slot already ran while the entry was unselected
    // and disabled both buttons; it has to run again now.
    Update_Move_Buttons();
    // Taking out and inserting is no rowsMoved for the model, so the edit is reported here.
    emit Pages_Edited();
}

// Only a single selected page moves, and not beyond either end.
void TPageWidget::Update_Move_Buttons()
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    const int row = selected.size() == 1 ? d_page_list->row(selected.first()) : -1;
    d_move_up_button->setEnabled(row > 0);
    // Of three entries, row 0 can only go down and row 2 only up. The test for row >= 0 matters,
    // as -1 would otherwise pass the comparison.
    d_move_down_button->setEnabled(row >= 0 && row < d_page_list->count() - 1);
}

void TPageWidget::Build_Layout()
{
    d_page_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d_page_list->setDragDropMode(QAbstractItemView::InternalMove);
    d_page_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The view does not own its delegate; the list as parent deletes it.
    d_page_list->setItemDelegate(new TPageNameDelegate(d_page_list));
    d_page_name_edit->setAlignment(Qt::AlignCenter);

    auto* controls = new QHBoxLayout;
    controls->addWidget(d_page_name_edit);
    controls->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    controls->addWidget(d_move_up_button);
    controls->addWidget(d_move_down_button);
    controls->addWidget(d_add_page_button);
    controls->addWidget(d_remove_page_button);

    auto* layout = new QGridLayout(this);
    layout->addWidget(d_page_list, 0, 0);
    layout->addLayout(controls, 1, 0);
}

void TPageWidget::Connect_Controls()
{
    connect(d_page_list, &QListWidget::itemSelectionChanged, this, &TPageWidget::Page_Selection_Changed);
    // The click is only passed on; the receiver has to add the entry.
    connect(d_add_page_button, &QToolButton::clicked, this, &TPageWidget::Add_Page);
    connect(d_remove_page_button, &QToolButton::clicked, this, &TPageWidget::Remove_Page);
    // textEdited is sent for the user's typing only, not for setText.
    connect(d_page_name_edit, &QLineEdit::textEdited, this, &TPageWidget::Page_Name_Edited);
    connect(d_page_list, &QListWidget::itemChanged, this, &TPageWidget::Entry_Changed);
    connect(d_move_up_button, &QToolButton::clicked, this, &TPageWidget::Move_Up);
    connect(d_move_down_button, &QToolButton::clicked, this, &TPageWidget::Move_Down);
    // The selected entry may get neighbours or lose them without a selection
    // change; a drag within the list moves the entry's row.
    QAbstractItemModel* entries = d_page_list->model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, &TPageWidget::Update_Move_Buttons);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &TPageWidget::Update_Move_Buttons);
    connect(entries, &QAbstractItemModel::rowsMoved, this, &TPageWidget::Update_Move_Buttons);
    connect(entries, &QAbstractItemModel::rowsMoved, this, &TPageWidget::Pages_Edited);
}

void TPageWidget::Show_Page_Name(const QString& name)
{
    // Showing the selected page's name is no rename.
    const QSignalBlocker blocker(d_page_name_edit);
    d_page_name_edit->setText(name);
}

QListWidgetItem* TPageWidget::Find_Entry(int page_id) const
{
    // Null for an unknown id, so callers must test the result.
    return d_entries.value(page_id, nullptr);
}
