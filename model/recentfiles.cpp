/*
 * Keeps the list in memory as cleaned paths; Add and Remove both clean the name first, so "a/./b"
 * and "a/b" count as one file.
 */
#include "recentfiles.h"

#include <QDir>

void TRecentFiles::Set_Files(const QStringList& file_names)
{
    d_files.clear();
    // Add prepends, so walking backwards restores the stored order.
    for (auto name = file_names.crbegin(); name != file_names.crend(); ++name)
        if (!name->isEmpty())
            Add(*name);
}

void TRecentFiles::Add(const QString& file_name)
{
    const QString name = QDir::cleanPath(file_name);
    d_files.removeAll(name);
    d_files.prepend(name);
    while (d_files.size() > max_files)
        d_files.removeLast();
}

void TRecentFiles::Remove(const QString& file_name)
{
    d_files.removeAll(QDir::cleanPath(file_name));
}

void TRecentFiles::Clear()
{
    d_files.clear();
}
