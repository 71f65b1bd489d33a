/*
 * Builds a search field and a status box side by side and turns their current contents into an
 * item filter on request, so no filter is stored here.
 */
#include "itemfilterbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

TItemFilterBar::TItemFilterBar(QWidget* parent)
    : QWidget(parent),
      d_search(new QLineEdit(this)),
      d_choice(new QComboBox(this))
{
    d_search->setPlaceholderText(tr("Search"));
    d_search->setToolTip(tr("Search Items"));
    d_search->setClearButtonEnabled(true);
    // The choice is kept as the entry's data, which Filter casts back, so the translated names
    // play no part in it.
    for (int choice = 0; choice < status_choice_count; ++choice)
        d_choice->addItem(Status_Choice_Name(static_cast<TStatusChoice>(choice)), choice);
    d_choice->setToolTip(tr("Status Filter"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d_search, 1);
    layout->addWidget(d_choice);

    // Connected after the box is filled, as the first entry added changes the current index.
    connect(d_search, &QLineEdit::textChanged, this, &TItemFilterBar::Filter_Changed);
    connect(d_choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TItemFilterBar::Filter_Changed);
}

TItemFilter TItemFilterBar::Filter() const
{
    return TItemFilter(d_search->text(), static_cast<TStatusChoice>(d_choice->currentData().toInt()));
}

void TItemFilterBar::Focus_Search()
{
    d_search->setFocus(Qt::ShortcutFocusReason);
    d_search->selectAll();
}
