#include "pdftrailercheck.h"

#include <algorithm>
#include <string_view>

#include <QCoreApplication>

namespace {

// The table's keyword on a line of its own; "startxref" does not match it.
constexpr std::string_view Xref_Line = "\nxref\n";
constexpr std::string_view Startxref_Keyword = "startxref";
constexpr std::string_view File_End = "%%EOF";
// Enough for "startxref", an offset of any length an int64 has and "%%EOF"
// with the line ends around them.
constexpr std::size_t tail_size = 64;

// The offset of the last xref line in the bytes, or -1.
qint64 Last_Xref_Line(std::string_view bytes)
{
    const std::size_t found = bytes.rfind(Xref_Line);
    return found == std::string_view::npos ? -1 : qint64(found);
}

bool Is_Space(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && Is_Space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Is_Space(text.back()))
        text.remove_suffix(1);
    return text;
}

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), int(text.size()));
}

} // namespace

// A line split between two writes is looked for in the last bytes before
// them joined to the first bytes of these.
void TPdfTrailerCheck::Add(const char* data, qint64 length)
{
    if (length <= 0)
        return;
    const std::string_view bytes(data, std::size_t(length));
    const std::string joined = d_tail + std::string(bytes.substr(0, Xref_Line.size() - 1));
    const qint64 tail_start = d_size - qint64(d_tail.size());
    const qint64 in_joined = Last_Xref_Line(joined);
    if (in_joined >= 0)
        d_xref = std::max(d_xref, tail_start + in_joined + 1);
    const qint64 in_bytes = Last_Xref_Line(bytes);
    if (in_bytes >= 0)
        d_xref = std::max(d_xref, d_size + in_bytes + 1);
    d_size += length;
    if (bytes.size() >= tail_size)
        d_tail = std::string(bytes.substr(bytes.size() - tail_size));
    else
        d_tail = (d_tail + std::string(bytes)).substr(std::max(d_tail.size() + bytes.size(), tail_size) - tail_size);
}

// An offset that is no number counts as none.
QString TPdfTrailerCheck::Failure() const
{
    const std::string_view tail = Trimmed(d_tail);
    const std::size_t keyword = tail.rfind(Startxref_Keyword);
    bool is_number = false;
    qint64 offset = 0;
    if (keyword != std::string_view::npos && tail.size() >= keyword + Startxref_Keyword.size() + File_End.size()
        && tail.substr(tail.size() - File_End.size()) == File_End) {
        const std::size_t digits = keyword + Startxref_Keyword.size();
        offset = Latin1(Trimmed(tail.substr(digits, tail.size() - File_End.size() - digits))).toLongLong(&is_number);
    }
    if (!is_number)
        return QCoreApplication::translate("TPdfTrailerCheck",
                                           "it does not end with the place of its cross-reference table");
    if (offset <= 0)
        return QCoreApplication::translate(
                   "TPdfTrailerCheck", "it ends with %1 as the place of its cross-reference table, which no file has")
            .arg(offset);
    if (d_xref < 0)
        return QCoreApplication::translate("TPdfTrailerCheck",
                                           "it ends with %1 as the place of its cross-reference table, but it has none")
            .arg(offset);
    if (offset != d_xref)
        return QCoreApplication::translate(
                   "TPdfTrailerCheck", "it ends with %1 as the place of its cross-reference table, which starts at %2")
            .arg(offset)
            .arg(d_xref);
    return QString();
}
