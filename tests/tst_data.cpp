/*
 * Checks a store of pages, each with an optional image and a list of items, of which at most one
 * page is active. The item calls work on the active page, so a test first adds a page, then
 * activates it by id, and after that adds or changes items. Tests build their own TData and share
 * no data through it. The last test starts this program again as a child process, because the
 * failed assertion it looks for ends the process.
 */
#include <vector>

#include <QProcess>
#include <QtTest>

#include "data.h"

// Lets a vector of ints be a column type in the test tables and be fetched back with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Set in the child process that must stop at the missing-page assertion.
const char* const k_call_without_page = "TST_DATA_CALL_WITHOUT_PAGE";

// Global because a Qt message handler is a plain function and cannot carry a counter with it.
int removing_page_warnings = 0;

// Counts exact matches of one warning. While it is installed, other messages are swallowed, so it
// should stay in place for as short a time as possible.
void Count_Removing_Page_Warnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("removing page"))
        ++removing_page_warnings;
}

// Sets just the id and value; the other fields keep what TDataItem gives them.
TDataItem Make_Item(int id, int value)
{
    TDataItem item;
    item.id = id;
    item.value = value;
    return item;
}

// Three pages (ids 1, 2, 3); each holds one item whose id and value are its page id.
void Fill_Three_Pages(TData& data)
{
    for (int page = 1; page <= 3; ++page) {
        // Holds only for a store whose ids start at 1. A failed check here leaves this helper, not
        // the test that called it.
        QCOMPARE(data.Add_Page(), page);
        QVERIFY(data.Set_Active_Page(page));
        QVERIFY(data.Add_Item(Make_Item(page, page)));
    }
}

// Lists the ids of the active page in stored order. A page has to be active, since
// Get_Item_Count() asserts that.
std::vector<int> Item_Ids(const TData& data)
{
    std::vector<int> ids;
    for (int index = 0; index < data.Get_Item_Count(); ++index)
        ids.push_back(data.Get_Item(index).id);
    return ids;
}

// Compares field by field, so a field added to TDataItem has to be added here too, or a change to
// it would go unnoticed.
bool Same_Item(const TDataItem& a, const TDataItem& b)
{
    return a.id == b.id && a.value == b.value && a.text == b.text && a.border_type == b.border_type
           && a.position == b.position && a.selected == b.selected;
}

} // namespace

class TestData : public QObject
{
    Q_OBJECT

private slots:
    void Test_Page_Ids_Count_From_One_Since_Clear()
    {
        TData data;
        // This page is there to use up an id, so that getting 1 after Clear() proves that the
        // count started again.
        data.Add_Page();
        data.Clear();
        QCOMPARE(data.Add_Page(), 1);
        QCOMPARE(data.Add_Page(), 2);
        QCOMPARE(data.Add_Page(), 3);
        data.Remove_Page(2);
        // The id of the removed page is not given out again: pages 1, 3 and 4 remain, which makes
        // three.
        QCOMPARE(data.Add_Page(), 4);
        QCOMPARE(data.Get_Page_Count(), 3);
        data.Clear();
        QCOMPARE(data.Get_Page_Count(), 0);
        QCOMPARE(data.Get_Active_Page_Id(), -1);
        QCOMPARE(data.Add_Page(), 1);
    }

    void Test_Adding_A_Page_Leaves_The_Active_Page()
    {
        TData data;
        const int first = data.Add_Page();
        // Even the first page does not become active by itself; -1 stands for no active page.
        QCOMPARE(data.Get_Active_Page_Id(), -1);
        QVERIFY(data.Set_Active_Page(first));
        data.Add_Page(QImage(4, 3, QImage::Format_RGB32));
        QCOMPARE(data.Get_Active_Page_Id(), first);
    }

    void Test_Removing_A_Page_Keeps_The_Same_Page_Active_data()
    {
        QTest::addColumn<int>("active_page");
        QTest::addColumn<int>("removed_page");
        QTest::addColumn<int>("expected_active_page");
        QTest::addColumn<int>("expected_page_count");

        // The delicate case: when page 1 goes, page 3 moves from third place to second, so the
        // store has to adjust which place is active while the id stays 3.
        QTest::newRow("page before the active one") << 3 << 1 << 3 << 2;
        QTest::newRow("the active page") << 3 << 3 << -1 << 2;
        QTest::newRow("first page while it is active") << 1 << 1 << -1 << 2;
        QTest::newRow("page after the active one") << 1 << 3 << 1 << 2;
        // Removing an id that does not exist changes nothing, so the count stays at three.
        QTest::newRow("unknown page") << 3 << 7 << 3 << 3;
        QTest::newRow("no page active") << -1 << 2 << -1 << 2;
    }

    void Test_Removing_A_Page_Keeps_The_Same_Page_Active()
    {
        QFETCH(int, active_page);
        QFETCH(int, removed_page);
        QFETCH(int, expected_active_page);
        QFETCH(int, expected_page_count);

        TData data;
        Fill_Three_Pages(data);
        // The result is not checked, because one row passes -1 to start without an active page.
        data.Set_Active_Page(active_page);

        removing_page_warnings = 0;
        // The handler is swapped for this one call and then put back, so that QtTest's own message
        // handling works for the checks that follow.
        const QtMessageHandler previous_handler = qInstallMessageHandler(Count_Removing_Page_Warnings);
        data.Remove_Page(removed_page);
        qInstallMessageHandler(previous_handler);

        // A count below three means that a page was really removed, which has to give exactly one
        // warning; an unknown id gives none.
        QCOMPARE(removing_page_warnings, expected_page_count < 3 ? 1 : 0);
        QCOMPARE(data.Get_Page_Count(), expected_page_count);
        QCOMPARE(data.Get_Active_Page_Id(), expected_active_page);
        // Reading items without an active page would stop at an assertion, so rows that expect -1
        // skip this.
        if (expected_active_page > 0)
            QCOMPARE(Item_Ids(data), std::vector<int>{expected_active_page});
        // The removed id can no longer be activated. This attempt also leaves no page active, so
        // it comes after the checks on the active page.
        QCOMPARE(data.Set_Active_Page(removed_page), false);
        // Every page left is still found by its id, with its own items.
        for (int page_id : {1, 2, 3}) {
            if (page_id == removed_page)
                continue;
            QVERIFY(data.Set_Active_Page(page_id));
            QCOMPARE(Item_Ids(data), std::vector<int>{page_id});
        }
    }

    void Test_Activating_An_Unknown_Page_Leaves_No_Page_Active()
    {
        TData data;
        Fill_Three_Pages(data);
        QVERIFY(data.Set_Active_Page(2));
        // A failed activation does not fall back to page 2. Has_Items() then answers false instead
        // of asserting.
        QCOMPARE(data.Set_Active_Page(9), false);
        QCOMPARE(data.Get_Active_Page_Id(), -1);
        QCOMPARE(data.Has_Items(), false);
    }

    void Test_Image_And_Items_Are_Reported_For_The_Active_Page_Only()
    {
        TData data;
        const int blank_page = data.Add_Page();
        const QImage image(5, 4, QImage::Format_ARGB32);
        const int picture_page = data.Add_Page(image);
        // Both pages exist, but none is active yet, so the picture on the second one is not
        // reported.
        QCOMPARE(data.Has_Image(), false);
        QCOMPARE(data.Has_Items(), false);

        QVERIFY(data.Set_Active_Page(blank_page));
        QCOMPARE(data.Has_Image(), false);
        QCOMPARE(data.Get_Image().isNull(), true);
        QVERIFY(data.Add_Item(Make_Item(10, 1)));
        QCOMPARE(data.Has_Items(), true);

        QVERIFY(data.Set_Active_Page(picture_page));
        QCOMPARE(data.Has_Image(), true);
        QCOMPARE(data.Get_Image(), image);
        QCOMPARE(data.Has_Items(), false);

        // Setting a null image takes the picture away again.
        data.Set_Image(QImage());
        QCOMPARE(data.Has_Image(), false);
    }

    void Test_Duplicate_Item_Id_Is_Refused_On_Its_Page_Only()
    {
        TData data;
        const int first = data.Add_Page();
        const int second = data.Add_Page();
        QVERIFY(data.Set_Active_Page(first));
        QVERIFY(data.Add_Item(Make_Item(10, 1)));
        // The second item with id 10 is refused and the first keeps its value 1, so adding does
        // not overwrite.
        QCOMPARE(data.Add_Item(Make_Item(10, 2)), false);
        QCOMPARE(data.Get_Item_Count(), 1);
        QCOMPARE(data.Get_Item(0).value, 1);

        // Ids need to be unique within a page, not across pages: the same id is accepted here.
        QVERIFY(data.Set_Active_Page(second));
        QVERIFY(data.Add_Item(Make_Item(10, 3)));
        QCOMPARE(data.Get_Item(0).value, 3);
    }

    // The maximum starts from zero, so -5 and -2 give 0, as does an empty page.
    void Test_Max_Item_Value_Is_At_Least_Zero_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("expected");

        QTest::newRow("empty page") << std::vector<int>{} << 0;
        QTest::newRow("all negative") << std::vector<int>{-5, -2} << 0;
        QTest::newRow("largest in the middle") << std::vector<int>{3, 9, 4} << 9;
        QTest::newRow("largest last") << std::vector<int>{-1, 2, 7} << 7;
    }

    void Test_Max_Item_Value_Is_At_Least_Zero()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, expected);

        TData data;
        QVERIFY(data.Set_Active_Page(data.Add_Page()));
        // The ids run from 1 upwards so that no item is refused as a duplicate; only the values
        // matter here.
        for (std::size_t index = 0; index < values.size(); ++index)
            QVERIFY(data.Add_Item(Make_Item(static_cast<int>(index) + 1, values[index])));
        QCOMPARE(data.Get_Max_Item_Value(), expected);
    }

    void Test_Removing_An_Item_Keeps_The_Order_Of_The_Rest_data()
    {
        QTest::addColumn<int>("removed_id");
        QTest::addColumn<bool>("expected_result");
        QTest::addColumn<std::vector<int>>("expected_ids");

        QTest::newRow("middle") << 20 << true << std::vector<int>{10, 30};
        QTest::newRow("first") << 10 << true << std::vector<int>{20, 30};
        QTest::newRow("last") << 30 << true << std::vector<int>{10, 20};
        QTest::newRow("unknown") << 40 << false << std::vector<int>{10, 20, 30};
    }

    void Test_Removing_An_Item_Keeps_The_Order_Of_The_Rest()
    {
        QFETCH(int, removed_id);
        QFETCH(bool, expected_result);
        QFETCH(std::vector<int>, expected_ids);

        TData data;
        QVERIFY(data.Set_Active_Page(data.Add_Page()));
        for (int id : {10, 20, 30})
            QVERIFY(data.Add_Item(Make_Item(id, id)));
        // The result tells whether an item was found. With 40 it is false and all three items
        // stay.
        QCOMPARE(data.Remove_Item(removed_id), expected_result);
        QCOMPARE(Item_Ids(data), expected_ids);
        QCOMPARE(data.Has_Item(removed_id), false);
        // Every item left is still found by its id, at its new place.
        for (int id : expected_ids)
            QVERIFY(data.Set_Item_Value(id, -id));
        // A stale lookup would show here. After 20 is removed, item 30 sits at index 1, and the
        // value -30 has to land there and not at its old place.
        for (int index = 0; index < data.Get_Item_Count(); ++index)
            QCOMPARE(data.Get_Item(index).value, -data.Get_Item(index).id);
        // Once removed, an id is free to be used again; had a trace of it been left behind, this
        // would be refused as a duplicate.
        QVERIFY(data.Add_Item(Make_Item(removed_id, removed_id)));
    }

    void Test_Item_Setters_Change_Only_The_Item_With_That_Id()
    {
        TData data;
        QVERIFY(data.Set_Active_Page(data.Add_Page()));
        QVERIFY(data.Add_Item(Make_Item(10, 1)));
        QVERIFY(data.Add_Item(Make_Item(20, 2)));
        // A copy taken before the setters run, so that the comparison below uses the old state.
        const TDataItem untouched = data.Get_Item(0);

        QVERIFY(data.Set_Item_Value(20, -7));
        QVERIFY(data.Set_Item_Text(20, "door"));
        QVERIFY(data.Set_Item_Border(20, 3));
        QVERIFY(data.Set_Item_Position(20, QPointF(12.5, 40.25)));
        QVERIFY(data.Set_Item_Selected(20, true));

        // The neighbour has to be the same in every field, which shows that no setter hit the
        // wrong item.
        QVERIFY(Same_Item(data.Get_Item(0), untouched));
        const TDataItem changed = data.Get_Item(1);
        QCOMPARE(changed.value, -7);
        QCOMPARE(changed.text, QString("door"));
        QCOMPARE(changed.border_type, 3);
        QCOMPARE(changed.position, QPointF(12.5, 40.25));
        QCOMPARE(changed.selected, true);
    }

    void Test_Item_Setters_Refuse_An_Unknown_Id()
    {
        TData data;
        QVERIFY(data.Set_Active_Page(data.Add_Page()));
        QVERIFY(data.Add_Item(Make_Item(10, 1)));
        const TDataItem before = data.Get_Item(0);

        QCOMPARE(data.Set_Item_Value(99, 5), false);
        QCOMPARE(data.Set_Item_Text(99, "x"), false);
        QCOMPARE(data.Set_Item_Border(99, Border_Square), false);
        QCOMPARE(data.Set_Item_Position(99, QPointF(1, 1)), false);
        QCOMPARE(data.Set_Item_Selected(99, true), false);

        // An unknown id must neither create an item nor change the existing one.
        QCOMPARE(data.Get_Item_Count(), 1);
        QVERIFY(Same_Item(data.Get_Item(0), before));
    }

    void Test_Clearing_The_Selection_Unselects_Every_Item_Of_The_Active_Page()
    {
        TData data;
        const int first = data.Add_Page();
        const int second = data.Add_Page();
        QVERIFY(data.Set_Active_Page(second));
        QVERIFY(data.Add_Item(Make_Item(5, 0)));
        // The second page gets a selected item first, to show later that clearing the selection
        // does not reach beyond the active page.
        QVERIFY(data.Set_Item_Selected(5, true));
        QVERIFY(data.Set_Active_Page(first));
        for (int id : {1, 2}) {
            QVERIFY(data.Add_Item(Make_Item(id, 0)));
            QVERIFY(data.Set_Item_Selected(id, true));
        }

        data.Clear_Item_Selection();
        QCOMPARE(data.Get_Item(0).selected, false);
        QCOMPARE(data.Get_Item(1).selected, false);
        QVERIFY(data.Set_Active_Page(second));
        // Still selected, because the first page was active when the selection was cleared.
        QCOMPARE(data.Get_Item(0).selected, true);
    }

    void Test_Item_Operation_Without_Active_Page_Stops_At_Assertion_data()
    {
        // The row name equals the operation name, so the parent can build the child's argument
        // from the operation alone.
        QTest::addColumn<QString>("operation");

        QTest::newRow("Get_Item_Count") << "Get_Item_Count";
        QTest::newRow("Get_Item") << "Get_Item";
        QTest::newRow("Set_Image") << "Set_Image";
        QTest::newRow("Add_Item") << "Add_Item";
    }

    void Test_Item_Operation_Without_Active_Page_Stops_At_Assertion()
    {
        QFETCH(QString, operation);

        // This slot runs in both processes. The variable marks the child, which makes the call
        // itself instead of starting yet another process.
        if (qEnvironmentVariableIsSet(k_call_without_page)) {
            Call_Without_Active_Page(operation);
            // Reached if the assertion did not stop the call. The child then ends normally, and
            // the parent's check for a crash fails.
            QFAIL("the operation returned without stopping at the assertion");
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(k_call_without_page, "1");
        child.setProcessEnvironment(environment);
        // Joins both output channels, so the assertion text is found whichever one it was written
        // to.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The argument has QtTest's form of function name, colon and row name, so the child runs
        // this one row and nothing else.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("Test_Item_Operation_Without_Active_Page_Stops_At_Assertion:%1").arg(operation)});
        QVERIFY(child.waitForFinished(-1));
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Looking for the condition's text makes sure that the child stopped at this assertion and
        // not through some other crash.
        QVERIFY2(output.contains("!(d_active_page_index < 0)"), output.constData());
    }

private:
    // Makes the named call on a store with one page that was not activated, so the missing active
    // page is the cause and not a lack of pages. A name that is not listed does nothing and ends
    // at the QFAIL in the caller.
    static void Call_Without_Active_Page(const QString& operation)
    {
        TData data;
        data.Add_Page();
        if (operation == "Get_Item_Count")
            data.Get_Item_Count();
        else if (operation == "Get_Item")
            data.Get_Item(0);
        else if (operation == "Set_Image")
            data.Set_Image(QImage(2, 2, QImage::Format_RGB32));
        else if (operation == "Add_Item")
            data.Add_Item(Make_Item(1, 1));
    }
};

QTEST_MAIN(TestData)
#include "tst_data.moc"
