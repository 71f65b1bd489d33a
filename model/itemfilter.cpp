/*
 * Decides which items match a search text and a status choice. The constructor prepares the query
 * once, trimmed and, if it looks like part of a number, also as bytes, so that testing an item
 * stays cheap. Accepts then tries the status, the texts and last the value.
 */
#include "itemfilter.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include <QCoreApplication>
#include <QRegularExpression>

#include "data.h"

QString Status_Choice_Name(TStatusChoice choice)
{
    switch (choice) {
    case TStatusChoice::All:
        return QCoreApplication::translate("TItemFilter", "All");
    case TStatusChoice::Not_Done:
        return QCoreApplication::translate("TItemFilter", "Not Done");
    default:
        // The single statuses follow Open in both enums in the same order, so subtracting Open
        // converts one to the other: Done is 4 - 2 = 2. A status added to one enum needs its place
        // in the other.
        return Status_Shown_Name(
            static_cast<TItemStatus>(static_cast<int>(choice) - static_cast<int>(TStatusChoice::Open)));
    }
}

// Spaces around the query are no part of what the user looks for.
TItemFilter::TItemFilter(const QString& query, TStatusChoice choice) : d_query(query.trimmed()), d_choice(choice)
{
    // A lone minus sign passes and finds negative values, while "12a" leaves d_digits empty and is
    // sought in the texts only.
    static const QRegularExpression number_part(QStringLiteral("^-?[0-9]*$"));
    if (number_part.match(d_query).hasMatch())
        d_digits = d_query.toLatin1();
}

bool TItemFilter::Shows_All() const
{
    return d_query.isEmpty() && d_choice == TStatusChoice::All;
}

// The status is the cheaper test and goes first.
bool TItemFilter::Accepts(int value, QStringView text, QStringView category, QStringView responsible,
                          TItemStatus status) const
{
    if (!Accepts_Status(status))
        return false;
    if (d_query.isEmpty())
        return true;
    return text.contains(d_query, Qt::CaseInsensitive) || category.contains(d_query, Qt::CaseInsensitive)
           || responsible.contains(d_query, Qt::CaseInsensitive) || Value_Holds_Query(value);
}

// Written out on the stack: a string made for every item would cost more
// than the whole search.
bool TItemFilter::Value_Holds_Query(int value) const
{
    if (d_digits.isEmpty())
        return false;
    // The longest 32-bit int, -2147483648, takes 11 characters, so the buffer suffices. No
    // terminating zero is written, so the view takes its length from the end pointer.
    char digits[16];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    const std::string_view shown(digits, static_cast<std::size_t>(written.ptr - digits));
    // Any run of digits matches: "4" finds 148, and "-1" finds -12 but not 31.
    return shown.find(std::string_view(d_digits.constData(), static_cast<std::size_t>(d_digits.size())))
           != std::string_view::npos;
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
    // d_digits follows from d_query and needs no comparison.
    return d_query == other.d_query && d_choice == other.d_choice;
}
