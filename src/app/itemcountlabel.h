// TItemCountLabel is the status bar's count of the shown page's items: how
// many there are, how many open and in progress, and how many the item
// list's filter shows. It counts anew once after a run of changes.
#ifndef PLOTBOARD_ITEMCOUNTLABEL_H
#define PLOTBOARD_ITEMCOUNTLABEL_H

#include <QLabel>

class TDocumentSession;
class TLabelWidget;

class TItemCountLabel : public QLabel
{
    Q_OBJECT

public:
    TItemCountLabel(const TDocumentSession& session, const TLabelWidget& items, QWidget* parent);

private:
    void Count_Soon();
    void Count();

    const TDocumentSession& d_session;
    const TLabelWidget& d_items;
    bool d_count_pending = false;
};

#endif
