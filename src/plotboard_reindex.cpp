// Renumbering of item values over all pages, the active page, or the
// selected items of the active page, as chosen in the reindex dialog.

#include <limits>

#include <QtGlobal>

#include "displaywidget.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "reindexdialog.h"

namespace
{

enum TReindexScope
{
    Scope_All_Pages = 0,
    Scope_Current_Page = 1,
    Scope_Selected_Items = 2
};

// The outcome of a renumbering: where the numbering continues, and how many
// items were given a value.
struct TRenumbering
{
    qint64 next_value = 0;
    int renumbered = 0;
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
    case 1: return (value / 10 + 1) * 10;
    case 2: return (value / 100 + 1) * 100;
    case 4: return (value / 1000 + 1) * 1000;
    default: return value;
    }
}

// Gives the active page's items first_value, first_value + 1, ... in page order.
TRenumbering Renumber_Active_Page(TData& data, qint64 first_value)
{
    TRenumbering result;
    const int count = data.Get_Item_Count();
    for (int index = 0; index < count; ++index)
        data.Set_Item_Value(data.Get_Item(index).id, Clamped_Item_Value(first_value + index));
    result.next_value = first_value + count;
    result.renumbered = count;
    return result;
}

TRenumbering Renumber_Selected_Items(TData& data, qint64 first_value)
{
    TRenumbering result;
    result.next_value = first_value;
    for (int index = 0; index < data.Get_Item_Count(); ++index) {
        const TDataItem item = data.Get_Item(index);
        if (!item.selected)
            continue;
        data.Set_Item_Value(item.id, Clamped_Item_Value(result.next_value));
        ++result.next_value;
        ++result.renumbered;
    }
    return result;
}

// Every page in list order; each page starts where the one before ended,
// raised by the increment code, also after an empty page and after the last.
// Leaves the last listed page active.
TRenumbering Renumber_All_Pages(TData& data, const QList<int>& page_ids, qint64 first_value, int increment)
{
    TRenumbering result;
    result.next_value = first_value;
    for (const int page_id : page_ids) {
        const bool page_found = data.Set_Active_Page(page_id);
        Q_ASSERT_X(page_found, "Renumber_All_Pages", "every listed page is in the document");
        const TRenumbering page = Renumber_Active_Page(data, result.next_value);
        result.next_value = Next_Page_Start(page.next_value, increment);
        result.renumbered += page.renumbered;
    }
    return result;
}

}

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
    TRenumbering result;
    if (scope == Scope_Current_Page) {
        result = Renumber_Active_Page(d_data, first_value);
    } else if (scope == Scope_Selected_Items) {
        result = Renumber_Selected_Items(d_data, first_value);
    } else {
        result = Renumber_All_Pages(d_data, d_page_widget->Get_Page_Ids(), first_value,
                                    d_reindex_dialog->Get_Increment());
        d_data.Set_Active_Page(active_page_id);
    }

    if (active_page_id >= 0) {
        // The list entries and markers are rebuilt from the new values.
        d_display_widget->setUpdatesEnabled(false);
        d_label_widget->Clear_Items();
        for (int index = 0; index < d_data.Get_Item_Count(); ++index)
            d_label_widget->Add_Item_Entry(d_data.Get_Item(index));
        Load_Active_Page_Into_View();
        d_display_widget->setUpdatesEnabled(true);
        d_label_widget->Set_Next_Value(Clamped_Item_Value(result.next_value));
    }
    if (result.renumbered > 0)
        Set_Modified(true);
}
