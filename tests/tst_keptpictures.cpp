// A page's picture is encoded once: a document the program wrote saves back
// byte for byte whether its pictures were encoded at the save, in the
// background or kept from the opened file; a picture another encoder wrote
// keeps its bytes and its pixels; and a save or an open the user cancels
// leaves the file and the window's document as they were.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStatusBar>
#include <QtTest>

#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "pagewidget.h"
#include "picturework.h"
#include "plotboard.h"
#include "progresscancel.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

QImage Picture(QImage::Format format)
{
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 100 + x));
    return image.convertToFormat(format, Qt::ThresholdDither);
}

// A picture that takes a while to encode, so that a cancel comes in the midst.
QImage Noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator generator(7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = generator.generate();
    }
    return image;
}

// The document as the writer saves it, or nothing when it fails.
QByteArray Written(const TDocument& document, const QString& file_name)
{
    QSaveFile file(file_name);
    QString error;
    if (!file.open(QIODevice::WriteOnly) || !TDocumentFile::Write(document, file, &error) || !file.commit())
        return QByteArray();
    return File_Bytes(file_name);
}

bool Read(const QString& file_name, TDocument& document)
{
    QFile file(file_name);
    bool past_settings = false;
    QString error;
    return file.open(QIODevice::ReadOnly) && TDocumentFile::Read(file, document, &past_settings, &error, nullptr);
}

} // namespace

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Written_Document_Saves_Back_Byte_For_Byte_data();
    void Test_Written_Document_Saves_Back_Byte_For_Byte();
    void Test_Picture_Of_Another_Encoder_Keeps_Its_Bytes_And_Pixels();
    void Test_Save_Finds_Kept_Bytes_Gone_Stale_And_Encodes_Again();
    void Test_Cancelled_Save_Leaves_The_File_And_The_Unsaved_Mark();
    void Test_Cancelled_Open_Keeps_The_Window_Document();
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

void TPlotboardTest::Test_Written_Document_Saves_Back_Byte_For_Byte_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("opaque") << int(QImage::Format_RGB32);
    QTest::newRow("with alpha") << int(QImage::Format_ARGB32);
    QTest::newRow("palette, as GIF files come in") << int(QImage::Format_Indexed8);
    QTest::newRow("grey scan") << int(QImage::Format_Grayscale8);
}

void TPlotboardTest::Test_Written_Document_Saves_Back_Byte_For_Byte()
{
    QFETCH(int, format);
    const QImage picture = Picture(static_cast<QImage::Format>(format));
    TDocument fresh;
    fresh.Data().Add_Page(picture);
    fresh.Data().Add_Page(QImage());
    const QByteArray encoded_at_save = Written(fresh, d_folder->filePath(QStringLiteral("fresh.plotsheet")));
    QVERIFY(!encoded_at_save.isEmpty());

    TDocument background;
    background.Data().Add_Page(Encode_In_Background(picture));
    background.Data().Add_Page(QImage());
    QCOMPARE(Written(background, d_folder->filePath(QStringLiteral("background.plotsheet"))), encoded_at_save);

    // Opened, and saved again from the kept bytes; then again from the bytes
    // of that save, and once decoded, which changes nothing either.
    TDocument opened;
    QVERIFY(Read(d_folder->filePath(QStringLiteral("fresh.plotsheet")), opened));
    QCOMPARE(Written(opened, d_folder->filePath(QStringLiteral("kept.plotsheet"))), encoded_at_save);
    QCOMPARE(opened.Data().Get_Page_Image(1), picture);
    QCOMPARE(Written(opened, d_folder->filePath(QStringLiteral("kept.plotsheet"))), encoded_at_save);
}

void TPlotboardTest::Test_Picture_Of_Another_Encoder_Keeps_Its_Bytes_And_Pixels()
{
    const QImage picture = Picture(QImage::Format_RGB32);
    QByteArray other_png;
    QBuffer buffer(&other_png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // No compression at all: bytes that the program's own encoding never gives.
    writer.setQuality(100);
    QVERIFY(writer.write(picture));
    const QByteArray items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";
    const QByteArray file_bytes =
        Header(32, "#ff0000", "", "") + Int32(1) + Block("Other") + Block(other_png) + Block(items);
    const QString other_file = d_folder->filePath(QStringLiteral("other.plotsheet"));
    QFile file(other_file);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(file_bytes) == file_bytes.size());
    file.close();

    QVERIFY(d_window->Read_Document(other_file));
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Opened 1 page from other.plotsheet"));
    QCOMPARE(d_window->d_data.Get_Page_Image(1).convertToFormat(QImage::Format_RGB32), picture);
    const QString saved_file = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    QVERIFY(d_window->Write_Document(saved_file));
    QCOMPARE(File_Bytes(saved_file), file_bytes);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Saved 1 page to saved.plotsheet"));
}

// A file changed by another program since it was opened has no longer the
// picture's bytes where they were: the picture is encoded from its pixels.
void TPlotboardTest::Test_Save_Finds_Kept_Bytes_Gone_Stale_And_Encodes_Again()
{
    const QImage picture = Picture(QImage::Format_ARGB32);
    TDocument fresh;
    fresh.Data().Add_Page(picture);
    const QString file_name = d_folder->filePath(QStringLiteral("changing.plotsheet"));
    const QByteArray original = Written(fresh, file_name);
    QVERIFY(d_window->Read_Document(file_name));
    QCOMPARE(d_window->d_data.Get_Page_Image(1), picture);

    QFile file(file_name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("changed") == 7);
    file.close();
    const QString saved_file = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    QVERIFY(d_window->Write_Document(saved_file));
    QCOMPARE(File_Bytes(saved_file), original);
}

void TPlotboardTest::Test_Cancelled_Save_Leaves_The_File_And_The_Unsaved_Mark()
{
    const QString file_name = d_folder->filePath(QStringLiteral("report.plotsheet"));
    QVERIFY(d_window->Write_Document(file_name));
    const QByteArray before = File_Bytes(file_name);
    d_window->d_session->Set_File_Name(file_name);
    for (int page = 0; page < 2; ++page)
        d_window->d_page_widget->Add_Page_Entry(d_window->d_data.Add_Page(Noise(1500)));
    d_window->d_session->Mark_Modified();

    const TProgressCancel cancel;
    d_window->File_Save();
    QVERIFY(cancel.Cancelled());
    QCOMPARE(cancel.Other_Dialogs(), 0);
    QCOMPARE(File_Bytes(file_name), before);
    QVERIFY(d_window->d_session->Is_Modified());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Save cancelled"));
}

void TPlotboardTest::Test_Cancelled_Open_Keeps_The_Window_Document()
{
    TDocument many_pages;
    for (int page = 0; page < 50; ++page)
        many_pages.Data().Add_Page(Picture(QImage::Format_RGB32));
    const QString file_name = d_folder->filePath(QStringLiteral("many.plotsheet"));
    QVERIFY(!Written(many_pages, file_name).isEmpty());

    const int page_id = d_window->d_data.Add_Page(Picture(QImage::Format_ARGB32));
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_data.Set_Page_Name(page_id, QStringLiteral("Mine"));

    const TProgressCancel cancel;
    QVERIFY(!d_window->Open_Document(file_name));
    QVERIFY(cancel.Cancelled());
    QCOMPARE(cancel.Other_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Ids(), QList<int>({page_id}));
    QCOMPARE(d_window->d_data.Get_Page_Name(page_id), QStringLiteral("Mine"));
    QVERIFY(d_window->d_session->File_Name().isEmpty());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Open cancelled"));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_keptpictures.moc"
