#ifndef PLOTBOARD_H
#define PLOTBOARD_H

// TPlotboard is the program's one main window, the shell around the document
// session: it builds the page view, the three side panels, the actions,
// menus and docks, hands the user's gestures to the session and the
// commands to the flows that run them. The document view keeps the widgets
// showing the session; the document commands run the file commands.

#include <memory>
#include <vector>

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "document.h"
#include "documentsession.h"
#include "pdfoptions.h"
#include "settings.h"
#include "windowmessages.h"

class QAction;
class QCloseEvent;
class QColor;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class TDisplayWidget;
class TDocumentCommands;
class TDocumentView;
class TExportCommands;
class TImportCommands;
class TLabelWidget;
class TPageWidget;
class TRecentMenu;
class TRenumberCommand;
class TWindowSettings;
class TSettingsWidget;
class TShownPicture;
class TZoomControl;

class TPlotboard : public QMainWindow
{
    Q_OBJECT

public:
    explicit TPlotboard(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TPlotboard() override;

    // Files named on the command line or dropped on the window: documents
    // (.plotsheet, legacy .pbd) are opened, every other file is imported as
    // a new page.
    void Open_Files(const QStringList& file_names);
    // At a shutdown or a logout the system waits a few seconds at most and
    // asks nothing: a modified document is kept as a recovery copy, offered
    // again at the next start, and the program ends without its questions.
    void End_On_Termination();
    // At start-up, before any file is opened: the documents earlier
    // sessions left unsaved when they ended without closing.
    void Offer_Recovery();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void File_New();
    void File_Open();
    void File_Import();
    void File_Save();
    void File_SaveAs();
    void File_Export_Images();
    void File_Export_Pdf();
    void File_Export_Item_List();
    void File_Report_Settings();
    void File_Print();
    void File_Print_Preview();
    void Edit_Reindex();
    void Edit_Paste_Image();
    void Help_About();
    void Label_Size_Changed(int size);
    void Color_Changed(QColor color);
    void Item_Display_Format_Changed(QString format);
    void Track_Item_Option_Changed(bool on);
    void Add_Item();
    void Add_Item(QPointF position);
    void Remove_Item();
    void Change_Item_Value(int id, int value);
    void Change_Item_Text(int id, QString text);
    void Change_Item_Border(int id, int border_type);
    void Item_Selection_Changed();
    void Display_Item_Clicked(int id);
    void Update_Item_Position(int id, QPointF position);
    void Add_Page();
    void Remove_Pages(QList<int> page_ids);
    void Page_Selection_Changed(int page_id);
    void Rename_Page(int page_id, QString name);
    void Move_Page(int page_id, int row);
    void Edit_Select_All();
    void Display_Items_Selected(std::vector<int> ids);
    void Move_Selected_Items(QPointF step);
    void Show_Item_Menu(int id, QPoint global_position);
    void Edit_Item_Text();
    void Edit_Double_Clicked_Item_Text(int id);

private:
    // Construction steps (plotboard.cpp).
    void Create_Actions();
    void Create_Menus_And_Tool_Bar();
    void Create_Status_Bar();
    void Create_Docks();
    void Create_Central_Widget();
    void Create_Item_Menu();
    // The Pages panel's tool tips of the photos' details, and Copy Position.
    void Create_Picture_Details();
    void Make_Connections();
    void Store_Settings();
    QDockWidget* Create_Dock(const QString& title, const QString& menu_text, Qt::DockWidgetArea area, QWidget* panel,
                             QMenu* view_menu);

    void Set_Document_Actions_Enabled(bool enabled);
    void Show_Removed(const QString& what);
    // The document's state as the window title shows it: the file's name,
    // or "Untitled", read-only or not, with the modified mark.
    void Show_Title();

    // The undo history's actions and the session's signals (plotboard_history.cpp).
    void Create_History();
    void Connect_Session();

    // "1 page" or "12 pages", as those messages count pages.
    static QString Pages_Phrase(int count);
    // "1 item" or "12 items".
    static QString Items_Phrase(int count);

    QAction* d_action_export_images = nullptr;
    QAction* d_action_export_pdf = nullptr;
    QAction* d_action_export_item_list = nullptr;
    QAction* d_action_print = nullptr;
    QAction* d_action_report_settings = nullptr;
    QAction* d_action_print_preview = nullptr;
    QAction* d_action_import = nullptr;
    QAction* d_action_new = nullptr;
    QAction* d_action_open = nullptr;
    QAction* d_action_quit = nullptr;
    QAction* d_action_reindex = nullptr;
    QAction* d_action_save = nullptr;
    QAction* d_action_save_as = nullptr;
    QAction* d_action_zoom_in = nullptr;
    QAction* d_action_zoom_out = nullptr;
    QAction* d_action_fit_to_window = nullptr;
    QAction* d_action_actual_size = nullptr;
    QAction* d_action_select_all = nullptr;
    QAction* d_action_find_items = nullptr;
    // A marker's context menu; d_menu_item_id is the marker it was opened on.
    QMenu* d_item_menu = nullptr;
    QAction* d_action_edit_text = nullptr;
    QAction* d_action_delete_items = nullptr;
    QAction* d_action_add_pointer = nullptr;
    QAction* d_action_remove_pointer = nullptr;
    int d_menu_item_id = -1;
    QAction* d_action_about = nullptr;
    QAction* d_action_undo = nullptr;
    QAction* d_action_redo = nullptr;
    QAction* d_action_paste_image = nullptr;
    QMenu* d_recent_menu = nullptr;
    QDockWidget* d_label_dock = nullptr;
    QDockWidget* d_settings_dock = nullptr;
    QDockWidget* d_page_dock = nullptr;
    TZoomControl* d_zoom_control = nullptr;
    TLabelWidget* d_label_widget = nullptr;
    TSettingsWidget* d_settings_widget = nullptr;
    TPageWidget* d_page_widget = nullptr;
    TDisplayWidget* d_display_widget = nullptr;
    // What the shown page tells of its photo: the line under the view and
    // Copy Position follow it.
    TShownPicture* d_shown_picture = nullptr;
    TSettings d_settings;
    TWindowMessages d_messages;
    TDocumentSession* d_session;
    // The session's document and its storage, read by the exports.
    TDocument& d_document;
    TData& d_data;
    TDocumentView* d_document_view = nullptr;
    TRecentMenu* d_recent = nullptr;
    TDocumentCommands* d_document_commands = nullptr;
    TExportCommands* d_export_commands = nullptr;
    TImportCommands* d_import_commands = nullptr;
    TRenumberCommand* d_renumber_command = nullptr;
    std::unique_ptr<TWindowSettings> d_window_settings;

    // The window's tests reach its private state through this class.
    friend class TPlotboardTest;
};

#endif
