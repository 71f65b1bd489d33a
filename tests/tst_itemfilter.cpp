// The item list's filter: what a query and a status choice leave in the
// list, and that the list follows the items' changes under the filter.

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

#include "itemfilter.h"
#include "labelwidget.h"
#include "windowtest.h"

namespace {

// Builds an item without a position, outline or pointer, as the filter tests need only the number
// and the texts that are searched or chosen by.
TDataItem Item(int id, int value, const QString& text, const QString& status, const QString& category,
               const QString& responsible)
{
    TDataItem item;
    item.id = id;
    item.value = value;
    item.text = text;
    item.status = status;
    item.category = category;
    item.responsible = responsible;
    return item;
}

// Open, in progress, done, verified and one of a newer status, which counts
// as open.
std::vector<TDataItem> Items()
{
    return {Item(1, 7, "Crack in wall", "", "Paint", "Ann"),
            Item(2, 12, "Loose socket", "in_progress", "Electrical", "Bob"),
            Item(3, 112, "Socket cover", "done", "Electrical", "Ann"),
            Item(4, 20, "Door frame", "verified", "Carpentry", "Cleo"), Item(5, 21, "Stain", "rejected", "Paint", "")};
}

} // namespace

// Each test gets a new panel holding the five items above, in that order. The filter is set
// through the panel's own widgets and its effect is read from the list's model, so the way from
// the widgets to the list is tested along with the filter's rules.
class TItemFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Query_And_Status_Leave_The_Matching_Entries_data();
    void Test_Query_And_Status_Leave_The_Matching_Entries();
    void Test_A_Changed_Item_Leaves_And_Enters_The_Filtered_List();
    void Test_Selection_Of_Hidden_Items_Is_Kept_Until_The_User_Selects();
    void Test_An_Entry_Dragged_Under_The_Filter_Moves_Before_The_Shown_Entry();

private:
    std::vector<int> Shown_Values() const;
    void Set_Filter(const QString& query, const QString& choice);

    std::unique_ptr<TLabelWidget> d_panel;
    QListView* d_list = nullptr;
};

void TItemFilterTest::init()
{
    d_panel = std::make_unique<TLabelWidget>();
    // The panel owns the list, so this pointer is good only until cleanup resets the panel.
    d_list = d_panel->findChild<QListView*>();
    for (const TDataItem& item : Items())
        d_panel->Add_Item_Entry(item);
}

void TItemFilterTest::cleanup()
{
    d_panel.reset();
}

// Reads the item values from the model in row order, so a comparison with the result checks the
// order of the entries as well as which ones are left.
std::vector<int> TItemFilterTest::Shown_Values() const
{
    std::vector<int> values;
    for (int row = 0; row < d_list->model()->rowCount(); ++row)
        values.push_back(d_list->model()->index(row, 0).data(Qt::UserRole + 1).toInt());
    return values;
}

void TItemFilterTest::Set_Filter(const QString& query, const QString& choice)
{
    QComboBox* status = Child_With_Tool_Tip<QComboBox>(d_panel.get(), QStringLiteral("Status Filter"));
    // The choice has to match an entry's text, since findText gives -1 for an unknown one and the
    // box would then have no current entry. The status is set before the query, so a test with
    // both passes through a state in which only the status applies.
    status->setCurrentIndex(status->findText(choice));
    Child_With_Tool_Tip<QLineEdit>(d_panel.get(), QStringLiteral("Search Items"))->setText(query);
}

void TItemFilterTest::Test_Query_And_Status_Leave_The_Matching_Entries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<std::vector<int>>("values");

    // With no filter the entries stand in the order of their addition, 7, 12, 112, 20, 21, and are
    // not sorted by value.
    QTest::newRow("nothing") << ""
                             << "All" << std::vector<int>{7, 12, 112, 20, 21};
    QTest::newRow("text, any case") << "SOCKET"
                                    << "All" << std::vector<int>{12, 112};
    QTest::newRow("category") << "electr"
                              << "All" << std::vector<int>{12, 112};
    QTest::newRow("responsible") << "ann"
                                 << "All" << std::vector<int>{7, 112};
    QTest::newRow("value within a value") << "12"
                                          << "All" << std::vector<int>{12, 112};
    QTest::newRow("spaces around") << "  cleo "
                                   << "All" << std::vector<int>{20};
    QTest::newRow("no match") << "roof"
                              << "All" << std::vector<int>{};
    // Of the five items only the done one, 112, and the verified one, 20, drop out. The item in
    // progress and the one with the unknown status word stay.
    QTest::newRow("not done") << ""
                              << "Not Done" << std::vector<int>{7, 12, 21};
    QTest::newRow("open, newer status too") << ""
                                            << "Open" << std::vector<int>{7, 21};
    QTest::newRow("in progress") << ""
                                 << "In Progress" << std::vector<int>{12};
    QTest::newRow("done") << ""
                          << "Done" << std::vector<int>{112};
    QTest::newRow("verified") << ""
                              << "Verified" << std::vector<int>{20};
    QTest::newRow("query and status") << "socket"
                                      << "Not Done" << std::vector<int>{12};
}

void TItemFilterTest::Test_Query_And_Status_Leave_The_Matching_Entries()
{
    QFETCH(QString, query);
    QFETCH(QString, choice);
    QFETCH(std::vector<int>, values);

    QSignalSpy spy(d_panel.get(), &TLabelWidget::Filter_Changed);
    Set_Filter(query, choice);
    QCOMPARE(Shown_Values(), values);
    // The signal is expected exactly when the filter ends up other than the default. The first row
    // sets an empty query and All, which the panel has already, so nothing may be reported.
    QCOMPARE(spy.isEmpty(), query.trimmed().isEmpty() && choice == "All");
    const TItemFilter filter = d_panel->Filter();
    // Asks the filter itself about each item, apart from the list. The five values are all
    // different, so a count of 1 means that the item is expected in the list.
    for (const TDataItem& item : Items())
        QCOMPARE(filter.Accepts(item), std::count(values.begin(), values.end(), item.value) == 1);
}

void TItemFilterTest::Test_A_Changed_Item_Leaves_And_Enters_The_Filtered_List()
{
    Set_Filter("", "Not Done");
    // Index 1 is the socket of value 12, which is in progress and therefore shown under Not Done
    // at the start.
    TDataItem socket = Items()[1];
    socket.status = "done";
    d_panel->Update_Item_Entries({socket});
    // This check runs the event loop and tries again until a timeout, so the list may follow the
    // change a little later.
    QTRY_COMPARE(Shown_Values(), std::vector<int>({7, 21}));
    socket.status.clear();
    d_panel->Update_Item_Entries({socket});
    // The item comes back between 7 and 21, so leaving the filtered list does not cost it its
    // place.
    QTRY_COMPARE(Shown_Values(), std::vector<int>({7, 12, 21}));
}

// A filter that hides selected entries is no selection of the user's; a
// click is, and selects only what it selects.
void TItemFilterTest::Test_Selection_Of_Hidden_Items_Is_Kept_Until_The_User_Selects()
{
    d_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_panel.get()));
    QSignalSpy spy(d_panel.get(), &TLabelWidget::Selection_Changed);
    // The spy is already listening, so the count of 0 further down covers this selection from code
    // as well as the two filter changes.
    d_panel->Select_Items({1, 3});
    Set_Filter("", "Done");
    // Ids 1 and 3 are selected, but Done hides item 1, and only the shown part of the selection is
    // given. Verified then hides both and leaves an empty answer.
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>{3});
    Set_Filter("", "Verified");
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>{});
    QCOMPARE(spy.count(), 0);
    // Under Verified the only row is item 4. The click selects that item alone, without bringing
    // back the hidden items 1 and 3.
    Click_Entry(d_list, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(d_panel->Get_Selected_Item_Ids(), std::vector<int>{4});
}

void TItemFilterTest::Test_An_Entry_Dragged_Under_The_Filter_Moves_Before_The_Shown_Entry()
{
    Set_Filter("", "Not Done");
    // The rows count within the filtered list 7, 12, 21, so row 2 is the entry 21 and goes before
    // row 1, the entry 12.
    QVERIFY(d_list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 1));
    QCOMPARE(Shown_Values(), std::vector<int>({7, 21, 12}));
    Set_Filter("", "All");
    // In the whole list 21 was last. It now stands right before 12, having passed the hidden 112
    // and 20, whose own order is unchanged.
    QCOMPARE(Shown_Values(), std::vector<int>({7, 21, 12, 112, 20}));
}

QTEST_MAIN(TItemFilterTest)
#include "tst_itemfilter.moc"
