/*
 * Exports small generated documents to PDF and judges the result by reading the written file back
 * through command-line tools whose text output is parsed here. Before each test a fresh folder, an
 * empty document and an empty list of page ids are set up. The first group of tests fills these
 * and runs the exporter directly. The second builds a window with a document of its own and runs
 * its export command, queueing the answers to the dialogs beforehand because the command returns
 * after they are closed. Helpers turn tool output into sizes, words, picture lists and rendered
 * pixels, which the tests compare.
 */
#include <memory>

#include <QAction>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "displaywidget.h"
#include "document.h"
#include "exportcommands.h"
#include "filesizelimit.h"
#include "itemfilterbar.h"
#include "labelwidget.h"
#include "markerpainter.h"
#include "pagewidget.h"
#include "pdfexport.h"
#include "pdflayout.h"
#include "plotboard.h"
#include "progress.h"
#include "progresscancel.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// The PDF report, checked on the written file with the poppler tools and
// qpdf: the export run on a document without a window, and the Export PDF
// command, which asks for the header lines and the file, takes the settings
// panel's choices, exports the document's pages and says what it did,
// leaving the shown page as it was.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of its
    // table, so no row sees the folder, document or window of the row before.
    void init();
    void cleanup();

    // Qt Test finds a table by name: the slot ending in _data fills the rows for the slot of the
    // same name without it. Renaming one of a pair without the other leaves the test without its
    // rows.
    void Test_Report_Has_A_Page_Per_Document_Page_In_The_Given_Order_data();
    void Test_Report_Has_A_Page_Per_Document_Page_In_The_Given_Order();
    void Test_Report_Without_Pages_Writes_Nothing();
    void Test_Unwritable_File_Is_Reported_And_Leaves_No_File_data();
    void Test_Unwritable_File_Is_Reported_And_Leaves_No_File();
    void Test_Failed_Export_Keeps_The_Earlier_Report();
    void Test_Cancelled_Export_Leaves_No_File_data();
    void Test_Cancelled_Export_Leaves_No_File();
    void Test_Document_Information_Names_The_Report_data();
    void Test_Document_Information_Names_The_Report();
    void Test_Report_Frame_Reaches_Every_Page_data();
    void Test_Report_Frame_Reaches_Every_Page();
    void Test_Automatic_Orientation_Follows_Each_Picture();
    void Test_Page_Titles_Name_Each_Page();
    void Test_Long_Page_Title_Wraps_Then_Ends_Elided_data();
    void Test_Long_Page_Title_Wraps_Then_Ends_Elided();
    void Test_Legend_Lists_Every_Item_And_Runs_On_data();
    void Test_Legend_Lists_Every_Item_And_Runs_On();
    void Test_Long_Legend_Texts_Appear_Whole_data();
    void Test_Long_Legend_Texts_Appear_Whole();
    void Test_Compact_Pictures_Are_Jpeg_Under_Drawn_Markers();
    void Test_Small_Picture_Is_Stored_At_Its_Own_Pixels_In_Its_Place_data();
    void Test_Small_Picture_Is_Stored_At_Its_Own_Pixels_In_Its_Place();
    void Test_Lossless_Report_Past_2_GiB_Is_Refused_Before_Writing();
    void Test_Captions_Reach_The_Report_data();
    void Test_Captions_Reach_The_Report();

    void Test_Export_Command_Writes_The_Report_data();
    void Test_Export_Command_Writes_The_Report();
    void Test_Panel_Choices_Reach_The_Report();
    void Test_Report_Of_Filtered_Items_Takes_The_Item_Lists_Filter();
    void Test_Rejected_Header_Dialog_Writes_Nothing();
    void Test_Accepted_Header_Is_The_Documents_Though_The_File_Dialog_Is_Cancelled();
    void Test_Failed_Export_Shows_Why_And_Leaves_The_Shown_Page();
    void Test_Cancelled_Export_Says_So_And_Leaves_The_Shown_Page();
    void Test_Export_Without_Active_Page_Leaves_The_Placeholder();

private:
    // The helpers stay out of the private slots section, because Qt Test runs the private slots
    // that take no arguments as tests.
    int Add_Page(const QSize& size);
    // The data is passed in, so that the same page can be made in d_document or in a window's own
    // document. The id is appended to d_page_ids either way.
    int Add_Photo_Page(TData& data, const QSize& size, int item_count);
    void Add_Item(int page_id, int item_id, const QPointF& position);
    void Add_Three_Pages_Given_2_1_3();
    TExportResult Run_Export(const QString& file, const TPdfOptions& options,
                             const TMarkerStyle& style = TMarkerStyle(), const QString& document_file = QString());
    // Gives the path of the written report, or an empty string if the export reported a failure,
    // so callers check isEmpty() before reading the file.
    QString Export(const QString& name, const TPdfOptions& options);
    void Make_Window_With_Three_Pages();
    void Prepare_Export_Command();
    int Marker_Count() const;
    QString Pdf_Path() const;

    // The document of the tests that run the exporter directly. The window tests leave it empty
    // and use the document inside d_window.
    std::unique_ptr<TDocument> d_document;
    // The pages in the order they are given to the export.
    QList<int> d_page_ids;
};

namespace {

// One line of the table that pdfimages -list prints. Pages count from 1, and size is in the pixels
// the file stores, not in those the page shows.
struct TPdfImage
{
    int page = 0;
    QSize size;
    // "jpeg" for a JPEG stream and "image" for a picture stored as plain pixels, which is how the
    // tests tell compact from lossless.
    QString encoding;
    // The stored pixels per inch of paper. It falls below the report's resolution when a small
    // picture is stretched over a larger place.
    int x_ppi = 0;
};

// Runs a tool to its end and returns what it wrote to standard output. Messages on standard error
// are not returned, so a tool that complains shows up as missing text in the caller's checks. A
// crashed tool sets exit_code to -1.
QString Run(const QString& program, const QStringList& arguments, int* exit_code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // The wait, in milliseconds, lets the tool finish before its output and exit code are read.
    process.waitForFinished(60000);
    if (exit_code != nullptr)
        *exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Picks one "field: value" line out of pdfinfo's listing. The colon must follow the name directly,
// so "Pages" does not match the "Page size" line. A field that is not listed gives an empty
// string.
QString Pdf_Info(const QString& file, const QString& field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(Run(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

// The size pdfinfo gives for the document without a page range, in points of 1/72 inch. A value
// such as "595.28 x 841.89 pts (A4)" gives 595.28 by 841.89; without a match both sides are 0,
// which fails the size checks.
QSizeF Pdf_Page_Size(const QString& file)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"))
                                              .match(Pdf_Info(file, QStringLiteral("Page size")));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// The text of each page, in page order.
QStringList Pdf_Page_Texts(const QString& file)
{
    // pdftotext ends each page with a form feed, so three pages split into four pieces and the
    // blank last one is dropped below. The -layout option keeps words that stand side by side on
    // the page on one line of text.
    QStringList pages =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Top and bottom are in points and grow down the page, so a word lies above another when its
// bottom is smaller than the other's top.
struct TPdfWord
{
    QString text;
    double top = 0;
    double bottom = 0;
};

// The words of each page and where they are from the page's top, as
// pdftotext finds them.
QList<QList<TPdfWord>> Pdf_Words(const QString& file)
{
    // The pattern depends on the order in which pdftotext writes the attributes. It captures yMin,
    // yMax and the text, which stays as escaped in the HTML; the words the tests look for are
    // plain letters and digits.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QList<TPdfWord>> pages;
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // The piece before the first page tag is the head of the HTML, which mid(1) drops. A page
    // without words still adds an empty list, so index 0 stays page 1.
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        QList<TPdfWord> words;
        for (auto match = word.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            words << TPdfWord{found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()};
        }
        pages << words;
    }
    return pages;
}

// Whether the words of text occur in this order in the text of the pages,
// read with the line breaks and spaces taken out, so that a word broken
// over lines counts as found; the legend's numbers, which stand on lines of
// their own beside a text of several lines, are left out.
bool Has_Words_In_Order(const QStringList& page_texts, const QString& text)
{
    // The lines that hold just a number must go before the white space does: once the line breaks
    // are removed, such a number can no longer be told from digits inside the text.
    const QString all =
        page_texts.join(QString())
            .remove(QRegularExpression(QStringLiteral("^ *\\d+ *$"), QRegularExpression::MultilineOption))
            .remove(QRegularExpression(QStringLiteral("\\s")));
    int from = 0;
    for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        // Each search starts where the last word ended, so a repeated or misplaced word cannot
        // count twice. Other text may stand in between, which lets a legend run over a footer and
        // the heading of the next page.
        from = all.indexOf(word, from);
        if (from < 0)
            return false;
        from += word.size();
    }
    return true;
}

// The page pictures (soft masks left out), in page order.
QList<TPdfImage> Pdf_Images(const QString& file)
{
    QList<TPdfImage> images;
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(QChar('\n'));
    // The first two lines are the column names and the rule below them.
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QChar(' '));
        // Besides "image" the third column can say "smask", the transparency of another picture,
        // which is not counted. The check on the column count also drops the empty piece after the
        // last line break and keeps the at() calls below in range.
        if (columns.size() < 14 || columns.at(2) != QLatin1String("image"))
            continue;
        TPdfImage image;
        image.page = columns.at(0).toInt();
        image.size = QSize(columns.at(3).toInt(), columns.at(4).toInt());
        image.encoding = columns.at(8);
        image.x_ppi = columns.at(12).toInt();
        images << image;
    }
    return images;
}

// The size of each page in points, in page order.
QList<QSizeF> Pdf_Page_Sizes(const QString& file, int page_count)
{
    // Given a page range, pdfinfo prints a "Page 1 size:" line for each page instead of the single
    // "Page size:" line. The list holds the lines that were found, so callers should check its
    // length before indexing it.
    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QString::number(page_count), file});
    QList<QSizeF> sizes;
    const QRegularExpression line(QStringLiteral("^Page\\s+\\d+ size:\\s*([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        sizes << QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}

// A page of the file, from 1, as pdftoppm renders it at the given resolution.
QImage Pdf_Page_Picture(const QString& file, int dots_per_inch, int page = 1)
{
    // With -singlefile pdftoppm adds no page number, so the name is known: report.pdf becomes
    // report.pdf.render.png beside it. A second rendering of the same file replaces the picture,
    // and it adds a file to the folder that a later listing would show.
    const QString prefix = file + QStringLiteral(".render");
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dots_per_inch), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Where the test picture lies on a rendered page: its pixels, the photos'
// blue and green or the plain pages' green, are the only ones with much blue
// or green and little red.
QRect Photo_Rect(const QImage& page)
{
    // Starts as a null rectangle and grows to enclose each matching pixel, so a marker inside the
    // picture leaves no hole in the result. It stays null when nothing matches, for example on a
    // page that could not be rendered.
    QRect found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            // The plain pages' colour 40, 160, 40 passes with red below 70 and green above 90.
            // White paper fails on its red of 255 and black text on its blue and green of 0.
            if (qRed(pixel) < 70 && (qBlue(pixel) >= 90 || qGreen(pixel) >= 90))
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

// Where a page of a report of the default resolution shows its picture, in
// the report's pixels: rendered at that resolution, a picture stored at
// fewer pixels shows at its place all the same.
QRect Shown_Picture(const QString& file, int page)
{
    // The resolution is that of default options, so a report exported at another one would be
    // measured in the wrong pixels. Two reports of the default resolution can be compared pixel
    // for pixel.
    return Photo_Rect(Pdf_Page_Picture(file, TPdfLayout::Dots_Per_Inch(TPdfOptions().resolution), page));
}

// Whether the pixel shows a marker's line or text in the default colour.
bool Is_Marker_Colour(QRgb pixel)
{
    // A tolerance of 12 in each channel lets slight rendering differences pass, while pixels on a
    // marker's edge that are blended further with the background do not count.
    const QColor colour = Default_Label_Color();
    return qAbs(qRed(pixel) - colour.red()) <= 12 && qAbs(qGreen(pixel) - colour.green()) <= 12
           && qAbs(qBlue(pixel) - colour.blue()) <= 12;
}

// The largest difference of a channel between the two renderings within the
// squares of markers of the given side centred on the points of a picture
// of picture_width, which the pages show in photo_rect; only where the
// first shows the marker's colour, when asked.
int Largest_Marker_Difference(const QImage& lossless, const QImage& compact, const QRect& photo_rect, int picture_width,
                              const QList<QPointF>& centres, int side, bool marker_colour_only = false)
{
    // Turns picture pixels into page pixels. A picture 1800 wide shown over 900 page pixels has a
    // scale of 0.5, so a marker of side 40 centred at 100 covers 40 to 60 from the picture's left
    // edge.
    const double scale = double(photo_rect.width()) / picture_width;
    int largest = 0;
    for (const QPointF& centre : centres) {
        const QRectF square((centre.x() - side / 2.0) * scale, (centre.y() - side / 2.0) * scale, side * scale,
                            side * scale);
        // Cutting the square at the picture's edge keeps paper out of the comparison and the
        // coordinates inside the image. A square wholly outside gives an empty rectangle, and the
        // loops below do not run.
        const QRect pixels = square.translated(photo_rect.topLeft()).toRect() & photo_rect;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb a = lossless.pixel(x, y);
                const QRgb b = compact.pixel(x, y);
                // The lossless page alone decides whether a pixel belongs to a marker. If the
                // compact page had to match too, a marker pixel spoiled there would be skipped
                // instead of measured.
                if (marker_colour_only && !Is_Marker_Colour(a))
                    continue;
                // The pixels 10, 20, 30 and 12, 15, 30 differ by 2, 5 and 0, so they count as 5.
                largest = qMax(largest, qMax(qAbs(qRed(a) - qRed(b)),
                                             qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
            }
        }
    }
    return largest;
}

// The paper the printer uses when none is set, in points, portrait.
QSizeF Default_Paper_Size()
{
    // The default paper depends on the machine, A4 on one and Letter on another, so the expected
    // page sizes are asked from the printer instead of being fixed numbers.
    const QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout().pageSize().size(QPageSize::Point);
}

} // namespace

// The flows run on a document of the test's own; the command's tests make
// their window.
void TPlotboardTest::init()
{
    // If the folder cannot be made, the failure in init() stops the test before its body runs.
    QVERIFY(Make_Folder());
    d_document = std::make_unique<TDocument>();
    // One test object serves all the tests, so ids left from the last document would otherwise be
    // looked up in the new one.
    d_page_ids.clear();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
    d_document.reset();
}

int TPlotboardTest::Add_Page(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // This green is one of the colours Photo_Rect() looks for. A colour with red of 70 or more
    // would make the picture invisible to the checks of its place.
    image.fill(QColor(40, 160, 40));
    const int page_id = d_document->Data().Add_Page(image);
    d_page_ids << page_id;
    return page_id;
}

// A noisy photo-like page in blues and greens with numbered items that carry
// texts, last in the order given to the export.
int TPlotboardTest::Add_Photo_Page(TData& data, const QSize& size, int item_count)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same noise on each run, so the file sizes and JPEG differences
    // measured later do not change from run to run.
    QRandomGenerator random(7);
    // Red stays within 0 to 59, green within 80 to 238 and blue within 90 to 238. Nothing
    // overflows a channel, and each pixel meets the limits of Photo_Rect(): red below 70 and blue
    // at least 90.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb(int(random.bounded(60)), 80 + x * 100 / size.width() + int(random.bounded(60)),
                                90 + y * 100 / size.height() + int(random.bounded(50))));
    const int page_id = data.Add_Page(image);
    d_page_ids << page_id;
    for (int index = 0; index < item_count; ++index) {
        // Listed in reverse value order, so that the legend must sort.
        const int value = item_count - index;
        // The steps of 97 and 53 scatter the items, and the remainder keeps them 40 pixels or more
        // from the edges. On a width of 900, item 9 lands at 40 + 873 % 820 = 93. Both sides of
        // the picture must be longer than 80, or the divisor would be zero or negative.
        const QPointF position(40 + (index * 97) % (size.width() - 80), 40 + (index * 53) % (size.height() - 80));
        // The id is built from the page, so items of different pages do not clash: item 3 of page
        // 2 gets 2003. This holds for up to 1000 items a page.
        Add_Item_To_Page(
            data, page_id,
            Make_Item(page_id * 1000 + index, value, QStringLiteral("Valve %1").arg(value), Border_Square, position));
    }
    return page_id;
}

void TPlotboardTest::Add_Item(int page_id, int item_id, const QPointF& position)
{
    // The id serves as the item's value too, and the item has no text.
    Add_Item_To_Page(d_document->Data(), page_id, Make_Item(item_id, item_id, QString(), Border_Ellipse, position));
}

// Page 1 is wide, page 2 tall, page 3 square; they are given as 2, 1, 3.
void TPlotboardTest::Add_Three_Pages_Given_2_1_3()
{
    const int page_1 = Add_Page(QSize(600, 200));
    const int page_2 = Add_Page(QSize(200, 600));
    const int page_3 = Add_Page(QSize(400, 400));
    // Replaces the order in which Add_Page() noted the ids. A report that followed the document's
    // order instead would show the wide picture first. Page 3 has no item, so a page without
    // markers is covered as well.
    d_page_ids = {page_2, page_1, page_3};
    Add_Item(page_1, 11, QPointF(100, 100));
    Add_Item(page_2, 12, QPointF(100, 100));
}

TExportResult TPlotboardTest::Run_Export(const QString& file, const TPdfOptions& options, const TMarkerStyle& style,
                                         const QString& document_file)
{
    TQuietProgress progress;
    // The ids are handed over apart from the document, so d_page_ids alone settles which pages are
    // exported and in what order. This progress is made without a count and does not cancel; the
    // cancelling test makes its own.
    return TPdfExport(*d_document, style, options, document_file).Run(file, d_page_ids, progress);
}

// The name is taken within the test's folder, so one test can write several reports side by side.
// Tests that need more than success or failure call Run_Export() and look at the whole result.
QString TPlotboardTest::Export(const QString& name, const TPdfOptions& options)
{
    const QString file = d_folder->filePath(name);
    return Run_Export(file, options).failures.isEmpty() ? file : QString();
}

// The three pages in a window, page 1 shown with its marker; the window
// exports them in the document's order.
void TPlotboardTest::Make_Window_With_Three_Pages()
{
    // The pages go into the window's own data, and d_document and d_page_ids play no part. No page
    // is shown yet; tests that need one call Show_Page() afterwards.
    d_window = std::make_unique<TPlotboard>();
    TData& data = d_window->d_data;
    for (const QSize& size : {QSize(600, 200), QSize(200, 600), QSize(400, 400)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 160, 40));
        d_window->d_page_widget->Add_Page_Entry(data.Add_Page(image));
    }
    // A new document numbers its pages from 1, so the ids can be written out here and in the tests
    // that show page 1.
    Add_Item_To_Page(data, 1, Make_Item(11, 11, QString(), Border_Ellipse, QPointF(100, 100)));
    Add_Item_To_Page(data, 2, Make_Item(12, 12, QString(), Border_Ellipse, QPointF(100, 100)));
}

// The three pages, unmodified, with the export command enabled and the
// test's folder as the working folder.
void TPlotboardTest::Prepare_Export_Command()
{
    Make_Window_With_Three_Pages();
    // Triggering a disabled action does nothing, and the script's dialogs would then never come
    // up.
    d_window->d_action_export_pdf->setEnabled(true);
    d_window->d_settings.Set_Working_Path(d_folder->path());
    // Comes last, so that a modified document afterwards is the work of the export command and not
    // of this setup.
    d_window->d_session->Mark_Saved();
}

int TPlotboardTest::Marker_Count() const
{
    return static_cast<int>(d_window->d_display_widget->Get_Item_Ids().size());
}

QString TPlotboardTest::Pdf_Path() const
{
    return d_folder->filePath(QStringLiteral("report.pdf"));
}

void TPlotboardTest::Test_Report_Has_A_Page_Per_Document_Page_In_The_Given_Order_data()
{
    // The rows carry enum values as int and the test casts them back: 0 is portrait and 1
    // landscape, and resolutions 1 to 4 run from 96 to 372 DPI as the row names say.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("header_1");
    QTest::addColumn<QString>("header_2");

    QTest::newRow("portrait, 96 DPI, both lines")
        << 0 << 1 << QStringLiteral("Site survey") << QStringLiteral("North wing");
    QTest::newRow("landscape, 180 DPI, no lines") << 1 << 2 << QString() << QString();
    QTest::newRow("portrait, 276 DPI, first line") << 0 << 3 << QStringLiteral("Site survey") << QString();
    QTest::newRow("landscape, 372 DPI, second line") << 1 << 4 << QString() << QStringLiteral("North wing");
}

void TPlotboardTest::Test_Report_Has_A_Page_Per_Document_Page_In_The_Given_Order()
{
    QFETCH(int, orientation);
    QFETCH(int, resolution);
    QFETCH(QString, header_1);
    QFETCH(QString, header_2);

    Add_Three_Pages_Given_2_1_3();
    TPdfOptions options;
    options.orientation = TPdfOrientation(orientation);
    options.resolution = TPdfResolution(resolution);
    options.header_1 = header_1;
    options.header_2 = header_2;
    const TExportResult result = Run_Export(Pdf_Path(), options);
    // Comparing with an empty list, rather than asking whether the list is empty, prints the
    // failure message when the test fails.
    QCOMPARE(result.failures, QStringList());
    QVERIFY(!result.cancelled);
    QCOMPARE(result.pages_written, 3);

    int check_result = -1;
    // qpdf ends with 0 when it finds neither errors nor warnings, so a file that viewers would
    // quietly repair fails here.
    Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf_Path()}, &check_result);
    QCOMPARE(check_result, 0);
    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Pages")), QStringLiteral("3"));

    const QSizeF paper = Default_Paper_Size();
    const QSizeF page_size = Pdf_Page_Size(Pdf_Path());
    // The paper is given in portrait, so landscape swaps its sides. The checks below allow a
    // difference of less than one point for rounding.
    const QSizeF expected_size = orientation == 0 ? paper : paper.transposed();
    QVERIFY2(qAbs(page_size.width() - expected_size.width()) < 1
                 && qAbs(page_size.height() - expected_size.height()) < 1,
             qPrintable(Pdf_Info(Pdf_Path(), QStringLiteral("Page size"))));

    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 3);
    for (int index = 0; index < texts.size(); ++index) {
        const QString& text = texts.at(index);
        QVERIFY2(text.contains(QStringLiteral("Page %1").arg(index + 1)), qPrintable(text));
        // The page must not carry the next page's number either. "Page 1 of 3" contains "Page 1"
        // but not "Page 2".
        QVERIFY2(!text.contains(QStringLiteral("Page %1").arg(index + 2)), qPrintable(text));
        // The client's report names no product unless its footer does.
        QVERIFY2(!text.contains(QStringLiteral("Plotboard")), qPrintable(text));
        // Comparing the two truth values checks both ways: a line that was given is on each page,
        // and one left empty is on none.
        QCOMPARE(text.contains(QStringLiteral("Site survey")), !header_1.isEmpty());
        QCOMPARE(text.contains(QStringLiteral("North wing")), !header_2.isEmpty());
    }

    // The pictures follow the order given: tall, wide, square. Each is
    // smaller than its frame at every resolution, so it is stored at its own
    // pixels, at fewer pixels per inch than the report has, and the PDF
    // scales it onto its frame; without loss, so that the markers' edges
    // stay clean.
    const QList<TPdfImage> images = Pdf_Images(Pdf_Path());
    QCOMPARE(images.size(), 3);
    const QList<QSize> page_sizes{QSize(200, 600), QSize(600, 200), QSize(400, 400)};
    for (int index = 0; index < images.size(); ++index) {
        const TPdfImage& image = images.at(index);
        QCOMPARE(image.page, index + 1);
        QCOMPARE(image.size, page_sizes.at(index));
        // pdfimages rounds to whole numbers, so the picture must be at least a little below the
        // report's resolution: under 94 for a report of 96 DPI.
        QVERIFY2(image.x_ppi < TPdfLayout::Dots_Per_Inch(TPdfResolution(resolution)) - 2,
                 qPrintable(QString::number(image.x_ppi)));
        QCOMPARE(image.encoding, QStringLiteral("image"));
    }
}

void TPlotboardTest::Test_Report_Without_Pages_Writes_Nothing()
{
    Add_Three_Pages_Given_2_1_3();
    // The document keeps its three pages and just the list given to the export is emptied, so it
    // is the list that decides whether there is anything to write.
    d_page_ids.clear();

    const TExportResult result = Run_Export(Pdf_Path(), TPdfOptions());

    QCOMPARE(result.failures, QStringList({"The document has no pages."}));
    QCOMPARE(result.pages_written, 0);
    QVERIFY(!QFile::exists(Pdf_Path()));
}

void TPlotboardTest::Test_Unwritable_File_Is_Reported_And_Leaves_No_File_data()
{
    QTest::addColumn<QString>("file_name");
    // The first three rows fail because of their path and carry -1, while the last has a good path
    // and a limit of 4096 bytes.
    QTest::addColumn<qint64>("file_size_limit");

    // None of these can be written, not even by root.
    QTest::newRow("below a regular file") << QStringLiteral("not a folder/report.pdf") << qint64(-1);
    QTest::newRow("in a missing folder") << QStringLiteral("missing/report.pdf") << qint64(-1);
    QTest::newRow("onto a device") << QStringLiteral("/dev/full") << qint64(-1);
    // A file size limit fails the writes as a full disk does.
    QTest::newRow("over the file size limit") << QStringLiteral("report.pdf") << qint64(4096);
}

void TPlotboardTest::Test_Unwritable_File_Is_Reported_And_Leaves_No_File()
{
    QFETCH(QString, file_name);
    QFETCH(qint64, file_size_limit);

    // An empty regular file takes the place of a folder in the first row's path. It is made for
    // the other rows as well, so that the same single name is expected in the folder at the end of
    // each.
    QFile blocker(d_folder->filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Add_Three_Pages_Given_2_1_3();

    TExportResult result;
    {
        // The block ends the limit's life right after the export, so it does not reach the checks
        // that follow.
        const TFileSizeLimit limit(file_size_limit);
        // QDir::filePath() leaves an absolute name as it is, so "/dev/full" stays the device while
        // the other names fall inside the test's folder.
        result = Run_Export(QDir(d_folder->path()).filePath(file_name), TPdfOptions());
    }

    QCOMPARE(result.failures.size(), 1);
    QVERIFY(!result.failures.first().isEmpty());
    QVERIFY(!result.cancelled);
    QCOMPARE(result.pages_written, 0);
    // Folders are listed too, so an export that made the missing folder, or left a half-written
    // file, would show up here.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"not a folder"}));
    // An export that moves a finished file over its target would turn the device into a regular
    // file.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TPlotboardTest::Test_Failed_Export_Keeps_The_Earlier_Report()
{
    Add_Three_Pages_Given_2_1_3();
    // The text is no PDF, so the byte comparison at the end cannot be satisfied by a newly written
    // report.
    QVERIFY(Write_File(Pdf_Path(), QByteArray("earlier report")));

    TExportResult result;
    {
        const TFileSizeLimit limit(4096);
        result = Run_Export(Pdf_Path(), TPdfOptions());
    }

    QCOMPARE(result.failures.size(), 1);
    QFile report(Pdf_Path());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), QByteArray("earlier report"));
    // The report being the sole file means that what the failed export wrote on its way is gone.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList({"report.pdf"}));
}

void TPlotboardTest::Test_Cancelled_Export_Leaves_No_File_data()
{
    QTest::addColumn<QByteArray>("earlier_report");

    QTest::newRow("new file") << QByteArray();
    QTest::newRow("earlier report kept") << QByteArrayLiteral("earlier report");
}

// Cancelled once the first page is painted.
void TPlotboardTest::Test_Cancelled_Export_Leaves_No_File()
{
    QFETCH(QByteArray, earlier_report);
    Add_Three_Pages_Given_2_1_3();
    if (!earlier_report.isEmpty())
        QVERIFY(Write_File(Pdf_Path(), earlier_report));

    TQuietProgress progress(1);
    // Calls the exporter directly, because Run_Export() makes a progress of its own that does not
    // cancel.
    const TExportResult result =
        TPdfExport(*d_document, TMarkerStyle(), TPdfOptions(), QString()).Run(Pdf_Path(), d_page_ids, progress);

    QVERIFY(result.cancelled);
    QCOMPARE(result.failures, QStringList());
    // The count is of pages in a finished report, so it is 0 although a page had been painted by
    // then.
    QCOMPARE(result.pages_written, 0);
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    const QStringList files = QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, earlier_report.isEmpty() ? QStringList() : QStringList({"report.pdf"}));
    if (!earlier_report.isEmpty()) {
        QFile report(Pdf_Path());
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(), earlier_report);
    }
}

void TPlotboardTest::Test_Document_Information_Names_The_Report_data()
{
    QTest::addColumn<QString>("header_1");
    QTest::addColumn<QString>("document_file");
    QTest::addColumn<QString>("title");

    // Both a header line and a file name are given, which shows that the header line wins. The
    // next rows take one away at a time: the title falls back to the file's name without its
    // folder, then to "Untitled".
    QTest::newRow("first header line") << QStringLiteral("Site survey") << QStringLiteral("/a/site.plotboard")
                                       << QStringLiteral("Site survey");
    QTest::newRow("document file name") << QString() << QStringLiteral("/a/site.plotboard")
                                        << QStringLiteral("site.plotboard");
    QTest::newRow("neither") << QString() << QString() << QStringLiteral("Untitled");
}

void TPlotboardTest::Test_Document_Information_Names_The_Report()
{
    QFETCH(QString, header_1);
    QFETCH(QString, document_file);
    QFETCH(QString, title);

    Add_Three_Pages_Given_2_1_3();
    TPdfOptions options;
    options.header_1 = header_1;
    QCOMPARE(Run_Export(Pdf_Path(), options, TMarkerStyle(), document_file).failures, QStringList());

    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Title")), title);
    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Creator")), QStringLiteral("Plotboard"));
    QVERIFY(!Pdf_Info(Pdf_Path(), QStringLiteral("CreationDate")).isEmpty());
    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 3);
    for (int index = 0; index < texts.size(); ++index)
        QVERIFY2(texts.at(index).contains(QStringLiteral("Page %1 of 3").arg(index + 1)), qPrintable(texts.at(index)));
}

void TPlotboardTest::Test_Report_Frame_Reaches_Every_Page_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<bool>("page_numbers");
    QTest::addColumn<bool>("cover");

    QTest::newRow("a new document's frame") << false << QString() << true << false;
    QTest::newRow("footer text, no page numbers") << false << QStringLiteral("Confidential") << false << false;
    QTest::newRow("logo") << true << QString() << true << false;
    QTest::newRow("cover page") << true << QStringLiteral("Confidential") << true << true;
}

// The footer text and the logo are on every page, the page numbers when
// asked, and a cover page comes first, counted with the others.
void TPlotboardTest::Test_Report_Frame_Reaches_Every_Page()
{
    QFETCH(bool, logo);
    QFETCH(QString, footer);
    QFETCH(bool, page_numbers);
    QFETCH(bool, cover);
    Add_Three_Pages_Given_2_1_3();
    TPdfOptions options;
    options.header_1 = QStringLiteral("Site survey");
    if (logo) {
        // The size 90 by 30 is what the test knows the logo by in the file, as no page picture has
        // it.
        QImage picture(QSize(90, 30), QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 30));
        // The buffer writes the PNG bytes straight into options.frame.logo, so the option holds an
        // encoded picture and not a QImage. Leaving the block closes the buffer before the export
        // reads the bytes.
        QBuffer buffer(&options.frame.logo);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    options.frame.footer = footer;
    options.frame.page_numbers = page_numbers;
    options.frame.cover.shown = cover;
    // The cover's texts are filled in for all rows, also where no cover is asked for, so that
    // those rows prove that the texts stay out of the report.
    options.frame.cover.title = QStringLiteral("Handover inspection");
    options.frame.cover.project = QStringLiteral("North wing");
    options.frame.cover.address = QStringLiteral("1 Main Street\nSpringfield");
    options.frame.cover.inspector = QStringLiteral("Inspector Smith");
    options.frame.cover.date = QStringLiteral("3 January 2027");
    options.frame.cover.text = QStringLiteral("To be done before the handover.");
    QCOMPARE(Run_Export(Pdf_Path(), options).failures, QStringList());

    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    const int page_count = cover ? 4 : 3;
    QCOMPARE(texts.size(), page_count);
    for (int index = 0; index < page_count; ++index) {
        const QString& text = texts.at(index);
        // Without page numbers the text must be missing from all pages. With a cover the three
        // document pages become 2 to 4 of 4.
        QCOMPARE(text.contains(QStringLiteral("Page %1 of %2").arg(index + 1).arg(page_count)), page_numbers);
        QVERIFY2(footer.isEmpty() || text.contains(footer), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Site survey")), qPrintable(text));
        // The labels "Project:", "Inspector:" and "Date:" are added by the report, as the options
        // hold the bare values. "Springfield" is the address's second line, so a line break in the
        // address must not lose the rest.
        for (const QString& field : {QStringLiteral("Handover inspection"), QStringLiteral("Project: North wing"),
                                     QStringLiteral("Springfield"), QStringLiteral("Inspector: Inspector Smith"),
                                     QStringLiteral("Date: 3 January 2027"), QStringLiteral("before the handover")})
            QCOMPARE(text.contains(field), cover && index == 0);
    }
    QList<int> pictures_per_page;
    for (const TPdfImage& image : Pdf_Images(Pdf_Path())) {
        // Fills up with zeros to the picture's page, so a page without pictures is not skipped: a
        // first picture on page 3 would give 0, 0, 1.
        while (pictures_per_page.size() < image.page)
            pictures_per_page << 0;
        ++pictures_per_page[image.page - 1];
        QVERIFY(image.size != QSize(90, 30) || logo);
    }
    // With a logo each document page has two pictures, its own and the logo. The cover has the
    // logo alone, which is right because the one row with a cover has a logo too; its result is 1,
    // 2, 2, 2.
    const QList<int> expected = logo ? QList<int>{2, 2, 2} : QList<int>{1, 1, 1};
    QCOMPARE(pictures_per_page, cover ? QList<int>{1} + expected : expected);
}

void TPlotboardTest::Test_Automatic_Orientation_Follows_Each_Picture()
{
    Add_Three_Pages_Given_2_1_3();
    TPdfOptions options;
    options.orientation = TPdfOrientation(2);
    const QString file = Export(QStringLiteral("report.pdf"), options);
    QVERIFY(!file.isEmpty());

    // Tall, wide and square pictures in the order given.
    const QList<QSizeF> sizes = Pdf_Page_Sizes(file, 3);
    QCOMPARE(sizes.size(), 3);
    const QSizeF paper = Default_Paper_Size();
    // Sizes are rounded to whole points before they are compared. The square picture, which fits
    // both ways equally well, is expected on portrait paper.
    QCOMPARE(sizes.at(0).toSize(), paper.toSize());
    QCOMPARE(sizes.at(1).toSize(), paper.transposed().toSize());
    QCOMPARE(sizes.at(2).toSize(), paper.toSize());
    // Each picture fills the frame of its own page's orientation.
    QCOMPARE(Pdf_Images(file).size(), 3);
    // The paper's height is the width of the landscape page, and 180 / 72 turns points into
    // pixels. On A4 the picture must be wider than 1578 pixels, more than the 1488 of a whole
    // portrait page, so a picture laid out for portrait would fail.
    QVERIFY(Shown_Picture(file, 2).width() > int(paper.height() * 180 / 72 * 0.75));
}

void TPlotboardTest::Test_Page_Titles_Name_Each_Page()
{
    Add_Three_Pages_Given_2_1_3();
    d_document->Rename_Page(2, QStringLiteral("North wing"));
    d_document->Rename_Page(1, QStringLiteral("Boiler room"));
    TPdfOptions options;
    const QString plain = Export(QStringLiteral("plain.pdf"), options);
    // The same options are used again with this one change, so the lower picture in the second
    // report can come from nothing but the title.
    options.page_titles = true;
    const QString titled = Export(QStringLiteral("titled.pdf"), options);
    QVERIFY(!plain.isEmpty() && !titled.isEmpty());

    const QStringList texts = Pdf_Page_Texts(titled);
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts.at(0).contains(QStringLiteral("North wing")), qPrintable(texts.at(0)));
    QVERIFY2(texts.at(1).contains(QStringLiteral("Boiler room")), qPrintable(texts.at(1)));
    QVERIFY(!Pdf_Page_Texts(plain).join(QString()).contains(QStringLiteral("North wing")));
    // The title takes its room from the picture.
    QVERIFY(Shown_Picture(titled, 1).height() < Shown_Picture(plain, 1).height());
}

void TPlotboardTest::Test_Long_Page_Title_Wraps_Then_Ends_Elided_data()
{
    QTest::addColumn<int>("word_count");
    QTest::addColumn<bool>("elided");

    // Twenty words take more than a line of the title band, sixty more than
    // two.
    QTest::newRow("two lines") << 20 << false;
    QTest::newRow("more than two lines") << 60 << true;
}

// The title's words are all there, over two lines, or those of the first
// two lines and "…"; the picture stays below the title.
void TPlotboardTest::Test_Long_Page_Title_Wraps_Then_Ends_Elided()
{
    QFETCH(int, word_count);
    QFETCH(bool, elided);
    QStringList words;
    // The numbers are padded to two digits so that no word is part of another: "room1" would also
    // be found in "room10", and the check for the last word would prove nothing.
    for (int index = 0; index < word_count; ++index)
        words << QStringLiteral("room%1").arg(index, 2, 10, QChar('0'));
    const int page_id = Add_Page(QSize(800, 500));
    d_document->Rename_Page(page_id, words.join(QChar(' ')));
    TPdfOptions options;
    options.page_titles = true;
    const QString file = Export(QStringLiteral("titled.pdf"), options);
    QVERIFY(!file.isEmpty());

    const QStringList texts = Pdf_Page_Texts(file);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(words.first()), qPrintable(texts.first()));
    QCOMPARE(texts.first().contains(words.last()), !elided);
    QCOMPARE(texts.first().contains(QChar(0x2026)), elided);
    const QList<QList<TPdfWord>> pages = Pdf_Words(file);
    double title_bottom = 0;
    // Words on one line share their top, so the number of different tops is the number of lines.
    // Cutting off the fraction keeps tiny differences within a line from counting as a new one.
    QSet<int> line_tops;
    for (const TPdfWord& word : pages.first())
        if (word.text.startsWith(QLatin1String("room"))) {
            title_bottom = qMax(title_bottom, word.bottom);
            line_tops << int(word.top);
        }
    // The title takes two lines in both rows: twenty words do not fit on one, and sixty are cut
    // after the second. The picture's top, in pixels, is then turned into points: 450 pixels are
    // 180 points.
    QCOMPARE(line_tops.size(), 2);
    // In points, a pixel of the default resolution being 0.4 of one.
    QVERIFY(Shown_Picture(file, 1).top() * 72.0 / 180 > title_bottom);
}

void TPlotboardTest::Test_Legend_Lists_Every_Item_And_Runs_On_data()
{
    QTest::addColumn<QSize>("picture_size");
    QTest::addColumn<int>("item_count");
    QTest::addColumn<bool>("runs_on");
    QTest::addColumn<bool>("picture_shrinks");

    // A wide picture leaves room below it on a portrait page, and more once
    // it moves to the top; a tall one must shrink for five rows.
    QTest::newRow("fits below the picture") << QSize(800, 500) << 3 << false << false;
    QTest::newRow("moves up for the rows") << QSize(800, 500) << 14 << false << false;
    QTest::newRow("shrinks for five rows") << QSize(500, 760) << 5 << false << true;
    QTest::newRow("runs on") << QSize(800, 500) << 80 << true << false;
}

void TPlotboardTest::Test_Legend_Lists_Every_Item_And_Runs_On()
{
    QFETCH(QSize, picture_size);
    QFETCH(int, item_count);
    QFETCH(bool, runs_on);
    QFETCH(bool, picture_shrinks);

    Add_Photo_Page(d_document->Data(), picture_size, item_count);
    // A second page with one item shows that the next picture starts on a page of its own after a
    // legend that ran on. It also makes a report of more than two pages the sign of running on.
    Add_Photo_Page(d_document->Data(), QSize(300, 300), 1);
    TPdfOptions options;
    const QString plain = Export(QStringLiteral("plain.pdf"), options);
    options.legend = TPdfLegend(1);
    const QString file = Export(QStringLiteral("legend.pdf"), options);
    QVERIFY(!plain.isEmpty() && !file.isEmpty());

    const QStringList texts = Pdf_Page_Texts(file);
    const int page_count = texts.size();
    QCOMPARE(page_count > 2, runs_on);
    // The last page belongs to the second picture, so all pages before it together hold the first
    // picture's legend, however many it took.
    const QString first_page_legend = texts.mid(0, page_count - 1).join(QChar('\n'));
    for (int value = 1; value <= item_count; ++value) {
        const QString text = QStringLiteral("Valve %1").arg(value);
        // The word boundary keeps "Valve 1" from being found in "Valve 10", which would hide a
        // missing row.
        QVERIFY2(QRegularExpression(text + QStringLiteral("\\b")).match(first_page_legend).hasMatch(),
                 qPrintable(text));
    }
    // Value order: 2 comes before 10 in the first page's legend, which
    // follows the markers' texts on the picture.
    if (item_count >= 10)
        QVERIFY(texts.at(0).lastIndexOf(QStringLiteral("Valve 2\n"))
                < texts.at(0).lastIndexOf(QStringLiteral("Valve 10")));
    for (int index = 0; index < page_count; ++index) {
        QVERIFY(texts.at(index).contains(QStringLiteral("Page %1 of %2").arg(index + 1).arg(page_count)));
        // The heading is expected on the pages between the first picture's page and the last one.
        // With two pages there are none, so it must not appear at all.
        QCOMPARE(texts.at(index).contains(QStringLiteral("(continued)")), index > 0 && index < page_count - 1);
    }
    QVERIFY(texts.last().contains(QStringLiteral("Valve 1")));

    // Both heights are measured at the same resolution, so they compare directly. A legend may
    // leave the picture's height alone or lower it, but not raise it.
    const int plain_height = Shown_Picture(plain, 1).height();
    const int height = Shown_Picture(file, 1).height();
    QCOMPARE(height < plain_height, picture_shrinks);
    QVERIFY(height <= plain_height);
}

void TPlotboardTest::Test_Long_Legend_Texts_Appear_Whole_data()
{
    QTest::addColumn<int>("word_count");
    // How many eight-character pieces are joined into one word: 50 make a word of 400 characters
    // without a space, which can be broken only inside the word.
    QTest::addColumn<int>("word_length");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("runs_on");

    // Words like "note0007", or one word made of such pieces.
    QTest::newRow("several hundred characters, portrait") << 80 << 1 << 0 << false;
    QTest::newRow("several hundred characters, landscape") << 80 << 1 << 1 << false;
    QTest::newRow("a word longer than the text column") << 1 << 50 << 0 << false;
    QTest::newRow("a text longer than a page's whole legend") << 1500 << 1 << 0 << true;
}

// The long text wraps in its row between two short ones; no word of the
// legend reaches the footer.
void TPlotboardTest::Test_Long_Legend_Texts_Appear_Whole()
{
    QFETCH(int, word_count);
    QFETCH(int, word_length);
    QFETCH(int, orientation);
    QFETCH(bool, runs_on);

    QStringList words;
    // The pieces are numbered, so a lost or misplaced one is noticed wherever in the text it
    // happens.
    for (int index = 0; index < word_count * word_length; ++index)
        words << QStringLiteral("note%1").arg(index, 4, 10, QChar('0'));
    QString text;
    // Joins the pieces of a word without a space and puts one between words. The list itself keeps
    // the single pieces, which are looked up later, so a word broken over lines is still checked
    // piece by piece.
    for (int index = 0; index < words.size(); index += word_length)
        text += words.mid(index, word_length).join(QString()) + QChar(' ');
    const int page_id = Add_Page(QSize(800, 500));
    TData& data = d_document->Data();
    Add_Item_To_Page(data, page_id, Make_Item(1, 1, QStringLiteral("Valve"), Border_Square, {50, 50}));
    Add_Item_To_Page(data, page_id, Make_Item(2, 2, text.trimmed(), Border_Square, {90, 50}));
    Add_Item_To_Page(data, page_id, Make_Item(3, 3, QStringLiteral("Pump"), Border_Square, {130, 50}));
    TPdfOptions options;
    options.legend = TPdfLegend(1);
    options.orientation = TPdfOrientation(orientation);
    const QString file = Export(QStringLiteral("legend.pdf"), options);
    QVERIFY(!file.isEmpty());

    const QStringList texts = Pdf_Page_Texts(file);
    QCOMPARE(texts.size() > 1, runs_on);
    // Neither three dots nor the single ellipsis character may appear, so no text was shortened to
    // fit.
    QVERIFY(!texts.join(QString()).contains(QStringLiteral("...")));
    QVERIFY(!texts.join(QString()).contains(QChar(0x2026)));
    QVERIFY(Has_Words_In_Order(texts, QStringLiteral("Valve ") + words.join(QChar(' ')) + QStringLiteral(" Pump")));
    const QList<QList<TPdfWord>> pages = Pdf_Words(file);
    QCOMPARE(pages.size(), texts.size());
    for (const QList<TPdfWord>& page : pages) {
        // The large value means that no footer was found. Each page must have one, or the
        // comparison with its top would pass without checking anything.
        double footer_top = 1e9;
        for (const TPdfWord& word : page)
            if (word.text == QLatin1String("Page"))
                footer_top = word.top;
        QVERIFY(footer_top < 1e9);
        for (const TPdfWord& word : page)
            if (word.text.startsWith(QLatin1String("note")))
                QVERIFY2(word.bottom < footer_top, qPrintable(word.text));
    }
}

// The photo is larger than its place, so that both reports store it at the
// pixels it shows in; the markers are drawn over it alike in both.
void TPlotboardTest::Test_Compact_Pictures_Are_Jpeg_Under_Drawn_Markers()
{
    const int page_id = Add_Photo_Page(d_document->Data(), QSize(1800, 1200), 12);
    TPdfOptions options;
    options.resolution = TPdfResolution(2);
    const QString lossless = Export(QStringLiteral("lossless.pdf"), options);
    options.pictures = TPdfPictures(1);
    const QString compact = Export(QStringLiteral("compact.pdf"), options);
    QVERIFY(!lossless.isEmpty() && !compact.isEmpty());

    const QList<TPdfImage> lossless_images = Pdf_Images(lossless);
    QCOMPARE(lossless_images.size(), 1);
    QCOMPARE(lossless_images.first().encoding, QStringLiteral("image"));
    const QList<TPdfImage> compact_images = Pdf_Images(compact);
    QCOMPARE(compact_images.size(), 1);
    QCOMPARE(compact_images.at(0).encoding, QStringLiteral("jpeg"));
    QCOMPARE(compact_images.at(0).size, lossless_images.first().size);
    // The noise in the photo compresses badly without loss, so JPEG must at least halve the file.
    QVERIFY(QFileInfo(compact).size() < QFileInfo(lossless).size() / 2);

    const int dots_per_inch = TPdfLayout::Dots_Per_Inch(options.resolution);
    const QImage lossless_page = Pdf_Page_Picture(lossless, dots_per_inch);
    const QImage compact_page = Pdf_Page_Picture(compact, dots_per_inch);
    QVERIFY(!lossless_page.isNull());
    QCOMPARE(compact_page.size(), lossless_page.size());
    const QRect photo_rect = Photo_Rect(lossless_page);
    // The renderer may shade one more row and column at the picture's edge.
    QVERIFY(qAbs(photo_rect.width() - lossless_images.first().size.width()) <= 1);
    QVERIFY(qAbs(photo_rect.height() - lossless_images.first().size.height()) <= 1);
    QList<QPointF> centres;
    // The positions are read back from the document instead of being worked out again, so they
    // stay right if Add_Photo_Page() scatters its items differently.
    for (const TDataItem& item : d_document->Data().Get_Page(page_id)->data_items)
        centres << item.position;
    QCOMPARE(centres.size(), 12);
    // Asks the painter for a marker's width in the default style, so the compared squares follow a
    // change of the marker size.
    const int side = TMarkerPainter(TMarkerStyle()).Number_Picture(1, Border_Square).width();
    // The squares also cover bits of the photo, which JPEG changes, so just the pixels in the
    // marker's colour are compared here.
    const int difference =
        Largest_Marker_Difference(lossless_page, compact_page, photo_rect, 1800, centres, side, true);
    // The limit of 8 is used both ways. The markers must stay within it, and the photo around the
    // centre must exceed it, which shows that the measure does notice JPEG's loss.
    QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    // Outside the markers the picture is JPEG's.
    QVERIFY(Largest_Marker_Difference(lossless_page, compact_page, photo_rect, 1800, {QPointF(900, 600)}, 1200) > 8);
}

void TPlotboardTest::Test_Small_Picture_Is_Stored_At_Its_Own_Pixels_In_Its_Place_data()
{
    QTest::addColumn<int>("pictures");

    QTest::newRow("lossless") << int(TPdfPictures::Lossless);
    QTest::newRow("compact") << int(TPdfPictures::Compact);
}

// A small picture and a large one of the same shape, plain green with a
// marker: the large one is stored at the pixels of its place, the small one
// at its own, and both show at the same place. Enlarged, the small one's
// marker shows no dark frame, such as the transparent black around marker
// pixels laid over the picture would leave where a reader blends them.
void TPlotboardTest::Test_Small_Picture_Is_Stored_At_Its_Own_Pixels_In_Its_Place()
{
    QFETCH(int, pictures);
    // Both markers stand at the same relative spot: 100 of 320 and 1000 of 3200 are each 0.3125 of
    // the width, and 100 of 240 equals 1000 of 2400 in the height.
    Add_Item(Add_Page(QSize(320, 240)), 1, QPointF(100, 100));
    Add_Item(Add_Page(QSize(3200, 2400)), 2, QPointF(1000, 1000));
    TPdfOptions options;
    options.pictures = TPdfPictures(pictures);
    const QString file = Export(QStringLiteral("report.pdf"), options);
    QVERIFY(!file.isEmpty());

    const QList<TPdfImage> images = Pdf_Images(file);
    QCOMPARE(images.size(), 2);
    const TPdfImage small = images.first();
    const TPdfImage large = images.last();
    QCOMPARE(small.page, 1);
    QCOMPARE(small.size, QSize(320, 240));
    QCOMPARE(large.page, 2);
    // The large picture has more pixels than its place, so it is scaled down to the report's
    // resolution. The difference of 2 allows for rounding.
    QVERIFY2(qAbs(large.x_ppi - TPdfLayout::Dots_Per_Inch(options.resolution)) <= 2,
             qPrintable(QString::number(large.x_ppi)));
    for (const TPdfImage& image : images)
        QCOMPARE(image.size, image.page == 1 ? small.size : large.size);
    const QImage small_page = Pdf_Page_Picture(file, TPdfLayout::Dots_Per_Inch(options.resolution), 1);
    const QRect small_place = Photo_Rect(small_page);
    const QRect large_place = Shown_Picture(file, 2);
    // The renderer may shade one more row and column at a picture's edge.
    QVERIFY(qAbs(large_place.width() - large.size.width()) <= 1);
    QVERIFY(qAbs(large_place.height() - large.size.height()) <= 1);
    // Compares the two places by their opposite corners. The distance is the sum of both offsets,
    // so a corner may be off by 1 and 1, or by 2 in one direction.
    for (const QPoint& corner :
         {small_place.topLeft() - large_place.topLeft(), small_place.bottomRight() - large_place.bottomRight()})
        QVERIFY2(corner.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(corner.x()).arg(corner.y())));
    int dark_pixels = 0;
    // The margin of 2 leaves out the picture's edge, where the renderer may blend it with the
    // paper. The plain green has a green channel of 160; mixed half and half with black it drops
    // to 80, below the limit of 120.
    for (int y = small_place.top() + 2; y < small_place.bottom() - 2; ++y)
        for (int x = small_place.left() + 2; x < small_place.right() - 2; ++x)
            dark_pixels += qGreen(small_page.pixel(x, y)) < 120;
    QCOMPARE(dark_pixels, 0);
}

// The pages share one picture, which the report would store 160 times, each
// at more than 14 MB; nothing is drawn before the refusal.
void TPlotboardTest::Test_Lossless_Report_Past_2_GiB_Is_Refused_Before_Writing()
{
    // At three bytes a pixel the picture takes 15,210,000 bytes, and 160 of them take
    // 2,433,600,000, more than the 2,147,483,648 of 2 GiB. Fewer pages or a smaller picture could
    // bring the sum under the limit, and the test would write a real report.
    QImage picture(QSize(2600, 1950), QImage::Format_RGB32);
    picture.fill(QColor(40, 160, 40));
    for (int page = 0; page < 160; ++page)
        d_page_ids << d_document->Data().Add_Page(picture);
    QVERIFY(Write_File(Pdf_Path(), QByteArray("earlier report")));
    TPdfOptions options;
    // At a lower resolution the picture's place would have fewer pixels than the picture, so less
    // would be stored for each page and the sum could stay under the limit.
    options.resolution = TPdfResolution::Dpi_372;

    const TExportResult result = Run_Export(Pdf_Path(), options);

    QCOMPARE(result.failures.size(), 1);
    // The message has to name the limit and both ways out, the compact pictures and the lower
    // resolution.
    QVERIFY2(result.failures.first().contains(QStringLiteral("more than the 2 GiB a PDF report can have"))
                 && result.failures.first().contains(QStringLiteral("Compact for PDF Pictures"))
                 && result.failures.first().contains(QStringLiteral("a lower PDF Resolution")),
             qPrintable(result.failures.first()));
    QCOMPARE(result.pages_written, 0);
    QFile report(Pdf_Path());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), QByteArray("earlier report"));
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.pdf"}));
}

void TPlotboardTest::Test_Captions_Reach_The_Report_data()
{
    QTest::addColumn<int>("item_label");
    QTest::addColumn<bool>("caption");

    QTest::newRow("number or text") << int(TItemLabel::Number_Or_Text) << false;
    QTest::newRow("number and caption") << int(TItemLabel::Number_And_Caption) << true;
}

// The caption's box, light and slightly see-through over the green picture,
// has a colour that neither the picture, the marker, the white paper nor the
// black text has: it is found on the rendered report or not at all.
void TPlotboardTest::Test_Captions_Reach_The_Report()
{
    QFETCH(int, item_label);
    QFETCH(bool, caption);
    const int page_id = Add_Page(QSize(400, 300));
    Add_Item_To_Page(d_document->Data(), page_id,
                     Make_Item(5, 5, QStringLiteral("Valve"), Border_Square, QPointF(100, 150)));
    TMarkerStyle style;
    style.item_label = TItemLabel(item_label);
    TPdfOptions options;
    // This is 96 DPI, the resolution the page is rendered at below, so the report's pixels and
    // those of the image have the same size.
    options.resolution = TPdfResolution(1);
    QCOMPARE(Run_Export(Pdf_Path(), options, style).failures, QStringList());

    const QString prefix = d_folder->filePath(QStringLiteral("page"));
    int exit_code = -1;
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf_Path(),
         prefix},
        &exit_code);
    // A failed rendering has to be caught here: the row without a caption expects no box pixels,
    // which a missing picture would satisfy.
    QCOMPARE(exit_code, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    int box_pixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            // The picture's green fails on its red of 40, white on its red of 255 and black on all
            // counts. Greys from the smoothed edges of text fail because their green and blue are
            // equal.
            box_pixels +=
                colour.red() > 195 && colour.red() < 240 && colour.green() > 220 && colour.green() - colour.blue() > 15;
        }
    if (caption)
        QVERIFY2(box_pixels > 500, qPrintable(QString::number(box_pixels)));
    else
        QCOMPARE(box_pixels, 0);
}

void TPlotboardTest::Test_Export_Command_Writes_The_Report_data()
{
    QTest::addColumn<QString>("header_1");
    QTest::addColumn<QString>("header_2");
    // Whether the document counts as changed after the export. The other choices of the command
    // are not expected to change it.
    QTest::addColumn<bool>("modified");

    // The header lines are part of the document.
    QTest::newRow("no header lines") << QString() << QString() << false;
    QTest::newRow("first line") << QStringLiteral("Site survey") << QString() << true;
    QTest::newRow("second line") << QString() << QStringLiteral("North wing") << true;
}

void TPlotboardTest::Test_Export_Command_Writes_The_Report()
{
    QFETCH(QString, header_1);
    QFETCH(QString, header_2);
    QFETCH(bool, modified);

    d_window = std::make_unique<TPlotboard>();
    QImage wide(QSize(300, 200), QImage::Format_RGB32);
    wide.fill(Qt::green);
    QImage tall(QSize(200, 300), QImage::Format_RGB32);
    tall.fill(Qt::green);
    const int page_1 = d_window->d_data.Add_Page(wide);
    const int page_2 = d_window->d_data.Add_Page(tall);
    d_window->d_page_widget->Add_Page_Entry(page_1);
    d_window->d_page_widget->Add_Page_Entry(page_2);
    // The second page is shown while the export goes through both, so a view left on the first or
    // the last page drawn in another order would be noticed by its id and its size of 200 by 300.
    d_window->d_session->Show_Page(page_2);
    d_window->d_settings_widget->Set_Pdf_Resolution(TPdfResolution(1));
    d_window->d_action_export_pdf->setEnabled(true);
    // Adding the pages is not meant to count, so the document is marked as saved just before the
    // command runs.
    d_window->d_session->Mark_Saved();

    // The answers are queued before the trigger, as the dialogs block it until they are closed.
    // They are queued in the order the dialogs appear: the header lines first, then the file.
    TModalScript script;
    // The lambda refers to this function's variables, which is sound because it runs inside the
    // trigger() call below, while they still exist.
    script.Answer_Dialog<TReportHeaderDialog>([&](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(header_1);
        dialog->Set_Header_2_Text(header_2);
        dialog->accept();
    });
    script.Choose_File(Pdf_Path());
    d_window->d_action_export_pdf->trigger();

    // No steps left means that both dialogs appeared, and no unexpected ones means that no error
    // box or question came with them.
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Pages")), QStringLiteral("2"));
    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 2);
    if (!header_1.isEmpty())
        QVERIFY(texts.at(0).contains(header_1));
    if (!header_2.isEmpty())
        QVERIFY(texts.at(1).contains(header_2));
    // The folder of the chosen file becomes the working folder. This test does not set one
    // beforehand, so the value can come only from the command.
    QCOMPARE(d_window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->d_session->Is_Modified(), modified);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), page_2);
    QCOMPARE(d_window->d_display_widget->sceneRect().size(), QSizeF(200, 300));
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Exported 2 pages to report.pdf"));
}

void TPlotboardTest::Test_Panel_Choices_Reach_The_Report()
{
    d_window = std::make_unique<TPlotboard>();
    const int page_id = Add_Photo_Page(d_window->d_data, QSize(900, 600), 2);
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_document.Rename_Page(page_id, QStringLiteral("Boiler room"));
    d_window->d_action_export_pdf->setEnabled(true);
    TSettingsWidget* panel = d_window->d_settings_widget;
    // Each choice leaves a trace to find in the file: landscape paper for the wide picture, the
    // items' texts, the page's name and a JPEG picture. They are set on the panel, not in an
    // options object, as the way from the panel is what is tested.
    panel->Set_Pdf_Orientation(TPdfOrientation(2));
    panel->Set_Pdf_Legend(TPdfLegend(1));
    panel->Set_Pdf_Page_Titles(true);
    panel->Set_Pdf_Pictures(TPdfPictures(1));

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
    script.Choose_File(Pdf_Path());
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 1);
    for (const QString& text : {QStringLiteral("Boiler room"), QStringLiteral("Valve 1"), QStringLiteral("Valve 2")})
        QVERIFY2(texts.first().contains(text), qPrintable(texts.first()));
    // value(0) gives an empty entry if the list is empty, so a report without pages or pictures
    // fails the comparison instead of stopping the program.
    QCOMPARE(Pdf_Page_Sizes(Pdf_Path(), 1).value(0).toSize(), Default_Paper_Size().transposed().toSize());
    QCOMPARE(Pdf_Images(Pdf_Path()).value(0).encoding, QStringLiteral("jpeg"));
}

// The filter typed above the item list applies on every page, and a page
// without an item it shows is left out.
void TPlotboardTest::Test_Report_Of_Filtered_Items_Takes_The_Item_Lists_Filter()
{
    d_window = std::make_unique<TPlotboard>();
    // A braced list is evaluated from left to right, so the wide page comes first. It has Valve 1
    // and Valve 2, the tall one just Valve 1, so the filter should keep one page and one of its
    // two items.
    for (const int page_id :
         {Add_Photo_Page(d_window->d_data, QSize(900, 600), 2), Add_Photo_Page(d_window->d_data, QSize(600, 900), 1)})
        d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_action_export_pdf->setEnabled(true);
    d_window->d_settings_widget->Set_Pdf_Legend(TPdfLegend::Below_Picture);
    d_window->d_settings_widget->Set_Pdf_Items(TPdfItems::As_Filtered);
    // The text is in lower case while the items say "Valve", so the filter must ignore case for
    // the item to be found.
    d_window->d_label_widget->findChild<TItemFilterBar*>()->findChild<QLineEdit*>()->setText(QStringLiteral("valve 2"));
    // Keeps the event loop running until the filter has taken the text over. Exporting at once
    // could still use the old filter.
    QTRY_COMPARE(d_window->d_label_widget->Filter().Query(), QStringLiteral("valve 2"));

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
    script.Choose_File(Pdf_Path());
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QStringLiteral("Valve 2")) && !texts.first().contains(QStringLiteral("Valve 1")),
             qPrintable(texts.first()));
}

void TPlotboardTest::Test_Rejected_Header_Dialog_Writes_Nothing()
{
    Prepare_Export_Command();

    TModalScript script;
    // A line is typed before the dialog is rejected, so the test shows that the text is dropped
    // and the document stays unmodified.
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(QStringLiteral("Site survey"));
        dialog->reject();
    });
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(!d_window->d_session->Is_Modified());
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList());
}

void TPlotboardTest::Test_Accepted_Header_Is_The_Documents_Though_The_File_Dialog_Is_Cancelled()
{
    Prepare_Export_Command();

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(QStringLiteral("Site survey"));
        dialog->accept();
    });
    // The file dialog comes after the header is accepted, so the header is already the document's
    // by the time the export is given up.
    script.Cancel_File_Dialog();
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList());
    // The dialog stays a child of the window after it is closed, so it can be found again and
    // holds the line for the next export.
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QStringLiteral("Site survey"));
    // The accepted line is the document's, as one step that a save keeps.
    QVERIFY(d_window->d_session->Is_Modified());
    QCOMPARE(d_window->d_document.Get_Header_1(), QStringLiteral("Site survey"));
    QCOMPARE(d_window->d_session->History()->count(), 1);
    // Undoing must empty the dialog as well as the document, or the next export would offer a line
    // that the document no longer has.
    d_window->d_session->History()->undo();
    QCOMPARE(d_window->d_document.Get_Header_1(), QString());
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QString());
}

// The file cannot be made in a missing folder; the box names the file and
// the reason, and the view shows page 1 as before, with its marker.
void TPlotboardTest::Test_Failed_Export_Shows_Why_And_Leaves_The_Shown_Page()
{
    Make_Window_With_Three_Pages();
    d_window->d_session->Show_Page(1);
    // Taken before the export as the measure for the check afterwards: page 1 has one marker.
    QCOMPARE(Marker_Count(), 1);
    const QString file_name = d_folder->filePath(QStringLiteral("missing/report.pdf"));

    TBoxSeen seen;
    TModalScript script;
    // The script presses OK and copies the box's texts and icon into seen, because the box is gone
    // by the time the export returns.
    script.Answer_Box(QMessageBox::Ok, &seen);
    // Called with a path, the export asks for neither header nor file, so the error box is the one
    // dialog to answer.
    d_window->d_export_commands->Export_Pdf_To(file_name, TPdfOptions());

    QCOMPARE(script.Remaining_Steps(), 0);
    // The angle brackets belong to the markup around the heading, so the words must be the whole
    // heading and not part of a longer sentence.
    QVERIFY2(seen.text.contains(QStringLiteral(">Error Exporting PDF<")), qPrintable(seen.text));
    QVERIFY2(seen.informative_text.contains(
                 QStringLiteral("The PDF file %1 cannot be written.").arg(QDir::toNativeSeparators(file_name))),
             qPrintable(seen.informative_text));
    QVERIFY(!seen.detailed_text.isEmpty());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Marker_Count(), 1);
    QCOMPARE(d_window->d_display_widget->sceneRect().size(), QSizeF(600, 200));
}

// Cancelled from the progress dialog as soon as it shows: no error box, the
// status bar says so and the view shows page 1 as before.
void TPlotboardTest::Test_Cancelled_Export_Says_So_And_Leaves_The_Shown_Page()
{
    Make_Window_With_Three_Pages();
    d_window->d_session->Show_Page(1);

    int other_dialogs = 0;
    {
        // Must exist before the export starts, because the call below does not return until the
        // export has ended. The block limits its life to the export, and the count of other
        // dialogs is copied out before it goes.
        const TProgressCancel cancel;
        d_window->d_export_commands->Export_Pdf_To(Pdf_Path(), TPdfOptions());
        // Shows that the progress dialog did appear and was cancelled; otherwise a finished export
        // would fail further down with a less clear message.
        QVERIFY(cancel.Cancelled());
        other_dialogs = cancel.Other_Dialogs();
    }

    QCOMPARE(other_dialogs, 0);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Marker_Count(), 1);
}

void TPlotboardTest::Test_Export_Without_Active_Page_Leaves_The_Placeholder()
{
    // No page is shown after this, which is the state the export has to come back to.
    Make_Window_With_Three_Pages();

    d_window->d_export_commands->Export_Pdf_To(Pdf_Path(), TPdfOptions());

    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Pages")), QStringLiteral("3"));
    // An id of -1 means that no page is shown, although the export has just gone through all
    // three.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), -1);
    QCOMPARE(Marker_Count(), 0);
    QCOMPARE(d_window->d_display_widget->sceneRect().size(), QSizeF(415, 141));
    // A view whose updates stayed switched off after the export would no longer repaint.
    QVERIFY(d_window->d_display_widget->updatesEnabled());
}

// The macro supplies main(). The moc file is included after it because the class with Q_OBJECT is
// defined in this source file, and its generated code needs the full definition above.
PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_exportpdf.moc"
