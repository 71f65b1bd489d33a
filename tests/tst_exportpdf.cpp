#include <csignal>

#include <sys/resource.h>

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "displaywidget.h"
#include "pagewidget.h"
#include "pdflayout.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// The PDF report, checked on the written file with the poppler tools and qpdf.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Report_Has_A_Page_Per_Document_Page_In_List_Order_data();
    void Test_Report_Has_A_Page_Per_Document_Page_In_List_Order();
    void Test_Invalid_Request_Writes_Nothing_data();
    void Test_Invalid_Request_Writes_Nothing();
    void Test_Unwritable_File_Is_Reported_And_Leaves_No_File_data();
    void Test_Unwritable_File_Is_Reported_And_Leaves_No_File();
    void Test_Failed_Export_Keeps_The_Earlier_Report();
    void Test_Export_Without_Active_Page_Leaves_The_Placeholder();
    void Test_Export_Command_Writes_The_Report_data();
    void Test_Export_Command_Writes_The_Report();
    void Test_Rejected_Header_Dialog_Writes_Nothing();
    void Test_Cancelled_File_Dialog_Keeps_The_Typed_Header();

private:
    int Add_Page(const QSize& size);
    void Add_Item(int page_id, int item_id, const QPointF& position);
    void Add_Three_Pages_Listed_2_1_3();
    void Prepare_Export_Command();
    int Marker_Count() const;
    QString Pdf_Path() const;
};

namespace
{

// Lowers the largest file this process may write for its lifetime, so that
// writes beyond it fail as on a full disk; -1 leaves the limit alone. The
// signal that the kernel sends then is ignored, as the write's error says
// enough.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &d_previous);
        d_previous_handler = signal(SIGXFSZ, SIG_IGN);
        if (bytes >= 0) {
            rlimit limit = d_previous;
            limit.rlim_cur = rlim_t(bytes);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &d_previous);
        signal(SIGXFSZ, d_previous_handler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit d_previous{};
    sighandler_t d_previous_handler = SIG_DFL;
};

struct TPdfImage
{
    int page = 0;
    QSize size;
    QString encoding;
    int x_ppi = 0;
};

QString Run(const QString& program, const QStringList& arguments, int* exit_code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exit_code != nullptr)
        *exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Pdf_Info(const QString& file, const QString& field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(Run(QStringLiteral("pdfinfo"), {file})).captured(1).trimmed();
}

QSizeF Pdf_Page_Size(const QString& file)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts")).match(Pdf_Info(file, QStringLiteral("Page size")));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// The text of each page, in page order.
QStringList Pdf_Page_Texts(const QString& file)
{
    QStringList pages = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The page pictures (soft masks left out), in page order.
QList<TPdfImage> Pdf_Images(const QString& file)
{
    QList<TPdfImage> images;
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(QChar('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QChar(' '));
        if (columns.size() < 14 || columns.at(2) != QLatin1String("image"))
            continue;
        TPdfImage image;
        image.page = columns.at(0).toInt();
        image.size = QSize(columns.at(3).toInt(), columns.at(4).toInt());
        image.encoding = columns.at(8);
        image.x_ppi = columns.at(12).toInt();
        images << image;
    }
    return images;
}

// The paper the printer uses when none is set, in points, portrait.
QSizeF Default_Paper_Size()
{
    const QPrinter printer(QPrinter::HighResolution);
    return printer.pageLayout().pageSize().size(QPageSize::Point);
}

}

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

int TPlotboardTest::Add_Page(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 40));
    return d_window->d_data.Add_Page(image);
}

void TPlotboardTest::Add_Item(int page_id, int item_id, const QPointF& position)
{
    Add_Item_To_Page(d_window->d_data, page_id, Make_Item(item_id, item_id, QString(), Border_Ellipse, position));
}

// Page 1 is wide, page 2 tall, page 3 square; the list shows 2, 1, 3.
void TPlotboardTest::Add_Three_Pages_Listed_2_1_3()
{
    const int page_1 = Add_Page(QSize(600, 200));
    const int page_2 = Add_Page(QSize(200, 600));
    const int page_3 = Add_Page(QSize(400, 400));
    for (const int page_id : {page_2, page_1, page_3})
        d_window->d_page_widget->Add_Page_Entry(page_id);
    Add_Item(page_1, 11, QPointF(100, 100));
    Add_Item(page_2, 12, QPointF(100, 100));
}

// The three pages, unmodified, with the export command enabled and the
// test's folder as the working folder.
void TPlotboardTest::Prepare_Export_Command()
{
    Add_Three_Pages_Listed_2_1_3();
    d_window->d_action_export_pdf->setEnabled(true);
    d_window->d_working_dir.setPath(d_folder->path());
    d_window->d_modified = false;
}

int TPlotboardTest::Marker_Count() const
{
    return d_window->d_display_widget->scene()->items().size() - 1;
}

QString TPlotboardTest::Pdf_Path() const
{
    return d_folder->filePath(QStringLiteral("report.pdf"));
}

void TPlotboardTest::Test_Report_Has_A_Page_Per_Document_Page_In_List_Order_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("header_1");
    QTest::addColumn<QString>("header_2");

    QTest::newRow("portrait, 96 DPI, both lines") << 0 << 1 << QStringLiteral("Site survey") << QStringLiteral("North wing");
    QTest::newRow("landscape, 180 DPI, no lines") << 1 << 2 << QString() << QString();
    QTest::newRow("portrait, 276 DPI, first line") << 0 << 3 << QStringLiteral("Site survey") << QString();
    QTest::newRow("landscape, 372 DPI, second line") << 1 << 4 << QString() << QStringLiteral("North wing");
}

void TPlotboardTest::Test_Report_Has_A_Page_Per_Document_Page_In_List_Order()
{
    QFETCH(int, orientation);
    QFETCH(int, resolution);
    QFETCH(QString, header_1);
    QFETCH(QString, header_2);

    Add_Three_Pages_Listed_2_1_3();
    TPdfOptions options;
    options.orientation = orientation;
    options.resolution = resolution;
    options.header_1 = header_1;
    options.header_2 = header_2;
    QVERIFY(d_window->Export_Pdf(Pdf_Path(), d_window->d_page_widget->Get_Page_Ids(), options));

    int check_result = -1;
    Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf_Path()}, &check_result);
    QCOMPARE(check_result, 0);
    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Pages")), QStringLiteral("3"));

    const QSizeF paper = Default_Paper_Size();
    const QSizeF page_size = Pdf_Page_Size(Pdf_Path());
    const QSizeF expected_size = orientation == 0 ? paper : paper.transposed();
    QVERIFY2(qAbs(page_size.width() - expected_size.width()) < 1 && qAbs(page_size.height() - expected_size.height()) < 1,
             qPrintable(Pdf_Info(Pdf_Path(), QStringLiteral("Page size"))));

    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 3);
    for (int index = 0; index < texts.size(); ++index) {
        const QString& text = texts.at(index);
        QVERIFY2(text.contains(QStringLiteral("Page %1").arg(index + 1)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Page %1").arg(index + 2)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Plotboard")), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("Site survey")), !header_1.isEmpty());
        QCOMPARE(text.contains(QStringLiteral("North wing")), !header_2.isEmpty());
    }

    // The pictures follow the list: tall, wide, square; each fills its frame
    // at the report's resolution.
    const QList<TPdfImage> images = Pdf_Images(Pdf_Path());
    QCOMPARE(images.size(), 3);
    QCOMPARE(images.at(0).page, 1);
    QVERIFY(images.at(0).size.height() > 2 * images.at(0).size.width());
    QCOMPARE(images.at(1).page, 2);
    QVERIFY(images.at(1).size.width() > 2 * images.at(1).size.height());
    QCOMPARE(images.at(2).page, 3);
    QVERIFY(qAbs(images.at(2).size.width() - images.at(2).size.height()) <= 2);
    // Stored without loss, so that the markers' edges stay clean.
    for (const TPdfImage& image : images) {
        QVERIFY2(qAbs(image.x_ppi - TPdfLayout::Dots_Per_Inch(resolution)) <= 2, qPrintable(QString::number(image.x_ppi)));
        QCOMPARE(image.encoding, QStringLiteral("image"));
    }
}

void TPlotboardTest::Test_Invalid_Request_Writes_Nothing_data()
{
    QTest::addColumn<bool>("with_pages");
    QTest::addColumn<int>("resolution");

    QTest::newRow("no pages") << false << 1;
    QTest::newRow("resolution code 0") << true << 0;
    QTest::newRow("resolution code 5") << true << 5;
}

void TPlotboardTest::Test_Invalid_Request_Writes_Nothing()
{
    QFETCH(bool, with_pages);
    QFETCH(int, resolution);

    Add_Three_Pages_Listed_2_1_3();
    TPdfOptions options;
    options.resolution = resolution;
    const QList<int> page_ids = with_pages ? d_window->d_page_widget->Get_Page_Ids() : QList<int>();
    QVERIFY(!d_window->Export_Pdf(Pdf_Path(), page_ids, options));
    QVERIFY(!QFile::exists(Pdf_Path()));
}

void TPlotboardTest::Test_Unwritable_File_Is_Reported_And_Leaves_No_File_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<qint64>("file_size_limit");

    // None of these can be written, not even by root.
    QTest::newRow("below a regular file") << QStringLiteral("not a folder/report.pdf") << qint64(-1);
    QTest::newRow("in a missing folder") << QStringLiteral("missing/report.pdf") << qint64(-1);
    QTest::newRow("onto a device") << QStringLiteral("/dev/full") << qint64(-1);
    // A file size limit fails the writes as a full disk does.
    QTest::newRow("over the file size limit") << QStringLiteral("report.pdf") << qint64(4096);
}

void TPlotboardTest::Test_Unwritable_File_Is_Reported_And_Leaves_No_File()
{
    QFETCH(QString, file_name);
    QFETCH(qint64, file_size_limit);

    QFile blocker(d_folder->filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Add_Three_Pages_Listed_2_1_3();
    d_window->d_page_widget->Select_Page(1);
    QCOMPARE(Marker_Count(), 1);

    TBoxSeen seen;
    TModalScript script;
    script.Answer_Box(QMessageBox::Ok, &seen);
    bool exported = true;
    {
        const TFileSizeLimit limit(file_size_limit);
        exported = d_window->Export_Pdf(QDir(d_folder->path()).filePath(file_name), d_window->d_page_widget->Get_Page_Ids(),
                                        TPdfOptions());
    }
    QVERIFY(!exported);

    QCOMPARE(script.Remaining_Steps(), 0);
    QVERIFY2(seen.text.contains(QStringLiteral(">Error Exporting PDF<")), qPrintable(seen.text));
    QVERIFY2(seen.informative_text.contains(QStringLiteral("cannot be written")), qPrintable(seen.informative_text));
    QVERIFY(!seen.detailed_text.isEmpty());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"not a folder"}));
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), 1);
    QCOMPARE(Marker_Count(), 1);
    QCOMPARE(d_window->d_display_widget->Render_Page().size(), QSize(600, 200));
}

void TPlotboardTest::Test_Failed_Export_Keeps_The_Earlier_Report()
{
    Add_Three_Pages_Listed_2_1_3();
    QVERIFY(Write_File(Pdf_Path(), QByteArray("earlier report")));

    TModalScript script;
    script.Answer_Box(QMessageBox::Ok);
    bool exported = true;
    {
        const TFileSizeLimit limit(4096);
        exported = d_window->Export_Pdf(Pdf_Path(), d_window->d_page_widget->Get_Page_Ids(), TPdfOptions());
    }
    QVERIFY(!exported);

    QCOMPARE(script.Remaining_Steps(), 0);
    QFile report(Pdf_Path());
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), QByteArray("earlier report"));
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList({"report.pdf"}));
}

void TPlotboardTest::Test_Export_Without_Active_Page_Leaves_The_Placeholder()
{
    Add_Three_Pages_Listed_2_1_3();
    QVERIFY(d_window->Export_Pdf(Pdf_Path(), d_window->d_page_widget->Get_Page_Ids(), TPdfOptions()));

    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), -1);
    QCOMPARE(Marker_Count(), 0);
    QCOMPARE(d_window->d_display_widget->Render_Page().size(), QSize(415, 141));
    QVERIFY(d_window->d_display_widget->updatesEnabled());
}

void TPlotboardTest::Test_Export_Command_Writes_The_Report_data()
{
    QTest::addColumn<QString>("header_1");
    QTest::addColumn<QString>("header_2");
    QTest::addColumn<bool>("modified");

    // The header lines are part of the document.
    QTest::newRow("no header lines") << QString() << QString() << false;
    QTest::newRow("first line") << QStringLiteral("Site survey") << QString() << true;
    QTest::newRow("second line") << QString() << QStringLiteral("North wing") << true;
}

void TPlotboardTest::Test_Export_Command_Writes_The_Report()
{
    QFETCH(QString, header_1);
    QFETCH(QString, header_2);
    QFETCH(bool, modified);

    // Pages without items, so that re-placing markers marks nothing.
    const int page_1 = Add_Page(QSize(300, 200));
    const int page_2 = Add_Page(QSize(200, 300));
    d_window->d_page_widget->Add_Page_Entry(page_1);
    d_window->d_page_widget->Add_Page_Entry(page_2);
    d_window->d_page_widget->Select_Page(page_2);
    d_window->d_settings_widget->Set_Pdf_Resolution(1);
    d_window->d_action_export_pdf->setEnabled(true);
    d_window->d_modified = false;

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([&](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(header_1);
        dialog->Set_Header_2_Text(header_2);
        dialog->accept();
    });
    script.Choose_File(Pdf_Path());
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Pdf_Info(Pdf_Path(), QStringLiteral("Pages")), QStringLiteral("2"));
    const QStringList texts = Pdf_Page_Texts(Pdf_Path());
    QCOMPARE(texts.size(), 2);
    if (!header_1.isEmpty())
        QVERIFY(texts.at(0).contains(header_1));
    if (!header_2.isEmpty())
        QVERIFY(texts.at(1).contains(header_2));
    QCOMPARE(d_window->d_working_dir.absolutePath(), QDir(d_folder->path()).absolutePath());
    QCOMPARE(d_window->d_modified, modified);
    QCOMPARE(d_window->d_data.Get_Active_Page_Id(), page_2);
    QCOMPARE(d_window->d_display_widget->Render_Page().size(), QSize(200, 300));
}

void TPlotboardTest::Test_Rejected_Header_Dialog_Writes_Nothing()
{
    Prepare_Export_Command();

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(QStringLiteral("Site survey"));
        dialog->reject();
    });
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(!d_window->d_modified);
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList());
}

void TPlotboardTest::Test_Cancelled_File_Dialog_Keeps_The_Typed_Header()
{
    Prepare_Export_Command();

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) {
        dialog->Set_Header_1_Text(QStringLiteral("Site survey"));
        dialog->accept();
    });
    script.Cancel_File_Dialog();
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(!d_window->d_modified);
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(d_window->d_report_header_dialog->Get_Header_1_Text(), QStringLiteral("Site survey"));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_exportpdf.moc"
