/*
 * Turns the choices made in the dialog into a list of pages and, for the narrower scopes, a set of
 * item ids, and hands both to the renumbering. The result comes back as data, and the document
 * changes only when the command built from it is pushed. Undo therefore takes back the new values
 * of all pages and the next value together.
 */
#include "renumbercommand.h"

#include <unordered_set>
#include <vector>

#include <QList>
#include <QString>
#include <QUndoCommand>

#include "commands.h"
#include "documentsession.h"
#include "flowprogress.h"
#include "reindexdialog.h"
#include "renumbering.h"
#include "windowmessages.h"

namespace {

QString Items_Phrase(int count)
{
    return count == 1 ? TRenumberCommand::tr("1 item") : TRenumberCommand::tr("%1 items").arg(count);
}

QString Pages_Phrase(int count)
{
    return count == 1 ? TRenumberCommand::tr("1 page") : TRenumberCommand::tr("%1 pages").arg(count);
}

} // namespace

// The session and the messages are held by reference and must outlive this object.
TRenumberCommand::TRenumberCommand(QWidget* window, TDocumentSession& session, TWindowMessages& messages,
                                   QObject* parent)
    : QObject(parent),
      d_window(window),
      d_session(session),
      d_messages(messages)
{}

// The renumbering changes the document only once complete, in one step: a
// cancel leaves every page as it was. Numbering continues after the
// renumbered items, also when no value changed; that alone is no change to
// the document.
void TRenumberCommand::Run(const TItemFilter& filter)
{
    if (!d_dialog)
        d_dialog = new TReindexDialog(d_window);
    if (d_dialog->exec() != QDialog::Accepted)
        return;

    const int shown_page_id = d_session.Shown_Page_Id();
    const TReindexDialog::TScope scope = d_dialog->Get_Scope();
    const bool all_pages = scope == TReindexDialog::TScope::All_Pages;
    // Every scope but all pages works on the shown page; a negative id means there is none, and
    // the command ends without a message.
    if (!all_pages && shown_page_id < 0)
        return;
    const QList<int> page_ids = all_pages ? d_session.Data().Get_Page_Ids() : QList<int>{shown_page_id};
    const bool some_items =
        scope == TReindexDialog::TScope::Selected_Items || scope == TReindexDialog::TScope::Shown_Items;
    // The set is filled for every scope but passed on only when some_items holds. An empty set
    // still goes as a pointer, distinct from the nullptr that sets no limit by item.
    const std::unordered_set<int> taking_part =
        scope == TReindexDialog::TScope::Shown_Items ? Shown_Items(filter) : Selected_Items();
    TFlowProgress progress(d_window, tr("Renumbering items..."), page_ids.size());
    // The chosen increment counts only for all pages; a single page is given Next_1.
    const TRenumberResult result = TRenumbering::Renumber(d_session.Data(), page_ids, d_dialog->Get_First_Value(),
                                                          all_pages ? d_dialog->Get_Increment() : TPageStart::Next_1,
                                                          some_items ? &taking_part : nullptr, progress);
    if (result.cancelled)
        return;

    // No page changed, so the next value is set directly and no undo step is made.
    if (result.pages.empty()) {
        if (shown_page_id >= 0)
            d_session.Set_Next_Value(result.next_value);
    } else {
        // Each child attaches itself to this parent, which owns it and runs the children in the
        // order they were made.
        auto* renumbering = new QUndoCommand(tr("Renumber Items"));
        for (const TRenumberedPage& page : result.pages)
            new TChangeItemsCommand(&d_session.Document(), page.page_id, page.changed, QString(), -1, renumbering);
        if (shown_page_id >= 0)
            new TNextValueCommand(&d_session.Document(), result.next_value, renumbering);
        d_session.Push(renumbering);
    }
    // The page count is that of the pages taken in, not of those changed: three pages with one
    // changed still read "3 pages".
    d_messages.Show_Done(tr("Renumbered %1 on %2").arg(Items_Phrase(result.numbered), Pages_Phrase(page_ids.size())));
}

std::unordered_set<int> TRenumberCommand::Selected_Items() const
{
    const std::vector<int> selected = d_session.Selected_Item_Ids();
    return std::unordered_set<int>(selected.begin(), selected.end());
}

// The shown page's items that the filter shows.
std::unordered_set<int> TRenumberCommand::Shown_Items(const TItemFilter& filter) const
{
    std::unordered_set<int> items;
    // Without a shown page the set stays empty.
    if (const TPageItem* page = d_session.Data().Get_Page(d_session.Shown_Page_Id())) {
        for (const TDataItem& item : page->data_items) {
            if (filter.Shows_All() || filter.Accepts(item))
                items.insert(item.id);
        }
    }
    return items;
}
