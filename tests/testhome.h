#ifndef TESTHOME_H
#define TESTHOME_H

// A home folder of the test's own, for the window tests and the model tests
// alike, which need no widget to include it.

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Points HOME at a temporary folder of the test's own for as long as it
// lives, so that every file the test writes below the user's folders, the
// program's settings and recovery copies and Qt's own settings, is the
// test's. Made before the application object, so that QDir::homePath() names
// the folder from the start: first thing in a test's main, or as a global
// object of a test that keeps QTEST_MAIN.
class TTestHome
{
public:
    TTestHome()
    {
        if (!d_folder.isValid())
            qFatal("No temporary home folder: %s", qPrintable(d_folder.errorString()));
        qputenv("HOME", QFile::encodeName(d_folder.path()));
        // Qt keeps its own settings (the colour dialog's custom colours, the
        // file dialog's history) there instead of below HOME, and the
        // program's data folder, which holds the recovery copies, below the
        // other.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

private:
    QTemporaryDir d_folder;
};

#endif // TESTHOME_H
