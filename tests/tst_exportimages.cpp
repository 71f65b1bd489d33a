#include <csignal>
#include <memory>

#include <sys/resource.h>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include "displaywidget.h"
#include "document.h"
#include "exportcommands.h"
#include "imageexport.h"
#include "imageloading.h"
#include "pagerenderer.h"
#include "pagewidget.h"
#include "pdfoptions.h"
#include "plotboard.h"
#include "progress.h"
#include "progresscancel.h"
#include "regioncount.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// The page image export: one PNG per page, named from the page name, one
// time stamp and the running number, in the order of the page ids given,
// run on a document without a window; and the Export Images command, which
// asks for the folder, exports the document's pages and says what it did,
// leaving the shown page as it was.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Pages_Are_Written_In_The_Given_Order_Under_One_Stamp();
    void Test_File_Name_Comes_From_The_Page_Name_data();
    void Test_File_Name_Comes_From_The_Page_Name();
    void Test_Markers_Beside_The_Picture_Enlarge_The_Image_Or_Are_Named_data();
    void Test_Markers_Beside_The_Picture_Enlarge_The_Image_Or_Are_Named();
    void Test_Unwritable_Folder_Fails_Every_Page_data();
    void Test_Unwritable_Folder_Fails_Every_Page();
    void Test_Failed_Page_Is_Listed_And_The_Pages_After_It_Are_Written_data();
    void Test_Failed_Page_Is_Listed_And_The_Pages_After_It_Are_Written();
    void Test_Worker_Threads_Write_What_The_Renderer_Draws_data();
    void Test_Worker_Threads_Write_What_The_Renderer_Draws();
    void Test_Cancel_Keeps_The_Pages_Written_Before_It();
    void Test_Page_With_Nothing_To_Draw_Is_Passed_Over();

    void Test_Export_Command_Asks_For_The_Folder_And_Keeps_It();
    void Test_Cancelled_Folder_Dialog_Exports_Nothing();
    void Test_Export_Command_Lists_The_Failed_Pages_In_One_Box();
    void Test_Export_Commands_Name_The_Markers_They_Left_Out_data();
    void Test_Export_Commands_Name_The_Markers_They_Left_Out();
    void Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image_data();
    void Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image();
    void Test_Export_Leaves_The_Shown_Page_data();
    void Test_Export_Leaves_The_Shown_Page();
    void Test_Cancelled_Export_Says_So();

private:
    int Add_Page(const QSize& size, const QColor& color = Qt::blue);
    void Add_Item(int page_id, int item_id, const QPointF& position);
    QList<int> Add_Pages(int count);
    TExportResult Export(const QString& folder, const QList<int>& page_ids);
    QStringList Written_Files() const;
    int Add_Window_Page(const QSize& size);
    void Show_Page(int page_id);
    int Marker_Count() const;

    std::unique_ptr<TDocument> d_document;
};

namespace {

// Name, stamp and running number of an exported file.
const QRegularExpression Exported_Name(QStringLiteral("^(.*)-(\\d{14})(\\d+)\\.png$"));

} // namespace

// The flows run on a document of the test's own; the command's tests make
// their window.
void TPlotboardTest::init()
{
    QVERIFY(Make_Folder());
    d_document = std::make_unique<TDocument>();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
    d_document.reset();
}

int TPlotboardTest::Add_Page(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return d_document->Data().Add_Page(image);
}

void TPlotboardTest::Add_Item(int page_id, int item_id, const QPointF& position)
{
    Add_Item_To_Page(d_document->Data(), page_id, Make_Item(item_id, item_id, QString(), Border_None, position));
}

// Pages of different sizes and colours, each with a marker.
QList<int> TPlotboardTest::Add_Pages(int count)
{
    QList<int> page_ids;
    for (int index = 0; index < count; ++index) {
        const int page_id = Add_Page(QSize(120 + 10 * index, 90), QColor::fromHsv(40 * index, 200, 200));
        Add_Item(page_id, page_id, QPointF(30 + 5 * index, 40));
        page_ids << page_id;
    }
    return page_ids;
}

// The document's markers as a new document has them.
TExportResult TPlotboardTest::Export(const QString& folder, const QList<int>& page_ids)
{
    TQuietProgress progress;
    return TImageExport(*d_document, TMarkerStyle(), QString()).Run(folder, page_ids, progress);
}

QStringList TPlotboardTest::Written_Files() const
{
    return QDir(d_folder->path()).entryList(QDir::Files, QDir::Name);
}

int TPlotboardTest::Add_Window_Page(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const int page_id = d_window->d_data.Add_Page(image);
    d_window->d_page_widget->Add_Page_Entry(page_id);
    return page_id;
}

void TPlotboardTest::Show_Page(int page_id)
{
    d_window->d_session->Show_Page(page_id);
    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), page_id);
}

int TPlotboardTest::Marker_Count() const
{
    return static_cast<int>(d_window->d_display_widget->Get_Item_Ids().size());
}

void TPlotboardTest::Test_Pages_Are_Written_In_The_Given_Order_Under_One_Stamp()
{
    // Told apart by their widths; given as 2, 1, 3.
    const int page_1 = Add_Page(QSize(101, 50));
    const int page_2 = Add_Page(QSize(102, 50));
    const int page_3 = Add_Page(QSize(103, 50));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const TExportResult result = Export(d_folder->path(), {page_2, page_1, page_3});
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QCOMPARE(result.failures, QStringList());
    QVERIFY(!result.cancelled);
    QCOMPARE(result.pages_written, 3);
    const QStringList files = Written_Files();
    QCOMPARE(files.size(), 3);
    QStringList stamps;
    QMap<int, QString> name_by_number;
    QMap<int, int> width_by_number;
    for (const QString& file : files) {
        const QRegularExpressionMatch match = Exported_Name.match(file);
        QVERIFY2(match.hasMatch(), qPrintable(file));
        stamps << match.captured(2);
        const int number = match.captured(3).toInt();
        name_by_number[number] = match.captured(1);
        width_by_number[number] = QImage(d_folder->filePath(file)).width();
    }
    QCOMPARE(stamps.at(0), stamps.at(1));
    QCOMPARE(stamps.at(0), stamps.at(2));
    const QDateTime stamp = QDateTime::fromString(stamps.at(0), QStringLiteral("ddMMyyyyhhmmss"));
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);

    QCOMPARE(name_by_number.keys(), QList<int>({1, 2, 3}));
    QCOMPARE(name_by_number.values(), QStringList({"Page 2", "Page 1", "Page 3"}));
    QCOMPARE(width_by_number.values(), QList<int>({102, 101, 103}));
}

void TPlotboardTest::Test_File_Name_Comes_From_The_Page_Name_data()
{
    QTest::addColumn<QString>("page_name");
    QTest::addColumn<QString>("folder_end");
    QTest::addColumn<QString>("file_name_start");

    QTest::newRow("default name") << QString() << QString() << QStringLiteral("Page 1-");
    QTest::newRow("folder with a trailing slash") << QString() << QStringLiteral("/") << QStringLiteral("Page 1-");
    QTest::newRow("folder and drive separators replaced")
        << QStringLiteral("a/b\\c:d<e>f") << QString() << QStringLiteral("a_b_c_d_e_f-");
    QTest::newRow("everything else kept") << QStringLiteral(" Site %1 (north) & \"east\"; 1.5 ") << QString()
                                          << QStringLiteral(" Site %1 (north) & \"east\"; 1.5 -");
    QTest::newRow("empty name") << QStringLiteral("") << QString() << QStringLiteral("Image_1-");
}

void TPlotboardTest::Test_File_Name_Comes_From_The_Page_Name()
{
    QFETCH(QString, page_name);
    QFETCH(QString, folder_end);
    QFETCH(QString, file_name_start);

    const int page_id = Add_Page(QSize(40, 30));
    if (!page_name.isNull())
        d_document->Rename_Page(page_id, page_name);

    QCOMPARE(Export(d_folder->path() + folder_end, {page_id}).failures, QStringList());

    const QStringList files = Written_Files();
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.at(0).startsWith(file_name_start), qPrintable(files.at(0)));
    QVERIFY2(QRegularExpression(QStringLiteral("^-\\d{14}1\\.png$"))
                 .match(files.at(0).mid(file_name_start.size() - 1))
                 .hasMatch(),
             qPrintable(files.at(0)));
}

void TPlotboardTest::Test_Markers_Beside_The_Picture_Enlarge_The_Image_Or_Are_Named_data()
{
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<QSize>("image_size");
    QTest::addColumn<QStringList>("left_out");

    // Markers of 37 pixels on a photo of 1600 x 1200, the margin 37 wide.
    QTest::newRow("on the picture") << QList<QPointF>{{800, 600}} << QSize(1600, 1200) << QStringList();
    QTest::newRow("at the bottom right corner") << QList<QPointF>{{1600, 1200}} << QSize(1619, 1219) << QStringList();
    QTest::newRow("at the margin's right edge") << QList<QPointF>{{1637, 600}} << QSize(1656, 1200) << QStringList();
    QTest::newRow("stored further out, within the bound")
        << QList<QPointF>{{2400, 600}} << QSize(2419, 1200) << QStringList();
    QTest::newRow("stored far out, beyond the bound")
        << QList<QPointF>{{1600, 1200}, {-1e7, 5}, {1e6, 1e6}} << QSize(1619, 1219)
        << QStringList{QStringLiteral("1. Page 1: 2 markers")};
}

// The markers keep their positions in the document either way.
void TPlotboardTest::Test_Markers_Beside_The_Picture_Enlarge_The_Image_Or_Are_Named()
{
    QFETCH(QList<QPointF>, centres);
    QFETCH(QSize, image_size);
    QFETCH(QStringList, left_out);
    const int page_id = Add_Page(QSize(1600, 1200));
    d_document->Data().Set_Page_Name(page_id, QStringLiteral("Page 1"));
    for (int index = 0; index < centres.size(); ++index)
        Add_Item(page_id, index + 1, centres.at(index));

    const TExportResult result = Export(d_folder->path(), {page_id});

    QCOMPARE(result.failures, QStringList());
    QCOMPARE(result.left_out, left_out);
    QCOMPARE(result.markers_left_out, left_out.isEmpty() ? 0 : 2);
    const QImage image(d_folder->filePath(Written_Files().value(0)));
    QCOMPARE(image.size(), image_size);
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::blue));
    const TPageItem* page = d_document->Data().Get_Page(page_id);
    for (int index = 0; index < centres.size(); ++index)
        QCOMPARE(page->data_items.at(std::size_t(index)).position, centres.at(index));
}

// Neither folder can be made or written, not even by root.
void TPlotboardTest::Test_Unwritable_Folder_Fails_Every_Page_data()
{
    QTest::addColumn<QString>("folder_name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder below a regular file")
        << QStringLiteral("not a folder/images") << QStringLiteral("Not a directory");
    QTest::newRow("missing folder") << QStringLiteral("missing/images") << QStringLiteral("No such file or directory");
}

void TPlotboardTest::Test_Unwritable_Folder_Fails_Every_Page()
{
    QFETCH(QString, folder_name);
    QFETCH(QString, reason);

    const int page_1 = Add_Page(QSize(60, 40));
    const int page_2 = Add_Page(QSize(70, 50));
    Add_Item(page_1, 3, QPointF(10, 10));
    Add_Item(page_2, 4, QPointF(20, 20));
    QVERIFY(Write_File(d_folder->filePath(QStringLiteral("not a folder")), QByteArray()));

    const TExportResult result = Export(d_folder->filePath(folder_name), {page_1, page_2});

    QCOMPARE(result.failures,
             QStringList({QStringLiteral("1. Page 1: %1").arg(reason), QStringLiteral("2. Page 2: %1").arg(reason)}));
    QCOMPARE(result.pages_written, 0);
    QCOMPARE(Written_Files(), QStringList({"not a folder"}));
}

// The first of two pages cannot be written; the second is, under its own
// running number, and no part of the first is left in the folder.
void TPlotboardTest::Test_Failed_Page_Is_Listed_And_The_Pages_After_It_Are_Written_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QPolygonF>("markers");
    QTest::addColumn<int>("file_size_limit");
    QTest::addColumn<bool>("in_document");
    QTest::addColumn<QString>("failure");

    QImage plain(60, 40, QImage::Format_RGB32);
    plain.fill(Qt::green);
    QTest::newRow("name too long for the file system")
        << QString(300, QChar('x')) << plain << QPolygonF() << 0 << true
        << QStringLiteral("1. %1: File name too long").arg(QString(300, QChar('x')));
    QImage too_wide(1000001, 1, QImage::Format_RGB32);
    too_wide.fill(Qt::green);
    QTest::newRow("picture the PNG encoder refuses")
        << QString() << too_wide << QPolygonF() << 0 << true
        << QStringLiteral("1. Page 1: the picture of 1000001 x 1 pixels cannot be encoded as PNG (Unknown error)");
    QTest::newRow("markers without picture beyond the pixel bound")
        << QString() << QImage() << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1e6, 1e6)}) << 0 << true
        << QStringLiteral("1. Page 1: its markers span 1000037 x 1000037 pixels, more than the %1 a "
                          "picture may have")
               .arg(Image_Pixel_Bound());
    // Even a plain picture of this size takes more than 4096 bytes as PNG.
    QImage large_plain(2000, 2000, QImage::Format_RGB32);
    large_plain.fill(Qt::green);
    QTest::newRow("file size limit, as on a full disk")
        << QString() << large_plain << QPolygonF() << 4096 << true << QStringLiteral("1. Page 1: File too large");
    // A page the document does not hold has no name either.
    QTest::newRow("id of a page the document does not hold")
        << QString() << plain << QPolygonF() << 0 << false
        << QStringLiteral("1. : the page is missing from the document");
}

void TPlotboardTest::Test_Failed_Page_Is_Listed_And_The_Pages_After_It_Are_Written()
{
    QFETCH(QString, name);
    QFETCH(QImage, picture);
    QFETCH(QPolygonF, markers);
    QFETCH(int, file_size_limit);
    QFETCH(bool, in_document);
    QFETCH(QString, failure);

    const int page_1 = in_document ? d_document->Data().Add_Page(picture) : 99;
    const int page_2 = Add_Page(QSize(70, 50));
    if (!name.isNull())
        d_document->Rename_Page(page_1, name);
    d_document->Rename_Page(page_2, QStringLiteral("Second"));
    for (int index = 0; index < markers.size(); ++index)
        Add_Item(page_1, index + 1, markers.at(index));

    TExportResult result;
    if (file_size_limit > 0) {
        // Writing past the limit fails with EFBIG instead of ending the process.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old_limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        const rlimit limit{rlim_t(file_size_limit), old_limit.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        result = Export(d_folder->path(), {page_1, page_2});
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    } else {
        result = Export(d_folder->path(), {page_1, page_2});
    }

    QCOMPARE(result.failures, QStringList({failure}));
    QCOMPARE(result.pages_written, 1);
    const QStringList files = QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(files.size(), 1);
    QCOMPARE(Exported_Name.match(files.at(0)).captured(1), QStringLiteral("Second"));
    QCOMPARE(Exported_Name.match(files.at(0)).captured(3), QStringLiteral("2"));
    QCOMPARE(QImage(d_folder->filePath(files.at(0))).size(), QSize(70, 50));
}

void TPlotboardTest::Test_Worker_Threads_Write_What_The_Renderer_Draws_data()
{
    QTest::addColumn<int>("threads");

    // One thread makes every page wait for the one before; two, fewer than
    // the pages, make some wait.
    QTest::newRow("one worker thread") << 1;
    QTest::newRow("two worker threads") << 2;
    QTest::newRow("one per core") << QThread::idealThreadCount();
}

// The third of five pages cannot be written; the others are, each as the
// page renderer draws it, under its own running number.
void TPlotboardTest::Test_Worker_Threads_Write_What_The_Renderer_Draws()
{
    QFETCH(int, threads);
    const QList<int> page_ids = Add_Pages(5);
    const QString too_long(300, QChar('z'));
    d_document->Rename_Page(page_ids.at(2), too_long);

    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    const TExportResult result = Export(d_folder->path(), page_ids);
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());

    QCOMPARE(result.failures, QStringList({QStringLiteral("3. %1: File name too long").arg(too_long)}));
    QCOMPARE(result.pages_written, 4);
    const QStringList files = QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(files.size(), 4);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = Exported_Name.match(file);
        const int number = match.captured(3).toInt();
        QVERIFY2(number != 3 && match.captured(1) == QStringLiteral("Page %1").arg(number), qPrintable(file));
        const QImage drawn =
            TPageRenderer(*d_document->Data().Get_Page(page_ids.at(number - 1)), TMarkerStyle()).Render_Page();
        QCOMPARE(QImage(d_folder->filePath(file)).convertToFormat(drawn.format()), drawn);
    }
}

// Cancelled once the first page is in its file; the pages handed to the
// worker thread by then are written whole, and no page after them.
void TPlotboardTest::Test_Cancel_Keeps_The_Pages_Written_Before_It()
{
    const QList<int> page_ids = Add_Pages(6);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    TQuietProgress progress(1);
    const TExportResult result =
        TImageExport(*d_document, TMarkerStyle(), QString()).Run(d_folder->path(), page_ids, progress);
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());

    QVERIFY(result.cancelled);
    QCOMPARE(result.failures, QStringList());
    const QStringList files = QDir(d_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QVERIFY2(!files.isEmpty() && files.size() < page_ids.size(), qPrintable(files.join(QChar(' '))));
    QCOMPARE(result.pages_written, files.size());
    for (int index = 0; index < files.size(); ++index) {
        QCOMPARE(Exported_Name.match(files.at(index)).captured(3).toInt(), index + 1);
        QCOMPARE(QImage(d_folder->filePath(files.at(index))).width(), 120 + 10 * index);
    }
}

// A page with neither picture nor markers has no picture to write; the next
// page is written under its own running number.
void TPlotboardTest::Test_Page_With_Nothing_To_Draw_Is_Passed_Over()
{
    const int page_1 = d_document->Data().Add_Page();
    const int page_2 = Add_Page(QSize(70, 50));

    const TExportResult result = Export(d_folder->path(), {page_1, page_2});

    QCOMPARE(result.failures, QStringList());
    QCOMPARE(result.pages_written, 1);
    const QStringList files = Written_Files();
    QCOMPARE(files.size(), 1);
    QCOMPARE(Exported_Name.match(files.at(0)).captured(1), QStringLiteral("Page 2"));
    QCOMPARE(Exported_Name.match(files.at(0)).captured(3), QStringLiteral("2"));
    QCOMPARE(QImage(d_folder->filePath(files.at(0))).size(), QSize(70, 50));
}

void TPlotboardTest::Test_Export_Command_Asks_For_The_Folder_And_Keeps_It()
{
    d_window = std::make_unique<TPlotboard>();
    Add_Window_Page(QSize(60, 40));
    Add_Window_Page(QSize(70, 40));
    d_window->d_action_export_images->setEnabled(true);

    TModalScript script;
    TFileDialogSeen seen;
    script.Choose_File(d_folder->path(), &seen);
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Export image files"));
    QCOMPARE(Written_Files().size(), 2);
    QCOMPARE(d_window->d_settings.Get_Working_Path(), QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->statusBar()->currentMessage(),
             QStringLiteral("Exported 2 pages to %1").arg(QDir::toNativeSeparators(d_folder->path())));
}

void TPlotboardTest::Test_Cancelled_Folder_Dialog_Exports_Nothing()
{
    d_window = std::make_unique<TPlotboard>();
    Add_Window_Page(QSize(60, 40));
    d_window->d_action_export_images->setEnabled(true);
    d_window->d_settings.Set_Working_Path(d_folder->path());
    const QString working_dir = d_window->d_settings.Get_Working_Path();

    TModalScript script;
    script.Cancel_File_Dialog();
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Written_Files(), QStringList());
    QCOMPARE(d_window->d_settings.Get_Working_Path(), working_dir);
}

void TPlotboardTest::Test_Export_Command_Lists_The_Failed_Pages_In_One_Box()
{
    d_window = std::make_unique<TPlotboard>();
    const QString too_long(300, QChar('y'));
    for (int page = 0; page < 3; ++page)
        Add_Window_Page(QSize(60, 40));
    const QList<int> page_ids = d_window->d_data.Get_Page_Ids();
    d_window->d_document.Rename_Page(page_ids.at(0), too_long);
    d_window->d_document.Rename_Page(page_ids.at(2), too_long);
    d_window->d_action_export_images->setEnabled(true);

    TModalScript script;
    TBoxSeen seen;
    script.Choose_File(d_folder->path());
    script.Answer_Box(QMessageBox::Ok, &seen);
    d_window->d_action_export_images->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Error Exporting Images")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">Not every page could be exported as an image.<")));
    QCOMPARE(seen.detailed_text, QStringLiteral("1. %1: File name too long\n3. %1: File name too long").arg(too_long));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(Written_Files().size(), 1);
    QCOMPARE(d_window->statusBar()->currentMessage(),
             QStringLiteral("Exported 1 page to %1").arg(QDir::toNativeSeparators(d_folder->path())));
}

void TPlotboardTest::Test_Export_Commands_Name_The_Markers_They_Left_Out_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("images") << false;
    QTest::newRow("PDF report") << true;
}

// The export succeeds, and its final message says how many markers it left
// out and on which pages.
void TPlotboardTest::Test_Export_Commands_Name_The_Markers_They_Left_Out()
{
    QFETCH(bool, pdf);
    d_window = std::make_unique<TPlotboard>();
    Add_Window_Page(QSize(60, 40));
    const int page_id = Add_Window_Page(QSize(60, 40));
    d_window->d_document.Rename_Page(page_id, QStringLiteral("Plan <B>"));
    Add_Item_To_Page(d_window->d_data, page_id, Make_Item(1, 1, QString(), Border_None, QPointF(-1e7, 5)));

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Ok, &seen);
    if (pdf)
        d_window->d_export_commands->Export_Pdf_To(d_folder->filePath(QStringLiteral("report.pdf")), TPdfOptions());
    else
        d_window->d_export_commands->Export_Images_To(d_folder->path());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral("Markers Left Out")));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("1 marker lies too far beside the picture")),
             qPrintable(seen.informative_text));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("2. Plan &lt;B&gt;: 1 marker")),
             qPrintable(seen.informative_text));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QVERIFY(d_window->statusBar()->currentMessage().startsWith(QStringLiteral("Exported 2 pages")));
}

void TPlotboardTest::Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image_data()
{
    QTest::addColumn<int>("key_presses");
    QTest::addColumn<bool>("caption");

    QTest::newRow("default, number or text") << 0 << false;
    QTest::newRow("number and caption") << 1 << true;
}

// The label kind is chosen in the settings panel while the page is shown.
void TPlotboardTest::Test_Chosen_Item_Label_Shows_At_Once_And_In_The_Image()
{
    QFETCH(int, key_presses);
    QFETCH(bool, caption);
    d_window = std::make_unique<TPlotboard>();
    const int page_id = Add_Window_Page(QSize(300, 200));
    Add_Item_To_Page(d_window->d_data, page_id,
                     Make_Item(7, 7, QStringLiteral("Valve"), Border_Square, QPointF(100, 100)));
    Show_Page(page_id);

    QComboBox* item_label_combo = nullptr;
    for (QComboBox* combo : d_window->d_settings_widget->findChildren<QComboBox*>())
        if (combo->itemText(0) == QStringLiteral("Number or Text"))
            item_label_combo = combo;
    QVERIFY(item_label_combo != nullptr);
    for (int press = 0; press < key_presses; ++press)
        QTest::keyClick(item_label_combo, Qt::Key_Down);

    std::vector<QString> captions;
    for (const int id : d_window->d_display_widget->Get_Item_Ids())
        if (!d_window->d_display_widget->Get_Caption_Rect(id).isNull())
            captions.push_back(d_window->d_display_widget->Get_Item(id)->text);
    QCOMPARE(captions.size(), std::size_t(caption ? 1 : 0));
    if (caption)
        QCOMPARE(captions.front(), QStringLiteral("Valve"));

    d_window->d_export_commands->Export_Images_To(d_folder->path());
    const QImage image(d_folder->filePath(Written_Files().value(0)));
    QCOMPARE(image.size(), QSize(300, 200));
    // Right of the marker, whose picture ends at x = 118.
    const TRegionCount beside = Count_Region(image, QRect(120, 92, 30, 16), Qt::blue);
    if (caption)
        QVERIFY(beside.light > 100 && beside.dark > 5);
    else
        QCOMPARE(beside.changed, 0);
    QCOMPARE(d_window->d_data.Get_Item(0).position, QPointF(100, 100));
}

void TPlotboardTest::Test_Export_Leaves_The_Shown_Page_data()
{
    QTest::addColumn<bool>("page_shown");
    QTest::addColumn<QString>("folder_name");

    // The folder cannot be made, so that the error box comes up over the
    // shown page.
    QTest::newRow("a page shown, every page failed") << true << QStringLiteral("missing/images");
    QTest::newRow("no page shown, the placeholder stays") << false << QString();
}

// The view neither blinks nor changes: it shows what it showed before, with
// its markers, or the placeholder picture of 415 x 141.
void TPlotboardTest::Test_Export_Leaves_The_Shown_Page()
{
    QFETCH(bool, page_shown);
    QFETCH(QString, folder_name);
    d_window = std::make_unique<TPlotboard>();
    const int page_1 = Add_Window_Page(QSize(60, 40));
    const int page_2 = Add_Window_Page(QSize(70, 50));
    Add_Item_To_Page(d_window->d_data, page_1, Make_Item(3, 3, QString(), Border_None, QPointF(10, 10)));
    Add_Item_To_Page(d_window->d_data, page_2, Make_Item(4, 4, QString(), Border_None, QPointF(20, 20)));
    Add_Item_To_Page(d_window->d_data, page_2, Make_Item(5, 5, QString(), Border_None, QPointF(30, 30)));
    if (page_shown)
        Show_Page(page_2);
    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), page_shown ? page_2 : -1);

    TModalScript script;
    if (page_shown)
        script.Answer_Box(QMessageBox::Ok);
    d_window->d_export_commands->Export_Images_To(d_folder->filePath(folder_name));

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Written_Files().size(), page_shown ? 0 : 2);
    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), page_shown ? page_2 : -1);
    QCOMPARE(Marker_Count(), page_shown ? 2 : 0);
    QCOMPARE(d_window->d_display_widget->sceneRect().size(), page_shown ? QSizeF(70, 50) : QSizeF(415, 141));
    QVERIFY(d_window->d_display_widget->updatesEnabled());
}

// Cancelled from the progress dialog as soon as it shows: no error box, and
// the status bar says so.
void TPlotboardTest::Test_Cancelled_Export_Says_So()
{
    d_window = std::make_unique<TPlotboard>();
    for (int page = 0; page < 6; ++page)
        Add_Window_Page(QSize(120, 90));
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    int other_dialogs = 0;
    {
        const TProgressCancel cancel;
        d_window->d_export_commands->Export_Images_To(d_folder->path());
        QVERIFY(cancel.Cancelled());
        other_dialogs = cancel.Other_Dialogs();
    }
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());

    QCOMPARE(other_dialogs, 0);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    QVERIFY(Written_Files().size() < 6);
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_exportimages.moc"
