/*
 * Builds a main window with menus, tool bar, status bar, docks and a central view from plain Qt
 * widgets, none of them connected to anything. Make creates the window and passes it to the four
 * Add_ methods, which in turn use the small factory functions above them. The window is the only
 * thing they share, and Qt's parent links own the rest: each widget ends up below the window, so
 * deleting the window deletes them all. Texts, ranges and enabled states are fixed values, so they
 * have to be edited here by hand if the window they mirror changes.
 */
#include "referencewindow.h"

#include <initializer_list>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFont>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An empty string in actions stands for a separator. The menu is returned so that the caller can
// append to it, as is done for the File menu.
QMenu* Add_Menu(QMenuBar* menu_bar, const QString& title, const QStringList& actions)
{
    QMenu* menu = menu_bar->addMenu(title);
    for (const QString& text : actions) {
        if (text.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(text);
    }
    return menu;
}

void Add_Tool(QToolBar* tool_bar, const QString& icon, const QString& text, bool enabled)
{
    // The icon name is completed to a resource path, "file_new" to ":/menu/file_new.png". A
    // resource that is not built in gives an empty icon and no error. The tool bar owns the
    // action.
    QAction* action = tool_bar->addAction(QIcon(QStringLiteral(":/menu/%1.png").arg(icon)), text);
    action->setEnabled(enabled);
}

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The text may be empty, as for the arrow buttons and the color button.
QToolButton* Tool_Button(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    return button;
}

QComboBox* Combo(const QStringList& entries, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // Filling an empty combo box makes its first entry the current one, so the order of entries
    // also decides what is shown at the start.
    combo->addItems(entries);
    return combo;
}

QLineEdit* Line_Edit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QWidget* Item_Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // Made without a parent; it is adopted by the panel's layout in addLayout below. The buttons
    // get the panel as parent directly.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Tool_Button(QStringLiteral("+"), panel));
    buttons->addWidget(Tool_Button(QStringLiteral("-"), panel));
    auto* outlines = new QComboBox(panel);
    // One word gives both the icon's path and the entry's text: "ellipse" becomes
    // ":/gui/outline_ellipse.png" and "ellipse".
    for (const char* outline : {"none", "ellipse", "square", "triangle", "diamond"})
        outlines->addItem(QIcon(QStringLiteral(":/gui/outline_%1.png").arg(QLatin1String(outline))),
                          QString::fromLatin1(outline));
    // Index 1 is "ellipse", so a change in the order of the list above changes the outline shown.
    outlines->setCurrentIndex(1);
    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(QStringLiteral("Item Value:"), panel), 0, 0);
    editors->addWidget(Line_Edit(QStringLiteral("1"), panel), 0, 1);
    editors->addWidget(new QLabel(QStringLiteral("Item Text:"), panel), 1, 0);
    editors->addWidget(Line_Edit(QString(), panel), 1, 1);
    editors->addWidget(new QLabel(QStringLiteral("Border Type:"), panel), 2, 0);
    editors->addWidget(outlines, 2, 1);
    auto* layout = new QVBoxLayout(panel);
    // A list view without a model, so it is laid out and drawn but has no rows.
    layout->addWidget(new QListView(panel));
    layout->addLayout(buttons);
    layout->addLayout(editors);
    // Disabling the panel disables every control in it, with no need to do so one by one.
    panel->setEnabled(false);
    return panel;
}

QWidget* Page_Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* controls = new QHBoxLayout;
    controls->addWidget(Line_Edit(QString(), panel));
    controls->addStretch();
    // Only the two arrow buttons are disabled; the plus and minus buttons that follow stay
    // enabled.
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        QToolButton* button = Tool_Button(QString(), panel);
        button->setArrowType(arrow);
        button->setEnabled(false);
        controls->addWidget(button);
    }
    controls->addWidget(Tool_Button(QStringLiteral("+"), panel));
    controls->addWidget(Tool_Button(QStringLiteral("-"), panel));
    auto* layout = new QGridLayout(panel);
    layout->addWidget(new QListWidget(panel), 0, 0);
    layout->addLayout(controls, 1, 0);
    return panel;
}

QWidget* Settings_Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QGridLayout(panel);
    layout->setVerticalSpacing(2);
    int row = 0;
    // Puts label and control side by side and then moves on by one row. The counter is captured by
    // reference because the lines below that place a widget without add_row advance the same
    // counter. The first three calls fill rows 0 to 2, so the separator after them lands in row 3.
    const auto add_row = [panel, layout, &row](const QString& label, QWidget* control) {
        layout->addWidget(new QLabel(label, panel), row, 0);
        layout->addWidget(control, row++, 1);
    };
    add_row(QStringLiteral("Item Display Format:"), Line_Edit(QStringLiteral("Item[%1]"), panel));
    add_row(QStringLiteral("Item Color:"), Tool_Button(QString(), panel));
    auto* size = new QSlider(Qt::Horizontal, panel);
    size->setRange(8, 128);
    size->setValue(32);
    add_row(QStringLiteral("Item Size:"), size);
    layout->addWidget(Separator(panel), row++, 0, 1, 2);
    add_row(QStringLiteral("PDF Orientation"),
            Combo({QStringLiteral("Portrait"), QStringLiteral("Landscape"), QStringLiteral("Automatic")}, panel));
    add_row(QStringLiteral("PDF Resolution"), Combo({QStringLiteral("96 DPI"), QStringLiteral("180 DPI"),
                                                     QStringLiteral("276 DPI"), QStringLiteral("372 DPI")},
                                                    panel));
    // This label has a row to itself and its combo box spans both columns of the next one, unlike
    // the pairs made by add_row.
    layout->addWidget(new QLabel(QStringLiteral("Item Label"), panel), row++, 0);
    layout->addWidget(Combo({QStringLiteral("Number or Text"), QStringLiteral("Number and Caption")}, panel), row++, 0,
                      1, 2);
    add_row(QStringLiteral("PDF Item Legend"), Combo({QStringLiteral("None"), QStringLiteral("Below Picture")}, panel));
    layout->addWidget(new QCheckBox(QStringLiteral("PDF Page Titles"), panel), row++, 0, 1, 2);
    add_row(QStringLiteral("PDF Pictures"), Combo({QStringLiteral("Lossless"), QStringLiteral("Compact")}, panel));
    layout->addWidget(Separator(panel), row++, 0, 1, 2);
    auto* track = new QCheckBox(QStringLiteral("Track Selected Item"), panel);
    track->setChecked(true);
    layout->addWidget(track, row++, 0, 1, 2);
    // After the last control the counter is at 13, a row without widgets. It takes all spare
    // height, which keeps the controls together at the top.
    layout->setRowStretch(row, 1);
    return panel;
}

void Add_Dock(QMainWindow* window, const QString& title, Qt::DockWidgetArea area, QWidget* panel)
{
    // The dock belongs to the window, and setWidget makes the panel the dock's child, whatever
    // parent it was created with.
    auto* dock = new QDockWidget(title, window);
    dock->setWidget(panel);
    window->addDockWidget(area, dock);
}

} // namespace

// The window is returned without a parent and not yet shown; the caller shows it and has to delete
// it.
QMainWindow* TReferenceWindow::Make()
{
    auto* window = new QMainWindow();
    window->resize(800, 600);
    window->move(30, 30);
    // The tool bar sets no icon size of its own and so follows the window's.
    window->setIconSize(QSize(32, 32));
    window->setWindowTitle(QStringLiteral("Untitled - Plotboard"));
    Add_Menus_And_Tool_Bar(window);
    Add_Status_Bar(window);
    Add_Docks(window);
    Add_Central_Widget(window);
    return window;
}

void TReferenceWindow::Add_Menus_And_Tool_Bar(QMainWindow* window)
{
    QMenuBar* menu_bar = window->menuBar();
    // The submenu is appended to the finished menu and so comes after Quit.
    Add_Menu(menu_bar, QStringLiteral("File"),
             {QStringLiteral("New"), QString(), QStringLiteral("Open ..."), QStringLiteral("Save"),
              QStringLiteral("Save As ..."), QString(), QStringLiteral("Import ..."),
              QStringLiteral("Export Images ..."), QStringLiteral("Export PDF ..."),
              QStringLiteral("Export Item List ..."), QString(), QStringLiteral("Quit")})
        ->addMenu(QStringLiteral("Open Recent"));
    Add_Menu(menu_bar, QStringLiteral("Edit"),
             {QStringLiteral("Undo"), QStringLiteral("Redo"), QString(), QStringLiteral("Paste Image as Page"),
              QStringLiteral("Select All Items"), QString(), QStringLiteral("Reindex Items ...")});
    // The last, empty string adds a separator at the end, which QMenu by default does not show
    // while nothing follows it.
    Add_Menu(menu_bar, QStringLiteral("View"),
             {QStringLiteral("Zoom In"), QStringLiteral("Zoom Out"), QStringLiteral("Fit to Window"),
              QStringLiteral("Actual Size"), QString()});
    Add_Menu(menu_bar, QStringLiteral("Help"), {QStringLiteral("About ...")});

    QToolBar* tool_bar = window->addToolBar(QStringLiteral("Tools"));
    // The last argument is the enabled state: New, Open and Import can be used, the other tools
    // are grey.
    Add_Tool(tool_bar, QStringLiteral("file_new"), QStringLiteral("New"), true);
    tool_bar->addSeparator();
    Add_Tool(tool_bar, QStringLiteral("file_open"), QStringLiteral("Open"), true);
    Add_Tool(tool_bar, QStringLiteral("file_save"), QStringLiteral("Save"), false);
    tool_bar->addSeparator();
    Add_Tool(tool_bar, QStringLiteral("edit_undo"), QStringLiteral("Undo"), false);
    Add_Tool(tool_bar, QStringLiteral("edit_redo"), QStringLiteral("Redo"), false);
    tool_bar->addSeparator();
    Add_Tool(tool_bar, QStringLiteral("file_import"), QStringLiteral("Import"), true);
    Add_Tool(tool_bar, QStringLiteral("file_export_image"), QStringLiteral("Export Images"), false);
    Add_Tool(tool_bar, QStringLiteral("file_export_pdf"), QStringLiteral("Export PDF"), false);
}

void TReferenceWindow::Add_Status_Bar(QMainWindow* window)
{
    QStatusBar* status_bar = window->statusBar();
    auto* zoom = new QWidget(status_bar);
    auto* layout = new QHBoxLayout(zoom);
    layout->addWidget(new QLabel(QStringLiteral("Zoom:"), zoom));
    auto* slider = new QSlider(Qt::Horizontal, zoom);
    // The slider's value stays at its default of 0, the middle of this range, which goes with the
    // fixed label of 1.00 beside it.
    slider->setRange(-100, 100);
    layout->addWidget(slider);
    layout->addWidget(new QLabel(QStringLiteral("1.00 X"), zoom));
    // A permanent widget sits at the right end and is not covered by temporary messages.
    status_bar->addPermanentWidget(zoom);
}

void TReferenceWindow::Add_Central_Widget(QMainWindow* window)
{
    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);
    auto* view = new QGraphicsView(central);
    // The view is given as parent because setScene does not take ownership of the scene.
    auto* scene = new QGraphicsScene(view);
    scene->addPixmap(QPixmap(QStringLiteral(":/images/background_default.png")));
    view->setScene(scene);
    layout->addWidget(view);
    auto* attribution = new QLabel(QStringLiteral("Plotboard - annotated picture reports"), central);
    QFont font(QStringLiteral("Helvetica"), 8);
    font.setItalic(true);
    attribution->setFont(font);
    layout->addWidget(attribution);
    window->setCentralWidget(central);
}

void TReferenceWindow::Add_Docks(QMainWindow* window)
{
    // Pages and Settings share the right area, where the order of the calls decides their order.
    Add_Dock(window, QStringLiteral("Item List"), Qt::LeftDockWidgetArea, Item_Panel(window));
    Add_Dock(window, QStringLiteral("Pages"), Qt::RightDockWidgetArea, Page_Panel(window));
    auto* settings = new QScrollArea(window);
    // The panel follows the width of the scroll area, so with the horizontal bar switched off only
    // vertical scrolling is left.
    settings->setWidgetResizable(true);
    settings->setFrameShape(QFrame::NoFrame);
    settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settings->setWidget(Settings_Panel(settings));
    Add_Dock(window, QStringLiteral("Settings"), Qt::RightDockWidgetArea, settings);
}
