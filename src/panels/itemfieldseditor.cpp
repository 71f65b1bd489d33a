#include "itemfieldseditor.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>

TItemFieldsEditor::TItemFieldsEditor(QWidget* parent)
    : QWidget(parent),
      d_status_box(new QComboBox(this)),
      d_category_box(Make_Text_Box(tr("Item Category"))),
      d_responsible_box(Make_Text_Box(tr("Item Responsible")))
{
    for (int status = 0; status < item_status_count; ++status)
        d_status_box->addItem(Status_Shown_Name(static_cast<TItemStatus>(status)), status);
    d_status_box->setToolTip(tr("Item Status"));
    d_status_box->setCurrentIndex(-1);

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("Status:"), d_status_box);
    layout->addRow(tr("Category:"), d_category_box);
    layout->addRow(tr("Responsible:"), d_responsible_box);

    connect(d_status_box, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit Status_Chosen(static_cast<TItemStatus>(d_status_box->itemData(index).toInt())); });
    Connect_Text_Box(d_category_box, &d_shown_category, &TItemFieldsEditor::Category_Entered);
    Connect_Text_Box(d_responsible_box, &d_shown_responsible, &TItemFieldsEditor::Responsible_Entered);
}

// The box shows the status only when the items share it.
void TItemFieldsEditor::Show_Fields(const TCommonFields& fields)
{
    d_status_box->setCurrentIndex(fields.status ? d_status_box->findData(static_cast<int>(*fields.status)) : -1);
    d_shown_category = fields.category;
    d_shown_responsible = fields.responsible;
    Show_Text(d_category_box, fields.category);
    Show_Text(d_responsible_box, fields.responsible);
}

void TItemFieldsEditor::Offer_Values(const QStringList& categories, const QStringList& responsibles)
{
    Offer(d_category_box, categories);
    Offer(d_responsible_box, responsibles);
}

QMenu* TItemFieldsEditor::Create_Status_Menu(QWidget* parent, const std::function<void(TItemStatus)>& choose)
{
    auto* menu = new QMenu(tr("Status"), parent);
    for (int status = 0; status < item_status_count; ++status) {
        QAction* action = menu->addAction(Status_Shown_Name(static_cast<TItemStatus>(status)));
        connect(action, &QAction::triggered, menu, [choose, status]() { choose(static_cast<TItemStatus>(status)); });
    }
    return menu;
}

// A typed text is taken when the field loses the focus or Return is pressed;
// the boxes never add it to their lists themselves, the document's values
// come back through Offer_Values.
QComboBox* TItemFieldsEditor::Make_Text_Box(const QString& tool_tip)
{
    auto* box = new QComboBox(this);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setToolTip(tool_tip);
    return box;
}

// Picking an offered value commits it at once; a text equal to the one shown
// is no edit, and a blank field over differing items leaves them as they are.
void TItemFieldsEditor::Connect_Text_Box(QComboBox* box, std::optional<QString>* shown,
                                         void (TItemFieldsEditor::*entered)(const QString&))
{
    const auto commit = [this, box, shown, entered]() {
        const QString text = box->currentText().simplified();
        if ((shown->has_value() && **shown == text) || (!shown->has_value() && text.isEmpty()))
            return;
        *shown = text;
        emit(this->*entered)(text);
    };
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, commit);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, commit);
}

void TItemFieldsEditor::Show_Text(QComboBox* box, const std::optional<QString>& text)
{
    const QString shown = text.value_or(QString());
    if (box->currentText() != shown)
        box->setEditText(shown);
}

// Refilling the list would clear the field, so its text is put back.
void TItemFieldsEditor::Offer(QComboBox* box, const QStringList& values)
{
    QStringList offered;
    for (int index = 0; index < box->count(); ++index)
        offered << box->itemText(index);
    if (offered == values)
        return;
    const QString text = box->currentText();
    box->clear();
    box->addItems(values);
    box->setEditText(text);
}
