// TWindowSettings puts the window back as the user left it and keeps it so:
// the window's place and size, the docks shown, floating and where, and the
// preferences the panels show, and the memory the pictures may take, read
// from and written to the typed settings.
#ifndef PLOTBOARD_WINDOWSETTINGS_H
#define PLOTBOARD_WINDOWSETTINGS_H

class QDockWidget;
class QMainWindow;
class QPoint;
class TDisplayWidget;
class TDocument;
class TDocumentView;
class TLabelWidget;
class TSettings;
class TSettingsWidget;

// The parts of the window whose state is kept.
struct TWindowParts
{
    QDockWidget* label_dock;
    QDockWidget* settings_dock;
    QDockWidget* page_dock;
    TLabelWidget* label_widget;
    TSettingsWidget* settings_widget;
    TDisplayWidget* display_widget;
    TDocumentView* document_view;
    TDocument* document;
};

class TWindowSettings
{
public:
    TWindowSettings(QMainWindow& window, TSettings& settings, const TWindowParts& parts);

    // Before the docks are made: at the first start two thirds of the
    // screen, centred; a stored place that lies wholly off the screen gives
    // the default place.
    static void Restore_Geometry(QMainWindow& window, const TSettings& settings);
    void Apply() const;
    void Store() const;

private:
    static void Restore_Dock_Position(QDockWidget* dock, const QPoint& position);
    void Apply_Marker_Look() const;

    QMainWindow& d_window;
    TSettings& d_settings;
    const TWindowParts d_parts;
};

#endif
