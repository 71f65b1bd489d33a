#include <memory>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>

#include "document.h"
#include "markerstyle.h"
#include "pagepicture.h"
#include "pdfexport.h"
#include "pdftools.h"
#include "picturecache.h"
#include "progress.h"
#include "windowfixture.h"
#include "windowtest.h"

// The PDF report of original pictures: a photo kept as a JPEG that a PDF
// shows as it is goes into the report as those very bytes, checked by
// extracting it with pdfimages; every other picture is stored without loss.
class TOriginalPdfTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Jpeg_Photos_Are_Their_Own_Bytes_Others_Lossless_data();
    void Test_Jpeg_Photos_Are_Their_Own_Bytes_Others_Lossless();
    void Test_Report_Is_About_The_Size_Of_The_Photos();

private:
    // A page of the picture kind with a marker, and the bytes its picture
    // keeps.
    QByteArray Add_Page(const QString& kind, int seed);
    TExportResult Export(TPdfLegend legend = TPdfLegend::None);
    QString Pdf_Path() const { return d_folder->filePath(QStringLiteral("report.pdf")); }

    std::unique_ptr<TDocument> d_document;
};

namespace {

// A photo-like picture: noise over gradients, which JPEG keeps at about a
// byte a pixel.
QImage Noisy_Picture(const QSize& size, int seed)
{
    QRandomGenerator random{quint32(seed)};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(int(random.bounded(60)), 90 + x % 120, 60 + y % 100 + int(random.bounded(60))));
    return image;
}

QByteArray Jpeg_Bytes(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray File_Bytes(const QString& file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TListedImage
{
    int page = 0;
    QSize size;
    QString encoding;
};

QList<TListedImage> Listed_Images(const QString& file)
{
    int exit_code = -1;
    const QStringList lines =
        QString::fromUtf8(Run_Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &exit_code))
            .split(QChar('\n'), Qt::SkipEmptyParts);
    QList<TListedImage> images;
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QChar(' '));
        images << TListedImage{columns.at(0).toInt(), QSize(columns.at(3).toInt(), columns.at(4).toInt()),
                               columns.at(8)};
    }
    return images;
}

} // namespace

void TOriginalPdfTest::init()
{
    QVERIFY(Make_Folder());
    d_document = std::make_unique<TDocument>();
}

void TOriginalPdfTest::cleanup()
{
    Drop_Window_And_Folder();
    d_document.reset();
}

// "jpeg" and "progressive" are colour JPEG files as Import keeps them;
// "grey" is a JPEG of one component, which a PDF would not show as RGB;
// "png" a picture to be kept as PNG; "beside" a JPEG with a marker to the right of
// it, which widens the page with white.
QByteArray TOriginalPdfTest::Add_Page(const QString& kind, int seed)
{
    const QImage picture = Noisy_Picture(QSize(360 + 40 * seed, 240 + 16 * seed), seed);
    QByteArray bytes;
    if (kind == QLatin1String("grey"))
        bytes = Jpeg_Bytes(picture.convertToFormat(QImage::Format_Grayscale8), false);
    else if (kind != QLatin1String("png"))
        bytes = Jpeg_Bytes(picture, kind == QLatin1String("progressive"));
    TData& data = d_document->Data();
    const int page_id = bytes.isEmpty() ? data.Add_Page(picture) : data.Add_Page(TPagePicture::From_Bytes(bytes));
    const QPointF position = kind == QLatin1String("beside") ? QPointF(picture.width() + 30, 40) : QPointF(50, 40);
    Add_Item_To_Page(data, page_id, Make_Item(page_id, 1, QStringLiteral("Valve"), Border_Square, position));
    return bytes;
}

TExportResult TOriginalPdfTest::Export(TPdfLegend legend)
{
    TPdfOptions options;
    options.pictures = TPdfPictures::Original;
    options.legend = legend;
    TQuietProgress progress;
    return TPdfExport(*d_document, TMarkerStyle(), options, QString())
        .Run(Pdf_Path(), d_document->Data().Get_Page_Ids(), progress);
}

void TOriginalPdfTest::Test_Jpeg_Photos_Are_Their_Own_Bytes_Others_Lossless_data()
{
    QTest::addColumn<QStringList>("kinds");

    QTest::newRow("one photo") << QStringList{"jpeg"};
    QTest::newRow("photos between other pictures") << QStringList{"jpeg", "png", "grey", "progressive", "jpeg"};
    QTest::newRow("a marker beside the photo") << QStringList{"beside", "jpeg"};
}

// pdfimages lists each page's one picture: a photo as a JPEG of its own
// size whose extracted file is the kept bytes, never decoded for it, any
// other picture without loss. The report passes qpdf's check.
void TOriginalPdfTest::Test_Jpeg_Photos_Are_Their_Own_Bytes_Others_Lossless()
{
    QFETCH(QStringList, kinds);
    std::vector<QByteArray> kept;
    for (int index = 0; index < kinds.size(); ++index)
        kept.push_back(Add_Page(kinds.at(index), index));
    TPictureCache::Instance().Let_Go_Of_All();
    QCOMPARE(Export(TPdfLegend::Below_Picture).failures, QStringList());
    const QList<int> page_ids = d_document->Data().Get_Page_Ids();
    for (int index = 0; index < kinds.size(); ++index) {
        const bool photo = kinds.at(index) != QLatin1String("png") && kinds.at(index) != QLatin1String("grey");
        const quint64 key = d_document->Data().Get_Page(page_ids.at(index))->picture.Key();
        QCOMPARE(TPictureCache::Instance().Find(key).isNull(), photo);
    }

    int exit_code = -1;
    Run_Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf_Path()}, &exit_code);
    QCOMPARE(exit_code, 0);
    const QList<TListedImage> images = Listed_Images(Pdf_Path());
    QCOMPARE(images.size(), kinds.size());
    const QString prefix = d_folder->filePath(QStringLiteral("extracted"));
    Run_Tool(QStringLiteral("pdfimages"), {QStringLiteral("-j"), Pdf_Path(), prefix}, &exit_code);
    QCOMPARE(exit_code, 0);
    for (int index = 0; index < kinds.size(); ++index) {
        const QString& kind = kinds.at(index);
        const bool as_they_are = kind != QLatin1String("png") && kind != QLatin1String("grey");
        const TListedImage& image = images.at(index);
        QCOMPARE(image.page, index + 1);
        QCOMPARE(image.encoding, as_they_are ? QStringLiteral("jpeg") : QStringLiteral("image"));
        const QImage picture =
            d_document->Data().Get_Page(d_document->Data().Get_Page_Ids().at(index))->picture.Image();
        QCOMPARE(image.size, picture.size());
        if (as_they_are)
            QVERIFY2(File_Bytes(prefix + QStringLiteral("-%1.jpg").arg(index, 3, 10, QChar('0'))) == kept.at(index),
                     qPrintable(kind));
    }
}

// Twelve photos of 1200 x 900: the report takes little more than their
// files, as it holds nothing else of size.
void TOriginalPdfTest::Test_Report_Is_About_The_Size_Of_The_Photos()
{
    qint64 photo_bytes = 0;
    for (int index = 0; index < 12; ++index) {
        const QByteArray bytes = Jpeg_Bytes(Noisy_Picture(QSize(1200, 900), index), false);
        photo_bytes += bytes.size();
        const int page_id = d_document->Data().Add_Page(TPagePicture::From_Bytes(bytes));
        Add_Item_To_Page(d_document->Data(), page_id,
                         Make_Item(page_id, 1, QStringLiteral("Valve"), Border_Square, QPointF(50, 40)));
    }
    QCOMPARE(Export().failures, QStringList());

    const qint64 report_bytes = QFileInfo(Pdf_Path()).size();
    QVERIFY2(report_bytes > photo_bytes && report_bytes < photo_bytes * 1.05 + 100000,
             qPrintable(QStringLiteral("%1 for %2").arg(report_bytes).arg(photo_bytes)));
}

PLOTBOARD_WINDOW_TEST_MAIN(TOriginalPdfTest)
#include "tst_originalpdf.moc"
