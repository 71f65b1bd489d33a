// TFieldReader walks the fields of a document file: 32-bit little-endian
// integers, blocks (a size followed by that many bytes) and Latin-1 strings
// (a block of text). It reads them from the file one by one, so that no more
// than one field is held in memory at a time. Every field is checked against
// the bytes left before it is read, so damaged or cut-off data ends in a
// false result, never in a read beyond the data.
#ifndef FIELDREADER_H
#define FIELDREADER_H

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QIODevice;

class TFieldReader
{
public:
    // The device is open for reading, of known size and seekable; the fields
    // start at its current position.
    explicit TFieldReader(QIODevice* device);
    // The fields held in memory.
    explicit TFieldReader(const QByteArray& data);

    // Each read takes the field at the current position and moves past it;
    // on false, the field does not lie completely inside the data (or its
    // size is negative, or its bytes could not be read) and the position
    // stays where it was.
    bool Read_Int32(int* value);
    bool Read_Block(QByteArray* block);
    bool Read_Latin1(QString* text);
    // The same, keeping at most max_length characters of the text; cut tells
    // whether it was longer. No more of the field than that is read.
    bool Read_Latin1(QString* text, int max_length, bool* cut);

private:
    bool Fits(qint64 size) const;
    bool Read_Bytes(qint64 size, QByteArray* bytes);

    QBuffer d_buffer;
    QIODevice* d_device;
};

#endif // FIELDREADER_H
