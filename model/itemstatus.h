// An item's status in a punch list: where the finding it marks stands. The
// file keeps a status as a word; a word this program does not know reads as
// Open and is kept as it was read, so that a newer file comes back unchanged.
#ifndef PLOTBOARD_ITEMSTATUS_H
#define PLOTBOARD_ITEMSTATUS_H

#include <QMetaType>
#include <QString>

struct TDataItem;

enum class TItemStatus
{
    Open = 0,
    In_Progress = 1,
    Done = 2,
    Verified = 3
};
Q_DECLARE_METATYPE(TItemStatus)

constexpr int item_status_count = 4;

// "Open", "In Progress", "Done", "Verified", in English, as the item list's
// CSV holds them.
QString Status_Name(TItemStatus status);
// The status's name in the window's language.
QString Status_Shown_Name(TItemStatus status);
// The word the file holds for the status; empty for Open, which is not written.
QString Status_Word(TItemStatus status);
// The status of a word of the file; an empty or unknown word is Open.
TItemStatus Status_From_Word(const QString& word);
TItemStatus Status_Of(const TDataItem& item);
// The item takes the status; an unknown word it had goes.
void Set_Status(TDataItem& item, TItemStatus status);

#endif
