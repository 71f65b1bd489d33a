// TData: pages found by their id whatever happens to the page order, each
// page's items found by their id whatever happens to the items' order, and
// every operation on a page or an item that is not there refused without a
// change.
#include <limits>
#include <vector>

#include <QtTest>

#include "data.h"

// QFETCH and addColumn pass values through Qt's meta-type system, which has to know
// std::vector<int>. The macro must stand outside any namespace and before the first column of this
// type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A message handler is a plain function and cannot capture a local, so the count lives here. The
// test that uses it sets it to zero first.
int removing_page_warnings = 0;

// Counts only a warning whose whole text is "removing page". Nothing is passed on to the previous
// handler, so other messages are lost while this one is installed.
void Count_Removing_Page_Warnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("removing page"))
        ++removing_page_warnings;
}

// The fields not set here keep the defaults of TDataItem.
TDataItem Make_Item(int id, int value)
{
    TDataItem item;
    item.id = id;
    item.value = value;
    return item;
}

bool Append_Item(TData& data, int page_id, const TDataItem& item)
{
    // An index beyond the end is taken as the end, so the largest int appends whatever the number
    // of items. The result is false when the page is missing or already has an item with this id.
    return data.Insert_Item(page_id, std::numeric_limits<int>::max(), item);
}

// Three pages (ids 1, 2, 3); each holds one item whose id and value are its page id.
void Fill_Three_Pages(TData& data)
{
    // Expects data that has not given out an id since it was made or cleared, because the ids must
    // come out as 1, 2 and 3. A failed check here returns only from this helper: the test is
    // marked as failed, but its caller runs on.
    for (int page = 1; page <= 3; ++page) {
        QCOMPARE(data.Add_Page(), page);
        QVERIFY(Append_Item(data, page, Make_Item(page, page)));
    }
}

std::vector<int> Item_Ids(const TData& data, int page_id)
{
    std::vector<int> ids;
    // A missing page gives the same empty list as a page without items. A test that has to tell
    // them apart must ask Get_Page() as well.
    if (const TPageItem* page = data.Get_Page(page_id)) {
        for (const TDataItem& item : page->data_items)
            ids.push_back(item.id);
    }
    return ids;
}

// Every page is found by its id with its own item, and every item of it by
// its id.
void Verify_Pages_Found_By_Id(const TData& data)
{
    // Works only for pages filled as Fill_Three_Pages() does, where the single item has the id of
    // its page. In the order 3, 1, 2, page 1 must report index 1 and hold just item 1, so an index
    // left over from before a move, or items mixed up between pages, would show.
    for (const int page_id : data.Get_Page_Ids()) {
        QCOMPARE(data.Get_Page(page_id)->id, page_id);
        QCOMPARE(data.Get_Page_Index(page_id), data.Get_Page_Ids().indexOf(page_id));
        QCOMPARE(Item_Ids(data, page_id), std::vector<int>{page_id});
        QVERIFY(data.Find_Item(page_id, page_id) != nullptr);
    }
}

// Lists the fields one by one. A field added to TDataItem has to be added here too, or the tests
// that expect an item to stay unchanged will not notice a change in it.
bool Same_Item(const TDataItem& a, const TDataItem& b)
{
    return a.id == b.id && a.value == b.value && a.text == b.text && a.border_type == b.border_type
           && a.position == b.position;
}

} // namespace

// Each test builds its own TData, so the tests do not depend on their order. The only state they
// could share is the warning count.
class TestData : public QObject
{
    Q_OBJECT

private slots:
    void Test_Page_Ids_Count_From_One_Since_Clear()
    {
        TData data;
        data.Add_Page();
        // Clear() starts the numbering again, so the next page gets id 1 although that id was
        // given out before.
        data.Clear();
        QCOMPARE(data.Add_Page(), 1);
        QCOMPARE(data.Add_Page(), 2);
        QCOMPARE(data.Add_Page(), 3);
        data.Remove_Page(2);
        // A removed id is not given out again before Clear(): with pages 1 and 3 left the new page
        // becomes 4, neither 2 again nor the page count plus one.
        QCOMPARE(data.Add_Page(), 4);
        QCOMPARE(data.Get_Page_Count(), 3);
        data.Clear();
        QCOMPARE(data.Get_Page_Count(), 0);
        QCOMPARE(data.Get_Page(1), nullptr);
        QCOMPARE(data.Add_Page(), 1);
    }

    void Test_Removing_A_Page_Keeps_The_Others_Found_By_Their_Id_data()
    {
        QTest::addColumn<int>("removed_page");
        QTest::addColumn<QList<int>>("pages_left");

        QTest::newRow("first page") << 1 << QList<int>{2, 3};
        QTest::newRow("middle page") << 2 << QList<int>{1, 3};
        QTest::newRow("last page") << 3 << QList<int>{1, 2};
        // An unknown id leaves all three pages in place, and that is also how the test below knows
        // to expect no warning.
        QTest::newRow("unknown page") << 7 << QList<int>{1, 2, 3};
    }

    void Test_Removing_A_Page_Keeps_The_Others_Found_By_Their_Id()
    {
        QFETCH(int, removed_page);
        QFETCH(QList<int>, pages_left);

        TData data;
        Fill_Three_Pages(data);

        removing_page_warnings = 0;
        const QtMessageHandler previous_handler = qInstallMessageHandler(Count_Removing_Page_Warnings);
        data.Remove_Page(removed_page);
        // The old handler is put back before the first check, because a failing QCOMPARE leaves
        // the test at once and would leave the counting handler installed.
        qInstallMessageHandler(previous_handler);

        // Fewer than three pages left means that one was removed, which must warn exactly once.
        // The row with page 7 must not warn at all.
        QCOMPARE(removing_page_warnings, pages_left.size() < 3 ? 1 : 0);
        QCOMPARE(data.Get_Page_Ids(), pages_left);
        QCOMPARE(data.Get_Page(removed_page), nullptr);
        QCOMPARE(data.Get_Page_Index(removed_page), -1);
        Verify_Pages_Found_By_Id(data);
    }

    void Test_Moved_Taken_And_Put_Back_Pages_Are_Found_By_Their_Id()
    {
        TData data;
        Fill_Three_Pages(data);

        // The first argument is a page id and the second an index: page 3 goes to the front, and
        // 1, 2, 3 becomes 3, 1, 2.
        QVERIFY(data.Move_Page(3, 0));
        QCOMPARE(data.Get_Page_Ids(), QList<int>({3, 1, 2}));
        Verify_Pages_Found_By_Id(data);
        // With three pages the indexes run from 0 to 2, so 3 is refused and not moved back into
        // range, unlike the index of Insert_Item(). The order 3, 2 found after taking page 1 shows
        // that neither refused move changed anything.
        QCOMPARE(data.Move_Page(3, 3), false);
        QCOMPARE(data.Move_Page(9, 0), false);

        TPageItem taken = data.Take_Page(1);
        QCOMPARE(taken.id, 1);
        QCOMPARE(data.Get_Page_Ids(), QList<int>({3, 2}));
        QCOMPARE(data.Get_Page(1), nullptr);
        Verify_Pages_Found_By_Id(data);

        // Two pages are left, so index 2 is the place after the last one, which Put_Page()
        // accepts. The check that follows also proves that the item came back with its page.
        QVERIFY(data.Put_Page(2, taken));
        QCOMPARE(data.Get_Page_Ids(), QList<int>({3, 2, 1}));
        Verify_Pages_Found_By_Id(data);
        // A page with an id the data has already is refused.
        QCOMPARE(data.Put_Page(0, taken), false);
        QCOMPARE(data.Get_Page_Count(), 3);
    }

    void Test_Duplicate_Item_Id_Is_Refused_On_Its_Page_Only()
    {
        TData data;
        const int first = data.Add_Page();
        const int second = data.Add_Page();
        QVERIFY(Append_Item(data, first, Make_Item(10, 1)));
        // The refused item has the value 2, so finding 1 afterwards shows that the first item was
        // not overwritten.
        QCOMPARE(Append_Item(data, first, Make_Item(10, 2)), false);
        QCOMPARE(Item_Ids(data, first), std::vector<int>{10});
        QCOMPARE(data.Find_Item(first, 10)->value, 1);

        // Item ids are unique within a page, not within the data: the second page may have its own
        // item 10.
        QVERIFY(Append_Item(data, second, Make_Item(10, 3)));
        QCOMPARE(data.Find_Item(second, 10)->value, 3);
    }

    void Test_Max_Item_Value_Is_At_Least_Zero_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("expected");

        QTest::newRow("empty page") << std::vector<int>{} << 0;
        // The result never goes below zero: -5 and -2 give 0, not -2.
        QTest::newRow("all negative") << std::vector<int>{-5, -2} << 0;
        QTest::newRow("largest in the middle") << std::vector<int>{3, 9, 4} << 9;
        QTest::newRow("largest last") << std::vector<int>{-1, 2, 7} << 7;
    }

    void Test_Max_Item_Value_Is_At_Least_Zero()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, expected);

        TData data;
        const int page_id = data.Add_Page();
        const int other_page_id = data.Add_Page();
        // The larger value on another page would show up if the maximum were taken over all pages.
        QVERIFY(Append_Item(data, other_page_id, Make_Item(1, 100)));
        for (std::size_t index = 0; index < values.size(); ++index)
            QVERIFY(Append_Item(data, page_id, Make_Item(static_cast<int>(index) + 1, values[index])));
        QCOMPARE(data.Get_Max_Item_Value(page_id), expected);
        // A missing page answers 0, just like an empty one.
        QCOMPARE(data.Get_Max_Item_Value(9), 0);
    }

    void Test_Inserted_Item_Takes_Its_Place_And_Every_Item_Is_Found_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::vector<int>>("expected_ids");

        QTest::newRow("first") << 0 << std::vector<int>{40, 10, 20, 30};
        // The index is the place the new item takes: at 2 it stands before item 30, which moves on
        // to 3.
        QTest::newRow("middle") << 2 << std::vector<int>{10, 20, 40, 30};
        QTest::newRow("at the end") << 3 << std::vector<int>{10, 20, 30, 40};
        QTest::newRow("beyond the end") << 99 << std::vector<int>{10, 20, 30, 40};
        // An index out of range is brought to the nearer end and not refused, so -5 inserts at the
        // front as 0 does.
        QTest::newRow("negative") << -5 << std::vector<int>{40, 10, 20, 30};
    }

    void Test_Inserted_Item_Takes_Its_Place_And_Every_Item_Is_Found()
    {
        QFETCH(int, index);
        QFETCH(std::vector<int>, expected_ids);

        TData data;
        const int page_id = data.Add_Page();
        for (int id : {10, 20, 30})
            QVERIFY(Append_Item(data, page_id, Make_Item(id, id)));
        QVERIFY(data.Insert_Item(page_id, index, Make_Item(40, 40)));

        QCOMPARE(Item_Ids(data, page_id), expected_ids);
        // Inserting at the front moves the three older items on by one. Each value equals its id,
        // so a lookup still pointing at an old place would return the wrong value.
        for (int id : expected_ids)
            QCOMPARE(data.Find_Item(page_id, id)->value, id);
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
        const int page_id = data.Add_Page();
        for (int id : {10, 20, 30})
            QVERIFY(Append_Item(data, page_id, Make_Item(id, id)));
        QCOMPARE(data.Remove_Item(page_id, removed_id), expected_result);
        QCOMPARE(Item_Ids(data, page_id), expected_ids);
        QCOMPARE(data.Find_Item(page_id, removed_id), nullptr);
        // Every item left is still found by its id, at its new place.
        for (int id : expected_ids)
            QVERIFY(data.Set_Item_Fields(page_id, Make_Item(id, -id)));
        // The new values were written through the lookup by id and are read here in list order.
        // With item 10 removed, item 20 moves to place 0, and a lookup that still knew its old
        // place would have written -20 to another item.
        for (const TDataItem& item : data.Get_Page(page_id)->data_items)
            QCOMPARE(item.value, -item.id);
        // A removed id is free again on its page. In the row with the unknown id this simply adds
        // item 40 for the first time.
        QVERIFY(Append_Item(data, page_id, Make_Item(removed_id, removed_id)));
    }

    void Test_Removing_Items_At_Once_Keeps_The_Order_Of_The_Rest_data()
    {
        QTest::addColumn<std::vector<int>>("removed_ids");
        QTest::addColumn<std::vector<int>>("expected_answer");
        QTest::addColumn<std::vector<int>>("expected_ids");

        // The answer lists the removed ids in the order they were asked for, here 40 before 20,
        // and not in the order of the page.
        QTest::newRow("spread") << std::vector<int>{40, 20} << std::vector<int>{40, 20} << std::vector<int>{10, 30, 50};
        // An id that is not on the page is left out of the answer and does not stop the others
        // from being removed.
        QTest::newRow("unknown among them")
            << std::vector<int>{60, 50, 10} << std::vector<int>{50, 10} << std::vector<int>{20, 30, 40};
        // Item 30 is already gone when its id comes up again, so it is reported once.
        QTest::newRow("repeated") << std::vector<int>{30, 30} << std::vector<int>{30}
                                  << std::vector<int>{10, 20, 40, 50};
        QTest::newRow("all") << std::vector<int>{10, 20, 30, 40, 50} << std::vector<int>{10, 20, 30, 40, 50}
                             << std::vector<int>{};
        QTest::newRow("none") << std::vector<int>{} << std::vector<int>{} << std::vector<int>{10, 20, 30, 40, 50};
    }

    void Test_Removing_Items_At_Once_Keeps_The_Order_Of_The_Rest()
    {
        QFETCH(std::vector<int>, removed_ids);
        QFETCH(std::vector<int>, expected_answer);
        QFETCH(std::vector<int>, expected_ids);

        TData data;
        const int page_id = data.Add_Page();
        for (int id : {10, 20, 30, 40, 50})
            QVERIFY(Append_Item(data, page_id, Make_Item(id, id)));
        QCOMPARE(data.Remove_Items(page_id, removed_ids), expected_answer);
        QCOMPARE(Item_Ids(data, page_id), expected_ids);
        for (int id : removed_ids)
            QCOMPARE(data.Find_Item(page_id, id), nullptr);
        // Every item left is still found by its id, at its new place.
        for (int id : expected_ids)
            QVERIFY(data.Set_Item_Fields(page_id, Make_Item(id, -id)));
        for (const TDataItem& item : data.Get_Page(page_id)->data_items)
            QCOMPARE(item.value, -item.id);
        // Only one page was added, so the next id belongs to none, and nothing is reported as
        // removed from it.
        QVERIFY(data.Remove_Items(page_id + 1, expected_ids).empty());
    }

    void Test_Setting_Fields_Changes_Only_The_Item_With_That_Id_On_Its_Page()
    {
        TData data;
        const int page_id = data.Add_Page();
        const int other_page_id = data.Add_Page();
        QVERIFY(Append_Item(data, page_id, Make_Item(10, 1)));
        QVERIFY(Append_Item(data, page_id, Make_Item(20, 2)));
        // The other page has an item 20 as well, so a change that looked only at the item id could
        // hit the wrong one.
        QVERIFY(Append_Item(data, other_page_id, Make_Item(20, 5)));
        // Find_Item() returns a pointer, so both items are copied here. A kept pointer would show
        // the data as it is after the change, and the comparison would prove nothing.
        const TDataItem untouched = *data.Find_Item(page_id, 10);
        const TDataItem other_page_item = *data.Find_Item(other_page_id, 20);

        // The id in the fields picks the item to change; the rest is what it receives.
        TDataItem fields = Make_Item(20, -7);
        fields.text = QStringLiteral("door");
        fields.border_type = Border_Triangle;
        fields.position = QPointF(12.5, 40.25);
        QVERIFY(data.Set_Item_Fields(page_id, fields));

        QVERIFY(Same_Item(*data.Find_Item(page_id, 20), fields));
        QVERIFY(Same_Item(*data.Find_Item(page_id, 10), untouched));
        QVERIFY(Same_Item(*data.Find_Item(other_page_id, 20), other_page_item));
        // Setting fields must not move the item within its page.
        QCOMPARE(Item_Ids(data, page_id), std::vector<int>({10, 20}));
    }

    void Test_Operation_On_A_Missing_Page_Or_Item_Changes_Nothing_data()
    {
        QTest::addColumn<QString>("operation");

        QTest::newRow("insert on a missing page") << "insert";
        QTest::newRow("remove from a missing page") << "remove page";
        QTest::newRow("remove a missing item") << "remove item";
        QTest::newRow("fields on a missing page") << "fields page";
        QTest::newRow("fields of a missing item") << "fields item";
        QTest::newRow("picture of a missing page") << "picture";
        QTest::newRow("name of a missing page") << "name";
    }

    void Test_Operation_On_A_Missing_Page_Or_Item_Changes_Nothing()
    {
        QFETCH(QString, operation);

        TData data;
        const int page_id = data.Add_Page(QImage(4, 3, QImage::Format_RGB32));
        QVERIFY(Append_Item(data, page_id, Make_Item(10, 1)));
        // Some rows use id 10 with the missing page although the item exists on the real one, so
        // an operation that ignored the page would be caught.
        const TDataItem before = *data.Find_Item(page_id, 10);
        const int missing_page = 9;

        // Starts as true, so a row whose operation matches no branch fails the check below and
        // does not pass without having done anything.
        bool done = true;
        if (operation == "insert")
            done = data.Insert_Item(missing_page, 0, Make_Item(11, 2));
        else if (operation == "remove page")
            done = data.Remove_Item(missing_page, 10);
        else if (operation == "remove item")
            done = data.Remove_Item(page_id, 99);
        else if (operation == "fields page")
            done = data.Set_Item_Fields(missing_page, Make_Item(10, 5));
        else if (operation == "fields item")
            done = data.Set_Item_Fields(page_id, Make_Item(99, 5));
        else if (operation == "picture")
            done = data.Set_Page_Picture(missing_page, TPagePicture());
        else if (operation == "name")
            done = data.Set_Page_Name(missing_page, QStringLiteral("x"));

        QCOMPARE(done, false);
        QCOMPARE(data.Get_Page_Ids(), QList<int>({page_id}));
        QCOMPARE(data.Get_Page(missing_page), nullptr);
        QCOMPARE(Item_Ids(data, page_id), std::vector<int>{10});
        QVERIFY(Same_Item(*data.Find_Item(page_id, 10), before));
        // The picture size and the name given when the page was added must survive an operation
        // aimed at page 9.
        QCOMPARE(data.Get_Page_Image(page_id).size(), QSize(4, 3));
        QCOMPARE(data.Get_Page_Name(page_id), QStringLiteral("Page 1"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TestData)
#include "tst_data.moc"
