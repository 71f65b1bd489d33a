/*
 * Translates between an item's status, the word stored for it and its names, all through one table
 * indexed by the enum's value.
 */
#include "itemstatus.h"

#include <QCoreApplication>

#include "data.h"

namespace {

struct TStatusNames
{
    const char* name;
    const char* word;
};

// The rows must keep the enum's order. The macro only marks the names for translation; the lookup
// happens at each Status_Shown_Name call.
const TStatusNames status_names[item_status_count] = {
    {QT_TRANSLATE_NOOP("TItemStatus", "Open"), ""},
    {QT_TRANSLATE_NOOP("TItemStatus", "In Progress"), "in_progress"},
    {QT_TRANSLATE_NOOP("TItemStatus", "Done"), "done"},
    {QT_TRANSLATE_NOOP("TItemStatus", "Verified"), "verified"},
};

} // namespace

QString Status_Name(TItemStatus status)
{
    return QString::fromLatin1(status_names[static_cast<int>(status)].name);
}

QString Status_Shown_Name(TItemStatus status)
{
    return QCoreApplication::translate("TItemStatus", status_names[static_cast<int>(status)].name);
}

QString Status_Word(TItemStatus status)
{
    return QString::fromLatin1(status_names[static_cast<int>(status)].word);
}

TItemStatus Status_From_Word(const QString& word)
{
    // Starts at 1 because Open is the fallback. The match is exact, so "Done" with a capital reads
    // as Open.
    for (int index = 1; index < item_status_count; ++index) {
        if (word == QLatin1String(status_names[index].word))
            return static_cast<TItemStatus>(index);
    }
    return TItemStatus::Open;
}

TItemStatus Status_Of(const TDataItem& item)
{
    return Status_From_Word(item.status);
}

void Set_Status(TDataItem& item, TItemStatus status)
{
    item.status = Status_Word(status);
}
