#ifndef RECENTFILES_H
#define RECENTFILES_H

// TRecentFiles is the list behind File > Open Recent: the documents last
// opened or saved, most recent first, each once, at most max_files of them.

#include <QString>
#include <QStringList>

class TRecentFiles
{
public:
    static constexpr int max_files = 10;

    // A stored list as the settings file gives it: empty names and repeats
    // are dropped, and only the first max_files are kept.
    void Set_Files(const QStringList& file_names);
    const QStringList& Get_Files() const { return d_files; }

    // The file moves to the front, or comes in there and pushes the last
    // one out when the list is full.
    void Add(const QString& file_name);
    void Remove(const QString& file_name);
    void Clear();

private:
    QStringList d_files;
};

#endif
