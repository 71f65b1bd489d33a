#include "itemlistcsv.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QLocale>
#include <QStringList>

namespace {

// Spreadsheet programs take a UTF-8 file for one in the local code page
// unless it starts with the byte order mark.
const char Byte_Order_Mark[] = "\xEF\xBB\xBF";

const QStringList Header = {QStringLiteral("Page"), QStringLiteral("Page Name"), QStringLiteral("Value"),
                            QStringLiteral("Text"), QStringLiteral("Outline"),   QStringLiteral("X"),
                            QStringLiteral("Y")};

// A field with a separator, a quote or a line break is quoted, its quotes
// doubled; every other field stays as it is.
QString Csv_Field(const QString& text)
{
    const bool needs_quotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                              || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needs_quotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A spreadsheet program runs a field that starts with one of these as a
// formula; a leading quote makes it show the text as typed.
QString Guarded_Text(const QString& text)
{
    static const QString formula_starts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formula_starts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QString Csv_Row(const QStringList& fields)
{
    QStringList row;
    for (const QString& field : fields)
        row << Csv_Field(field);
    return row.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

// An outline type the painter does not know draws no outline, and is listed
// as what the marker shows.
QString Outline_Name(int border_type)
{
    switch (border_type) {
    case Border_Square:
        return QStringLiteral("Square");
    case Border_Ellipse:
        return QStringLiteral("Ellipse");
    case Border_Triangle:
        return QStringLiteral("House");
    case Border_Diamond:
        return QStringLiteral("Diamond");
    default:
        return QStringLiteral("None");
    }
}

// The shortest form that reads back as the same double.
QString Coordinate(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QByteArray Item_List_Csv(const std::vector<TItemListPage>& pages)
{
    QString text = Csv_Row(Header);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const TItemListPage& page = pages[index];
        const QString page_number = QString::number(index + 1);
        for (const TDataItem& item : Items_In_Value_Order(page.items))
            text +=
                Csv_Row({page_number, Guarded_Text(page.name), QString::number(item.value), Guarded_Text(item.text),
                         Outline_Name(item.border_type), Coordinate(item.position.x()), Coordinate(item.position.y())});
    }
    return QByteArray(Byte_Order_Mark) + text.toUtf8();
}
