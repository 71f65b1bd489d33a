// TItemFilter is the item list's filter: the text searched for in an item's
// value, text, category and responsible, and the statuses shown. It is a
// setting of the view, never stored with the document; an empty filter
// shows every item.
#ifndef PLOTBOARD_ITEMFILTER_H
#define PLOTBOARD_ITEMFILTER_H

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "itemstatus.h"

struct TDataItem;

// The statuses the filter shows, in the order the filter row offers them.
enum class TStatusChoice
{
    All = 0,
    Not_Done = 1, // Open and In Progress
    Open = 2,
    In_Progress = 3,
    Done = 4,
    Verified = 5
};

constexpr int status_choice_count = 6;

// "All", "Not Done", then the statuses' names, in the window's language.
QString Status_Choice_Name(TStatusChoice choice);

class TItemFilter
{
public:
    TItemFilter() = default;
    TItemFilter(const QString& query, TStatusChoice choice);

    QString Query() const { return d_query; }
    TStatusChoice Choice() const { return d_choice; }
    bool Shows_All() const;

    // The query is found, ignoring case, in the value written out, the text,
    // the category or the responsible; an empty query is found everywhere.
    bool Accepts(int value, QStringView text, QStringView category, QStringView responsible, TItemStatus status) const;
    bool Accepts(const TDataItem& item) const;
    bool Accepts_Status(TItemStatus status) const;

    bool operator==(const TItemFilter& other) const;
    bool operator!=(const TItemFilter& other) const { return !(*this == other); }

private:
    bool Value_Holds_Query(int value) const;

    QString d_query;
    // The query as Latin-1 when it could lie in a value written out, else
    // empty.
    QByteArray d_digits;
    TStatusChoice d_choice = TStatusChoice::All;
};

#endif
