#ifndef FILEBASELINES_H
#define FILEBASELINES_H

// TFileBaselines does the unavoidable work of saving and opening a document
// with Qt alone: decoding photos on all cores while their bytes are written,
// writing or copying a file's bytes, and reading the start of a file with
// the decoding of one picture.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TFileBaselines
{
public:
    // The JPEG files read and decoded, a task each on Qt's global thread
    // pool, while the calling thread saves the count of bytes to the file;
    // answers the pictures once both are done.
    static std::vector<QImage> Decode_While_Saving(const QStringList& photos, const QString& file_name, qint64 count);
    // The count of bytes written to the file in blocks of a few MB, with
    // QFile, or with QSaveFile to a temporary file committed when complete,
    // as every save must be; Qt 5.15's commit syncs the file to disk.
    static void Write_Bytes(const QString& file_name, qint64 count);
    static void Save_Bytes(const QString& file_name, qint64 count);
    // The file read and its bytes saved to the target through QSaveFile,
    // committed.
    static void Copy_File(const QString& source, const QString& target);
    // Writes every changed file page to disk, so that a timed save does not
    // pay for the writes of the runs before it.
    static void Settle_Disk();
    // The file read with QFile up to the end of the picture bytes that start
    // at the offset, and those decoded.
    static QImage Read_Block_And_Decode(const QString& file_name, qint64 offset, qint64 length);
};

#endif
