// The punch list in the PDF report, read back with pdftotext: the legend's
// columns of category, status and responsible with their headings, the
// report of the items the filter shows and the one with a summary page, and
// the report's own words in the window's language.
#include <memory>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "itemfixture.h"
#include "pdfexport.h"
#include "progress.h"
#include "translations.h"

// Fills a document with numbered findings, exports it as a PDF with the legend below the pictures,
// and checks the text that pdftotext reads back. init() gives each test and each data row a fresh
// folder and an empty document. Add_Page() or Add_Punch_List() must fill that document before
// Export() writes report.pdf into the folder, and Page_Texts() reads the same file afterwards.
// Where spacing doesn't matter, the tests squeeze the text first, so a legend row is looked for as
// one word such as CrackedtileTilingOpenMeyer.
class TPunchListReportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void Test_Report_Holds_The_Items_And_Pages_Its_Choice_Names_data();
    void Test_Report_Holds_The_Items_And_Pages_Its_Choice_Names();
    void Test_Summary_Page_Follows_The_Cover_Page();
    void Test_Long_Column_Texts_Wrap_And_Appear_Whole();
    void Test_Line_Breaks_Of_A_Text_Stay_In_The_Legend();
    void Test_Filter_That_Shows_No_Item_Writes_No_Report();
    void Test_German_Report_Speaks_German();

private:
    void Add_Page(const std::vector<TDataItem>& items);
    void Add_Punch_List(bool with_fields);
    TExportResult Export(const TPdfOptions& options);
    QStringList Page_Texts() const;

    // Replaced by init(); a QTemporaryDir deletes its folder when it is destroyed, so no report of
    // an earlier row can be read by mistake.
    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TDocument> d_document;
};

namespace {

TDataItem Finding(int value, const QString& text, const QString& category, const QString& status,
                  const QString& responsible)
{
    // The value also sets the place: items 1, 2 and 3 lie at x = 40, 80 and 120, side by side in
    // the 400 x 300 picture that Add_Page() makes.
    TDataItem item = Make_Item(value, value, text, Border_Ellipse, QPointF(40 * value, 60));
    item.category = category;
    item.status = status;
    item.responsible = responsible;
    return item;
}

// The text without its spaces and line breaks, so that words of a table's
// row read together however pdftotext spaces them.
QString Squeezed(const QString& text)
{
    // Works on a copy, because remove() changes the string it is called on.
    return QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

TPdfOptions Legend_Options(TPdfItems items, const TItemFilter& filter = TItemFilter())
{
    TPdfOptions options;
    options.legend = TPdfLegend::Below_Picture;
    options.items = items;
    options.filter = filter;
    return options;
}

} // namespace

void TPunchListReportTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
    d_document = std::make_unique<TDocument>();
}

void TPunchListReportTest::Add_Page(const std::vector<TDataItem>& items)
{
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    image.fill(QColor(60, 120, 160));
    const int page_id = d_document->Data().Add_Page(image);
    for (const TDataItem& item : items)
        Add_Item_To_Page(d_document->Data(), page_id, item);
}

// Three pages: two findings still to fix beside a done one, a verified one
// alone, and one without any field.
void TPunchListReportTest::Add_Punch_List(bool with_fields)
{
    // Without fields the items keep their texts and numbers but lose category, status and
    // responsible, so both kinds of list differ in nothing else.
    const auto finding = [&](int value, const QString& text, const char* category, const char* status,
                             const char* responsible) {
        return with_fields ? Finding(value, text, QString::fromUtf8(category), QString::fromUtf8(status),
                                     QString::fromUtf8(responsible))
                           : Finding(value, text, QString(), QString(), QString());
    };
    // The tile's empty status is expected to read as Open in the report. The numbers start again
    // at 1 on each page.
    Add_Page({finding(1, QStringLiteral("Cracked tile"), "Tiling", "", "Meyer"),
              finding(2, QStringLiteral("Loose socket"), "Electrical", "done", ""),
              finding(3, QStringLiteral("Dripping tap"), "Plumbing", "in_progress", "Okafor")});
    Add_Page({finding(1, QStringLiteral("Scratched door"), "Paint", "verified", "Meyer")});
    // The sill shares Paint with the door and the empty status with the tile, which is where the
    // summary's Paint2 and Open2 come from.
    Add_Page({finding(1, QStringLiteral("Window sill"), "Paint", "", "")});
}

TExportResult TPunchListReportTest::Export(const TPdfOptions& options)
{
    TQuietProgress progress;
    // The name report.pdf is fixed, since Page_Texts() and the test of the empty filter look for
    // it. All pages are handed over; leaving some out is up to the options' filter.
    return TPdfExport(*d_document, TMarkerStyle(), options, QString())
        .Run(d_folder->filePath(QStringLiteral("report.pdf")), d_document->Data().Get_Page_Ids(), progress);
}

QStringList TPunchListReportTest::Page_Texts() const
{
    QProcess process;
    // The "-" sends the text to standard output, and -layout keeps the cells of a table row on one
    // line, which the squeezed row words depend on.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), d_folder->filePath(QStringLiteral("report.pdf")), QStringLiteral("-")});
    process.waitForFinished(60000);
    // pdftotext ends each page with a form feed, so three pages give four pieces, the last of them
    // empty. Dropping that piece makes the list's size the page count. If the program writes
    // nothing, the one empty piece is dropped too and the list is empty.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

void TPunchListReportTest::Test_Report_Holds_The_Items_And_Pages_Its_Choice_Names_data()
{
    // The enum values travel through the table as int, and the test casts them back when it builds
    // the options.
    QTest::addColumn<bool>("with_fields");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status_choice");
    QTest::addColumn<int>("page_count");
    // Each word squeezed as Squeezed() reads the text: a table's row reads
    // as one word.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Although an empty status would read as Open, the legend shows no status or heading when no
    // item on any page uses the fields.
    QTest::newRow("all, no item uses the fields: today's legend")
        << false << int(TPdfItems::All) << QString() << int(TStatusChoice::All) << 3
        << QStringList{"Crackedtile", "Scratcheddoor", "Windowsill"}
        << QStringList{"Category", "Status", "Responsible", "Open", "Summary"};
    // The headings are expected in the same order as the cells: item, category, status,
    // responsible.
    QTest::newRow("all, the fields in columns under headings")
        << true << int(TPdfItems::All) << QString() << int(TStatusChoice::All) << 3
        << QStringList{"ItemCategoryStatusResponsible", "CrackedtileTilingOpenMeyer", "LoosesocketElectricalDone",
                       "DrippingtapPlumbingInProgressOkafor", "ScratcheddoorPaintVerifiedMeyer"}
        << QStringList{"Summary"};
    // The done socket drops out of page one, and page two loses its one item, the verified door,
    // so pages one and three remain.
    QTest::newRow("as filtered, not done: the verified page left out")
        << true << int(TPdfItems::As_Filtered) << QString() << int(TStatusChoice::Not_Done) << 2
        << QStringList{"Crackedtile", "Drippingtap", "Windowsill"}
        << QStringList{"Loosesocket", "Scratcheddoor", "Verified"};
    // The query finds Meyer in spite of the capital letter. It matches the tile on page one and
    // the door on page two; the footer counts the two pages written, not the document's three.
    QTest::newRow("as filtered, a query in the responsible")
        << true << int(TPdfItems::As_Filtered) << QStringLiteral("meyer") << int(TStatusChoice::All) << 2
        << QStringList{"CrackedtileTilingOpenMeyer", "Scratcheddoor", "Page1of2"}
        << QStringList{"Loosesocket", "Drippingtap", "Windowsill"};
    // The query and the status choice are set to show that this kind of report ignores them: the
    // socket and the sill don't match "meyer" and still appear. Four pages are the summary and the
    // three of the document. The five items add up both ways: 2 + 1 + 1 + 1 by status and 1 + 2 +
    // 1 + 1 by category. As each has a category, no line for items without one may appear.
    QTest::newRow("summary page, then every page")
        << true << int(TPdfItems::Summary_Page) << QStringLiteral("meyer") << int(TStatusChoice::Done) << 4
        << QStringList{"Summary",   "StatusItems", "Open2",         "InProgress1", "Done1",
                       "Verified1", "Total5",      "CategoryItems", "Electrical1", "Paint2",
                       "Plumbing1", "Tiling1",     "Page1of4",      "Loosesocket", "Windowsill"}
        << QStringList{"NoCategory"};
}

// The words are looked for on every page; the summary page is the first,
// with the counts and without the pages' items.
void TPunchListReportTest::Test_Report_Holds_The_Items_And_Pages_Its_Choice_Names()
{
    QFETCH(bool, with_fields);
    QFETCH(int, items);
    QFETCH(QString, query);
    QFETCH(int, status_choice);
    QFETCH(int, page_count);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    Add_Punch_List(with_fields);
    const TExportResult result =
        Export(Legend_Options(TPdfItems(items), TItemFilter(query, TStatusChoice(status_choice))));
    QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join(QChar('\n'))));
    // pages_written counts the document's pages without the summary, so the summary row's 4 PDF
    // pages go with 3 written.
    QCOMPARE(result.pages_written, page_count - (items == int(TPdfItems::Summary_Page) ? 1 : 0));
    const QStringList pages = Page_Texts();
    // Must hold before pages.first() below, which needs a list that isn't empty.
    QCOMPARE(pages.size(), page_count);
    const QString all = Squeezed(pages.join(QString()));
    const QString first = Squeezed(pages.first());
    for (const QString& word : present)
        QVERIFY2(all.contains(word), qPrintable(word));
    for (const QString& word : absent)
        QVERIFY2(!all.contains(word), qPrintable(word));
    // Checks both directions: a summary that was asked for comes first, and other reports don't
    // start with one.
    QCOMPARE(first.startsWith(QStringLiteral("Summary")), items == int(TPdfItems::Summary_Page));
    if (items == int(TPdfItems::Summary_Page))
        QVERIFY(first.contains(QStringLiteral("Total5")) && !first.contains(QStringLiteral("Crackedtile")));
}

void TPunchListReportTest::Test_Summary_Page_Follows_The_Cover_Page()
{
    Add_Punch_List(true);
    TPdfOptions options = Legend_Options(TPdfItems::Summary_Page);
    options.frame.cover.shown = true;
    options.frame.cover.title = QStringLiteral("Handover inspection");
    QVERIFY(Export(options).failures.isEmpty());
    const QStringList pages = Page_Texts();
    // Cover, summary and the document's three pages. The footer numbers count the cover as well,
    // so the summary is page 2 of 5.
    QCOMPARE(pages.size(), 5);
    QVERIFY(Squeezed(pages.at(0)).startsWith(QStringLiteral("Handoverinspection")));
    QVERIFY(Squeezed(pages.at(1)).startsWith(QStringLiteral("Summary")));
    QVERIFY(Squeezed(pages.at(1)).contains(QStringLiteral("Page2of5")));
    QVERIFY(Squeezed(pages.at(2)).contains(QStringLiteral("CrackedtileTilingOpenMeyer")));
    QVERIFY(Squeezed(pages.at(4)).contains(QStringLiteral("Page5of5")));
}

// A name and a category longer than their columns take more lines of the
// row, word by word, and the row after still follows.
void TPunchListReportTest::Test_Long_Column_Texts_Wrap_And_Appear_Whole()
{
    // The words are trade00 to trade39, padded to two digits so that none is part of another; an
    // unpadded trade1 would also be counted inside trade10.
    QStringList words;
    for (int index = 0; index < 40; ++index)
        words << QStringLiteral("trade%1").arg(index, 2, 10, QChar('0'));
    const QString long_text = words.join(QChar(' '));
    // The long text stands in both the category and the responsible of the first item, so each
    // word must be found exactly twice. A word lost or cut off in either column changes the count.
    Add_Page({Finding(1, QStringLiteral("Cracked tile"), long_text, QString(), QStringLiteral("Meyer ") + long_text),
              Finding(2, QStringLiteral("Loose socket"), QStringLiteral("Electrical"), QString(), QString())});
    QVERIFY(Export(Legend_Options(TPdfItems::All)).failures.isEmpty());
    const QString all = Squeezed(Page_Texts().join(QString()));
    for (const QString& word : words)
        QCOMPARE(all.count(word), 2);
    // The first trade39 ends a wrapped cell of row one. If the second row were missing, its index
    // would be -1 and the comparison would fail.
    QVERIFY(all.indexOf(QStringLiteral("trade39")) < all.indexOf(QStringLiteral("Loosesocket")));
}

// Each line of an item's text starts a line of its own in the legend.
void TPunchListReportTest::Test_Line_Breaks_Of_A_Text_Stay_In_The_Legend()
{
    Add_Page({Finding(1, QStringLiteral("Water damage in the kitchen\nurgent: 200 \u20ac"), QString(), QString(),
                      QString())});
    QVERIFY(Export(Legend_Options(TPdfItems::All)).failures.isEmpty());
    // Not squeezed here, because that would remove the very line breaks under test.
    const QStringList lines = Page_Texts().join(QString()).split(QChar('\n'));
    const auto line_of = [&lines](const QString& words) {
        for (int index = 0; index < lines.size(); ++index)
            if (lines.at(index).contains(words))
                return index;
        return -1;
    };
    const int first = line_of(QStringLiteral("Water damage in the kitchen"));
    // Guards the lines.at(first) below against the -1 that line_of() gives for words it can't
    // find.
    QVERIFY(first >= 0);
    // pdftotext may put a blank line between lines of the report's text.
    const int second = line_of(QStringLiteral("urgent: 200 \u20ac"));
    // Also fails when the second line is missing, since -1 is never greater than first. The 2
    // leaves room for one blank line between them.
    QVERIFY(second > first && second <= first + 2);
    QVERIFY(!lines.at(first).contains(QStringLiteral("urgent")));
}

void TPunchListReportTest::Test_Filter_That_Shows_No_Item_Writes_No_Report()
{
    Add_Punch_List(true);
    const TExportResult result =
        Export(Legend_Options(TPdfItems::As_Filtered, TItemFilter(QStringLiteral("no such"), TStatusChoice::All)));
    // A filter without a match is reported as one failure for the whole export, not one for each
    // of the three pages.
    QCOMPARE(result.pages_written, 0);
    QCOMPARE(result.failures.size(), 1);
    QVERIFY(result.failures.first().contains(QStringLiteral("filter")));
    // The folder is new for this test, so a file here could come from no other export.
    QVERIFY(!QFile::exists(d_folder->filePath(QStringLiteral("report.pdf"))));
}

// The footer, the legend's headings and statuses and the summary's words
// come in German with the program's German translation.
void TPunchListReportTest::Test_German_Report_Speaks_German()
{
    // Made before the export, so the translation is in place while the report is written, and kept
    // until the test ends.
    const TTranslations german(QStringLiteral("de"));
    Add_Punch_List(true);
    QVERIFY(Export(Legend_Options(TPdfItems::Summary_Page)).failures.isEmpty());
    const QStringList pages = Page_Texts();
    QCOMPARE(pages.size(), 4);
    const QString all = Squeezed(pages.join(QString()));
    // The program's own words change, but what the user typed stays: the tile's row keeps Tiling
    // and Meyer around the translated status Offen. fromUtf8() is needed for the umlaut in the
    // last word.
    for (const char* word : {"Zusammenfassung", "Seite1von4", "Seite4von4", "ElementKategorieStatusVerantwortlich",
                             "CrackedtileTilingOffenMeyer", "Gesamt5", "ScratcheddoorPaintGeprüftMeyer"})
        QVERIFY2(all.contains(QString::fromUtf8(word)), word);
    QVERIFY(!all.contains(QStringLiteral("Page1of4")));
}

// QtTest pairs a slot with the one of the same name ending in _data and runs init() before each of
// its rows.
QTEST_MAIN(TPunchListReportTest)
#include "tst_punchlistreport.moc"
