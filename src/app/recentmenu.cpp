#include "recentmenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "settings.h"

TRecentMenu::TRecentMenu(QMenu* menu, TSettings& settings, QObject* parent)
    : QObject(parent),
      d_menu(menu),
      d_settings(settings),
      d_clear_action(new QAction(tr("&Clear List"), this))
{
    d_files.Set_Files(d_settings.Get_Recent_Files());
    connect(d_menu, &QMenu::aboutToShow, this, &TRecentMenu::Fill_Menu);
    connect(d_clear_action, &QAction::triggered, this, [this]() {
        d_files.Clear();
        Store();
    });
}

void TRecentMenu::Remember(const QString& file_name)
{
    d_files.Add(file_name);
    Store();
}

void TRecentMenu::Forget(const QString& file_name)
{
    d_files.Remove(file_name);
    Store();
}

const QStringList& TRecentMenu::Files() const
{
    return d_files.Get_Files();
}

// Made afresh each time the menu opens, never while one of its entries is
// being delivered. One entry per file, numbered for the keyboard; a "&" in a
// name is doubled so that it shows instead of marking a shortcut.
void TRecentMenu::Fill_Menu()
{
    d_menu->clear();
    const QStringList& files = d_files.Get_Files();
    for (int index = 0; index < files.size(); ++index) {
        const QString file_name = files.at(index);
        QString shown = QDir::toNativeSeparators(file_name);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = d_menu->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(shown));
        connect(action, &QAction::triggered, this, [this, file_name]() { emit Open_Requested(file_name); });
    }
    d_menu->addSeparator();
    d_menu->addAction(d_clear_action);
    d_clear_action->setEnabled(!files.isEmpty());
}

void TRecentMenu::Store()
{
    d_settings.Set_Recent_Files(d_files.Get_Files());
    d_settings.Sync();
}
