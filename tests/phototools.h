#ifndef PHOTOTOOLS_H
#define PHOTOTOOLS_H

// Shared by the tests of imported photos: the command-line tools that write
// EXIF tags (exiv2) and make HEIC, AVIF and JPEG XL files (heif-enc, cjxl),
// and a quarter turn put into a HEIF file's container, as phones write it,
// which heif-enc cannot do.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <optional>

#include "pdftools.h"

inline bool Has_Tool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

inline bool Run_Quietly(const QString& program, const QStringList& arguments)
{
    int exit_code = 0;
    Run_Tool(program, arguments, &exit_code);
    return exit_code == 0;
}

// Each command as exiv2's -M takes it: "set Exif.Image.Orientation Short 6".
inline bool Write_Exif(const QString& file, const QStringList& commands)
{
    QStringList arguments;
    for (const QString& command : commands)
        arguments << QStringLiteral("-M") << command;
    return Run_Quietly(QStringLiteral("exiv2"), arguments << file);
}

inline QByteArray File_Bytes(const QString& file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool Write_File(const QString& file_name, const QByteArray& bytes)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One box of an ISO base media file: where it starts, its whole size and
// its type. A full box's content starts 4 bytes after a plain one's.
struct THeifBox
{
    int offset;
    int size;
    QByteArray type;
};

inline quint64 Read_Big_Endian(const QByteArray& bytes, int at, int size)
{
    quint64 value = 0;
    for (int index = 0; index < size; ++index)
        value = value << 8 | quint8(bytes.at(at + index));
    return value;
}

inline void Write_Big_Endian(QByteArray& bytes, int at, int size, quint64 value)
{
    for (int index = size - 1; index >= 0; --index, value >>= 8)
        bytes[at + index] = char(value & 0xff);
}

inline QList<THeifBox> Heif_Boxes(const QByteArray& bytes, int from, int to)
{
    QList<THeifBox> boxes;
    for (int at = from; at + 8 <= to;) {
        const int size = int(Read_Big_Endian(bytes, at, 4));
        if (size < 8 || at + size > to)
            return {};
        boxes << THeifBox{at, size, bytes.mid(at + 4, 4)};
        at += size;
    }
    return boxes;
}

inline std::optional<THeifBox> Heif_Box(const QList<THeifBox>& boxes, const char* type)
{
    for (const THeifBox& box : boxes)
        if (box.type == type)
            return box;
    return std::nullopt;
}

inline void Grow_Box(QByteArray& bytes, const THeifBox& box, int growth)
{
    Write_Big_Endian(bytes, box.offset, 4, quint64(box.size + growth));
}

// Where an item's location is written in the iloc box: its base offset and
// the offsets of its extents, each as a place and a size in bytes.
struct THeifItemLocation
{
    bool in_file;
    int base_at;
    int base_size;
    QList<int> extent_offsets_at;
    int offset_size;
};

inline QList<THeifItemLocation> Heif_Item_Locations(const QByteArray& bytes, const THeifBox& iloc)
{
    const int version = quint8(bytes.at(iloc.offset + 8));
    int at = iloc.offset + 12;
    const int offset_size = quint8(bytes.at(at)) >> 4;
    const int length_size = quint8(bytes.at(at)) & 15;
    const int base_offset_size = quint8(bytes.at(at + 1)) >> 4;
    const int index_size = version > 0 ? quint8(bytes.at(at + 1)) & 15 : 0;
    at += 2;
    const int id_size = version < 2 ? 2 : 4;
    const int item_count = int(Read_Big_Endian(bytes, at, id_size));
    at += id_size;
    QList<THeifItemLocation> items;
    for (int item = 0; item < item_count; ++item) {
        at += id_size;
        int construction_method = 0;
        if (version > 0) {
            construction_method = int(Read_Big_Endian(bytes, at, 2) & 15);
            at += 2;
        }
        at += 2;
        THeifItemLocation location{construction_method == 0, at, base_offset_size, {}, offset_size};
        at += base_offset_size;
        const int extent_count = int(Read_Big_Endian(bytes, at, 2));
        at += 2;
        for (int extent = 0; extent < extent_count; ++extent) {
            at += index_size;
            location.extent_offsets_at << at;
            at += offset_size + length_size;
        }
        items << location;
    }
    return items;
}

// The item locations that lie in the file from the given offset on, behind
// the meta box, move by the bytes inserted into it.
inline bool Shift_Item_Locations(QByteArray& bytes, const THeifBox& iloc, quint64 from, int shift)
{
    for (const THeifItemLocation& item : Heif_Item_Locations(bytes, iloc)) {
        const quint64 base = Read_Big_Endian(bytes, item.base_at, item.base_size);
        if (!item.in_file)
            continue;
        if (item.base_size > 0 && base >= from) {
            Write_Big_Endian(bytes, item.base_at, item.base_size, base + shift);
            continue;
        }
        for (const int at : item.extent_offsets_at) {
            const quint64 offset = Read_Big_Endian(bytes, at, item.offset_size);
            if (base + offset < from)
                continue;
            if (item.offset_size == 0)
                return false;
            Write_Big_Endian(bytes, at, item.offset_size, offset + shift);
        }
    }
    return true;
}

// Adds an essential irot property, the picture turned by quarter turns
// anticlockwise, to the primary item: the box goes at the end of ipco, its
// number into the item's ipma entry, and the sizes and the offsets into the
// following mdat box grow to match.
inline bool Turn_Heif_Container(QByteArray& bytes, int quarter_turns)
{
    const std::optional<THeifBox> meta = Heif_Box(Heif_Boxes(bytes, 0, bytes.size()), "meta");
    if (!meta)
        return false;
    const QList<THeifBox> meta_boxes = Heif_Boxes(bytes, meta->offset + 12, meta->offset + meta->size);
    const std::optional<THeifBox> pitm = Heif_Box(meta_boxes, "pitm");
    const std::optional<THeifBox> iloc = Heif_Box(meta_boxes, "iloc");
    const std::optional<THeifBox> iprp = Heif_Box(meta_boxes, "iprp");
    if (!pitm || !iloc || !iprp || iloc->offset > iprp->offset)
        return false;
    const QList<THeifBox> iprp_boxes = Heif_Boxes(bytes, iprp->offset + 8, iprp->offset + iprp->size);
    const std::optional<THeifBox> ipco = Heif_Box(iprp_boxes, "ipco");
    const std::optional<THeifBox> ipma = Heif_Box(iprp_boxes, "ipma");
    if (!ipco || !ipma || ipma->offset < ipco->offset)
        return false;
    const int property = Heif_Boxes(bytes, ipco->offset + 8, ipco->offset + ipco->size).size() + 1;
    const quint64 primary = Read_Big_Endian(bytes, pitm->offset + 12, bytes.at(pitm->offset + 8) == 0 ? 2 : 4);

    const int ipma_version = quint8(bytes.at(ipma->offset + 8));
    const int association_size = (bytes.at(ipma->offset + 11) & 1) ? 2 : 1;
    const int id_size = ipma_version < 1 ? 2 : 4;
    const quint64 essential = association_size == 2 ? 0x8000 : 0x80;
    const int entry_count = int(Read_Big_Endian(bytes, ipma->offset + 12, 4));
    int at = ipma->offset + 16;
    int entry = 0;
    for (; entry < entry_count && Read_Big_Endian(bytes, at, id_size) != primary; ++entry)
        at += id_size + 1 + quint8(bytes.at(at + id_size)) * association_size;
    if (entry == entry_count || property >= int(essential))
        return false;
    const int growth = 9 + association_size;
    if (!Shift_Item_Locations(bytes, *iloc, quint64(meta->offset + meta->size), growth))
        return false;

    const int count_at = at + id_size;
    const int associations = quint8(bytes.at(count_at));
    QByteArray association(association_size, '\0');
    Write_Big_Endian(association, 0, association_size, essential | quint64(property));
    bytes.insert(count_at + 1 + associations * association_size, association);
    bytes[count_at] = char(associations + 1);
    Grow_Box(bytes, *ipma, association_size);
    Grow_Box(bytes, *ipco, 9);
    Grow_Box(bytes, *iprp, growth);
    Grow_Box(bytes, *meta, growth);
    bytes.insert(ipco->offset + ipco->size, QByteArray("\0\0\0\x09irot", 8) + char(quarter_turns & 3));
    return true;
}

#endif
