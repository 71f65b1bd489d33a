// A marker size that follows the picture: a page's scale is its picture's
// longer side over a thousand pixels, new pages and new pictures take it
// while the preference is on and draw the document's marker size as it is
// while it is off, a save keeps it in the page's details, and an export
// draws the page's markers at the scaled size.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "documentfile.h"
#include "documentroundtrip.h"
#include "markerscale.h"
#include "pagepicture.h"
#include "pagerenderer.h"

namespace {

// A QImage made from a size starts with undefined pixels, so the fill gives every call of one size
// the same content.
QImage Plain_Picture(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Encodes the plain picture into a JPEG in memory and hands over the encoded bytes, where the
// other tests hand over a decoded image. The buffer writes through its pointer into the byte
// array, which is declared first and so outlives it.
TPagePicture Jpeg_Picture(const QSize& size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Plain_Picture(size).save(&buffer, "JPEG");
    return TPagePicture::From_Bytes(bytes);
}

// One ellipse marker with id and value 1. Fields not set here keep the defaults of TDataItem.
TDataItem Item_At(const QPointF& position)
{
    TDataItem item;
    item.id = 1;
    item.value = 1;
    item.border_type = Border_Ellipse;
    item.position = position;
    return item;
}

} // namespace

// Keeps no members and no init, so each test builds its own documents and pictures. Qt Test runs
// the private slots in their order here, and a slot with a _data partner once for each row.
class TMarkerScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Scale_Is_The_Picture_Over_The_View_It_Is_Fitted_To_data();
    void Test_Scale_Is_The_Picture_Over_The_View_It_Is_Fitted_To();
    void Test_Scale_Of_Kept_Photo_Bytes_Comes_From_Their_Header();
    void Test_New_Pages_Take_The_Scale_Only_While_The_Size_Follows_The_Picture_data();
    void Test_New_Pages_Take_The_Scale_Only_While_The_Size_Follows_The_Picture();
    void Test_Saved_Scale_Reads_Back_And_A_Page_Without_It_Is_Absolute();
    void Test_Export_Draws_The_Markers_At_The_Scaled_Size();
};

void TMarkerScaleTest::Test_Scale_Is_The_Picture_Over_The_View_It_Is_Fitted_To_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<double>("scale");
    QTest::newRow("12 MP photo") << QSize(4000, 3000) << default_fitted_view << 4.0;
    QTest::newRow("portrait photo") << QSize(3000, 4000) << default_fitted_view << 4.0;
    QTest::newRow("small plan") << QSize(1200, 800) << default_fitted_view << 1.2;
    // By the longer side this would be 100 / 1000 = 0.1; the expected 0.25 is the lower bound that
    // takes over.
    QTest::newRow("tiny picture, within the smallest scale") << QSize(100, 60) << default_fitted_view << 0.25;
    // The narrower side of the view decides, as fitting does.
    QTest::newRow("12 MP photo in a narrow view") << QSize(4000, 3000) << QSize(400, 600) << 10.0;
    // Across, 1200 / 1200 = 1; down, 800 / 400 = 2. The larger ratio is expected, so here the
    // height decides, while the row before is decided by the width: 4000 / 400 = 10 against 3000 /
    // 600 = 5.
    QTest::newRow("plan in a wide view") << QSize(1200, 800) << QSize(1200, 400) << 2.0;
}

void TMarkerScaleTest::Test_Scale_Is_The_Picture_Over_The_View_It_Is_Fitted_To()
{
    QFETCH(QSize, size);
    QFETCH(QSize, view);
    QFETCH(double, scale);
    QCOMPARE(Marker_Scale_For(TPagePicture(Plain_Picture(size)), view), scale);
    // An empty picture has no side to divide, so the scale must be 1 whatever the view.
    QCOMPARE(Marker_Scale_For(TPagePicture(), view), 1.0);
}

void TMarkerScaleTest::Test_Scale_Of_Kept_Photo_Bytes_Comes_From_Their_Header()
{
    // No view is passed, so the default one applies: 2500 / 1000 = 2.5.
    QCOMPARE(Marker_Scale_For(Jpeg_Picture(QSize(2500, 1600))), 2.5);
}

void TMarkerScaleTest::Test_New_Pages_Take_The_Scale_Only_While_The_Size_Follows_The_Picture_data()
{
    QTest::addColumn<bool>("follows");
    QTest::addColumn<double>("scale");
    QTest::newRow("follows the picture") << true << 4.0;
    QTest::newRow("absolute") << false << 1.0;
}

// Covers both ways a picture reaches a page: with the new page, and set later on a page that began
// empty.
void TMarkerScaleTest::Test_New_Pages_Take_The_Scale_Only_While_The_Size_Follows_The_Picture()
{
    QFETCH(bool, follows);
    QFETCH(double, scale);
    TDocument document;
    // Must come before the pages, which take their scale when the picture arrives.
    document.Set_Marker_Size_Follows_Picture(follows);

    const int added = document.Add_Page(TPagePicture(Plain_Picture(QSize(4000, 3000))));
    const int filled = document.Add_Page(TPagePicture());
    // An empty page starts at 1 in both rows, so the scale checked further down can only come from
    // Set_Page_Image.
    QCOMPARE(document.Data().Get_Page(filled)->marker_scale, 1.0);
    document.Set_Page_Image(filled, TPagePicture(Plain_Picture(QSize(3000, 4000))), TPictureInfo());

    QCOMPARE(document.Data().Get_Page(added)->marker_scale, scale);
    QCOMPARE(document.Data().Get_Page(filled)->marker_scale, scale);
    TMarkerStyle style;
    style.label_size = 32;
    // The page scale multiplies the document's label size: 32 x 4 = 128 while following, 32 x 1 =
    // 32 when absolute.
    QCOMPARE(Page_Marker_Style(style, document.Data().Get_Page(added)->marker_scale).label_size, int(32 * scale));
}

void TMarkerScaleTest::Test_Saved_Scale_Reads_Back_And_A_Page_Without_It_Is_Absolute()
{
    TDocument saved;
    saved.Set_Marker_Size_Follows_Picture(true);
    saved.Add_Page(TPagePicture(Plain_Picture(QSize(2345, 100))));
    // Turned off between two pages with equal pictures, so they differ by the preference alone.
    // The first page must keep the scale it has already taken.
    saved.Set_Marker_Size_Follows_Picture(false);
    saved.Add_Page(TPagePicture(Plain_Picture(QSize(2345, 100))));
    const std::vector<TDataItem> no_items;
    // 2345 / 1000 = 2.345, written with four decimals.
    QVERIFY(TDocumentFile::Snapshot(saved).pages.at(0).items_xml.contains(
        "<Page_Details><Marker_Scale>2.3450</Marker_Scale></Page_Details>"));
    // At scale 1 the page's XML must equal that of an empty item list, with nothing added for the
    // scale.
    QCOMPARE(TDocumentFile::Snapshot(saved).pages.at(1).items_xml, TDocumentFile::Write_Items_Xml(no_items));

    QTemporaryDir folder;
    const QString file_name = folder.filePath(QStringLiteral("scaled.plotsheet"));
    QString error;
    QVERIFY2(Write_Document_File(saved, file_name, &error), qPrintable(error));
    // Read into a fresh document, so the scales compared below can only come from the file.
    TDocument read;
    QVERIFY2(Read_Document_File(file_name, read, &error), qPrintable(error));

    // Pages are found by their place in the list, so the test does not rely on ids surviving the
    // save.
    const QList<int> page_ids = read.Data().Get_Page_Ids();
    QCOMPARE(read.Data().Get_Page(page_ids.at(0))->marker_scale, 2.345);
    QCOMPARE(read.Data().Get_Page(page_ids.at(1))->marker_scale, 1.0);
}

// The page of scale 2 draws what a page of scale 1 draws at twice the
// marker size.
void TMarkerScaleTest::Test_Export_Draws_The_Markers_At_The_Scaled_Size()
{
    TPageItem scaled;
    scaled.picture = TPagePicture(Plain_Picture(QSize(400, 300)));
    // The middle of the 400 x 300 picture, which leaves room around the marker even at size 60.
    scaled.data_items.push_back(Item_At(QPointF(200, 150)));
    scaled.marker_scale = 2;
    // Copied once the picture and marker are in place, so the two pages differ in their scale
    // alone.
    TPageItem absolute = scaled;
    absolute.marker_scale = 1;
    TMarkerStyle style;
    style.label_size = 30;
    TMarkerStyle doubled = style;
    doubled.label_size = 60;
    // Label size alone is not the whole scale: the lines must grow by the same factor for the
    // pixels to match.
    doubled.line_scale = 2;

    const QImage drawn = TPageRenderer(scaled, style).Render_Page();
    QCOMPARE(drawn, TPageRenderer(absolute, doubled).Render_Page());
    // Without this, the comparison above would also pass if neither the scale nor the label size
    // had any effect on the drawing.
    QVERIFY(drawn != TPageRenderer(absolute, style).Render_Page());
}

QTEST_MAIN(TMarkerScaleTest)
#include "tst_markerscale.moc"
