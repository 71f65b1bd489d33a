#include <QDir>
#include <QVariant>

#include "data.h"
#include "itemdisplayformat.h"
#include "pdfsource.h"
#include "picturecache.h"
#include "settings.h"

namespace {

const QString window_position_key = QStringLiteral("Mainwindow_Position");
const QString window_size_key = QStringLiteral("Mainwindow_Size");
const QString working_path_key = QStringLiteral("Working_Path");
const QString track_selected_label_key = QStringLiteral("Track_Selected_Label");
const QString label_size_key = QStringLiteral("Label_Size");
const QString item_display_format_key = QStringLiteral("Item_Display_Format");
const QString label_color_key = QStringLiteral("Label_Color");
const QString item_label_key = QStringLiteral("Item_Label");
const QString item_colors_key = QStringLiteral("Item_Colors");
const QString item_style_key = QStringLiteral("Item_Style");
const QString status_color_keys[item_status_count] = {
    QStringLiteral("Status_Color_Open"), QStringLiteral("Status_Color_In_Progress"),
    QStringLiteral("Status_Color_Done"), QStringLiteral("Status_Color_Verified")};
const QString border_type_key = QStringLiteral("Border_Type");
const QString pdf_orientation_key = QStringLiteral("PDF_Orientation");
const QString pdf_resolution_key = QStringLiteral("PDF_Resolution");
const QString pdf_legend_key = QStringLiteral("PDF_Legend");
const QString pdf_page_titles_key = QStringLiteral("PDF_Page_Titles");
const QString pdf_photo_details_key = QStringLiteral("PDF_Photo_Details");
const QString pdf_pictures_key = QStringLiteral("PDF_Pictures");
const QString pdf_items_key = QStringLiteral("PDF_Items");
const QString label_visible_key = QStringLiteral("Label_Visible");
const QString settings_visible_key = QStringLiteral("Settings_Visible");
const QString page_visible_key = QStringLiteral("Page_Visible");
const QString label_floating_key = QStringLiteral("Label_Floating");
const QString settings_floating_key = QStringLiteral("Settings_Floating");
const QString page_floating_key = QStringLiteral("Page_Floating");
const QString label_position_key = QStringLiteral("Label_Position");
const QString settings_position_key = QStringLiteral("Settings_Position");
const QString page_position_key = QStringLiteral("Page_Position");
const QString recent_files_key = QStringLiteral("Recent_Files");
const QString autosave_minutes_key = QStringLiteral("Autosave_Minutes");
const QString picture_memory_key = QStringLiteral("Picture_Memory_MB");
const QString pdf_import_dpi_key = QStringLiteral("PDF_Import_DPI");
const QString item_size_follows_picture_key = QStringLiteral("Item_Size_Follows_Picture");

// A first start's report choices are those of a report made without any.
const TPdfOptions default_report;

// A new settings file shows every marker's number, an item's text beside it.
constexpr TItemLabel default_item_label = TItemLabel::Number_And_Caption;

// New items are drawn with an ellipse.
constexpr int default_border_type = Border_Ellipse;

// A shown dock, docked where the window puts it.
constexpr bool default_dock_visible = true;
constexpr bool default_dock_floating = false;
constexpr QPoint default_dock_position(0, 0);

// Stored coordinates are kept within this bound before any rectangle is formed
// from them, so that a damaged settings file cannot overflow QRect's arithmetic.
constexpr int coordinate_limit = 1 << 20;

// The path names the folder even when it could not be made: the settings
// are then simply not stored, rather than written beside the user's files.
QString User_File_Name()
{
    QDir home = QDir::home();
    if (!home.exists(QStringLiteral(".plotboard")))
        home.mkdir(QStringLiteral(".plotboard"));
    return home.absoluteFilePath(QStringLiteral(".plotboard/Settings.ini"));
}

int Bounded(int value)
{
    return qBound(-coordinate_limit, value, coordinate_limit);
}

// An integer key; a stored text that is no number counts as missing.
int Read_Int(const QSettings& settings, const QString& key, int default_value)
{
    bool ok = false;
    const int value = settings.value(key, default_value).toInt(&ok);
    return ok ? value : default_value;
}

bool Read_Bool(const QSettings& settings, const QString& key, bool default_value)
{
    return settings.value(key, default_value).toBool();
}

// A switch key; a stored value other than true or false counts as missing.
bool Read_Switch(const QSettings& settings, const QString& key, bool default_value)
{
    const QString text = settings.value(key).toString().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return default_value;
}

QPoint Read_Point(const QSettings& settings, const QString& key, const QPoint& default_value)
{
    const QPoint point = settings.value(key, default_value).toPoint();
    return QPoint(Bounded(point.x()), Bounded(point.y()));
}

QSize Read_Size(const QSettings& settings, const QString& key, const QSize& default_value)
{
    const QSize size = settings.value(key, default_value).toSize();
    return QSize(Bounded(size.width()), Bounded(size.height()));
}

// A stored name that is no colour would leave the markers without a colour;
// the default colour is taken instead.
QColor Read_Color(const QSettings& settings, const QString& key)
{
    QColor color;
    color.setNamedColor(settings.value(key, Default_Label_Color().name()).toString());
    return color.isValid() ? color : Default_Label_Color();
}

// The first of two choices is the default, and what every code but the
// second one's has always meant.
template <typename TChoice>
TChoice Read_Choice_Of_Two(const QSettings& settings, const QString& key, TChoice first, TChoice second)
{
    return Read_Int(settings, key, int(first)) == int(second) ? second : first;
}

// A code that is no outline means the default outline.
int Border_Type_Of(int code)
{
    switch (code) {
    case Border_None:
    case Border_Square:
    case Border_Ellipse:
    case Border_Triangle:
    case Border_Diamond:
        return code;
    default:
        return default_border_type;
    }
}

// Codes other than portrait and automatic have always meant landscape.
TPdfOrientation Pdf_Orientation_Of(int code)
{
    if (code == int(TPdfOrientation::Portrait) || code == int(TPdfOrientation::Automatic))
        return static_cast<TPdfOrientation>(code);
    return TPdfOrientation::Landscape;
}

// Codes without a resolution fall back to the first one, 96 DPI.
TPdfResolution Pdf_Resolution_Of(int code)
{
    if (code >= int(TPdfResolution::Dpi_96) && code <= int(TPdfResolution::Dpi_372))
        return static_cast<TPdfResolution>(code);
    return TPdfResolution::Dpi_96;
}

} // namespace

TSettings::TSettings() : d_file(User_File_Name(), QSettings::IniFormat), d_new_file(d_file.allKeys().isEmpty()) {}

void TSettings::Sync()
{
    d_file.sync();
}

QPoint TSettings::Get_Window_Position() const
{
    return Read_Point(d_file, window_position_key, default_window_position);
}

void TSettings::Set_Window_Position(const QPoint& position)
{
    d_file.setValue(window_position_key, position);
}

QSize TSettings::Get_Window_Size() const
{
    return Read_Size(d_file, window_size_key, default_window_size);
}

bool TSettings::Has_Window_Geometry() const
{
    return d_file.contains(window_position_key) && d_file.contains(window_size_key);
}

void TSettings::Set_Window_Size(const QSize& size)
{
    d_file.setValue(window_size_key, size);
}

// An empty stored path would make the file dialogs start in whatever folder
// the program was started from; the home folder is taken instead.
QString TSettings::Get_Working_Path() const
{
    const QString home = QDir::home().absolutePath();
    const QString path = d_file.value(working_path_key, home).toString();
    return path.isEmpty() ? home : path;
}

void TSettings::Set_Working_Path(const QString& path)
{
    d_file.setValue(working_path_key, path);
}

// A settings file of an earlier version keeps the marker size it had.
bool TSettings::Get_Item_Size_Follows_Picture() const
{
    return Read_Bool(d_file, item_size_follows_picture_key, d_new_file);
}

void TSettings::Set_Item_Size_Follows_Picture(bool follows)
{
    d_file.setValue(item_size_follows_picture_key, follows);
}

bool TSettings::Get_Track_Selected_Label() const
{
    return Read_Bool(d_file, track_selected_label_key, true);
}

void TSettings::Set_Track_Selected_Label(bool track)
{
    d_file.setValue(track_selected_label_key, track);
}

// A damaged file must not give the markers an absurd or negative size.
int TSettings::Get_Label_Size() const
{
    return qBound(min_label_size, Read_Int(d_file, label_size_key, default_label_size), max_label_size);
}

void TSettings::Set_Label_Size(int size)
{
    d_file.setValue(label_size_key, size);
}

// As stored; the settings panel cleans it before the item list takes it.
QString TSettings::Get_Item_Display_Format() const
{
    return d_file.value(item_display_format_key, Default_Item_Display_Format()).toString();
}

void TSettings::Set_Item_Display_Format(const QString& format)
{
    d_file.setValue(item_display_format_key, format);
}

QColor TSettings::Get_Label_Color() const
{
    return Read_Color(d_file, label_color_key);
}

void TSettings::Set_Label_Color(const QColor& color)
{
    d_file.setValue(label_color_key, color.name());
}

TItemLabel TSettings::Get_Item_Label() const
{
    return Read_Choice_Of_Two(d_file, item_label_key, default_item_label, TItemLabel::Number_Or_Text);
}

void TSettings::Set_Item_Label(TItemLabel item_label)
{
    d_file.setValue(item_label_key, static_cast<int>(item_label));
}

TItemColors TSettings::Get_Item_Colors() const
{
    return Read_Choice_Of_Two(d_file, item_colors_key, TItemColors::One_Color, TItemColors::By_Status);
}

void TSettings::Set_Item_Colors(TItemColors item_colors)
{
    d_file.setValue(item_colors_key, static_cast<int>(item_colors));
}

TItemShape TSettings::Get_Item_Shape() const
{
    return Read_Choice_Of_Two(d_file, item_style_key, TItemShape::Outline, TItemShape::Badge);
}

void TSettings::Set_Item_Shape(TItemShape item_shape)
{
    d_file.setValue(item_style_key, static_cast<int>(item_shape));
}

// A colour missing or no colour is the status's default.
TStatusColors TSettings::Get_Status_Colors() const
{
    TStatusColors colors = Default_Status_Colors();
    for (std::size_t status = 0; status < colors.size(); ++status) {
        QColor color;
        color.setNamedColor(d_file.value(status_color_keys[status], colors[status].name()).toString());
        if (color.isValid())
            colors[status] = color;
    }
    return colors;
}

void TSettings::Set_Status_Colors(const TStatusColors& colors)
{
    for (std::size_t status = 0; status < colors.size(); ++status)
        d_file.setValue(status_color_keys[status], colors[status].name());
}

int TSettings::Get_Border_Type() const
{
    return Border_Type_Of(Read_Int(d_file, border_type_key, default_border_type));
}

void TSettings::Set_Border_Type(int border_type)
{
    d_file.setValue(border_type_key, border_type);
}

TPdfOrientation TSettings::Get_Pdf_Orientation() const
{
    return Pdf_Orientation_Of(Read_Int(d_file, pdf_orientation_key, int(default_report.orientation)));
}

void TSettings::Set_Pdf_Orientation(TPdfOrientation orientation)
{
    d_file.setValue(pdf_orientation_key, static_cast<int>(orientation));
}

TPdfResolution TSettings::Get_Pdf_Resolution() const
{
    return Pdf_Resolution_Of(Read_Int(d_file, pdf_resolution_key, int(default_report.resolution)));
}

void TSettings::Set_Pdf_Resolution(TPdfResolution resolution)
{
    d_file.setValue(pdf_resolution_key, static_cast<int>(resolution));
}

TPdfLegend TSettings::Get_Pdf_Legend() const
{
    return Read_Choice_Of_Two(d_file, pdf_legend_key, TPdfLegend::None, TPdfLegend::Below_Picture);
}

void TSettings::Set_Pdf_Legend(TPdfLegend legend)
{
    d_file.setValue(pdf_legend_key, static_cast<int>(legend));
}

bool TSettings::Get_Pdf_Page_Titles() const
{
    return Read_Switch(d_file, pdf_page_titles_key, default_report.page_titles);
}

void TSettings::Set_Pdf_Page_Titles(bool titles)
{
    d_file.setValue(pdf_page_titles_key, titles);
}

bool TSettings::Get_Pdf_Photo_Details() const
{
    return Read_Switch(d_file, pdf_photo_details_key, default_report.photo_details);
}

void TSettings::Set_Pdf_Photo_Details(bool details)
{
    d_file.setValue(pdf_photo_details_key, details);
}

// A code of no choice means the first.
TPdfPictures TSettings::Get_Pdf_Pictures() const
{
    const int code = Read_Int(d_file, pdf_pictures_key, int(TPdfPictures::Lossless));
    for (const TPdfPictures pictures : {TPdfPictures::Compact, TPdfPictures::Original})
        if (code == int(pictures))
            return pictures;
    return TPdfPictures::Lossless;
}

void TSettings::Set_Pdf_Pictures(TPdfPictures pictures)
{
    d_file.setValue(pdf_pictures_key, static_cast<int>(pictures));
}

// A code of no choice means all items.
TPdfItems TSettings::Get_Pdf_Items() const
{
    const int code = Read_Int(d_file, pdf_items_key, int(TPdfItems::All));
    for (const TPdfItems items : {TPdfItems::As_Filtered, TPdfItems::Summary_Page})
        if (code == int(items))
            return items;
    return TPdfItems::All;
}

void TSettings::Set_Pdf_Items(TPdfItems items)
{
    d_file.setValue(pdf_items_key, static_cast<int>(items));
}

bool TSettings::Get_Label_Visible() const
{
    return Read_Bool(d_file, label_visible_key, default_dock_visible);
}

void TSettings::Set_Label_Visible(bool visible)
{
    d_file.setValue(label_visible_key, visible);
}

bool TSettings::Get_Settings_Visible() const
{
    return Read_Bool(d_file, settings_visible_key, default_dock_visible);
}

void TSettings::Set_Settings_Visible(bool visible)
{
    d_file.setValue(settings_visible_key, visible);
}

bool TSettings::Get_Page_Visible() const
{
    return Read_Bool(d_file, page_visible_key, default_dock_visible);
}

void TSettings::Set_Page_Visible(bool visible)
{
    d_file.setValue(page_visible_key, visible);
}

bool TSettings::Get_Label_Floating() const
{
    return Read_Bool(d_file, label_floating_key, default_dock_floating);
}

void TSettings::Set_Label_Floating(bool floating)
{
    d_file.setValue(label_floating_key, floating);
}

bool TSettings::Get_Settings_Floating() const
{
    return Read_Bool(d_file, settings_floating_key, default_dock_floating);
}

void TSettings::Set_Settings_Floating(bool floating)
{
    d_file.setValue(settings_floating_key, floating);
}

bool TSettings::Get_Page_Floating() const
{
    return Read_Bool(d_file, page_floating_key, default_dock_floating);
}

void TSettings::Set_Page_Floating(bool floating)
{
    d_file.setValue(page_floating_key, floating);
}

QPoint TSettings::Get_Label_Position() const
{
    return Read_Point(d_file, label_position_key, default_dock_position);
}

void TSettings::Set_Label_Position(const QPoint& position)
{
    d_file.setValue(label_position_key, position);
}

QPoint TSettings::Get_Settings_Position() const
{
    return Read_Point(d_file, settings_position_key, default_dock_position);
}

void TSettings::Set_Settings_Position(const QPoint& position)
{
    d_file.setValue(settings_position_key, position);
}

QPoint TSettings::Get_Page_Position() const
{
    return Read_Point(d_file, page_position_key, default_dock_position);
}

void TSettings::Set_Page_Position(const QPoint& position)
{
    d_file.setValue(page_position_key, position);
}

QStringList TSettings::Get_Recent_Files() const
{
    return d_file.value(recent_files_key).toStringList();
}

void TSettings::Set_Recent_Files(const QStringList& file_names)
{
    d_file.setValue(recent_files_key, file_names);
}

// A stored value out of the range is damage rather than a choice, and must
// not turn the recovery copies off: it reads as the default.
int TSettings::Get_Autosave_Minutes() const
{
    const int minutes = Read_Int(d_file, autosave_minutes_key, default_autosave_minutes);
    return minutes >= 0 && minutes <= max_autosave_minutes ? minutes : default_autosave_minutes;
}

void TSettings::Set_Autosave_Minutes(int minutes)
{
    d_file.setValue(autosave_minutes_key, minutes);
}

// A stored value out of the range reads as the default, as a damaged one
// would otherwise starve the pictures of memory or give them all of it.
int TSettings::Get_Picture_Memory_Mb() const
{
    const int default_mb = static_cast<int>(TPictureCache::Default_Budget() >> 20);
    const int megabytes = Read_Int(d_file, picture_memory_key, default_mb);
    return megabytes >= min_picture_memory_mb && megabytes <= max_picture_memory_mb ? megabytes : default_mb;
}

void TSettings::Set_Picture_Memory_Mb(int megabytes)
{
    d_file.setValue(picture_memory_key, megabytes);
}

int TSettings::Get_Pdf_Import_Dpi() const
{
    const int dpi = Read_Int(d_file, pdf_import_dpi_key, default_pdf_import_dpi);
    return dpi >= pdf_lowest_dpi && dpi <= pdf_highest_dpi ? dpi : default_pdf_import_dpi;
}

void TSettings::Set_Pdf_Import_Dpi(int dpi)
{
    d_file.setValue(pdf_import_dpi_key, dpi);
}
