// The document session without a window: the ids of new items, what an
// undone step shows, the selection, the saved state, the key moves that
// make one step, and the items added only to a shown page with a picture,
// numbered on from the next value.
#include <limits>

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include "documentsession.h"

namespace {

// The 40 x 30 size matters to the edge test at the end: its limits of 77 and 67 are this width and
// height plus a marker's 37 pixels.
QImage Picture()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Answers the ids in the order the page keeps its items, which the lowest-id test compares. The
// page must exist, as Get_Page's result is dereferenced unchecked.
std::vector<int> Item_Ids(const TDocumentSession& session, int page_id)
{
    std::vector<int> ids;
    for (const TDataItem& item : session.Data().Get_Page(page_id)->data_items)
        ids.push_back(item.id);
    return ids;
}

} // namespace

// Qt Test runs init before each test function and again before each data row, so no test sees the
// items, steps or selection of another.
class TDocumentSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void Test_Every_Item_Added_In_A_Burst_Gets_An_Id_Of_Its_Own();
    void Test_A_New_Item_Takes_The_Lowest_Free_Id();
    void Test_Undo_Shows_The_Page_Of_The_Step_And_Selects_Its_Items();
    void Test_A_New_Step_Leaves_The_Page_And_The_Selection_Alone();
    void Test_Removed_Items_Leave_The_Selection_In_One_Change();
    void Test_Showing_Another_Page_Empties_The_Selection();
    void Test_Only_Items_Of_The_Shown_Page_Can_Be_Selected();
    void Test_Modified_Follows_The_Saved_Step();
    void Test_Key_Moves_Merge_Until_The_Selection_Changes();
    void Test_Nothing_Is_Added_Without_A_Shown_Page_With_A_Picture_data();
    void Test_Nothing_Is_Added_Without_A_Shown_Page_With_A_Picture();
    void Test_The_Largest_Next_Value_Stays_For_Further_Items();
    void Test_Items_Stop_At_The_Edge_Of_The_Marker_Area_data();
    void Test_Items_Stop_At_The_Edge_Of_The_Marker_Area();

private:
    std::unique_ptr<TDocumentSession> d_session;
    // Both stay -1 until init has added the pages; -1 is also what the session answers as the
    // shown page when there is none.
    int d_first_page = -1;
    int d_second_page = -1;
};

// Builds a session with two pages of the same picture, an empty undo stack and the first page
// shown. The tests count steps and signals from this state, and Add_Item needs the shown page.
void TDocumentSessionTest::init()
{
    d_session = std::make_unique<TDocumentSession>();
    d_first_page = d_session->Document().Add_Page(TPagePicture(Picture()));
    d_second_page = d_session->Document().Add_Page(TPagePicture(Picture()));
    d_session->History()->clear();
    d_session->Mark_Saved();
    d_session->Show_Page(d_first_page);
}

// However fast items come, each gets an id; none is dropped for want of one.
void TDocumentSessionTest::Test_Every_Item_Added_In_A_Burst_Gets_An_Id_Of_Its_Own()
{
    // No event is handled between the additions. The points soon leave the marker area and are
    // held at its edge: from index 77 on, every item lands on (77, 67), so equal positions must
    // not cost an item its id either.
    for (int index = 0; index < 150; ++index)
        d_session->Add_Item(QPointF(index, index), Border_Ellipse);

    std::vector<int> ids = Item_Ids(*d_session, d_first_page);
    QCOMPARE(ids.size(), std::size_t(150));
    // adjacent_find compares neighbours only, so equal ids have to be brought together first.
    std::sort(ids.begin(), ids.end());
    QVERIFY(std::adjacent_find(ids.begin(), ids.end()) == ids.end());
    // The next value starts at 1 and goes up by one with each item: 1 + 150 = 151.
    QCOMPARE(d_session->Document().Get_Next_Value(), 151);
}

void TDocumentSessionTest::Test_A_New_Item_Takes_The_Lowest_Free_Id()
{
    TDataItem item;
    // These go straight into the document with chosen ids, leaving gaps at 3, 5 and 6. The 99
    // exceeds the number of items, and the order compared below shows that they are appended.
    for (const int id : {1, 2, 4, 7}) {
        item.id = id;
        d_session->Document().Insert_Item(d_first_page, 99, item);
    }
    // Ids are counted per page: the first page has 1 and 2 taken, so 3 is free, while the empty
    // second page starts at 1.
    QCOMPARE(d_session->Free_Item_Id(d_first_page), 3);
    QCOMPARE(d_session->Free_Item_Id(d_second_page), 1);

    // The first item takes 3; the second skips 4, which is taken, and gets 5.
    d_session->Add_Item(QPointF(5, 5), Border_None);
    d_session->Add_Item(QPointF(6, 6), Border_None);
    // The new items stand at the end of the list, not where their ids would sort.
    QCOMPARE(Item_Ids(*d_session, d_first_page), std::vector<int>({1, 2, 4, 7, 3, 5}));
}

void TDocumentSessionTest::Test_Undo_Shows_The_Page_Of_The_Step_And_Selects_Its_Items()
{
    d_session->Add_Item(QPointF(5, 5), Border_None);
    d_session->Add_Item(QPointF(9, 9), Border_None);
    const std::vector<int> ids = Item_Ids(*d_session, d_first_page);
    d_session->Select_Items(ids);
    d_session->Move_Selected_Items(QPointF(1, 0));
    // Leaving the page empties the selection, so the undo has to bring back both the page and the
    // selected items. The spies are made after this and count the undo's signals alone.
    d_session->Show_Page(d_second_page);
    QSignalSpy page_spy(d_session.get(), &TDocumentSession::Shown_Page_Changed);
    QSignalSpy selection_spy(d_session.get(), &TDocumentSession::Selection_Changed);

    d_session->History()->undo();

    QCOMPARE(d_session->Shown_Page_Id(), d_first_page);
    QCOMPARE(d_session->Selected_Item_Ids(), ids);
    QCOMPARE(page_spy.count(), 1);
    // Both items are selected again in one change, not one signal per item.
    QCOMPARE(selection_spy.count(), 1);
    // The move had taken this item from (5, 5) to (6, 5).
    QCOMPARE(d_session->Document().Get_Item(d_first_page, ids[0]).position, QPointF(5, 5));
}

void TDocumentSessionTest::Test_A_New_Step_Leaves_The_Page_And_The_Selection_Alone()
{
    QSignalSpy selection_spy(d_session.get(), &TDocumentSession::Selection_Changed);

    d_session->Add_Item(QPointF(5, 5), Border_None);
    // The renamed page is not the shown one; a new step, unlike an undone one, must not bring its
    // page to the front.
    d_session->Rename_Page(d_second_page, QStringLiteral("Roof"));

    QCOMPARE(d_session->Shown_Page_Id(), d_first_page);
    QVERIFY(d_session->Selected_Item_Ids().empty());
    QCOMPARE(selection_spy.count(), 0);
}

void TDocumentSessionTest::Test_Removed_Items_Leave_The_Selection_In_One_Change()
{
    for (int index = 0; index < 5; ++index)
        d_session->Add_Item(QPointF(index, 0), Border_None);
    const std::vector<int> ids = Item_Ids(*d_session, d_first_page);
    d_session->Select_Items(ids);
    QSignalSpy selection_spy(d_session.get(), &TDocumentSession::Selection_Changed);

    // Removes the middle three of five selected items; the first and last stay selected in their
    // old order, and the listeners hear of it once rather than three times.
    d_session->Remove_Items({ids[1], ids[2], ids[3]});

    QCOMPARE(d_session->Selected_Item_Ids(), std::vector<int>({ids[0], ids[4]}));
    QCOMPARE(selection_spy.count(), 1);
}

void TDocumentSessionTest::Test_Showing_Another_Page_Empties_The_Selection()
{
    d_session->Add_Item(QPointF(5, 5), Border_None);
    d_session->Select_Items(Item_Ids(*d_session, d_first_page));
    QSignalSpy selection_spy(d_session.get(), &TDocumentSession::Selection_Changed);

    d_session->Show_Page(d_second_page);
    // No page has the id 99, so none is shown afterwards. The selection is already empty by then,
    // which is why the count below stays at 1.
    d_session->Show_Page(99);

    QCOMPARE(d_session->Shown_Page_Id(), -1);
    QVERIFY(d_session->Selected_Item_Ids().empty());
    QCOMPARE(selection_spy.count(), 1);
}

void TDocumentSessionTest::Test_Only_Items_Of_The_Shown_Page_Can_Be_Selected()
{
    d_session->Add_Item(QPointF(5, 5), Border_None);
    const int id = Item_Ids(*d_session, d_first_page).front();
    QSignalSpy selection_spy(d_session.get(), &TDocumentSession::Selection_Changed);

    // 42 is no item of the page and is dropped from the request. Both calls therefore come down to
    // the same single id, and the second, changing nothing, sends no signal.
    d_session->Select_Items({id, 42});
    d_session->Select_Items({42, id});

    QCOMPARE(d_session->Selected_Item_Ids(), std::vector<int>({id}));
    QCOMPARE(selection_spy.count(), 1);
}

void TDocumentSessionTest::Test_Modified_Follows_The_Saved_Step()
{
    QSignalSpy modified_spy(d_session.get(), &TDocumentSession::Modified_Changed);

    d_session->Add_Item(QPointF(5, 5), Border_None);
    QVERIFY(d_session->Is_Modified());
    d_session->History()->undo();
    QVERIFY(!d_session->Is_Modified());
    // One signal for becoming modified by the addition and one for returning to the saved step.
    QCOMPARE(modified_spy.count(), 2);

    // A copy recovered after a crash stays modified whatever is undone.
    d_session->Mark_Modified();
    // Redo and undo lead back to the very step that was saved, where the document counted as
    // unmodified before Mark_Modified; the mark has to outlast that, until Mark_Saved.
    d_session->History()->redo();
    d_session->History()->undo();
    QVERIFY(d_session->Is_Modified());
    d_session->Mark_Saved();
    QVERIFY(!d_session->Is_Modified());
}

void TDocumentSessionTest::Test_Key_Moves_Merge_Until_The_Selection_Changes()
{
    d_session->Add_Item(QPointF(5, 5), Border_None);
    d_session->Add_Item(QPointF(20, 25), Border_None);
    // Drops the two additions from the stack, so that the count below is of moves alone.
    d_session->History()->clear();
    const std::vector<int> ids = Item_Ids(*d_session, d_first_page);
    d_session->Select_Items({ids[0]});
    d_session->Move_Selected_Items(QPointF(1, 0));
    d_session->Move_Selected_Items(QPointF(1, 0));
    // Selecting another item and coming back ends the run of key moves, although the selection is
    // the same again when the next key is pressed.
    d_session->Select_Items({ids[1]});
    d_session->Select_Items({ids[0]});
    d_session->Move_Selected_Items(QPointF(0, 10));

    // The first two moves make one step, from x = 5 to 7, and the third one of its own, from y = 5
    // to 15. So the first undo gives (7, 5) and the second takes back both earlier presses at
    // once.
    QCOMPARE(d_session->History()->count(), 2);
    QCOMPARE(d_session->Document().Get_Item(d_first_page, ids[0]).position, QPointF(7, 15));
    d_session->History()->undo();
    QCOMPARE(d_session->Document().Get_Item(d_first_page, ids[0]).position, QPointF(7, 5));
    d_session->History()->undo();
    QCOMPARE(d_session->Document().Get_Item(d_first_page, ids[0]).position, QPointF(5, 5));
}

void TDocumentSessionTest::Test_Nothing_Is_Added_Without_A_Shown_Page_With_A_Picture_data()
{
    QTest::addColumn<QString>("shown");
    // "none" matches neither branch of the test, so its page id stays -1.
    QTest::newRow("no page shown") << "none";
    QTest::newRow("a page without picture") << "no picture";
    QTest::newRow("a page whose picture cannot be shown") << "no pixels";
}

void TDocumentSessionTest::Test_Nothing_Is_Added_Without_A_Shown_Page_With_A_Picture()
{
    QFETCH(QString, shown);
    int page_id = -1;
    if (shown == "no picture")
        page_id = d_session->Document().Add_Page(TPagePicture());
    else if (shown == "no pixels")
        page_id = d_session->Document().Add_Page(TPagePicture::From_Bytes("no picture at all"));
    // Replaces the page shown by init, which has a picture; with -1 no page is shown at all.
    d_session->Show_Page(page_id);
    d_session->History()->clear();

    d_session->Add_Item(QPointF(5, 5), Border_None);

    QCOMPARE(d_session->History()->count(), 0);
    // An addition that is refused must not use up a number.
    QCOMPARE(d_session->Document().Get_Next_Value(), 1);
    // Without a page there is no list to look into, and Item_Ids needs an existing page.
    if (page_id >= 0)
        QVERIFY(Item_Ids(*d_session, page_id).empty());
}

// The user may type the largest value there is; counting on from there
// would overflow.
void TDocumentSessionTest::Test_The_Largest_Next_Value_Stays_For_Further_Items()
{
    const int largest = std::numeric_limits<int>::max();
    d_session->Set_Next_Value(largest);

    d_session->Add_Item(QPointF(5, 5), Border_None);
    d_session->Add_Item(QPointF(6, 6), Border_None);

    const std::vector<TDataItem>& items = d_session->Data().Get_Page(d_first_page)->data_items;
    // Both items are added and share the value; the number stops at the maximum instead of
    // wrapping to a negative one.
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].value, largest);
    QCOMPARE(items[1].value, largest);
    QCOMPARE(d_session->Document().Get_Next_Value(), largest);
}

// The last test is defined below this line; that works because its slots are declared in the
// class.
QTEST_MAIN(TDocumentSessionTest)
#include "tst_documentsession.moc"

void TDocumentSessionTest::Test_Items_Stop_At_The_Edge_Of_The_Marker_Area_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QPointF>("asked");
    QTest::addColumn<QPointF>("placed");

    // A picture of 40 x 30 and markers of 37 pixels: centres from -37, -37
    // to 77, 67.
    QTest::newRow("added on the picture") << "add" << QPointF(12.5, 7) << QPointF(12.5, 7);
    QTest::newRow("added in the margin") << "add" << QPointF(-30, 60) << QPointF(-30, 60);
    // Each axis is limited by itself: 500 becomes 77 and 90 becomes 67.
    QTest::newRow("added beyond the bottom right") << "add" << QPointF(500, 90) << QPointF(77, 67);
    QTest::newRow("moved beyond the top left") << "move" << QPointF(-1e6, -40) << QPointF(-37, -37);
    QTest::newRow("moved by keys beyond the right edge") << "keys" << QPointF(100, 0) << QPointF(77, 10);
}

// A right click or a drag further out places the item at the limit; the
// arrow keys stop there.
void TDocumentSessionTest::Test_Items_Stop_At_The_Edge_Of_The_Marker_Area()
{
    QFETCH(QString, gesture);
    QFETCH(QPointF, asked);
    QFETCH(QPointF, placed);
    // The "add" row tests this very call; the other rows start from (10, 10), well inside the
    // area.
    d_session->Add_Item(gesture == "add" ? asked : QPointF(10, 10), 0);
    const int item_id = d_session->Data().Get_Page(d_first_page)->data_items.front().id;
    if (gesture == "move") {
        d_session->Move_Item(item_id, asked);
    } else if (gesture == "keys") {
        d_session->Select_Items({item_id});
        // Each press moves by a tenth of the distance, here (10, 0): x goes 20, 30 and so on to 70
        // after six presses, the seventh stops at 77 instead of 80, and the last three change
        // nothing.
        for (int press = 0; press < 10; ++press)
            d_session->Move_Selected_Items(asked / 10);
    }
    QCOMPARE(d_session->Data().Get_Page(d_first_page)->data_items.front().position, placed);
}
