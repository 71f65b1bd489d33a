// PNG files made byte by byte for the image tests: headers that declare any
// size, with as much or as little pixel data as a test needs.
#ifndef PNGDATA_H
#define PNGDATA_H

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

// The chunk checksum of the PNG format (CRC-32, as in zlib).
inline quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray Big_Endian_32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

inline QByteArray Png_Chunk(const QByteArray& type, const QByteArray& data)
{
    return Big_Endian_32(static_cast<quint32>(data.size())) + type + data + Big_Endian_32(Crc32(type + data));
}

// The header fields as given, and the rows compressed into one IDAT chunk.
inline QByteArray Png(quint32 width, quint32 height, char bit_depth, char colour_type, const QByteArray& rows)
{
    const QByteArray header =
        Big_Endian_32(width) + Big_Endian_32(height) + bit_depth + colour_type + QByteArray(3, '\0');
    const QByteArray zlib_stream = qCompress(rows).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Png_Chunk("IHDR", header) + Png_Chunk("IDAT", zlib_stream)
           + Png_Chunk("IEND", QByteArray());
}

// A well-formed header for 8-bit RGBA pixels, followed by a few bytes of
// compressed zeros where width * height * 4 bytes would be needed.
inline QByteArray Png_Claiming(quint32 width, quint32 height)
{
    return Png(width, height, 8, 6, QByteArray(64, '\0'));
}

// A complete black 1-bit image: each row is a filter byte and width / 8
// zero bytes, which compress to almost nothing.
inline QByteArray Complete_Mono_Png(quint32 width, quint32 height)
{
    return Png(width, height, 1, 0, QByteArray(static_cast<int>(height * (1 + (width + 7) / 8)), '\0'));
}

#endif
