/*
 * Triggers the Reindex action of a real TPlotboard window and checks what it did to the data, the
 * display and the session. The tests build their pages with Add_Pages(), list them in the page
 * widget, show one where the case calls for it and enable the action by hand. A TModalScript with
 * the answer for the TReindexDialog is set up before the trigger, because the checks follow as
 * soon as trigger() returns. Results are read from the data through Values_In_Model_Order() and
 * from the display through Marker_Values(), so a change that reached only one of them is noticed.
 */
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "displaywidget.h"
#include "flowprogress.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "reindexdialog.h"
#include "windowfixture.h"
#include "windowtest.h"

// The window's Reindex command, TRenumberCommand: the dialog's first value,
// page start and scope given to the renumbering, the increment used only
// over all pages, the next value set only while a page is shown, one undo
// step for the whole renumbering and none for a cancel, the markers showing
// the new values and the status bar telling what was renumbered.
class TPlotboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a data-driven
    // test around each of its rows, so no row sees the pages or the undo history of another.
    void init();
    void cleanup();

    // A slot with the ending _data fills the table for the test of the same name, which then runs
    // once per row; renaming one means renaming both.
    void Test_Renumbering_Gives_Consecutive_Values_data();
    void Test_Renumbering_Gives_Consecutive_Values();
    void Test_Cancel_Changes_Nothing();
    void Test_Status_Bar_Tells_What_Was_Renumbered_data();
    void Test_Status_Bar_Tells_What_Was_Renumbered();
    void Test_Cancelled_Progress_Leaves_Every_Page_As_It_Was();
    void Test_Shown_Items_Are_Those_The_Filter_Shows_data();
    void Test_Shown_Items_Are_Those_The_Filter_Shows();

private:
    QList<int> Add_Pages(const QList<int>& item_counts);
    QList<int> Values_In_Model_Order();
    QList<int> Marker_Values() const;

    TPlotboard* d_window = nullptr;
};

namespace {

// Differs from the other next values the rows expect (400, 4, 52, 9, 20), so a next value left
// alone can be told from one that was set.
const int Next_Value_Before = 77;

// Fills in the dialog as the user would and applies it.
std::function<void(TReindexDialog*)> Apply_Reindex(const QString& first_value, const QString& increment,
                                                   const QString& scope)
{
    // Captures by copy: the returned function runs later, inside the modal dialog, when the
    // strings passed by reference may be gone.
    return [=](TReindexDialog* dialog) { Apply_Reindex_Dialog(dialog, first_value, increment, scope); };
}

} // namespace

void TPlotboardTest::init()
{
    d_window = new TPlotboard;
}

// The window has no parent, so it is deleted here, also when a check failed and the test function
// returned early.
void TPlotboardTest::cleanup()
{
    delete d_window;
}

// Pages in the model's order with the given numbers of items, valued from
// 1000 on over the whole document.
QList<int> TPlotboardTest::Add_Pages(const QList<int>& item_counts)
{
    QList<int> page_ids;
    // Counts on across pages: counts of 3, 0 and 2 give 1000 to 1002 on page 1, nothing on page 2,
    // and 1003 and 1004 on page 3.
    int value = 1000;
    for (const int count : item_counts) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int page_id = d_window->d_data.Add_Page(image);
        for (int index = 0; index < count; ++index) {
            TDataItem item;
            // Ids stay unique only up to ten items a page: page 1 has 10, 11, 12 and so on, page 2
            // starts at 20.
            item.id = 10 * page_id + index;
            item.value = value++;
            item.position = QPointF(20 + 10 * index, 50);
            Add_Item_To_Page(d_window->d_data, page_id, item);
        }
        page_ids << page_id;
    }
    return page_ids;
}

// Walks the page ids from 1 up and ends at the first id without a page, so it relies on ids
// without gaps. The order is that of the ids, whatever order the pages were moved into.
QList<int> TPlotboardTest::Values_In_Model_Order()
{
    QList<int> values;
    for (int page_id = 1; const TPageItem* page = d_window->d_data.Get_Page(page_id); ++page_id)
        for (const TDataItem& item : page->data_items)
            values << item.value;
    return values;
}

QList<int> TPlotboardTest::Marker_Values() const
{
    QList<int> values;
    for (const int id : d_window->d_display_widget->Get_Item_Ids())
        values << d_window->d_display_widget->Get_Item(id)->value;
    // Sorted so that the comparison does not depend on the order in which the display gives its
    // item ids; expected values have to be sorted as well.
    std::sort(values.begin(), values.end());
    return values;
}

// Each row streams its values in the order of the columns. In the first row page 1 takes 100 to
// 102, the empty page 2 starts at 200 and still uses up that hundred, page 3 takes 300 and 301,
// and the next value is 302 raised to 400.
void TPlotboardTest::Test_Renumbering_Gives_Consecutive_Values_data()
{
    QTest::addColumn<QList<int>>("item_counts");
    QTest::addColumn<QList<int>>("list_order");
    QTest::addColumn<int>("active_page");
    QTest::addColumn<QList<int>>("selected_items");
    QTest::addColumn<QString>("first_value");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("next_value");
    QTest::addColumn<bool>("modified");

    // These must be the texts of the dialog's scope choices, since the rows pass them on to
    // Apply_Reindex().
    const QString all = QStringLiteral("All Pages, All Items");
    const QString current = QStringLiteral("Current Page, All Items");
    const QString selected = QStringLiteral("Current Page, Selected Items");

    // Pages are given by their id (1, 2, ...); values are in the model's
    // order. The rule itself is TRenumbering's, tested on its own.
    QTest::newRow("100, Next 100X, pages of 3, 0 and 2 items")
        << QList<int>{3, 0, 2} << QList<int>{1, 2, 3} << 1 << QList<int>() << "100"
        << "Next 100X" << all << QList<int>{100, 101, 102, 300, 301} << 400 << true;
    // The next value is 4 and not 100, because Next 100X has no effect outside the scope of all
    // pages.
    QTest::newRow("empty first value counts from 1") << QList<int>{3} << QList<int>{1} << 1 << QList<int>() << ""
                                                     << "Next 100X" << current << QList<int>{1, 2, 3} << 4 << true;
    // Page 1 keeps 1000 and 1001; page 2 gets 50 and 51, and the next value is a plain 52.
    QTest::newRow("current page only, without the increment")
        << QList<int>{2, 2} << QList<int>{1, 2} << 2 << QList<int>() << "50"
        << "Next 100X" << current << QList<int>{1000, 1001, 50, 51} << 52 << true;
    // The item between the selected ones keeps 1001 and uses up no number, so the third item gets
    // 8.
    QTest::newRow("selected items A and C with 7") << QList<int>{3} << QList<int>{1} << 1 << QList<int>{0, 2} << "7"
                                                   << "Next 100X" << selected << QList<int>{7, 1001, 8} << 9 << true;
    // An active page of -1 means that none is shown. The pages get 10, 11 and, after 12 is raised,
    // 20; the next value would be 30 but stays at 77.
    QTest::newRow("all pages while no page is active")
        << QList<int>{2, 1} << QList<int>{1, 2} << -1 << QList<int>() << "10"
        << "Next 10X" << all << QList<int>{10, 11, 20} << Next_Value_Before << true;
    // Without a shown page this scope holds no items, so nothing is renumbered and the document
    // stays unmodified.
    QTest::newRow("current page while no page is active")
        << QList<int>{2} << QList<int>{1} << -1 << QList<int>() << "10"
        << "Next 10X" << current << QList<int>{1000, 1001} << Next_Value_Before << false;
    // Page 2 is listed first and takes 1 and 2; page 1 starts at 3 raised to 10. The expected
    // values go by id, so those of page 1 come first.
    QTest::newRow("numbering follows the page list after a reorder")
        << QList<int>{2, 2} << QList<int>{2, 1} << 1 << QList<int>() << "1"
        << "Next 10X" << all << QList<int>{10, 11, 1, 2} << 20 << true;
}

void TPlotboardTest::Test_Renumbering_Gives_Consecutive_Values()
{
    QFETCH(QList<int>, item_counts);
    QFETCH(QList<int>, list_order);
    QFETCH(int, active_page);
    QFETCH(QList<int>, selected_items);
    QFETCH(QString, first_value);
    QFETCH(QString, increment);
    QFETCH(QString, scope);
    QFETCH(QList<int>, values);
    QFETCH(int, next_value);
    QFETCH(bool, modified);

    Add_Pages(item_counts);
    // Moves the pages in the data and adds the list entries in the same order. Filling the
    // positions from 0 up leaves the pages already placed where they are.
    for (int index = 0; index < list_order.size(); ++index) {
        d_window->d_data.Move_Page(list_order.at(index), index);
        d_window->d_page_widget->Add_Page_Entry(list_order.at(index));
    }
    if (active_page >= 0)
        d_window->d_session->Show_Page(active_page);
    // Checks the setup: with no call of Show_Page() the session has to report -1, the same number
    // the rows use.
    QCOMPARE(d_window->d_session->Shown_Page_Id(), active_page);
    // The rows name selected items by index, the session takes ids. Rows without an active page
    // select nothing, so no item is looked up there.
    std::vector<int> selected_ids;
    for (const int index : selected_items)
        selected_ids.push_back(Shown_Page_Items(*d_window->d_session).at(std::size_t(index)).id);
    d_window->d_session->Select_Items(selected_ids);
    d_window->d_document.Set_Next_Value(Next_Value_Before);
    // trigger() does nothing on a disabled action, and then the script's dialog would never open.
    d_window->d_action_reindex->setEnabled(true);
    // Has to come after the setup, so that Is_Modified() below tells of the renumbering alone.
    d_window->d_session->Mark_Saved();
    const QList<int> markers_before = Marker_Values();

    TModalScript script;
    script.Answer_Dialog<TReindexDialog>(Apply_Reindex(first_value, increment, scope));
    d_window->d_action_reindex->trigger();

    // A step left over would mean that the dialog never came up, and the unchanged values some
    // rows expect would then prove nothing.
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Values_In_Model_Order(), values);
    QCOMPARE(d_window->d_document.Get_Next_Value(), next_value);
    QCOMPARE(d_window->d_session->Is_Modified(), modified);
    QCOMPARE(d_window->d_session->Shown_Page_Id(), active_page);
    // With no page shown there are no active items to compare with, so the markers just have to be
    // what they were.
    if (active_page < 0) {
        QCOMPARE(Marker_Values(), markers_before);
        return;
    }
    // The shown page's markers show the new values.
    QList<int> active_values;
    for (const TDataItem& item : Shown_Page_Items(*d_window->d_session))
        active_values << item.value;
    std::sort(active_values.begin(), active_values.end());
    QCOMPARE(Marker_Values(), active_values);
    // A widget left with its updates disabled would no longer repaint, though its items hold the
    // right values.
    QVERIFY(d_window->d_display_widget->updatesEnabled());
}

void TPlotboardTest::Test_Cancel_Changes_Nothing()
{
    Add_Pages({3});
    d_window->d_page_widget->Add_Page_Entry(1);
    d_window->d_session->Show_Page(1);
    // The data, the next value and the saved state are all set to known values first, so that a
    // cancel which touched one of them shows up below.
    d_window->d_document.Set_Next_Value(Next_Value_Before);
    d_window->d_action_reindex->setEnabled(true);
    d_window->d_session->Mark_Saved();

    TModalScript script;
    script.Answer_Dialog<TReindexDialog>([](TReindexDialog* dialog) { dialog->reject(); });
    d_window->d_action_reindex->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Values_In_Model_Order(), QList<int>({1000, 1001, 1002}));
    QCOMPARE(d_window->d_document.Get_Next_Value(), Next_Value_Before);
    QVERIFY(!d_window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Status_Bar_Tells_What_Was_Renumbered_data()
{
    QTest::addColumn<QList<int>>("item_counts");
    QTest::addColumn<QList<int>>("selected_items");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("message");

    // The empty page counts as a page: 3 + 0 + 2 items on 3 pages.
    QTest::newRow("all pages") << QList<int>{3, 0, 2} << QList<int>() << "All Pages, All Items"
                               << "Renumbered 5 items on 3 pages";
    // The first page is the one shown, so the 4 items of the second are not counted. This row also
    // covers the singular of both nouns.
    QTest::newRow("the current page") << QList<int>{1, 4} << QList<int>() << "Current Page, All Items"
                                      << "Renumbered 1 item on 1 page";
    QTest::newRow("selected items") << QList<int>{4} << QList<int>{1, 3} << "Current Page, Selected Items"
                                    << "Renumbered 2 items on 1 page";
    // Values that stay as they were are renumbered all the same.
    QTest::newRow("no value changes") << QList<int>{2} << QList<int>() << "Current Page, All Items"
                                      << "Renumbered 2 items on 1 page";
}

void TPlotboardTest::Test_Status_Bar_Tells_What_Was_Renumbered()
{
    QFETCH(QList<int>, item_counts);
    QFETCH(QList<int>, selected_items);
    QFETCH(QString, scope);
    QFETCH(QString, message);

    const QList<int> page_ids = Add_Pages(item_counts);
    for (const int page_id : page_ids)
        d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_session->Show_Page(page_ids.first());
    std::vector<int> selected_ids;
    for (const int index : selected_items)
        selected_ids.push_back(Shown_Page_Items(*d_window->d_session).at(std::size_t(index)).id);
    d_window->d_session->Select_Items(selected_ids);
    d_window->d_action_reindex->setEnabled(true);
    // Starting at 1000 gives the two items the values Add_Pages() gave them already. Comparing
    // with a QByteArray compares the text of the tag, where two plain char pointers would compare
    // addresses.
    const QString first_value = QTest::currentDataTag() == QByteArray("no value changes") ? "1000" : "1";

    TModalScript script;
    script.Answer_Dialog<TReindexDialog>(Apply_Reindex(first_value, QStringLiteral("Next 1X"), scope));
    d_window->d_action_reindex->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(d_window->statusBar()->currentMessage(), message);
}

// The progress dialog shows at once and is cancelled on the first page it
// reports; the renumbering of the pages collected so far is dropped.
void TPlotboardTest::Test_Cancelled_Progress_Leaves_Every_Page_As_It_Was()
{
    const QList<int> page_ids = Add_Pages({2, 2, 2, 2});
    for (const int page_id : page_ids)
        d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_session->Show_Page(page_ids.first());
    d_window->d_action_reindex->setEnabled(true);
    d_window->d_session->Mark_Saved();
    const QList<int> values_before = Values_In_Model_Order();
    // The delay belongs to the class and not to one dialog, so it outlives this test unless it is
    // set back.
    TFlowProgress::Set_Show_Delay(0);

    bool cancelled = false;
    QElapsedTimer waited;
    waited.start();
    // Looks for the progress dialog once per pass of the event loop and queues itself again while
    // another window, such as the reindex dialog, is the active modal one. It is a named
    // std::function so that it can refer to itself. After 5 seconds it gives up, and the check of
    // cancelled fails instead of the test hanging.
    std::function<void()> cancel_progress = [&]() {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress && progress->isVisible()) {
            progress->cancel();
            cancelled = true;
        } else if (waited.elapsed() < 5000) {
            QTimer::singleShot(0, cancel_progress);
        }
    };
    // Queued before the trigger, since it has to run in the event loops that are entered while
    // trigger() has not yet returned.
    QTimer::singleShot(0, cancel_progress);
    TModalScript script;
    script.Answer_Dialog<TReindexDialog>(
        Apply_Reindex(QStringLiteral("1"), QStringLiteral("Next 1X"), QStringLiteral("All Pages, All Items")));
    d_window->d_action_reindex->trigger();
    // Set back before the first check, because a failing QVERIFY or QCOMPARE leaves the function
    // at once.
    TFlowProgress::Set_Show_Delay(-1);

    QVERIFY(cancelled);
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(Values_In_Model_Order(), values_before);
    // Only the first page is shown, so there are markers for its two items alone.
    QCOMPARE(Marker_Values(), QList<int>({1000, 1001}));
    QVERIFY(!d_window->d_session->History()->canUndo());
    QVERIFY(!d_window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Shown_Items_Are_Those_The_Filter_Shows_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("values");

    // The items at the ends are the ones not done; they get 1 and 2, and the done ones between
    // them keep 1001 and 1002.
    QTest::newRow("not done") << ""
                              << "Not Done" << QList<int>{1, 1001, 1002, 2};
    // Only 1003 has a 3 in it, and that item is not done, so query and choice together show
    // nothing and no value changes.
    QTest::newRow("done, with a query") << "3"
                                        << "Done" << QList<int>{1000, 1001, 1002, 1003};
    QTest::newRow("done") << ""
                          << "Done" << QList<int>{1000, 1, 2, 1003};
    QTest::newRow("no filter") << ""
                               << "All" << QList<int>{1, 2, 3, 4};
}

// Of four items the second and third are done.
void TPlotboardTest::Test_Shown_Items_Are_Those_The_Filter_Shows()
{
    QFETCH(QString, query);
    QFETCH(QString, choice);
    QFETCH(QList<int>, values);

    const int page_id = Add_Pages({4}).first();
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_session->Show_Page(page_id);
    const std::vector<TDataItem> items = Shown_Page_Items(*d_window->d_session);
    d_window->d_session->Set_Items_Status({items[1].id, items[2].id}, TItemStatus::Done);
    // The filter has to be set before the command runs, as the scope covers what is shown at that
    // time. findText() matches the whole entry, so Done does not find Not Done.
    QComboBox* status = Child_With_Tool_Tip<QComboBox>(d_window->d_label_widget, QStringLiteral("Status Filter"));
    status->setCurrentIndex(status->findText(choice));
    Child_With_Tool_Tip<QLineEdit>(d_window->d_label_widget, QStringLiteral("Search Items"))->setText(query);
    d_window->d_action_reindex->setEnabled(true);

    TModalScript script;
    // No increment is given, since this scope does not use one.
    script.Answer_Dialog<TReindexDialog>(Apply_Reindex("1", QString(), QStringLiteral("Current Page, Shown Items")));
    d_window->d_action_reindex->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(Values_In_Model_Order(), values);
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_renumbercommand.moc"
