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
#include <QMenu>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "itemdisplayformat.h"
#include "itemfieldseditor.h"
#include "itemfilterbar.h"
#include "itemfiltermodel.h"
#include "itemlistmodel.h"
#include "itemlistview.h"
#include "itemtextedit.h"
#include "labelwidget.h"

namespace {

const int Button_Size = 22;
const int Value_Max_Length = 32;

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

} // namespace

TLabelWidget::TLabelWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      d_border_combo(new QComboBox(this)),
      d_value_edit(new QLineEdit(this)),
      d_text_edit(new TItemTextEdit(this)),
      d_fields(new TItemFieldsEditor(this)),
      d_item_list(new TItemListView(this)),
      d_entries(new TItemListModel(d_item_list)),
      d_shown_entries(new TItemFilterModel(d_entries, d_item_list)),
      d_filter_bar(new TItemFilterBar(this)),
      d_add_item_button(new QToolButton(this)),
      d_remove_item_button(new QToolButton(this)),
      d_entry_format(Fallback_Item_Display_Format())
{
    d_item_list->setModel(d_shown_entries);
    Build_Layout();
    Fill_Border_Combo();
    Give_Model_The_Icons();
    Set_Border_Type(Border_Ellipse);
    d_remove_item_button->setEnabled(false);
    d_fields->setEnabled(false);
    Show_Next_Value(1);
    Connect_Controls();
}

TLabelWidget::~TLabelWidget()
{
    // Qt 5 deletes the child widgets only in ~QWidget, when this class is
    // already gone; a focused editor still reports the end of editing then,
    // and the list's selection model, the list view's child, its clearing.
    for (QObject* child : children())
        child->disconnect(this);
    d_item_list->selectionModel()->disconnect(this);
}

QString TLabelWidget::Make_Entry_Text(const QString& format, int value, const QString& text)
{
    return TItemListModel::Entry_Text(format, value, text);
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
    d_entries->Set_Format(format);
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

// The selection goes first, as a list widget's clearing lets it go.
void TLabelWidget::Clear_Items()
{
    d_item_list->selectionModel()->clear();
    d_entries->Clear();
    d_selection.clear();
}

void TLabelWidget::Add_Item_Entry(const TDataItem& item)
{
    Insert_Item_Entry(d_entries->rowCount(), item);
}

void TLabelWidget::Show_Item_Entries(const std::vector<TDataItem>& items)
{
    d_item_list->selectionModel()->clear();
    d_selection.clear();
    d_entries->Set_Entries(items);
}

// A row beyond the end appends, as a list widget's insertion does.
void TLabelWidget::Insert_Item_Entry(int row, const TDataItem& item)
{
    d_entries->Insert(qBound(0, row, d_entries->rowCount()), item);
}

// The view is told once for all the entries changed in a row: a notice for
// each, two for a renumbered entry, cost more than drawing its marker.
void TLabelWidget::Update_Item_Entries(const std::vector<TDataItem>& items)
{
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const TDataItem& item : items)
        ids.push_back(item.id);
    const std::vector<int> rows = d_entries->Rows_Of(ids);
    for (std::size_t index = 0; index < items.size(); ++index)
        if (rows[index] >= 0 && d_entries->Set_Entry(rows[index], items[index]))
            Note_Changed_Row(rows[index]);
    Show_Changed_Selected_Entry(items, rows);
}

// The editors show a changed item when it is the one selected; the
// selection's ranges tell that without listing every selected entry. The
// fields editor shows the selected items afresh when any of them changed.
void TLabelWidget::Show_Changed_Selected_Entry(const std::vector<TDataItem>& items, const std::vector<int>& rows)
{
    const QItemSelectionModel* selection_model = d_item_list->selectionModel();
    if (std::any_of(rows.begin(), rows.end(),
                    [&](int row) { return row >= 0 && selection_model->isSelected(Shown_Index(row)); }))
        Show_Common_Fields();
    const QItemSelection selection = selection_model->selection();
    if (selection.size() != 1 || selection.first().height() != 1)
        return;
    const int row = d_shown_entries->Source_Row(selection.first().top());
    const int item_id = d_entries->Id(row);
    if (std::none_of(items.begin(), items.end(), [item_id](const TDataItem& item) { return item.id == item_id; }))
        return;
    Show_Single_Entry(row);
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

// The change signal is what the model would have sent for each entry, once
// for their rows.
void TLabelWidget::Tell_View_Of_Changed_Rows()
{
    const int last_row = std::min(d_changed_last_row, d_entries->rowCount() - 1);
    if (d_changed_first_row >= 0 && d_changed_first_row <= last_row) {
        d_refiltering = true;
        emit d_entries->dataChanged(d_entries->index(d_changed_first_row), d_entries->index(last_row),
                                    {Qt::DisplayRole, Qt::DecorationRole});
        End_Refiltering();
    }
    d_changed_first_row = d_changed_last_row = -1;
}

// A removed entry leaves the selection with the item, which is no change
// the user made.
void TLabelWidget::Remove_Item_Entries(const std::vector<int>& item_ids)
{
    const std::unordered_set<int> removed(item_ids.begin(), item_ids.end());
    d_selection.erase(std::remove_if(d_selection.begin(), d_selection.end(),
                                     [&removed](int item_id) { return removed.count(item_id) > 0; }),
                      d_selection.end());
    d_entries->Remove_First_Of(removed);
    Show_Editors();
}

// One selection change for all the entries, made of runs of adjacent rows:
// selecting them one by one would change the selection at every step. The
// current entry follows the last one, as a click would set it.
void TLabelWidget::Select_Items(const std::vector<int>& item_ids)
{
    d_selection.clear();
    const std::vector<int> rows = d_entries->Rows_Of(item_ids);
    for (std::size_t index = 0; index < item_ids.size(); ++index) {
        if (rows[index] >= 0)
            d_selection.push_back(item_ids[index]);
    }
    const std::unordered_set<int> wanted(item_ids.begin(), item_ids.end());
    QItemSelection selection;
    int run_start = -1;
    const int count = d_shown_entries->rowCount();
    for (int row = 0; row <= count; ++row) {
        const bool selected = row < count && wanted.count(d_entries->Id(d_shown_entries->Source_Row(row)));
        if (selected && run_start < 0)
            run_start = row;
        if (!selected && run_start >= 0) {
            selection.select(d_shown_entries->index(run_start, 0), d_shown_entries->index(row - 1, 0));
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

void TLabelWidget::Offer_Field_Values(const QStringList& categories, const QStringList& responsibles)
{
    d_fields->Offer_Values(categories, responsibles);
}

std::vector<int> TLabelWidget::Get_Selected_Item_Ids() const
{
    std::vector<int> ids;
    for (const int row : Selected_Rows())
        ids.push_back(d_entries->Id(row));
    return ids;
}

TItemFilter TLabelWidget::Filter() const
{
    return d_shown_entries->Filter();
}

void TLabelWidget::Focus_Search()
{
    d_filter_bar->Focus_Search();
}

// The editors show the selection, whoever made it; a selection other than
// the shown entries of the one last shown is the user's. Selected items the
// filter hides stay selected until the user selects anew.
void TLabelWidget::Item_Selection_Changed()
{
    if (d_refiltering) {
        d_selection_refiltered = true;
        return;
    }
    Show_Editors();
    std::vector<int> selected = Get_Selected_Item_Ids();
    std::sort(selected.begin(), selected.end());
    std::vector<int> shown = Shown_Ids(d_selection);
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
    const std::vector<int> selected = Selected_Rows();
    d_remove_item_button->setEnabled(!selected.empty());
    d_fields->setEnabled(!selected.empty());
    Show_Common_Fields();
    if (selected.size() == 1) {
        Show_Single_Entry(selected.front());
        return;
    }
    d_value_edit->clear();
    d_text_edit->clear();
    d_text_edit->setEnabled(false);
}

// One pass over the selected entries, each field compared with the first's.
void TLabelWidget::Show_Common_Fields()
{
    TCommonFields common;
    bool first = true;
    for (const int row : Selected_Rows()) {
        const QModelIndex entry = d_entries->index(row);
        const auto status = static_cast<TItemStatus>(entry.data(TItemListModel::Role_Status).toInt());
        const QString category = entry.data(TItemListModel::Role_Category).toString();
        const QString responsible = entry.data(TItemListModel::Role_Responsible).toString();
        if (first) {
            common = TCommonFields{status, category, responsible};
            first = false;
            continue;
        }
        if (common.status != status)
            common.status.reset();
        if (common.category != category)
            common.category.reset();
        if (common.responsible != responsible)
            common.responsible.reset();
    }
    d_fields->Show_Fields(common);
}

void TLabelWidget::Border_Type_Changed()
{
    const int border_type = Get_Border_Type();
    for (const int row : Selected_Rows())
        emit Change_Item_Border(d_entries->Id(row), border_type);
}

void TLabelWidget::Current_Value_Changed(QString text)
{
    if (text.isEmpty())
        return;
    bool valid = false;
    const int value = text.toInt(&valid);
    if (!valid)
        return;
    const std::vector<int> selected = Selected_Rows();
    if (selected.empty())
        emit Next_Value_Typed(value);
    else if (selected.size() == 1)
        emit Change_Item_Value(d_entries->Id(selected.front()), value);
}

void TLabelWidget::Current_Text_Changed()
{
    const std::vector<int> selected = Selected_Rows();
    if (selected.size() != 1)
        return;
    emit Change_Item_Text(d_entries->Id(selected.front()), d_text_edit->Item_Text());
}

void TLabelWidget::Build_Layout()
{
    d_item_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every entry is one line beside an outline icon; laying out thousands of
    // entries of differing sizes anew took most of a filter's time.
    d_item_list->setUniformItemSizes(true);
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
    editors->addWidget(new QLabel(tr("Item Text:"), this), 1, 0, Qt::AlignTop);
    editors->addWidget(d_text_edit, 1, 1);
    editors->addWidget(new QLabel(tr("Border Type:"), this), 2, 0);
    editors->addWidget(d_border_combo, 2, 1);
    d_value_edit->setMaxLength(Value_Max_Length);
    d_value_edit->setAlignment(Qt::AlignCenter);
    d_value_edit->setToolTip(tr("Item Value"));
    d_text_edit->setToolTip(tr("Item Text"));
    d_border_combo->setToolTip(tr("Border Type"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d_filter_bar);
    layout->addWidget(d_item_list);
    layout->addLayout(button_row);
    layout->addLayout(editors);
    layout->addWidget(d_fields);
}

void TLabelWidget::Fill_Border_Combo()
{
    const struct
    {
        const char* text;
        int border_type;
    } entries[] = {
        {QT_TR_NOOP("No Border"), Border_None},  {QT_TR_NOOP("Ellipse"), Border_Ellipse},
        {QT_TR_NOOP("Square"), Border_Square},   {QT_TR_NOOP("House"), Border_Triangle},
        {QT_TR_NOOP("Diamond"), Border_Diamond},
    };
    for (const auto& entry : entries)
        d_border_combo->insertItem(d_border_combo->count(), Border_Icon(entry.border_type), tr(entry.text),
                                   entry.border_type);
}

void TLabelWidget::Connect_Controls()
{
    connect(d_add_item_button, &QToolButton::clicked, this, &TLabelWidget::Add_Item);
    connect(d_remove_item_button, &QToolButton::clicked, this, &TLabelWidget::Remove_Item);
    connect(d_item_list, &TItemListView::Delete_Requested, this, &TLabelWidget::Remove_Item);
    connect(d_item_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TLabelWidget::Item_Selection_Changed);
    connect(d_value_edit, &QLineEdit::textEdited, this, &TLabelWidget::Current_Value_Changed);
    connect(d_text_edit, &TItemTextEdit::Editing_Finished, this, &TLabelWidget::Current_Text_Changed);
    connect(d_border_combo, QOverload<int>::of(&QComboBox::activated), this, &TLabelWidget::Border_Type_Changed);
    Connect_Fields_Editor();
    connect(d_filter_bar, &TItemFilterBar::Filter_Changed, this, &TLabelWidget::Apply_Filter);
}

// Each commit of the fields editor goes to all selected items.
void TLabelWidget::Connect_Fields_Editor()
{
    connect(d_fields, &TItemFieldsEditor::Status_Chosen, this,
            [this](TItemStatus status) { emit Change_Items_Status(Get_Selected_Item_Ids(), status); });
    connect(d_fields, &TItemFieldsEditor::Category_Entered, this,
            [this](const QString& category) { emit Change_Items_Category(Get_Selected_Item_Ids(), category); });
    connect(d_fields, &TItemFieldsEditor::Responsible_Entered, this, [this](const QString& responsible) {
        emit Change_Items_Responsible(Get_Selected_Item_Ids(), responsible);
    });
}

// The outline combo box holds every outline's icon, loaded once; the entries
// take theirs from it. Loading the icon per entry decoded its PNG anew each
// time, a third of the time of listing a page with thousands of items.
void TLabelWidget::Give_Model_The_Icons()
{
    QHash<int, QIcon> icons;
    for (int index = 0; index < d_border_combo->count(); ++index)
        icons.insert(d_border_combo->itemData(index).toInt(), d_border_combo->itemIcon(index));
    d_entries->Set_Icons(icons, icons.value(Border_None));
}

// A field is set only when it shows something else: setting a line edit
// redraws it even to the same text, which a move of the item would cost.
void TLabelWidget::Show_Single_Entry(int row)
{
    const QModelIndex entry = d_entries->index(row);
    Show_Text(d_value_edit, QString::number(entry.data(TItemListModel::Role_Value).toInt()));
    d_text_edit->Show_Text(entry.data(TItemListModel::Role_Text).toString());
    d_text_edit->setEnabled(true);
    Set_Border_Type(entry.data(TItemListModel::Role_Border).toInt());
}

void TLabelWidget::Show_Text(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void TLabelWidget::Apply_Border_Type(int border_type)
{
    Set_Border_Type(border_type);
    Border_Type_Changed();
}

// The entries' rows, in the order in which the list reports its selection.
std::vector<int> TLabelWidget::Selected_Rows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : d_item_list->selectionModel()->selectedIndexes())
        rows.push_back(d_shown_entries->mapToSource(index).row());
    return rows;
}

std::vector<int> TLabelWidget::Shown_Ids(const std::vector<int>& item_ids) const
{
    std::vector<int> shown;
    const std::vector<int> rows = d_entries->Rows_Of(item_ids);
    for (std::size_t index = 0; index < item_ids.size(); ++index) {
        if (rows[index] >= 0 && d_shown_entries->Shown_Row(rows[index]) >= 0)
            shown.push_back(item_ids[index]);
    }
    return shown;
}

QModelIndex TLabelWidget::Shown_Index(int source_row) const
{
    return d_shown_entries->mapFromSource(d_entries->index(source_row));
}

// The editors show what is left selected once the entries are filtered.
void TLabelWidget::End_Refiltering()
{
    d_refiltering = false;
    if (d_selection_refiltered)
        Show_Editors();
    d_selection_refiltered = false;
}

void TLabelWidget::Apply_Filter()
{
    const TItemFilter filter = d_filter_bar->Filter();
    if (filter == d_shown_entries->Filter())
        return;
    d_refiltering = true;
    d_shown_entries->Set_Filter(filter);
    End_Refiltering();
    emit Filter_Changed();
}
