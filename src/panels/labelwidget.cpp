#include <algorithm>
#include <unordered_set>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "itemdisplayformat.h"
#include "labelwidget.h"

namespace {

// What each entry carries besides its display text and icon.
const int Role_Id = Qt::UserRole;
const int Role_Value = Qt::UserRole + 1;
const int Role_Text = Qt::UserRole + 2;
const int Role_Border = Qt::UserRole + 3;

const int Button_Size = 22;
const int Edit_Max_Length = 32;

const QString Default_Format = Fallback_Item_Display_Format();

QIcon Border_Icon(int border_type)
{
    switch (border_type) {
    case Border_Square:
        return QIcon(QStringLiteral(":/gui/outline_square.png"));
    case Border_Ellipse:
        return QIcon(QStringLiteral(":/gui/outline_ellipse.png"));
    case Border_Triangle:
        return QIcon(QStringLiteral(":/gui/outline_triangle.png"));
    case Border_Diamond:
        return QIcon(QStringLiteral(":/gui/outline_diamond.png"));
    default:
        return QIcon(QStringLiteral(":/gui/outline_none.png"));
    }
}

// The outline combo box holds every outline's icon, loaded once; entries take
// theirs from it. Loading the icon per entry decoded its PNG anew each time,
// a third of the time of listing a page with thousands of items.
QIcon Entry_Icon(const QComboBox* border_combo, int border_type)
{
    const int index = border_combo->findData(border_type);
    return border_combo->itemIcon(index < 0 ? border_combo->findData(Border_None) : index);
}

} // namespace

TLabelWidget::TLabelWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      d_border_combo(new QComboBox(this)),
      d_value_edit(new QLineEdit(this)),
      d_text_edit(new QLineEdit(this)),
      d_item_list(new QListWidget(this)),
      d_add_item_button(new QToolButton(this)),
      d_remove_item_button(new QToolButton(this)),
      d_entry_format(Default_Format)
{
    Build_Layout();
    Fill_Border_Combo();
    Set_Border_Type(Border_Ellipse);
    d_remove_item_button->setEnabled(false);
    Show_Next_Value(1);
    Connect_Controls();
}

TLabelWidget::~TLabelWidget()
{
    // Qt 5 deletes the child widgets only in ~QWidget, when this class is
    // already gone; a focused editor still reports the end of editing then.
    for (QObject* child : children())
        child->disconnect(this);
}

QString TLabelWidget::Make_Entry_Text(const QString& format, int value, const QString& text)
{
    // A format without a value marker would show nothing of the item, so
    // such formats fall back to the default one.
    if (!format.contains(QLatin1String("%1")))
        return Default_Format.arg(value).arg(text);
    if (format.contains(QLatin1String("%2")))
        return format.arg(value).arg(text);
    return format.arg(value) + QLatin1Char(' ') + text;
}

int TLabelWidget::Get_Border_Type() const
{
    if (d_border_combo->currentIndex() < 0)
        return Border_None;
    return d_border_combo->currentData().toInt();
}

// The box reports only the user's choice, so showing one is no change.
void TLabelWidget::Set_Border_Type(int border_type)
{
    const int index = d_border_combo->findData(border_type);
    if (index >= 0)
        d_border_combo->setCurrentIndex(index);
}

QString TLabelWidget::Get_Entry_Format() const
{
    return d_entry_format;
}

void TLabelWidget::Set_Entry_Format(const QString& format)
{
    d_entry_format = format;
}

// The field is set only when it shows another value, so that the user's
// typing of the value is not set again under the cursor.
void TLabelWidget::Show_Next_Value(int value)
{
    if (d_item_list->selectionModel()->hasSelection())
        return;
    bool valid = false;
    if (d_value_edit->text().toInt(&valid) != value || !valid)
        d_value_edit->setText(QString::number(value));
}

void TLabelWidget::Clear_Items()
{
    d_item_list->clear();
    d_entries.clear();
    d_selection.clear();
}

void TLabelWidget::Add_Item_Entry(const TDataItem& item)
{
    Insert_Item_Entry(d_item_list->count(), item);
}

void TLabelWidget::Insert_Item_Entry(int row, const TDataItem& item)
{
    auto* entry = new QListWidgetItem;
    entry->setData(Role_Id, item.id);
    Show_Item(entry, item);
    d_item_list->insertItem(row, entry);
    d_entries.insert(item.id, entry);
}

// The view is told once for all the entries changed in a row: a notice for
// each, two for a renumbered entry, cost more than drawing its marker.
void TLabelWidget::Update_Item_Entries(const std::vector<TDataItem>& items)
{
    {
        const QSignalBlocker blocker(d_item_list->model());
        for (const TDataItem& item : items) {
            QListWidgetItem* entry = Find_Entry(item.id);
            if (entry && Show_Item(entry, item))
                Note_Changed_Row(d_item_list->row(entry));
        }
    }
    Show_Changed_Selected_Entry(items);
}

// The editors show a changed item when it is the one selected; the
// selection's ranges tell that without listing every selected entry.
void TLabelWidget::Show_Changed_Selected_Entry(const std::vector<TDataItem>& items)
{
    const QItemSelection selection = d_item_list->selectionModel()->selection();
    if (selection.size() != 1 || selection.first().height() != 1)
        return;
    const QListWidgetItem* entry = d_item_list->item(selection.first().top());
    const int item_id = entry->data(Role_Id).toInt();
    if (std::none_of(items.begin(), items.end(), [item_id](const TDataItem& item) { return item.id == item_id; }))
        return;
    Show_Single_Entry(entry);
}

void TLabelWidget::Note_Changed_Row(int row)
{
    if (d_changed_first_row < 0) {
        d_changed_first_row = d_changed_last_row = row;
        QTimer::singleShot(0, this, &TLabelWidget::Tell_View_Of_Changed_Rows);
        return;
    }
    d_changed_first_row = std::min(d_changed_first_row, row);
    d_changed_last_row = std::max(d_changed_last_row, row);
}

// The list's model is Qt's own; its change signal is what it would have
// sent for each entry, once for their rows.
void TLabelWidget::Tell_View_Of_Changed_Rows()
{
    QAbstractItemModel* model = d_item_list->model();
    const int last_row = std::min(d_changed_last_row, model->rowCount() - 1);
    if (d_changed_first_row >= 0 && d_changed_first_row <= last_row)
        emit model->dataChanged(model->index(d_changed_first_row, 0), model->index(last_row, 0),
                                {Qt::DisplayRole, Qt::DecorationRole});
    d_changed_first_row = d_changed_last_row = -1;
}

// A removed entry leaves the selection with the item, which is no change
// the user made.
void TLabelWidget::Remove_Item_Entry(int item_id)
{
    QListWidgetItem* entry = Find_Entry(item_id);
    if (!entry)
        return;
    d_entries.remove(item_id);
    d_selection.erase(std::remove(d_selection.begin(), d_selection.end(), item_id), d_selection.end());
    delete d_item_list->takeItem(d_item_list->row(entry));
}

// One selection change for all the entries, made of runs of adjacent rows:
// selecting them one by one would change the selection at every step. The
// current entry follows the last one, as a click would set it.
void TLabelWidget::Select_Items(const std::vector<int>& item_ids)
{
    d_selection.clear();
    for (const int item_id : item_ids) {
        if (d_entries.contains(item_id))
            d_selection.push_back(item_id);
    }
    const std::unordered_set<int> wanted(item_ids.begin(), item_ids.end());
    QItemSelection selection;
    int run_start = -1;
    for (int row = 0; row <= d_item_list->count(); ++row) {
        const bool selected = row < d_item_list->count() && wanted.count(d_item_list->item(row)->data(Role_Id).toInt());
        if (selected && run_start < 0)
            run_start = row;
        if (!selected && run_start >= 0) {
            selection.select(d_item_list->model()->index(run_start, 0), d_item_list->model()->index(row - 1, 0));
            run_start = -1;
        }
    }
    d_item_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// For a single selected item the text field is enabled; typing replaces the
// whole text.
void TLabelWidget::Focus_Item_Text()
{
    d_text_edit->setFocus(Qt::OtherFocusReason);
    d_text_edit->selectAll();
}

// One entry per outline, as the outline box lists them; each gives the
// selected items its outline, even where the box shows it already.
QMenu* TLabelWidget::Create_Outline_Menu(QWidget* parent)
{
    auto* menu = new QMenu(tr("Outline"), parent);
    for (int index = 0; index < d_border_combo->count(); ++index) {
        const int border_type = d_border_combo->itemData(index).toInt();
        QAction* action = menu->addAction(d_border_combo->itemIcon(index), d_border_combo->itemText(index));
        connect(action, &QAction::triggered, this, [this, border_type]() { Apply_Border_Type(border_type); });
    }
    return menu;
}

std::vector<int> TLabelWidget::Get_Selected_Item_Ids() const
{
    std::vector<int> ids;
    for (const QListWidgetItem* entry : d_item_list->selectedItems())
        ids.push_back(entry->data(Role_Id).toInt());
    return ids;
}

// The editors show the selection, whoever made it; a selection other than
// the one last shown is the user's.
void TLabelWidget::Item_Selection_Changed()
{
    Show_Editors();
    std::vector<int> selected = Get_Selected_Item_Ids();
    std::sort(selected.begin(), selected.end());
    std::vector<int> shown = d_selection;
    std::sort(shown.begin(), shown.end());
    if (selected == shown)
        return;
    d_selection = Get_Selected_Item_Ids();
    emit Selection_Changed();
}

// Filling the editors is no edit: the fields report only typing, the box
// only a choice.
void TLabelWidget::Show_Editors()
{
    const QList<QListWidgetItem*> selected = d_item_list->selectedItems();
    d_remove_item_button->setEnabled(!selected.isEmpty());
    if (selected.size() == 1) {
        Show_Single_Entry(selected.first());
        return;
    }
    d_value_edit->clear();
    d_text_edit->clear();
    d_text_edit->setEnabled(false);
}

void TLabelWidget::Border_Type_Changed()
{
    const int border_type = Get_Border_Type();
    for (const QListWidgetItem* entry : d_item_list->selectedItems())
        emit Change_Item_Border(entry->data(Role_Id).toInt(), border_type);
}

void TLabelWidget::Current_Value_Changed(QString text)
{
    if (text.isEmpty())
        return;
    bool valid = false;
    const int value = text.toInt(&valid);
    if (!valid)
        return;
    const QList<QListWidgetItem*> selected = d_item_list->selectedItems();
    if (selected.isEmpty())
        emit Next_Value_Typed(value);
    else if (selected.size() == 1)
        emit Change_Item_Value(selected.first()->data(Role_Id).toInt(), value);
}

void TLabelWidget::Current_Text_Changed()
{
    const QList<QListWidgetItem*> selected = d_item_list->selectedItems();
    if (selected.size() != 1)
        return;
    emit Change_Item_Text(selected.first()->data(Role_Id).toInt(), d_text_edit->text().simplified());
}

void TLabelWidget::Build_Layout()
{
    d_item_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d_item_list->setDragDropMode(QAbstractItemView::InternalMove);

    auto* button_row = new QHBoxLayout;
    button_row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    button_row->addWidget(d_add_item_button);
    button_row->addWidget(d_remove_item_button);
    for (QToolButton* button : {d_add_item_button, d_remove_item_button}) {
        button->setMinimumSize(Button_Size, Button_Size);
        button->setMaximumSize(Button_Size, Button_Size);
    }
    d_add_item_button->setText(tr("+"));
    d_add_item_button->setToolTip(tr("Add Item"));
    d_remove_item_button->setText(tr("-"));
    d_remove_item_button->setToolTip(tr("Remove Item"));

    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(tr("Item Value:"), this), 0, 0);
    editors->addWidget(d_value_edit, 0, 1);
    editors->addWidget(new QLabel(tr("Item Text:"), this), 1, 0);
    editors->addWidget(d_text_edit, 1, 1);
    editors->addWidget(new QLabel(tr("Border Type:"), this), 2, 0);
    editors->addWidget(d_border_combo, 2, 1);
    for (QLineEdit* edit : {d_value_edit, d_text_edit}) {
        edit->setMaxLength(Edit_Max_Length);
        edit->setAlignment(Qt::AlignCenter);
    }
    d_value_edit->setToolTip(tr("Item Value"));
    d_text_edit->setToolTip(tr("Item Text"));
    d_border_combo->setToolTip(tr("Border Type"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d_item_list);
    layout->addLayout(button_row);
    layout->addLayout(editors);
}

void TLabelWidget::Fill_Border_Combo()
{
    const struct
    {
        const char* text;
        int border_type;
    } entries[] = {
        {"No Border", Border_None},    {"Ellipse", Border_Ellipse}, {"Square", Border_Square},
        {"Triangle", Border_Triangle}, {"Diamond", Border_Diamond},
    };
    for (const auto& entry : entries)
        d_border_combo->insertItem(d_border_combo->count(), Border_Icon(entry.border_type), tr(entry.text),
                                   entry.border_type);
}

void TLabelWidget::Connect_Controls()
{
    connect(d_add_item_button, &QToolButton::clicked, this, &TLabelWidget::Add_Item);
    connect(d_remove_item_button, &QToolButton::clicked, this, &TLabelWidget::Remove_Item);
    connect(d_item_list, &QListWidget::itemSelectionChanged, this, &TLabelWidget::Item_Selection_Changed);
    connect(d_value_edit, &QLineEdit::textEdited, this, &TLabelWidget::Current_Value_Changed);
    connect(d_text_edit, &QLineEdit::editingFinished, this, &TLabelWidget::Current_Text_Changed);
    connect(d_border_combo, QOverload<int>::of(&QComboBox::activated), this, &TLabelWidget::Border_Type_Changed);
}

// A field is set only when it shows something else: setting a line edit
// redraws it even to the same text, which a move of the item would cost.
void TLabelWidget::Show_Single_Entry(const QListWidgetItem* entry)
{
    Show_Text(d_value_edit, QString::number(entry->data(Role_Value).toInt()));
    Show_Text(d_text_edit, entry->data(Role_Text).toString());
    d_text_edit->setEnabled(true);
    Set_Border_Type(entry->data(Role_Border).toInt());
}

void TLabelWidget::Show_Text(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Each role is set only when it changes: every change is a signal the list
// view handles, and renumbering changes the values alone.
bool TLabelWidget::Show_Item(QListWidgetItem* entry, const TDataItem& item) const
{
    bool shown_differently = false;
    const QString text = Entry_Text(item.value, item.text);
    if (entry->text() != text) {
        entry->setText(text);
        shown_differently = true;
    }
    if (entry->data(Role_Border) != QVariant(item.border_type)) {
        entry->setIcon(Entry_Icon(d_border_combo, item.border_type));
        entry->setData(Role_Border, item.border_type);
        shown_differently = true;
    }
    if (entry->data(Role_Value) != QVariant(item.value))
        entry->setData(Role_Value, item.value);
    if (entry->data(Role_Text) != QVariant(item.text))
        entry->setData(Role_Text, item.text);
    return shown_differently;
}

void TLabelWidget::Apply_Border_Type(int border_type)
{
    Set_Border_Type(border_type);
    Border_Type_Changed();
}

QListWidgetItem* TLabelWidget::Find_Entry(int item_id) const
{
    return d_entries.value(item_id, nullptr);
}

QString TLabelWidget::Entry_Text(int value, const QString& text) const
{
    return Make_Entry_Text(d_entry_format, value, text);
}
