// Photos imported into the window: a photo of each format comes in upright
// however it was taken, kept as the JPEG or PNG its format calls for; the
// pages of a multi-page TIFF are chosen as a PDF's are; a JPEG is kept and
// saved byte for byte as the file it came from, so that the saved document of
// JPEG photos is about the sum of their sizes; a JPEG pasted as a file's
// bytes keeps them too.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "documentcommands.h"
#include "importcommands.h"
#include "pagechoicedialog.h"
#include "pagewidget.h"
#include "photometadata.h"
#include "plotboard.h"
#include "rotatedphotos.h"
#include "windowtest.h"

namespace {

// A photo-like picture: noise that JPEG cannot squeeze away.
QImage Noisy_Picture(const QSize& size, quint32 seed)
{
    // The fixed seed draws the same noise on every run, so a comparison of bytes or sizes that
    // fails once fails again.
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_RGB32);
    // Red follows x and green follows y, each raised by 0 to 39 and wrapped at 256: at x = 250 a
    // draw of 10 gives 260 % 256 = 4.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x + random.bounded(40)) % 256, (y + random.bounded(40)) % 256, 128));
    return picture;
}

} // namespace

// The tests work on a real window through its command objects and actions, then look at the pages
// it holds. Each test has a window of its own, which is why they can count on page ids that start
// at 1.
class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs this with the slot of the same name without _data and runs that slot once for
    // each row, with init and cleanup around each run.
    void Test_Photo_Of_Each_Format_Comes_In_Upright_As_Its_Kind_Is_Kept_data();
    void Test_Photo_Of_Each_Format_Comes_In_Upright_As_Its_Kind_Is_Kept();
    void Test_Chosen_Pages_Of_A_Multi_Page_Tiff_Become_Named_Pages();
    void Test_Saved_Jpeg_Photos_Are_The_Imported_Files_Byte_For_Byte();
    void Test_Pasted_Jpeg_Keeps_Its_Bytes();

private:
    QByteArray Kept_Bytes(int page_id) const;

    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TPlotboard> d_window;
};

void TPlotboardTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    // A failure here returns before the window is made, and QtTest then leaves out the test
    // itself.
    QVERIFY(d_folder->isValid());
    d_window = std::make_unique<TPlotboard>();
}

void TPlotboardTest::cleanup()
{
    // The window goes first, so that it is gone when the folder's destructor deletes the files it
    // read and saved.
    d_window.reset();
    d_folder.reset();
}

// The encoded bytes the page holds, not its pixels. A picture that gives no bytes comes back as an
// empty array, which then fails the caller's comparison; the reason is dropped.
QByteArray TPlotboardTest::Kept_Bytes(int page_id) const
{
    QByteArray bytes;
    QString reason;
    return d_window->d_data.Get_Page_Picture(page_id).Bytes(&bytes, &reason) ? bytes : QByteArray();
}

// JPEG of Qt's is turned losslessly where its blocks allow; 71 x 39 pixels
// do not for a quarter turn, which keeps upright pixels as PNG instead.
void TPlotboardTest::Test_Photo_Of_Each_Format_Comes_In_Upright_As_Its_Kind_Is_Kept_data()
{
    // The name serves three lookups: Qt's list of readers, the tool that the format needs and the
    // writer of the test photo.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QByteArray>("kept_as");
    // Both sides are multiples of 16, the largest block JPEG's usual colour subsampling makes, so
    // a quarter turn moves whole blocks. In the next size 71 = 8 * 8 + 7 and 39 = 4 * 8 + 7 leave
    // partial ones.
    const QSize whole_blocks(128, 64);
    QTest::newRow("jpeg, turned right") << QByteArray("jpeg") << whole_blocks << 6 << QByteArray("jpeg");
    QTest::newRow("jpeg of partial blocks, turned right")
        << QByteArray("jpeg") << QSize(71, 39) << 6 << QByteArray("png");
    QTest::newRow("heic, turned right") << QByteArray("heif") << whole_blocks << 6 << QByteArray("jpeg");
    QTest::newRow("avif, turned left") << QByteArray("avif") << whole_blocks << 8 << QByteArray("jpeg");
    QTest::newRow("jpeg xl, turned right") << QByteArray("jxl") << whole_blocks << 6 << QByteArray("jpeg");
    QTest::newRow("lossy webp, mirrored") << QByteArray("webp") << whole_blocks << 2 << QByteArray("jpeg");
    QTest::newRow("tiff, turned half round") << QByteArray("tiff") << whole_blocks << 3 << QByteArray("png");
    QTest::newRow("png, as stored") << QByteArray("png") << whole_blocks << 1 << QByteArray("png");
}

void TPlotboardTest::Test_Photo_Of_Each_Format_Comes_In_Upright_As_Its_Kind_Is_Kept()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(QByteArray, kept_as);
    // A format plugin or tool that is missing skips the row instead of failing it, as both depend
    // on the machine.
    if (!QImageReader::supportedImageFormats().contains(format))
        QSKIP("This machine has no reader for the format");
    // Null for a format that needs no tool beside exiv2, hence the test of the pointer before it
    // is made into a string.
    const char* tool = Photo_Tool(format);
    if (!Has_Tool(QStringLiteral("exiv2")) || (tool && !Has_Tool(QLatin1String(tool))))
        QSKIP("exiv2, heif-enc or cjxl is not installed");
    const QImage upright = Upright_Picture(size);
    const QString file_name = Write_Rotated_Photo(d_folder->path(), format, upright, orientation);
    QVERIFY(!file_name.isEmpty());
    d_window->show();

    // No answers are given to the script, so a dialog that the import opens counts as unexpected.
    TModalScript script;
    d_window->d_import_commands->Import_Files({file_name}, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
    // Quadrants are compared rather than pixels, because the lossy formats do not give back the
    // exact colours.
    QVERIFY(Same_Quadrants(d_window->d_data.Get_Page_Picture(1).Image(), upright));
    const QByteArray kept = Kept_Bytes(1);
    // A JPEG begins with FF D8 FF and a PNG with 89 and "PNG". Both are checked in each row, so
    // the right signature must be there and the other must not; empty bytes fail too.
    QCOMPARE(kept.startsWith("\xff\xd8\xff"), kept_as == "jpeg");
    QCOMPARE(kept.startsWith("\x89PNG"), kept_as == "png");
    // The pixels are upright by now, so a tag still at 6 would make a reader that heeds it turn
    // them a second time.
    if (kept_as == "jpeg")
        QCOMPARE(TPhotoMetadata(kept).Orientation(), 1);
    // What the page keeps is what a document holds and gives back.
    const QString document = d_folder->filePath(QStringLiteral("photo.plotsheet"));
    // The document is read back into the same window, so page 1 below is the page from the file.
    QVERIFY(d_window->d_document_commands->Save_To(document).Is_Done());
    QVERIFY(d_window->d_document_commands->Read(document).Is_Done());
    QCOMPARE(Kept_Bytes(1), kept);
    QVERIFY(Same_Quadrants(d_window->d_data.Get_Page_Picture(1).Image(), upright));
}

void TPlotboardTest::Test_Chosen_Pages_Of_A_Multi_Page_Tiff_Become_Named_Pages()
{
    if (!Has_Tool(QStringLiteral("tiffcp")))
        QSKIP("tiffcp is not installed");
    QStringList pages;
    // The pages measure 32 x 16, 64 x 32 and 96 x 48, so a size alone tells later which page was
    // imported.
    for (int page = 1; page <= 3; ++page) {
        pages << d_folder->filePath(QStringLiteral("page%1.tif").arg(page));
        QVERIFY(Save_Picture(Upright_Picture(QSize(32 * page, 16 * page)), pages.last(), "tiff"));
    }
    const QString scans = d_folder->filePath(QStringLiteral("scans.tif"));
    QVERIFY(Run_Quietly(QStringLiteral("tiffcp"), pages + QStringList{scans}));

    TModalScript script;
    // Starts as true so that the check below also fails when the dialog never came and the answer
    // never ran.
    bool asks_resolution = true;
    // The answer is set up before the import, since the dialog is met while Import_Files is still
    // running.
    script.Answer_Dialog<TPageChoiceDialog>([&asks_resolution](TPageChoiceDialog* dialog) {
        asks_resolution = dialog->findChild<QSpinBox*>() != nullptr;
        // Out of order and without page 2: the pages must follow the order typed, not the order in
        // the file.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("3, 1"));
        Button_With_Text(*dialog, QStringLiteral("Import"))->click();
    });
    d_window->d_import_commands->Import_Files({scans}, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // No step left over means that the page choice was indeed asked for.
    QCOMPARE(script.Remaining_Steps(), 0);
    QVERIFY(!asks_resolution);
    // "3, 1" makes page 1 from the third scan, 96 x 48, and page 2 from the first, 32 x 16; the
    // names keep the scan's number, not the new page's.
    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2}));
    QCOMPARE(d_window->d_page_widget->Get_Page_Name(1), QStringLiteral("scans p3"));
    QCOMPARE(d_window->d_data.Get_Page_Picture(1).Image().size(), QSize(96, 48));
    QCOMPARE(d_window->d_page_widget->Get_Page_Name(2), QStringLiteral("scans p1"));
    QCOMPARE(d_window->d_data.Get_Page_Picture(2).Image().size(), QSize(32, 16));
}

// The document holds each picture's block beside the names and items.
void TPlotboardTest::Test_Saved_Jpeg_Photos_Are_The_Imported_Files_Byte_For_Byte()
{
    QStringList file_names;
    qint64 photo_bytes = 0;
    for (int photo = 0; photo < 4; ++photo) {
        const QString file_name = d_folder->filePath(QStringLiteral("IMG_%1.jpg").arg(photo));
        // A seed for each photo makes their bytes differ, so the search in the document cannot
        // find one photo in place of another.
        QVERIFY(Save_Picture(Noisy_Picture(QSize(320, 240), quint32(photo + 1)), file_name, "jpeg", 90));
        file_names << file_name;
        photo_bytes += QFile(file_name).size();
    }

    d_window->d_import_commands->Import_Files(file_names, true);
    const QString document = d_folder->filePath(QStringLiteral("photos.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(document).Is_Done());

    const QByteArray saved = File_Bytes(document);
    for (int photo = 0; photo < 4; ++photo) {
        const QByteArray original = File_Bytes(file_names.at(photo));
        // The files become pages in the order given, so photo 0 is page 1.
        QCOMPARE(Kept_Bytes(photo + 1), original);
        // Found as one unbroken run, the photo was neither encoded again nor compressed or split
        // by the document.
        QVERIFY(saved.contains(original));
    }
    // The search above would still pass if a photo were stored twice. This bound leaves 1024 bytes
    // for all that is not a photo, far less than another copy of one.
    QVERIFY2(saved.size() < photo_bytes + 1024,
             qPrintable(QStringLiteral("%1 of %2").arg(saved.size()).arg(photo_bytes)));
}

void TPlotboardTest::Test_Pasted_Jpeg_Keeps_Its_Bytes()
{
    const QString file_name = d_folder->filePath(QStringLiteral("copied.jpg"));
    QVERIFY(Save_Picture(Noisy_Picture(QSize(64, 48), 7), file_name, "jpeg", 90));
    const QByteArray jpeg = File_Bytes(file_name);
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* clipboard = new QMimeData;
    // Only the encoded bytes are offered, no decoded image, so the paste has to work from them.
    clipboard->setData(QStringLiteral("image/jpeg"), jpeg);
    QApplication::clipboard()->setMimeData(clipboard);

    d_window->d_action_paste_image->trigger();

    // trigger() runs the action's slots before it returns, but does nothing on a disabled action;
    // that would show here as no page.
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
    QCOMPARE(Kept_Bytes(1), jpeg);
    // The clipboard belongs to the application and outlives this test's window, so it is emptied
    // for the tests that follow.
    QApplication::clipboard()->clear();
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_photoimport.moc"
