/*
 * Builds the main window and joins its parts. The constructor makes the actions first, then the
 * menus and bars that hold them, the docks and the central view, and last the connections, because
 * each stage uses objects of the stages before it. After that the window mostly passes signals on:
 * a panel or action reports what the user did, and a slot, a command object or the session carries
 * it out. The window keeps the state that belongs to no single panel, such as which actions are
 * enabled, the title and the stored settings.
 */
#include <initializer_list>

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "copypositionaction.h"
#include "displaywidget.h"
#include "documentcommands.h"
#include "documentview.h"
#include "exportcommands.h"
#include "importcommands.h"
#include "itemcountlabel.h"
#include "itemfieldseditor.h"
#include "labelwidget.h"
#include "markerlookcontrols.h"
#include "markerpointer.h"
#include "pagewidget.h"
#include "picturecaption.h"
#include "plotboard.h"
#include "recentmenu.h"
#include "renumbercommand.h"
#include "settingswidget.h"
#include "shownpicture.h"
#include "windowsettings.h"
#include "zoomcontrol.h"

namespace {

// Undo and Redo change their state and text with every step. Qt 5.15's tool
// bar lays itself out anew on every change to one of its actions, which
// cost more than undoing a one-marker step; a button of fixed size that
// follows the action changes nothing around it.
void Add_Tool_Button(QToolBar* tool_bar, QAction* action)
{
    auto* button = new QToolButton(tool_bar);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, so a text field being edited
    // keeps it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(tool_bar->iconSize());
    button->setToolButtonStyle(tool_bar->toolButtonStyle());
    // The size hint depends on the icon size and the button style, so the size is fixed only after
    // both are set. From then on a longer action text, such as one naming the step to undo, cannot
    // widen the button.
    button->setFixedSize(button->sizeHint());
    tool_bar->addWidget(button);
}

// The object name that ties two build steps together: Create_Menus_And_Tool_Bar gives it to the
// View menu, and Create_Docks finds the menu by it.
const QString view_menu_name = QStringLiteral("view_menu");

// Empty texts mean that the property is left alone. QAction then makes a tool tip from the
// action's own text, so "&Quit" without a tip still shows "Quit". The parent owns the action.
QAction* Make_Action(QObject* parent, const QString& icon, const QString& text, const QString& tool_tip,
                     const QString& whats_this)
{
    QAction* action = icon.isEmpty() ? new QAction(text, parent) : new QAction(QIcon(icon), text, parent);
    if (!tool_tip.isEmpty())
        action->setToolTip(tool_tip);
    if (!whats_this.isEmpty())
        action->setWhatsThis(whats_this);
    return action;
}

// The platform's keys for the standard key, or the fallback where the
// platform gives none (Save As has none on Windows and offscreen).
QList<QKeySequence> Keys_Or(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // Only an empty list brings in the fallback; where the platform gives several keys, all of
    // them are kept and the fallback is not added.
    return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

} // namespace

// d_document is taken from d_session and d_data from d_document. C++ initialises members in the
// order the class declares them, whatever order stands here, so the class must declare the three
// in this order too.
TPlotboard::TPlotboard(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      d_messages(this),
      d_session(new TDocumentSession(this)),
      d_document(d_session->Document()),
      d_data(d_document.Data())
{
    // The default size comes before Restore_Geometry, since a resize after it would overwrite the
    // size it had set.
    resize(TSettings::default_window_size);
    setIconSize(QSize(32, 32));
    TWindowSettings::Restore_Geometry(*this, d_settings);
    Create_Actions();
    Create_History();
    // The menus and the tool bar take the action members as they are at this moment, d_action_undo
    // and d_action_redo included, so all of them must be set before this call.
    Create_Menus_And_Tool_Bar();
    Create_Status_Bar();
    Show_Title();

    // The order of the next steps is fixed by what they use. The item menu takes its outline menu
    // from d_label_widget, which the docks make; the picture details need d_page_widget from the
    // docks and d_shown_picture from the central widget; the connections need all the panels.
    Create_Docks();
    Create_Central_Widget();
    Create_Item_Menu();
    Create_Picture_Details();
    Make_Connections();
    // Comes after Make_Connections, which creates the d_document_view handed over here. It also
    // means that a signal a panel sends while Apply runs already finds its receiver.
    d_window_settings = std::make_unique<TWindowSettings>(*this, d_settings,
                                                          TWindowParts{d_label_dock, d_settings_dock, d_page_dock,
                                                                       d_label_widget, d_settings_widget,
                                                                       d_display_widget, d_document_view, &d_document});
    d_window_settings->Apply();
    setAcceptDrops(true);
}

// Qt 5 deletes the panels only in ~QWidget, when this class is gone
// already; a focused editor still reports the end of its editing then,
// which must no longer reach this window.
TPlotboard::~TPlotboard()
{
    // disconnect(this) ends every connection from the panel to this window, whichever signal it
    // belongs to, so a connection added later needs no entry here, but a new panel does. The
    // list's type is spelled out because the panels are of different classes and braces alone
    // would give no common type.
    for (QObject* panel :
         std::initializer_list<QObject*>{d_label_widget, d_settings_widget, d_page_widget, d_display_widget})
        panel->disconnect(this);
}

// One row an action: its icon, text, tool tip, What's This text and keys,
// and whether it waits for the document's first page. A focused text field
// takes the paste keys for its own paste first.
void TPlotboard::Create_Actions()
{
    using TKeys = QList<QKeySequence>;
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    // The fields are filled by position, so a new field or a changed order means changing every
    // row. The action is a pointer to a member rather than an action, which lets a row say where
    // its action is to be stored before that action exists.
    struct TRow
    {
        QAction* TPlotboard::*action;
        QString icon, text, tool_tip, whats_this;
        TKeys keys;
        bool needs_pages;
    };
    // needs_pages sets the starting state only. Set_Document_Actions_Enabled switches the same
    // eight actions afterwards, so a row that gets true here must be named there too, or its
    // action would stay disabled. Zoom In adds Ctrl+= to the platform's keys, which spares the
    // Shift key on keyboards where plus shares a key with the equals sign.
    const TRow rows[] = {
        {&TPlotboard::d_action_new, ":/menu/file_new.png", tr("&New"), tr("New"), "", keys(QKeySequence::New), false},
        {&TPlotboard::d_action_open, ":/menu/file_open.png", tr("&Open ..."), tr("Open"), "", keys(QKeySequence::Open),
         false},
        {&TPlotboard::d_action_save, ":/menu/file_save.png", tr("&Save"), tr("Save"), "", keys(QKeySequence::Save),
         true},
        {&TPlotboard::d_action_save_as, "", tr("Save &As ..."), tr("Save As"), "",
         Keys_Or(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), false},
        {&TPlotboard::d_action_import, ":/menu/file_import.png", tr("&Import ..."), tr("Import"),
         tr("Import background image for plotboard."), TKeys{QKeySequence(Qt::CTRL | Qt::Key_I)}, false},
        {&TPlotboard::d_action_export_images, ":/menu/file_export_image.png", tr("&Export Images ..."),
         tr("Export Images"), tr("Export plotboard page images."),
         TKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)}, true},
        {&TPlotboard::d_action_export_pdf, ":/menu/file_export_pdf.png", tr("Export &PDF ..."), tr("Export PDF"),
         tr("Export plotboard pages as PDF."), TKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, true},
        {&TPlotboard::d_action_export_item_list, "", tr("Export Item &List ..."), tr("Export Item List"),
         tr("Export the items of all pages as a CSV file."), TKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
         true},
        {&TPlotboard::d_action_report_settings, "", tr("Report Settin&gs ..."), tr("Report Settings"),
         tr("Set the report's logo, footer, page numbers and cover page."), TKeys(), false},
        {&TPlotboard::d_action_print_preview, "", tr("Print Pre&view ..."), tr("Print Preview"),
         tr("Show the report's pages as they will be printed."), TKeys(), true},
        {&TPlotboard::d_action_print, "", tr("Prin&t ..."), tr("Print"), tr("Print the report."),
         keys(QKeySequence::Print), true},
        {&TPlotboard::d_action_quit, "", tr("&Quit"), "", "", keys(QKeySequence::Quit), false},
        {&TPlotboard::d_action_reindex, "", tr("Reindex &Items ..."), "", "", TKeys{QKeySequence(Qt::CTRL | Qt::Key_R)},
         true},
        {&TPlotboard::d_action_select_all, "", tr("Select &All Items"), "", "", keys(QKeySequence::SelectAll), true},
        {&TPlotboard::d_action_find_items, "", tr("&Find Items"), "", "", keys(QKeySequence::Find), false},
        {&TPlotboard::d_action_zoom_in, "", tr("Zoom &In"), "", "",
         keys(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal), false},
        {&TPlotboard::d_action_zoom_out, "", tr("Zoom &Out"), "", "", keys(QKeySequence::ZoomOut), false},
        {&TPlotboard::d_action_fit_to_window, "", tr("&Fit to Window"), "", "",
         TKeys{QKeySequence(Qt::CTRL | Qt::Key_0)}, false},
        {&TPlotboard::d_action_actual_size, "", tr("&Actual Size"), "", "", TKeys{QKeySequence(Qt::CTRL | Qt::Key_1)},
         false},
        {&TPlotboard::d_action_about, "", tr("&About ..."), "", "", TKeys(), false},
        {&TPlotboard::d_action_paste_image, "", tr("Paste Image as &Page"), "", "", keys(QKeySequence::Paste), false},
    };
    for (const TRow& row : rows) {
        QAction* action = Make_Action(this, row.icon, row.text, row.tool_tip, row.whats_this);
        // An empty list, as for About, leaves the action without a shortcut.
        action->setShortcuts(row.keys);
        action->setEnabled(!row.needs_pages);
        // Stores the action in the member the row names: for the first row this reads as
        // d_action_new = action.
        this->*row.action = action;
    }
}

// The menus and the tool bar hold the same QAction objects, so enabling an action, or changing its
// text, is seen in both places without further code.
void TPlotboard::Create_Menus_And_Tool_Bar()
{
    QMenuBar* menu_bar = new QMenuBar(this);
    setMenuBar(menu_bar);

    QMenu* file_menu = menu_bar->addMenu(tr("&File"));
    file_menu->addAction(d_action_new);
    file_menu->addSeparator();
    file_menu->addAction(d_action_open);
    // Stays empty here and is kept in a member, because Make_Connections hands it to the
    // TRecentMenu.
    d_recent_menu = file_menu->addMenu(tr("Open &Recent"));
    file_menu->addAction(d_action_save);
    file_menu->addAction(d_action_save_as);
    file_menu->addSeparator();
    file_menu->addAction(d_action_import);
    file_menu->addAction(d_action_export_images);
    file_menu->addAction(d_action_export_pdf);
    file_menu->addAction(d_action_export_item_list);
    file_menu->addSeparator();
    file_menu->addAction(d_action_report_settings);
    file_menu->addAction(d_action_print_preview);
    file_menu->addAction(d_action_print);
    file_menu->addSeparator();
    file_menu->addAction(d_action_quit);

    QMenu* edit_menu = menu_bar->addMenu(tr("&Edit"));
    edit_menu->addAction(d_action_undo);
    edit_menu->addAction(d_action_redo);
    edit_menu->addSeparator();
    edit_menu->addAction(d_action_paste_image);
    edit_menu->addAction(d_action_select_all);
    edit_menu->addAction(d_action_find_items);
    edit_menu->addSeparator();
    edit_menu->addAction(d_action_reindex);

    // The zoom commands, then the docks' toggle actions as the docks are made.
    QMenu* view_menu = menu_bar->addMenu(tr("&View"));
    view_menu->setObjectName(view_menu_name);
    view_menu->addAction(d_action_zoom_in);
    view_menu->addAction(d_action_zoom_out);
    view_menu->addAction(d_action_fit_to_window);
    view_menu->addAction(d_action_actual_size);
    // Create_Docks appends the toggle actions after this separator, so an action added to the View
    // menu below this line would stand among them.
    view_menu->addSeparator();

    QMenu* help_menu = menu_bar->addMenu(tr("&Help"));
    help_menu->addAction(d_action_about);

    QToolBar* tool_bar = new QToolBar(this);
    addToolBar(Qt::TopToolBarArea, tool_bar);
    tool_bar->addAction(d_action_new);
    tool_bar->addSeparator();
    tool_bar->addAction(d_action_open);
    tool_bar->addAction(d_action_save);
    tool_bar->addSeparator();
    Add_Tool_Button(tool_bar, d_action_undo);
    Add_Tool_Button(tool_bar, d_action_redo);
    tool_bar->addSeparator();
    tool_bar->addAction(d_action_import);
    tool_bar->addAction(d_action_export_images);
    tool_bar->addAction(d_action_export_pdf);
}

void TPlotboard::Create_Status_Bar()
{
    auto* status_bar = new QStatusBar(this);
    setStatusBar(status_bar);
    // A permanent widget sits at the right end and is not covered by the status bar's passing
    // messages; the stretch of 0 gives it no more than its own width. Its signals are connected in
    // Make_Connections.
    d_zoom_control = new TZoomControl(status_bar);
    status_bar->addPermanentWidget(d_zoom_control, 0);
}

// The View menu names the dock with a key of its own, which the title shows
// without.
QDockWidget* TPlotboard::Create_Dock(const QString& title, const QString& menu_text, Qt::DockWidgetArea area,
                                     QWidget* panel, QMenu* view_menu)
{
    QDockWidget* dock = new QDockWidget(title, this);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                      | QDockWidget::DockWidgetFloatable);
    // A dock can be dragged to the left or right side or float, but not to the top or bottom.
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock->setWidget(panel);
    addDockWidget(area, dock);
    // Qt makes this action with the dock and keeps its check mark in step with the dock's
    // visibility. Its text would be the plain title, so "Item List" is replaced by "Item Lis&t" to
    // give the menu entry its key.
    dock->toggleViewAction()->setText(menu_text);
    view_menu->addAction(dock->toggleViewAction());
    return dock;
}

void TPlotboard::Create_Docks()
{
    // Found by name, so the menu bar must have been built before. The View menu then lists the
    // docks in the order of the Create_Dock calls: Item List, Pages, Settings.
    QMenu* view_menu = menuBar()->findChild<QMenu*>(view_menu_name);
    Q_ASSERT_X(view_menu != nullptr, "TPlotboard::Create_Docks", "view_menu != nullptr");

    // The window is the panels' first parent. Putting a panel into its dock or scroll area makes
    // that its parent, so the panels are deleted along with those and never by hand.
    d_label_widget = new TLabelWidget(this);
    d_settings_widget = new TSettingsWidget(this);
    d_page_widget = new TPageWidget(this);

    // The right area shows Pages above Settings because Pages is added first.
    d_label_dock = Create_Dock(tr("Item List"), tr("Item Lis&t"), Qt::LeftDockWidgetArea, d_label_widget, view_menu);
    d_page_dock = Create_Dock(tr("Pages"), tr("&Pages"), Qt::RightDockWidgetArea, d_page_widget, view_menu);
    // The settings hold more rows than a small screen has room for below the
    // pages; they scroll rather than make the window taller than the screen.
    QScrollArea* settings_area = new QScrollArea(this);
    // Lets the panel take the full width of the area; otherwise it would keep its own size when
    // the dock is made wider.
    settings_area->setWidgetResizable(true);
    settings_area->setFrameShape(QFrame::NoFrame);
    settings_area->setWidget(d_settings_widget);
    settings_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar, anything wider than the area would be out of reach. The
    // minimum therefore leaves room for the panel and the vertical scroll bar beside it: a panel
    // of 240 pixels and a bar of 16 give 256.
    settings_area->setMinimumWidth(d_settings_widget->minimumSizeHint().width()
                                   + settings_area->verticalScrollBar()->sizeHint().width());
    // The dock holds the scroll area and not the settings panel itself, so the panel is reached
    // through d_settings_widget and not through the dock's widget().
    d_settings_dock = Create_Dock(tr("Settings"), tr("&Settings"), Qt::RightDockWidgetArea, settings_area, view_menu);
}

void TPlotboard::Create_Central_Widget()
{
    QWidget* central = new QWidget(this);
    QVBoxLayout* layout = new QVBoxLayout(central);
    // The view reaches the window's left, top and right edges; only the bottom margin of the style
    // is kept, below the last text line.
    layout->setContentsMargins(0, 0, 0, layout->contentsMargins().bottom());

    d_display_widget = new TDisplayWidget(central);
    d_display_widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d_display_widget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view's scene takes every drag that enters it and then refuses the
    // drop, as no marker takes one; without drops of its own the view leaves
    // dropped files to the window.
    d_display_widget->setAcceptDrops(false);
    // The viewport is a widget of its own that covers the view and has its own flag, so clearing
    // the view's flag alone would not be enough.
    d_display_widget->viewport()->setAcceptDrops(false);
    layout->addWidget(d_display_widget);

    // The photo's caption has a line of its own, one line tall also when
    // it is empty, so that the view keeps its size from page to page; a
    // caption longer than the view is wide is cut off rather than making
    // the window wider.
    d_shown_picture = new TShownPicture(*d_session, this);
    auto* caption = new TPictureCaption(*d_shown_picture, central);
    caption->setFont(QFont(QStringLiteral("Helvetica"), 8));
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Measured from the caption's font, so it must follow setFont above.
    caption->setFixedHeight(caption->fontMetrics().height());
    layout->addWidget(caption);

    QLabel* attribution = new QLabel(tr("Plotboard - annotated picture reports"), central);
    QFont font(QStringLiteral("Helvetica"), 8);
    font.setItalic(true);
    attribution->setFont(font);
    attribution->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(attribution);

    setCentralWidget(central);
}

// Opened by a right click on a marker; the outlines and the removal apply to
// all selected markers, as the item panel applies them.
void TPlotboard::Create_Item_Menu()
{
    // The menu is built once and used again for each marker. The entries kept in members are
    // connected in Make_Connections, while the outline and status menus bring their own handling.
    d_item_menu = new QMenu(this);
    d_action_edit_text = d_item_menu->addAction(tr("&Edit Text"));
    QMenu* outline_menu = d_label_widget->Create_Outline_Menu(d_item_menu);
    outline_menu->setTitle(tr("&Outline"));
    d_item_menu->addMenu(outline_menu);
    // The selection is read when a status is chosen, not when the menu is made, so the menu needs
    // no update as the selection changes.
    QMenu* status_menu = TItemFieldsEditor::Create_Status_Menu(d_item_menu, [this](TItemStatus status) {
        d_session->Set_Items_Status(d_session->Selected_Item_Ids(), status);
    });
    status_menu->setTitle(tr("S&tatus"));
    d_item_menu->addMenu(status_menu);
    d_action_add_pointer = d_item_menu->addAction(tr("Add &Pointer"));
    d_action_remove_pointer = d_item_menu->addAction(tr("&Remove Pointer"));
    d_action_delete_items = d_item_menu->addAction(tr("&Delete"));
}

void TPlotboard::Create_Picture_Details()
{
    // The page is looked up each time a tip is asked for, so the tips follow the document without
    // being refreshed. An id that no longer has a page gives an empty text.
    d_page_widget->Set_Tool_Tips([this](int page_id) {
        const TPageItem* page = d_data.Get_Page(page_id);
        return page ? page->picture_info.Details() : QString();
    });
    // Takes the shown picture by reference, so Create_Central_Widget, which makes it, must have
    // run.
    d_page_widget->Add_Page_Action(new TCopyPositionAction(*d_shown_picture, this));
}

void TPlotboard::Make_Connections()
{
    d_document_view =
        new TDocumentView(*d_session, *d_display_widget, *d_label_widget, *d_page_widget, *d_settings_widget, this);
    // Made before the document commands, which take it by reference.
    d_recent = new TRecentMenu(d_recent_menu, d_settings, this);
    d_document_commands = new TDocumentCommands(this, *d_session, d_settings, d_messages, *d_recent, this);
    d_export_commands =
        new TExportCommands(this, *d_session, d_settings, d_messages, *d_settings_widget, *d_label_widget, this);
    d_import_commands = new TImportCommands(this, *d_session, d_settings, d_messages, this);
    d_renumber_command = new TRenumberCommand(this, *d_session, d_messages, this);
    // Index 0 puts the count to the left of the zoom control, which Create_Status_Bar added
    // earlier.
    statusBar()->insertPermanentWidget(0, new TItemCountLabel(*d_session, *d_label_widget, statusBar()));
    connect(d_action_new, &QAction::triggered, this, &TPlotboard::File_New);
    connect(d_action_open, &QAction::triggered, this, &TPlotboard::File_Open);
    connect(d_action_save, &QAction::triggered, this, &TPlotboard::File_Save);
    connect(d_action_save_as, &QAction::triggered, this, &TPlotboard::File_SaveAs);
    connect(d_action_import, &QAction::triggered, this, &TPlotboard::File_Import);
    connect(d_action_export_images, &QAction::triggered, this, &TPlotboard::File_Export_Images);
    connect(d_action_export_pdf, &QAction::triggered, this, &TPlotboard::File_Export_Pdf);
    connect(d_action_export_item_list, &QAction::triggered, this, &TPlotboard::File_Export_Item_List);
    connect(d_action_print, &QAction::triggered, this, &TPlotboard::File_Print);
    connect(d_action_report_settings, &QAction::triggered, this, &TPlotboard::File_Report_Settings);
    connect(d_action_print_preview, &QAction::triggered, this, &TPlotboard::File_Print_Preview);
    connect(d_action_reindex, &QAction::triggered, this, &TPlotboard::Edit_Reindex);
    connect(d_action_select_all, &QAction::triggered, this, &TPlotboard::Edit_Select_All);
    connect(d_action_find_items, &QAction::triggered, this, [this]() {
        // A closed dock is opened first, because a hidden search field cannot take the keyboard
        // focus.
        d_label_dock->show();
        d_label_widget->Focus_Search();
    });
    connect(d_action_edit_text, &QAction::triggered, this, &TPlotboard::Edit_Item_Text);
    connect(d_action_delete_items, &QAction::triggered, this, &TPlotboard::Remove_Item);
    connect(d_action_add_pointer, &QAction::triggered, this, [this]() {
        // Only the label size is taken from the document; the other parts of the style keep their
        // defaults. Default_Pointer works from the marker's centre and this style. The new pointer
        // belongs to the one item of d_menu_item_id, looked up on the shown page, and not to the
        // whole selection.
        TMarkerStyle style;
        style.label_size = d_document.Get_Label_Size();
        const QPointF centre = d_document.Get_Item(d_session->Shown_Page_Id(), d_menu_item_id).position;
        d_session->Set_Item_Pointer(d_menu_item_id, Default_Pointer(centre, style));
    });
    // The same setter removes a pointer: std::nullopt stands for a marker without one.
    connect(d_action_remove_pointer, &QAction::triggered, this,
            [this]() { d_session->Set_Item_Pointer(d_menu_item_id, std::nullopt); });
    connect(d_action_about, &QAction::triggered, this, &TPlotboard::Help_About);
    connect(d_action_paste_image, &QAction::triggered, this, &TPlotboard::Edit_Paste_Image);
    // Quit takes the same way out as closing the window, so the settings are
    // stored and unsaved work is offered for saving.
    connect(d_action_quit, &QAction::triggered, this, &TPlotboard::close);

    // Zoom runs both ways: a choice in the control sets the view, and the view reports its zoom
    // back. The control thus also follows Zoom In, Zoom Out and Fit to Window, which go straight
    // to the view.
    connect(d_zoom_control, &TZoomControl::Zoom_Chosen, d_display_widget, &TDisplayWidget::Set_Zoom);
    connect(d_display_widget, &TDisplayWidget::Zoom_Changed, d_zoom_control, &TZoomControl::Show_Zoom);
    connect(d_action_zoom_in, &QAction::triggered, d_display_widget, &TDisplayWidget::Zoom_In);
    connect(d_action_zoom_out, &QAction::triggered, d_display_widget, &TDisplayWidget::Zoom_Out);
    connect(d_action_fit_to_window, &QAction::triggered, d_display_widget, &TDisplayWidget::Fit_To_Window);
    connect(d_action_actual_size, &QAction::triggered, d_display_widget, [this]() { d_display_widget->Set_Zoom(1.0); });
    connect(d_settings_widget, &TSettingsWidget::Label_Size_Changed, this, &TPlotboard::Label_Size_Changed);
    connect(d_settings_widget, &TSettingsWidget::Color_Changed, this, &TPlotboard::Color_Changed);
    connect(d_settings_widget, &TSettingsWidget::Track_Item_Option_Changed, this,
            &TPlotboard::Track_Item_Option_Changed);
    connect(d_settings_widget, &TSettingsWidget::Item_Display_Format_Changed, this,
            &TPlotboard::Item_Display_Format_Changed);
    connect(d_settings_widget, &TSettingsWidget::Item_Label_Changed, d_document_view, &TDocumentView::Set_Item_Label);
    connect(d_settings_widget->Marker_Look(), &TMarkerLookControls::Item_Colors_Changed, d_document_view,
            &TDocumentView::Set_Item_Colors);
    connect(d_settings_widget->Marker_Look(), &TMarkerLookControls::Item_Shape_Changed, d_document_view,
            &TDocumentView::Set_Item_Shape);
    connect(d_settings_widget, &TSettingsWidget::Item_Size_Follows_Picture_Changed, &d_session->Document(),
            &TDocument::Set_Marker_Size_Follows_Picture);
    connect(d_display_widget, &TDisplayWidget::Fitting_Room_Changed, &d_session->Document(),
            &TDocument::Set_Fitted_View_Size);

    // Add_Item has two forms, and qOverload picks one: the list's request comes without a
    // position, while the right click in the view, connected further down, passes the point that
    // was clicked.
    connect(d_label_widget, &TLabelWidget::Add_Item, this, qOverload<>(&TPlotboard::Add_Item));
    // The item menu's Delete and the view's Delete_Requested end in this slot too, so a change to
    // Remove_Item affects all three ways of deleting.
    connect(d_label_widget, &TLabelWidget::Remove_Item, this, &TPlotboard::Remove_Item);
    connect(d_label_widget, &TLabelWidget::Selection_Changed, this, &TPlotboard::Item_Selection_Changed);
    connect(d_label_widget, &TLabelWidget::Change_Item_Value, this, &TPlotboard::Change_Item_Value);
    connect(d_label_widget, &TLabelWidget::Change_Item_Text, this, &TPlotboard::Change_Item_Text);
    connect(d_label_widget, &TLabelWidget::Change_Item_Border, this, &TPlotboard::Change_Item_Border);
    // Status, category and responsible go from the list straight to the session, as the window has
    // nothing to add to them.
    connect(d_label_widget, &TLabelWidget::Change_Items_Status, d_session, &TDocumentSession::Set_Items_Status);
    connect(d_label_widget, &TLabelWidget::Change_Items_Category, d_session, &TDocumentSession::Set_Items_Category);
    connect(d_label_widget, &TLabelWidget::Change_Items_Responsible, d_session,
            &TDocumentSession::Set_Items_Responsible);

    connect(d_page_widget, &TPageWidget::Selection_Changed, this, &TPlotboard::Page_Selection_Changed);
    connect(d_page_widget, &TPageWidget::Add_Page, this, &TPlotboard::Add_Page);
    connect(d_page_widget, &TPageWidget::Remove_Pages, this, &TPlotboard::Remove_Pages);
    connect(d_page_widget, &TPageWidget::Rename_Requested, this, &TPlotboard::Rename_Page);
    connect(d_page_widget, &TPageWidget::Move_Requested, this, &TPlotboard::Move_Page);

    connect(d_display_widget, &TDisplayWidget::Right_Mouse_Click, this, qOverload<QPointF>(&TPlotboard::Add_Item));
    connect(d_display_widget, &TDisplayWidget::Item_Clicked, this, &TPlotboard::Display_Item_Clicked);
    connect(d_display_widget, &TDisplayWidget::Update_Item_Position, this, &TPlotboard::Update_Item_Position);
    connect(d_display_widget, &TDisplayWidget::Item_Double_Clicked, this, &TPlotboard::Edit_Double_Clicked_Item_Text);
    connect(d_display_widget, &TDisplayWidget::Selection_Drawn, this, &TPlotboard::Display_Items_Selected);
    connect(d_display_widget, &TDisplayWidget::Delete_Requested, this, &TPlotboard::Remove_Item);
    connect(d_display_widget, &TDisplayWidget::Move_Requested, this, &TPlotboard::Move_Selected_Items);
    connect(d_display_widget, &TDisplayWidget::Item_Menu_Requested, this, &TPlotboard::Show_Item_Menu);
    // Passes the dragged point to the same session call that Add Pointer and Remove Pointer use,
    // so all pointer changes take one path.
    connect(d_display_widget, &TDisplayWidget::Pointer_Moved, d_session,
            [this](int id, const QPointF& point) { d_session->Set_Item_Pointer(id, point); });
    connect(d_label_widget, &TLabelWidget::Next_Value_Typed, d_session, &TDocumentSession::Set_Next_Value);
    Connect_Session();
}

// d_window_settings exists only from the end of the constructor, so nothing that runs during the
// build may call this.
void TPlotboard::Store_Settings()
{
    d_window_settings->Store();
}

// Singular and plural are whole texts of their own for the translators. Only 1 takes the singular:
// 0 gives "0 pages" and 3 gives "3 pages".
QString TPlotboard::Pages_Phrase(int count)
{
    return count == 1 ? tr("1 page") : tr("%1 pages").arg(count);
}

// Follows the rule of Pages_Phrase: 1 gives "1 item", 0 gives "0 items".
QString TPlotboard::Items_Phrase(int count)
{
    return count == 1 ? tr("1 item") : tr("%1 items").arg(count);
}

void TPlotboard::Help_About()
{
    d_messages.Show(tr("Help - About"), tr("Plotboard - Version 3.0"), QString(), QMessageBox::Information,
                    QMessageBox::Ok, QMessageBox::Ok);
}

// Asks the user nothing, unlike closing the window: it stores the settings, has the emergency copy
// written and then ends the event loop, after which main deletes the window. exit comes last and
// affects only loops that are already running, which is why main keeps a flag of its own for a
// termination during the start.
void TPlotboard::End_On_Termination()
{
    Store_Settings();
    d_document_commands->Write_Emergency_Copy();
    QCoreApplication::exit(0);
}

// Called by main once the window is shown and before the files of the command line are opened.
void TPlotboard::Offer_Recovery()
{
    d_document_commands->Offer_Recovery();
}

// Goes through the session rather than to the document directly, as the colour below does.
void TPlotboard::Label_Size_Changed(int size)
{
    d_session->Set_Label_Size(size);
}

void TPlotboard::Color_Changed(QColor color)
{
    d_session->Set_Label_Color(color);
}

// Sets a flag of the view and nothing else: neither the session nor the document hears of it.
void TPlotboard::Track_Item_Option_Changed(bool on)
{
    d_display_widget->d_track_selected = on;
}

// Names the actions whose rows in Create_Actions have needs_pages set; the two lists must agree.
// Save As, Import and Report Settings are left out on purpose, as they work without a page.
void TPlotboard::Set_Document_Actions_Enabled(bool enabled)
{
    d_action_export_pdf->setEnabled(enabled);
    d_action_export_item_list->setEnabled(enabled);
    d_action_print->setEnabled(enabled);
    d_action_print_preview->setEnabled(enabled);
    d_action_export_images->setEnabled(enabled);
    d_action_reindex->setEnabled(enabled);
    d_action_save->setEnabled(enabled);
    d_action_select_all->setEnabled(enabled);
}

void TPlotboard::Show_Title()
{
    const QString file_name = d_session->File_Name();
    // A document without a file shows as "Untitled", any other by its name without the folder:
    // "/plans/hall.plotsheet" gives "hall.plotsheet".
    QString shown = file_name.isEmpty() ? tr("Untitled") : QFileInfo(file_name).fileName();
    if (d_session->Is_Read_Only())
        shown += tr(" [read-only]");
    // Qt replaces "[*]" with its mark for unsaved changes while the window is modified and with
    // nothing otherwise. The title is set first because setWindowModified needs the placeholder in
    // it. A changed read-only file reads "hall.plotsheet [read-only]* - Plotboard" where the mark
    // is an asterisk.
    setWindowTitle(shown + QStringLiteral("[*] - Plotboard"));
    setWindowModified(d_session->Is_Modified());
}
