// When and where a page's photo was taken, shown in the window: the line
// under the page view follows the shown page, the Pages panel's tool tip
// tells every detail, Copy Position puts the place on the clipboard and is
// disabled without one; all of it stays through undo, redo, save and open.
// With PDF Photo Details on, the PDF report's page title line tells it too;
// the item list's rows end with it.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include "documentcommands.h"
#include "exportcommands.h"
#include "importcommands.h"
#include "pagewidget.h"
#include "phototools.h"
#include "picturecaption.h"
#include "pictureinfofixture.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "rotatedphotos.h"
#include "settingswidget.h"
#include "windowtest.h"

class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Shown_Photo_Tells_When_And_Where_It_Was_Taken();
    void Test_Details_Stay_Through_Undo_Redo_Save_And_Open();
    void Test_Right_Click_On_A_Page_Offers_Copy_Position_For_It_data();
    void Test_Right_Click_On_A_Page_Offers_Copy_Position_For_It();
    void Test_Pdf_Title_Line_Tells_The_Photo_Details_When_Asked_data();
    void Test_Pdf_Title_Line_Tells_The_Photo_Details_When_Asked();
    void Test_Item_List_Rows_End_With_When_And_Where_Their_Page_Was_Taken();

private:
    void Import_Photo_And_Plain_Picture();
    QString Caption() const;
    QString Tool_Tip(int row) const;
    QAction* Copy_Position() const;

    std::unique_ptr<QTemporaryDir> d_folder;
    std::unique_ptr<TPlotboard> d_window;
    const TPictureInfo d_munich = Munich_Photo_Info(QStringLiteral("munich.jpg"));
};

void TPlotboardTest::init()
{
    if (!Has_Tool(QStringLiteral("exiv2")))
        QSKIP("exiv2 is not installed");
    d_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(d_folder->isValid());
    d_window = std::make_unique<TPlotboard>();
    d_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_window.get()));
}

void TPlotboardTest::cleanup()
{
    d_window.reset();
    d_folder.reset();
}

// Page 1 the photo of Munich, page 2 a picture that tells nothing.
void TPlotboardTest::Import_Photo_And_Plain_Picture()
{
    const QString photo = d_folder->filePath(QStringLiteral("munich.jpg"));
    QVERIFY(Save_Picture(Upright_Picture(), photo, "jpeg"));
    QVERIFY(Write_Exif(photo, Munich_Photo_Tags()));
    const QString plain = d_folder->filePath(QStringLiteral("plain.png"));
    QVERIFY(Save_Picture(Upright_Picture(), plain, "png"));
    TModalScript script;
    d_window->d_import_commands->Import_Files({photo, plain}, true);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 2);
}

QString TPlotboardTest::Caption() const
{
    const TPictureCaption* caption = d_window->findChild<TPictureCaption*>();
    return caption && caption->isVisible() ? caption->text() : QStringLiteral("(no caption line)");
}

// The tool tip as the list shows it when the pointer rests on the entry,
// once the one shown before has gone: Qt hides a tool tip after a delay.
QString TPlotboardTest::Tool_Tip(int row) const
{
    QListWidget* list = d_window->d_page_widget->findChild<QListWidget*>();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tool tip stays)");
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The action of the page entries' context menu.
QAction* TPlotboardTest::Copy_Position() const
{
    const QListWidget* list = d_window->d_page_widget->findChild<QListWidget*>();
    if (list->contextMenuPolicy() != Qt::ActionsContextMenu)
        return nullptr;
    for (QAction* action : list->actions()) {
        if (action->text() == QLatin1String("Copy &Position"))
            return action;
    }
    return nullptr;
}

void TPlotboardTest::Test_Shown_Photo_Tells_When_And_Where_It_Was_Taken()
{
    Import_Photo_And_Plain_Picture();
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Caption(), QStringLiteral("Taken 1 Dec 2026 10:22 \u00b7 48.13743\u00b0 N, 11.57549\u00b0 E"));
    QCOMPARE(Tool_Tip(0), QStringLiteral("Taken 1 Dec 2026 10:22\n48.13743\u00b0 N, 11.57549\u00b0 E\n"
                                         "Facing 271.5\u00b0\nCamera Pixel 9\nFile munich.jpg"));
    QCOMPARE(Tool_Tip(1), QString());
    QAction* copy = Copy_Position();
    QVERIFY(copy != nullptr);
    QVERIFY(copy->isEnabled());
    QApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("geo:48.13743,11.57549"));

    d_window->d_session->Show_Page(2);
    QCOMPARE(Caption(), QString());
    QVERIFY(!copy->isEnabled());
    d_window->d_session->Show_Page(1);
    QVERIFY(copy->isEnabled());
}

// The photo went into the empty first page; undone, that page is empty
// again and tells nothing.
void TPlotboardTest::Test_Details_Stay_Through_Undo_Redo_Save_And_Open()
{
    d_window->d_session->Add_Page();
    d_window->d_session->Show_Page(1);
    Import_Photo_And_Plain_Picture();
    const QString caption = d_munich.Caption();
    QCOMPARE(Caption(), caption);

    d_window->d_session->History()->undo();
    QCOMPARE(Caption(), QString());
    QVERIFY(!Copy_Position()->isEnabled());
    d_window->d_session->History()->redo();
    QCOMPARE(Caption(), caption);
    QVERIFY(Copy_Position()->isEnabled());

    const QString document = d_folder->filePath(QStringLiteral("photos.plotsheet"));
    QVERIFY(d_window->d_document_commands->Save_To(document).Is_Done());
    d_window->d_session->Show_Page(2);
    QVERIFY(d_window->d_document_commands->Read(document).Is_Done());
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Caption(), caption);
    QCOMPARE(Described(d_window->d_data.Get_Page(1)->picture_info), Described(d_munich));
    QVERIFY(d_window->d_data.Get_Page(2)->picture_info.Is_Empty());
}

void TPlotboardTest::Test_Right_Click_On_A_Page_Offers_Copy_Position_For_It_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("the photo with a place") << 0 << true;
    QTest::newRow("the picture without one") << 1 << false;
}

// The click chooses the page before its menu opens, so that the entry
// follows the page clicked on, not the page shown before.
void TPlotboardTest::Test_Right_Click_On_A_Page_Offers_Copy_Position_For_It()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    Import_Photo_And_Plain_Picture();
    d_window->d_session->Show_Page(row == 0 ? 2 : 1);
    QListWidget* list = d_window->d_page_widget->findChild<QListWidget*>();
    QStringList offered;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&offered]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            offered << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        menu->close();
    });
    poll.start();

    // A right press chooses the entry; the window system then asks for the
    // context menu, which QTest's press alone does not.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &request);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTRY_VERIFY(!offered.isEmpty());
    QCOMPARE(offered,
             QStringList({enabled ? QStringLiteral("Copy &Position") : QStringLiteral("Copy &Position (disabled)")}));
    QCOMPARE(d_window->d_session->Shown_Page_Id(), row + 1);
}

void TPlotboardTest::Test_Pdf_Title_Line_Tells_The_Photo_Details_When_Asked_data()
{
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QString>("first_title");
    QTest::addColumn<QString>("second_title");
    const QString caption = Munich_Photo_Info(QString()).Caption();
    QTest::newRow("titles and details") << true << true << QStringLiteral("munich \u00b7 ") + caption
                                        << QStringLiteral("plain");
    QTest::newRow("details alone") << false << true << caption << QString();
    QTest::newRow("titles alone") << true << false << QStringLiteral("munich") << QStringLiteral("plain");
    QTest::newRow("neither") << false << false << QString() << QString();
}

// Exported as the user exports, from the settings panel's choices; the
// title line is the first line of a page's text when there is one, above
// the footer's lines.
void TPlotboardTest::Test_Pdf_Title_Line_Tells_The_Photo_Details_When_Asked()
{
    QFETCH(bool, titles);
    QFETCH(bool, details);
    QFETCH(QString, first_title);
    QFETCH(QString, second_title);
    if (!Has_Tool(QStringLiteral("pdftotext")))
        QSKIP("pdftotext is not installed");
    Import_Photo_And_Plain_Picture();
    d_window->d_settings_widget->Set_Pdf_Page_Titles(titles);
    d_window->d_settings_widget->Set_Pdf_Photo_Details(details);
    const QString report = d_folder->filePath(QStringLiteral("report.pdf"));

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
    script.Choose_File(report);
    d_window->d_action_export_pdf->trigger();
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);

    int exit_code = 0;
    const QString text =
        QString::fromUtf8(Run_Tool(QStringLiteral("pdftotext"), {report, QStringLiteral("-")}, &exit_code));
    QCOMPARE(exit_code, 0);
    QStringList pages = text.split(QLatin1Char('\f'));
    QCOMPARE(pages.size(), 3);
    for (QString& page : pages)
        page = page.trimmed();
    const auto footer = [](int page) { return QStringLiteral("Page %1 of 2").arg(page); };
    QCOMPARE(pages.at(0).section(QLatin1Char('\n'), 0, 0).trimmed(), first_title.isEmpty() ? footer(1) : first_title);
    QCOMPARE(pages.at(1).section(QLatin1Char('\n'), 0, 0).trimmed(), second_title.isEmpty() ? footer(2) : second_title);
}

void TPlotboardTest::Test_Item_List_Rows_End_With_When_And_Where_Their_Page_Was_Taken()
{
    Import_Photo_And_Plain_Picture();
    d_window->d_session->Show_Page(1);
    d_window->d_session->Add_Item(QPointF(10, 10), Border_None);
    d_window->d_session->Show_Page(2);
    d_window->d_session->Add_Item(QPointF(20, 10), Border_None);
    const QString list = d_folder->filePath(QStringLiteral("items.csv"));

    TModalScript script;
    script.Choose_File(list);
    d_window->d_action_export_item_list->trigger();
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);

    const QList<QByteArray> lines = File_Bytes(list).split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).endsWith(",Pointer Y,Taken,Latitude,Longitude\r"), lines.at(0).constData());
    QVERIFY2(lines.at(1).endsWith(",10,10,Open,,,,,2026-12-01T10:22:31+01:00,48.13743,11.57549\r"),
             lines.at(1).constData());
    QVERIFY2(lines.at(2).endsWith(",20,10,Open,,,,,,,\r"), lines.at(2).constData());
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_photodetails.moc"
