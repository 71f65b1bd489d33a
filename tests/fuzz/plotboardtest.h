// TPlotboardTest drives one main window for the readers' fuzz targets: it
// makes the application and the window once per process, on the offscreen
// platform and with a home folder of its own, and reaches the window's
// private readers as its friend.
#ifndef PLOTBOARDTEST_H
#define PLOTBOARDTEST_H

#include <QByteArray>
#include <QString>

class TPlotboard;

class TPlotboardTest
{
public:
    static void Initialize();

    // A folder of the process's own for the files handed to the readers.
    static QString Work_Folder();
    static void Write_File(const QString& file_name, const QByteArray& content);

    static bool Read_Document(const QString& file_name);
    static void Read_Items_Into_Empty_Page(const QByteArray& xml);
    static bool Import_Legacy(const QString& base_name);

private:
    static TPlotboard& Window();
    static void Start_Empty_Document();
    static void Close_Message_Boxes();
};

#endif
