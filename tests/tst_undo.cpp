// The undo history: every kind of step, undone, gives back the bytes the
// document writer produced before it and, redone, those after it, and the
// view and the panels show the document again; only changes to the document
// mark it modified, and undoing back to the saved state unmarks it.

#include <functional>
#include <map>
#include <utility>

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <QUndoStack>
#include <QtTest>

#include "displaywidget.h"
#include "documentcommands.h"
#include "importcommands.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "reindexdialog.h"
#include "reportheaderdialog.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"
#include "zoomcontrol.h"

// What the user does in one step, in the window and with the folder it may
// write files to.
using TUserStep = std::function<void(TPlotboard& window, const QString& folder)>;
// This makes the step a type that QVariant can hold, which a column of test data has to be. It
// stands outside any namespace, as the macro requires.
Q_DECLARE_METATYPE(TUserStep)

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each row of each test, so every step starts from
    // a new window with the document of Build_Document and leaves nothing behind for the next.
    void init();
    void cleanup();

    void Test_Step_Is_Undone_And_Redone_To_The_Same_Bytes_data();
    void Test_Step_Is_Undone_And_Redone_To_The_Same_Bytes();
    void Test_Only_Changes_Mark_The_Document_Modified_data();
    void Test_Only_Changes_Mark_The_Document_Modified();
    void Test_Undoing_Back_To_The_Saved_State_Leaves_Nothing_To_Save();
    void Test_New_And_Open_Start_An_Empty_History();
    void Test_Undo_Shows_The_Page_Of_The_Step();
    void Test_Undo_Of_A_Step_On_Several_Pages_Selects_The_Shown_Page_Items();
    void Test_Undo_Keys_Work_Outside_A_Text_Field_Being_Edited();

private:
    // The functions from here on are helpers: they are not slots, so Qt Test does not run them as
    // tests.
    void Build_Document();
    QByteArray Saved_Bytes();
    void Verify_Shown_As_The_Document();
    int Page_Id(int index) const;
    std::vector<int> Item_Ids(int page_id) const;
    // The static helpers take the window as an argument because the steps call them from lambdas
    // without a this. The steps are built in the _data functions, before init has made the window
    // they will run on.
    static void Select_Items(TPlotboard& window, const std::vector<int>& ids);
    static void Renumber(TPlotboard& window, const QString& first_value, const QString& scope);
    static void Remove_Selected_Items(TPlotboard& window);
    static std::vector<int> Item_Ids_Of_Shown_Page(const TPlotboard& window);
    static QAction* Menu_Action(const QMenu* menu, const QStringList& path);
    static std::map<int, std::pair<int, QPointF>> Markers(const TPlotboard& window);
};

namespace {

QImage Picture(int width, int height, QRgb color)
{
    // A new QImage of a given size has undefined pixels until it is filled.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Gives back the full path of the PNG it wrote, ready to be handed to an import. Pictures in the
// same folder need different names, as a second one of the same name replaces the first.
QString Picture_File(const QString& folder, const QString& name, QRgb color)
{
    const QString file_name = folder + QLatin1Char('/') + name;
    Picture(120, 80, color).save(file_name, "PNG");
    return file_name;
}

} // namespace

// Selects the shown page's items, as clicks in the item list would.
void TPlotboardTest::Select_Items(TPlotboard& window, const std::vector<int>& ids)
{
    window.d_session->Select_Items(ids);
}

// Answers the renumbering dialog as the user would.
void TPlotboardTest::Renumber(TPlotboard& window, const QString& first_value, const QString& scope)
{
    // The answer has to be in place before the action is triggered, since the dialog it opens is
    // modal and holds up the trigger until it is closed. The lambda copies the strings it needs.
    TModalScript script;
    script.Answer_Dialog<TReindexDialog>(
        [=](TReindexDialog* dialog) { Apply_Reindex_Dialog(dialog, first_value, QString(), scope); });
    window.d_action_reindex->trigger();
}

void TPlotboardTest::Remove_Selected_Items(TPlotboard& window)
{
    window.Remove_Item();
}

std::vector<int> TPlotboardTest::Item_Ids_Of_Shown_Page(const TPlotboard& window)
{
    // There must be a shown page. The ids come in the order of the document's items, the same
    // order that Item_Ids gives.
    std::vector<int> ids;
    for (const TDataItem& item : window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items)
        ids.push_back(item.id);
    return ids;
}

// The action reached through the menu's entries of these texts, or null.
QAction* TPlotboardTest::Menu_Action(const QMenu* menu, const QStringList& path)
{
    // The texts are compared whole, with their "&" marks. {"S&tatus", "Verified"} finds the entry
    // "S&tatus", then looks for {"Verified"} in the menu it opens. The path must hold at least one
    // text.
    for (QAction* action : menu->actions()) {
        if (action->text() != path.first())
            continue;
        if (path.size() == 1)
            return action;
        // The first entry with the right text decides: if it opens no menu, the result is null and
        // no later entry is tried.
        return action->menu() ? Menu_Action(action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

// The markers of the view: value and centre by item id.
std::map<int, std::pair<int, QPointF>> TPlotboardTest::Markers(const TPlotboard& window)
{
    // The map is ordered by id, so two sets of markers compare equal whatever order the view lists
    // them in.
    std::map<int, std::pair<int, QPointF>> markers;
    for (const int id : window.d_display_widget->Get_Item_Ids()) {
        // The optional is read without a check because the id has just come from the view's own
        // list.
        const std::optional<TViewMarker> marker = window.d_display_widget->Get_Item(id);
        markers[id] = {marker->value, marker->centre};
    }
    return markers;
}

void TPlotboardTest::init()
{
    // If the window or the folder cannot be made, QVERIFY leaves init here and no document is
    // built.
    QVERIFY(Make_Window_And_Folder());
    Build_Document();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// Two pages with pictures and items, the first one shown, and no history:
// the second page holds the values 1 and 2, the first 3, 4 and 5.
void TPlotboardTest::Build_Document()
{
    // The pictures are written into the test's own folder and brought in by two imports, which
    // gives two pages.
    TPlotboard& window = *d_window;
    window.d_import_commands->Import_Files(
        {Picture_File(d_folder->path(), QStringLiteral("one.png"), qRgb(200, 40, 40))}, true);
    window.d_import_commands->Import_Files(
        {Picture_File(d_folder->path(), QStringLiteral("two.png"), qRgb(40, 200, 40))}, false);
    const int first = Page_Id(0);
    // New items go to the shown page and take the next value, so the order here decides the
    // numbering: the second page is filled first and gets 1 and 2, then the first page gets 3, 4
    // and 5. The tests that renumber rely on these values.
    window.d_session->Show_Page(Page_Id(1));
    window.Add_Item(QPointF(10, 10));
    window.Add_Item(QPointF(30, 40));
    window.d_session->Show_Page(first);
    for (const QPointF& position : {QPointF(5, 5), QPointF(20, 25), QPointF(60, 50)})
        window.Add_Item(position);
    // The imports and added items are steps too. Without clearing them, the count of 1 expected
    // after a test's step would be wrong; Mark_Saved then makes the document built here the
    // unmodified state.
    window.d_session->History()->clear();
    window.d_session->Mark_Saved();
    // The tests take it for granted that the first page is the shown one and has three items, as
    // several steps use the items at index 0, 1 and 2.
    QCOMPARE(window.d_session->Shown_Page_Id(), first);
    QCOMPARE(int(Item_Ids(first).size()), 3);
}

QByteArray TPlotboardTest::Saved_Bytes()
{
    // Gives the document as the writer puts it in a file, or an empty array if it could not be
    // saved or read back. The same file is written over each time. The tests need this save to
    // leave the modified mark alone: they call it between a step and its undo and still expect the
    // mark to follow the history.
    const QString file_name = d_folder->filePath(QStringLiteral("saved.plotsheet"));
    if (!d_window->d_document_commands->Save_To(file_name).Is_Done())
        return QByteArray();
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int TPlotboardTest::Page_Id(int index) const
{
    // An index past the last page gives -1 instead of reading outside the list.
    return d_window->d_data.Get_Page_Ids().value(index, -1);
}

std::vector<int> TPlotboardTest::Item_Ids(int page_id) const
{
    std::vector<int> ids;
    // A page that is not in the document gives an empty list.
    if (const TPageItem* page = d_window->d_data.Get_Page(page_id)) {
        for (const TDataItem& item : page->data_items)
            ids.push_back(item.id);
    }
    return ids;
}

// The page list lists the document's pages under their names, the item list
// and the markers show the shown page's items, and the panels the settings
// and the next value.
void TPlotboardTest::Verify_Shown_As_The_Document()
{
    TPlotboard& window = *d_window;
    // The ids are compared as lists, so the pages' order has to agree as well, which matters after
    // a page has been moved.
    const QList<int> page_ids = window.d_data.Get_Page_Ids();
    QCOMPARE(window.d_page_widget->Get_Page_Ids(), page_ids);
    for (const int page_id : page_ids)
        QCOMPARE(window.d_page_widget->Get_Page_Name(page_id), window.d_data.Get_Page_Name(page_id));

    const QAbstractItemModel* entries = window.d_label_widget->findChild<QListView*>()->model();
    const TPageItem* page = window.d_data.Get_Page(window.d_session->Shown_Page_Id());
    // With both pages removed there is no shown page; the item list and the view must then be
    // empty too.
    const std::vector<TDataItem> items = page ? page->data_items : std::vector<TDataItem>();
    // The sizes are compared before the loop because its rows index the document's items. On a
    // mismatch QCOMPARE returns, and items[row] is not read past its end.
    QCOMPARE(entries->rowCount(), int(items.size()));
    std::map<int, std::pair<int, QPointF>> expected;
    for (int row = 0; row < entries->rowCount(); ++row) {
        const TDataItem& item = items[row];
        // The expected text is made with the format the list itself uses, so the check follows
        // value and text without fixing how an entry looks.
        QCOMPARE(entries->index(row, 0).data().toString(),
                 TLabelWidget::Make_Entry_Text(window.d_label_widget->Get_Entry_Format(), item.value, item.text));
        expected[item.id] = {item.value, item.position};
    }
    // The view must have exactly these markers: one too many or too few fails as well as a wrong
    // value or centre.
    QCOMPARE(Markers(window), expected);
    QCOMPARE(window.d_settings_widget->Get_Label_Size(), window.d_document.Get_Label_Size());
    QCOMPARE(window.d_settings_widget->Get_Color(), window.d_document.Get_Label_Color());
    QCOMPARE(window.d_document.Get_Next_Value(), window.d_document.Get_Next_Value());
}

void TPlotboardTest::Test_Step_Is_Undone_And_Redone_To_The_Same_Bytes_data()
{
    QTest::addColumn<TUserStep>("step");
    // The text is the one after the "&" that the undo action puts in front. It tells one item from
    // several, as in "Move Item" and "Move Items".
    QTest::addColumn<QString>("undo_text");

    // The lambda is wrapped in TUserStep because the data in a row must have exactly the type of
    // its column.
    QTest::newRow("add an item") << TUserStep([](TPlotboard& window, const QString&) {
        window.Add_Item(QPointF(90, 70));
    }) << "Undo Add Item";
    // The first and third of three items go, values 3 and 5, leaving 4 between them. Undo has to
    // put both back in their old places, as the saved bytes depend on the order.
    QTest::newRow("remove the selected items") << TUserStep([](TPlotboard& window, const QString&) {
        const TPageItem* page = window.d_data.Get_Page(window.d_session->Shown_Page_Id());
        Select_Items(window, {page->data_items[0].id, page->data_items[2].id});
        Remove_Selected_Items(window);
    }) << "Undo Remove 2 Items";
    // The view's signal is emitted by hand in place of a drag with the mouse, moving the item with
    // the value 4 from (20, 25) to (70, 15).
    QTest::newRow("drag an item") << TUserStep([](TPlotboard& window, const QString&) {
        const int id = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[1].id;
        emit window.d_display_widget->Update_Item_Position(id, QPointF(70, 15));
    }) << "Undo Move Item";
    // Three presses have to become one step, since the test expects a history of 1 after them; one
    // undo takes back all three.
    QTest::newRow("arrow keys on the selection") << TUserStep([](TPlotboard& window, const QString&) {
        const TPageItem* page = window.d_data.Get_Page(window.d_session->Shown_Page_Id());
        Select_Items(window, {page->data_items[0].id, page->data_items[1].id});
        for (int press = 0; press < 3; ++press)
            window.Move_Selected_Items(QPointF(10, 0));
    }) << "Undo Move Items";
    QTest::newRow("value typed") << TUserStep([](TPlotboard& window, const QString&) {
        const int id = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[1].id;
        Select_Items(window, {id});
        QLineEdit* value = Child_With_Tool_Tip<QLineEdit>(window.d_label_widget, QStringLiteral("Item Value"));
        // The old value is selected so that the typed digits replace it instead of being added to
        // it.
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("42"));
    }) << "Undo Change Item Value";
    QTest::newRow("text entered") << TUserStep([](TPlotboard& window, const QString&) {
        const int id = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[0].id;
        Select_Items(window, {id});
        QWidget* text = Child_With_Tool_Tip<QWidget>(window.d_label_widget, QStringLiteral("Item Text"));
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Valve"));
        // Return ends the entry. The five letters typed before it have to end up in one step.
        QTest::keyClick(text, Qt::Key_Return);
    }) << "Undo Change Item Text";
    QTest::newRow("outline of two items") << TUserStep([](TPlotboard& window, const QString&) {
        const TPageItem* page = window.d_data.Get_Page(window.d_session->Shown_Page_Id());
        Select_Items(window, {page->data_items[0].id, page->data_items[2].id});
        QComboBox* outline = Child_With_Tool_Tip<QComboBox>(window.d_label_widget, QStringLiteral("Border Type"));
        outline->setCurrentIndex(outline->findData(int(Border_Diamond)));
        // setCurrentIndex alone does not emit activated, which QComboBox keeps for a choice by the
        // user, so the signal is emitted here. Both selected items change in the one step.
        emit outline->activated(outline->currentIndex());
    }) << "Undo Change Item Outline";
    QTest::newRow("status of two items") << TUserStep([](TPlotboard& window, const QString&) {
        const TPageItem* page = window.d_data.Get_Page(window.d_session->Shown_Page_Id());
        Select_Items(window, {page->data_items[0].id, page->data_items[2].id});
        QComboBox* status = Child_With_Tool_Tip<QComboBox>(window.d_label_widget, QStringLiteral("Item Status"));
        // The status is found by its English text, so this step needs a window in English, as do
        // the undo texts in the rows.
        status->setCurrentIndex(status->findText(QStringLiteral("Done")));
        emit status->activated(status->currentIndex());
    }) << "Undo Change Item Status";
    QTest::newRow("status from the marker menu") << TUserStep([](TPlotboard& window, const QString&) {
        Select_Items(window, {window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[1].id});
        // The entry is triggered without opening the menu; the item it applies to is the one
        // selected just before.
        Menu_Action(window.d_item_menu, {QStringLiteral("S&tatus"), QStringLiteral("Verified")})->trigger();
    }) << "Undo Change Item Status";
    QTest::newRow("category of all items") << TUserStep([](TPlotboard& window, const QString&) {
        Select_Items(window, Item_Ids_Of_Shown_Page(window));
        QComboBox* category = Child_With_Tool_Tip<QComboBox>(window.d_label_widget, QStringLiteral("Item Category"));
        category->setEditText(QStringLiteral("Electrical"));
        // Setting the text from code does not emit editingFinished, which would come from Return
        // or from leaving the field, so it is emitted by hand. The category goes to the three
        // selected items in one step.
        emit category->lineEdit()->editingFinished();
    }) << "Undo Change Item Category";
    QTest::newRow("responsible of an item") << TUserStep([](TPlotboard& window, const QString&) {
        Select_Items(window, {window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[2].id});
        QComboBox* responsible =
            Child_With_Tool_Tip<QComboBox>(window.d_label_widget, QStringLiteral("Item Responsible"));
        responsible->setEditText(QStringLiteral("Site team"));
        emit responsible->lineEdit()->editingFinished();
    }) << "Undo Change Item Responsible";
    QTest::newRow("pointer added from the marker menu") << TUserStep([](TPlotboard& window, const QString&) {
        const int id = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[1].id;
        // The menu is opened for this item, as a click on its marker would, and hidden again so
        // that no popup is left open; its action is then triggered directly.
        window.Show_Item_Menu(id, QPoint());
        window.d_item_menu->hide();
        Menu_Action(window.d_item_menu, {QStringLiteral("Add &Pointer")})->trigger();
    }) << "Undo Add Pointer";
    QTest::newRow("pointer drawn from a marker") << TUserStep([](TPlotboard& window, const QString&) {
        const int id = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[0].id;
        // The item has no pointer yet, so the signal that reports a pointer's new end has to add
        // one, and the undo text says so.
        emit window.d_display_widget->Pointer_Moved(id, QPointF(100, 70));
    }) << "Undo Add Pointer";
    QTest::newRow("add a page") << TUserStep([](TPlotboard& window, const QString&) { window.Add_Page(); })
                                << "Undo Add Page";
    // This leaves the document without a page. Undo has to bring back both pages with their
    // pictures and items, and redo has to show an empty window again.
    QTest::newRow("remove both pages") << TUserStep([](TPlotboard& window, const QString&) {
        window.Remove_Pages(window.d_data.Get_Page_Ids());
    }) << "Undo Remove 2 Pages";
    QTest::newRow("rename a page by typing") << TUserStep([](TPlotboard& window, const QString&) {
        QLineEdit* name = Child_With_Tool_Tip<QLineEdit>(window.d_page_widget, QStringLiteral("Page Item Name"));
        name->selectAll();
        // No Return follows, so the name has to change as the keys come in, and the six keys have
        // to make a single step.
        QTest::keyClicks(name, QStringLiteral("Cellar"));
    }) << "Undo Rename Page";
    QTest::newRow("drag a page to the top") << TUserStep([](TPlotboard& window, const QString&) {
        // With two pages, moving the one at index 1 to index 0 swaps them.
        emit window.d_page_widget->Move_Requested(window.d_data.Get_Page_Ids().at(1), 0);
    }) << "Undo Move Page";
    QTest::newRow("import two pictures") << TUserStep([](TPlotboard& window, const QString& folder) {
        TModalScript script;
        // The files are chosen in the script before File_Import opens its dialog. Two pictures
        // imported together make one step.
        script.Choose_Files({Picture_File(folder, QStringLiteral("three.png"), qRgb(1, 2, 3)),
                             Picture_File(folder, QStringLiteral("four.png"), qRgb(4, 5, 6))});
        window.File_Import();
    }) << "Undo Import";
    // The five items on both pages are renumbered from 100 on in one step, so undo has to give 1
    // to 5 back on the pages they came from.
    QTest::newRow("renumber all pages") << TUserStep([](TPlotboard& window, const QString&) {
        Renumber(window, QStringLiteral("100"), QStringLiteral("All Pages, All Items"));
    }) << "Undo Renumber Items";
    QTest::newRow("label size dragged") << TUserStep([](TPlotboard& window, const QString&) {
        QSlider* size = window.d_settings_widget->findChild<QSlider*>();
        // The slider's three positions stand for one drag. Each changes the size, but together
        // they must be one step whose undo returns to the size before 40.
        for (const int value : {40, 48, 56})
            size->setSliderPosition(value);
    }) << "Undo Change Item Size";
    QTest::newRow("label colour") << TUserStep([](TPlotboard& window, const QString&) {
        emit window.d_settings_widget->Color_Changed(QColor(QStringLiteral("#123456")));
    }) << "Undo Change Item Colour";
    QTest::newRow("report header lines") << TUserStep([](TPlotboard& window, const QString& folder) {
        TModalScript script;
        // The header lines are entered in the dialog that the PDF export opens first; the file is
        // chosen in the next one. Both answers are queued in that order. The lines belong to the
        // document, so the export leaves a step when they change.
        script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) {
            dialog->Set_Header_1_Text(QStringLiteral("Survey"));
            dialog->Set_Header_2_Text(QStringLiteral("North wing"));
            dialog->accept();
        });
        script.Choose_File(folder + QStringLiteral("/report.pdf"));
        window.File_Export_Pdf();
    }) << "Undo Change Report Header";
}

void TPlotboardTest::Test_Step_Is_Undone_And_Redone_To_The_Same_Bytes()
{
    QFETCH(TUserStep, step);
    QFETCH(QString, undo_text);
    TPlotboard& window = *d_window;
    const QByteArray before = Saved_Bytes();
    QVERIFY(!before.isEmpty());

    step(window, d_folder->path());
    // Exactly one step: a step that failed to merge its parts would give more, and one that did
    // nothing would give 0.
    QCOMPARE(window.d_session->History()->count(), 1);
    QCOMPARE(window.d_action_undo->text(), QStringLiteral("&") + undo_text);
    QVERIFY(window.d_session->Is_Modified());
    const QByteArray after = Saved_Bytes();
    // If the step changed nothing in the saved file, the comparison after undo would hold without
    // proving that anything was undone.
    QVERIFY(after != before);

    window.d_action_undo->trigger();
    QCOMPARE(Saved_Bytes(), before);
    Verify_Shown_As_The_Document();
    // The history is back at the state that Build_Document marked as saved, so the mark goes
    // without a save by the user.
    QVERIFY(!window.d_session->Is_Modified());

    window.d_action_redo->trigger();
    // Redo is compared with the bytes taken right after the step, so ids, values and order have to
    // come back the same and not be given out anew.
    QCOMPARE(Saved_Bytes(), after);
    Verify_Shown_As_The_Document();
    QVERIFY(window.d_session->Is_Modified());
}

void TPlotboardTest::Test_Only_Changes_Mark_The_Document_Modified_data()
{
    QTest::addColumn<TUserStep>("step");
    QTest::addColumn<bool>("modified");

    QTest::newRow("a marker clicked and not moved") << TUserStep([](TPlotboard& window, const QString&) {
        // The item is copied, and the position sent back is its own, so this is a click that the
        // view reports as a move to the same place. It must not leave a step in the history.
        const TDataItem item = window.d_data.Get_Page(window.d_session->Shown_Page_Id())->data_items[1];
        emit window.d_display_widget->Item_Clicked(item.id);
        emit window.d_display_widget->Update_Item_Position(item.id, item.position);
    }) << false;
    QTest::newRow("another page shown") << TUserStep([](TPlotboard& window, const QString&) {
        window.d_session->Show_Page(window.d_data.Get_Page_Ids().at(1));
    }) << false;
    QTest::newRow("zoom changed") << TUserStep([](TPlotboard& window, const QString&) {
        window.d_zoom_control->findChild<QSlider*>()->setSliderPosition(40);
    }) << false;
    QTest::newRow("PNG export") << TUserStep([](TPlotboard& window, const QString& folder) {
        TModalScript script;
        script.Choose_File(folder);
        window.File_Export_Images();
        QVERIFY(!QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
    }) << false;
    QTest::newRow("PDF export with the same header") << TUserStep([](TPlotboard& window, const QString& folder) {
        TModalScript script;
        // The dialog is accepted as it opens. The header stays the same, so the export must not
        // add a step, unlike the row with new header lines in the test before.
        script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
        script.Choose_File(folder + QStringLiteral("/report.pdf"));
        window.File_Export_Pdf();
    }) << false;
    // The first page's items have the values 3, 4 and 5, so numbering from 3 gives them the same
    // values again. The next row numbers from 7, which changes all three.
    QTest::newRow("renumbering that changes no value") << TUserStep([](TPlotboard& window, const QString&) {
        Renumber(window, QStringLiteral("3"), QStringLiteral("Current Page, All Items"));
    }) << false;
    QTest::newRow("renumbering that changes values") << TUserStep([](TPlotboard& window, const QString&) {
        Renumber(window, QStringLiteral("7"), QStringLiteral("Current Page, All Items"));
    }) << true;
    QTest::newRow("an edit undone") << TUserStep([](TPlotboard& window, const QString&) {
        window.Add_Page();
        window.d_session->History()->undo();
    }) << false;
    // After redo the page is there again, so the document differs from the saved state once more.
    QTest::newRow("an edit undone and redone") << TUserStep([](TPlotboard& window, const QString&) {
        window.Add_Page();
        window.d_session->History()->undo();
        window.d_session->History()->redo();
    }) << true;
}

void TPlotboardTest::Test_Only_Changes_Mark_The_Document_Modified()
{
    QFETCH(TUserStep, step);
    QFETCH(bool, modified);
    const QByteArray before = Saved_Bytes();

    step(*d_window, d_folder->path());

    QCOMPARE(d_window->d_session->Is_Modified(), modified);
    // The session's mark and the history's clean state must agree, as the mark is expected to
    // follow undo and redo.
    QCOMPARE(d_window->d_session->History()->isClean(), !modified);
    if (!modified)
        QCOMPARE(Saved_Bytes(), before);
}

// Undo past the save marks the document modified again; closing then asks.
void TPlotboardTest::Test_Undoing_Back_To_The_Saved_State_Leaves_Nothing_To_Save()
{
    TPlotboard& window = *d_window;
    // This step comes before the save so that there is something to undo beyond the saved state at
    // the end.
    window.Add_Page();
    // With a name set, File_Save has a file to write to and need not ask for one.
    window.d_session->Set_File_Name(d_folder->filePath(QStringLiteral("kept.plotsheet")));
    window.File_Save();
    QVERIFY(!window.d_session->Is_Modified());

    window.Add_Item(QPointF(1, 1));
    QVERIFY(window.d_session->Is_Modified());
    window.d_action_undo->trigger();
    QVERIFY(!window.d_session->Is_Modified());
    // The script has no answers, so a question asked on closing would be counted as an unexpected
    // dialog.
    TModalScript script;
    QVERIFY(window.close());
    QCOMPARE(script.Unexpected_Dialogs(), 0);

    // The window object is still there after close. This undo takes back the page that is in the
    // saved file, so the document differs from the file again.
    window.d_action_undo->trigger();
    QVERIFY(window.d_session->Is_Modified());
}

void TPlotboardTest::Test_New_And_Open_Start_An_Empty_History()
{
    TPlotboard& window = *d_window;
    const QString file_name = d_folder->filePath(QStringLiteral("doc.plotsheet"));
    QVERIFY(window.d_document_commands->Save_To(file_name).Is_Done());
    window.Add_Page();
    QVERIFY(window.d_session->History()->canUndo());

    TModalScript script;
    // The added page makes the document modified, so File_Open asks about it before it lets a file
    // be chosen; the answers are queued in that order.
    script.Answer_Box(QMessageBox::Discard);
    script.Choose_File(file_name);
    window.File_Open();
    // Both answers must have been used: a step left over would mean that one of the dialogs did
    // not come.
    QCOMPARE(script.Remaining_Steps(), 0);
    QVERIFY(!window.d_session->History()->canUndo());
    QVERIFY(!window.d_session->Is_Modified());

    // The document just opened is unmodified, so it is changed again to make File_New ask.
    window.Add_Page();
    script.Answer_Box(QMessageBox::Discard);
    window.File_New();
    QCOMPARE(script.Remaining_Steps(), 0);
    QVERIFY(!window.d_session->History()->canUndo());
    QVERIFY(!window.d_action_undo->isEnabled());
    QVERIFY(!window.d_session->Is_Modified());
}

// A step on a page other than the shown one shows that page when undone, with
// the items it changed selected.
void TPlotboardTest::Test_Undo_Shows_The_Page_Of_The_Step()
{
    TPlotboard& window = *d_window;
    const int first = Page_Id(0);
    const std::vector<int> ids = Item_Ids(first);
    Select_Items(window, {ids[0], ids[2]});
    // The border of two items comes as one signal for each. One undo below has to take back both,
    // so the two changes must have merged into a single step.
    emit window.d_label_widget->Change_Item_Border(ids[0], Border_Square);
    emit window.d_label_widget->Change_Item_Border(ids[2], Border_Square);
    // The page is changed after the step, so that undo has to find its way back from the other
    // page.
    window.d_session->Show_Page(Page_Id(1));

    window.d_action_undo->trigger();

    QCOMPARE(window.d_session->Shown_Page_Id(), first);
    QCOMPARE(window.d_label_widget->Get_Selected_Item_Ids(), std::vector<int>({ids[0], ids[2]}));
    Verify_Shown_As_The_Document();
}

// A step that also changed the shown page stays on it and selects its items
// there, none of the other pages'.
void TPlotboardTest::Test_Undo_Of_A_Step_On_Several_Pages_Selects_The_Shown_Page_Items()
{
    TPlotboard& window = *d_window;
    const int second = Page_Id(1);
    window.d_session->Show_Page(second);
    Renumber(window, QStringLiteral("100"), QStringLiteral("All Pages, All Items"));
    // The selection is emptied first, so what is selected afterwards comes from the undo itself.
    Select_Items(window, {});

    window.d_action_undo->trigger();

    QCOMPARE(window.d_session->Shown_Page_Id(), second);
    // Renumbering changed both items on this page, so both are expected, in the document's order,
    // and none of the first page's three.
    QCOMPARE(window.d_label_widget->Get_Selected_Item_Ids(), Item_Ids(second));
    Verify_Shown_As_The_Document();
    Select_Items(window, {});
    window.d_action_redo->trigger();
    QCOMPARE(window.d_label_widget->Get_Selected_Item_Ids(), Item_Ids(second));
    Verify_Shown_As_The_Document();
}

// The keys reach the history from the view; a text field keeps them for its
// own typing.
void TPlotboardTest::Test_Undo_Keys_Work_Outside_A_Text_Field_Being_Edited()
{
    TPlotboard& window = *d_window;
    window.show();
    window.activateWindow();
    // Key events reach the window's shortcuts only while it is active, and a window manager may
    // take a while to make it so.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Add_Page();
    // The count is 3 here: two pages from Build_Document and the one just added.
    const int pages = window.d_data.Get_Page_Count();

    window.d_display_widget->setFocus();
    QTest::keyClick(window.d_display_widget, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.d_data.Get_Page_Count(), pages - 1);
    QTest::keyClick(window.d_display_widget, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window.d_data.Get_Page_Count(), pages);
    // Ctrl+Y has already redone the last step, so Ctrl+Shift+Z finds nothing to redo and the count
    // stays at 3. Taken as a plain Ctrl+Z, it would drop to 2.
    QTest::keyClick(window.d_display_widget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.d_data.Get_Page_Count(), pages);

    // The field for the display format is found by its content, as the settings panel may have
    // several line edits.
    QLineEdit* format = nullptr;
    for (QLineEdit* field : window.d_settings_widget->findChildren<QLineEdit*>())
        if (field->text() == window.d_settings_widget->Get_Item_Display_Format())
            format = field;
    QVERIFY(format);
    format->setFocus();
    QTest::keyClicks(format, QStringLiteral("x"));
    // The field has the focus, so Ctrl+Z takes back the typed "x" and leaves the history alone:
    // the page count stays at 3 and the "x" is gone.
    QTest::keyClick(format, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.d_data.Get_Page_Count(), pages);
    QVERIFY(!format->text().endsWith(QLatin1Char('x')));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_undo.moc"
