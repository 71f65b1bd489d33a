#ifndef PLOTBOARD_H
#define PLOTBOARD_H

// TPlotboard is the program's one main window: it owns the document model,
// the page view, the three side panels, the actions and the settings file,
// and its slots keep model, view and panels in step for every edit, file
// command, import, export and renumbering.

#include <optional>
#include <vector>

#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointF>
#include <QString>

#include "data.h"
#include "pdfoptions.h"

class QAction;
class QCloseEvent;
class QColor;
class QDockWidget;
class QLabel;
class QMenu;
class QSettings;
class QSlider;
class TDisplayWidget;
class TFieldReader;
class TLabelWidget;
class TMessageBox;
class TPageWidget;
class TPdfReport;
struct TReportPage;
class TReindexDialog;
class TReportHeaderDialog;
class TSettingsWidget;
class TXmlFile;

class TPlotboard : public QMainWindow
{
    Q_OBJECT

public:
    explicit TPlotboard(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void File_New();
    void File_Open();
    void File_Import();
    void File_Save();
    void File_SaveAs();
    void File_Export_Images();
    void File_Export_Pdf();
    void Edit_Reindex();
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

private:
    // Construction steps (plotboard.cpp).
    void Create_Actions();
    void Create_Menus_And_Tool_Bar();
    void Create_Status_Bar();
    void Create_Docks();
    void Create_Central_Widget();
    void Apply_Stored_Settings();
    void Make_Connections();
    void Store_Settings();
    void Open_Settings_File();
    void Restore_Window_Geometry();
    void Restore_Working_Dir();
    QDockWidget* Create_Dock(const QString& title, Qt::DockWidgetArea area, QWidget* panel, QMenu* view_menu);
    void Restore_Dock_Position(QDockWidget* dock, const QString& key);

    // The page view's content, shared by page display, exports and renumbering.
    void Load_Active_Page_Into_View();
    void Show_Default_Background();
    void Set_Document_Actions_Enabled(bool enabled);
    void Set_Working_Dir_To_Folder_Of(const QString& file_name);

    // Editing (plotboard_editing.cpp).
    void Add_New_Item(const std::optional<QPointF>& position);

    // Every question and error goes through the one message box (plotboard.cpp).
    int Run_Message_Box(const QString& text, const QString& informative_text, const QString& detailed_text,
                        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton default_button);
    int Ask_Yes_No(const QString& text, const QString& informative_text);
    void Show_Error(const QString& text, const QString& informative_text);

    // Image import (plotboard_import.cpp).
    void Import_Image(const QString& file_name);

    // Document file (plotboard_document.cpp).
    bool Write_Document(const QString& file_name);
    bool Read_Document(const QString& file_name);
    bool Read_Document_Settings(TFieldReader& reader);
    bool Read_Page_Records(TFieldReader& reader);

    // A page's items as XML (plotboard_itemsxml.cpp).
    QByteArray Write_Items_Xml();
    void Read_Items_Xml(const QByteArray& xml);

    // Legacy two-file documents (plotboard_legacy.cpp).
    bool Import_Legacy(const QString& base_name);
    void Read_Legacy_Items_V1(TXmlFile& xml, std::vector<TDataItem>& items);
    void Read_Legacy_Items_V2(TXmlFile& xml, std::vector<TDataItem>& items);

    // Exports (plotboard_export.cpp).
    bool Export_Images(const QString& folder, const QList<int>& page_ids);
    bool Export_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options);
    bool Write_Pdf(const QString& file_name, const QList<int>& page_ids, const TPdfOptions& options);
    int Report_Page_Count(const TPdfReport& report, const QList<int>& page_ids);
    TReportPage Report_Page(int page_id, const TPdfOptions& options);

    QAction* d_action_export_images = nullptr;
    QAction* d_action_export_pdf = nullptr;
    QAction* d_action_import = nullptr;
    QAction* d_action_new = nullptr;
    QAction* d_action_open = nullptr;
    QAction* d_action_quit = nullptr;
    QAction* d_action_reindex = nullptr;
    QAction* d_action_save = nullptr;
    QAction* d_action_save_as = nullptr;
    QAction* d_action_about = nullptr;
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
    QSettings* d_settings = nullptr;
    QDir d_working_dir{QString()};
    QString d_file_name;
    bool d_selection_from_display = false;
    TData d_data;
    bool d_modified = false;
    QString d_error_text;

    // The window's tests reach its private state through this class.
    friend class TPlotboardTest;
};

#endif
