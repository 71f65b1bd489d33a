// TRecentMenu is File > Open Recent: the documents last opened or saved,
// most recent first, kept in the settings file at once, so that a second
// window or a later start finds the list as this one left it. The menu is
// made afresh each time it opens; choosing an entry reports its file.
#ifndef PLOTBOARD_RECENTMENU_H
#define PLOTBOARD_RECENTMENU_H

#include <QObject>
#include <QString>

#include "recentfiles.h"

class QAction;
class QMenu;
class TSettings;

class TRecentMenu : public QObject
{
    Q_OBJECT

public:
    TRecentMenu(QMenu* menu, TSettings& settings, QObject* parent);

    void Remember(const QString& file_name);
    void Forget(const QString& file_name);
    const QStringList& Files() const;

signals:
    void Open_Requested(const QString& file_name);

private:
    void Fill_Menu();
    void Store();

    QMenu* d_menu;
    TSettings& d_settings;
    TRecentFiles d_files;
    QAction* d_clear_action;
};

#endif
