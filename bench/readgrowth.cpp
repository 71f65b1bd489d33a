/*
 * Writes documents of rising size into d_folder, times the window opening them, and times a bare
 * XML parse of the same blocks as the baseline. Each size gives one entry in the vectors of times,
 * in the order of the passed counts, and Note_Exponents turns those vectors into growth exponents
 * once the loop is done. The counts therefore have to be ascending and different, with at least
 * two of them. Each file is removed before the next size is written.
 */
#include "readgrowth.h"

#include <cmath>

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QStringList>
#include <QXmlStreamReader>

#include "benchchild.h"
#include "benchdocument.h"
#include "benchfailure.h"
#include "benchreport.h"
#include "benchtimer.h"
#include "documentfields.h"
#include "plotboardtest.h"
#include "syntheticinput.h"

namespace {

// Growth exponents up to this count as linear.
constexpr double exponent_goal = 1.1;
// Used for the picture itself and for making the items, so both refer to the same area.
const QSize picture_size(1600, 1200);

// The element's fields read into the item by name.
void Read_Field(QXmlStreamReader& xml, TDataItem& item)
{
    const QStringRef name = xml.name();
    // The text is read for unknown names too, which moves the reader to the field's end element,
    // where the caller's loop goes on. A number that does not parse becomes 0, while a position
    // that does not parse ends in a failure.
    const QString text = xml.readElementText();
    if (name == QLatin1String("Id"))
        item.id = text.toInt();
    else if (name == QLatin1String("Value"))
        item.value = text.toInt();
    else if (name == QLatin1String("Text"))
        item.text = text;
    else if (name == QLatin1String("Border_Type"))
        item.border_type = text.toInt();
    else if (name == QLatin1String("Position"))
        TBenchFailure::Require(Position_From_Text(text, &item.position), QStringLiteral("an item has no position"));
}

// Every Item element's fields into a record of its own.
std::vector<TDataItem> Parse_Items(const QByteArray& block)
{
    std::vector<TDataItem> items;
    QXmlStreamReader xml(block);
    while (xml.readNextStartElement()) {
        // An element of another name is entered, not skipped; this is how the loop gets from the
        // block's root to the items inside it.
        if (xml.name() != QLatin1String("Item"))
            continue;
        // A new record for each element, so a field that is absent keeps its default and not the
        // previous item's value.
        TDataItem item;
        while (xml.readNextStartElement())
            Read_Field(xml, item);
        items.push_back(item);
    }
    // readNextStartElement returns false at an end element and on an error alike, so only this
    // check tells a finished parse from a broken one.
    TBenchFailure::Require(!xml.hasError(), QStringLiteral("the items XML does not parse"));
    return items;
}

void Parse_Items(const std::vector<QByteArray>& blocks)
{
    // Each block is an XML document of its own and gets its own reader; the records are dropped,
    // as only the time counts.
    for (const QByteArray& block : blocks)
        Parse_Items(block);
}

// Solves time_2 / time_1 = (size_2 / size_1)^k for k. Times of 10 and 40 ms at sizes 1000 and 2000
// give log 4 / log 2 = 2. The cast keeps the size ratio from being an integer division, where 1500
// / 1000 would be 1 and its logarithm 0. Times must be above zero and the sizes must differ.
double Exponent(double time_1, double time_2, int size_1, int size_2)
{
    return std::log(time_2 / time_1) / std::log(static_cast<double>(size_2) / size_1);
}

} // namespace

TReadGrowth::TReadGrowth(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const QString& folder,
                         const QString& program)
    : d_driver(driver),
      d_timer(timer),
      d_report(report),
      d_folder(folder),
      d_program(program)
{}

// The document has a page with the picture alone before the page with the
// items, so that showing the items page again comes from a page of its own.
void TReadGrowth::Measure_Items(const std::vector<int>& item_counts)
{
    d_report.Print_Heading(
        QStringLiteral("9. Open (Read_Document) a page of many items on a %1 x %2 picture, and show it "
                       "again (Page_Selection_Changed); baseline: a QXmlStreamReader parse of its items "
                       "XML into the items' fields")
            .arg(picture_size.width())
            .arg(picture_size.height()));
    const QByteArray picture = TBenchDocument::Picture_Png(picture_size);
    std::vector<double> open_times;
    std::vector<double> show_times;
    std::vector<double> parse_times;
    QStringList memory;
    for (const int count : item_counts) {
        // One block per page: the empty one makes the first page, the items the last, which is
        // what page_ids.first() and page_ids.last() rely on below.
        const std::vector<QByteArray> blocks = {
            TBenchDocument::Empty_Items_Block(),
            TBenchDocument::Items_Block(TSyntheticInput::Make_Items(count, picture_size, 9000))};
        const QString file_name =
            TBenchDocument::Write(Path(QStringLiteral("items_%1.plotsheet").arg(count)), blocks, picture);
        open_times.push_back(d_timer.Median_Ms([this, &file_name]() { d_driver.Open(file_name); }));
        // Read after the timed opens, as the ids belong to the document that the last of them left
        // loaded.
        const QList<int> page_ids = d_driver.Page_Ids();
        // The untimed first step leaves the items page, so that the timed step has a real page
        // change to make.
        show_times.push_back(d_timer.Median_Ms([this, &page_ids]() { d_driver.Show_Page(page_ids.first()); },
                                               [this, &page_ids]() { d_driver.Show_Page(page_ids.last()); }));
        // One parse time serves as the baseline of both results, opening and showing again.
        parse_times.push_back(d_timer.Median_Ms([&blocks]() { Parse_Items(blocks); }));
        d_report.Add_Result(QStringLiteral("9 open page, %1 items").arg(count), open_times.back(), parse_times.back(),
                            QStringLiteral("ms"));
        d_report.Add_Result(QStringLiteral("9 show page again, %1 items").arg(count), show_times.back(),
                            parse_times.back(), QStringLiteral("ms"));
        // Needs the file still on disk, so the removal comes after it. The note gives the
        // difference of the two peaks: 40 MB before and 190 MB after opening count as 150 MB.
        const TBenchChild::TPeakMemory peak = TBenchChild::Peak_Memory(d_program, file_name);
        memory << QStringLiteral("%1 MB at %2").arg(peak.after_open_mb - peak.before_open_mb, 0, 'f', 0).arg(count);
        QFile::remove(file_name);
    }
    Note_Exponents(QStringLiteral("9 open page"), item_counts, open_times, parse_times);
    Note_Exponents(QStringLiteral("9 show page again"), item_counts, show_times, parse_times);
    d_report.Add_Note(QStringLiteral("9 peak memory that opening added: %1").arg(memory.join(QStringLiteral(", "))));
}

void TReadGrowth::Measure_Pages(const std::vector<int>& page_counts)
{
    d_report.Print_Heading(
        QStringLiteral("10. Open (Read_Document) a document of many pages without picture or items; "
                       "baseline: a QXmlStreamReader parse of their items XML into the items' fields"));
    std::vector<double> open_times;
    std::vector<double> parse_times;
    for (const int count : page_counts) {
        // The copies of the block share one buffer, as QByteArray is implicitly shared, so many
        // pages cost little memory here.
        const std::vector<QByteArray> blocks(static_cast<std::size_t>(count), TBenchDocument::Empty_Items_Block());
        const QString file_name =
            TBenchDocument::Write(Path(QStringLiteral("pages_%1.plotsheet").arg(count)), blocks, QByteArray());
        open_times.push_back(d_timer.Median_Ms([this, &file_name]() { d_driver.Open(file_name); }));
        // A read that stopped early would look fast; the page count rules that out before the time
        // is reported.
        TBenchFailure::Require(d_driver.Page_Ids().size() == count, QStringLiteral("not every page was read"));
        parse_times.push_back(d_timer.Median_Ms([&blocks]() { Parse_Items(blocks); }));
        d_report.Add_Result(QStringLiteral("10 open %1 pages").arg(count), open_times.back(), parse_times.back(),
                            QStringLiteral("ms"));
        QFile::remove(file_name);
    }
    Note_Exponents(QStringLiteral("10 open pages"), page_counts, open_times, parse_times);
}

QString TReadGrowth::Path(const QString& name) const
{
    return d_folder + QLatin1Char('/') + name;
}

// The exponent k of time ~ size^k between neighbouring sizes and over the
// whole range; 1 is proportional growth, 2 quadratic. The verdict is the
// step between the two largest sizes, where fixed costs weigh least and a
// cost that grows faster than the size shows most.
void TReadGrowth::Note_Exponents(const QString& flow, const std::vector<int>& sizes, const std::vector<double>& times,
                                 const std::vector<double>& baseline_times)
{
    QStringList steps;
    // Starts at 1 because each step looks back at its predecessor: three sizes give two steps.
    for (std::size_t index = 1; index < sizes.size(); ++index) {
        steps << QStringLiteral("%1 (baseline %2) from %3 to %4")
                     .arg(Exponent(times[index - 1], times[index], sizes[index - 1], sizes[index]), 0, 'f', 2)
                     .arg(Exponent(baseline_times[index - 1], baseline_times[index], sizes[index - 1], sizes[index]), 0,
                          'f', 2)
                     .arg(sizes[index - 1])
                     .arg(sizes[index]);
    }
    // With fewer than two sizes there is no entry before the last, and last - 1 would wrap around.
    const std::size_t last = sizes.size() - 1;
    const double overall = Exponent(times.front(), times.back(), sizes.front(), sizes.back());
    const double largest = Exponent(times[last - 1], times[last], sizes[last - 1], sizes[last]);
    // The verdict compares the unrounded exponent, while the text shows two decimals: 1.104 is
    // printed as 1.10 and still counts as above 1.1.
    d_report.Add_Note(QStringLiteral("%1 growth exponent %2; overall %3; between the two largest sizes %4: %5")
                          .arg(flow, steps.join(QStringLiteral(", ")))
                          .arg(overall, 0, 'f', 2)
                          .arg(largest, 0, 'f', 2)
                          .arg(largest <= exponent_goal ? QStringLiteral("at most %1, linear").arg(exponent_goal)
                                                        : QStringLiteral("above %1").arg(exponent_goal)));
}
