// TItemFilterBar is the row above the item list that filters it: a search
// field and a box of the statuses shown. It reports every change of the
// filter the user makes.
#ifndef PLOTBOARD_ITEMFILTERBAR_H
#define PLOTBOARD_ITEMFILTERBAR_H

#include <QWidget>

#include "itemfilter.h"

class QComboBox;
class QLineEdit;

class TItemFilterBar : public QWidget
{
    Q_OBJECT

public:
    explicit TItemFilterBar(QWidget* parent);

    TItemFilter Filter() const;
    // The search field takes the focus with its text selected.
    void Focus_Search();

signals:
    void Filter_Changed();

private:
    QLineEdit* d_search;
    QComboBox* d_choice;
};

#endif
