// TPagesInFlight: an export's pages go to the worker threads while there is
// a thread for each and their pixels fit the budget; a page larger than the
// budget goes alone; a page's weight is its picture decoded and drawn.
#include <vector>

#include <QImage>
#include <QtTest>

#include "data.h"
#include "pagesinflight.h"

// QTest::addColumn takes only types the meta-object system knows, so the vector has to be declared
// to it before it can be a column.
Q_DECLARE_METATYPE(std::vector<qint64>)

class TPagesInFlightTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_A_Page_Starts_While_A_Thread_And_The_Budget_Have_Room_For_It_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<std::vector<qint64>>("in_flight");
        QTest::addColumn<qint64>("weight");
        QTest::addColumn<bool>("has_room");

        // The budget is 100 throughout.
        QTest::newRow("none in flight") << 4 << std::vector<qint64>{} << qint64(30) << true;
        // 30 + 30 + 40 is exactly 100, so the budget's limit itself still counts as room; with 41
        // in the next row the sum is 101.
        QTest::newRow("fits the budget") << 4 << std::vector<qint64>{30, 30} << qint64(40) << true;
        QTest::newRow("beyond the budget") << 4 << std::vector<qint64>{30, 30} << qint64(41) << false;
        // The pixels would fit, 10 + 10 + 10 of 100, so it is the number of threads that refuses
        // the page.
        QTest::newRow("every thread busy") << 2 << std::vector<qint64>{10, 10} << qint64(10) << false;
        QTest::newRow("larger than the budget, alone") << 4 << std::vector<qint64>{} << qint64(500) << true;
        QTest::newRow("larger than the budget, beside one") << 4 << std::vector<qint64>{1} << qint64(500) << false;
        // With nothing in flight a page starts even when the thread count is 0, where a plain 0 <
        // 0 would hold it back.
        QTest::newRow("no threads told") << 0 << std::vector<qint64>{} << qint64(10) << true;
    }

    void Test_A_Page_Starts_While_A_Thread_And_The_Budget_Have_Room_For_It()
    {
        QFETCH(int, threads);
        QFETCH(std::vector<qint64>, in_flight);
        QFETCH(qint64, weight);
        QFETCH(bool, has_room);

        TPagesInFlight pages(threads, 100);
        for (const qint64 page : in_flight)
            pages.Add(page);
        QCOMPARE(pages.Has_Room(weight), has_room);
    }

    void Test_A_Page_Done_Gives_Its_Room_Back()
    {
        TPagesInFlight pages(2, 100);
        pages.Add(60);
        pages.Add(30);
        // Refused on both counts: two pages for two threads, and 60 + 30 + 20 is over 100.
        QVERIFY(!pages.Has_Room(20));

        pages.Remove(60);
        // The page of 30 is still in flight, so 70 fills the budget exactly and 71 is one too
        // many.
        QVERIFY(pages.Has_Room(70));
        QVERIFY(!pages.Has_Room(71));
    }

    void Test_A_Page_Weighs_Its_Picture_Decoded_And_Drawn()
    {
        TPageItem page;
        QCOMPARE(TPagesInFlight::Weight(page), qint64(0));
        QImage picture(100, 50, QImage::Format_RGB32);
        picture.fill(Qt::white);
        page.picture = TPagePicture(picture);
        // RGB32 takes four bytes a pixel: 100 x 50 x 4 = 20000 for the decoded picture and as much
        // again for the drawn one, 40000 in all.
        QCOMPARE(TPagesInFlight::Weight(page), qint64(2 * 100 * 50 * 4));
    }
};

QTEST_MAIN(TPagesInFlightTest)
#include "tst_pagesinflight.moc"
