#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfjpegs.h"
#include "pdftools.h"

// The compact report's JPEGs put in place of Qt's in a PDF that QPdfWriter
// wrote, checked with qpdf and the poppler tools.
class TPdfJpegsTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Qt_Stores_The_Drawn_Picture_Encoded_At_Its_Own_Quality();
    void Test_New_Jpegs_Take_The_Streams_Places_data();
    void Test_New_Jpegs_Take_The_Streams_Places();
    void Test_Damaged_Pdf_Is_Refused_data();
    void Test_Damaged_Pdf_Is_Refused();
};

Q_DECLARE_METATYPE(std::vector<QImage>)

namespace {

// A noisy picture, different for each seed.
QImage Photo(const QSize& size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(int(random.bounded(80)), 60 + x % 120, 90 + int(random.bounded(120))));
    return image;
}

// A PDF as the report writes one: a page per picture, each with text, the
// picture stored as JPEG and a lossless overlay with transparency over it.
QByteArray Qt_Pdf(const std::vector<QImage>& pictures)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.drawText(QPointF(20, 20), QStringLiteral("Page %1").arg(index + 1));
        const QRectF target(QPointF(20, 40), pictures.at(index).size());
        painter.setRenderHint(QPainter::LosslessImageRendering, false);
        painter.drawImage(target, pictures.at(index), QRectF());
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        QImage overlay(pictures.at(index).size(), QImage::Format_ARGB32);
        overlay.fill(Qt::transparent);
        overlay.setPixel(3, 3, qRgba(255, 0, 0, 255));
        painter.drawImage(target, overlay, QRectF());
    }
    painter.end();
    return pdf;
}

// The stream of the object as stored, read by qpdf.
QByteArray Raw_Stream(const QString& file, int object)
{
    QProcess process;
    process.start(QStringLiteral("qpdf"),
                  {QStringLiteral("--show-object=%1").arg(object), QStringLiteral("--raw-stream-data"), file});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

QString Write_Temporary(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString file = folder.filePath(name);
    QFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size())
        return QString();
    return file;
}

// The bytes with the first occurrence of before replaced.
QByteArray Replaced(const QByteArray& bytes, const QByteArray& before, const QByteArray& after)
{
    QByteArray replaced = bytes;
    const int position = replaced.indexOf(before);
    if (position >= 0)
        replaced.replace(position, before.size(), after);
    return replaced;
}

// The PDF with the length of its first JPEG stream stated one less, in as
// many digits.
QByteArray Length_Misstated(const QByteArray& pdf)
{
    QByteArray damaged = pdf;
    const int stream_end = damaged.indexOf("\nendstream\nendobj\n");
    const int digits = damaged.indexOf(" 0 obj\n", stream_end) + 7;
    const int last_digit = damaged.indexOf('\n', digits) - 1;
    damaged[last_digit] = damaged.at(last_digit) == '0' ? '1' : char(damaged.at(last_digit) - 1);
    return damaged;
}

// The rewrite's file in memory.
bool Replaced_Jpegs(const QByteArray& pdf, const std::vector<QByteArray>& jpegs, QByteArray* result, QString* failure)
{
    QBuffer buffer(result);
    buffer.open(QIODevice::WriteOnly);
    return Replace_Pdf_Jpegs(pdf, jpegs, &buffer, failure);
}

} // namespace

// What the report relies on: the stream of a picture drawn without the
// lossless hint is the picture's own JPEG, at Qt 5.15's quality of 94, so the
// picture's JPEG at another quality is what Qt would have stored at it.
void TPdfJpegsTest::Test_Qt_Stores_The_Drawn_Picture_Encoded_At_Its_Own_Quality()
{
    QTemporaryDir folder;
    const QImage picture = Photo(QSize(120, 80), 1);
    const QString file = Write_Temporary(folder, QStringLiteral("qt.pdf"), Qt_Pdf({picture}));
    const QList<int> objects = Jpeg_Objects(file);
    QCOMPARE(objects.size(), 1);
    QCOMPARE(Raw_Stream(file, objects.first()), Qt_Jpeg(picture, 94));
    QCOMPARE(Encode_Report_Jpeg(picture), Qt_Jpeg(picture, report_jpeg_quality));
}

void TPdfJpegsTest::Test_New_Jpegs_Take_The_Streams_Places_data()
{
    QTest::addColumn<std::vector<QImage>>("pictures");
    QTest::addColumn<int>("scale");

    QTest::newRow("one page") << std::vector<QImage>{Photo(QSize(200, 150), 1)} << 1;
    // The new JPEGs are smaller than Qt's, the last larger, so that objects
    // move both ways.
    QTest::newRow("pages of several sizes")
        << std::vector<QImage>{Photo(QSize(300, 200), 2), Photo(QSize(64, 64), 3), Photo(QSize(150, 400), 4)} << 1;
    // A stand-in's stream takes a JPEG of more pixels than it has.
    QTest::newRow("JPEGs larger than their streams' pictures")
        << std::vector<QImage>{Photo(QSize(30, 20), 5), Photo(QSize(4, 4), 6)} << 8;
}

// Each stream holds its new JPEG at its size, the file passes qpdf's check
// and renders, and putting Qt's JPEGs back gives Qt's file byte for byte:
// nothing else changed.
void TPdfJpegsTest::Test_New_Jpegs_Take_The_Streams_Places()
{
    QFETCH(std::vector<QImage>, pictures);
    QFETCH(int, scale);

    QTemporaryDir folder;
    const QByteArray pdf = Qt_Pdf(pictures);
    std::vector<QByteArray> jpegs;
    std::vector<QByteArray> qt_jpegs;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const QImage& picture = pictures.at(index);
        jpegs.push_back(
            Qt_Jpeg(picture.scaled(picture.size() * scale), index + 1 == pictures.size() ? 100 : report_jpeg_quality));
        qt_jpegs.push_back(Qt_Jpeg(pictures.at(index), 94));
    }
    QByteArray result;
    QString failure;
    QVERIFY2(Replaced_Jpegs(pdf, jpegs, &result, &failure), qPrintable(failure));

    const QString file = Write_Temporary(folder, QStringLiteral("new.pdf"), result);
    int exit_code = -1;
    const QString check =
        QString::fromUtf8(Run_Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &exit_code));
    QVERIFY2(exit_code == 0, qPrintable(check));
    const QList<int> objects = Jpeg_Objects(file);
    QCOMPARE(std::size_t(objects.size()), jpegs.size());
    for (int index = 0; index < objects.size(); ++index)
        QVERIFY(Raw_Stream(file, objects.at(index)) == jpegs.at(std::size_t(index)));
    QList<QSize> jpeg_sizes;
    for (const QString& line :
         QString::fromUtf8(Run_Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &exit_code))
             .split(QChar('\n'), Qt::SkipEmptyParts)
             .mid(2)) {
        const QStringList columns = line.simplified().split(QChar(' '));
        if (columns.at(8) == QLatin1String("jpeg"))
            jpeg_sizes << QSize(columns.at(3).toInt(), columns.at(4).toInt());
    }
    QCOMPARE(std::size_t(jpeg_sizes.size()), pictures.size());
    for (int index = 0; index < jpeg_sizes.size(); ++index)
        QCOMPARE(jpeg_sizes.at(index), pictures.at(std::size_t(index)).size() * scale);
    Run_Tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("48"), QStringLiteral("-png"), file,
              folder.filePath(QStringLiteral("page"))},
             &exit_code);
    QCOMPARE(exit_code, 0);
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("page*.png")}).size(), int(pictures.size()));

    QByteArray back;
    QVERIFY2(Replaced_Jpegs(result, qt_jpegs, &back, &failure), qPrintable(failure));
    QVERIFY(back == pdf);
}

void TPdfJpegsTest::Test_Damaged_Pdf_Is_Refused_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("jpeg_count");
    QTest::addColumn<QSize>("jpeg_size");
    QTest::addColumn<QString>("reason");

    const QSize size(40, 30);
    const QByteArray pdf = Qt_Pdf({Photo(size, 5), Photo(size, 6)});
    const QString start = QStringLiteral("start of its cross-reference table");
    QTest::newRow("empty") << QByteArray() << 0 << size << start;
    QTest::newRow("cut short") << pdf.left(pdf.size() / 2) << 2 << size << start;
    QTest::newRow("end line lost") << pdf.left(pdf.size() - 6) << 2 << size << start;
    QTest::newRow("table start moved") << Replaced(pdf, QByteArrayLiteral("startxref\n"),
                                                   QByteArrayLiteral("startxref\n9"))
                                       << 2 << size << QStringLiteral("table is not where");
    QTest::newRow("entry moved") << Replaced(pdf, QByteArrayLiteral("\n0000000015 00000 n"),
                                             QByteArrayLiteral("\n0000000016 00000 n"))
                                 << 2 << size << QStringLiteral("object 1 is not where");
    QTest::newRow("object end lost") << Replaced(pdf, QByteArrayLiteral(">>\nendobj\n"),
                                                 QByteArrayLiteral(">>\nendobj "))
                                     << 2 << size << QStringLiteral("does not end where");
    QTest::newRow("trailer lost") << Replaced(pdf, QByteArrayLiteral("trailer\n"), QByteArrayLiteral("trailer ")) << 2
                                  << size << QStringLiteral("trailer");
    QTest::newRow("length misstated") << Length_Misstated(pdf) << 2 << size << QStringLiteral("length of the picture");
    QTest::newRow("length not an object")
        << Replaced(pdf, QByteArrayLiteral("0 R\n/Filter /DCTDecode"), QByteArrayLiteral("0 Q\n/Filter /DCTDecode"))
        << 2 << size << QStringLiteral("length of the picture");
    QTest::newRow("fewer new JPEGs") << pdf << 1 << size << QStringLiteral("2 JPEG pictures for 1 new ones");
    QTest::newRow("more new JPEGs") << pdf << 3 << size << QStringLiteral("2 JPEG pictures for 3 new ones");
    QTest::newRow("picture not encoded") << pdf << 2 << QSize() << QStringLiteral("could not be encoded");
}

void TPdfJpegsTest::Test_Damaged_Pdf_Is_Refused()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, jpeg_count);
    QFETCH(QSize, jpeg_size);
    QFETCH(QString, reason);

    const QByteArray jpeg = jpeg_size.isValid() ? Qt_Jpeg(Photo(jpeg_size, 9), report_jpeg_quality) : QByteArray();
    const std::vector<QByteArray> jpegs(std::size_t(jpeg_count), jpeg);
    QByteArray result;
    QString failure;
    QVERIFY(!Replaced_Jpegs(pdf, jpegs, &result, &failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QCOMPARE(result, QByteArray());
}

QTEST_MAIN(TPdfJpegsTest)
#include "tst_pdfjpegs.moc"
