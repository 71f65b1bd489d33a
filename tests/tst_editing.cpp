/*
 * Drives a real plot board window through its editing work with markers and pages, and checks that
 * the session's model, the view's markers, the item list and the page panel agree afterwards. The
 * tests build their own window, put pages into its data by hand, act through synthesised mouse and
 * key events or by emitting the panels' signals, and then read the results back. Most tests call
 * Mark_Saved once the setup is done, so that the modified flag read at the end tells only of the
 * step under test. Pages are shown at 1:1 and scrolled to their top-left corner, which lets marker
 * positions be written as plain page pixels.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "displaywidget.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

QImage Page_Image(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size and a format starts with undefined pixels, so the fill is what
    // gives the page a definite picture.
    image.fill(Qt::darkCyan);
    return image;
}

// The picture of the pixmap item beneath the markers.
QImage Background_Of(TDisplayWidget* view)
{
    // Collected in a list and not returned at the first hit, so that a second background left in
    // the scene is noticed too.
    QList<QGraphicsPixmapItem*> backgrounds;
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
        if (auto* pixmap_item = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            if (pixmap_item->zValue() == 0)
                backgrounds << pixmap_item;
    // None or several such items give a null image. Its size is 0 x 0, so a comparison with a page
    // size fails instead of passing on whichever item came first.
    return backgrounds.size() == 1 ? backgrounds.first()->pixmap().toImage() : QImage();
}

// Counts what the view holds, not what the model holds. Tests set it beside Item_Count to see that
// the two have not drifted apart.
int Marker_Count(TDisplayWidget* view)
{
    return static_cast<int>(view->Get_Item_Ids().size());
}

// True also for a view without markers, whichever state is asked for, so a caller has to know that
// markers are present before the answer means much.
bool All_Markers_Selected(TDisplayWidget* view, bool selected)
{
    const std::vector<int> ids = view->Get_Item_Ids();
    return std::all_of(ids.begin(), ids.end(),
                       [view, selected](int id) { return view->Get_Item(id)->selected == selected; });
}

// Loaded as a pixmap and turned back into an image, the same way Background_Of gets its picture,
// so that the conversion itself brings no difference into a comparison.
QImage Default_Background()
{
    return QPixmap(QStringLiteral(":/images/background_default.png")).toImage();
}

// The scene point in the middle of the view's visible area.
QPointF Visible_Centre(TDisplayWidget* view)
{
    // The centre is a whole viewport pixel, so the scene point can be off the true middle by a
    // fraction; comparisons with it need a tolerance.
    return view->mapToScene(view->viewport()->rect().center());
}

} // namespace

// QtTest runs the private slots as tests, while the plain private methods are helpers it leaves
// alone. A slot whose name ends in _data fills the table for the test of the same name, which then
// runs once for each row. A new helper must therefore stay out of the slots section, or it would
// be taken for a test.
class TPlotboardTest : public QObject
{
    Q_OBJECT

private:
    int Add_Shown_Page(TPlotboard& window, const QImage& image) const;
    int Add_Item_At(TPlotboard& window, const QPointF& position) const;
    std::vector<int> Add_Items_At(TPlotboard& window, const std::vector<QPointF>& positions) const;
    QListView* Item_List(TPlotboard& window) const;
    void Choose_Entry(TPlotboard& window, int item_id) const;
    QStringList Entry_Texts(TPlotboard& window) const;
    std::vector<int> Item_Ids(TPlotboard& window) const;
    int Item_Count(TPlotboard& window) const;
    TDataItem Item(TPlotboard& window, int index) const;
    void Right_Click_At(TPlotboard& window, const QPointF& position) const;
    void Drag_Band(TPlotboard& window, const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers) const;

private slots:
    // QtTest calls this before each test function and again before each row of a data-driven one.
    void init();

    void Test_Plus_Adds_Item_With_Next_Value_And_Current_Outline();
    void Test_Right_Click_Adds_Item_At_Clicked_Point();
    void Test_Typed_Largest_Next_Value_Stays_In_The_Value_Field();
    void Test_Nothing_Is_Added_Without_A_Page_With_Background_data();
    void Test_Nothing_Is_Added_Without_A_Page_With_Background();
    void Test_Item_Edits_Reach_Model_And_Marker();
    void Test_Dragging_A_Marker_Stores_Its_Position();
    void Test_Escape_Ends_A_Drag_Where_It_Began_Without_A_Step();
    void Test_Double_Click_On_A_Marker_Puts_The_Cursor_In_Its_Text();
    void Test_Removing_Items_Asks_Nothing_And_Undo_Brings_Them_Back_data();
    void Test_Removing_Items_Asks_Nothing_And_Undo_Brings_Them_Back();
    void Test_Removing_With_Nothing_Selected_Asks_Nothing();
    void Test_Arrow_Keys_Move_The_Selected_Markers();
    void Test_Select_All_Selects_Every_Marker_Of_The_Page();
    void Test_Rubber_Band_Selects_In_List_And_Model();
    void Test_Marker_Menu_Instead_Of_A_New_Marker();
    void Test_Marker_Menu_Outline_And_Edit_Text();
    void Test_Selection_From_List_Recentres_View();
    void Test_Click_On_Marker_Selects_Its_Entry_Without_Recentring();
    void Test_Page_Switch_And_Back_Keeps_Items_And_Modified_Flag_data();
    void Test_Page_Switch_And_Back_Keeps_Items_And_Modified_Flag();
    void Test_Page_Without_Background_Disables_Item_Panel();
    void Test_Added_Page_Is_Listed_But_Not_Shown();
    void Test_Renaming_Or_Moving_A_Page_Marks_Modified();
    void Test_Removing_Pages_Asks_Nothing_And_Updates_Actions_data();
    void Test_Removing_Pages_Asks_Nothing_And_Updates_Actions();
    void Test_New_On_Modified_Document_Asks_data();
    void Test_New_On_Modified_Document_Asks();
    void Test_New_Entry_Format_Is_Applied_At_Once();
};

// A page with the image, listed and selected in the page panel as the user
// would select it, so that the window shows it. Its picture counts as shown
// before, so that the view keeps its zoom of 1:1 instead of fitting a page
// larger than the view: the tests place their markers in page pixels.
int TPlotboardTest::Add_Shown_Page(TPlotboard& window, const QImage& image) const
{
    // The page goes straight into the data, past the page panel's Add_Page signal, and the session
    // is expected to stay unmodified. The data comes first because it hands out the id that the
    // panel entry and the session then use.
    const int page_id = window.d_data.Add_Page(image);
    window.d_page_widget->Add_Page_Entry(page_id);
    window.d_session->Show_Page(page_id);
    TDisplayWidget* view = window.d_display_widget;
    // Zoom and scroll position are set after the page is shown, since they are to hold for this
    // page's scene. With zoom 1.0 a drag of 30 viewport pixels is 30 page pixels.
    view->Set_Zoom(1.0);
    // Both bars at their minimum put the page corner at the visible top-left, which decides where
    // the plus button's marker lands.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    return page_id;
}

// Adds an item by a right click at the scene point, with the context menu
// event that X11 sends after the press; returns its id.
int TPlotboardTest::Add_Item_At(TPlotboard& window, const QPointF& position) const
{
    // The ids are taken before and after the click, so that success is judged by the model and not
    // by the click having been sent.
    const std::vector<int> before = Item_Ids(window);
    Right_Click_At(window, position);
    const std::vector<int> after = Item_Ids(window);
    // The new id is taken from the end, which relies on the model appending new items. If the
    // click hits an existing marker, the menu opens and the count stays, so the result is -1; an
    // open menu alone gives -1 as well.
    return after.size() == before.size() + 1 && !window.d_item_menu->isVisible() ? after.back() : -1;
}

QListView* TPlotboardTest::Item_List(TPlotboard& window) const
{
    // Found by its type alone, so a second QListView inside the item panel could make this return
    // the wrong one.
    return window.d_label_widget->findChild<QListView*>();
}

// The entry of the item chosen in the list alone, as a click chooses it; no
// entry for an id no item has.
void TPlotboardTest::Choose_Entry(TPlotboard& window, int item_id) const
{
    // The entries carry their item id under Qt::UserRole, so the search goes by id and still works
    // when values or texts repeat.
    QListView* list = Item_List(window);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex entry = list->model()->index(row, 0);
        if (entry.data(Qt::UserRole).toInt() == item_id) {
            // ClearAndSelect drops the earlier selection in the same step, leaving this entry as
            // the only one selected.
            list->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // Reached when no row matches. Passing -1 is the tests' way to clear the selection through the
    // list itself.
    list->clearSelection();
}

QStringList TPlotboardTest::Entry_Texts(TPlotboard& window) const
{
    // Reads the display role, that is the text after the entry format has been applied, and not
    // the item's raw text.
    QStringList texts;
    const QAbstractItemModel* entries = Item_List(window)->model();
    for (int row = 0; row < entries->rowCount(); ++row)
        texts << entries->index(row, 0).data().toString();
    return texts;
}

// The shown page's item ids in model order.
std::vector<int> TPlotboardTest::Item_Ids(TPlotboard& window) const
{
    // Read from the session's shown page, so the ids change with the page and do not depend on
    // what the view or the list holds.
    std::vector<int> ids;
    for (const TDataItem& item : Shown_Page_Items(*window.d_session))
        ids.push_back(item.id);
    return ids;
}

int TPlotboardTest::Item_Count(TPlotboard& window) const
{
    return static_cast<int>(Shown_Page_Items(*window.d_session).size());
}

// The shown page's item at the index in model order.
TDataItem TPlotboardTest::Item(TPlotboard& window, int index) const
{
    // The caller gets a copy, a snapshot of the item at this moment. After an edit a test has to
    // call again to see the new state.
    return Shown_Page_Items(*window.d_session).at(static_cast<std::size_t>(index));
}

// Adds an item at each scene point on a shown page of 300 x 200; returns
// their ids.
std::vector<int> TPlotboardTest::Add_Items_At(TPlotboard& window, const std::vector<QPointF>& positions) const
{
    // The page is added here, so a second call in the same test would switch to a new page and
    // leave the earlier items behind.
    Add_Shown_Page(window, Page_Image(300, 200));
    std::vector<int> ids;
    // The points must lie far enough apart that no click hits a marker added before it. Such a
    // click would put -1 in the list, which this helper does not check.
    for (const QPointF& position : positions)
        ids.push_back(Add_Item_At(window, position));
    return ids;
}

// A right click at the scene point, as X11 reports it: the press, the
// context menu event, the release.
void TPlotboardTest::Right_Click_At(TPlotboard& window, const QPointF& position) const
{
    TDisplayWidget* view = window.d_display_widget;
    // Events carry whole viewport pixels, so a scene point between two pixels is rounded. At 1:1
    // the whole-numbered points used by the tests keep their value.
    const QPoint point = view->mapFromScene(position);
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, point);
    // QTest's press on a widget brings no context menu event with it, so the event is built here
    // and sent between press and release. It goes to the viewport, as that is the widget of a
    // scroll area that receives the mouse.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &event);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, point);
}

// A rubber band drawn with the left button between the scene points.
void TPlotboardTest::Drag_Band(TPlotboard& window, const QPointF& from, const QPointF& to,
                               Qt::KeyboardModifiers modifiers) const
{
    QWidget* viewport = window.d_display_widget->viewport();
    const QPoint start = window.d_display_widget->mapFromScene(from);
    const QPoint end = window.d_display_widget->mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, modifiers, start);
    // No button causes a move, hence NoButton, while the left button is given as still held.
    // Without that held button the move would be a mere hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, end);
}

void TPlotboardTest::init()
{
    // Runs before the test makes its window, so nothing an earlier case left in this directory
    // reaches the next one. A missing directory counts as success for removeRecursively, so a
    // first run needs no special case.
    QDir(QDir::home().absoluteFilePath(QStringLiteral(".plotboard"))).removeRecursively();
}

void TPlotboardTest::Test_Plus_Adds_Item_With_Next_Value_And_Current_Outline()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    QVERIFY(window->d_label_widget->isEnabled());
    // Checked before anything is added, so that the modified flag at the end can be put down to
    // the new item and not to the page.
    QVERIFY(!window->d_session->Is_Modified());
    // A value other than the initial 1 shows that the item takes the document's next value and not
    // a fixed one.
    window->d_document.Set_Next_Value(5);
    window->d_label_widget->Set_Border_Type(Border_Diamond);

    // The signal is emitted directly instead of clicking the button, so the test covers what the
    // window does in answer to it.
    emit window->d_label_widget->Add_Item();

    QCOMPARE(Item_Count(*window), 1);
    const TDataItem item = Item(*window, 0);
    QCOMPARE(item.value, 5);
    QVERIFY(item.text.isEmpty());
    QCOMPARE(item.border_type, int(Border_Diamond));
    // A new item is left unselected, in the session here and in the list below.
    QVERIFY(!window->d_session->Is_Selected(item.id));
    // The view's visible top-left is the page corner, so the marker sits there.
    QCOMPARE(item.position, QPointF(18, 18));
    QCOMPARE(window->d_display_widget->Get_Item_Position(item.id), item.position);
    // The item used up 5, so the next one is to get 6.
    QCOMPARE(window->d_document.Get_Next_Value(), 6);
    // The trailing blank belongs to the entry: the value and a space are there, and the empty text
    // follows them.
    QCOMPARE(Entry_Texts(*window), QStringList({QStringLiteral("Item[5] ")}));
    // Asks the selection model itself, so a selected entry would be noticed even if the session
    // knew nothing of it.
    QVERIFY(!Item_List(*window)->selectionModel()->hasSelection());
    QVERIFY(window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Right_Click_Adds_Item_At_Clicked_Point()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    window->d_document.Set_Next_Value(3);

    // The point goes to viewport pixels and back, which gives the exact scene point of a whole
    // pixel. The click is rounded the same way, so the position can be compared for equality.
    const QPointF point = window->d_display_widget->mapToScene(window->d_display_widget->mapFromScene(120, 80));
    const int id = Add_Item_At(*window, point);
    QVERIFY(id >= 0);

    const TDataItem item = Item(*window, 0);
    QCOMPARE(item.value, 3);
    // No outline was chosen in this test, so this is the one a fresh window starts with.
    QCOMPARE(item.border_type, int(Border_Ellipse));
    QCOMPARE(item.position, point);
    QCOMPARE(window->d_display_widget->Get_Item_Position(id), point);
    QCOMPARE(window->d_display_widget->Get_Item_Ids(), std::vector<int>{id});
    QCOMPARE(window->d_document.Get_Next_Value(), 4);
    QVERIFY(window->d_session->Is_Modified());
}

// The session keeps the largest value for further items; the field shows it
// still.
void TPlotboardTest::Test_Typed_Largest_Next_Value_Stays_In_The_Value_Field()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    QLineEdit* value_edit = Child_With_Tool_Tip<QLineEdit>(window->d_label_widget, QStringLiteral("Item Value"));
    QVERIFY(value_edit != nullptr);
    const int largest = std::numeric_limits<int>::max();
    // With the old value selected, the first digit typed replaces it; otherwise the digits would
    // be added to the number already there.
    value_edit->selectAll();
    QTest::keyClicks(value_edit, QString::number(largest));
    // The typed number counts at once, without Return or a change of focus.
    QCOMPARE(window->d_document.Get_Next_Value(), largest);

    emit window->d_label_widget->Add_Item();

    QCOMPARE(Item_Count(*window), 1);
    // Elsewhere the next value is one more than the value just used, but beyond the largest int
    // there is none: 2147483647 + 1 does not fit a 32-bit int. The item still gets the value, and
    // the count stays where it is.
    QCOMPARE(Item(*window, 0).value, largest);
    QCOMPARE(value_edit->text(), QString::number(largest));
}

void TPlotboardTest::Test_Nothing_Is_Added_Without_A_Page_With_Background_data()
{
    QTest::addColumn<bool>("with_page");
    QTest::newRow("no page shown") << false;
    QTest::newRow("shown page without background") << true;
}

void TPlotboardTest::Test_Nothing_Is_Added_Without_A_Page_With_Background()
{
    QFETCH(bool, with_page);
    auto window = Make_Shown_Window();
    // A null image makes a page that is listed and shown but has no background, which is the
    // second case.
    if (with_page)
        Add_Shown_Page(*window, QImage());
    // Clears the flag after the setup, so that it shows only whether one of the two refused
    // additions changed something.
    window->d_session->Mark_Saved();

    // Both ways of adding an item are tried in turn, the plus button's signal and the view's right
    // click signal, and neither may leave a trace.
    emit window->d_label_widget->Add_Item();
    emit window->d_display_widget->Right_Mouse_Click(QPointF(10, 10));

    QCOMPARE(Marker_Count(window->d_display_widget), 0);
    QVERIFY(Entry_Texts(*window).isEmpty());
    // A refused addition uses up no value, so the count still stands at 1.
    QCOMPARE(window->d_document.Get_Next_Value(), 1);
    QVERIFY(!window->d_session->Is_Modified());
    // The items are read from the shown page, so they are counted only in the row that has one.
    if (with_page)
        QCOMPARE(Item_Count(*window), 0);
}

void TPlotboardTest::Test_Item_Edits_Reach_Model_And_Marker()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int id = Add_Item_At(*window, QPointF(100, 100));
    const TDisplayWidget* view = window->d_display_widget;

    // Mark_Saved comes before each of the three edits. Called only once, the flag set by the first
    // edit would hide a later one that failed to set it.
    window->d_session->Mark_Saved();
    emit window->d_label_widget->Change_Item_Value(id, 42);
    QCOMPARE(Item(*window, 0).value, 42);
    // The same change is checked twice, in the model and in the view's marker, because an edit
    // could reach one and miss the other.
    QCOMPARE(view->Get_Item(id)->value, 42);
    QVERIFY(window->d_session->Is_Modified());

    window->d_session->Mark_Saved();
    emit window->d_label_widget->Change_Item_Text(id, QStringLiteral("Valve"));
    QCOMPARE(Item(*window, 0).text, QStringLiteral("Valve"));
    QCOMPARE(view->Get_Item(id)->text, QStringLiteral("Valve"));
    QVERIFY(window->d_session->Is_Modified());

    window->d_session->Mark_Saved();
    emit window->d_label_widget->Change_Item_Border(id, Border_Triangle);
    QCOMPARE(Item(*window, 0).border_type, int(Border_Triangle));
    QCOMPARE(view->Get_Item(id)->border_type, int(Border_Triangle));
    QVERIFY(window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Dragging_A_Marker_Stores_Its_Position()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int id = Add_Item_At(*window, QPointF(100, 100));
    window->d_session->Mark_Saved();

    QWidget* viewport = window->d_display_widget->viewport();
    // The press lands on the marker's own position, so the distance dragged is exactly the
    // distance the marker moves.
    const QPoint start = window->d_display_widget->mapFromScene(QPointF(100, 100));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // The move is built by hand with the left button held, as in Drag_Band. From (100, 100) it
    // goes 30 right and 20 down, and at 1:1 that ends at (130, 120).
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 20));

    // Model and marker are both checked, because a marker that only moved on screen would lose its
    // place when the page is shown again.
    QCOMPARE(Item(*window, 0).position, QPointF(130, 120));
    QCOMPARE(window->d_display_widget->Get_Item_Position(id), QPointF(130, 120));
    QVERIFY(window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Escape_Ends_A_Drag_Where_It_Began_Without_A_Step()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int id = Add_Item_At(*window, QPointF(100, 100));
    window->d_session->Mark_Saved();
    // Taken after the item was added, so that a step from the setup does not count as one made by
    // the drag.
    const int steps = window->d_session->History()->count();

    QWidget* viewport = window->d_display_widget->viewport();
    const QPoint start = window->d_display_widget->mapFromScene(QPointF(100, 100));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Sent to the view while the button is still down, after the marker has already been moved on
    // screen.
    QTest::keyClick(window->d_display_widget, Qt::Key_Escape);
    // The release comes 30 and 20 pixels away from the start. After Escape it must not store that
    // point, which is why the position is read only now.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 20));

    QCOMPARE(Item(*window, 0).position, QPointF(100, 100));
    QCOMPARE(window->d_display_widget->Get_Item_Position(id), QPointF(100, 100));
    QCOMPARE(window->d_session->History()->count(), steps);
    QVERIFY(!window->d_session->Is_Modified());
    // The press selected the marker, and giving up the drag does not take that back. Selection is
    // no edit, so the flag above stays clear.
    QVERIFY(window->d_session->Is_Selected(id));
}

// Typing then replaces the marker's text.
void TPlotboardTest::Test_Double_Click_On_A_Marker_Puts_The_Cursor_In_Its_Text()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    // A second marker that is not clicked, there to show that selection and text reach the right
    // item and not just the first one.
    Add_Item_At(*window, QPointF(50, 50));
    const int id = Add_Item_At(*window, QPointF(100, 100));
    // Starts with nothing selected, so that the selection checked below can only come from the
    // double click.
    window->d_session->Select_Items({});
    window->d_session->Mark_Saved();

    QWidget* viewport = window->d_display_widget->viewport();
    const QPoint point = window->d_display_widget->mapFromScene(QPointF(100, 100));
    // The click, the double click and the last release together give the order of events a real
    // double click has, so the marker also sees the single click that precedes it.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);

    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({id}));
    QVERIFY(window->d_session->Is_Selected(id));
    QWidget* text_edit = Child_With_Tool_Tip<QWidget>(window->d_label_widget, QStringLiteral("Item Text"));
    // Focus may arrive only after the event loop has run, so this keeps trying for a while instead
    // of looking once. Keys sent earlier could miss the field.
    QTRY_VERIFY(text_edit->hasFocus());
    QTest::keyClicks(text_edit, QStringLiteral("Gate"));
    QTest::keyClick(text_edit, Qt::Key_Return);
    // Index 1 is the marker added second, the one double-clicked.
    QCOMPARE(Item(*window, 1).text, QStringLiteral("Gate"));
    QVERIFY(!window->d_session->Is_Selected(Item(*window, 0).id));
}

void TPlotboardTest::Test_Removing_Items_Asks_Nothing_And_Undo_Brings_Them_Back_data()
{
    // The strings only choose a branch in the test below. A new row needs its own branch there, as
    // an unknown string would be taken for the Backspace key.
    QTest::addColumn<QString>("way");
    QTest::newRow("remove button") << "-";
    QTest::newRow("Delete key") << "Delete";
    QTest::newRow("Backspace key") << "Backspace";
    QTest::newRow("marker menu") << "menu";
    QTest::newRow("Delete key in the item list") << "list Delete";
}

void TPlotboardTest::Test_Removing_Items_Asks_Nothing_And_Undo_Brings_Them_Back()
{
    QFETCH(QString, way);
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int first = Add_Item_At(*window, QPointF(50, 50));
    const int second = Add_Item_At(*window, QPointF(100, 50));
    const int third = Add_Item_At(*window, QPointF(150, 50));
    QItemSelectionModel* selection = Item_List(*window)->selectionModel();
    // Select adds to the selection, so rows 0 and 2 end up selected together. The item between
    // them stays, which would catch a removal that goes by row number while the rows shift.
    selection->select(Item_List(*window)->model()->index(0, 0), QItemSelectionModel::Select);
    selection->select(Item_List(*window)->model()->index(2, 0), QItemSelectionModel::Select);
    // Marks the state with three items as the saved one, and undo is later expected to come back
    // to it.
    window->d_session->Mark_Saved();

    // In place before the removal, because a modal dialog would otherwise hold the test up inside
    // the call that opened it.
    TModalScript script;
    TDisplayWidget* view = window->d_display_widget;
    if (way == "-") {
        emit window->d_label_widget->Remove_Item();
    } else if (way == "menu") {
        // The third marker is already selected, so the right click opens its menu and keeps the
        // other one selected; the menu entry then removes both.
        Right_Click_At(*window, QPointF(150, 50));
        window->d_action_delete_items->trigger();
    } else if (way == "list Delete") {
        // The key goes to the list here and to the view in the branch below, as both are to answer
        // to Delete.
        QTest::keyClick(Item_List(*window), Qt::Key_Delete);
    } else {
        QTest::keyClick(view, way == "Delete" ? Qt::Key_Delete : Qt::Key_Backspace);
    }
    // Lets posted events run before the checks, including a dialog or an update that was only
    // queued.
    QCoreApplication::processEvents();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(Item_Count(*window), 1);
    QCOMPARE(Item(*window, 0).id, second);
    QVERIFY(!window->d_display_widget->Contains_Item(first));
    QVERIFY(!window->d_display_widget->Contains_Item(third));
    QCOMPARE(Item_List(*window)->model()->rowCount(), 1);
    QVERIFY(window->d_session->Is_Modified());
    // The message names the number removed, in the plural form for two, and takes the place of a
    // question by pointing to undo.
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Removed 2 items. Undo with Ctrl+Z"));

    window->d_action_undo->trigger();
    QCOMPARE(Item_Count(*window), 3);
    QCOMPARE(Marker_Count(window->d_display_widget), 3);
    // Undo leads back to the state marked as saved, so the document counts as unmodified again
    // instead of as changed twice.
    QVERIFY(!window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Removing_With_Nothing_Selected_Asks_Nothing()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    // A right click that adds a marker leaves it unselected, so nothing has to be deselected here.
    Add_Item_At(*window, QPointF(50, 50));
    window->d_session->Mark_Saved();

    TModalScript script;
    TBoxSeen box;
    // The answer is Yes on purpose: if a box did appear, it would be noted as shown and the item
    // would be at risk, so either check below could fail.
    script.Answer_Box(QMessageBox::Yes, &box);
    emit window->d_label_widget->Remove_Item();
    QCoreApplication::processEvents();

    QVERIFY(!box.shown);
    QCOMPARE(Item_Count(*window), 1);
    QVERIFY(!window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Arrow_Keys_Move_The_Selected_Markers()
{
    auto window = Make_Shown_Window();
    const std::vector<int> ids = Add_Items_At(*window, {QPointF(50, 50), QPointF(100, 50), QPointF(150, 50)});
    // The outer two are selected and the middle one is not, so the checks show both that a group
    // moves and that the rest stays.
    window->d_session->Select_Items({ids[0], ids[2]});
    window->d_session->Mark_Saved();
    TDisplayWidget* view = window->d_display_widget;

    // Three presses of Right add 1 each, so x goes from 50 to 53. Up with Shift moves by 10, so y
    // goes from 50 to 40.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);

    QCOMPARE(Item(*window, 0).position, QPointF(53, 40));
    QCOMPARE(Item(*window, 1).position, QPointF(100, 50));
    QCOMPARE(Item(*window, 2).position, QPointF(153, 40));
    QCOMPARE(view->Get_Item_Position(ids[0]), QPointF(53, 40));
    QCOMPARE(view->Get_Item_Position(ids[1]), QPointF(100, 50));
    QCOMPARE(view->Get_Item_Position(ids[2]), QPointF(153, 40));
    QVERIFY(window->d_session->Is_Modified());
}

// Select All is the window's Ctrl+A; in a text field Ctrl+A stays the
// field's own.
void TPlotboardTest::Test_Select_All_Selects_Every_Marker_Of_The_Page()
{
    auto window = Make_Shown_Window();
    // A widget gets the application's focus only in the active window, and the keys below go to
    // whatever QApplication::focusWidget returns.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Add_Shown_Page(*window, Page_Image(3000, 3000));
    // The page was added past the window's own handling, so the document actions are switched on
    // by hand before the shortcut is tried.
    window->Set_Document_Actions_Enabled(true);
    TDisplayWidget* view = window->d_display_widget;
    Add_Item_At(*window, QPointF(50, 50));
    Add_Item_At(*window, QPointF(100, 50));
    const int far_id = Add_Item_At(*window, QPointF(150, 50));
    // Moved far from the visible corner, so that a view which centred on a selected marker would
    // shift its scroll bars and be noticed below.
    view->Set_Item_Position(far_id, QPointF(2500, 2500));
    window->d_session->Mark_Saved();

    QLineEdit* text_edit = Child_With_Tool_Tip<QLineEdit>(window->d_label_widget, QStringLiteral("Item Value"));
    // Keys go to the focused widget, as the window system delivers them.
    text_edit->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
    // In the field the shortcut selects the text and no markers. This comes first, while no marker
    // is selected yet.
    QCOMPARE(text_edit->selectedText(), text_edit->text());
    QVERIFY(window->d_label_widget->Get_Selected_Item_Ids().empty());

    view->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);

    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids().size(), std::size_t(3));
    for (int index = 0; index < 3; ++index)
        QVERIFY(window->d_session->Is_Selected(Item(*window, index).id));
    QVERIFY(All_Markers_Selected(view, true));
    // The far marker is now selected, yet the view has not scrolled to it; selecting them together
    // does not recentre.
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QVERIFY(!window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Rubber_Band_Selects_In_List_And_Model()
{
    auto window = Make_Shown_Window();
    const std::vector<int> ids = Add_Items_At(*window, {QPointF(50, 50), QPointF(100, 50), QPointF(150, 150)});

    // The band from (20, 20) to (120, 80) covers the markers at (50, 50) and (100, 50) and leaves
    // out the one at (150, 150).
    Drag_Band(*window, QPointF(20, 20), QPointF(120, 80), Qt::NoModifier);
    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({ids[0], ids[1]}));
    QCOMPARE(window->d_session->Is_Selected(Item(*window, 2).id), false);

    // With Ctrl held the band adds to the selection. Without that the first two would be dropped
    // and only the third would remain.
    Drag_Band(*window, QPointF(130, 130), QPointF(170, 170), Qt::ControlModifier);
    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), ids);
    for (int index = 0; index < 3; ++index)
        QVERIFY(window->d_session->Is_Selected(Item(*window, index).id));
}

// A right click on a marker opens its menu and stacks no new marker on it;
// one beside it still adds a marker.
void TPlotboardTest::Test_Marker_Menu_Instead_Of_A_New_Marker()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int id = Add_Item_At(*window, QPointF(100, 100));

    // Two pixels off the centre in both directions, which is still on the marker.
    Right_Click_At(*window, QPointF(102, 98));

    QCOMPARE(Item_Count(*window), 1);
    // The helper has already returned while the menu is open, so the menu does not block its
    // caller.
    QVERIFY(window->d_item_menu->isVisible());
    QCOMPARE(window->d_menu_item_id, id);
    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({id}));
    QStringList entries;
    for (const QAction* action : window->d_item_menu->actions())
        entries << action->text();
    // The order matters as well as the texts: the outline submenu is fetched by its index 1 here
    // and in the next test.
    QCOMPARE(entries, QStringList({"&Edit Text", "&Outline", "S&tatus", "Add &Pointer", "&Remove Pointer", "&Delete"}));
    QStringList outlines;
    for (const QAction* action : window->d_item_menu->actions().at(1)->menu()->actions())
        outlines << action->text();
    QCOMPARE(outlines, QStringList({"No Border", "Ellipse", "Square", "House", "Diamond"}));
    // Add_Item_At reports -1 while the menu is visible, so it has to be closed before the next
    // click.
    window->d_item_menu->close();

    QVERIFY(Add_Item_At(*window, QPointF(200, 100)) >= 0);
}

void TPlotboardTest::Test_Marker_Menu_Outline_And_Edit_Text()
{
    auto window = Make_Shown_Window();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const std::vector<int> ids = Add_Items_At(*window, {QPointF(50, 50), QPointF(100, 50), QPointF(150, 50)});
    window->d_session->Select_Items({ids[0], ids[2]});
    window->d_session->Mark_Saved();

    // A right click on a marker that is already selected keeps the whole selection, so the outline
    // chosen next applies to both outer markers.
    Right_Click_At(*window, QPointF(150, 50));
    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({ids[0], ids[2]}));
    // Index 1 is the outline submenu and index 2 in it is Square, after No Border and Ellipse. A
    // changed menu order would have to be followed here.
    window->d_item_menu->actions().at(1)->menu()->actions().at(2)->trigger();
    window->d_item_menu->close();

    QCOMPARE(Item(*window, 0).border_type, int(Border_Square));
    QCOMPARE(Item(*window, 1).border_type, int(Border_Ellipse));
    QCOMPARE(Item(*window, 2).border_type, int(Border_Square));
    // The list keeps the outline under its own role, three past Qt::UserRole, and is to be updated
    // along with the model.
    QCOMPARE(Item_List(*window)->model()->index(0, 0).data(Qt::UserRole + 3).toInt(), int(Border_Square));
    QVERIFY(window->d_session->Is_Modified());

    // This marker is not part of the selection, so the right click drops the two others and
    // selects it alone.
    Right_Click_At(*window, QPointF(100, 50));
    window->d_action_edit_text->trigger();
    // Triggering an action from code does not close an open popup as a click on it would, and
    // while it is open the text field could not be used.
    window->d_item_menu->close();
    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({ids[1]}));
    QWidget* text_edit = Child_With_Tool_Tip<QWidget>(window->d_label_widget, QStringLiteral("Item Text"));
    QTRY_VERIFY(text_edit->hasFocus());
    QTest::keyClicks(text_edit, QStringLiteral("Valve"));
    QTest::keyClick(text_edit, Qt::Key_Return);
    QCOMPARE(Item(*window, 1).text, QStringLiteral("Valve"));
}

void TPlotboardTest::Test_Selection_From_List_Recentres_View()
{
    auto window = Make_Shown_Window();
    // The viewport has its final size only once the window is on screen, and the centre compared
    // below depends on that size.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Add_Shown_Page(*window, Page_Image(3000, 3000));
    TDisplayWidget* view = window->d_display_widget;
    const int far_id = Add_Item_At(*window, Visible_Centre(view));
    // The item is added where the click can reach it and only then moved away, as a click needs a
    // visible point.
    view->Set_Item_Position(far_id, QPointF(2500, 2500));
    window->d_session->Mark_Saved();

    Choose_Entry(*window, far_id);

    // The horizontal and vertical differences together must stay below 4. Scroll bars move in
    // whole pixels and the centre is rounded too, so an exact match cannot be asked for.
    QVERIFY((Visible_Centre(view) - QPointF(2500, 2500)).manhattanLength() < 4);
    QCOMPARE(window->d_session->Is_Selected(Item(*window, 0).id), true);
    QVERIFY(view->Get_Item(far_id)->selected);
    QVERIFY(!window->d_session->Is_Modified());

    // With tracking off the list still selects the marker but leaves the view.
    emit window->d_settings_widget->Track_Item_Option_Changed(false);
    // Back to the corner, so that any recentring by the second choice would show as a value other
    // than 0.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    // The entry is still selected from before. Clearing it first makes the next choice a real
    // change, without which the test could pass because nothing happened.
    Choose_Entry(*window, -1);
    Choose_Entry(*window, far_id);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(window->d_session->Is_Selected(Item(*window, 0).id), true);
}

void TPlotboardTest::Test_Click_On_Marker_Selects_Its_Entry_Without_Recentring()
{
    auto window = Make_Shown_Window();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Add_Shown_Page(*window, Page_Image(3000, 3000));
    TDisplayWidget* view = window->d_display_widget;
    // Scrolled into the page, with the clicked marker near the visible
    // top-left corner, where centring on it would scroll the view.
    view->horizontalScrollBar()->setValue(1000);
    view->verticalScrollBar()->setValue(1000);
    const QPointF clicked_point = view->mapToScene(QPoint(60, 50));
    const int other_id = Add_Item_At(*window, view->mapToScene(QPoint(120, 120)));
    const int clicked_id = Add_Item_At(*window, clicked_point);
    // The other marker is selected beforehand, so the click has to replace a selection and not
    // merely make one.
    Choose_Entry(*window, other_id);
    window->d_session->Mark_Saved();
    // Read after Choose_Entry, since a choice from the list may itself scroll the view.
    const int horizontal = view->horizontalScrollBar()->value();
    const int vertical = view->verticalScrollBar()->value();

    // Worked out again from the scene point, because the view may have scrolled since the marker
    // was placed and the old pixel (60, 50) may no longer lie on it.
    const QPoint point = view->mapFromScene(clicked_point);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);

    QCOMPARE(window->d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({clicked_id}));
    QCOMPARE(view->horizontalScrollBar()->value(), horizontal);
    QCOMPARE(view->verticalScrollBar()->value(), vertical);
    for (int index = 0; index < Item_Count(*window); ++index) {
        const TDataItem item = Item(*window, index);
        QCOMPARE(window->d_session->Is_Selected(item.id), item.id == clicked_id);
    }
    // The clicked marker was added second, hence index 1. A press and release without a move
    // between them must not shift it.
    QCOMPARE(Item(*window, 1).position, clicked_point);
}

void TPlotboardTest::Test_Page_Switch_And_Back_Keeps_Items_And_Modified_Flag_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("unmodified") << false;
    QTest::newRow("modified") << true;
}

void TPlotboardTest::Test_Page_Switch_And_Back_Keeps_Items_And_Modified_Flag()
{
    QFETCH(bool, modified);
    auto window = Make_Shown_Window();
    const int first_page = Add_Shown_Page(*window, Page_Image(300, 200));
    const int first = Add_Item_At(*window, QPointF(50, 60));
    const int second = Add_Item_At(*window, QPointF(150, 70));
    emit window->d_label_widget->Change_Item_Text(second, QStringLiteral("Pump"));
    // Leaves a marker selected on the first page, so that the empty selection after coming back is
    // a result and not merely the starting state.
    Choose_Entry(*window, first);
    const int second_page = Add_Shown_Page(*window, Page_Image(200, 100));
    QCOMPARE(Marker_Count(window->d_display_widget), 0);
    // The two pages differ in size, so the size alone tells which page's background the view
    // holds.
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(200, 100));
    // Sets the flag to the row's value after the setup, which has itself changed the document and
    // would otherwise leave it modified in both rows.
    if (modified)
        window->d_session->Mark_Modified();
    else
        window->d_session->Mark_Saved();

    window->d_session->Show_Page(first_page);
    QCOMPARE(window->d_session->Is_Modified(), modified);
    // A second round trip, so that the items have to survive being put back as well as being left.
    window->d_session->Show_Page(second_page);
    window->d_session->Show_Page(first_page);

    QCOMPARE(window->d_session->Is_Modified(), modified);
    QCOMPARE(window->d_session->Shown_Page_Id(), first_page);
    QCOMPARE(Item_Ids(*window), std::vector<int>({first, second}));
    QCOMPARE(window->d_display_widget->Get_Item_Position(first), QPointF(50, 60));
    QCOMPARE(window->d_display_widget->Get_Item_Position(second), QPointF(150, 70));
    QCOMPARE(Item(*window, 1).position, QPointF(150, 70));
    // The values 1 and 2 come from the count, and only the second item was given a text.
    QCOMPARE(Entry_Texts(*window), QStringList({QStringLiteral("Item[1] "), QStringLiteral("Item[2] Pump")}));
    QVERIFY(window->d_label_widget->Get_Selected_Item_Ids().empty());
    // Meaningful only because two markers are known to be on the page; with none this check would
    // pass as well.
    QVERIFY(All_Markers_Selected(window->d_display_widget, false));
    QCOMPARE(Background_Of(window->d_display_widget).size(), QSize(300, 200));
    QVERIFY(window->d_label_widget->isEnabled());
}

void TPlotboardTest::Test_Page_Without_Background_Disables_Item_Panel()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    QVERIFY(window->d_label_widget->isEnabled());
    Add_Shown_Page(*window, QImage());
    QVERIFY(!window->d_label_widget->isEnabled());
    // The page has no picture of its own, so the view falls back to the default one instead of
    // keeping the previous page's.
    QCOMPARE(Background_Of(window->d_display_widget), Default_Background());
}

void TPlotboardTest::Test_Added_Page_Is_Listed_But_Not_Shown()
{
    auto window = Make_Shown_Window();
    const int shown = Add_Shown_Page(*window, Page_Image(300, 200));
    window->d_session->Mark_Saved();

    emit window->d_page_widget->Add_Page();

    QCOMPARE(window->d_data.Get_Page_Count(), 2);
    // The first page got id 1, so the new one gets 2 and stands after it in the list.
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({shown, 2}));
    QCOMPARE(window->d_page_widget->Get_Page_Name(2), QStringLiteral("Page 2"));
    // The new page is listed without being switched to, so the user's view stays where it was.
    QCOMPARE(window->d_session->Shown_Page_Id(), shown);
    QVERIFY(window->d_session->Is_Modified());
}

// Names and order are saved with the document; changing them is work that a
// close must offer to save.
void TPlotboardTest::Test_Renaming_Or_Moving_A_Page_Marks_Modified()
{
    auto window = Make_Shown_Window();
    const int first_page = Add_Shown_Page(*window, Page_Image(300, 200));
    Add_Shown_Page(*window, Page_Image(200, 100));
    window->d_session->Mark_Saved();

    QLineEdit* name_edit = Child_With_Tool_Tip<QLineEdit>(window->d_page_widget, QStringLiteral("Page Item Name"));
    // A single typed character is enough; the flag does not wait for Return or for the field to
    // lose focus.
    QTest::keyClick(name_edit, 'x');
    QVERIFY(window->d_session->Is_Modified());

    window->d_session->Mark_Saved();
    // Shows the first page again, because it is the one to be moved and the last page in the list
    // could not go further down. The check below makes sure that showing a page leaves the flag
    // alone.
    window->d_session->Show_Page(first_page);
    QVERIFY(!window->d_session->Is_Modified());
    QTest::mouseClick(Child_With_Tool_Tip<QToolButton>(window->d_page_widget, QStringLiteral("Move Down")),
                      Qt::LeftButton);
    // The order goes from 1, 2 to 2, 1 while the page shown stays the same, so moving changes the
    // place and not the choice.
    QCOMPARE(window->d_page_widget->Get_Page_Ids(), QList<int>({2, 1}));
    QCOMPARE(window->d_session->Shown_Page_Id(), first_page);
    QVERIFY(window->d_session->Is_Modified());
}

void TPlotboardTest::Test_Removing_Pages_Asks_Nothing_And_Updates_Actions_data()
{
    QTest::addColumn<bool>("remove_all");
    QTest::addColumn<int>("pages_left");
    QTest::addColumn<QString>("message");
    // The messages are given in full because the noun follows the number: 2 pages, but 1 page.
    QTest::newRow("every page") << true << 0 << "Removed 2 pages. Undo with Ctrl+Z";
    QTest::newRow("some pages") << false << 1 << "Removed 1 page. Undo with Ctrl+Z";
}

void TPlotboardTest::Test_Removing_Pages_Asks_Nothing_And_Updates_Actions()
{
    QFETCH(bool, remove_all);
    QFETCH(int, pages_left);
    QFETCH(QString, message);
    auto window = Make_Shown_Window();
    const int first_page = Add_Shown_Page(*window, Page_Image(300, 200));
    Add_Item_At(*window, QPointF(50, 50));
    // Added last, so it is the page shown, and both rows remove it. The item lies on the first
    // page.
    const int second_page = Add_Shown_Page(*window, Page_Image(300, 200));
    // Switched on by hand before the removal, so that the row which leaves no page shows the
    // actions being turned off.
    window->Set_Document_Actions_Enabled(true);
    window->d_session->Mark_Saved();

    TModalScript script;
    const QList<int> removed = remove_all ? QList<int>({first_page, second_page}) : QList<int>({second_page});
    emit window->d_page_widget->Remove_Pages(removed);
    QCoreApplication::processEvents();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(window->statusBar()->currentMessage(), message);
    QCOMPARE(window->d_data.Get_Page_Count(), pages_left);
    QCOMPARE(window->d_page_widget->Get_Page_Ids().size(), pages_left);
    QVERIFY(window->d_session->Is_Modified());
    // Saving, exporting and reindexing need at least one page, so they stay enabled with one left
    // and are disabled with none.
    for (QAction* action :
         {window->d_action_save, window->d_action_export_images, window->d_action_export_pdf, window->d_action_reindex})
        QCOMPARE(action->isEnabled(), pages_left > 0);
    // When only the shown page is removed, the first one remains with its item, yet no marker is
    // shown. The window therefore does not move on to a remaining page by itself.
    QCOMPARE(Marker_Count(window->d_display_widget), 0);
    QVERIFY(Entry_Texts(*window).isEmpty());
    QCOMPARE(Background_Of(window->d_display_widget), Default_Background());
}

void TPlotboardTest::Test_New_On_Modified_Document_Asks_data()
{
    QTest::addColumn<int>("answer");
    // The buttons travel as int, a type the test table knows already, and are turned back into a
    // button in the test.
    QTest::newRow("discard") << int(QMessageBox::Discard);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

void TPlotboardTest::Test_New_On_Modified_Document_Asks()
{
    QFETCH(int, answer);
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    Add_Item_At(*window, QPointF(50, 50));
    window->Set_Document_Actions_Enabled(true);
    window->d_session->Set_File_Name(QStringLiteral("/tmp/report.plotsheet"));
    QVERIFY(window->d_session->Is_Modified());

    TModalScript script;
    TBoxSeen box;
    // The answer has to be ready before the action is triggered, since the box opens inside that
    // call.
    script.Answer_Box(QMessageBox::StandardButton(answer), &box);
    window->d_action_new->trigger();

    QVERIFY(box.shown);
    // The message holds the file name without its directory. The angle brackets are the ends of
    // the surrounding markup, so the sentence must fill its element exactly.
    QVERIFY(box.text.contains(QStringLiteral(">Save changes to \"report.plotsheet\" before closing?<")));
    QCOMPARE(box.default_button, QMessageBox::Save);
    // Cancel must leave the page, the marker, the file name, the flag and the save action as they
    // were. The return keeps this row out of the checks for an emptied document.
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(window->d_data.Get_Page_Count(), 1);
        QCOMPARE(Marker_Count(window->d_display_widget), 1);
        QCOMPARE(window->d_session->File_Name(), QStringLiteral("/tmp/report.plotsheet"));
        QVERIFY(window->d_session->Is_Modified());
        QVERIFY(window->d_action_save->isEnabled());
        return;
    }
    // From here on the answer was Discard, and the data, both panels, the view and the session
    // have to be back at an empty document.
    QCOMPARE(window->d_data.Get_Page_Count(), 0);
    QVERIFY(window->d_page_widget->Get_Page_Ids().isEmpty());
    QVERIFY(Entry_Texts(*window).isEmpty());
    QCOMPARE(Marker_Count(window->d_display_widget), 0);
    QCOMPARE(Background_Of(window->d_display_widget), Default_Background());
    QVERIFY(window->d_session->File_Name().isEmpty());
    QVERIFY(!window->d_session->Is_Modified());
    for (QAction* action :
         {window->d_action_save, window->d_action_export_images, window->d_action_export_pdf, window->d_action_reindex})
        QVERIFY(!action->isEnabled());
    // Page ids start again at 1.
    QCOMPARE(window->d_data.Add_Page(), 1);
}

void TPlotboardTest::Test_New_Entry_Format_Is_Applied_At_Once()
{
    auto window = Make_Shown_Window();
    Add_Shown_Page(*window, Page_Image(300, 200));
    const int id = Add_Item_At(*window, QPointF(50, 50));
    // Only the first item gets a text, so the entries show the format both with and without one.
    emit window->d_label_widget->Change_Item_Text(id, QStringLiteral("Gate"));
    Add_Item_At(*window, QPointF(100, 50));
    window->d_session->Mark_Saved();

    emit window->d_settings_widget->Item_Display_Format_Changed(QStringLiteral("No. %1: %2"));

    QCOMPARE(window->d_label_widget->Get_Entry_Format(), QStringLiteral("No. %1: %2"));
    // Entries already in the list are rewritten, with the value in place of %1 and the text in
    // place of %2: value 1 and Gate give "No. 1: Gate", and an empty text leaves the blank at the
    // end.
    QCOMPARE(Entry_Texts(*window), QStringList({QStringLiteral("No. 1: Gate"), QStringLiteral("No. 2: ")}));
    QCOMPARE(Marker_Count(window->d_display_widget), 2);
    // The format changes how entries look and not the document, so there is nothing new to save.
    QVERIFY(!window->d_session->Is_Modified());
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_editing.moc"
