// The save dialog the window's commands share, and the folder the file
// dialogs start in, which follows the last file the user chose.
#ifndef PLOTBOARD_FILEDIALOGS_H
#define PLOTBOARD_FILEDIALOGS_H

#include <QString>

class QWidget;

// The name typed or chosen, with the suffix added where it was typed
// without one; empty when the user cancelled.
QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& caption, const QString& filter,
                           const QString& suffix);

// The folder of the file, where the next file dialog starts.
QString Folder_Of(const QString& file_name);

#endif
