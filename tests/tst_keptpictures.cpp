// A page's picture keeps its bytes from the open on: a document the program
// wrote saves back byte for byte whether its pictures were encoded at the
// save, in the background or read from the file; whatever happens to the
// opened file on disk afterwards (touched, replaced, copied over, cut,
// removed, appended to, changed in place, made unreadable), a save writes
// the document as it was opened; a picture that cannot be shown keeps its
// bytes, is named in the open's message and in the page view, and a plain
// save writes it unchanged; a save right after an open decodes no other
// page; a picture another encoder wrote keeps its bytes and its pixels; and
// a save or an open the user cancels leaves the file and the window's
// document as they were.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStatusBar>
#include <QtTest>

#include "displaywidget.h"
#include "document.h"
#include "documentbytes.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "pagewidget.h"
#include "picturecache.h"
#include "pictureplaceholder.h"
#include "picturework.h"
#include "plotboard.h"
#include "pngdata.h"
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

QByteArray Written_Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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

QImage Picture_Of_Seed(int seed)
{
    QImage image(31, 19, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) % 256, (y * 3 * seed) % 256, seed * 20));
    return image;
}

// The file's bytes from the offset on turned over in place, its size and
// modification time left as they were.
bool Damage_In_Place(const QString& file_name, qint64 offset)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    for (qint64 index = offset; index < bytes.size(); ++index)
        bytes[int(index)] = static_cast<char>(~bytes[int(index)]);
    return file.seek(0) && file.write(bytes) == bytes.size() && file.flush()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// What another program or the user does to the opened file: "touch", "mv"
// or "cp" another document over it, "truncate" it to half, "rm" it, append
// to it, change it in place keeping its size and time, "chmod 000" it, or
// put a folder in its place.
bool Change_File(const QString& change, const QString& file_name, const QString& other_file)
{
    QFile file(file_name);
    if (change == QLatin1String("touch"))
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    if (change == QLatin1String("mv"))
        return file.remove() && QFile::rename(other_file, file_name);
    if (change == QLatin1String("cp"))
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(File_Bytes(other_file)) > 0;
    if (change == QLatin1String("truncate"))
        return file.resize(file.size() / 2);
    if (change == QLatin1String("rm"))
        return file.remove();
    if (change == QLatin1String("append"))
        return file.open(QIODevice::Append) && file.write("more") == 4;
    if (change == QLatin1String("change in place"))
        return Damage_In_Place(file_name, file.size() / 3);
    if (change == QLatin1String("chmod 000"))
        return file.setPermissions(QFileDevice::Permissions());
    if (change == QLatin1String("folder in its place"))
        return file.remove() && QDir().mkdir(file_name);
    return false;
}

bool Read(const QString& file_name, TDocument& document)
{
    QFile file(file_name);
    bool past_settings = false;
    QString error;
    return file.open(QIODevice::ReadOnly) && TDocumentFile::Read(file, document, &past_settings, &error, nullptr);
}

// The page view's background: the picture, or what shows in its place.
QImage Shown_Background(const TDisplayWidget& view)
{
    for (const QGraphicsItem* item : view.scene()->items())
        if (const auto* background = qgraphicsitem_cast<const QGraphicsPixmapItem*>(item))
            if (!background->data(TDisplayWidget::Key_Id).isValid())
                return background->pixmap().toImage();
    return QImage();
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
    void Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened_data();
    void Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged_data();
    void Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged();
    void Test_Save_Right_After_An_Open_Decodes_No_Other_Page();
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

    QVERIFY(d_window->d_document_commands->Read(other_file).Is_Done());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Opened 1 page from other.plotsheet"));
    QCOMPARE(d_window->d_data.Get_Page_Image(1).convertToFormat(QImage::Format_RGB32), picture);
    const QString saved_file = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(saved_file).Is_Done());
    QCOMPARE(File_Bytes(saved_file), file_bytes);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Saved 1 page to saved.plotsheet"));
}

void TPlotboardTest::Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened_data()
{
    QTest::addColumn<QString>("change");
    // Save As another name where the opened file can no longer be written
    // over or read; the plain Save otherwise.
    QTest::addColumn<bool>("save_as");
    // Whether the plain Save first asks to write over a file changed since
    // the open, answered with Save Anyway: not where the file is gone. A
    // change in place that puts the time back to the millisecond is noticed
    // by the time's nanoseconds.
    QTest::addColumn<bool>("asked");
    for (const char* change : {"touch", "mv", "cp", "truncate", "append", "change in place"})
        QTest::newRow(change) << change << false << true;
    QTest::newRow("rm") << "rm" << false << false;
    QTest::newRow("chmod 000") << "chmod 000" << true << false;
    QTest::newRow("folder in its place") << "folder in its place" << true << false;
}

// Only the first page is decoded at the open: the others come from the
// bytes read then, not from the file.
void TPlotboardTest::Test_File_Changed_On_Disk_After_The_Open_Is_Saved_As_Opened()
{
    QFETCH(QString, change);
    QFETCH(bool, save_as);
    QFETCH(bool, asked);
    TDocument document;
    for (int seed = 1; seed <= 3; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    document.Data().Add_Page(QImage());
    Add_Item_To_Page(document.Data(), 2, Make_Item(1, 7, QStringLiteral("Valve"), Border_Square, QPointF(5, 6)));
    const QString file_name = d_folder->filePath(QStringLiteral("site.plotsheet"));
    const QByteArray original = Written(document, file_name);
    TDocument other;
    other.Data().Add_Page(Picture_Of_Seed(9));
    const QString other_file = d_folder->filePath(QStringLiteral("other.plotsheet"));
    QVERIFY(!Written(other, other_file).isEmpty());

    TModalScript script;
    QVERIFY(d_window->d_document_commands->Open_Document(file_name));
    QVERIFY(Change_File(change, file_name, other_file));

    for (int seed = 1; seed <= 3; ++seed)
        QCOMPARE(d_window->d_data.Get_Page_Image(seed), Picture_Of_Seed(seed));
    const QString saved_file = save_as ? d_folder->filePath(QStringLiteral("saved.plotsheet")) : file_name;
    if (asked)
        script.Answer_Box(QMessageBox::Save);
    if (save_as)
        QVERIFY(d_window->d_document_commands->Save_To(saved_file).Is_Done());
    else
        d_window->File_Save();
    QCOMPARE(File_Bytes(saved_file), original);
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
}

void TPlotboardTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("failure");
    QByteArray damaged = Written_Png(Picture_Of_Seed(4));
    damaged[damaged.indexOf("IDAT") + 8] = '\x7f';
    QTest::newRow("over the pixel bound") << Png_Claiming(17000, 16000) << "too large to show: 17000 x 16000";
    QTest::newRow("not a picture") << QByteArray("GIF89a, or so") << "not a picture";
    QTest::newRow("damaged") << damaged << "damaged picture";
}

// The picture is the first page's, decoded at the open, and its page has
// items, which stay in the document and its file.
void TPlotboardTest::Test_Picture_That_Cannot_Be_Shown_Is_Named_And_Saved_Unchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, failure);
    const QByteArray items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"><Item>"
                             "<Id>1</Id><Value>3</Value><Text></Text><Border_Type>1</Border_Type><Position>2.00,"
                             "3.00</Position></Item></Plotboard_Data>";
    const QByteArray no_items = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\"/>";
    const QByteArray file_bytes = Header(32, "#ff0000", "", "") + Int32(2) + Block("Plan") + Block(bytes) + Block(items)
                                  + Block("Photo") + Block(Written_Png(Picture_Of_Seed(5))) + Block(no_items);
    const QString file_name = d_folder->filePath(QStringLiteral("kept.plotsheet"));
    QVERIFY(Write_File(file_name, file_bytes));

    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);
    QVERIFY(d_window->d_document_commands->Open_Document(file_name));
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(box.informative_text.contains(
        QStringLiteral("The picture of page 1, &quot;Plan&quot;, cannot be shown (%1)").arg(failure)));
    QVERIFY(!box.informative_text.contains(QStringLiteral("page 2")));

    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Shown_Background(*d_window->d_display_widget), Picture_Placeholder(failure).toImage());
    QCOMPARE(d_window->d_document.Get_Item(1, 1).value, 3);
    d_window->File_Save();
    QVERIFY(!d_window->d_session->Is_Modified());
    QCOMPARE(File_Bytes(file_name), file_bytes);
}

// The shown page, and the next one decoded in the background, are the only
// pictures with pixels.
void TPlotboardTest::Test_Save_Right_After_An_Open_Decodes_No_Other_Page()
{
    TDocument document;
    for (int seed = 1; seed <= 4; ++seed)
        document.Data().Add_Page(Picture_Of_Seed(seed));
    const QString file_name = d_folder->filePath(QStringLiteral("four.plotsheet"));
    const QByteArray original = Written(document, file_name);

    QVERIFY(d_window->d_document_commands->Open_Document(file_name));
    d_window->File_Save();
    QCOMPARE(File_Bytes(file_name), original);
    for (const int page_id : {3, 4})
        QVERIFY(TPictureCache::Instance().Find(d_window->d_data.Get_Page_Picture(page_id).Key()).isNull());
}

void TPlotboardTest::Test_Cancelled_Save_Leaves_The_File_And_The_Unsaved_Mark()
{
    const QString file_name = d_folder->filePath(QStringLiteral("report.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(file_name).Is_Done());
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
    QVERIFY(!d_window->d_document_commands->Open_Document(file_name));
    QVERIFY(cancel.Cancelled());
    QCOMPARE(cancel.Other_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Ids(), QList<int>({page_id}));
    QCOMPARE(d_window->d_data.Get_Page_Name(page_id), QStringLiteral("Mine"));
    QVERIFY(d_window->d_session->File_Name().isEmpty());
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Open cancelled"));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_keptpictures.moc"
