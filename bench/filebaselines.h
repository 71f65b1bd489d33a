#ifndef FILEBASELINES_H
#define FILEBASELINES_H

// TFileBaselines does the unavoidable work of saving and opening a document
// with Qt alone: encoding the pictures on all cores, writing a file's bytes,
// and reading a file with the decoding of one picture.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

class TFileBaselines
{
public:
    // One task per picture on Qt's global thread pool.
    static std::vector<QByteArray> Encode_Png_In_Parallel(const std::vector<QImage>& pictures);
    // The count of bytes written to the file in blocks of a few MB, with
    // QFile, or with QSaveFile to a temporary file committed when complete,
    // as every save must be; Qt 5.15's commit syncs the file to disk.
    static void Write_Bytes(const QString& file_name, qint64 count);
    static void Save_Bytes(const QString& file_name, qint64 count);
    // Writes every changed file page to disk, so that a timed save does not
    // pay for the writes of the runs before it.
    static void Settle_Disk();
    // The whole file read with QFile, and the PNG bytes decoded.
    static QImage Read_And_Decode(const QString& file_name, const QByteArray& png);
};

#endif
