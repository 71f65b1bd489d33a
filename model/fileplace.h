// TFilePlace is where a picture's PNG bytes lie in a file the program read or
// wrote: the file, the bytes' offset and length, and the file's size and
// modification time when the place was taken, so that a file changed since
// is noticed before its bytes are used. The bytes are read from the file as
// a stream of their own, never as one piece in memory.
#ifndef PLOTBOARD_FILEPLACE_H
#define PLOTBOARD_FILEPLACE_H

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QtGlobal>

class QFile;

struct TFilePlace
{
    QString path;
    qint64 offset = 0;
    qint64 length = 0;
    qint64 file_size = -1;
    QDateTime modified;

    // The place of length bytes at offset in the file as it is now; an
    // invalid place when the file cannot be looked at.
    static TFilePlace Of(const QString& path, qint64 offset, qint64 length);

    bool Is_Valid() const;
    // True while the file has the size and modification time it had when
    // the place was taken.
    bool Is_Unchanged() const;
};

// The bytes of a place as a read-only device: position 0 is the place's
// first byte, and reading ends at its last. Open fails, with the reason in
// errorString(), when the file is no longer as it was.
class TFileSlice : public QIODevice
{
public:
    explicit TFileSlice(const TFilePlace& place);
    ~TFileSlice() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    TFilePlace d_place;
    QFile* d_file;
};

#endif
