/*
 * Turns typed page numbers into indexes part by part, and makes names for the pages picked. The
 * parts share one result and one set of flags for the pages already taken, so a part adds only
 * what earlier ones left. The first part refused ends the pass with its reason.
 */
#include "pagechoice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QString Page_Count_Text(int page_count)
{
    return page_count == 1 ? QCoreApplication::translate("TPageChoice", "1 page")
                           : QCoreApplication::translate("TPageChoice", "%1 pages").arg(page_count);
}

// The page's index, or the reason it is not one of the file's.
std::optional<int> Page_Index(const QString& number, int page_count, QString* failure)
{
    bool ok = false;
    const int page = number.toInt(&ok);
    // A number too large for an int fails in toInt and is refused like any page past the end.
    if (!ok || page < 1 || page > page_count) {
        *failure = QCoreApplication::translate("TPageChoice", "no page %1: the file has %2")
                       .arg(number, Page_Count_Text(page_count));
        return std::nullopt;
    }
    return page - 1;
}

// One part of the choice, a page or a range, appended to the indexes that
// are not chosen yet.
bool Add_Part(const QString& part, int page_count, std::vector<bool>& chosen, TPageChoice* choice)
{
    // The second group stays empty for a single page; "3-" and "-3" do not match.
    static const QRegularExpression pages(QStringLiteral("^(\\d+)(?:\\s*-\\s*(\\d+))?$"));
    const QRegularExpressionMatch match = pages.match(part);
    if (!match.hasMatch()) {
        choice->failure =
            QCoreApplication::translate("TPageChoice", "\"%1\" is not a page or a range of pages such as 1-3")
                .arg(part);
        return false;
    }
    const std::optional<int> first = Page_Index(match.captured(1), page_count, &choice->failure);
    // Both ends are looked up before either is tested, so "8-9" in a file of 5 pages reports page
    // 9.
    const std::optional<int> last =
        match.captured(2).isEmpty() ? first : Page_Index(match.captured(2), page_count, &choice->failure);
    if (!first || !last)
        return false;
    if (*last < *first) {
        choice->failure = QCoreApplication::translate("TPageChoice", "\"%1\" runs backwards").arg(part);
        return false;
    }
    // With "3, 1-4" the indexes become 2, 0, 1, 3.
    for (int index = *first; index <= *last; ++index)
        if (!chosen[size_t(index)]) {
            chosen[size_t(index)] = true;
            choice->indexes << index;
        }
    return true;
}

} // namespace

TPageChoice Parse_Page_Choice(const QString& text, int page_count)
{
    TPageChoice choice;
    if (text.trimmed().isEmpty()) {
        for (int index = 0; index < page_count; ++index)
            choice.indexes << index;
        return choice;
    }
    // A negative count would turn into a huge size_t.
    std::vector<bool> chosen(size_t(std::max(page_count, 0)), false);
    // The split keeps empty parts, so "1,,2" and a trailing comma are refused.
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!Add_Part(part.trimmed(), page_count, chosen, &choice)) {
            // Earlier parts may have added indexes already.
            choice.indexes.clear();
            return choice;
        }
    return choice;
}

QString Page_Name(const QString& file_name, int index, const QString& label)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // A label such as "A-3" stands alone, without the file's name.
    if (!label.isEmpty() && !digits.match(label).hasMatch())
        return label;
    const QString number = label.isEmpty() ? QString::number(index + 1) : label;
    return QStringLiteral("%1 p%2").arg(QFileInfo(file_name).completeBaseName(), number);
}
