#include <cmath>
#include <memory>

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include "document.h"
#include "markerstyle.h"
#include "pagepicture.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "pdflayout.h"
#include "pdftools.h"
#include "progress.h"
#include "windowfixture.h"
#include "windowtest.h"

// The markers of the PDF report, drawn over each picture as lines and text:
// a reader's text search finds their numbers and captions where they are
// shown, the pages hold no picture but the photos, a page rendered from the
// PDF shows each marker where the PNG export of the page does, and poppler
// and Ghostscript draw no frame around them.
class TReportMarkersTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Numbers_And_Captions_Are_Text_On_The_Picture_data();
    void Test_Numbers_And_Captions_Are_Text_On_The_Picture();
    void Test_Rendered_Page_Shows_The_Markers_Where_The_Png_Export_Does_data();
    void Test_Rendered_Page_Shows_The_Markers_Where_The_Png_Export_Does();
    void Test_Ghostscript_And_Poppler_Show_No_Frame_Around_Markers_data();
    void Test_Ghostscript_And_Poppler_Show_No_Frame_Around_Markers();

private:
    // A plain green picture, kept as JPEG when asked, with items 1 to 3, a
    // valve, a pump and a boiler, at the same places of any picture size.
    int Add_Page_With_Three_Items(const QSize& size, bool jpeg = false);
    TExportResult Export(TPdfPictures pictures, const TMarkerStyle& style);
    QString Pdf_Path() const { return d_folder->filePath(QStringLiteral("report.pdf")); }

    std::unique_ptr<TDocument> d_document;
};

namespace {

const QColor Picture_Colour(40, 160, 40);

// A word of a page as pdftotext finds it, in points from the page's corner.
struct TPdfWord
{
    QString text;
    QRectF box;
};

QList<TPdfWord> First_Page_Words(const QString& file)
{
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int exit_code = -1;
    const QString html = QString::fromUtf8(Run_Tool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")}, &exit_code));
    QList<TPdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        words << TPdfWord{found.captured(5),
                          QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                                 QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))};
    }
    return words;
}

QImage Render_First_Page(const QString& file, int dots_per_inch)
{
    const QString prefix = file + QStringLiteral(".render");
    int exit_code = -1;
    Run_Tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dots_per_inch), QStringLiteral("-l"), QStringLiteral("1"),
              QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix},
             &exit_code);
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Where the green picture lies on a rendered page.
QRect Picture_Rect(const QImage& page)
{
    QRect found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (qRed(pixel) < 70 && qGreen(pixel) >= 120 && qBlue(pixel) < 70)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

bool Is_Marker_Colour(QRgb pixel)
{
    const QColor colour = Default_Label_Color();
    return qAbs(qRed(pixel) - colour.red()) <= 40 && qAbs(qGreen(pixel) - colour.green()) <= 40
           && qAbs(qBlue(pixel) - colour.blue()) <= 40;
}

// The mean place of the marker-coloured pixels within the rectangle, and
// how many there are.
QPointF Ink_Centre(const QImage& image, const QRect& rect, int* count)
{
    QPointF sum;
    *count = 0;
    const QRect within = rect & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (Is_Marker_Colour(image.pixel(x, y))) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++*count;
            }
    return *count > 0 ? sum / *count : QPointF();
}

} // namespace

void TReportMarkersTest::init()
{
    QVERIFY(Make_Folder());
    d_document = std::make_unique<TDocument>();
}

void TReportMarkersTest::cleanup()
{
    Drop_Window_And_Folder();
    d_document.reset();
}

int TReportMarkersTest::Add_Page_With_Three_Items(const QSize& size, bool jpeg)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Picture_Colour);
    TData& data = d_document->Data();
    const int page_id = jpeg ? data.Add_Page(TPagePicture::From_Bytes(Qt_Jpeg(picture, 90))) : data.Add_Page(picture);
    const auto at = [&size](double x, double y) { return QPointF(x * size.width(), y * size.height()); };
    Add_Item_To_Page(data, page_id, Make_Item(1, 1, QStringLiteral("Valve"), Border_Square, at(0.15, 0.2)));
    Add_Item_To_Page(data, page_id, Make_Item(2, 2, QStringLiteral("Pump"), Border_Ellipse, at(0.55, 0.5)));
    Add_Item_To_Page(data, page_id, Make_Item(3, 3, QStringLiteral("Boiler"), Border_Diamond, at(0.3, 0.8)));
    return page_id;
}

TExportResult TReportMarkersTest::Export(TPdfPictures pictures, const TMarkerStyle& style)
{
    TPdfOptions options;
    options.pictures = pictures;
    TQuietProgress progress;
    return TPdfExport(*d_document, style, options, QString())
        .Run(Pdf_Path(), d_document->Data().Get_Page_Ids(), progress);
}

void TReportMarkersTest::Test_Numbers_And_Captions_Are_Text_On_The_Picture_data()
{
    QTest::addColumn<int>("pictures");

    QTest::newRow("lossless") << int(TPdfPictures::Lossless);
    QTest::newRow("compact") << int(TPdfPictures::Compact);
}

// Each number lies within its marker's square on the picture and its
// caption to the right of it; the page holds the photo as its one picture,
// with no mask, which some readers would frame.
void TReportMarkersTest::Test_Numbers_And_Captions_Are_Text_On_The_Picture()
{
    QFETCH(int, pictures);
    const QSize picture_size(400, 300);
    const int page_id = Add_Page_With_Three_Items(picture_size);
    TMarkerStyle style;
    style.item_label = TItemLabel::Number_And_Caption;
    QCOMPARE(Export(TPdfPictures(pictures), style).failures, QStringList());

    // Rendered at 72 dpi, a pixel is a point.
    const QRect picture = Picture_Rect(Render_First_Page(Pdf_Path(), 72));
    QVERIFY(!picture.isEmpty());
    const double scale = double(picture.width()) / picture_size.width();
    const double half_marker = style.Marker_Size().width() * scale / 2;
    const QList<TPdfWord> words = First_Page_Words(Pdf_Path());
    for (const TDataItem& item : d_document->Data().Get_Page(page_id)->data_items) {
        const QPointF centre = QPointF(picture.topLeft()) + item.position * scale;
        bool number_found = false;
        bool caption_found = false;
        for (const TPdfWord& word : words) {
            const QPointF offset = word.box.center() - centre;
            number_found |= word.text == QString::number(item.value) && std::abs(offset.x()) < half_marker
                            && std::abs(offset.y()) < half_marker;
            caption_found |= word.text == item.text && offset.x() > half_marker && std::abs(offset.y()) < half_marker;
        }
        QVERIFY2(number_found, qPrintable(item.text));
        QVERIFY2(caption_found, qPrintable(item.text));
    }

    int exit_code = -1;
    const QStringList lines =
        QString::fromUtf8(Run_Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Pdf_Path()}, &exit_code))
            .split(QChar('\n'), Qt::SkipEmptyParts);
    QCOMPARE(exit_code, 0);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2).simplified().split(QChar(' ')).at(2), QStringLiteral("image"));
}

void TReportMarkersTest::Test_Rendered_Page_Shows_The_Markers_Where_The_Png_Export_Does_data()
{
    QTest::addColumn<QSize>("picture_size");
    QTest::addColumn<int>("label_size");
    QTest::addColumn<int>("pictures");

    // Enlarged three times and half again onto the report page; the photo
    // kept as JPEG goes in as it is.
    QTest::newRow("small picture, default markers")
        << QSize(400, 300) << default_label_size << int(TPdfPictures::Lossless);
    QTest::newRow("larger picture, large markers") << QSize(800, 600) << 96 << int(TPdfPictures::Lossless);
    QTest::newRow("photo as it is") << QSize(400, 300) << default_label_size << int(TPdfPictures::Original);
}

// The ink of each marker, rendered from the PDF at the report's resolution,
// has its centre within two pixels, or 2 % of the marker's side, of where
// the page's PNG export, scaled onto the picture's place, has it, and about
// as much of it: the text's hinting differs a little between the two.
void TReportMarkersTest::Test_Rendered_Page_Shows_The_Markers_Where_The_Png_Export_Does()
{
    QFETCH(QSize, picture_size);
    QFETCH(int, label_size);
    QFETCH(int, pictures);
    const int page_id = Add_Page_With_Three_Items(picture_size, TPdfPictures(pictures) == TPdfPictures::Original);
    TMarkerStyle style;
    style.label_size = label_size;
    QCOMPARE(Export(TPdfPictures(pictures), style).failures, QStringList());

    const QImage page = Render_First_Page(Pdf_Path(), TPdfLayout::Dots_Per_Inch(TPdfOptions().resolution));
    const QRect picture = Picture_Rect(page);
    QVERIFY(!picture.isEmpty());
    const QImage png = TPageRenderer(*d_document->Data().Get_Page(page_id), style).Render_Page();
    QCOMPARE(png.size(), picture_size);
    const double scale = double(picture.width()) / picture_size.width();
    const int side = style.Marker_Size().width();
    for (const TDataItem& item : d_document->Data().Get_Page(page_id)->data_items) {
        const QRect png_square(item.position.toPoint() - QPoint(side, side) * 0.6, QSize(side, side) * 1.2);
        int png_count = 0;
        const QPointF png_centre = Ink_Centre(png, png_square, &png_count) * scale + QPointF(picture.topLeft());
        const QRect pdf_square(QPointF(png_square.topLeft() * scale).toPoint() + picture.topLeft(),
                               png_square.size() * scale);
        int pdf_count = 0;
        const QPointF pdf_centre = Ink_Centre(page, pdf_square, &pdf_count);
        QVERIFY(png_count > 0 && pdf_count > 0);
        const QPointF offset = pdf_centre - png_centre;
        QVERIFY2(std::hypot(offset.x(), offset.y()) <= qMax(2.0, 0.02 * side * scale),
                 qPrintable(QStringLiteral("%1: %2, %3").arg(item.text).arg(offset.x()).arg(offset.y())));
        const double ink_ratio = pdf_count / (png_count * scale * scale);
        QVERIFY2(ink_ratio > 0.5 && ink_ratio < 2, qPrintable(QStringLiteral("%1: %2").arg(item.text).arg(ink_ratio)));
    }
}

void TReportMarkersTest::Test_Ghostscript_And_Poppler_Show_No_Frame_Around_Markers_data()
{
    QTest::addColumn<int>("pictures");

    QTest::newRow("lossless") << int(TPdfPictures::Lossless);
    QTest::newRow("compact") << int(TPdfPictures::Compact);
    QTest::newRow("original") << int(TPdfPictures::Original);
}

// On the plain green picture with orange markers a grey pixel can only be a
// frame that a renderer drew; neither renderer draws one, and the two
// renderings agree.
void TReportMarkersTest::Test_Ghostscript_And_Poppler_Show_No_Frame_Around_Markers()
{
    QFETCH(int, pictures);
    Add_Page_With_Three_Items(QSize(400, 300), TPdfPictures(pictures) == TPdfPictures::Original);
    QCOMPARE(Export(TPdfPictures(pictures), TMarkerStyle()).failures, QStringList());

    const QImage poppler = Render_First_Page(Pdf_Path(), 72);
    const QString ghostscript_file = d_folder->filePath(QStringLiteral("ghostscript.png"));
    int exit_code = -1;
    Run_Tool(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dSAFER"),
              QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r72"), QStringLiteral("-dFirstPage=1"),
              QStringLiteral("-dLastPage=1"), QStringLiteral("-o"), ghostscript_file, Pdf_Path()},
             &exit_code);
    QCOMPARE(exit_code, 0);
    const QImage ghostscript = QImage(ghostscript_file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ghostscript.size(), poppler.size());
    const QRect picture = Picture_Rect(poppler);
    QVERIFY(!picture.isEmpty());
    for (const QImage& page : {poppler, ghostscript}) {
        int grey = 0;
        for (int y = picture.top() + 1; y < picture.bottom(); ++y)
            for (int x = picture.left() + 1; x < picture.right(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                grey += qAbs(qRed(pixel) - qGreen(pixel)) < 16 && qAbs(qGreen(pixel) - qBlue(pixel)) < 16
                        && qGreen(pixel) > 60 && qGreen(pixel) < 230;
            }
        QCOMPARE(grey, 0);
    }
    double difference = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            difference += qAbs(qGreen(poppler.pixel(x, y)) - qGreen(ghostscript.pixel(x, y)));
    difference /= double(picture.width()) * picture.height();
    QVERIFY2(difference < 4, qPrintable(QString::number(difference)));
}

PLOTBOARD_WINDOW_TEST_MAIN(TReportMarkersTest)
#include "tst_reportmarkers.moc"
