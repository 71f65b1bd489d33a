#ifndef PLOTBOARD_H
#define PLOTBOARD_H

// TPlotboard is the program's one main window, the shell around the document
// session: it builds the page view, the three side panels, the actions, menus
// and docks, hands the user's gestures to the session, asks the questions of
// the file commands, imports, exports and renumbering and shows their
// progress and results. The document view keeps the widgets showing the
// session.

#include <vector>

#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "data.h"
#include "document.h"
#include "documentsession.h"
#include "flowend.h"
#include "pdfoptions.h"
#include "recentfiles.h"
#include "settings.h"

class QAction;
class QCloseEvent;
class QColor;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QImage;
class QLabel;
class QMenu;
class QSlider;
class QUndoCommand;
class QUndoStack;
class TDisplayWidget;
class TDocumentView;
class TFlowProgress;
class TLabelWidget;
class TMessageBox;
class TPageWidget;
class TPdfReport;
struct TReportPage;
class TReindexDialog;
class TReportHeaderDialog;
class TSettingsWidget;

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
    void Edit_Reindex();
    void Edit_Paste_Image();
    void Help_About();
    void Image_Zoom_Changed(int value);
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
    void Show_Zoom(double factor);
    void Edit_Select_All();
    void Display_Items_Selected(std::vector<int> ids);
    void Move_Selected_Items(QPointF step);
    void Show_Item_Menu(int id, QPoint global_position);
    void Edit_Item_Text();

private:
    // Construction steps (plotboard.cpp).
    void Create_Actions();
    void Create_Menus_And_Tool_Bar();
    void Create_Status_Bar();
    void Create_Docks();
    void Create_Central_Widget();
    void Create_Item_Menu();
    void Apply_Stored_Settings();
    void Make_Connections();
    void Store_Settings();
    void Restore_Window_Geometry();
    QDockWidget* Create_Dock(const QString& title, Qt::DockWidgetArea area, QWidget* panel, QMenu* view_menu);
    void Restore_Dock_Position(QDockWidget* dock, const QPoint& position);

    void Set_Document_Actions_Enabled(bool enabled);
    void Set_Working_Dir_To_Folder_Of(const QString& file_name);
    // The document's state as the window title shows it: the file's name,
    // or "Untitled", with the modified mark.
    void Show_Title();

    // The undo history's actions and the session's signals (plotboard_history.cpp).
    void Create_History();
    void Connect_Session();
    void Show_Header_Lines();

    // Every question and error goes through the one message box (plotboard.cpp).
    int Run_Message_Box(const QString& text, const QString& informative_text, const QString& detailed_text,
                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton default_button);
    int Ask_Yes_No(const QString& text, const QString& informative_text);
    void Show_Error(const QString& text, const QString& informative_text);
    // What a finished flow did, in the status bar for a few seconds.
    void Show_Done(const QString& text);
    // "1 page" or "12 pages", as those messages count pages.
    static QString Pages_Phrase(int count);
    bool May_Discard_Changes();

    // Image import (plotboard_import.cpp). Only the first of the files may
    // go into the shown page; every further file becomes a new page.
    void Import_Files(const QStringList& file_names, bool first_into_shown_page);

    // Save dialogs that add the suffix to a name typed without one, and the
    // guard that keeps exports off the open document's file
    // (plotboard_document.cpp).
    QString Ask_Save_File_Name(const QString& caption, const QString& filter, const QString& suffix);
    bool Is_Open_Document_File(const QString& file_name) const;
    bool Refuse_Document_File(const QString& file_name);

    // File > Open Recent, kept in the settings file (plotboard.cpp).
    void Restore_Recent_Files();
    void Remember_Recent_File(const QString& file_name);
    void Store_Recent_Files();
    void Update_Recent_Menu();
    void Open_Recent_File(const QString& file_name);

    // Document file (plotboard_document.cpp).
    bool Open_Document(const QString& name);
    static bool Is_Document_Name(const QString& file_name);
    static bool Is_Legacy_Document_Name(const QString& file_name);
    TFlowEnd Save_Document(const QString& file_name);
    TFlowEnd Load_Document(const QString& file_name);
    bool Write_Document(const QString& file_name);
    bool Read_Document(const QString& file_name);
    void Show_Read_Warnings(const QString& file_name, const QStringList& warnings);

    // The active page's items as XML (plotboard_document.cpp).
    QByteArray Write_Items_Xml();
    void Read_Items_Xml(const QByteArray& xml);

    // Legacy two-file documents (plotboard_document.cpp).
    bool Import_Legacy(const QString& base_name);

    // Exports (plotboard_export.cpp).
    void Load_Active_Page_Into_View();
    bool Export_Images(const QString& folder, const QList<int>& page_ids);
    bool Export_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options);
    bool Write_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options,
                   TFlowProgress& progress);
    std::vector<QSize> Plan_Report(TPdfReport& report, const QList<int>& page_ids);
    QSize Rendered_Page_Size();
    TReportPage Report_Page(int page_id, const QSize& picture_size, const TPdfOptions& options);

    // The item list as a CSV file (plotboard_itemlist.cpp).
    bool Export_Item_List(const QString& file_name, const QList<int>& page_ids);

    QAction* d_action_export_images = nullptr;
    QAction* d_action_export_pdf = nullptr;
    QAction* d_action_export_item_list = nullptr;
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
    // A marker's context menu; d_menu_item_id is the marker it was opened on.
    QMenu* d_item_menu = nullptr;
    QAction* d_action_edit_text = nullptr;
    QAction* d_action_delete_items = nullptr;
    int d_menu_item_id = -1;
    QAction* d_action_about = nullptr;
    QAction* d_action_undo = nullptr;
    QAction* d_action_redo = nullptr;
    QAction* d_action_clear_recent = nullptr;
    QAction* d_action_paste_image = nullptr;
    QMenu* d_recent_menu = nullptr;
    TRecentFiles d_recent_files;
    QDockWidget* d_label_dock = nullptr;
    QDockWidget* d_settings_dock = nullptr;
    QDockWidget* d_page_dock = nullptr;
    QLabel* d_zoom_label = nullptr;
    QSlider* d_zoom_slider = nullptr;
    TLabelWidget* d_label_widget = nullptr;
    TSettingsWidget* d_settings_widget = nullptr;
    TPageWidget* d_page_widget = nullptr;
    TDisplayWidget* d_display_widget = nullptr;
    TReindexDialog* d_reindex_dialog = nullptr;
    TReportHeaderDialog* d_report_header_dialog = nullptr;
    TMessageBox* d_message_box = nullptr;
    TSettings d_settings;
    QDir d_working_dir{QString()};
    TDocumentSession* d_session;
    // The session's document and its storage, read by the file code and the
    // exports.
    TDocument& d_document;
    TData& d_data;
    TDocumentView* d_document_view = nullptr;
    QString d_error_text;

    // The window's tests reach its private state through this class.
    friend class TPlotboardTest;
};

#endif
