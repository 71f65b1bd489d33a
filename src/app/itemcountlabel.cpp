/*
 * Puts the item count's text into a status bar label. Signals of the session, its document and the
 * item list's filter all lead to Count_Soon, which queues a single Count for the next turn of the
 * event loop.
 */
#include "itemcountlabel.h"

#include <QTimer>

#include "documentsession.h"
#include "itemcounts.h"
#include "labelwidget.h"

TItemCountLabel::TItemCountLabel(const TDocumentSession& session, const TLabelWidget& items, QWidget* parent)
    : QLabel(parent),
      d_session(session),
      d_items(items)
{
    const TDocument* document = &session.Document();
    connect(&session, &TDocumentSession::Started, this, &TItemCountLabel::Count_Soon);
    connect(&session, &TDocumentSession::Shown_Page_Changed, this, &TItemCountLabel::Count_Soon);
    connect(document, &TDocument::Item_Added, this, &TItemCountLabel::Count_Soon);
    connect(document, &TDocument::Items_Removed, this, &TItemCountLabel::Count_Soon);
    connect(document, &TDocument::Items_Changed, this, &TItemCountLabel::Count_Soon);
    connect(&items, &TLabelWidget::Filter_Changed, this, &TItemCountLabel::Count_Soon);
    Count();
}

void TItemCountLabel::Count_Soon()
{
    if (d_count_pending)
        return;
    d_count_pending = true;
    // A zero timer fires once control is back in the event loop, so 500 Item_Added signals in one
    // go cost one count.
    QTimer::singleShot(0, this, &TItemCountLabel::Count);
}

// Without a shown page there is nothing to count.
void TItemCountLabel::Count()
{
    // Cleared first, so that a change after this count can queue the next.
    d_count_pending = false;
    const TPageItem* page = d_session.Data().Get_Page(d_session.Shown_Page_Id());
    setText(page ? Item_Counts_Text(Count_Items(page->data_items, d_items.Filter())) : QString());
}
