// TSettings is the user's preferences file, ~/.plotboard/Settings.ini: one
// getter and one setter per key. A getter answers a value the program can
// use, the key's default where the stored one is missing or damaged; a
// setter writes the value in the form the file has always held it. What is
// set reaches the file at Sync, or when the object goes.
#ifndef PLOTBOARD_SETTINGS_H
#define PLOTBOARD_SETTINGS_H

#include <QColor>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>

#include "markerstyle.h"
#include "pdfoptions.h"

class TSettings
{
public:
    // The window's place on a first start, and where it goes when the stored
    // one is off the screen.
    static constexpr QPoint default_window_position{30, 30};
    static constexpr QSize default_window_size{800, 600};

    // Opens the file in the home folder, making its folder when missing.
    TSettings();

    // Writes what was set and takes in what another window wrote.
    void Sync();

    QPoint Get_Window_Position() const;
    void Set_Window_Position(const QPoint& position);
    QSize Get_Window_Size() const;
    // False at the first start, before a window has stored its place.
    bool Has_Window_Geometry() const;
    void Set_Window_Size(const QSize& size);
    // The folder in which the file dialogs start.
    QString Get_Working_Path() const;
    void Set_Working_Path(const QString& path);

    bool Get_Track_Selected_Label() const;
    void Set_Track_Selected_Label(bool track);
    int Get_Label_Size() const;
    void Set_Label_Size(int size);
    QString Get_Item_Display_Format() const;
    void Set_Item_Display_Format(const QString& format);
    QColor Get_Label_Color() const;
    void Set_Label_Color(const QColor& color);
    TItemLabel Get_Item_Label() const;
    void Set_Item_Label(TItemLabel item_label);
    TItemColors Get_Item_Colors() const;
    void Set_Item_Colors(TItemColors item_colors);
    TItemShape Get_Item_Shape() const;
    void Set_Item_Shape(TItemShape item_shape);
    // The colour of each status, kept as "#rrggbb" under a key per status.
    TStatusColors Get_Status_Colors() const;
    void Set_Status_Colors(const TStatusColors& colors);
    // Whether new pages draw their markers at a size that follows their
    // picture: unless set, on for a settings file made by this version and
    // off for an older one.
    bool Get_Item_Size_Follows_Picture() const;
    void Set_Item_Size_Follows_Picture(bool follows);
    // The outline of new items, a TBorderType.
    int Get_Border_Type() const;
    void Set_Border_Type(int border_type);

    TPdfOrientation Get_Pdf_Orientation() const;
    void Set_Pdf_Orientation(TPdfOrientation orientation);
    TPdfResolution Get_Pdf_Resolution() const;
    void Set_Pdf_Resolution(TPdfResolution resolution);
    TPdfLegend Get_Pdf_Legend() const;
    void Set_Pdf_Legend(TPdfLegend legend);
    bool Get_Pdf_Page_Titles() const;
    void Set_Pdf_Page_Titles(bool titles);
    bool Get_Pdf_Photo_Details() const;
    void Set_Pdf_Photo_Details(bool details);
    TPdfPictures Get_Pdf_Pictures() const;
    void Set_Pdf_Pictures(TPdfPictures pictures);
    TPdfItems Get_Pdf_Items() const;
    void Set_Pdf_Items(TPdfItems items);

    // The three panels' docks: shown or not, floating or docked, and where
    // a floating one was.
    bool Get_Label_Visible() const;
    void Set_Label_Visible(bool visible);
    bool Get_Settings_Visible() const;
    void Set_Settings_Visible(bool visible);
    bool Get_Page_Visible() const;
    void Set_Page_Visible(bool visible);
    bool Get_Label_Floating() const;
    void Set_Label_Floating(bool floating);
    bool Get_Settings_Floating() const;
    void Set_Settings_Floating(bool floating);
    bool Get_Page_Floating() const;
    void Set_Page_Floating(bool floating);
    QPoint Get_Label_Position() const;
    void Set_Label_Position(const QPoint& position);
    QPoint Get_Settings_Position() const;
    void Set_Settings_Position(const QPoint& position);
    QPoint Get_Page_Position() const;
    void Set_Page_Position(const QPoint& position);

    // File > Open Recent, most recent first, as stored.
    QStringList Get_Recent_Files() const;
    void Set_Recent_Files(const QStringList& file_names);

    // The minutes of editing between two recovery copies of a modified
    // document, 0 to 120; 0 writes none.
    static constexpr int default_autosave_minutes = 2;
    static constexpr int max_autosave_minutes = 120;
    int Get_Autosave_Minutes() const;
    void Set_Autosave_Minutes(int minutes);

    // The megabytes that decoded pictures may take before the least
    // recently used are let go, 64 MB to 1 TiB; unless set, a quarter of the
    // physical memory and at least 512 MB. No dialog sets it.
    static constexpr int min_picture_memory_mb = 64;
    static constexpr int max_picture_memory_mb = 1 << 20;
    int Get_Picture_Memory_Mb() const;
    void Set_Picture_Memory_Mb(int megabytes);

    // The resolution at which an imported PDF's pages are drawn, as last
    // chosen, 72 to 600 dpi.
    static constexpr int default_pdf_import_dpi = 150;
    int Get_Pdf_Import_Dpi() const;
    void Set_Pdf_Import_Dpi(int dpi);

private:
    QSettings d_file;
    // The file held no setting when it was opened.
    bool d_new_file;
};

#endif
