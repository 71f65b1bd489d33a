#ifndef DOCUMENTBYTES_H
#define DOCUMENTBYTES_H

// The fields of a document file as its tests spell them out: 32-bit
// little-endian integers, blocks of a size and that many bytes, and the
// settings that open every file; and a file's bytes as they are on disk.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Empty when the file cannot be read.
inline QByteArray File_Bytes(const QString& file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray Int32(int value)
{
    const qint32 little_endian = qToLittleEndian<qint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&little_endian), 4);
}

inline QByteArray Block(const QByteArray& bytes)
{
    return Int32(bytes.size()) + bytes;
}

inline QByteArray Header(int label_size, const QByteArray& color, const QByteArray& line_1, const QByteArray& line_2)
{
    return Int32(90210) + Int32(label_size) + Block(color) + Block(line_1) + Block(line_2);
}

#endif // DOCUMENTBYTES_H
