/*
 * Sends a TReportFrame through the document file and through the items XML and compares what comes
 * back with what went in. The first test saves a two-page TDocument to a temporary folder and
 * loads it into a fresh one, once per row of frame settings. The second calls the XML writer and
 * reader of TDocumentFile directly, to check where the frame stands and that a default frame adds
 * no bytes. Png_Logo() and Item() supply the contents for both the rows and the documents.
 */
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "document.h"
#include "documentfile.h"
#include "documentroundtrip.h"
#include "reportframe.h"

// The report's frame as the document file keeps it: written into the first
// page's items XML beside the items, read back whole, skipped by a reader
// that does not ask for it, and not written at all while it is a new
// document's.
class TReportFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Frame_Round_Trips_Through_The_Document_File_data();
    void Test_Frame_Round_Trips_Through_The_Document_File();
    void Test_Items_Xml_Holds_The_Frame_Beside_The_Items();

private:
    // Lives as long as the test object and removes its files when destroyed. The rows run one
    // after another and write the same file name in it.
    QTemporaryDir d_folder;
};

namespace {

// Gives the logo as encoded PNG bytes, the form in which the frame holds it.
QByteArray Png_Logo()
{
    QImage logo(QSize(60, 20), QImage::Format_RGB32);
    logo.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // save() writes through the buffer into bytes, so the buffer has to be open for writing first.
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

// The id also sets the value and the position: item 2 has the value 2 and lies at (20, 20).
TDataItem Item(int id, const QString& text)
{
    TDataItem item;
    item.id = id;
    item.value = id;
    item.text = text;
    item.border_type = Border_Square;
    item.position = QPointF(10 * id, 20);
    return item;
}

} // namespace

void TReportFrameTest::Test_Frame_Round_Trips_Through_The_Document_File_data()
{
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<bool>("page_numbers");
    QTest::addColumn<bool>("cover");

    QTest::newRow("a new document's") << QByteArray() << QString() << true << false;
    QTest::newRow("logo and footer") << Png_Logo() << QStringLiteral("Müller & Söhne <Bau>") << true << false;
    // Differs from the first row in the page numbers alone. If this frame were taken for a new
    // document's and left out, it would come back with them on.
    QTest::newRow("no page numbers") << QByteArray() << QString() << false << false;
    QTest::newRow("cover page") << Png_Logo() << QStringLiteral("Confidential") << true << true;
}

void TReportFrameTest::Test_Frame_Round_Trips_Through_The_Document_File()
{
    QFETCH(QByteArray, logo);
    QFETCH(QString, footer);
    QFETCH(bool, page_numbers);
    QFETCH(bool, cover);
    TReportFrame frame;
    frame.logo = logo;
    frame.footer = footer;
    frame.page_numbers = page_numbers;
    frame.cover.shown = cover;
    // The address has a line break and the text an empty line, and both must survive the XML.
    // Without a cover page these fields stay at their defaults.
    if (cover) {
        frame.cover.title = QStringLiteral("Handover inspection");
        frame.cover.project = QStringLiteral("North wing");
        frame.cover.address = QStringLiteral("1 Main Street\nSpringfield");
        frame.cover.inspector = QStringLiteral("A. Inspector");
        frame.cover.date = QStringLiteral("3 January 2027");
        frame.cover.text = QStringLiteral("Items to be done before the handover.\n\nSigned on site.");
    }
    TDocument written;
    QImage picture(QSize(40, 30), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Two pages, so that reading also has to cope with a page that does not carry the frame.
    for (int page = 0; page < 2; ++page) {
        const int page_id = written.Data().Add_Page(picture);
        QVERIFY(written.Data().Insert_Item(page_id, 0, Item(page + 1, QStringLiteral("Valve"))));
    }
    written.Set_Report_Frame(frame);
    const QString file_name = d_folder.filePath(QStringLiteral("frame.plotsheet"));
    QString error;
    QVERIFY(Write_Document_File(written, file_name, &error));

    TDocument read;
    QStringList warnings;
    QVERIFY(Read_Document_File(file_name, read, &error, &warnings));
    QCOMPARE(warnings, QStringList());
    QVERIFY(read.Get_Report_Frame() == frame);
    // The frame stands beside the first page's items and must neither replace the one item there
    // nor be read as another.
    QCOMPARE(read.Data().Get_Page(read.Data().Get_Page_Ids().at(0))->data_items.size(), std::size_t(1));
}

// The frame is one element after the items; a reader of the items alone
// takes them as ever, and a new document's frame leaves the XML as it was.
void TReportFrameTest::Test_Items_Xml_Holds_The_Frame_Beside_The_Items()
{
    const std::vector<TDataItem> items{Item(1, QStringLiteral("Valve")), Item(2, QStringLiteral("Pump"))};
    TReportFrame frame;
    frame.footer = QStringLiteral("Confidential");
    const QByteArray plain = TDocumentFile::Write_Items_Xml(items);
    const QByteArray framed = TDocumentFile::Write_Items_Xml(items, TPageDetails(), TPictureInfo(), frame);

    // A default frame passed explicitly must give the same bytes as no frame at all.
    QCOMPARE(TDocumentFile::Write_Items_Xml(items, TPageDetails(), TPictureInfo(), TReportFrame()), plain);
    QVERIFY(!plain.contains("Report_Frame"));
    // indexOf() gives -1 for a missing element, which is less than the position of the last item,
    // so this fails for an absent frame too.
    QVERIFY(framed.indexOf("<Report_Frame>") > framed.lastIndexOf("</Item>"));
    TData data;
    const int page_id = data.Add_Page();
    TDocumentFile::Read_Items_Xml(framed, data, page_id, nullptr);
    QCOMPARE(data.Get_Page(page_id)->data_items.size(), items.size());
    TReportFrame read;
    // Reads the same XML again into a second page, this time with a place for the frame.
    TDocumentFile::Read_Items_Xml(framed, data, data.Add_Page(), nullptr, &read);
    QVERIFY(read == frame);
}

// Runs without a GUI application; QImage and the document classes used here need no window.
QTEST_GUILESS_MAIN(TReportFrameTest)
#include "tst_reportframe.moc"
