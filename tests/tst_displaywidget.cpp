// The page view: markers and their data, placement of new markers, selection
// and centring, resizing, zoom, and the mouse: clicks, drags, panning, right
// clicks and double clicks; the captions of the caption label kind.

#include <cmath>
#include <functional>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "data.h"
#include "displaywidget.h"

namespace {

// Label size 32 as the main window sets it: 37 x 37 markers, half size 18.
const int Label_Size = 32;
// Offset from a marker's top-left corner to its centre: 18 is the middle one of the pixels 0 to
// 36. It holds for label size 32; tests that set another size cannot use it.
const QPointF Half_Marker(18, 18);

// The fill is needed because a new pixmap's contents are undefined. Tests that look for leftovers
// or ring colour depend on the page being one known colour.
QPixmap Plain_Page(const QSize& size, const QColor& colour = Qt::lightGray)
{
    QPixmap page(size);
    page.fill(colour);
    return page;
}

// Compares pixel by pixel and stops at the first other colour. QColor's comparison includes alpha,
// so a transparent pixel is not white; an image without pixels counts as white.
bool Is_All_White(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

// A difference of (1, 1) passes and (2, 1) does not. The slack is needed because scroll bars hold
// whole numbers, so the view can centre on a point only to about a pixel.
bool Is_Near(const QPointF& first, const QPointF& second)
{
    return (first - second).manhattanLength() <= 2;
}

// What a widget repaints while the work runs and the events it posts are
// handled, in the widget's coordinates.
class TRepaintWatch : public QObject
{
public:
    // The widget is borrowed and must outlive the watch, as the destructor calls it again to take
    // the filter off.
    explicit TRepaintWatch(QWidget* widget) : d_widget(widget) { d_widget->installEventFilter(this); }
    ~TRepaintWatch() override { d_widget->removeEventFilter(this); }

    const QRegion& Repainted() const { return d_repainted; }

    // Sees the events before the widget does and unites the regions of all paint events, so
    // several small repaints add up to one region.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            d_repainted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget; true would swallow the paint and change the
        // behaviour being watched.
        return false;
    }

private:
    QWidget* d_widget;
    // Starts empty, so an empty result means that no paint event came with a region.
    QRegion d_repainted;
};

} // namespace

// Lets a vector travel in a QVariant, which the data columns and the arguments recorded by a
// signal spy need. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<int>)

class TestDisplayWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function, and for each row of a
    // function that has data, so no row sees the markers or zoom of another.
    void init();
    void cleanup();

    void Test_New_View_Shows_The_Placeholder_Picture();
    void Test_Create_Item_Stores_The_Item_Data();
    void Test_Create_Item_Refuses_A_Second_Marker_With_The_Same_Id();
    // QtTest takes a slot ending in _data as the table of the slot with the same name and runs
    // that slot once per row. Renaming one of the two without the other breaks the pair.
    void Test_New_Marker_Goes_To_The_Visible_Top_Left_Corner_data();
    void Test_New_Marker_Goes_To_The_Visible_Top_Left_Corner();
    void Test_Set_Item_Position_Centres_The_Marker_Without_A_Report();
    void Test_Unknown_Id_Changes_Nothing_And_Reports_Nothing();
    void Test_Delete_Item_Removes_Only_That_Marker();
    void Test_Clear_Display_Leaves_An_Empty_Page();
    void Test_Select_Items_Redraws_Only_Changed_Markers_And_Centres_On_The_Last();
    void Test_Select_Items_Centres_Only_When_Allowed_And_Tracking_data();
    void Test_Select_Items_Centres_Only_When_Allowed_And_Tracking();
    void Test_Zoom_Commands_Report_The_Bounded_Zoom_data();
    void Test_Zoom_Commands_Report_The_Bounded_Zoom();
    void Test_Ctrl_Wheel_Zooms_About_The_Pointer_data();
    void Test_Ctrl_Wheel_Zooms_About_The_Pointer();
    void Test_Wheel_Without_Ctrl_Scrolls_And_Keeps_The_Zoom();
    void Test_Fit_To_Window_Shows_The_Whole_Page_Without_Scroll_Bars_data();
    void Test_Fit_To_Window_Shows_The_Whole_Page_Without_Scroll_Bars();
    void Test_Only_A_Page_Larger_Than_The_View_Is_Fitted_data();
    void Test_Only_A_Page_Larger_Than_The_View_Is_Fitted();
    void Test_Page_Fitted_Before_The_View_Is_Shown_Fits_On_Show();
    void Test_Ring_Of_A_Marker_Shown_Smaller_Stays_Whole_data();
    void Test_Ring_Of_A_Marker_Shown_Smaller_Stays_Whole();
    void Test_Resized_View_Keeps_A_Fitted_Page_Fitted_Until_A_Zoom_data();
    void Test_Resized_View_Keeps_A_Fitted_Page_Fitted_Until_A_Zoom();
    void Test_Set_Label_Size_Keeps_Every_Centre_And_Reports_Nothing();
    void Test_Set_Label_Color_Redraws_Markers_In_Place();
    void Test_Redrawn_Marker_Shows_What_A_New_One_Shows_data();
    void Test_Redrawn_Marker_Shows_What_A_New_One_Shows();
    void Test_Zoom_Replaces_The_Previous_Zoom();
    void Test_Dragged_Marker_Stops_At_The_Edge_Of_The_Margin();
    void Test_Page_Of_Two_Thousand_Markers_Loads_And_Selects();

    void Test_Left_Click_On_A_Marker_Reports_It_And_Its_Unchanged_Centre();
    void Test_Drag_Moves_Only_By_Steps_Above_One_Scene_Unit_data();
    void Test_Drag_Moves_Only_By_Steps_Above_One_Scene_Unit();
    void Test_Dragged_Marker_Does_Not_Pan_The_View();
    void Test_Left_Click_On_Empty_Ground_Reports_No_Item_On_Release_data();
    void Test_Left_Click_On_Empty_Ground_Reports_No_Item_On_Release();
    void Test_Right_Press_Reports_The_Scene_Point_And_Grabs_Nothing();
    void Test_Right_Press_On_A_Marker_Adds_Nothing();
    void Test_Marker_Added_By_A_Right_Click_Opens_No_Menu();
    void Test_Double_Click_On_A_Marker_Asks_To_Edit_It_And_Grabs_Only_On_The_First_Press();
    void Test_Escape_During_A_Drag_Puts_The_Marker_Back_And_Reports_Nothing();
    void Test_Middle_Drag_Pans_The_View();
    void Test_Rubber_Band_Selects_The_Markers_Inside_data();
    void Test_Rubber_Band_Selects_The_Markers_Inside();
    void Test_Keys_Act_On_Selected_Markers_data();
    void Test_Keys_Act_On_Selected_Markers();
    void Test_Context_Menu_Opens_Only_On_A_Marker_data();
    void Test_Context_Menu_Opens_Only_On_A_Marker();
    void Test_Marker_Removed_While_Held_Is_Not_Reported_data();
    void Test_Marker_Removed_While_Held_Is_Not_Reported();

    void Test_Caption_Shows_The_Text_Beside_The_Numbered_Marker();
    void Test_Caption_Follows_Its_Marker_When_Dragged_And_Resized();
    void Test_Press_On_A_Caption_Finds_What_Lies_Beneath_data();
    void Test_Press_On_A_Caption_Finds_What_Lies_Beneath();

private:
    int Add_Marker(int id, const QPointF& centre);
    TViewMarker Marker(int id) const;
    QImage Picture_Of(int id) const;
    QRect View_Rect(int id) const;
    QRegion Repainted_By(const std::function<void()>& work);
    QPoint View_Point(const QPointF& scene_point) const;
    QPointF View_Centre() const;
    QPoint Scroll_Position() const;
    void Scroll_To(const QPoint& position);
    void Press(Qt::MouseButton button, const QPoint& point);
    void Release(Qt::MouseButton button, const QPoint& point);
    void Move(Qt::MouseButtons held, const QPoint& point);
    void Wheel(const QPoint& point, int angle, Qt::KeyboardModifiers modifiers);
    void Right_Click_With_Menu_Event(const QPoint& point);

    // Owned here: made in init and deleted in cleanup, and null between tests.
    TDisplayWidget* d_view = nullptr;
};

// Every test starts from a shown 400 x 300 view with 37 x 37 markers and no markers on it. Waiting
// for exposure matters because fitting, scroll ranges and painting depend on the size the view has
// once shown.
void TestDisplayWidget::init()
{
    d_view = new TDisplayWidget(nullptr);
    d_view->resize(400, 300);
    d_view->Set_Label_Size(Label_Size);
    d_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_view));
}

// Runs after a failed check too, so a test may leave at any QVERIFY without leaking the view.
// Deleting the view also ends the connections that tests made to lambdas with the view as context.
void TestDisplayWidget::cleanup()
{
    delete d_view;
    d_view = nullptr;
}

// Creates the marker with its id as value and no text, then moves it from the corner where
// Create_Item puts it. The id must not be in use. Tests make their position spies afterwards, so
// that setting up is not counted.
int TestDisplayWidget::Add_Marker(int id, const QPointF& centre)
{
    const bool created = d_view->Create_Item(id, id, QString(), Border_Ellipse);
    // An assertion, since QVERIFY returns without a value and cannot stand in a function returning
    // int. Create_Item is called outside the macro because a release build drops the macro's
    // argument.
    Q_ASSERT(created);
    d_view->Set_Item_Position(id, centre);
    return id;
}

// The id must exist: Get_Item returns an optional, and reading an empty one is undefined where
// assertions are compiled out. For ids that may be missing, tests ask Contains_Item.
TViewMarker TestDisplayWidget::Marker(int id) const
{
    const std::optional<TViewMarker> marker = d_view->Get_Item(id);
    Q_ASSERT(marker.has_value());
    return *marker;
}

// Used for exact comparison of whole images, so a single changed pixel counts as a difference.
QImage TestDisplayWidget::Picture_Of(int id) const
{
    return d_view->Get_Item_Picture(id);
}

// The marker's square on the viewport.
QRect TestDisplayWidget::View_Rect(int id) const
{
    // A centre of (300, 300) gives the scene square from (282, 282), 37 units wide. mapFromScene
    // returns a polygon, hence the bounding rectangle. Valid for label size 32 and for the current
    // scroll position and zoom.
    return d_view->mapFromScene(QRectF(Marker(id).centre - Half_Marker, QSizeF(37, 37))).boundingRect();
}

// The view is painted once before, so that only what the work changes is
// repainted.
QRegion TestDisplayWidget::Repainted_By(const std::function<void()>& work)
{
    // Handles the paints still pending from the set-up before the watch starts; otherwise they
    // would be counted as the work's own.
    QApplication::processEvents();
    TRepaintWatch watch(d_view->viewport());
    work();
    QApplication::processEvents();
    // A second pass, for events that handling the first batch may have posted.
    QApplication::processEvents();
    // Copied into the returned value before the watch is destroyed at the end of the scope.
    return watch.Repainted();
}

// Rounds to whole viewport pixels, so tests that expect exact positions use whole scene
// coordinates at zoom 1.
QPoint TestDisplayWidget::View_Point(const QPointF& scene_point) const
{
    return d_view->mapFromScene(scene_point);
}

// The middle pixel is a whole number, rounded down for an even width or height; comparisons with a
// wanted centre therefore go through Is_Near.
QPointF TestDisplayWidget::View_Centre() const
{
    return d_view->mapToScene(d_view->viewport()->rect().center());
}

QPoint TestDisplayWidget::Scroll_Position() const
{
    return QPoint(d_view->horizontalScrollBar()->value(), d_view->verticalScrollBar()->value());
}

// The scroll bars bound the values to their range: on a page that fits in the view the range is
// empty and the call changes nothing. The page has to be set first.
void TestDisplayWidget::Scroll_To(const QPoint& position)
{
    d_view->horizontalScrollBar()->setValue(position.x());
    d_view->verticalScrollBar()->setValue(position.y());
}

// Mouse events go to the viewport, the child widget that receives them in a scroll area, and
// points are in its coordinates. A press is to be followed by Release, with the moves between
// them.
void TestDisplayWidget::Press(Qt::MouseButton button, const QPoint& point)
{
    QTest::mousePress(d_view->viewport(), button, Qt::NoModifier, point);
}

void TestDisplayWidget::Release(Qt::MouseButton button, const QPoint& point)
{
    QTest::mouseRelease(d_view->viewport(), button, Qt::NoModifier, point);
}

// QTest::mouseMove in Qt 5 only moves the cursor and carries no buttons, so
// the move event with the held buttons is sent to the viewport directly.
void TestDisplayWidget::Move(Qt::MouseButtons held, const QPoint& point)
{
    QWidget* viewport = d_view->viewport();
    // A move has no causing button, hence NoButton; the buttons held down go in the next argument,
    // and without them the view could not tell a drag from a hover.
    QMouseEvent event(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, held, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so an event on the stack is enough
    // and its effects can be checked on the next line.
    QApplication::sendEvent(viewport, &event);
}

// A right click as X11 reports it: the press, the context menu event, the
// release.
void TestDisplayWidget::Right_Click_With_Menu_Event(const QPoint& point)
{
    // The order matters: whatever the press adds is already in place when the menu event arrives
    // at the same point.
    Press(Qt::RightButton, point);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, d_view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(d_view->viewport(), &event);
    Release(Qt::RightButton, point);
}

// An angle of 120 is one notch of a common mouse wheel, positive when turned away from the user.
// The pixel delta stays empty, so the view has the angle alone to go by.
void TestDisplayWidget::Wheel(const QPoint& point, int angle, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent wheel(point, d_view->viewport()->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d_view->viewport(), &wheel);
}

// The scene rectangle takes its size from the picture shown, here 415 x 141 before any page has
// been set.
void TestDisplayWidget::Test_New_View_Shows_The_Placeholder_Picture()
{
    QCOMPARE(d_view->sceneRect().size(), QSizeF(415, 141));
    QVERIFY(d_view->Get_Item_Ids().empty());
}

// The id 12 and the value 7 differ, so that mixing up the two arguments would show.
void TestDisplayWidget::Test_Create_Item_Stores_The_Item_Data()
{
    QVERIFY(d_view->Create_Item(12, 7, QStringLiteral("A1"), Border_Triangle));

    const TViewMarker marker = Marker(12);
    QCOMPARE(marker.id, 12);
    QCOMPARE(marker.value, 7);
    QCOMPARE(marker.text, QStringLiteral("A1"));
    // Both sides of QCOMPARE must have the same type, hence the cast of the enumerator to int.
    QCOMPARE(marker.border_type, int(Border_Triangle));
    QCOMPARE(marker.selected, false);
    // Not yet moved, the marker has its corner at the page corner (0, 0), which puts its centre at
    // (18, 18).
    QCOMPARE(marker.centre, Half_Marker);
    QVERIFY(d_view->Contains_Item(12));
    QCOMPARE(d_view->Get_Item_Position(12), Half_Marker);
    QCOMPARE(d_view->Get_Item_Ids(), std::vector<int>{12});
}

// The refused call returns false and leaves the first marker's value at 1 rather than overwriting
// it; the view still accepts a marker with a free id afterwards.
void TestDisplayWidget::Test_Create_Item_Refuses_A_Second_Marker_With_The_Same_Id()
{
    QVERIFY(d_view->Create_Item(5, 1, QString(), Border_Square));

    QVERIFY(!d_view->Create_Item(5, 2, QStringLiteral("other"), Border_Diamond));
    QCOMPARE(d_view->Get_Item_Ids(), std::vector<int>{5});
    QCOMPARE(Marker(5).value, 1);
    QVERIFY(d_view->Create_Item(6, 2, QString(), Border_Square));
}

// The corner is the visible one of the page. In the second row the 200 x 100 page stands in the
// middle of the 400 x 300 view, so the view's own corner lies outside the page and the page's
// corner is taken instead.
void TestDisplayWidget::Test_New_Marker_Goes_To_The_Visible_Top_Left_Corner_data()
{
    QTest::addColumn<QSize>("page_size");
    QTest::addColumn<QPoint>("scroll_position");
    QTest::addColumn<bool>("at_page_corner");
    QTest::newRow("page corner at the view's corner") << QSize(2000, 2000) << QPoint(0, 0) << true;
    QTest::newRow("small page in the middle of the view") << QSize(200, 100) << QPoint(0, 0) << true;
    QTest::newRow("page corner scrolled away") << QSize(2000, 2000) << QPoint(500, 700) << false;
    QTest::newRow("page scrolled sideways") << QSize(2000, 2000) << QPoint(300, 0) << false;
}

void TestDisplayWidget::Test_New_Marker_Goes_To_The_Visible_Top_Left_Corner()
{
    QFETCH(QSize, page_size);
    QFETCH(QPoint, scroll_position);
    QFETCH(bool, at_page_corner);
    d_view->Set_Background(Plain_Page(page_size));
    Scroll_To(scroll_position);

    // At zoom 1 a scroll position of (500, 700) puts that scene point in the view's corner, and
    // the new marker's centre is expected at (518, 718).
    const QPointF corner = at_page_corner ? QPointF(0, 0) : d_view->mapToScene(QPoint(0, 0));
    // Makes sure that the page really scrolled. Otherwise the view's corner would still be (0, 0)
    // and a marker wrongly put at the page corner would pass.
    QVERIFY(at_page_corner || corner.x() >= 300);
    d_view->Create_Item(1, 1, QString(), Border_Ellipse);

    QCOMPARE(Marker(1).centre, corner + Half_Marker);
}

void TestDisplayWidget::Test_Set_Item_Position_Centres_The_Marker_Without_A_Report()
{
    d_view->Create_Item(4, 1, QString(), Border_Ellipse);
    // Made after Create_Item, so that the spy counts reports of the placement alone.
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);

    // The fraction must survive: a centre rounded to whole pixels would come back as 120.
    d_view->Set_Item_Position(4, QPointF(120.25, 80));

    QCOMPARE(d_view->Get_Item_Position(4), QPointF(120.25, 80));
    // A marker placed from the document is no move of the user's.
    QCOMPARE(positions.count(), 0);
}

// Every call for an id that does not exist must be harmless: no report, no new marker, and the
// existing marker 4 unchanged in picture and place.
void TestDisplayWidget::Test_Unknown_Id_Changes_Nothing_And_Reports_Nothing()
{
    Add_Marker(4, QPointF(50, 50));
    const QImage picture = Picture_Of(4);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);

    d_view->Set_Item_Position(99, QPointF(10, 10));
    d_view->Set_Item_Value(99, 3);
    d_view->Set_Item_Text(99, QStringLiteral("x"));
    d_view->Set_Item_Border(99, Border_Square);
    d_view->Delete_Item(99);

    QCOMPARE(positions.count(), 0);
    // An unknown id gives (0, 0), which is also a possible place of a marker; whether a marker
    // exists has to be asked with Contains_Item, as on the next line.
    QCOMPARE(d_view->Get_Item_Position(99), QPointF(0, 0));
    QVERIFY(!d_view->Contains_Item(99));
    QCOMPARE(Picture_Of(4), picture);
    QCOMPARE(d_view->Get_Item_Ids(), std::vector<int>{4});
    QCOMPARE(d_view->Get_Item_Position(4), QPointF(50, 50));
}

// The markers stand 10 units apart and are 37 wide, so they overlap. A removal that went by place
// instead of id would hit a neighbour.
void TestDisplayWidget::Test_Delete_Item_Removes_Only_That_Marker()
{
    Add_Marker(1, QPointF(50, 50));
    Add_Marker(2, QPointF(60, 50));
    Add_Marker(3, QPointF(70, 50));

    d_view->Delete_Item(2);

    QVERIFY(!d_view->Contains_Item(2));
    QVERIFY(d_view->Contains_Item(1));
    QVERIFY(d_view->Contains_Item(3));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(d_view->Get_Item_Ids(), (std::vector<int>{1, 3}));
    QCOMPARE(d_view->Get_Item_Position(3), QPointF(70, 50));
}

// Covers both the bookkeeping by id and the scene itself: a marker forgotten by the view but left
// in the scene would still be drawn.
void TestDisplayWidget::Test_Clear_Display_Leaves_An_Empty_Page()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(1, QPointF(50, 50));
    Add_Marker(2, QPointF(60, 50));

    d_view->Clear_Display();

    QVERIFY(!d_view->Contains_Item(1));
    QVERIFY(!d_view->Contains_Item(2));
    QVERIFY(d_view->Get_Item_Ids().empty());
    // Nothing is left to draw where the page was.
    QImage empty_page(300, 200, QImage::Format_RGB32);
    // The page was light grey, so a page or a marker left in the scene would show against the
    // white.
    empty_page.fill(Qt::white);
    QPainter painter(&empty_page);
    // Source and target rectangles are equal, so the scene is drawn at its own size over the area
    // where the page was.
    d_view->scene()->render(&painter, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
    // Ends the painting before the image is read.
    painter.end();
    QVERIFY(Is_All_White(empty_page));
    // Id 1 was in use before; that it can be created again shows that its old entry is gone.
    QVERIFY(d_view->Create_Item(1, 1, QString(), Border_None));
}

void TestDisplayWidget::Test_Select_Items_Redraws_Only_Changed_Markers_And_Centres_On_The_Last()
{
    d_view->Set_Background(Plain_Page(QSize(2000, 2000)));
    Add_Marker(3, QPointF(300, 300));
    Add_Marker(7, QPointF(1500, 1200));
    Add_Marker(9, QPointF(100, 100));
    // Pictures taken before anything is selected, to tell later which markers were drawn again and
    // that unselecting restores them fully.
    const QImage unselected_3 = Picture_Of(3);
    const QImage unselected_9 = Picture_Of(9);

    // The last selected marker in order of creation, not in the list given.
    d_view->Select_Items({7, 3}, true);
    QVERIFY(Marker(3).selected);
    QVERIFY(Marker(7).selected);
    QVERIFY(!Marker(9).selected);
    QVERIFY(Picture_Of(3) != unselected_3);
    QCOMPARE(Picture_Of(9), unselected_9);
    // Marker 7 was created after marker 3, so the view centres on it although the call lists it
    // first.
    QVERIFY(Is_Near(View_Centre(), QPointF(1500, 1200)));

    // The selection stays the same and the view has been scrolled away; it must return to marker 7
    // all the same, so centring does not depend on a change of selection.
    Scroll_To(QPoint(0, 0));
    d_view->Select_Items({3, 7}, true);
    QVERIFY(Is_Near(View_Centre(), QPointF(1500, 1200)));

    // Only the markers whose selection changes are drawn again.
    Scroll_To(QPoint(50, 50));
    // From {3, 7} to {7, 9}: marker 3 loses and marker 9 gains the selection. Centring is off
    // because scrolling would repaint far more than the two markers.
    const QRegion repainted = Repainted_By([this]() { d_view->Select_Items({7, 9}, false); });
    QVERIFY(!Marker(3).selected);
    QVERIFY(Marker(9).selected);
    QCOMPARE(Picture_Of(3), unselected_3);
    QVERIFY(repainted.intersects(View_Rect(3)));
    QVERIFY(repainted.intersects(View_Rect(9)));
    // A patch of empty page, 30 pixels square from (335, 80). Marker 3 ends near x = 319 and
    // marker 9 near 119, so a repaint reaching the patch would mean that more than the changed
    // markers was redrawn.
    QVERIFY(!repainted.intersects(QRect(View_Point(QPointF(335, 80)), QSize(30, 30))));
    // The same selection once more changes no marker, so nothing at all is painted.
    QVERIFY(Repainted_By([this]() { d_view->Select_Items({7, 9}, false); }).isEmpty());
}

// Centring needs three things at once: the caller's permission, tracking switched on and a marker
// to centre on. Each of the last three rows takes away one of them.
void TestDisplayWidget::Test_Select_Items_Centres_Only_When_Allowed_And_Tracking_data()
{
    QTest::addColumn<std::vector<int>>("ids");
    QTest::addColumn<bool>("allow_centring");
    QTest::addColumn<bool>("track_selected");
    QTest::addColumn<bool>("centred");
    QTest::newRow("allowed and tracking") << std::vector<int>{7} << true << true << true;
    QTest::newRow("clicked in the view") << std::vector<int>{7} << false << true << false;
    QTest::newRow("tracking off") << std::vector<int>{7} << true << false << false;
    QTest::newRow("nothing selected") << std::vector<int>{} << true << true << false;
}

void TestDisplayWidget::Test_Select_Items_Centres_Only_When_Allowed_And_Tracking()
{
    QFETCH(std::vector<int>, ids);
    QFETCH(bool, allow_centring);
    QFETCH(bool, track_selected);
    QFETCH(bool, centred);
    d_view->Set_Background(Plain_Page(QSize(2000, 2000)));
    Add_Marker(7, QPointF(1500, 1200));
    Scroll_To(QPoint(0, 0));
    const QPointF centre_before = View_Centre();

    // Tracking is a public member of the view that is set directly; permission to centre comes
    // with each call.
    d_view->d_track_selected = track_selected;
    d_view->Select_Items(ids, allow_centring);

    // Centring is checked within Is_Near's slack. Where no centring is due the view must not
    // scroll at all, so the centre is compared with the one taken before.
    if (centred)
        QVERIFY(Is_Near(View_Centre(), QPointF(1500, 1200)));
    else
        QCOMPARE(View_Centre(), centre_before);
}

// One step is a factor of 1.25, and the zoom stays from 0.02 to 8. Zooming in at 8 would give 10
// and is held at 8; zooming out at 0.02 would give 0.016 and is held at 0.02.
void TestDisplayWidget::Test_Zoom_Commands_Report_The_Bounded_Zoom_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom in") << 1.0 << "in" << 1.25;
    QTest::newRow("zoom out") << 1.0 << "out" << 0.8;
    QTest::newRow("zoom in at the largest zoom") << 8.0 << "in" << 8.0;
    QTest::newRow("zoom out at the smallest zoom") << 0.02 << "out" << 0.02;
    QTest::newRow("set far beyond the largest") << 1.0 << "set 1000" << 8.0;
    QTest::newRow("set far below the smallest") << 1.0 << "set 0.0001" << 0.02;
}

// Every zoom change is reported, so that the window's readout can follow it.
void TestDisplayWidget::Test_Zoom_Commands_Report_The_Bounded_Zoom()
{
    QFETCH(double, start);
    QFETCH(QString, command);
    QFETCH(double, zoom);
    // The start is set before the spy exists, so that the count covers the command alone.
    d_view->Set_Zoom(start);
    QSignalSpy zooms(d_view, &TDisplayWidget::Zoom_Changed);

    // For the set commands, mid(4) drops the four characters "set " and leaves the number: "set
    // 1000" becomes 1000.
    if (command == "in")
        d_view->Zoom_In();
    else if (command == "out")
        d_view->Zoom_Out();
    else
        d_view->Set_Zoom(command.mid(4).toDouble());

    // QCOMPARE allows doubles a tiny relative difference, which takes up the rounding of steps
    // such as 1 / 1.25.
    QCOMPARE(d_view->Get_Zoom(), zoom);
    QCOMPARE(d_view->transform(), QTransform::fromScale(zoom, zoom));
    // One report in every row, including those at a bound where the zoom stays as it was.
    QCOMPARE(zooms.count(), 1);
    QCOMPARE(zooms.at(0).at(0).toDouble(), zoom);
}

// The zoom changes by 1.25 to the power of angle / 120: two notches give 1.25 x 1.25 = 1.5625, and
// half a notch gives the square root of 1.25, about 1.118. Small touch pad steps thus add up to
// the same zoom as whole notches.
void TestDisplayWidget::Test_Ctrl_Wheel_Zooms_About_The_Pointer_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("one notch in, left of the centre") << 120 << 1.25 << QPoint(60, 100);
    QTest::newRow("one notch out, lower right") << -120 << 0.8 << QPoint(330, 250);
    QTest::newRow("two notches in at once") << 240 << 1.5625 << QPoint(200, 40);
    QTest::newRow("half a notch in, as a touch pad sends") << 60 << std::sqrt(1.25) << QPoint(100, 200);
}

void TestDisplayWidget::Test_Ctrl_Wheel_Zooms_About_The_Pointer()
{
    QFETCH(int, angle);
    QFETCH(double, zoom);
    QFETCH(QPoint, pointer);
    d_view->Set_Background(Plain_Page(QSize(3000, 3000)));
    // Leaves plenty of page on all sides, so that the scroll range does not keep the view from
    // holding the point under the pointer.
    Scroll_To(QPoint(1000, 1000));
    // The scene point under the pointer before the zoom; the same pixel has to show it afterwards,
    // to within the rounding of the scroll bars.
    const QPointF under_pointer = d_view->mapToScene(pointer);

    Wheel(pointer, angle, Qt::ControlModifier);

    QVERIFY(qFuzzyCompare(d_view->Get_Zoom(), zoom));
    QVERIFY(Is_Near(d_view->mapToScene(pointer), under_pointer));
}

// A negative angle turns the wheel towards the user and scrolls down, so the vertical value grows
// from 1000.
void TestDisplayWidget::Test_Wheel_Without_Ctrl_Scrolls_And_Keeps_The_Zoom()
{
    d_view->Set_Background(Plain_Page(QSize(3000, 3000)));
    Scroll_To(QPoint(1000, 1000));

    Wheel(QPoint(200, 150), -120, Qt::NoModifier);

    QCOMPARE(d_view->Get_Zoom(), 1.0);
    QVERIFY(Scroll_Position().y() > 1000);
}

// The last row shows that fitting also enlarges: a 100 x 50 page in a 400 x 300 view ends at a
// zoom of nearly 4.
void TestDisplayWidget::Test_Fit_To_Window_Shows_The_Whole_Page_Without_Scroll_Bars_data()
{
    QTest::addColumn<QSize>("page_size");
    QTest::newRow("wide, larger than the view") << QSize(4000, 1000);
    QTest::newRow("tall, larger than the view") << QSize(1000, 3000);
    QTest::newRow("smaller than the view") << QSize(100, 50);
}

void TestDisplayWidget::Test_Fit_To_Window_Shows_The_Whole_Page_Without_Scroll_Bars()
{
    QFETCH(QSize, page_size);
    d_view->Set_Background(Plain_Page(page_size));
    // A page larger than the view starts out scrolled, so fitting has to bring its corner back
    // into sight too.
    Scroll_To(QPoint(30, 30));

    d_view->Fit_To_Window();
    // The scroll bars are hidden by a posted layout request.
    QApplication::processEvents();

    // The room the viewport has with both scroll bars hidden. The viewport's own size would be too
    // small while the bars are still shown.
    const QSize room = d_view->maximumViewportSize();
    // The smaller of the two ratios fits both directions. For 4000 x 1000 the width gives about
    // 0.1 and the height about 0.3, so the width decides.
    const double zoom = std::min(double(room.width()) / page_size.width(), double(room.height()) / page_size.height());
    QCOMPARE(d_view->Get_Zoom(), zoom);
    QCOMPARE(d_view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(d_view->verticalScrollBar()->maximum(), 0);
    const QRect page_in_view = d_view->mapFromScene(QRectF(QPointF(0, 0), page_size)).boundingRect();
    // One pixel of slack on each side, because mapping to the view rounds to whole pixels.
    QVERIFY(d_view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(page_in_view));
}

// Being larger in one direction is enough: 1000 x 100 is wider than the view but far lower, and it
// is still fitted.
void TestDisplayWidget::Test_Only_A_Page_Larger_Than_The_View_Is_Fitted_data()
{
    QTest::addColumn<QSize>("page_size");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("wider") << QSize(1000, 100) << true;
    QTest::newRow("taller") << QSize(100, 1000) << true;
    QTest::newRow("smaller") << QSize(300, 200) << false;
}

// A smaller page keeps the zoom the user chose, even where that zoom shows it
// larger than the view.
void TestDisplayWidget::Test_Only_A_Page_Larger_Than_The_View_Is_Fitted()
{
    QFETCH(QSize, page_size);
    QFETCH(bool, fitted);
    d_view->Set_Background(Plain_Page(page_size));
    // A zoom that no fitting would give here, so an untouched zoom can be told from a fitted one.
    // The 300 x 200 page shows at 600 x 400, larger than the view, and must keep it.
    d_view->Set_Zoom(2.0);

    d_view->Fit_Large_Page();

    const QSize room = d_view->maximumViewportSize();
    const double fitted_zoom =
        std::min(double(room.width()) / page_size.width(), double(room.height()) / page_size.height());
    QCOMPARE(d_view->Get_Zoom(), fitted ? fitted_zoom : 2.0);
}

// At a quarter of the size a two-pixel outline is half a screen pixel wide, and it is thinner
// still at a fifth.
void TestDisplayWidget::Test_Ring_Of_A_Marker_Shown_Smaller_Stays_Whole_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("a quarter") << 0.25;
    QTest::newRow("a fifth") << 0.2;
    QTest::newRow("two fifths") << 0.4;
}

// Around the ring, every direction finds a like share of its colour on the
// screen within a pixel of where the ring lies: sampled from the full picture
// at each repaint, most of a two-pixel outline fell between the samples and
// the ring showed as dashes.
void TestDisplayWidget::Test_Ring_Of_A_Marker_Shown_Smaller_Stays_Whole()
{
    QFETCH(double, zoom);
    d_view->Set_Label_Size(128);
    // Blue on a white page: both have full blue, but the ring has no red and the page full red, so
    // the red channel tells how much ring a pixel holds.
    d_view->Set_Label_Color(QColor(0, 0, 255));
    d_view->Set_Background(Plain_Page(QSize(2000, 1500), Qt::white));
    Add_Marker(1, QPointF(400, 400));
    d_view->Set_Zoom(zoom);
    // Centred so that the ring lies well inside the viewport, then painted before the grab.
    d_view->centerOn(QPointF(400, 400));
    QApplication::processEvents();

    // Grabbed from the viewport, so that the test sees the scaled marker as the screen shows it
    // and not the marker's own full-size picture.
    const QImage shown = d_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ring's centre is taken one scene unit up and to the left of the marker's centre, and
    // then rounded to a whole pixel.
    const QPointF centre = d_view->mapFromScene(QPointF(399, 399));
    // The ellipse's radius in the marker's picture, as the painter draws it.
    const double radius = 63 * zoom;
    int faintest = 255;
    int strongest = 0;
    // Looks in 120 directions and keeps the weakest and the strongest ink found, so one gap
    // anywhere in the ring lowers the faintest value.
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double angle = qDegreesToRadians(double(degrees));
        int ink = 0;
        // Seven samples across the ring, from 1.5 pixels inside to 1.5 outside, of which the
        // darkest counts. The spread takes up the rounding of the centre and of the sample points.
        for (double step = -1.5; step <= 1.5; step += 0.5) {
            const QPoint point = (centre + (radius + step) * QPointF(std::cos(angle), std::sin(angle))).toPoint();
            // A point off the grabbed image adds no ink, so a ring partly out of the view fails
            // the test instead of reading outside the image.
            if (shown.rect().contains(point))
                ink = std::max(ink, 255 - qRed(shown.pixel(point)));
        }
        faintest = std::min(faintest, ink);
        strongest = std::max(strongest, ink);
    }
    // The faintest direction needs a third of the strongest one's ink: with a strongest of 180, at
    // least 60. The floor of 30 fails a ring that is evenly pale or absent, where the ratio alone
    // would pass.
    QVERIFY2(faintest * 3 >= strongest && faintest >= 30,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(faintest).arg(strongest)));
}

// Fitting lasts through a resize until the user picks a zoom or another page is shown, even one of
// the same size.
void TestDisplayWidget::Test_Resized_View_Keeps_A_Fitted_Page_Fitted_Until_A_Zoom_data()
{
    QTest::addColumn<QString>("after_fitting");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("zoom in") << "zoom in" << false;
    QTest::newRow("zoom chosen") << "zoom 0.5" << false;
    QTest::newRow("another page shown") << "page" << false;
}

void TestDisplayWidget::Test_Resized_View_Keeps_A_Fitted_Page_Fitted_Until_A_Zoom()
{
    QFETCH(QString, after_fitting);
    QFETCH(bool, fitted);
    d_view->Set_Background(Plain_Page(QSize(4000, 3000)));
    d_view->Fit_To_Window();
    // The rows that end the fitting do so here, before the zoom is noted, so the noted zoom is the
    // one the resize has to keep.
    if (after_fitting == "zoom in")
        d_view->Zoom_In();
    else if (after_fitting == "zoom 0.5")
        d_view->Set_Zoom(0.5);
    else if (after_fitting == "page")
        d_view->Set_Background(Plain_Page(QSize(4000, 3000)));
    const double zoom_before = d_view->Get_Zoom();

    d_view->resize(1200, 900);
    QApplication::processEvents();

    const QSize room = d_view->maximumViewportSize();
    const double fitted_zoom = std::min(room.width() / 4000.0, room.height() / 3000.0);
    QCOMPARE(d_view->Get_Zoom(), fitted ? fitted_zoom : zoom_before);
    // Guards the test itself: the fitted zoom goes from about 0.1 to about 0.3, so a view that
    // ignored the resize could not pass for one that fitted again.
    QVERIFY(fitted_zoom > 2 * zoom_before || !fitted);
}

// A view not yet shown has no size of its own; the page is fitted to the size
// it has once shown.
void TestDisplayWidget::Test_Page_Fitted_Before_The_View_Is_Shown_Fits_On_Show()
{
    // A view of its own, because init has already shown the common one.
    TDisplayWidget view(nullptr);
    view.resize(400, 300);
    view.Set_Background(Plain_Page(QSize(2000, 600)));
    view.Fit_Large_Page();
    // The request is kept but not yet carried out: the zoom stays at 1 until the view is shown.
    QCOMPARE(view.Get_Zoom(), 1.0);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The page's width decides: 400 / 2000 is about 0.2, while the height would allow about 0.5.
    QCOMPARE(view.Get_Zoom(), view.maximumViewportSize().width() / 2000.0);
}

// Markers grow about their centre: their top-left corners move while the centres stay, the
// fractional one included. No report is due, as the user has not moved anything.
void TestDisplayWidget::Test_Set_Label_Size_Keeps_Every_Centre_And_Reports_Nothing()
{
    Add_Marker(1, QPointF(100, 100));
    Add_Marker(2, QPointF(250.5, 40.25));
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);

    d_view->Set_Label_Size(64);

    QCOMPARE(positions.count(), 0);
    QCOMPARE(Marker(1).centre, QPointF(100, 100));
    QCOMPARE(Marker(2).centre, QPointF(250.5, 40.25));
    // The picture's side is the label size plus 5: 64 gives 69, as 32 gives 37.
    QCOMPARE(Picture_Of(1).size(), QSize(69, 69));
}

// A new colour draws the existing markers again, so the picture changes while the place does not.
void TestDisplayWidget::Test_Set_Label_Color_Redraws_Markers_In_Place()
{
    Add_Marker(1, QPointF(100, 100));
    const QImage picture = Picture_Of(1);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);

    d_view->Set_Label_Color(QColor(20, 160, 40));

    QVERIFY(Picture_Of(1) != picture);
    QCOMPARE(Marker(1).centre, QPointF(100, 100));
    QCOMPARE(positions.count(), 0);
}

// Each row is a state that marker 1 is changed to and marker 2 is created with. The values have
// fewer digits or less text than at the start, or another outline, so that leftovers would stick
// out.
void TestDisplayWidget::Test_Redrawn_Marker_Shows_What_A_New_One_Shows_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("border_type");
    QTest::addColumn<bool>("selected");
    QTest::newRow("shorter number, unselected") << 7 << QString() << int(Border_Ellipse) << false;
    QTest::newRow("other text") << 7 << QStringLiteral("Pump") << int(Border_Diamond) << false;
    QTest::newRow("no outline, selected") << 1234 << QString() << int(Border_None) << true;
    QTest::newRow("triangle, selected") << 3 << QString() << int(Border_Triangle) << true;
}

// A marker is painted over in its own picture; nothing of its former
// outline, text or selection box may remain.
void TestDisplayWidget::Test_Redrawn_Marker_Shows_What_A_New_One_Shows()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, border_type);
    QFETCH(bool, selected);
    // Starts with a long number, a text, a square outline and then the selection, so that there is
    // much to paint over.
    d_view->Create_Item(1, 12345, QStringLiteral("Valve"), Border_Square);
    d_view->Select_Items({1}, false);
    d_view->Set_Item_Value(1, value);
    d_view->Set_Item_Text(1, text);
    d_view->Set_Item_Border(1, border_type);
    d_view->Create_Item(2, value, text, border_type);
    // Marker 1 is still selected at this point; the empty list unselects it for the rows that
    // compare unselected markers.
    d_view->Select_Items(selected ? std::vector<int>{1, 2} : std::vector<int>{}, false);

    QCOMPARE(Picture_Of(1), Picture_Of(2));
}

// A zoom of 0.5 after 2.0 has to give 0.5; multiplied onto the former zoom it would give 1.0.
// Positions are in scene units and do not change with it.
void TestDisplayWidget::Test_Zoom_Replaces_The_Previous_Zoom()
{
    Add_Marker(1, QPointF(100, 100));
    d_view->Set_Zoom(2.0);
    d_view->Set_Zoom(0.5);

    QCOMPARE(d_view->transform(), QTransform::fromScale(0.5, 0.5));
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(100, 100));
}

// A marker may be dragged beside the picture, by up to one marker size (37
// pixels) beyond its edge; a pointer further out leaves it there until the
// pointer is back within reach.
void TestDisplayWidget::Test_Dragged_Marker_Stops_At_The_Edge_Of_The_Margin()
{
    d_view->Set_Background(Plain_Page(QSize(100, 80), Qt::green));
    Add_Marker(1, QPointF(50, 40));
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint start = View_Point(QPointF(50, 40));
    const double zoom = d_view->Get_Zoom();
    // Turns a distance in scene units into a pointer position to the right of the start.
    const auto pointer = [start, zoom](double scene_x) { return start + QPoint(int(scene_x * zoom), 0); };
    Press(Qt::LeftButton, start);
    Move(Qt::LeftButton, pointer(50));
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(100, 40));
    // The pointer asks for 50 + 150 = 200, but the limit is the page's width plus one marker, 100
    // + 37 = 137.
    Move(Qt::LeftButton, pointer(150));
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(137, 40));
    Move(Qt::LeftButton, pointer(100));
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(137, 40));
    // The place follows from the pointer: 50 + 60 = 110. Had the marker merely added up the
    // pointer's steps back from the edge, 137 - 50 - 40 would have left it at 47.
    Move(Qt::LeftButton, pointer(60));
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(110, 40));
    Release(Qt::LeftButton, pointer(60));

    // However many moves the drag had, one report comes on release, with the final centre.
    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(1).toPointF(), QPointF(110, 40));
}

// The whole page is rebuilt and selected as the main window does it; the
// markers keep their data and are found by id throughout.
void TestDisplayWidget::Test_Page_Of_Two_Thousand_Markers_Loads_And_Selects()
{
    const int count = 2000;
    // Painting is held back while the page is rebuilt and allowed again before the selection is
    // made.
    d_view->setUpdatesEnabled(false);
    d_view->Clear_Display();
    d_view->Set_Background(Plain_Page(QSize(2000, 2000)));
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        // Ids run 1000, 1007, 1014 and so on, so an id can never be taken for the marker's index
        // in the list.
        const int id = 1000 + 7 * i;
        QVERIFY(d_view->Create_Item(id, i, QString(), Border_Ellipse));
        // Fifty markers to a row, 40 units apart. Markers are 37 wide, so none overlap.
        d_view->Set_Item_Position(id, QPointF(40 * (i % 50), 40 * (i / 50)));
        ids.push_back(id);
    }
    d_view->setUpdatesEnabled(true);

    d_view->Select_Items(ids, true);

    // The ids come back in the order of creation.
    QCOMPARE(d_view->Get_Item_Ids(), ids);
    for (const int id : ids)
        QVERIFY(Marker(id).selected);
    // Marker 1234 stands in column 1234 % 50 = 34 and row 1234 / 50 = 24, which is (1360, 960).
    QCOMPARE(d_view->Get_Item_Position(1000 + 7 * 1234), QPointF(40 * 34, 40 * 24));
}

// The press reports the click, the release the position. The position is reported even when
// nothing moved, so a receiver has to compare it with the old one to know whether there was a
// move.
void TestDisplayWidget::Test_Left_Click_On_A_Marker_Reports_It_And_Its_Unchanged_Centre()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint point = View_Point(QPointF(150, 100));

    Press(Qt::LeftButton, point);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 8);
    QCOMPARE(positions.count(), 0);

    Release(Qt::LeftButton, point);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toInt(), 8);
    QCOMPARE(positions.at(0).at(1).toPointF(), QPointF(150, 100));
}

// The moves are pointer offsets from the press, not from one another. In the last row (5, 0) moves
// the marker, (6, 0) is one unit further and ignored, and (5, 7) is far enough from (5, 0) to be
// taken. Single pixels add up: (2, 0) is two units from the start although each move was one
// pixel.
void TestDisplayWidget::Test_Drag_Moves_Only_By_Steps_Above_One_Scene_Unit_data()
{
    QTest::addColumn<QVector<QPoint>>("moves");
    QTest::addColumn<QPointF>("displacement");
    QTest::newRow("one pixel") << QVector<QPoint>{{1, 0}} << QPointF(0, 0);
    QTest::newRow("two single pixels") << QVector<QPoint>{{1, 0}, {2, 0}} << QPointF(2, 0);
    QTest::newRow("one pixel diagonally") << QVector<QPoint>{{1, 1}} << QPointF(1, 1);
    QTest::newRow("one pixel and back") << QVector<QPoint>{{1, 0}, {0, 0}} << QPointF(0, 0);
    QTest::newRow("measured from the last step") << QVector<QPoint>{{5, 0}, {6, 0}, {5, 7}} << QPointF(5, 7);
}

void TestDisplayWidget::Test_Drag_Moves_Only_By_Steps_Above_One_Scene_Unit()
{
    QFETCH(QVector<QPoint>, moves);
    QFETCH(QPointF, displacement);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint start = View_Point(QPointF(150, 100));

    Press(Qt::LeftButton, start);
    for (const QPoint& move : moves)
        Move(Qt::LeftButton, start + move);
    QCOMPARE(Marker(8).centre, QPointF(150, 100) + displacement);

    // In the row with one pixel the release comes a pixel beside the press, yet the report gives
    // the unchanged centre: what counts is the marker's place, not the pointer's.
    Release(Qt::LeftButton, start + moves.last());
    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(1).toPointF(), QPointF(150, 100) + displacement);
}

void TestDisplayWidget::Test_Dragged_Marker_Does_Not_Pan_The_View()
{
    d_view->Set_Background(Plain_Page(QSize(2000, 2000)));
    Scroll_To(QPoint(500, 500));
    // The scene point under the pixel pressed below, so the press meets the marker's centre. At
    // zoom 1 the pointer's (50, 30) pixels are also (50, 30) scene units.
    const QPointF centre = d_view->mapToScene(QPoint(200, 150));
    Add_Marker(8, centre);
    const QPoint scroll_position = Scroll_Position();

    Press(Qt::LeftButton, QPoint(200, 150));
    Move(Qt::LeftButton, QPoint(250, 180));
    Release(Qt::LeftButton, QPoint(250, 180));

    QCOMPARE(Scroll_Position(), scroll_position);
    QCOMPARE(d_view->Get_Item_Position(8), centre + QPointF(50, 30));
}

// The second row presses beside the 300 x 200 page, which stands in the middle of the view, so x =
// 320 is still visible. In the third row the page is larger than the view and the pointer goes up
// and left, which would raise the scroll position from 0 if the view panned.
void TestDisplayWidget::Test_Left_Click_On_Empty_Ground_Reports_No_Item_On_Release_data()
{
    QTest::addColumn<QSize>("page_size");
    QTest::addColumn<QPointF>("scene_point");
    QTest::addColumn<QPoint>("drag");
    QTest::newRow("on the picture") << QSize(300, 200) << QPointF(40, 150) << QPoint(0, 0);
    QTest::newRow("outside the page") << QSize(300, 200) << QPointF(320, 100) << QPoint(0, 0);
    QTest::newRow("a drag within the drag distance") << QSize(2000, 2000) << QPointF(200, 150) << QPoint(-2, -1);
}

void TestDisplayWidget::Test_Left_Click_On_Empty_Ground_Reports_No_Item_On_Release()
{
    QFETCH(QSize, page_size);
    QFETCH(QPointF, scene_point);
    QFETCH(QPoint, drag);
    d_view->Set_Background(Plain_Page(page_size));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint point = View_Point(scene_point);
    // A point outside the viewport would make the row meaningless, so that is checked first.
    QVERIFY(d_view->viewport()->rect().contains(point));

    Press(Qt::LeftButton, point);
    Move(Qt::LeftButton, point + drag / 2);
    Move(Qt::LeftButton, point + drag);
    // Until the release the press may still turn into a rubber band, so no click is reported yet.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(Scroll_Position(), QPoint(0, 0));
    Release(Qt::LeftButton, point + drag);

    QCOMPARE(clicks.count(), 1);
    // The id -1 stands for a click that met no marker.
    QCOMPARE(clicks.at(0).at(0).toInt(), -1);
    QCOMPARE(positions.count(), 0);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));
}

void TestDisplayWidget::Test_Right_Press_Reports_The_Scene_Point_And_Grabs_Nothing()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy right_clicks(d_view, &TDisplayWidget::Right_Mouse_Click);
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    // Marker 8 reaches from 132 to 169 in x, so 193 is on the page beside it.
    const QPoint point = View_Point(QPointF(193, 102));

    Press(Qt::RightButton, point);
    Move(Qt::RightButton, point + QPoint(20, 10));
    Release(Qt::RightButton, point + QPoint(20, 10));

    QCOMPARE(right_clicks.count(), 1);
    // The point of the press, not (213, 112) where the button was released.
    QCOMPARE(right_clicks.at(0).at(0).toPointF(), QPointF(193, 102));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(positions.count(), 0);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));
}

// The marker that a right click adds is under the pointer when the platform's
// context menu event arrives; it gets no menu.
void TestDisplayWidget::Test_Marker_Added_By_A_Right_Click_Opens_No_Menu()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    // The view as context object ends the connection with the view. The signal arrives during the
    // press, so the marker already stands under the pointer when the menu event follows.
    connect(d_view, &TDisplayWidget::Right_Mouse_Click, d_view, [this](const QPointF& point) {
        d_view->Create_Item(5, 5, QString(), Border_Ellipse);
        d_view->Set_Item_Position(5, point);
    });
    QSignalSpy menus(d_view, &TDisplayWidget::Item_Menu_Requested);
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);

    Right_Click_With_Menu_Event(View_Point(QPointF(100, 100)));
    QVERIFY(d_view->Contains_Item(5));
    QCOMPARE(menus.count(), 0);
    // Checked before the second right click, because a menu on a marker that is not selected
    // reports a click as well.
    QCOMPARE(clicks.count(), 0);

    // The same place again: now the marker was there before the press, so its menu opens.
    Right_Click_With_Menu_Event(View_Point(QPointF(100, 100)));
    QCOMPARE(menus.count(), 1);
}

// The context menu event that follows opens the marker's menu instead.
void TestDisplayWidget::Test_Right_Press_On_A_Marker_Adds_Nothing()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy right_clicks(d_view, &TDisplayWidget::Right_Mouse_Click);

    // A little beside the marker's centre but within its square. Press and Release send no menu
    // event, so the press is looked at by itself.
    Press(Qt::RightButton, View_Point(QPointF(153, 102)));
    Release(Qt::RightButton, View_Point(QPointF(153, 102)));

    QCOMPARE(right_clicks.count(), 0);
}

// The marker stays selected: the release after the second press is no click
// on empty ground. A double click beside the markers asks nothing.
void TestDisplayWidget::Test_Double_Click_On_A_Marker_Asks_To_Edit_It_And_Grabs_Only_On_The_First_Press()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    QSignalSpy edits(d_view, &TDisplayWidget::Item_Double_Clicked);
    const QPoint point = View_Point(QPointF(150, 100));

    Press(Qt::LeftButton, point);
    Release(Qt::LeftButton, point);
    // Selects the marker as a receiver of the click would, so the double click meets a selected
    // marker.
    d_view->Select_Items({8}, false);
    QTest::mouseDClick(d_view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // After the double click the left button is held without having grabbed the marker, so ten
    // pixels of movement must not shift it.
    Move(Qt::LeftButton, point + QPoint(10, 0));
    Release(Qt::LeftButton, point + QPoint(10, 0));

    // The one click comes from the first press. A release wrongly taken for a click on empty
    // ground would have added a second one, with id -1.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 8);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).toInt(), 8);
    QCOMPARE(positions.count(), 1);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));

    // Far from marker 8, so neither the clicks nor the double click here find a marker, and the
    // count of edits stays at one.
    const QPoint beside = View_Point(QPointF(250, 50));
    Press(Qt::LeftButton, beside);
    Release(Qt::LeftButton, beside);
    QTest::mouseDClick(d_view->viewport(), Qt::LeftButton, Qt::NoModifier, beside);
    Release(Qt::LeftButton, beside);
    QCOMPARE(edits.count(), 1);
}

// Nothing of the drag reaches the document, and the marker stays selected.
void TestDisplayWidget::Test_Escape_During_A_Drag_Puts_The_Marker_Back_And_Reports_Nothing()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint point = View_Point(QPointF(150, 100));

    Press(Qt::LeftButton, point);
    Move(Qt::LeftButton, point + QPoint(40, 20));
    // Makes sure that the drag had begun; otherwise there would be nothing for Escape to undo.
    QVERIFY(d_view->Get_Item_Position(8) != QPointF(150, 100));
    QTest::keyClick(d_view, Qt::Key_Escape);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));
    // The button is still down after Escape. The rest of the gesture must neither pick the marker
    // up again nor report on release.
    Move(Qt::LeftButton, point + QPoint(60, 30));
    Release(Qt::LeftButton, point + QPoint(60, 30));

    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));
    QCOMPARE(positions.count(), 0);
    // The single click is that of the press. The release after Escape is not reported as a click
    // on empty ground, which would clear the selection in a receiver that treats -1 so.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 8);
}

// The left button on empty ground draws a rubber band instead of panning.
void TestDisplayWidget::Test_Middle_Drag_Pans_The_View()
{
    d_view->Set_Background(Plain_Page(QSize(2000, 2000)));
    Add_Marker(8, QPointF(150, 100));
    Scroll_To(QPoint(500, 500));
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);

    Press(Qt::MiddleButton, QPoint(200, 150));
    Move(Qt::MiddleButton, QPoint(170, 130));
    Move(Qt::MiddleButton, QPoint(140, 110));
    Release(Qt::MiddleButton, QPoint(140, 110));
    // The page follows the pointer: 60 pixels left and 40 up over the two moves raise the scroll
    // position from (500, 500) to (560, 540).
    QCOMPARE(Scroll_Position(), QPoint(560, 540));

    // The same path with the left button leaves the scroll position alone. It is too long for a
    // click, so no click with id -1 comes on release either.
    Press(Qt::LeftButton, QPoint(200, 150));
    Move(Qt::LeftButton, QPoint(140, 110));
    Release(Qt::LeftButton, QPoint(140, 110));
    QCOMPARE(Scroll_Position(), QPoint(560, 540));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(150, 100));
}

// A marker counts as inside when its centre is. In the third row the band ends at x = 110 and
// marker 2 begins at 102, but its centre is at 120, so it is left out. Without Ctrl the band
// replaces the selection, even with nothing; with Ctrl it adds to it.
void TestDisplayWidget::Test_Rubber_Band_Selects_The_Markers_Inside_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<std::vector<int>>("drawn");
    QTest::newRow("around two of three") << QPointF(20, 20) << QPointF(130, 90) << false << std::vector<int>{1, 2};
    QTest::newRow("drawn up and to the left") << QPointF(130, 90) << QPointF(20, 20) << false << std::vector<int>{1, 2};
    QTest::newRow("over a marker's edge, not its centre")
        << QPointF(20, 20) << QPointF(110, 90) << false << std::vector<int>{1};
    QTest::newRow("around none") << QPointF(200, 20) << QPointF(280, 60) << false << std::vector<int>{};
    QTest::newRow("with Ctrl, added to the selected one")
        << QPointF(20, 20) << QPointF(70, 70) << true << std::vector<int>{1, 3};
    QTest::newRow("with Ctrl around none") << QPointF(200, 20) << QPointF(280, 60) << true << std::vector<int>{3};
}

void TestDisplayWidget::Test_Rubber_Band_Selects_The_Markers_Inside()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, ctrl);
    QFETCH(std::vector<int>, drawn);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(1, QPointF(50, 50));
    Add_Marker(2, QPointF(120, 50));
    Add_Marker(3, QPointF(250, 150));
    // Marker 3 is selected beforehand and lies outside every band, so its presence in the result
    // tells adding from replacing.
    d_view->Select_Items({3}, false);
    QSignalSpy selections(d_view, &TDisplayWidget::Selection_Drawn);
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;

    // Sent directly, since the helpers Press, Move and Release carry no keyboard modifiers.
    QTest::mousePress(d_view->viewport(), Qt::LeftButton, modifiers, View_Point(from));
    QMouseEvent move(QEvent::MouseMove, View_Point(to), d_view->viewport()->mapToGlobal(View_Point(to)), Qt::NoButton,
                     Qt::LeftButton, modifiers);
    QApplication::sendEvent(d_view->viewport(), &move);
    QTest::mouseRelease(d_view->viewport(), Qt::LeftButton, modifiers, View_Point(to));

    // One report on release with the complete new selection, not just the markers the band met; no
    // click is reported beside it.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.at(0).at(0).value<std::vector<int>>(), drawn);
    QCOMPARE(clicks.count(), 0);
}

// A null step stands for no request to move. Steps are in scene units with y growing downwards, so
// Up is -1; Shift makes a step ten units. The keypad flag, which some platforms set for ordinary
// arrow keys, must not matter, while Ctrl leaves the arrows to scrolling.
void TestDisplayWidget::Test_Keys_Act_On_Selected_Markers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPointF>("step");
    QTest::addColumn<bool>("delete_asked");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << true << QPointF(-1, 0) << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << true << QPointF(1, 0) << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << true << QPointF(0, -1) << false;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << true << QPointF(0, 10) << false;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << true << QPointF(-10, 0) << false;
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << true << QPointF(1, 0) << false;
    QTest::newRow("Ctrl+Left scrolls") << int(Qt::Key_Left) << int(Qt::ControlModifier) << true << QPointF() << false;
    QTest::newRow("Left, nothing selected") << int(Qt::Key_Left) << none << false << QPointF() << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << true << QPointF() << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << true << QPointF() << true;
    QTest::newRow("Delete, nothing selected") << int(Qt::Key_Delete) << none << false << QPointF() << false;
}

// The view only asks; the window moves and removes the markers.
void TestDisplayWidget::Test_Keys_Act_On_Selected_Markers()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, selected);
    QFETCH(QPointF, step);
    QFETCH(bool, delete_asked);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(1, QPointF(50, 50));
    if (selected)
        d_view->Select_Items({1}, false);
    QSignalSpy moves(d_view, &TDisplayWidget::Move_Requested);
    QSignalSpy deletions(d_view, &TDisplayWidget::Delete_Requested);

    QTest::keyClick(d_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // QPointF::isNull is true when both coordinates are zero, which is how the table marks the
    // rows without a move.
    QCOMPARE(moves.count(), step.isNull() ? 0 : 1);
    if (!step.isNull())
        QCOMPARE(moves.at(0).at(0).toPointF(), step);
    QCOMPARE(deletions.count(), delete_asked ? 1 : 0);
    // The marker has not moved, even where a move was asked for.
    QCOMPARE(d_view->Get_Item_Position(1), QPointF(50, 50));
}

// In the id columns -1 means that the signal is not expected at all, unlike the -1 that
// Item_Clicked carries for empty ground.
void TestDisplayWidget::Test_Context_Menu_Opens_Only_On_A_Marker_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("menu_id");
    QTest::addColumn<int>("clicked_id");
    QTest::newRow("marker not selected: selected alone first") << QPointF(52, 48) << 1 << 1;
    QTest::newRow("marker in the selection: the selection stays") << QPointF(120, 50) << 2 << -1;
    QTest::newRow("empty ground") << QPointF(200, 150) << -1 << -1;
}

void TestDisplayWidget::Test_Context_Menu_Opens_Only_On_A_Marker()
{
    QFETCH(QPointF, point);
    QFETCH(int, menu_id);
    QFETCH(int, clicked_id);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(1, QPointF(50, 50));
    Add_Marker(2, QPointF(120, 50));
    Add_Marker(3, QPointF(250, 50));
    // Marker 1 stays out of the selection and marker 2 is part of it, which gives the first two
    // rows their difference.
    d_view->Select_Items({2, 3}, false);
    QSignalSpy menus(d_view, &TDisplayWidget::Item_Menu_Requested);
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    const QPoint view_point = View_Point(point);

    Right_Click_With_Menu_Event(view_point);

    QCOMPARE(menus.count(), menu_id < 0 ? 0 : 1);
    if (menu_id >= 0) {
        QCOMPARE(menus.at(0).at(0).toInt(), menu_id);
        // The position is in screen coordinates, as a popup menu needs it.
        QCOMPARE(menus.at(0).at(1).toPoint(), d_view->viewport()->mapToGlobal(view_point));
    }
    // A menu on an unselected marker also reports a click on it, so that it can be selected first.
    // For a marker in the selection there is no click, as that could reduce the selection to one
    // marker.
    QCOMPARE(clicks.count(), clicked_id < 0 ? 0 : 1);
    if (clicked_id >= 0)
        QCOMPARE(clicks.at(0).at(0).toInt(), clicked_id);
}

void TestDisplayWidget::Test_Marker_Removed_While_Held_Is_Not_Reported_data()
{
    QTest::addColumn<bool>("clear_display");
    QTest::newRow("marker deleted") << false;
    QTest::newRow("display cleared") << true;
}

void TestDisplayWidget::Test_Marker_Removed_While_Held_Is_Not_Reported()
{
    QFETCH(bool, clear_display);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    Add_Marker(8, QPointF(150, 100));
    // The marker disappears while the view is still reporting the press on it, so after the signal
    // the view must not count on the marker being there.
    connect(d_view, &TDisplayWidget::Item_Clicked, d_view, [this, clear_display](const int id) {
        // A click on empty ground carries -1 and leaves nothing to remove.
        if (id < 0)
            return;
        if (clear_display)
            d_view->Clear_Display();
        else
            d_view->Delete_Item(id);
    });
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);
    const QPoint point = View_Point(QPointF(150, 100));

    Press(Qt::LeftButton, point);
    // The move and the release come when the held marker is gone: they must neither touch it nor
    // report a position for it.
    Move(Qt::LeftButton, point + QPoint(10, 0));
    Release(Qt::LeftButton, point + QPoint(10, 0));

    QCOMPARE(positions.count(), 0);
    QVERIFY(!d_view->Contains_Item(8));
}

// Switching the label kind redraws the markers already shown; the marker
// keeps its place and its item data.
void TestDisplayWidget::Test_Caption_Shows_The_Text_Beside_The_Numbered_Marker()
{
    // A marker without text shows its number, so its picture serves as the pattern for a numbered
    // marker with value 4.
    d_view->Create_Item(1, 4, QString(), Border_Square);
    const QImage numbered = Picture_Of(1);
    d_view->Create_Item(2, 4, QStringLiteral("Valve"), Border_Square);
    d_view->Set_Item_Position(2, QPointF(100, 100));
    // In the label kind the view starts with, the text stands in the marker itself, which has no
    // caption and looks different from the numbered one.
    QVERIFY(d_view->Get_Caption_Rect(2).isNull());
    QVERIFY(Picture_Of(2) != numbered);

    d_view->Set_Item_Label(TItemLabel::Number_And_Caption);

    // With captions the marker shows its number again and the text moves into the box beside it,
    // so the two pictures become equal.
    QCOMPARE(Picture_Of(2), numbered);
    const QRectF box = d_view->Get_Caption_Rect(2);
    QVERIFY(!box.isNull());
    // The marker's right side is about 18 from its centre at x = 100, so the box has to begin
    // there, neither far inside the marker nor apart from it.
    QVERIFY2(box.left() >= 100 + 14 && box.left() <= 100 + 19, qPrintable(QString::number(box.left())));
    QVERIFY(qAbs(box.center().y() - 100) <= 1);
    QCOMPARE(d_view->Get_Item_Position(2), QPointF(100, 100));
    QCOMPARE(Marker(2).text, QStringLiteral("Valve"));
    d_view->Create_Item(3, 5, QString(), Border_Square);
    // A marker without text gets no caption in this label kind either.
    QVERIFY(d_view->Get_Caption_Rect(3).isNull());

    d_view->Set_Item_Text(2, QStringLiteral("Crack in wall"));
    QVERIFY(d_view->Get_Caption_Rect(2).width() > box.width());
    d_view->Set_Item_Text(2, QString());
    QVERIFY(d_view->Get_Caption_Rect(2).isNull());

    // The text is put back first: without one the marker would show its number in both label
    // kinds, and the last comparison could not tell them apart.
    d_view->Set_Item_Text(2, QStringLiteral("Valve"));
    d_view->Set_Item_Label(TItemLabel::Number_Or_Text);
    QVERIFY(d_view->Get_Caption_Rect(2).isNull());
    QVERIFY(Picture_Of(2) != numbered);
}

void TestDisplayWidget::Test_Caption_Follows_Its_Marker_When_Dragged_And_Resized()
{
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    d_view->Set_Item_Label(TItemLabel::Number_And_Caption);
    d_view->Create_Item(6, 6, QStringLiteral("Valve"), Border_Ellipse);
    d_view->Set_Item_Position(6, QPointF(100, 100));
    // The distance of the caption from its marker's centre, which a drag must keep unchanged.
    const QPointF offset = d_view->Get_Caption_Rect(6).topLeft() - QPointF(100, 100);

    const QPoint start = View_Point(QPointF(100, 100));
    Press(Qt::LeftButton, start);
    Move(Qt::LeftButton, start + QPoint(40, 10));
    Release(Qt::LeftButton, start + QPoint(40, 10));
    QVERIFY(Is_Near(d_view->Get_Item_Position(6), QPointF(140, 110)));
    // The caption is compared with where the marker really is, not with where the pointer went, so
    // rounding in the drag does not matter.
    QCOMPARE(d_view->Get_Caption_Rect(6).topLeft(), d_view->Get_Item_Position(6) + offset);

    // Markers of 53 x 53: the caption moves out by the 16 pixels of width
    // and stays centred on the marker's height.
    d_view->Set_Label_Size(48);
    const QRectF box = d_view->Get_Caption_Rect(6);
    // The centre stays, so half of the 16 pixels of added width falls on the right side, and the
    // caption's left edge moves by 8.
    QCOMPARE(box.left(), d_view->Get_Item_Position(6).x() + offset.x() + 8);
    QVERIFY(qAbs(box.center().y() - d_view->Get_Item_Position(6).y()) <= 1);
}

// In both rows the press lands on the caption of marker 8; the result must be as if the caption
// were not there.
void TestDisplayWidget::Test_Press_On_A_Caption_Finds_What_Lies_Beneath_data()
{
    QTest::addColumn<bool>("marker_beneath");
    QTest::addColumn<int>("clicked_id");

    QTest::newRow("empty page beneath") << false << -1;
    QTest::newRow("another marker beneath") << true << 9;
}

// A caption must not widen its marker's hit area nor hide other markers.
void TestDisplayWidget::Test_Press_On_A_Caption_Finds_What_Lies_Beneath()
{
    QFETCH(bool, marker_beneath);
    QFETCH(int, clicked_id);
    d_view->Set_Background(Plain_Page(QSize(300, 200)));
    d_view->Set_Item_Label(TItemLabel::Number_And_Caption);
    // Made first, so that the caption of the marker made next lies above it.
    const QPointF under_caption(150, 100);
    if (marker_beneath)
        Add_Marker(9, under_caption);
    d_view->Create_Item(8, 8, QStringLiteral("A caption long enough to cover"), Border_Square);
    d_view->Set_Item_Position(8, QPointF(100, 100));
    // Marker 8 ends at x = 118 and marker 9 would begin at 132, so the two markers do not meet and
    // the point pressed is outside marker 8 itself.
    QVERIFY(d_view->Get_Item_Position(8).x() + 18 < under_caption.x() - 18);
    QSignalSpy clicks(d_view, &TDisplayWidget::Item_Clicked);
    QSignalSpy positions(d_view, &TDisplayWidget::Update_Item_Position);

    const QPoint start = View_Point(under_caption);
    Press(Qt::LeftButton, start);
    Release(Qt::LeftButton, start);

    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), clicked_id);
    // Marker 9 is picked up by the press and therefore reports its position on release. On the
    // empty page nothing is held and nothing is reported.
    QCOMPARE(positions.count(), marker_beneath ? 1 : 0);
    QCOMPARE(d_view->Get_Item_Position(8), QPointF(100, 100));
}

// Creates the QApplication that widgets and pixmaps need and runs the test slots. The generated
// file is included after it because a class with Q_OBJECT declared in a source file needs its
// meta-object code in the same translation unit.
QTEST_MAIN(TestDisplayWidget)
#include "tst_displaywidget.moc"
