// Files dropped on the window and images pasted into it: dropped images
// become new pages in drop order, a dropped document opens after the question
// about unsaved changes, and Paste adds the clipboard's image as a new page
// unless a text field takes the keys; the first new page is shown and the
// status bar names it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <QtTest>

#include "displaywidget.h"
#include "documentcommands.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "pngdata.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

// Answers the path, or an empty string when the image could not be written. QImage picks the
// format by the file name's suffix.
QString Save_Image(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path) ? path : QString();
}

// The caller owns the result and has to keep it until the drop is handled, as the drag and drop
// events hold just a pointer to it.
QMimeData* File_Urls(const QStringList& file_names)
{
    auto* mime_data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& file_name : file_names)
        urls << QUrl::fromLocalFile(file_name);
    mime_data->setUrls(urls);
    return mime_data;
}

// Whether the drag is taken when it enters the widget (the page view's
// viewport), from where it goes up to the window as the user's drag does.
bool Drag_Enter(QWidget* widget, const QMimeData& mime_data)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    return enter.isAccepted();
}

// The drop goes where the drag was taken.
void Drop(QWidget* widget, const QMimeData& mime_data)
{
    // Qt hands a drop to the widget that accepted the drag's entering, so the drop needs this step
    // first.
    QVERIFY(Drag_Enter(widget, mime_data));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

// QObject has to stay the first base class, as moc requires. The window and the temporary folder
// come from the fixture, and init and cleanup renew them around each test and data row.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Only_Local_Files_Are_Taken_data();
    void Test_Only_Local_Files_Are_Taken();
    void Test_Dropped_Images_Become_New_Pages_In_Drop_Order();
    void Test_Dropped_Document_Opens_After_The_Question_data();
    void Test_Dropped_Document_Opens_After_The_Question();
    void Test_Paste_Adds_The_Clipboard_Image_Unless_A_Text_Field_Has_Focus_data();
    void Test_Paste_Adds_The_Clipboard_Image_Unless_A_Text_Field_Has_Focus();
    void Test_Paste_Into_A_Window_Showing_No_Page_Shows_The_New_Page();
    void Test_Paste_Without_Image_Says_So();
    void Test_Picture_Not_Pasted_Is_Told_With_Why();

private:
    QImage Page_Image(int page_id) const;
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    // The clipboard belongs to the application, not to the window, so an image left by an earlier
    // test would still be there to paste.
    QApplication::clipboard()->clear();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// Answers a null image for a page without a picture, which the tests use to see that page 1 was
// left alone.
QImage TPlotboardTest::Page_Image(int page_id) const
{
    return d_window->d_data.Get_Page_Image(page_id);
}

void TPlotboardTest::Test_Only_Local_Files_Are_Taken_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    // The test makes no such file; the row expects the drag to be taken all the same.
    QTest::newRow("a local file") << QList<QUrl>({QUrl::fromLocalFile("/tmp/a.png")}) << true;
    // The address ends in .png like the local one, so the ending alone must not get it accepted.
    QTest::newRow("a web address") << QList<QUrl>({QUrl("https://example.org/a.png")}) << false;
    QTest::newRow("no address") << QList<QUrl>() << false;
}

void TPlotboardTest::Test_Only_Local_Files_Are_Taken()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QMimeData mime_data;
    mime_data.setUrls(urls);
    // Gives the drag some content even in the row without addresses; text by itself must not be
    // enough to be taken.
    mime_data.setText(QStringLiteral("text"));
    d_window->show();
    QCOMPARE(Drag_Enter(d_window->d_display_widget->viewport(), mime_data), accepted);
}

void TPlotboardTest::Test_Dropped_Images_Become_New_Pages_In_Drop_Order()
{
    d_window->show();
    // The names run against the alphabet, c, b, a in drop order, so sorting the files would swap
    // the two sizes compared below.
    const QString first = Save_Image(d_folder->filePath(QStringLiteral("c.png")), QSize(30, 20));
    const QString second = Save_Image(d_folder->filePath(QStringLiteral("a.png")), QSize(40, 25));
    const QString broken = d_folder->filePath(QStringLiteral("b.png"));
    QVERIFY(Write_File(broken, "no picture"));
    // The shown page has no items; a drop leaves it as it is all the same.
    emit d_window->d_page_widget->Add_Page();
    d_window->d_session->Show_Page(1);
    // Clears the change made by adding the page, so that Is_Modified at the end can be put down to
    // the drop.
    d_window->d_session->Mark_Saved();

    TModalScript script;
    TBoxSeen box;
    // The answer is arranged before the drop, because a modal box runs its own event loop and the
    // test could not answer it from the lines after.
    script.Answer_Box(QMessageBox::Ok, &box);
    const std::unique_ptr<QMimeData> mime_data(File_Urls({first, broken, second}));
    Drop(d_window->d_display_widget->viewport(), *mime_data);
    // The box may come after the drop event has returned, so events are handled until it has been
    // seen.
    QTRY_VERIFY(box.shown);

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(box.informative_text.contains(broken + QStringLiteral(": not a readable image")));
    // The unreadable file takes no page and leaves no gap: c.png becomes page 2 and a.png page 3.
    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2, 3}));
    QVERIFY(Page_Image(1).isNull());
    QCOMPARE(Page_Image(2).size(), QSize(30, 20));
    QCOMPARE(Page_Image(3).size(), QSize(40, 25));
    // The first of the new pages is shown, not the last one added, and its name is the file's
    // without the suffix.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 2);
    QCOMPARE(d_window->d_page_widget->Get_Page_Name(2), QStringLiteral("c"));
    QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Imported 2 of 3 files, showing \"c\""));
    QVERIFY(d_window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Dropped_Document_Opens_After_The_Question_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    // NoButton stands for no question being expected, and the test then arranges no answer.
    QTest::newRow("unmodified, no question") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("modified, answered discard") << true << int(QMessageBox::Discard) << true;
    QTest::newRow("modified, answered cancel") << true << int(QMessageBox::Cancel) << false;
}

void TPlotboardTest::Test_Dropped_Document_Opens_After_The_Question()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    // A document of two pages, saved by a window of its own.
    const QString document = d_folder->filePath(QStringLiteral("two.plotsheet"));
    {
        // The writer lives in this block alone, so its window is gone before the document is
        // dropped on the other one.
        TPlotboard writer;
        emit writer.d_page_widget->Add_Page();
        emit writer.d_page_widget->Add_Page();
        QVERIFY(writer.d_document_commands->Save_To(document).Is_Done());
    }
    // One page here against two in the document lets the page count tell which of them the window
    // holds at the end.
    emit d_window->d_page_widget->Add_Page();
    if (modified)
        d_window->d_session->Mark_Modified();
    else
        d_window->d_session->Mark_Saved();
    d_window->show();

    TModalScript script;
    TBoxSeen question;
    // In the unmodified row nothing is arranged, so a question that came up there would be caught
    // by the check for unexpected dialogs.
    if (answer != QMessageBox::NoButton)
        script.Answer_Box(static_cast<QMessageBox::StandardButton>(answer), &question);
    const std::unique_ptr<QMimeData> mime_data(File_Urls({document}));
    Drop(d_window->d_display_widget->viewport(), *mime_data);
    // With no answer arranged this holds at once; the events still waiting are then handled before
    // the outcome is compared.
    QTRY_COMPARE(script.Remaining_Steps(), 0);
    QCoreApplication::processEvents();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    if (question.shown)
        QVERIFY(question.text.contains(QStringLiteral("Save changes to \"Untitled\" before closing?")));
    // A cancelled question leaves the window's one page and its empty file name as they were.
    QCOMPARE(d_window->d_data.Get_Page_Count(), opened ? 2 : 1);
    QCOMPARE(d_window->d_session->File_Name(), opened ? document : QString());
}

void TPlotboardTest::Test_Paste_Adds_The_Clipboard_Image_Unless_A_Text_Field_Has_Focus_data()
{
    QTest::addColumn<bool>("text_field_focused");
    QTest::newRow("page view focused") << false;
    QTest::newRow("text field focused") << true;
}

void TPlotboardTest::Test_Paste_Adds_The_Clipboard_Image_Unless_A_Text_Field_Has_Focus()
{
    QFETCH(bool, text_field_focused);
    QImage image(24, 18, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QApplication::clipboard()->setImage(image);
    emit d_window->d_page_widget->Add_Page();
    d_window->d_session->Show_Page(1);
    // Saved state first, so that the paste alone decides whether the window is modified.
    d_window->d_session->Mark_Saved();
    d_window->show();
    d_window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the key press has to wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(d_window.get()));
    QLineEdit* text_field = nullptr;
    // Takes the first line edit that is visible and enabled, since a hidden or disabled one could
    // not take the focus.
    for (QLineEdit* field : d_window->findChildren<QLineEdit*>())
        if (!text_field && field->isVisible() && field->isEnabled())
            text_field = field;
    QVERIFY(text_field);
    // The cast gives both branches a common type; the two widget classes do not convert to one
    // another.
    QWidget* focused = text_field_focused ? static_cast<QWidget*>(text_field) : d_window->d_display_widget;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    QTest::keySequence(focused, QKeySequence(QKeySequence::Paste));

    if (text_field_focused) {
        // The focused field keeps the keys even though the clipboard holds an image and no text,
        // so no page is added and the document stays unmodified.
        QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
        QVERIFY(!d_window->d_session->Is_Modified());
    } else {
        QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1, 2}));
        QVERIFY(Page_Image(1).isNull());
        // QImage counts images of different formats as unequal, so the page's picture is brought
        // to the format of the one copied.
        QCOMPARE(Page_Image(2).convertToFormat(QImage::Format_RGB32), image);
        QCOMPARE(d_window->d_session->Shown_Page_Id(), 2);
        // A pasted image has no file name to go by, so the page gets a numbered name.
        QCOMPARE(d_window->statusBar()->currentMessage(), QStringLiteral("Pasted the picture as page \"Page 2\""));
        QVERIFY(d_window->d_session->Is_Modified());
        QVERIFY(d_window->d_action_save->isEnabled());
    }
}

void TPlotboardTest::Test_Paste_Into_A_Window_Showing_No_Page_Shows_The_New_Page()
{
    QImage image(24, 18, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QApplication::clipboard()->setImage(image);

    // Triggers the action itself, with the window neither shown nor focused; the key route is
    // tested above.
    d_window->d_action_paste_image->trigger();

    QCOMPARE(d_window->d_page_widget->Get_Page_Ids(), QList<int>({1}));
    QCOMPARE(d_window->d_session->Shown_Page_Id(), 1);
    QCOMPARE(Page_Image(1).convertToFormat(QImage::Format_RGB32), image);
    // With a page and its picture shown, the label widget has to be usable.
    QVERIFY(d_window->d_label_widget->isEnabled());
    QApplication::clipboard()->clear();
}

void TPlotboardTest::Test_Paste_Without_Image_Says_So()
{
    QApplication::clipboard()->setText(QStringLiteral("words"));
    TModalScript script;
    TBoxSeen box;
    // The answer has to be waiting before the action runs, as the box opens during the trigger.
    script.Answer_Box(QMessageBox::Ok, &box);
    d_window->d_action_paste_image->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The angle brackets belong to the markup around the text, so the match covers the whole
    // phrase and not a part of a longer one.
    QVERIFY(box.text.contains(QStringLiteral(">Nothing to Paste<")));
    QVERIFY(box.informative_text.contains(QStringLiteral(">The clipboard holds no image.<")));
    QCOMPARE(d_window->d_data.Get_Page_Count(), 0);
    // A paste that finds nothing must leave no trace in the document.
    QVERIFY(!d_window->d_session->Is_Modified());
}

// Why TPictureImport did not paste the picture is said in the box.
void TPlotboardTest::Test_Picture_Not_Pasted_Is_Told_With_Why()
{
    // No owner is needed here: setMimeData hands the object over to the clipboard.
    auto* clipboard = new QMimeData;
    // Set as PNG bytes rather than with setImage, so no image of that size is built here; 30000 x
    // 30000 would be 900 million pixels, or 3.6 GB at four bytes each.
    clipboard->setData(QStringLiteral("image/png"), Png_Claiming(30000, 30000));
    QApplication::clipboard()->setMimeData(clipboard);
    TModalScript script;
    TBoxSeen box;
    script.Answer_Box(QMessageBox::Ok, &box);

    d_window->d_action_paste_image->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(box.text.contains(QStringLiteral(">Picture Not Pasted<")));
    // The reason carries the claimed size, so the user learns what was too large.
    QVERIFY(box.informative_text.contains(
        QStringLiteral("The clipboard's picture was not pasted: too large: 30000 x 30000.")));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 0);
    QVERIFY(!d_window->d_session->Is_Modified());
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_droppaste.moc"
