// PDF plans imported into the window: the pages chosen in the dialog become
// pages named by the file and page number, drawn at the resolution chosen,
// which the next import offers again; a PDF that cannot be read is named
// with its reason while the other files come in; a PDF dropped, named on the
// command line or copied to the clipboard asks for its pages as well; a
// cancel keeps the pages drawn before it; a page beyond the picture bound is
// drawn at the highest resolution under it, as the status bar says.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include "displaywidget.h"
#include "imageloading.h"
#include "importcommands.h"
#include "pagechoicedialog.h"
#include "pagewidget.h"
#include "pdfbytes.h"
#include "pdfplans.h"
#include "pictureimport.h"
#include "plotboard.h"
#include "progress.h"
#include "rotatedphotos.h"
#include "windowtest.h"

namespace {

// Answers the page dialog with the pages typed (none: all pages) and, when
// given, the resolution; shown_dpi takes the resolution it offered.
void Choose_Pages(TModalScript& script, const QString& pages, int dpi = 0, int* shown_dpi = nullptr)
{
    script.Answer_Dialog<TPageChoiceDialog>([pages, dpi, shown_dpi](TPageChoiceDialog* dialog) {
        auto* spin = dialog->findChild<QSpinBox*>();
        if (shown_dpi)
            *shown_dpi = spin->value();
        if (dpi > 0)
            spin->setValue(dpi);
        if (!pages.isEmpty())
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), pages);
        Button_With_Text(*dialog, QStringLiteral("Import"))->click();
    });
}

void Cancel_Page_Choice(TModalScript& script)
{
    script.Answer_Dialog<TPageChoiceDialog>([](TPageChoiceDialog* dialog) { dialog->reject(); });
}

// Cancels as soon as the first page is made, as a user's click would during
// the work, then waits for the workers to stop.
class TCancelAfterFirstPage : public TProgress
{
public:
    void Set_Step_Count(int) override {}
    bool Step(int) override { return !Was_Cancelled(); }

protected:
    void Wait(QFutureWatcherBase& watcher, const std::atomic<int>* steps_done) override
    {
        while (steps_done && *steps_done == 0 && !watcher.isFinished())
            QThread::msleep(1);
        Cancel();
        watcher.waitForFinished();
    }
};

} // namespace

class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Chosen_Pages_Become_Named_Pages_At_The_Chosen_Resolution();
    void Test_Pdf_That_Cannot_Be_Read_Is_Named_And_The_Other_Files_Come_In();
    void Test_Pdf_Dropped_Named_Or_Copied_Asks_For_Its_Pages_data();
    void Test_Pdf_Dropped_Named_Or_Copied_Asks_For_Its_Pages();
    void Test_Cancel_Keeps_The_Pages_Drawn_Before_It();
    void Test_Page_Beyond_The_Picture_Bound_Is_Drawn_Lower_As_The_Status_Bar_Says();

private:
    QSize Page_Size(int page_id) const;

    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TPlotboard> d_window;
};

void TPlotboardTest::init()
{
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
    d_window = std::make_unique<TPlotboard>();
    QApplication::clipboard()->clear();
}

void TPlotboardTest::cleanup()
{
    d_window.reset();
    d_folder.reset();
}

QSize TPlotboardTest::Page_Size(int page_id) const
{
    return d_window->d_data.Get_Page_Picture(page_id).Image().size();
}

// Pages of 2 x 1 inches at 100 dpi are 200 x 100 pixels.
void TPlotboardTest::Test_Chosen_Pages_Become_Named_Pages_At_The_Chosen_Resolution()
{
    const QString plan = Write_Plan(d_folder->filePath(QStringLiteral("Level 2.pdf")), 8);
    d_window->show();

    int offered_dpi = 0;
    {
        TModalScript script;
        script.Choose_Files({plan});
        Choose_Pages(script, QStringLiteral("7, 1-3"), 100, &offered_dpi);
        d_window->d_action_import->trigger();
        QCOMPARE(script.Unexpected_Dialogs(), 0);
        QCOMPARE(script.Remaining_Steps(), 0);
    }
    QCOMPARE(offered_dpi, 150);
    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3, 4}));
    const QStringList names = {"Level 2 p7", "Level 2 p1", "Level 2 p2", "Level 2 p3"};
    for (int page_id = 1; page_id <= 4; ++page_id) {
        QCOMPARE(d_window->d_page_widget->Get_Page_Name(page_id), names.at(page_id - 1));
        QCOMPARE(Page_Size(page_id), QSize(200, 100));
    }
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Imported 1 of 1 files as 4 pages"));
    QCOMPARE(d_window->d_settings.Get_Pdf_Import_Dpi(), 100);

    // One step undoes the whole import.
    d_window->d_session->History()->undo();
    QCOMPARE(d_window->d_data.Get_Page_Count(), 0);

    TModalScript next;
    int offered_next = 0;
    next.Choose_Files({plan});
    Choose_Pages(next, QString(), 0, &offered_next);
    d_window->d_action_import->trigger();
    QCOMPARE(next.Unexpected_Dialogs(), 0);
    QCOMPARE(offered_next, 100);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 8);
}

// The dialog of a readable PDF is cancelled: that file stays out, unnamed.
void TPlotboardTest::Test_Pdf_That_Cannot_Be_Read_Is_Named_And_The_Other_Files_Come_In()
{
    if (!Has_Tool(QStringLiteral("qpdf")))
        QSKIP("qpdf is not installed");
    const QString locked = d_folder->filePath(QStringLiteral("locked.pdf"));
    QVERIFY(Write_Encrypted_Plan(d_folder->filePath(QStringLiteral("plain.pdf")), locked));
    const QString damaged = d_folder->filePath(QStringLiteral("damaged.pdf"));
    QVERIFY(Write_File(damaged, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R\nendobj\ntrailer\n"));
    const QString empty = d_folder->filePath(QStringLiteral("empty.pdf"));
    QVERIFY(Write_File(empty, Handmade_Pdf(0)));
    const QString declined = Write_Plan(d_folder->filePath(QStringLiteral("declined.pdf")), 2);
    const QString picture = d_folder->filePath(QStringLiteral("photo.png"));
    QVERIFY(Save_Picture(Upright_Picture(), picture, "png"));
    d_window->show();

    TModalScript script;
    TBoxSeen box;
    Cancel_Page_Choice(script);
    script.Answer_Box(QMessageBox::Ok, &box);
    d_window->d_import_commands->Import_Files({locked, damaged, declined, empty, picture}, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(Page_Size(1), QSize(64, 32));
    QVERIFY2(box.informative_text.contains(QStringLiteral(">These files were not imported:<br>locked.pdf is protected "
                                                          "by a password<br>damaged.pdf is a damaged PDF<br>"
                                                          "empty.pdf has no pages<")),
             qPrintable(box.informative_text));
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Imported 1 of 5 files"));
}

void TPlotboardTest::Test_Pdf_Dropped_Named_Or_Copied_Asks_For_Its_Pages_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("dropped") << "drop";
    QTest::newRow("named on the command line") << "command line";
    QTest::newRow("copied to the clipboard") << "paste";
}

void TPlotboardTest::Test_Pdf_Dropped_Named_Or_Copied_Asks_For_Its_Pages()
{
    QFETCH(QString, way);
    const QString plan = Write_Plan(d_folder->filePath(QStringLiteral("site.pdf")), 3);
    d_window->show();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(plan)});

    TModalScript script;
    Choose_Pages(script, QStringLiteral("2-3"), 150);
    if (way == QLatin1String("drop")) {
        QWidget* viewport = d_window->d_display_widget->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    } else if (way == QLatin1String("command line")) {
        d_window->Open_Files({plan});
    } else {
        auto* clipboard = new QMimeData;
        clipboard->setUrls(files.urls());
        QApplication::clipboard()->setMimeData(clipboard);
        d_window->d_action_paste_image->trigger();
    }
    QTRY_COMPARE(d_window->d_data.Get_Page_Count(), 2);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_page_widget->Get_Page_Name(1), QStringLiteral("site p2"));
    QCOMPARE(d_window->d_page_widget->Get_Page_Name(2), QStringLiteral("site p3"));
    QCOMPARE(Page_Size(2), QSize(300, 150));
}

void TPlotboardTest::Test_Cancel_Keeps_The_Pages_Drawn_Before_It()
{
    const int page_count = 200;
    const QString plan = Write_Plan(d_folder->filePath(QStringLiteral("atlas.pdf")), page_count);
    TImportPart part;
    part.file_name = plan;
    part.is_pdf = true;
    part.named_pages = true;
    part.dpi = 300;
    for (int index = 0; index < page_count; ++index)
        part.pages << index;

    TCancelAfterFirstPage progress;
    const TImportResult result = TPictureImport::Run(*d_window->d_session, {part}, true, progress);

    QVERIFY(result.cancelled);
    QCOMPARE(result.files_read, 0);
    QVERIFY(result.pages_imported >= 1);
    QVERIFY2(result.pages_imported < page_count, qPrintable(QString::number(result.pages_imported)));
    QCOMPARE(d_window->d_data.Get_Page_Count(), result.pages_imported);
    QCOMPARE(d_window->d_session->History()->count(), 1);
}

// A page of 200 x 4 inches at 600 dpi would be 288 megapixels; poppler
// draws it at 579 dpi, the highest resolution under the bound of 256 Mi
// pixels: a gigabyte of pixels.
void TPlotboardTest::Test_Page_Beyond_The_Picture_Bound_Is_Drawn_Lower_As_The_Status_Bar_Says()
{
    if (Image_Pixel_Bound() < max_image_pixels)
        QSKIP("The machine's memory lowers the bound");
    const QString plan = Write_Plan(d_folder->filePath(QStringLiteral("strip.pdf")), 1, QSizeF(14400, 288));
    const QString small = Write_Plan(d_folder->filePath(QStringLiteral("small.pdf")), 1);
    d_window->show();

    TModalScript script;
    Choose_Pages(script, QString(), 600);
    Choose_Pages(script, QString(), 600);
    d_window->d_import_commands->Import_Files({plan, small}, true);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
    QCOMPARE(Page_Size(1), QSize(115800, 2316));
    QCOMPARE(Page_Size(2), QSize(1200, 600));
    QCOMPARE(d_window->statusBar()->currentMessage(),
             QStringLiteral("Imported 2 of 2 files; drawn below the chosen resolution to keep within the picture "
                            "size limit: strip p1 at 579 dpi"));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_pdfimport.moc"
