#include <functional>
#include <utility>

#include <QAction>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpacerItem>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>

#include "namevalidator.h"
#include "pagewidget.h"

namespace {

const int Role_Id = Qt::UserRole;

// The in-place editor of a page name takes, like the name field, only what
// the document can store. Its name goes to the document, not into the
// entry: the entry shows it once the document has it. The tool tip is asked
// for as it shows, so that it is never out of date.
class TPageNameDelegate : public QStyledItemDelegate
{
public:
    TPageNameDelegate(QObject* parent, std::function<void(int page_id, const QString& name)> rename,
                      std::function<QString(int page_id)> tool_tip)
        : QStyledItemDelegate(parent),
          d_rename(std::move(rename)),
          d_tool_tip(std::move(tool_tip))
    {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = d_tool_tip(index.data(Role_Id).toInt());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), text, view, view->visualRect(index));
        return true;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            TNameValidator::Guard(edit);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            d_rename(index.data(Role_Id).toInt(), edit->text());
    }

private:
    std::function<void(int page_id, const QString& name)> d_rename;
    std::function<QString(int page_id)> d_tool_tip;
};

// A drag within the list moves no entry itself: it tells the row the dragged
// entries are dropped at, and the entries move once the document has moved
// the pages.
class TPageList : public QListWidget
{
public:
    TPageList(QWidget* parent, std::function<void(int row)> drop) : QListWidget(parent), d_drop(std::move(drop)) {}

protected:
    void dropEvent(QDropEvent* event) override
    {
        const QModelIndex target = indexAt(event->pos());
        int row = count();
        if (target.isValid())
            row = dropIndicatorPosition() == BelowItem ? target.row() + 1 : target.row();
        // Ignored, the drag moves and removes nothing in the list.
        event->ignore();
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        if (event->source() == this)
            d_drop(row);
    }

private:
    std::function<void(int row)> d_drop;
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
      d_page_list(new TPageList(this, [this](int row) { Move_Dropped_Entry(row); })),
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
    TNameValidator::Guard(d_page_name_edit);
    Connect_Controls();
}

void TPageWidget::Add_Page_Entry(int page_id)
{
    Insert_Page_Entry(d_page_list->count(), page_id, tr("Page %1").arg(page_id));
}

void TPageWidget::Insert_Page_Entry(int row, int page_id, const QString& name)
{
    auto* entry = new QListWidgetItem(name);
    entry->setData(Role_Id, page_id);
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    d_page_list->insertItem(row, entry);
    if (!d_entries.contains(page_id))
        d_entries.insert(page_id, entry);
}

// The model moves the row whole, with its selection.
void TPageWidget::Move_Page_Entry(int page_id, int row)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    const int from = entry ? d_page_list->row(entry) : -1;
    if (from < 0 || from == row || row < 0 || row >= d_page_list->count())
        return;
    d_page_list->model()->moveRow(QModelIndex(), from, QModelIndex(), row > from ? row + 1 : row);
    Update_Move_Buttons();
}

// The page goes with the document's: no page is chosen then.
void TPageWidget::Remove_Page_Entry(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (!entry)
        return;
    if (page_id == d_chosen_page_id)
        d_chosen_page_id = -1;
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

// A selection of several pages stays while it shows no page; a page the
// panel does not list changes nothing.
void TPageWidget::Select_Page(int page_id)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if ((!entry && page_id >= 0) || Selected_Page_Id() == page_id)
        return;
    d_chosen_page_id = entry ? page_id : -1;
    if (entry)
        d_page_list->setCurrentItem(entry, QItemSelectionModel::ClearAndSelect);
    else
        d_page_list->clearSelection();
}

void TPageWidget::Set_Page_Name(int page_id, const QString& name)
{
    QListWidgetItem* entry = Find_Entry(page_id);
    if (!entry)
        return;
    entry->setText(name);
    if (page_id == Selected_Page_Id())
        Show_Page_Name(name);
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
    d_chosen_page_id = -1;
    d_page_list->clear();
    d_entries.clear();
}

void TPageWidget::Set_Tool_Tips(std::function<QString(int page_id)> tool_tip)
{
    d_tool_tip = std::move(tool_tip);
}

// A right click chooses the entry under it first, as a left click does.
void TPageWidget::Add_Page_Action(QAction* action)
{
    d_page_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    d_page_list->addAction(action);
}

void TPageWidget::Page_Selection_Changed()
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    d_remove_page_button->setEnabled(!selected.isEmpty());
    d_page_name_edit->setEnabled(selected.size() == 1);
    Update_Move_Buttons();
    Show_Page_Name(selected.size() == 1 ? selected.first()->text() : QString());
    const int page_id = Selected_Page_Id();
    if (page_id == d_chosen_page_id)
        return;
    d_chosen_page_id = page_id;
    emit Selection_Changed(page_id);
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
    const int page_id = Selected_Page_Id();
    if (page_id >= 0)
        emit Rename_Requested(page_id, text);
}

void TPageWidget::Move_Up()
{
    Move_Selected_Entry(-1);
}

void TPageWidget::Move_Down()
{
    Move_Selected_Entry(1);
}

void TPageWidget::Move_Selected_Entry(int offset)
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    if (selected.size() != 1)
        return;
    const int new_row = d_page_list->row(selected.first()) + offset;
    if (new_row >= 0 && new_row < d_page_list->count())
        emit Move_Requested(selected.first()->data(Role_Id).toInt(), new_row);
}

// One dropped page goes to the row it is dropped at, counted as if it were
// no longer above it; a drag of several pages moves none.
void TPageWidget::Move_Dropped_Entry(int row)
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    if (selected.size() != 1)
        return;
    const int from = d_page_list->row(selected.first());
    const int new_row = row > from ? row - 1 : row;
    if (new_row != from)
        emit Move_Requested(selected.first()->data(Role_Id).toInt(), new_row);
}

// Only a single selected page moves, and not beyond either end.
void TPageWidget::Update_Move_Buttons()
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    const int row = selected.size() == 1 ? d_page_list->row(selected.first()) : -1;
    d_move_up_button->setEnabled(row > 0);
    d_move_down_button->setEnabled(row >= 0 && row < d_page_list->count() - 1);
}

void TPageWidget::Build_Layout()
{
    d_page_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d_page_list->setDragDropMode(QAbstractItemView::InternalMove);
    d_page_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    d_page_list->setItemDelegate(new TPageNameDelegate(
        d_page_list, [this](int page_id, const QString& name) { emit Rename_Requested(page_id, name); },
        [this](int page_id) { return d_tool_tip ? d_tool_tip(page_id) : QString(); }));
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
    connect(d_add_page_button, &QToolButton::clicked, this, &TPageWidget::Add_Page);
    connect(d_remove_page_button, &QToolButton::clicked, this, &TPageWidget::Remove_Page);
    connect(d_page_name_edit, &QLineEdit::textEdited, this, &TPageWidget::Page_Name_Edited);
    connect(d_move_up_button, &QToolButton::clicked, this, &TPageWidget::Move_Up);
    connect(d_move_down_button, &QToolButton::clicked, this, &TPageWidget::Move_Down);
    // The selected entry may get neighbours or lose them without a selection
    // change.
    QAbstractItemModel* entries = d_page_list->model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, &TPageWidget::Update_Move_Buttons);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &TPageWidget::Update_Move_Buttons);
    connect(entries, &QAbstractItemModel::rowsMoved, this, &TPageWidget::Update_Move_Buttons);
}

// The field reports only typing; it is set only when it shows another name,
// which leaves the cursor of the user's typing in place.
void TPageWidget::Show_Page_Name(const QString& name)
{
    if (d_page_name_edit->text() != name)
        d_page_name_edit->setText(name);
}

// The only selected page, or -1.
int TPageWidget::Selected_Page_Id() const
{
    const QList<QListWidgetItem*> selected = d_page_list->selectedItems();
    return selected.size() == 1 ? selected.first()->data(Role_Id).toInt() : -1;
}

QListWidgetItem* TPageWidget::Find_Entry(int page_id) const
{
    return d_entries.value(page_id, nullptr);
}
