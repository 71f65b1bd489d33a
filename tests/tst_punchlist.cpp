// The punch list in the window: the item list's filter fades the markers it
// hides, Select All Items takes what it shows, Ctrl+F reaches its search,
// the status bar counts the page's items, and the filter is no change of the
// document.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "displaywidget.h"
#include "itemcountlabel.h"
#include "labelwidget.h"
#include "markerarea.h"
#include "pagewidget.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// Drives the window through its widgets, actions and mouse events, then reads the outcome from the
// session, the data and the view, so that a change that reaches one of them but not the others
// shows.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Filter_Fades_The_Markers_It_Hides_And_Changes_No_Document();
    void Test_Select_All_Items_Selects_What_The_Filter_Shows();
    void Test_Status_Bar_Counts_The_Items_By_Status();
    void Test_Find_Items_Focuses_The_Search();
    void Test_Markers_Show_The_Status_In_The_Chosen_Colours_And_Style();
    void Test_Alt_Drag_Draws_A_Pointer_And_Its_Dot_Drags_It();
    void Test_Marker_Menu_Adds_And_Removes_The_Pointer();
    void Test_A_Pointer_Stops_At_The_Edge_Of_The_Marker_Area();

private:
    void Set_Status_Filter(const QString& choice);
    std::vector<int> Faded_Ids() const;
    QString Count_Text() const;
    void Drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers);
    std::optional<QPointF> Pointer_Of(int id) const;

    // The shown page's items from left to right; after init, 0 is open, 1 in progress, 2 done and
    // 3 open.
    std::vector<int> d_ids;
};

// One page with four items: open, in progress, done and open again.
void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    TPlotboard& window = *d_window;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int page_id = window.d_data.Add_Page(image);
    window.d_page_widget->Add_Page_Entry(page_id);
    // Add_Item is given no page, so the page has to be shown before the items are added.
    window.d_session->Show_Page(page_id);
    for (const QPointF& position : {QPointF(20, 20), QPointF(60, 20), QPointF(100, 20), QPointF(140, 20)})
        window.Add_Item(position);
    for (const TDataItem& item : Shown_Page_Items(*window.d_session))
        d_ids.push_back(item.id);
    window.d_session->Set_Items_Status({d_ids[1]}, TItemStatus::In_Progress);
    window.d_session->Set_Items_Status({d_ids[2]}, TItemStatus::Done);
    // Adding the items and setting their status were changes; from here on Is_Modified() tells
    // only of what a test does. The undo history may still hold those steps, so the tests count
    // from where it stands.
    window.d_session->Mark_Saved();
}

void TPlotboardTest::cleanup()
{
    // One test object serves all the tests, and init appends: without this, d_ids[0] would still
    // be an item of an earlier window.
    d_ids.clear();
    Drop_Window_And_Folder();
}

void TPlotboardTest::Set_Status_Filter(const QString& choice)
{
    QComboBox* box = Child_With_Tool_Tip<QComboBox>(d_window->d_label_widget, QStringLiteral("Status Filter"));
    // Changing the index is enough for this filter, unlike the boxes of the settings panel. The
    // choice must be an entry's exact text, as findText gives -1 otherwise and the box is left
    // with no choice.
    box->setCurrentIndex(box->findText(choice));
}

// Gives the ids in the view's order, which the tests expect to be that of d_ids.
std::vector<int> TPlotboardTest::Faded_Ids() const
{
    std::vector<int> faded;
    for (const int id : d_window->d_display_widget->Get_Item_Ids()) {
        if (d_window->d_display_widget->Get_Item(id)->faded)
            faded.push_back(id);
    }
    return faded;
}

QString TPlotboardTest::Count_Text() const
{
    return d_window->statusBar()->findChild<TItemCountLabel*>()->text();
}

// Also an item whose status changes under the filter fades, and a page
// shown anew shows its hidden markers faded.
void TPlotboardTest::Test_Filter_Fades_The_Markers_It_Hides_And_Changes_No_Document()
{
    TPlotboard& window = *d_window;
    QVERIFY(Faded_Ids().empty());
    Set_Status_Filter(QStringLiteral("Not Done"));
    QCOMPARE(Faded_Ids(), std::vector<int>{d_ids[2]});
    // A hidden item's marker is faded but stays in the view, so all four are still there.
    QCOMPARE(int(window.d_display_widget->Get_Item_Ids().size()), 4);
    QVERIFY(!window.d_session->Is_Modified());

    // Not Done hides verified items too, and the marker fades without the filter being set again.
    window.d_session->Set_Items_Status({d_ids[0]}, TItemStatus::Verified);
    QCOMPARE(Faded_Ids(), std::vector<int>({d_ids[0], d_ids[2]}));
    const int page_id = window.d_session->Shown_Page_Id();
    // Leaving the page first makes the second call show it anew instead of finding it already
    // shown.
    window.d_session->Show_Page(-1);
    window.d_session->Show_Page(page_id);
    QCOMPARE(Faded_Ids(), std::vector<int>({d_ids[0], d_ids[2]}));
    Set_Status_Filter(QStringLiteral("All"));
    QVERIFY(Faded_Ids().empty());
}

void TPlotboardTest::Test_Select_All_Items_Selects_What_The_Filter_Shows()
{
    TPlotboard& window = *d_window;
    Child_With_Tool_Tip<QLineEdit>(window.d_label_widget, QStringLiteral("Search Items"))->setText(QStringLiteral("2"));
    Set_Status_Filter(QStringLiteral("Not Done"));
    window.d_action_select_all->trigger();
    // Search and filter apply together: the second item is the one that matches "2" and is not
    // done. Both have to be cleared before all four are selected again.
    QCOMPARE(window.d_session->Selected_Item_Ids(), std::vector<int>{d_ids[1]});
    Set_Status_Filter(QStringLiteral("All"));
    Child_With_Tool_Tip<QLineEdit>(window.d_label_widget, QStringLiteral("Search Items"))->clear();
    window.d_action_select_all->trigger();
    QCOMPARE(window.d_session->Selected_Item_Ids(), d_ids);
}

void TPlotboardTest::Test_Status_Bar_Counts_The_Items_By_Status()
{
    TPlotboard& window = *d_window;
    // QTRY_COMPARE runs the event loop until the text fits, so the label need not change within
    // the call. The done item appears only in the total of 4, as open and in progress are the
    // statuses named.
    QTRY_COMPARE(Count_Text(), QStringLiteral("4 items \u00b7 2 open \u00b7 1 in progress"));
    Set_Status_Filter(QStringLiteral("Done"));
    QTRY_COMPARE(Count_Text(), QStringLiteral("4 items \u00b7 2 open \u00b7 1 in progress \u00b7 1 shown"));
    window.d_session->Set_Items_Status({d_ids[0], d_ids[3]}, TItemStatus::Done);
    // With d_ids[0] and d_ids[3] done as well, the Done filter shows three; a count of 0 is
    // written out, not left away.
    QTRY_COMPARE(Count_Text(), QStringLiteral("4 items \u00b7 0 open \u00b7 1 in progress \u00b7 3 shown"));
    window.d_session->Show_Page(-1);
    QTRY_COMPARE(Count_Text(), QString());
}

void TPlotboardTest::Test_Find_Items_Focuses_The_Search()
{
    TPlotboard& window = *d_window;
    window.show();
    QApplication::setActiveWindow(&window);
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // window must be active before the search can be seen to take the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.d_action_find_items->shortcut(), QKeySequence(QKeySequence::Find));
    window.d_action_find_items->trigger();
    QTRY_COMPARE(QApplication::focusWidget(),
                 Child_With_Tool_Tip<QLineEdit>(window.d_label_widget, QStringLiteral("Search Items")));
}

// The settings panel's choices reach the page view at once: the outline's
// left edge and the badge's inside take the colour.
void TPlotboardTest::Test_Markers_Show_The_Status_In_The_Chosen_Colours_And_Style()
{
    TPlotboard& window = *d_window;
    TDisplayWidget& view = *window.d_display_widget;
    QCOMPARE(view.Get_Item(d_ids[2])->status, TItemStatus::Done);
    // Reads a marker's colour at an offset from its picture's centre, so the same offset holds
    // when the picture's size changes: (-16, 0) in a 40 x 40 picture is the pixel (4, 20).
    const auto pixel = [&view](int id, const QPoint& offset) {
        const QImage picture = view.Get_Item_Picture(id);
        return picture.pixelColor(QPoint(picture.width() / 2, picture.height() / 2) + offset).rgb();
    };
    const QPoint edge(-16, 0);
    QCOMPARE(pixel(d_ids[2], edge), window.d_document.Get_Label_Color().rgb());

    QComboBox* colors = Child_With_Tool_Tip<QComboBox>(window.d_settings_widget, QStringLiteral("Item Colors"));
    colors->setCurrentIndex(colors->findText(QStringLiteral("By Status")));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit colors->activated(colors->currentIndex());
    // The colours are indexed by status: 0 open, 1 in progress, 2 done.
    QCOMPARE(pixel(d_ids[2], edge), Default_Status_Colors()[2].rgb());
    QCOMPARE(pixel(d_ids[1], edge), Default_Status_Colors()[1].rgb());

    QComboBox* style = Child_With_Tool_Tip<QComboBox>(window.d_settings_widget, QStringLiteral("Item Style"));
    style->setCurrentIndex(style->findText(QStringLiteral("Badge")));
    emit style->activated(style->currentIndex());
    const QPoint inside(-10, -2);
    QCOMPARE(pixel(d_ids[0], inside), Default_Status_Colors()[0].rgb());
    window.d_session->Set_Items_Status({d_ids[0]}, TItemStatus::In_Progress);
    QCOMPARE(pixel(d_ids[0], inside), Default_Status_Colors()[1].rgb());
}

// Qt 5's QTest::mouseMove carries no buttons, so the move is sent as the
// platform sends it.
void TPlotboardTest::Drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers)
{
    // A graphics view gets its mouse events on the viewport, and mapFromScene gives that widget's
    // coordinates, in whole pixels.
    QWidget* viewport = d_window->d_display_widget->viewport();
    const QPoint start = d_window->d_display_widget->mapFromScene(from);
    const QPoint end = d_window->d_display_widget->mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, start);
    QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, end);
}

std::optional<QPointF> TPlotboardTest::Pointer_Of(int id) const
{
    // Reads the document's data, not the view's marker. The id must be on the shown page, as the
    // result of Find_Item is used unchecked.
    return d_window->d_data.Find_Item(d_window->d_session->Shown_Page_Id(), id)->pointer;
}

// The marker stays where it is; each drag is one step, the view shows the
// document's pointer.
void TPlotboardTest::Test_Alt_Drag_Draws_A_Pointer_And_Its_Dot_Drags_It()
{
    TPlotboard& window = *d_window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At zoom 1 a whole scene point falls on a whole pixel, so the positions below can be compared
    // exactly after the way to the viewport and back.
    window.d_display_widget->Set_Zoom(1.0);
    const QPointF centre = window.d_data.Find_Item(window.d_session->Shown_Page_Id(), d_ids[0])->position;
    const int steps = window.d_session->History()->count();
    Drag(centre, QPointF(30, 80), Qt::AltModifier);
    QCOMPARE(Pointer_Of(d_ids[0]), std::optional<QPointF>(QPointF(30, 80)));
    QCOMPARE(window.d_data.Find_Item(window.d_session->Shown_Page_Id(), d_ids[0])->position, centre);
    QCOMPARE(window.d_session->History()->undoText(), QStringLiteral("Add Pointer"));

    // Without Alt the drag starts on the dot at (30, 80), where the first drag ended, and takes
    // the pointer along.
    Drag(QPointF(30, 80), QPointF(50, 90), Qt::NoModifier);
    QCOMPARE(Pointer_Of(d_ids[0]), std::optional<QPointF>(QPointF(50, 90)));
    QCOMPARE(window.d_session->History()->undoText(), QStringLiteral("Move Pointer"));
    QCOMPARE(window.d_session->History()->count(), steps + 2);
    window.d_session->History()->undo();
    // Undo takes back the move alone and leaves the pointer as first drawn, in the view too.
    QCOMPARE(window.d_display_widget->Get_Item(d_ids[0])->pointer, std::optional<QPointF>(QPointF(30, 80)));

    // Without Alt a drag from the marker moves the marker.
    Drag(centre, centre + QPointF(0, 30), Qt::NoModifier);
    // The pointer is a place on the page, not an offset from its marker, so it stays when the
    // marker moves.
    QCOMPARE(Pointer_Of(d_ids[0]), std::optional<QPointF>(QPointF(30, 80)));
    QVERIFY(window.d_data.Find_Item(window.d_session->Shown_Page_Id(), d_ids[0])->position != centre);
}

void TPlotboardTest::Test_Marker_Menu_Adds_And_Removes_The_Pointer()
{
    TPlotboard& window = *d_window;
    // Finds a menu entry by its whole text, the & of its mnemonic included. The cast gives both
    // returns the one type that the lambda's deduced result needs.
    const auto action = [&window](const QString& text) {
        for (QAction* entry : window.d_item_menu->actions())
            if (entry->text() == text)
                return entry;
        return static_cast<QAction*>(nullptr);
    };
    window.Show_Item_Menu(d_ids[3], QPoint());
    window.d_item_menu->hide();
    QVERIFY(action("Add &Pointer")->isEnabled());
    QVERIFY(!action("&Remove Pointer")->isEnabled());
    action("Add &Pointer")->trigger();
    QVERIFY(Pointer_Of(d_ids[3]).has_value());
    QCOMPARE(window.d_display_widget->Get_Item(d_ids[3])->pointer, Pointer_Of(d_ids[3]));

    // The menu is shown again so that its entries are enabled for the item as it now is, with a
    // pointer.
    window.Show_Item_Menu(d_ids[3], QPoint());
    window.d_item_menu->hide();
    QVERIFY(!action("Add &Pointer")->isEnabled());
    action("&Remove Pointer")->trigger();
    QVERIFY(!Pointer_Of(d_ids[3]).has_value());
    QVERIFY(!window.d_display_widget->Get_Item(d_ids[3])->pointer.has_value());
    QCOMPARE(window.d_session->History()->undoText(), QStringLiteral("Remove Pointer"));
}

void TPlotboardTest::Test_A_Pointer_Stops_At_The_Edge_Of_The_Marker_Area()
{
    TPlotboard& window = *d_window;
    window.d_session->Set_Item_Pointer(d_ids[1], QPointF(5000, -5000));
    const QSize marker_size(window.d_document.Get_Label_Size() + 5, window.d_document.Get_Label_Size() + 5);
    QCOMPARE(Pointer_Of(d_ids[1]),
             std::optional<QPointF>(Into_Marker_Area(QPointF(5000, -5000), QSize(200, 100), marker_size)));
    // The comparison above would also hold if Into_Marker_Area gave the point back unchanged; this
    // bound, 50 beyond the picture's width of 200, rules that out.
    QVERIFY(Pointer_Of(d_ids[1])->x() < 250);
}

QTEST_MAIN(TPlotboardTest)
#include "tst_punchlist.moc"
