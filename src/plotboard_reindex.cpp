// Renumbering of item values over all pages, the active page, or the
// selected items of the active page, as chosen in the reindex dialog.

#include <limits>
#include <vector>

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QtGlobal>

#include "commands.h"
#include "flowprogress.h"
#include "plotboard.h"
#include "reindexdialog.h"

namespace {

enum TReindexScope
{
    Scope_All_Pages = 0,
    Scope_Current_Page = 1,
    Scope_Selected_Items = 2
};

// Values are counted in 64 bits and kept inside the range of an item value,
// so a first value near the end of that range cannot overflow.
int Clamped_Item_Value(qint64 value)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

// The start of the next page's block: the value itself for "Next 1X", else
// the value after the next multiple of 10, 100 or 1000 below it, the division
// truncating toward zero.
qint64 Next_Page_Start(qint64 value, int increment)
{
    switch (increment) {
    case 1:
        return (value / 10 + 1) * 10;
    case 2:
        return (value / 100 + 1) * 100;
    case 4:
        return (value / 1000 + 1) * 1000;
    default:
        return value;
    }
}

// Gives the page's items, or only its selected ones, first_value,
// first_value + 1, ... in page order. The items whose value changes are
// changed by a part of renumbering; the value after the last is returned.
qint64 Renumber_Page(TDocument& document, int page_id, qint64 first_value, bool selected_only,
                     QUndoCommand* renumbering)
{
    const TPageItem* page = document.Data().Get_Page(page_id);
    Q_ASSERT_X(page != nullptr, "Renumber_Page", "every renumbered page is in the document");
    qint64 next_value = first_value;
    std::vector<TDataItem> changed;
    for (const TDataItem& item : page->data_items) {
        if (selected_only && !item.selected)
            continue;
        const int value = Clamped_Item_Value(next_value++);
        if (item.value == value)
            continue;
        changed.push_back(item);
        changed.back().value = value;
    }
    if (!changed.empty())
        new TChangeItemsCommand(&document, page_id, changed, QString(), -1, renumbering);
    return next_value;
}

QString Counted(qint64 count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString Done_Text(qint64 items, int pages)
{
    return QStringLiteral("Renumbered %1 on %2")
        .arg(Counted(items, QStringLiteral("item"), QStringLiteral("items")),
             Counted(pages, QStringLiteral("page"), QStringLiteral("pages")));
}

} // namespace

void TPlotboard::Edit_Reindex()
{
    if (!d_reindex_dialog)
        d_reindex_dialog = new TReindexDialog(this);
    if (d_reindex_dialog->exec() != QDialog::Accepted)
        return;

    const int first_value = d_reindex_dialog->Get_First_Value();
    const int active_page_id = d_data.Get_Active_Page_Id();
    const int scope = d_reindex_dialog->Get_Scope();
    if (scope != Scope_All_Pages && active_page_id < 0)
        return;
    const QList<int> page_ids = scope == Scope_All_Pages ? d_data.Get_Page_Ids() : QList<int>{active_page_id};
    // The renumbering is collected page by page and changes the document
    // only once complete, in one step: a cancel leaves every page as it was.
    TFlowProgress progress(this, QStringLiteral("Renumbering items..."), page_ids.size());
    auto* renumbering = new QUndoCommand(QStringLiteral("Renumber Items"));
    // Each page starts where the one before ended, raised by the increment
    // code, also after an empty page and after the last.
    const int increment = scope == Scope_All_Pages ? d_reindex_dialog->Get_Increment() : 0;
    qint64 next_value = first_value;
    qint64 numbered = 0;
    for (int index = 0; index < page_ids.size(); ++index) {
        const qint64 page_end =
            Renumber_Page(d_document, page_ids.at(index), next_value, scope == Scope_Selected_Items, renumbering);
        numbered += page_end - next_value;
        next_value = scope == Scope_All_Pages ? Next_Page_Start(page_end, increment) : page_end;
        if (!progress.Step(index + 1)) {
            delete renumbering;
            return;
        }
    }

    // Numbering continues after the renumbered items, also when no value
    // changed; that alone is no change to the document.
    const int continued_value = Clamped_Item_Value(next_value);
    if (renumbering->childCount() == 0) {
        delete renumbering;
        if (active_page_id >= 0)
            d_document.Set_Next_Value(continued_value);
    } else {
        if (active_page_id >= 0)
            new TNextValueCommand(&d_document, continued_value, renumbering);
        Push(renumbering);
    }
    Show_Done(Done_Text(numbered, page_ids.size()));
}
