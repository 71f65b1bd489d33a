/*
 * Drives the picture import of a plotboard window and checks the pages, the view, the settings and
 * the error message that result. Typically a test writes picture files to a temporary folder,
 * gives a TModalScript its answers, triggers the import action and then inspects the window; some
 * tests call Import_Files or TPictureImport::Run directly and so skip the file dialog. The answers
 * have to be queued before the trigger, because the checks right after it count on the dialogs
 * being over. Pictures get different sizes so that a page's size tells which file it came from.
 */
#include <memory>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "displaywidget.h"
#include "imageloading.h"
#include "importcommands.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "pictureimport.h"
#include "plotboard.h"
#include "pngdata.h"
#include "progress.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Qt picks the file format from the suffix of path. A failed write gives a null string instead of
// the path, so the caller can tell by an empty name.
QString Save_Image(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return image.save(path) ? path : QString();
}

// Recognises the page's picture by its z value: the first pixmap item at 0 is taken, and pixmaps
// at other heights are passed over. Without such an item the result is a null image of size 0 x 0.
QImage Background_Of(TDisplayWidget* view)
{
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* pixmap_item = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            if (pixmap_item->zValue() == 0)
                return pixmap_item->pixmap().toImage();
    return QImage();
}

// A JPEG of four coloured quarters, 64 x 32 as stored, with an EXIF block
// that carries only the orientation tag, in big-endian TIFF order.
QByteArray Tagged_Jpeg(quint16 orientation)
{
    // The sides differ so that a quarter turn shows in the size alone. Three rectangles are
    // painted below; the bottom right quarter keeps the white of the fill.
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 16, Qt::red);
    painter.fillRect(32, 0, 32, 16, Qt::green);
    painter.fillRect(0, 16, 32, 16, Qt::blue);
    // Without this the painter would stay active on the image until the function returns, which is
    // after the save.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // The length is given because the literal holds zero bytes: without it the array would end
    // after the first four letters.
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xff);
    // Two of these bytes pad the tag's four-byte value field, where the 16-bit orientation takes
    // the first two. The other four are the offset of the next directory, zero for none.
    exif += QByteArray(6, '\0');
    // The length field counts its own two bytes but not the marker before it: 24 + 2 + 6 = 32
    // bytes of data give 34, written below as the bytes 0 and 34.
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
        // White has to be tested first, since it also passes the red and the green test further
        // down. What passes none of them counts as blue.
        if (qRed(pixel) > 128 && qGreen(pixel) > 128)
            return QLatin1Char('w');
        if (qRed(pixel) > 128)
            return QLatin1Char('r');
        return qGreen(pixel) > 128 ? QLatin1Char('g') : QLatin1Char('b');
    };
    // Samples lie four pixels inside the edges, well away from the borders between the quarters,
    // where JPEG blurs colours. For 64 x 32 the points are (4, 4), (60, 4), (60, 28) and (4, 28).
    // The image must be at least 5 pixels each way, or the points fall outside it.
    const int right = image.width() - 4;
    const int bottom = image.height() - 4;
    return QString() + letter(image.pixel(4, 4)) + letter(image.pixel(right, 4)) + letter(image.pixel(right, bottom))
           + letter(image.pixel(4, bottom));
}

} // namespace

class TPlotboardTest : public QObject
{
    Q_OBJECT

private:
    // Leaves the window's active page as it was, so it can be called between other checks.
    QImage Page_Image(TPlotboard& window, int page_id) const;
    void Check_Document_Actions(TPlotboard& window, bool enabled) const;

    // Holds the pictures of the running test; made in init and deleted with its files in cleanup.
    std::unique_ptr<QTemporaryDir> d_folder;

private slots:
    // Qt Test runs the private slots as tests, except for init and cleanup, which it calls around
    // each test and each data row, and the slots ending in _data, which supply the rows. The
    // helpers above are no slots and so are not run by themselves.
    void init();
    void cleanup();

    void Test_Three_Files_Become_Pages_In_Dialog_Order();
    void Test_Empty_Active_Page_Takes_Image_As_Background();
    void Test_Only_The_First_File_Goes_Into_The_Empty_Active_Page();
    void Test_A_Second_Import_Keeps_The_Picture_The_First_Showed();
    void Test_Import_Keeps_A_Picture_That_Cannot_Be_Shown();
    void Test_Page_With_Items_Keeps_Its_Place_On_Screen();
    void Test_Unreadable_First_File_Is_Skipped_But_Sets_Working_Folder();
    void Test_Many_Missing_Files_Are_Named_Ten_And_The_Rest_Counted();
    void Test_Cancel_Changes_Only_Actions_State_data();
    void Test_Cancel_Changes_Only_Actions_State();
    void Test_Every_Listed_Format_Is_Imported_As_Loaded_data();
    void Test_Every_Listed_Format_Is_Imported_As_Loaded();
    void Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag_data();
    void Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag();
    void Test_Large_Scan_Is_Imported_And_Every_Refused_File_Named_Once();
};

QImage TPlotboardTest::Page_Image(TPlotboard& window, int page_id) const
{
    // The image is read through the active page, so that page is switched for the moment and put
    // back afterwards. An id that cannot be made active gives a null image, which then fails the
    // caller's size comparison.
    const int active = window.d_data.Get_Active_Page_Id();
    QImage image;
    if (window.d_data.Set_Active_Page(page_id))
        image = window.d_data.Get_Image();
    window.d_data.Set_Active_Page(active);
    return image;
}

void TPlotboardTest::Check_Document_Actions(TPlotboard& window, bool enabled) const
{
    // QCOMPARE returns from the function it stands in, so a mismatch here marks the test as failed
    // and skips the rest of this helper, but does not by itself stop the calling test.
    QCOMPARE(window.d_action_save->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_images->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_pdf->isEnabled(), enabled);
    QCOMPARE(window.d_action_export_item_list->isEnabled(), enabled);
    QCOMPARE(window.d_action_reindex->isEnabled(), enabled);
}

void TPlotboardTest::init()
{
    // Settings left by an earlier test would change the folder the import dialog starts in, so the
    // .plotboard folder under the home folder goes before each test.
    QDir(QDir::home().absoluteFilePath(QStringLiteral(".plotboard"))).removeRecursively();
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
}

void TPlotboardTest::cleanup()
{
    // Destroying the QTemporaryDir removes the folder and the files in it. Qt Test calls cleanup
    // after a failed test too.
    d_folder.reset();
}

void TPlotboardTest::Test_Three_Files_Become_Pages_In_Dialog_Order()
{
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("a_first.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("b_second.png")), QSize(40, 25));
    const QString third = Save_Image(d_folder->filePath(QStringLiteral("c_third.png")), QSize(50, 35));
    auto window = Make_Shown_Window();
    // Taken before the import, to prove later that the view's background really changed.
    const QImage placeholder = Background_Of(window->d_display_widget);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({first, second, third}, &seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Import one or more supported image files"));
    // No import has set a working folder yet, so the dialog falls back to the home folder.
    QCOMPARE(seen.directory, QDir::home().absolutePath());
    QCOMPARE(seen.name_filters, QStringList({Import_Dialog_Filter()}));
    QCOMPARE(seen.file_mode, QFileDialog::ExistingFiles);

    QCOMPARE(window->d_data.Get_Page_Count(), 3);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(window->d_page_widget->Get_Page_Name(1), QStringLiteral("Page 1"));
    QCOMPARE(window->d_page_widget->Get_Page_Name(3), QStringLiteral("Page 3"));
    // The sizes 30 x 20, 40 x 25 and 50 x 35 belong to the first, second and third file, so these
    // lines prove the order of the pages and not just their number.
    QCOMPARE(Page_Image(*window, 1).size(), QSize(30, 20));
    QCOMPARE(Page_Image(*window, 2).size(), QSize(40, 25));
    QCOMPARE(Page_Image(*window, 3).size(), QSize(50, 35));
    // The window showed no page, so it shows the first imported one.
    QVERIFY(Background_Of(window->d_display_widget) != placeholder);
    QCOMPARE(window->d_data.Get_Active_Page_Id(), 1);
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(30, 20));
    QVERIFY(window->d_label_widget->isEnabled());
    Check_Document_Actions(*window, true);
    QVERIFY(window->d_session->Is_Modified());
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());

    // The next import starts in the folder of the first file.
    TFileDialogSeen next;
    // The same script answers a second dialog. Cancelling is enough here, as the starting folder
    // is recorded either way.
    script.Cancel_File_Dialog(&next);
    window->d_action_import->trigger();
    QCOMPARE(next.directory, QDir(d_folder->path()).absolutePath());
}

void TPlotboardTest::Test_Empty_Active_Page_Takes_Image_As_Background()
{
    const QString file = Save_Image(d_folder->filePath(QStringLiteral("plan.png")), QSize(64, 48));
    auto window = Make_Shown_Window();
    // Emitting the panel's signal runs the window's handlers as if the panel itself had asked for
    // a page. The new page gets id 1 and has no picture yet.
    emit window->d_page_widget->Add_Page();
    window->d_session->Show_Page(1);
    // Checked before the import, so that the enabled panel afterwards is known to be the work of
    // the import.
    QVERIFY(!window->d_label_widget->isEnabled());

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({file}, &seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    QCOMPARE(window->d_data.Get_Page_Count(), 1);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(window->d_data.Get_Active_Page_Id(), 1);
    // PNG loses nothing, so the page's image can be compared pixel by pixel with the file.
    QCOMPARE(window->d_data.Get_Image(), QImage(file));
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(64, 48));
    QVERIFY(window->d_label_widget->isEnabled());
    Check_Document_Actions(*window, true);

    // Items can now be placed on the page.
    emit window->d_label_widget->Add_Item();
    // The count is that of the active page, which is still page 1.
    QCOMPARE(window->d_data.Get_Item_Count(), 1);
}

// The first import into a window without pages shows its page; that page
// has a picture and no items, and the next import adds a page beside it.
void TPlotboardTest::Test_A_Second_Import_Keeps_The_Picture_The_First_Showed()
{
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("a.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("b.png")), QSize(40, 25));
    auto window = Make_Shown_Window();

    for (const QString& file : {first, second}) {
        // Each round has its own script with a single answer, gone before the next import begins.
        TModalScript script;
        script.Choose_Files({file});
        window->d_action_import->trigger();
    }

    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2}));
    QCOMPARE(Page_Image(*window, 1).size(), QSize(30, 20));
    QCOMPARE(Page_Image(*window, 2).size(), QSize(40, 25));
    // The second import adds its page without switching to it.
    QCOMPARE(window->d_data.Get_Active_Page_Id(), 1);
}

// A page whose picture gives no pixels still has it: the import adds a page.
void TPlotboardTest::Test_Import_Keeps_A_Picture_That_Cannot_Be_Shown()
{
    const QString file = Save_Image(d_folder->filePath(QStringLiteral("a.png")), QSize(30, 20));
    auto window = Make_Shown_Window();
    // The header claims 17000 x 16000, or 272 million pixels, which is more than the loader
    // accepts.
    const QByteArray too_large = Png_Claiming(17000, 16000);
    // The page is added to the document from raw bytes and then shown, which makes it the active
    // page the import has to decide about.
    window->d_session->Show_Page(window->d_document.Add_Page(TPagePicture::From_Bytes(too_large)));

    TModalScript script;
    script.Choose_Files({file});
    window->d_action_import->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2}));
    QByteArray kept;
    QString reason;
    // The stored bytes are compared, not an image, since this picture cannot be turned into one.
    QVERIFY(window->d_data.Get_Page_Picture(1).Bytes(&kept, &reason));
    QCOMPARE(kept, too_large);
    QCOMPARE(Page_Image(*window, 2).size(), QSize(30, 20));
}

void TPlotboardTest::Test_Only_The_First_File_Goes_Into_The_Empty_Active_Page()
{
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("a.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("b.png")), QSize(40, 25));
    const QString third = Save_Image(d_folder->filePath(QStringLiteral("c.png")), QSize(50, 35));
    auto window = Make_Shown_Window();
    emit window->d_page_widget->Add_Page();
    window->d_session->Show_Page(1);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({first, second, third}, &seen);
    window->d_action_import->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // Three files and one empty page make three pages, not four: the first file fills page 1 and
    // the other two get the new ids 2 and 3.
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(window->d_data.Get_Active_Page_Id(), 1);
    QCOMPARE(window->d_data.Get_Image().size(), QSize(30, 20));
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(30, 20));
    QCOMPARE(Page_Image(*window, 2).size(), QSize(40, 25));
    QCOMPARE(Page_Image(*window, 3).size(), QSize(50, 35));
}

void TPlotboardTest::Test_Page_With_Items_Keeps_Its_Place_On_Screen()
{
    const QString shown = Save_Image(d_folder->filePath(QStringLiteral("shown.png")), QSize(80, 60));
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("x.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("y.png")), QSize(40, 25));
    auto window = Make_Shown_Window();
    // The page is put into the data first, as the panel's entry needs the id that Add_Page
    // returns.
    window->d_page_widget->Add_Page_Entry(window->d_data.Add_Page(QImage(shown)));
    window->d_session->Show_Page(1);
    // With an item on it the page no longer counts as empty, and neither does its picture leave
    // room for another one.
    emit window->d_label_widget->Add_Item();
    QCOMPARE(window->d_data.Get_Item_Count(), 1);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_Files({first, second}, &seen);
    window->d_action_import->trigger();

    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QCOMPARE(window->d_data.Get_Active_Page_Id(), 1);
    QCOMPARE(window->d_data.Get_Image().size(), QSize(80, 60));
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(80, 60));
    QCOMPARE(window->d_data.Get_Item_Count(), 1);
    // The item has to survive in the view as well as in the data counted above.
    QVERIFY(window->d_display_widget->Contains_Item(window->d_data.Get_Item(0).id));
    QCOMPARE(Page_Image(*window, 3).size(), QSize(40, 25));
}

void TPlotboardTest::Test_Unreadable_First_File_Is_Skipped_But_Sets_Working_Folder()
{
    // The two files lie in different folders, so that the working folder checked at the end tells
    // which of them set it.
    QVERIFY(QDir(d_folder->path()).mkdir(QStringLiteral("broken")));
    QVERIFY(QDir(d_folder->path()).mkdir(QStringLiteral("good")));
    const QString broken = d_folder->filePath(QStringLiteral("broken/scan.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no picture");
    // Closing writes out what QFile still buffers, so the import finds the complete text.
    file.close();
    const QString good = Save_Image(d_folder->filePath(QStringLiteral("good/photo.png")), QSize(30, 20));
    auto window = Make_Shown_Window();

    TModalScript script;
    TFileDialogSeen seen;
    TBoxSeen box;
    script.Choose_Files({broken, good}, &seen);
    script.Answer_Box(QMessageBox::Ok, &box);
    window->d_action_import->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The angle brackets belong to the tags around the heading. Including them pins the whole text
    // between the tags, not just a part of it.
    QVERIFY(box.text.contains(QStringLiteral(">Error Importing Images<")));
    QVERIFY(box.informative_text.contains(QStringLiteral(">These files were not imported:<br>") + broken
                                          + QStringLiteral(": not a readable image<")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The refused file leaves no page behind and uses up no id: the good file, second in the list,
    // becomes page 1.
    QCOMPARE(window->d_data.Get_Page_Count(), 1);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(Page_Image(*window, 1).size(), QSize(30, 20));
    QCOMPARE(window->d_settings.Get_Working_Path(), QDir(d_folder->filePath(QStringLiteral("broken"))).absolutePath());
    QVERIFY(window->d_session->Is_Modified());
    Check_Document_Actions(*window, true);
}

// The box keeps a size that fits the screen; its details name every file.
void TPlotboardTest::Test_Many_Missing_Files_Are_Named_Ten_And_The_Rest_Counted()
{
    // These files are never created; twelve is two more than the message names.
    QStringList missing;
    for (int file = 1; file <= 12; ++file)
        missing << d_folder->filePath(QStringLiteral("gone %1.jpg").arg(file));
    auto window = Make_Shown_Window();

    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);
    // Called directly, the import opens no file dialog, so the message box is the one step the
    // script has to answer.
    window->d_import_commands->Import_Files(missing, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // Of the 12 failures 10 are spelled out, which leaves 12 - 10 = 2 for the line checked next.
    QCOMPARE(box.informative_text.count(QStringLiteral(": does not exist")), 10);
    QVERIFY2(box.informative_text.contains(QStringLiteral("<br>and 2 more")), qPrintable(box.informative_text));
    // One line for each file and no line break at the end, which would make the split return 13
    // parts.
    QCOMPARE(box.detailed_text.split(QLatin1Char('\n')).size(), 12);
    QVERIFY(box.detailed_text.endsWith(QDir::toNativeSeparators(missing.last()) + QStringLiteral(": does not exist")));
    QCOMPARE(window->d_data.Get_Page_Count(), 0);
}

void TPlotboardTest::Test_Cancel_Changes_Only_Actions_State_data()
{
    QTest::addColumn<bool>("with_page");
    QTest::addColumn<bool>("modified");
    QTest::newRow("no page") << false << false;
    QTest::newRow("no page, modified") << false << true;
    // A page is present but the flag is clean, which shows that a cancelled import does not mark
    // the document as modified.
    QTest::newRow("one page") << true << false;
}

void TPlotboardTest::Test_Cancel_Changes_Only_Actions_State()
{
    QFETCH(bool, with_page);
    QFETCH(bool, modified);
    auto window = Make_Shown_Window();
    if (with_page)
        emit window->d_page_widget->Add_Page();
    // Sets the actions to the opposite of what the page count calls for. With one page they start
    // disabled and must end enabled, without a page the other way round, so the later check proves
    // that the cancelled import refreshed them.
    window->Set_Document_Actions_Enabled(!with_page);
    // Comes after the page is added, so that whatever adding did to the flag is overwritten by the
    // row's value.
    if (modified)
        window->d_session->Mark_Modified();
    else
        window->d_session->Mark_Saved();
    const QString folder = window->d_settings.Get_Working_Path();

    TModalScript script;
    TFileDialogSeen seen;
    script.Cancel_File_Dialog(&seen);
    window->d_action_import->trigger();

    QVERIFY(seen.shown);
    Check_Document_Actions(*window, with_page);
    QCOMPARE(window->d_session->Is_Modified(), modified);
    QCOMPARE(window->d_settings.Get_Working_Path(), folder);
    QCOMPARE(window->d_data.Get_Page_Count(), with_page ? 1 : 0);
}

void TPlotboardTest::Test_Every_Listed_Format_Is_Imported_As_Loaded_data()
{
    QTest::addColumn<QString>("suffix");
    // The suffix serves both as the row's name and as its value, so a failure report names the
    // format.
    for (const char* suffix : {"bmp", "gif", "jpg", "jpeg", "png", "pbm", "pgm", "ppm", "xbm", "xpm"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

// Qt writes every listed format but GIF, which comes from a committed file.
void TPlotboardTest::Test_Every_Listed_Format_Is_Imported_As_Loaded()
{
    QFETCH(QString, suffix);
    QString file;
    // Seven pixels at one bit each do not fill a byte, so the rows of a pbm file end in padding
    // bits that must not become pixels.
    QSize size(7, 5);
    if (suffix == QLatin1String("gif")) {
        // The macro has to expand to a quoted string, because it is joined with the literal after
        // it at compile time.
        file = QStringLiteral(PLOTBOARD_TEST_DATA "/page.gif");
        size = QSize(4, 3);
    } else {
        file = Save_Image(d_folder->filePath(QStringLiteral("page.") + suffix), size);
    }
    // An empty name means that Qt could not write this format, for example because its plugin is
    // absent.
    QVERIFY(!file.isEmpty());
    // Qt's own reading of the file is the reference. Its size is checked first, or a file that
    // failed to load could be compared with an equally null page image.
    const QImage loaded(file);
    QCOMPARE(loaded.size(), size);
    auto window = Make_Shown_Window();

    window->d_import_commands->Import_Files({file}, true);

    QCOMPARE(window->d_data.Get_Page_Count(), 1);
    const QImage stored = Page_Image(*window, 1);
    QCOMPARE(stored.size(), loaded.size());
    // Format and depth are compared on their own so that a conversion, such as from 1 bit to 32
    // bits a pixel, is reported as such.
    QCOMPARE(stored.format(), loaded.format());
    QCOMPARE(stored.depth(), loaded.depth());
    QCOMPARE(stored, loaded);
}

// The stored picture's quarters are red, green / blue, white; the corners
// are read clockwise from the top left of the page's picture.
void TPlotboardTest::Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("corners");
    // The corner strings are plain literals; Qt Test stores them as QString, which matches the
    // column's type.
    QTest::newRow("1 as stored") << 1 << QSize(64, 32) << "rgwb";
    QTest::newRow("2 mirrored") << 2 << QSize(64, 32) << "grbw";
    QTest::newRow("3 turned half round") << 3 << QSize(64, 32) << "wbrg";
    QTest::newRow("4 flipped") << 4 << QSize(64, 32) << "bwgr";
    QTest::newRow("5 transposed") << 5 << QSize(32, 64) << "rbwg";
    // Turned a quarter to the right, the stored bottom left comes to the top left and the stored
    // top left to the top right. That gives blue, red, then green at the bottom right and white at
    // the bottom left: brgw. Tags 5 to 8 swap the sides, so 64 x 32 becomes 32 x 64.
    QTest::newRow("6 turned right") << 6 << QSize(32, 64) << "brgw";
    QTest::newRow("7 transversed") << 7 << QSize(32, 64) << "wgrb";
    QTest::newRow("8 turned left") << 8 << QSize(32, 64) << "gwbr";
}

void TPlotboardTest::Test_Photo_Is_Imported_Upright_By_Its_Orientation_Tag()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QString, corners);
    const QByteArray jpeg = Tagged_Jpeg(static_cast<quint16>(orientation));
    const QString file = d_folder->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(Write_File(file, jpeg));
    auto window = Make_Shown_Window();

    TQuietProgress progress;
    // Runs the import on the session without the window's commands, so failures come back as a
    // list and no message box needs an answer.
    QCOMPARE(TPictureImport::Run(*window->d_session, {file}, true, progress).failures, QStringList());

    const QImage stored = Page_Image(*window, 1);
    QCOMPARE(stored.size(), size);
    QCOMPARE(Corner_Colours(stored), corners);
    // Pictures read back from documents are taken as they are stored.
    QCOMPARE(Load_Image_Data(jpeg).size(), QSize(64, 32));
    QCOMPARE(Corner_Colours(Load_Image_Data(jpeg)), QStringLiteral("rgwb"));
}

// A one-colour 1-bit plan scanned at A0 and 300 dpi, 139 megapixels, is cheap
// to make and to hold; a header alone claims a size beyond the bound.
void TPlotboardTest::Test_Large_Scan_Is_Imported_And_Every_Refused_File_Named_Once()
{
    const QString scan = d_folder->filePath(QStringLiteral("plan.png"));
    const QString claim = d_folder->filePath(QStringLiteral("claim.png"));
    const QString text = d_folder->filePath(QStringLiteral("notes.png"));
    // 9933 x 14043 pixels take about 17 MB at one bit each; at 32 bits they would need about 558
    // MB.
    QVERIFY(Write_File(scan, Complete_Mono_Png(9933, 14043)));
    QVERIFY(Write_File(claim, Png_Claiming(20000, 20000)));
    QVERIFY(Write_File(text, "a note, no picture"));
    auto window = Make_Shown_Window();

    TModalScript script;
    TBoxSeen box;
    // The good file stands between the two refused ones, so the message must leave it out and
    // still keep the order of the dialog.
    script.Choose_Files({claim, scan, text});
    script.Answer_Box(QMessageBox::Ok, &box);
    window->d_action_import->trigger();

    // No step left over means that both the file dialog and the message box appeared.
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(Page_Image(*window, 1).size(), QSize(9933, 14043));
    // The text is matched in one piece, from the heading to the closing tag, so a file named twice
    // or a line for the scan in between would break the match.
    QVERIFY(box.informative_text.contains(QStringLiteral(">These files were not imported:<br>") + claim
                                          + QStringLiteral(": too large: 20000 x 20000<br>") + text
                                          + QStringLiteral(": not a readable image<")));
    QCOMPARE(box.icon, QMessageBox::Warning);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it, where the class is already known.
PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_import.moc"
