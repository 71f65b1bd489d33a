// TRenumbering gives items new values in page order: over all pages, the
// current page, or the selected items of the current page, starting at a
// first value, each page of a renumbering of all pages starting where the
// page before ended, raised to the next multiple of 10, 100 or 1000 if so
// chosen. It computes the new values only; the caller makes them one undo
// step, and the benchmark's baseline sets them directly.
#ifndef PLOTBOARD_RENUMBERING_H
#define PLOTBOARD_RENUMBERING_H

#include <unordered_set>
#include <vector>

#include <QList>
#include <QMetaType>
#include <QtGlobal>

#include "data.h"

class TProgress;

// Where the next page's numbering starts after a page that ended before
// value: at value, or at the next multiple of 10, 100 or 1000 above the
// last value given.
enum class TPageStart
{
    Next_1,
    Next_10,
    Next_100,
    Next_1000
};
Q_DECLARE_METATYPE(TPageStart)

// The items of one page whose value changes, with their new values.
struct TRenumberedPage
{
    int page_id = -1;
    std::vector<TDataItem> changed;
};

struct TRenumberResult
{
    bool cancelled = false;
    // The pages with items whose value changes, in page order.
    std::vector<TRenumberedPage> pages;
    // The items given a value, changed or not, and the value after the last.
    qint64 numbered = 0;
    int next_value = 0;
};

class TRenumbering
{
public:
    // Values are counted in 64 bits and kept inside the range of an item
    // value, so a first value near the end of that range cannot overflow.
    static int Clamped_Value(qint64 value);
    // The start of the page after one whose numbering would go on at value.
    static qint64 Next_Page_Start(qint64 value, TPageStart start);

    // All items of the pages, or only the selected ones; the progress steps
    // once a page and may cancel the renumbering.
    static TRenumberResult Renumber(const TData& data, const QList<int>& page_ids, int first_value, TPageStart start,
                                    const std::unordered_set<int>* selected, TProgress& progress);
};

#endif
