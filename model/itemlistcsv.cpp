#include "itemlistcsv.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QLocale>
#include <QStringList>

#include "itemstatus.h"

namespace {

// Spreadsheet programs take a UTF-8 file for one in the local code page
// unless it starts with the byte order mark.
const char Byte_Order_Mark[] = "\xEF\xBB\xBF";

const QStringList Header = {QStringLiteral("Page"),        QStringLiteral("Page Name"), QStringLiteral("Value"),
                            QStringLiteral("Text"),        QStringLiteral("Outline"),   QStringLiteral("X"),
                            QStringLiteral("Y"),           QStringLiteral("Status"),    QStringLiteral("Category"),
                            QStringLiteral("Responsible"), QStringLiteral("Pointer X"), QStringLiteral("Pointer Y"),
                            QStringLiteral("Taken"),       QStringLiteral("Latitude"),  QStringLiteral("Longitude")};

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

// Time, latitude and longitude, each empty where unknown.
QStringList Photo_Fields(const TPictureInfo& info)
{
    const QString taken = info.taken.isValid() ? info.taken.toString(Qt::ISODate) : QString();
    if (!info.place)
        return {taken, QString(), QString()};
    return {taken, Coordinate(info.place->latitude), Coordinate(info.place->longitude)};
}

// A status word this program does not know is listed as the file has it.
QString Status_Text(const TDataItem& item)
{
    const TItemStatus status = Status_Of(item);
    if (status == TItemStatus::Open && !item.status.isEmpty())
        return Guarded_Text(item.status);
    return Status_Name(status);
}

QStringList Item_Fields(const QString& page_number, const QString& page_name, const TDataItem& item)
{
    return {page_number,
            Guarded_Text(page_name),
            QString::number(item.value),
            Guarded_Text(item.text),
            Outline_Name(item.border_type),
            Coordinate(item.position.x()),
            Coordinate(item.position.y()),
            Status_Text(item),
            Guarded_Text(item.category),
            Guarded_Text(item.responsible),
            item.pointer ? Coordinate(item.pointer->x()) : QString(),
            item.pointer ? Coordinate(item.pointer->y()) : QString()};
}

} // namespace

QByteArray Item_List_Csv(const std::vector<TItemListPage>& pages)
{
    QString text = Csv_Row(Header);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const TItemListPage& page = pages[index];
        const QString page_number = QString::number(index + 1);
        const QStringList photo_fields = Photo_Fields(page.picture_info);
        for (const TDataItem& item : Items_In_Value_Order(page.items))
            text += Csv_Row(Item_Fields(page_number, page.name, item) + photo_fields);
    }
    return QByteArray(Byte_Order_Mark) + text.toUtf8();
}
