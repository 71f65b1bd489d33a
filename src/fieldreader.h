// TFieldReader walks the fields of a document file held in memory: 32-bit
// little-endian integers, blocks (a size followed by that many bytes) and
// Latin-1 strings (a block of text). Every field is checked against the data
// size before it is read, so damaged or cut-off data ends in a false result,
// never in a read outside the data.
#ifndef FIELDREADER_H
#define FIELDREADER_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class TFieldReader
{
public:
    explicit TFieldReader(const QByteArray& data);

    // Each read takes the field at the current position and moves past it;
    // on false, the field does not lie completely inside the data (or its
    // size is negative) and the position stays where it was.
    bool Read_Int32(int* value);
    bool Read_Block(QByteArray* block);
    bool Read_Latin1(QString* text);

private:
    bool Fits(qint64 size) const;

    QByteArray d_data;
    qint64 d_position;
};

#endif // FIELDREADER_H
