#include "itemfilter.h"

#include "data.h"

QString Status_Choice_Name(TStatusChoice choice)
{
    switch (choice) {
    case TStatusChoice::All:
        return QStringLiteral("All");
    case TStatusChoice::Not_Done:
        return QStringLiteral("Not Done");
    default:
        return Status_Name(static_cast<TItemStatus>(static_cast<int>(choice) - static_cast<int>(TStatusChoice::Open)));
    }
}

// Spaces around the query are no part of what the user looks for.
TItemFilter::TItemFilter(const QString& query, TStatusChoice choice) : d_query(query.trimmed()), d_choice(choice) {}

bool TItemFilter::Shows_All() const
{
    return d_query.isEmpty() && d_choice == TStatusChoice::All;
}

// The status is the cheaper test and goes first.
bool TItemFilter::Accepts(int value, const QString& text, const QString& category, const QString& responsible,
                          TItemStatus status) const
{
    if (!Accepts_Status(status))
        return false;
    if (d_query.isEmpty())
        return true;
    return text.contains(d_query, Qt::CaseInsensitive) || category.contains(d_query, Qt::CaseInsensitive)
           || responsible.contains(d_query, Qt::CaseInsensitive) || QString::number(value).contains(d_query);
}

bool TItemFilter::Accepts(const TDataItem& item) const
{
    return Accepts(item.value, item.text, item.category, item.responsible, Status_Of(item));
}

bool TItemFilter::Accepts_Status(TItemStatus status) const
{
    switch (d_choice) {
    case TStatusChoice::All:
        return true;
    case TStatusChoice::Not_Done:
        return status == TItemStatus::Open || status == TItemStatus::In_Progress;
    default:
        return static_cast<int>(status) == static_cast<int>(d_choice) - static_cast<int>(TStatusChoice::Open);
    }
}

bool TItemFilter::operator==(const TItemFilter& other) const
{
    return d_query == other.d_query && d_choice == other.d_choice;
}
