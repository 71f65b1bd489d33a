/*
 * State moves both ways between the typed settings and the live widgets. Restore_Geometry places
 * the bare window, Apply later pushes the stored values into panels, document, view and docks, and
 * Store reads them back and syncs. Where a value has both a panel control and a user elsewhere,
 * Apply mostly sets the panel first and passes on what the panel then returns. A new preference
 * needs a line in Apply and one in Store, or it is lost at the next start.
 */
#include "windowsettings.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>

#include "displaywidget.h"
#include "document.h"
#include "documentview.h"
#include "labelwidget.h"
#include "markerlookcontrols.h"
#include "picturecache.h"
#include "settings.h"
#include "settingswidget.h"

namespace {

// The measure of "on the screen" for the window and the docks alike: the primary screen without
// the room that taskbars keep.
QRect Available_Screen_Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// The window and settings are held by reference and the parts as plain pointers, so they must
// outlive this object; nothing here deletes them.
TWindowSettings::TWindowSettings(QMainWindow& window, TSettings& settings, const TWindowParts& parts)
    : d_window(window),
      d_settings(settings),
      d_parts(parts)
{}

// The first start takes about two thirds of the screen, centred, so that
// the picture gets room between the panels.
void TWindowSettings::Restore_Geometry(QMainWindow& window, const TSettings& settings)
{
    if (!settings.Has_Window_Geometry()) {
        // On a free area of 1920 by 1080 at (0, 0) the window gets 1280 by 720 with its corner at
        // (320, 180).
        const QRect screen = Available_Screen_Area();
        QRect first(QPoint(0, 0), screen.size() * 2 / 3);
        first.moveCenter(screen.center());
        window.resize(first.size());
        window.move(first.topLeft());
        return;
    }
    const QRect stored(settings.Get_Window_Position(), settings.Get_Window_Size());
    // A window that overhangs an edge is cut to its visible part: 800 by 600 stored at (1500, 100)
    // on a 1920 by 1080 area comes back 420 by 600 at the same corner.
    const QRect visible = stored.intersected(Available_Screen_Area());
    // Rectangles that do not meet give a null QRect, whose right edge is its left minus one. A
    // strip one pixel wide has left equal to right and still counts as visible.
    if (visible.left() > visible.right() || visible.top() > visible.bottom()) {
        window.resize(TSettings::default_window_size);
        window.move(TSettings::default_window_position);
    } else {
        window.resize(visible.size());
        window.move(visible.topLeft());
    }
}

// The method is const because it changes the objects referred to, not this one. The picture memory
// at the end comes in megabytes and is widened to 64 bits before the shift, since 2048 MB is
// 2147483648 bytes, one more than a 32-bit int holds. Store does not write that value back.
void TWindowSettings::Apply() const
{
    // Display and panel each get the flag, so that what the panel shows matches how the display
    // starts.
    const bool track = d_settings.Get_Track_Selected_Label();
    d_parts.display_widget->d_track_selected = track;
    d_parts.settings_widget->Set_Track_Item(track);

    // Label size, like the label colour below, goes to the document, yet Store takes both from the
    // panel; the panel must follow the document, or Store would overwrite them with its own
    // values.
    d_parts.document->Set_Label_Size(d_settings.Get_Label_Size());

    // The item list follows the stored format from the first page on, cleaned
    // as the settings panel cleans a format the user enters.
    const QString format = d_settings.Get_Item_Display_Format();
    d_parts.settings_widget->Set_Item_Display_Format(format);
    d_parts.document_view->Set_Entry_Format(TSettingsWidget::Clean_Item_Display_Format(format));

    d_parts.document->Set_Label_Color(d_settings.Get_Label_Color());

    TSettingsWidget* panel = d_parts.settings_widget;
    panel->Set_Pdf_Orientation(d_settings.Get_Pdf_Orientation());
    panel->Set_Pdf_Resolution(d_settings.Get_Pdf_Resolution());
    panel->Set_Item_Label(d_settings.Get_Item_Label());
    panel->Set_Item_Size_Follows_Picture(d_settings.Get_Item_Size_Follows_Picture());
    // Document and view take the panel's answer rather than the stored value, so these lines must
    // stay below the panel's setters.
    d_parts.document->Set_Marker_Size_Follows_Picture(panel->Get_Item_Size_Follows_Picture());
    d_parts.document_view->Set_Item_Label(panel->Get_Item_Label());
    Apply_Marker_Look();
    panel->Set_Pdf_Legend(d_settings.Get_Pdf_Legend());
    panel->Set_Pdf_Page_Titles(d_settings.Get_Pdf_Page_Titles());
    panel->Set_Pdf_Photo_Details(d_settings.Get_Pdf_Photo_Details());
    panel->Set_Pdf_Pictures(d_settings.Get_Pdf_Pictures());
    panel->Set_Pdf_Items(d_settings.Get_Pdf_Items());
    d_parts.label_widget->Set_Border_Type(d_settings.Get_Border_Type());

    d_parts.label_dock->setVisible(d_settings.Get_Label_Visible());
    d_parts.settings_dock->setVisible(d_settings.Get_Settings_Visible());
    d_parts.page_dock->setVisible(d_settings.Get_Page_Visible());

    // Floating comes before the positions, because Restore_Dock_Position returns at once for a
    // dock that is still docked.
    d_parts.label_dock->setFloating(d_settings.Get_Label_Floating());
    d_parts.settings_dock->setFloating(d_settings.Get_Settings_Floating());
    d_parts.page_dock->setFloating(d_settings.Get_Page_Floating());

    Restore_Dock_Position(d_parts.label_dock, d_settings.Get_Label_Position());
    Restore_Dock_Position(d_parts.settings_dock, d_settings.Get_Settings_Position());
    Restore_Dock_Position(d_parts.page_dock, d_settings.Get_Page_Position());

    // The one cache serves every window of the process.
    TPictureCache::Instance().Set_Budget(qint64(d_settings.Get_Picture_Memory_Mb()) << 20);
}

// The controls are filled first and then asked, so the view draws with the colours and shape the
// controls really hold.
void TWindowSettings::Apply_Marker_Look() const
{
    TMarkerLookControls* look = d_parts.settings_widget->Marker_Look();
    look->Set_Item_Colors(d_settings.Get_Item_Colors());
    look->Set_Item_Shape(d_settings.Get_Item_Shape());
    look->Set_Status_Colors(d_settings.Get_Status_Colors());
    d_parts.document_view->Set_Item_Colors(look->Get_Item_Colors(), look->Get_Status_Colors());
    d_parts.document_view->Set_Item_Shape(look->Get_Item_Shape());
}

// A docked dock ignores its stored position. A floating one is moved there
// unless it would then lie wholly off the screen, where nobody could reach it.
void TWindowSettings::Restore_Dock_Position(QDockWidget* dock, const QPoint& position)
{
    if (!dock->isFloating())
        return;
    // With the area starting at (0, 0), a dock 300 wide stored at x = -100 is moved there, as part
    // of it shows; at x = -400 it stays where floating put it.
    if (QRect(position, dock->size()).intersects(Available_Screen_Area()))
        dock->move(position);
}

// Values come from the live widgets, so this has to run while the window is still shown: a docked
// dock reports isVisible() as false once its window is hidden, and would be stored as closed.
void TWindowSettings::Store() const
{
    const TSettingsWidget* panel = d_parts.settings_widget;
    // pos() counts the window frame and size() does not, just as move() and resize() do in
    // Restore_Geometry, so the pair comes back unchanged.
    d_settings.Set_Window_Position(d_window.pos());
    d_settings.Set_Window_Size(d_window.size());
    d_settings.Set_Track_Selected_Label(panel->Get_Track_Item());
    d_settings.Set_Label_Size(panel->Get_Label_Size());
    d_settings.Set_Item_Display_Format(panel->Get_Item_Display_Format());
    d_settings.Set_Label_Color(panel->Get_Color());
    d_settings.Set_Pdf_Orientation(panel->Get_Pdf_Orientation());
    d_settings.Set_Pdf_Resolution(panel->Get_Pdf_Resolution());
    d_settings.Set_Item_Label(panel->Get_Item_Label());
    d_settings.Set_Item_Colors(panel->Marker_Look()->Get_Item_Colors());
    d_settings.Set_Item_Shape(panel->Marker_Look()->Get_Item_Shape());
    d_settings.Set_Status_Colors(panel->Marker_Look()->Get_Status_Colors());
    d_settings.Set_Item_Size_Follows_Picture(panel->Get_Item_Size_Follows_Picture());
    d_settings.Set_Pdf_Legend(panel->Get_Pdf_Legend());
    d_settings.Set_Pdf_Page_Titles(panel->Get_Pdf_Page_Titles());
    d_settings.Set_Pdf_Photo_Details(panel->Get_Pdf_Photo_Details());
    d_settings.Set_Pdf_Pictures(panel->Get_Pdf_Pictures());
    d_settings.Set_Pdf_Items(panel->Get_Pdf_Items());
    d_settings.Set_Border_Type(d_parts.label_widget->Get_Border_Type());
    d_settings.Set_Label_Visible(d_parts.label_dock->isVisible());
    d_settings.Set_Settings_Visible(d_parts.settings_dock->isVisible());
    d_settings.Set_Page_Visible(d_parts.page_dock->isVisible());
    d_settings.Set_Label_Floating(d_parts.label_dock->isFloating());
    d_settings.Set_Settings_Floating(d_parts.settings_dock->isFloating());
    d_settings.Set_Page_Floating(d_parts.page_dock->isFloating());
    // For a docked dock this is a place inside the window, harmless because Apply ignores the
    // position unless the dock floats.
    d_settings.Set_Label_Position(d_parts.label_dock->pos());
    d_settings.Set_Settings_Position(d_parts.settings_dock->pos());
    d_settings.Set_Page_Position(d_parts.page_dock->pos());
    // Last, so that the sync covers the values set above.
    d_settings.Sync();
}
