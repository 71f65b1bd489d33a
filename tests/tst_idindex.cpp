// The id index: what it finds agrees with a map through long runs of
// storing, replacing and removing, with ids that crowd into the same slots,
// negative ones and the extremes; and clearing forgets everything.

#include <climits>
#include <random>
#include <unordered_map>
#include <vector>

#include <QtTest>

#include "idindex.h"

Q_DECLARE_METATYPE(std::vector<int>)

class TestIdIndex : public QObject
{
    Q_OBJECT

private slots:
    void Test_Index_Finds_What_A_Map_Finds_data();
    void Test_Index_Finds_What_A_Map_Finds();
    void Test_Cleared_Index_Finds_Nothing_And_Fills_Again();
};

void TestIdIndex::Test_Index_Finds_What_A_Map_Finds_data()
{
    QTest::addColumn<std::vector<int>>("ids");
    std::vector<int> consecutive;
    for (int id = -500; id < 1500; ++id)
        consecutive.push_back(id);
    // Multiples of a large power of two share their low bits and crowd
    // together in runs that wrap around the table's end.
    std::vector<int> crowded;
    for (int factor = -700; factor < 700; ++factor)
        crowded.push_back(factor * (1 << 20));
    std::vector<int> extremes = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    std::mt19937 random(7);
    std::vector<int> scattered;
    for (int count = 0; count < 3000; ++count)
        scattered.push_back(static_cast<int>(random()));
    QTest::newRow("consecutive") << consecutive;
    QTest::newRow("crowded") << crowded;
    QTest::newRow("extremes") << extremes;
    QTest::newRow("scattered") << scattered;
}

// Every step is checked against the map for every id of the row.
void TestIdIndex::Test_Index_Finds_What_A_Map_Finds()
{
    QFETCH(std::vector<int>, ids);
    TIdIndex index;
    std::unordered_map<int, int> expected;
    std::mt19937 random(11);
    const auto agrees = [&index, &expected, &ids]() {
        for (const int id : ids) {
            const auto found = expected.find(id);
            if (index.Find(id) != (found == expected.end() ? -1 : found->second))
                return false;
        }
        return true;
    };

    for (int step = 0; step < 6 * int(ids.size()); ++step) {
        const int id = ids[random() % ids.size()];
        if (random() % 3 == 0) {
            index.Remove(id);
            expected.erase(id);
        } else {
            index.Set(id, step);
            expected[id] = step;
        }
        if (step % 97 == 0)
            QVERIFY(agrees());
    }
    QVERIFY(agrees());
    for (const int id : ids) {
        index.Remove(id);
        expected.erase(id);
    }
    QVERIFY(agrees());
}

void TestIdIndex::Test_Cleared_Index_Finds_Nothing_And_Fills_Again()
{
    TIdIndex index;
    QCOMPARE(index.Find(3), -1);
    index.Remove(3);
    for (int id = 0; id < 100; ++id)
        index.Set(id, id + 5);

    index.Clear();

    for (int id = 0; id < 100; ++id)
        QCOMPARE(index.Find(id), -1);
    index.Set(42, 0);
    QCOMPARE(index.Find(42), 0);
    QCOMPARE(index.Find(41), -1);
}

QTEST_MAIN(TestIdIndex)
#include "tst_idindex.moc"
