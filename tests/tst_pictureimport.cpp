// TPictureImport on a document session without a window: picture files
// become new last pages in the order given, in one undo step, and a session
// that shows no page shows the first of them; only the first file may go
// into the shown page, and only when that page was added empty; every
// format Import offers comes in as Qt loads it, a photo upright by its
// orientation tag; each file that cannot be imported is named with why; a
// cancel keeps the pictures read before it; a pasted picture becomes a new
// page unless it is beyond the pixel bound or no picture.
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "documentsession.h"
#include "imageloading.h"
#include "phototools.h"
#include "pictureimport.h"
#include "pictureinfofixture.h"
#include "pngdata.h"
#include "progress.h"
#include "rotatedphotos.h"

namespace {

QString Save_Image(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path) ? path : QString();
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG of four coloured quarters, 64 x 32 as stored, with an EXIF block
// that carries only the orientation tag, in big-endian TIFF order.
QByteArray Tagged_Jpeg(quint16 orientation)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 16, Qt::red);
    painter.fillRect(32, 0, 32, 16, Qt::green);
    painter.fillRect(0, 16, 32, 16, Qt::blue);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xff);
    exif += QByteArray(6, '\0');
    const int length = exif.size() + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    // Right after the start-of-image marker.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The colours of the four corners, clockwise from the top left, one letter
// each: the JPEG's colours are near enough to tell them apart.
QString Corner_Colours(const QImage& image)
{
    const auto letter = [](QRgb pixel) {
        if (qRed(pixel) > 128 && qGreen(pixel) > 128)
            return QLatin1Char('w');
        if (qRed(pixel) > 128)
            return QLatin1Char('r');
        return qGreen(pixel) > 128 ? QLatin1Char('g') : QLatin1Char('b');
    };
    const int right = image.width() - 4;
    const int bottom = image.height() - 4;
    return QString() + letter(image.pixel(4, 4)) + letter(image.pixel(right, 4)) + letter(image.pixel(right, bottom))
           + letter(image.pixel(4, bottom));
}

// Counts the waits for work on the workers, each of which a window shows
// with its progress.
class TCountedWaits : public TQuietProgress
{
public:
    int d_waits = 0;

protected:
    void Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done) override
    {
        ++d_waits;
        TQuietProgress::Wait(watcher, steps_done);
    }
};

} // namespace

class TPictureImportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Files_Become_Last_Pages_In_One_Step_And_The_First_Is_Shown();
    void Test_Only_The_First_File_Goes_Into_An_Empty_Shown_Page_data();
    void Test_Only_The_First_File_Goes_Into_An_Empty_Shown_Page();
    void Test_A_Name_Already_Taken_Gets_The_Next_Free_Number();
    void Test_A_Picture_To_Be_Shown_Is_Decoded_Within_The_Progress_data();
    void Test_A_Picture_To_Be_Shown_Is_Decoded_Within_The_Progress();
    void Test_A_Shown_Page_With_A_Picture_Or_Items_Keeps_Them_data();
    void Test_A_Shown_Page_With_A_Picture_Or_Items_Keeps_Them();
    void Test_Every_Listed_Format_Is_Imported_As_Loaded_data();
    void Test_Every_Listed_Format_Is_Imported_As_Loaded();
    void Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag_data();
    void Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag();
    void Test_Every_File_Not_Imported_Is_Named_With_Why();
    void Test_A_Cancel_Before_The_First_Picture_Changes_Nothing();
    void Test_Pasted_Picture_Is_Read_Within_The_Pixel_Bound_data();
    void Test_Pasted_Picture_Is_Read_Within_The_Pixel_Bound();

    void Test_Photo_Keeps_When_And_Where_It_Was_Taken_Through_Undo_And_Redo_data();
    void Test_Photo_Keeps_When_And_Where_It_Was_Taken_Through_Undo_And_Redo();

private:
    QStringList Pictures(const QList<QSize>& sizes) const;
    QSize Page_Size(int page_id) const;
    TImportResult Import(const QStringList& file_names, bool first_into_shown_page = true);

    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TDocumentSession> d_session;
};

void TPictureImportTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
    d_session = std::make_unique<TDocumentSession>();
}

void TPictureImportTest::cleanup()
{
    d_session.reset();
    d_folder.reset();
}

// A picture file of each size, named in their order.
QStringList TPictureImportTest::Pictures(const QList<QSize>& sizes) const
{
    QStringList file_names;
    for (int index = 0; index < sizes.size(); ++index)
        file_names << Save_Image(d_folder->filePath(QStringLiteral("picture_%1.png").arg(index + 1)), sizes.at(index));
    return file_names;
}

QSize TPictureImportTest::Page_Size(int page_id) const
{
    return d_session->Data().Get_Page_Image(page_id).size();
}

TImportResult TPictureImportTest::Import(const QStringList& file_names, bool first_into_shown_page)
{
    TQuietProgress progress;
    return TPictureImport::Run(*d_session, file_names, first_into_shown_page, progress);
}

void TPictureImportTest::Test_Files_Become_Last_Pages_In_One_Step_And_The_First_Is_Shown()
{
    const TImportResult result = Import(Pictures({QSize(30, 20), QSize(40, 25), QSize(50, 35)}));

    QCOMPARE(result.files_read, 3);
    QCOMPARE(result.pages_imported, 3);
    QVERIFY(!result.cancelled);
    QVERIFY(result.failures.isEmpty());
    QCOMPARE(d_session->Data().Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(d_session->Data().Get_Page_Name(3), QStringLiteral("picture_3"));
    QCOMPARE(Page_Size(1), QSize(30, 20));
    QCOMPARE(Page_Size(2), QSize(40, 25));
    QCOMPARE(Page_Size(3), QSize(50, 35));
    QCOMPARE(d_session->Shown_Page_Id(), 1);
    QVERIFY(d_session->Is_Modified());
    QCOMPARE(d_session->History()->count(), 1);
    QCOMPARE(d_session->History()->undoText(), QStringLiteral("Import"));

    d_session->History()->undo();
    QCOMPARE(d_session->Data().Get_Page_Count(), 0);
    QCOMPARE(d_session->Shown_Page_Id(), -1);
}

void TPictureImportTest::Test_Only_The_First_File_Goes_Into_An_Empty_Shown_Page_data()
{
    QTest::addColumn<bool>("first_into_shown_page");
    QTest::addColumn<QList<int>>("page_ids");
    QTest::addColumn<QSize>("shown_page_size");

    QTest::newRow("the first into the shown page") << true << QList<int>{1, 2, 3} << QSize(30, 20);
    QTest::newRow("every one a new page") << false << QList<int>{1, 2, 3, 4} << QSize(0, 0);
}

void TPictureImportTest::Test_Only_The_First_File_Goes_Into_An_Empty_Shown_Page()
{
    QFETCH(bool, first_into_shown_page);
    QFETCH(QList<int>, page_ids);
    QFETCH(QSize, shown_page_size);
    d_session->Add_Page();
    d_session->Show_Page(1);

    Import(Pictures({QSize(30, 20), QSize(40, 25), QSize(50, 35)}), first_into_shown_page);

    QCOMPARE(d_session->Data().Get_Page_Ids(), page_ids);
    QCOMPARE(d_session->Shown_Page_Id(), 1);
    QCOMPARE(Page_Size(1), shown_page_size);
    QCOMPARE(Page_Size(page_ids.last()), QSize(50, 35));
}

// Against the document's pages and those the import named before; the
// empty shown page that takes the first picture takes its name too.
void TPictureImportTest::Test_A_Name_Already_Taken_Gets_The_Next_Free_Number()
{
    const QStringList files = Pictures({QSize(30, 20), QSize(40, 25)});
    d_session->Add_Page();
    d_session->Rename_Page(1, QStringLiteral("picture_1"));
    d_session->Add_Page();
    d_session->Rename_Page(2, QStringLiteral("picture_1 (2)"));
    d_session->Add_Page();
    d_session->Show_Page(3);

    Import({files.at(1), files.at(0), files.at(0), files.at(1)}, true);

    QCOMPARE(d_session->Data().Get_Page_Ids(), QList<int>({1, 2, 3, 4, 5, 6}));
    QStringList names;
    for (const int page_id : d_session->Data().Get_Page_Ids())
        names << d_session->Data().Get_Page_Name(page_id);
    QCOMPARE(names, QStringList({"picture_1", "picture_1 (2)", "picture_2", "picture_1 (3)", "picture_1 (4)",
                                 "picture_2 (2)"}));
    d_session->History()->undo();
    QCOMPARE(d_session->Data().Get_Page_Name(3), QStringLiteral("Page 3"));
}

void TPictureImportTest::Test_A_Picture_To_Be_Shown_Is_Decoded_Within_The_Progress_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("waits");
    QTest::newRow("no page shown") << "none" << 2;
    QTest::newRow("an empty page shown") << "empty" << 2;
    QTest::newRow("a page with a picture shown") << "picture" << 1;
}

// Showing a large picture decodes it; done on the window's thread after the
// import, that held the window without progress for seconds.
void TPictureImportTest::Test_A_Picture_To_Be_Shown_Is_Decoded_Within_The_Progress()
{
    QFETCH(QString, shown);
    QFETCH(int, waits);
    const QStringList files = Pictures({QSize(30, 20), QSize(40, 25)});
    if (shown != "none") {
        d_session->Add_Page();
        d_session->Show_Page(1);
    }
    if (shown == "picture") {
        TQuietProgress quiet;
        TPictureImport::Run(*d_session, QStringList({files.at(0)}), true, quiet);
    }

    TCountedWaits progress;
    const TImportResult result = TPictureImport::Run(*d_session, QStringList({files.at(1)}), true, progress);

    QCOMPARE(result.pages_imported, 1);
    QCOMPARE(progress.d_waits, waits);
}

void TPictureImportTest::Test_A_Shown_Page_With_A_Picture_Or_Items_Keeps_Them_data()
{
    QTest::addColumn<bool>("showable");
    QTest::addColumn<bool>("with_item");

    QTest::newRow("a picture") << true << false;
    QTest::newRow("a picture that cannot be shown") << false << false;
    QTest::newRow("a picture and an item") << true << true;
}

void TPictureImportTest::Test_A_Shown_Page_With_A_Picture_Or_Items_Keeps_Them()
{
    QFETCH(bool, showable);
    QFETCH(bool, with_item);
    const TPagePicture kept = showable ? TPagePicture(QImage(Pictures({QSize(80, 60)}).first()))
                                       : TPagePicture::From_Bytes(Png_Claiming(17000, 16000));
    d_session->Show_Page(d_session->Document().Add_Page(kept));
    if (with_item)
        d_session->Add_Item(QPointF(10, 10), Border_None);

    Import({Save_Image(d_folder->filePath(QStringLiteral("x.png")), QSize(30, 20)),
            Save_Image(d_folder->filePath(QStringLiteral("y.png")), QSize(40, 25))});

    QCOMPARE(d_session->Data().Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(d_session->Shown_Page_Id(), 1);
    QCOMPARE(d_session->Data().Get_Page_Picture(1).Key(), kept.Key());
    QCOMPARE(d_session->Data().Get_Page(1)->data_items.size(), std::size_t(with_item ? 1 : 0));
    QCOMPARE(Page_Size(2), QSize(30, 20));
    QCOMPARE(Page_Size(3), QSize(40, 25));
}

void TPictureImportTest::Test_Every_Listed_Format_Is_Imported_As_Loaded_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char* suffix : {"bmp", "gif", "jpg", "jpeg", "png", "pbm", "pgm", "ppm", "xbm", "xpm"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

// Qt writes every listed format but GIF, which comes from a committed file.
void TPictureImportTest::Test_Every_Listed_Format_Is_Imported_As_Loaded()
{
    QFETCH(QString, suffix);
    QString file;
    QSize size(7, 5);
    if (suffix == QLatin1String("gif")) {
        file = QStringLiteral(PLOTBOARD_TEST_DATA "/page.gif");
        size = QSize(4, 3);
    } else {
        file = Save_Image(d_folder->filePath(QStringLiteral("page.") + suffix), size);
    }
    QVERIFY(!file.isEmpty());
    const QImage loaded(file);
    QCOMPARE(loaded.size(), size);

    Import({file});

    QCOMPARE(d_session->Data().Get_Page_Count(), 1);
    const QImage stored = d_session->Data().Get_Page_Image(1);
    QCOMPARE(stored.size(), loaded.size());
    QCOMPARE(stored.format(), loaded.format());
    QCOMPARE(stored.depth(), loaded.depth());
    QCOMPARE(stored, loaded);
}

// The stored picture's quarters are red, green / blue, white; the corners
// are read clockwise from the top left of the page's picture.
void TPictureImportTest::Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("corners");
    QTest::newRow("1 as stored") << 1 << QSize(64, 32) << "rgwb";
    QTest::newRow("2 mirrored") << 2 << QSize(64, 32) << "grbw";
    QTest::newRow("3 turned half round") << 3 << QSize(64, 32) << "wbrg";
    QTest::newRow("4 flipped") << 4 << QSize(64, 32) << "bwgr";
    QTest::newRow("5 transposed") << 5 << QSize(32, 64) << "rbwg";
    QTest::newRow("6 turned right") << 6 << QSize(32, 64) << "brgw";
    QTest::newRow("7 transversed") << 7 << QSize(32, 64) << "wgrb";
    QTest::newRow("8 turned left") << 8 << QSize(32, 64) << "gwbr";
}

void TPictureImportTest::Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QString, corners);
    const QByteArray jpeg = Tagged_Jpeg(static_cast<quint16>(orientation));
    const QString file = d_folder->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(Write_File(file, jpeg));

    QCOMPARE(Import({file}).failures, QStringList());

    const QImage stored = d_session->Data().Get_Page_Image(1);
    QCOMPARE(stored.size(), size);
    QCOMPARE(Corner_Colours(stored), corners);
    // Pictures read back from documents are taken as they are stored.
    QCOMPARE(Load_Image_Data(jpeg).size(), QSize(64, 32));
    QCOMPARE(Corner_Colours(Load_Image_Data(jpeg)), QStringLiteral("rgwb"));
}

// A one-colour 1-bit plan scanned at A0 and 300 dpi, 139 megapixels, is cheap
// to make and to hold; a header alone claims a size beyond the bound.
void TPictureImportTest::Test_Every_File_Not_Imported_Is_Named_With_Why()
{
    const QString scan = d_folder->filePath(QStringLiteral("plan.png"));
    const QString claim = d_folder->filePath(QStringLiteral("claim.png"));
    const QString text = d_folder->filePath(QStringLiteral("notes.png"));
    const QString missing = d_folder->filePath(QStringLiteral("gone.jpg"));
    QVERIFY(Write_File(scan, Complete_Mono_Png(9933, 14043)));
    QVERIFY(Write_File(claim, Png_Claiming(20000, 20000)));
    QVERIFY(Write_File(text, "a note, no picture"));

    const TImportResult result = Import({claim, scan, text, missing});

    QCOMPARE(result.files_read, 4);
    QCOMPARE(result.pages_imported, 1);
    QCOMPARE(result.failures, QStringList({claim + QStringLiteral(": too large: 20000 x 20000"),
                                           text + QStringLiteral(": not a readable image"),
                                           missing + QStringLiteral(": does not exist")}));
    QCOMPARE(d_session->Data().Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(Page_Size(1), QSize(9933, 14043));
}

// The pictures are read side by side, so which of them a cancel midway
// keeps is a matter of timing; the import's pages test that a cancel stops
// before the next picture. A cancel before the first leaves the document as
// it was.
void TPictureImportTest::Test_A_Cancel_Before_The_First_Picture_Changes_Nothing()
{
    TQuietProgress progress(0);
    progress.Step(0);
    const TImportResult result =
        TPictureImport::Run(*d_session, Pictures({QSize(30, 20), QSize(40, 25), QSize(50, 35)}), true, progress);

    QVERIFY(result.cancelled);
    QCOMPARE(result.files_read, 0);
    QCOMPARE(result.pages_imported, 0);
    QVERIFY(result.failures.isEmpty());
    QCOMPARE(d_session->Data().Get_Page_Count(), 0);
    QCOMPARE(d_session->History()->count(), 0);
}

void TPictureImportTest::Test_Pasted_Picture_Is_Read_Within_The_Pixel_Bound_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("failure");
    QImage picture(24, 18, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QTest::newRow("png") << "image/png" << Encoded(picture, "PNG") << QSize(24, 18) << QString();
    // The signature tells the format, whatever type the clipboard names.
    QTest::newRow("jpeg offered as png") << "image/png" << Encoded(picture, "JPEG") << QSize(24, 18) << QString();
    QTest::newRow("png of 30000 x 30000")
        << "image/png" << Png_Claiming(30000, 30000) << QSize() << "too large: 30000 x 30000";
    QTest::newRow("text offered as png") << "image/png" << QByteArray("no picture") << QSize()
                                         << "not a readable image";
    QTest::newRow("an image as pixels") << QString() << QByteArray() << QSize(24, 18) << QString();
}

// The picture's header is read before any pixel is decoded, so that a
// picture beyond the bound is refused at once. The new page is shown, as
// the session showed none.
void TPictureImportTest::Test_Pasted_Picture_Is_Read_Within_The_Pixel_Bound()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, failure);
    QMimeData clipboard;
    if (type.isEmpty()) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        clipboard.setImageData(picture);
    } else {
        clipboard.setData(type, bytes);
    }
    QVERIFY(TPictureImport::Has_Picture(clipboard));

    TQuietProgress progress;
    QCOMPARE(TPictureImport::Paste(*d_session, clipboard, progress), failure);

    QCOMPARE(d_session->Data().Get_Page_Count(), size.isValid() ? 1 : 0);
    QCOMPARE(d_session->Is_Modified(), size.isValid());
    QCOMPARE(d_session->Shown_Page_Id(), size.isValid() ? 1 : -1);
    if (size.isValid())
        QCOMPARE(Page_Size(1), size);
}

void TPictureImportTest::Test_Photo_Keeps_When_And_Where_It_Was_Taken_Through_Undo_And_Redo_data()
{
    QTest::addColumn<bool>("into_shown_page");
    QTest::newRow("into the empty shown page") << true;
    QTest::newRow("as a new page") << false;
}

// Undone, the page that was empty is empty again, and a new page is gone;
// redone, each has the photo's information again.
void TPictureImportTest::Test_Photo_Keeps_When_And_Where_It_Was_Taken_Through_Undo_And_Redo()
{
    QFETCH(bool, into_shown_page);
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
    const QString photo = Write_Rotated_Photo(d_folder->path(), "jpeg", Upright_Picture(), 1, Munich_Photo_Tags());
    QVERIFY(!photo.isEmpty());
    d_session->Add_Page();
    d_session->Show_Page(1);
    const int page_id = into_shown_page ? 1 : 2;

    Import({photo}, into_shown_page);
    const QString imported = Described(Munich_Photo_Info(QStringLiteral("photo.img")));
    QCOMPARE(Described(d_session->Data().Get_Page(page_id)->picture_info), imported);

    d_session->History()->undo();
    QCOMPARE(d_session->Data().Get_Page_Count(), 1);
    QVERIFY(d_session->Data().Get_Page(1)->picture_info.Is_Empty());
    d_session->History()->redo();
    QCOMPARE(Described(d_session->Data().Get_Page(page_id)->picture_info), imported);
}

QTEST_MAIN(TPictureImportTest)
#include "tst_pictureimport.moc"
