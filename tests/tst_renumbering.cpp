// TRenumbering: the items of the pages given, or their selected items, get
// consecutive values in page order from the first value; each page starts
// where the one before ended, raised to the page start chosen, rounding
// toward zero; the values stop at the largest item value instead of
// overflowing; only the items whose value changes are given back, with how
// many were numbered and the value after the last; a cancel stops at the
// page the progress was at.
#include <unordered_set>

#include <QList>
#include <QtTest>

#include "data.h"
#include "itemfixture.h"
#include "progress.h"
#include "renumbering.h"

namespace {

// Pages with the given numbers of items, valued from 1000 on over the whole
// document, in the page order given by their ids (1, 2, ...).
TData Pages(const QList<int>& item_counts, const QList<int>& page_order)
{
    TData data;
    int value = 1000;
    for (const int count : item_counts) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int page_id = data.Add_Page(image);
        for (int index = 0; index < count; ++index)
            Add_Item_To_Page(data, page_id,
                             Make_Item(10 * page_id + index, value++, QString(), Border_None, QPointF(20, 50)));
    }
    for (int index = 0; index < page_order.size(); ++index)
        data.Move_Page(page_order.at(index), index);
    return data;
}

// The values of every page's items, the pages by their ids (1, 2, ...),
// once the renumbering's changes are made.
QList<int> Values_After(TData data, const TRenumberResult& result)
{
    for (const TRenumberedPage& page : result.pages) {
        for (const TDataItem& item : page.changed)
            data.Set_Item_Fields(page.page_id, item);
    }
    QList<int> values;
    for (int page_id = 1; const TPageItem* page = data.Get_Page(page_id); ++page_id)
        for (const TDataItem& item : page->data_items)
            values << item.value;
    return values;
}

} // namespace

class TRenumberingTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Items_Get_Consecutive_Values_In_Page_Order_data();
    void Test_Items_Get_Consecutive_Values_In_Page_Order();
    void Test_Only_Items_Whose_Value_Changes_Are_Given_Back();
    void Test_A_Cancel_Stops_At_The_Page_Cancelled();
};

void TRenumberingTest::Test_Items_Get_Consecutive_Values_In_Page_Order_data()
{
    QTest::addColumn<QList<int>>("item_counts");
    QTest::addColumn<QList<int>>("page_order");
    QTest::addColumn<QList<int>>("renumbered_pages");
    QTest::addColumn<QList<int>>("selected_items");
    QTest::addColumn<int>("first_value");
    QTest::addColumn<TPageStart>("start");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("numbered");
    QTest::addColumn<int>("next_value");

    // Pages are given by their id (1, 2, ...); the selected items of the
    // first page renumbered by their index; values by page id.
    QTest::newRow("100, Next 100, pages of 3, 0 and 2 items")
        << QList<int>{3, 0, 2} << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QList<int>() << 100
        << TPageStart::Next_100 << QList<int>{100, 101, 102, 300, 301} << 5 << 400;
    QTest::newRow("100, Next 1") << QList<int>{3, 2} << QList<int>{1, 2} << QList<int>{1, 2} << QList<int>() << 100
                                 << TPageStart::Next_1 << QList<int>{100, 101, 102, 103, 104} << 5 << 105;
    QTest::newRow("120, Next 10, 10 items: 130 rounds to 140")
        << QList<int>{10} << QList<int>{1} << QList<int>{1} << QList<int>() << 120 << TPageStart::Next_10
        << QList<int>{120, 121, 122, 123, 124, 125, 126, 127, 128, 129} << 10 << 140;
    QTest::newRow("-25, Next 10: -22 rounds toward zero to -10")
        << QList<int>{3} << QList<int>{1} << QList<int>{1} << QList<int>() << -25 << TPageStart::Next_10
        << QList<int>{-25, -24, -23} << 3 << -10;
    QTest::newRow("Next 1000 after the last page") << QList<int>{2} << QList<int>{1} << QList<int>{1} << QList<int>()
                                                   << 5 << TPageStart::Next_1000 << QList<int>{5, 6} << 2 << 1000;
    QTest::newRow("one page of two") << QList<int>{2, 2} << QList<int>{1, 2} << QList<int>{2} << QList<int>() << 50
                                     << TPageStart::Next_1 << QList<int>{1000, 1001, 50, 51} << 2 << 52;
    QTest::newRow("selected items A and C with 7")
        << QList<int>{3} << QList<int>{1} << QList<int>{1} << QList<int>{0, 2} << 7 << TPageStart::Next_1
        << QList<int>{7, 1001, 8} << 2 << 9;
    QTest::newRow("the page order, not the ids")
        << QList<int>{2, 2} << QList<int>{2, 1} << QList<int>{2, 1} << QList<int>() << 1 << TPageStart::Next_10
        << QList<int>{10, 11, 1, 2} << 4 << 20;
    QTest::newRow("first value at the end of the range")
        << QList<int>{3} << QList<int>{1} << QList<int>{1} << QList<int>() << 2147483646 << TPageStart::Next_1
        << QList<int>{2147483646, 2147483647, 2147483647} << 3 << 2147483647;
}

void TRenumberingTest::Test_Items_Get_Consecutive_Values_In_Page_Order()
{
    QFETCH(QList<int>, item_counts);
    QFETCH(QList<int>, page_order);
    QFETCH(QList<int>, renumbered_pages);
    QFETCH(QList<int>, selected_items);
    QFETCH(int, first_value);
    QFETCH(TPageStart, start);
    QFETCH(QList<int>, values);
    QFETCH(int, numbered);
    QFETCH(int, next_value);

    const TData data = Pages(item_counts, page_order);
    std::unordered_set<int> selected;
    for (const int index : selected_items)
        selected.insert(data.Get_Page(renumbered_pages.first())->data_items.at(std::size_t(index)).id);
    TQuietProgress progress;
    const TRenumberResult result = TRenumbering::Renumber(data, renumbered_pages, first_value, start,
                                                          selected_items.isEmpty() ? nullptr : &selected, progress);

    QVERIFY(!result.cancelled);
    QCOMPARE(Values_After(data, result), values);
    QCOMPARE(result.numbered, qint64(numbered));
    QCOMPARE(result.next_value, next_value);
}

void TRenumberingTest::Test_Only_Items_Whose_Value_Changes_Are_Given_Back()
{
    const TData data = Pages({3, 2}, {1, 2});
    TQuietProgress progress;
    const TRenumberResult result = TRenumbering::Renumber(data, {1, 2}, 1000, TPageStart::Next_10, nullptr, progress);

    QCOMPARE(result.pages.size(), std::size_t(1));
    QCOMPARE(result.pages.front().page_id, 2);
    QCOMPARE(result.pages.front().changed.size(), std::size_t(2));
    QCOMPARE(result.pages.front().changed.front().id, 20);
    QCOMPARE(result.pages.front().changed.front().value, 1010);
    QCOMPARE(result.numbered, qint64(5));
    QCOMPARE(result.next_value, 1020);
}

void TRenumberingTest::Test_A_Cancel_Stops_At_The_Page_Cancelled()
{
    const TData data = Pages({2, 2, 2}, {1, 2, 3});
    TQuietProgress progress(2);
    const TRenumberResult result = TRenumbering::Renumber(data, {1, 2, 3}, 1, TPageStart::Next_1, nullptr, progress);

    QVERIFY(result.cancelled);
    QCOMPARE(result.pages.size(), std::size_t(2));
    QCOMPARE(result.pages.back().page_id, 2);
}

QTEST_MAIN(TRenumberingTest)
#include "tst_renumbering.moc"
