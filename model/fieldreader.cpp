#include <algorithm>
#include <new>

#include <QIODevice>

#include "conversion.h"
#include "fieldreader.h"

namespace {

constexpr qint64 int32_size = 4;

} // namespace

TFieldReader::TFieldReader(QIODevice* device) : d_device(device) {}

TFieldReader::TFieldReader(const QByteArray& data) : d_device(&d_buffer)
{
    d_buffer.setData(data);
    d_buffer.open(QIODevice::ReadOnly);
}

bool TFieldReader::Read_Int32(int* value)
{
    QByteArray bytes;
    if (!Read_Bytes(int32_size, &bytes))
        return false;
    *value = Array_To_Int(0, bytes);
    return true;
}

bool TFieldReader::Read_Block(QByteArray* block)
{
    const qint64 start = d_device->pos();
    int size = 0;
    if (!Read_Int32(&size) || size < 0 || !Read_Bytes(size, block)) {
        d_device->seek(start);
        return false;
    }
    return true;
}

// The text ends at the first zero byte of the field, if there is one; the
// rest of the field is skipped.
bool TFieldReader::Read_Latin1(QString* text)
{
    QByteArray bytes;
    if (!Read_Block(&bytes))
        return false;
    const int zero = bytes.indexOf('\0');
    *text = QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
    return true;
}

// The text ends at a zero byte among the first max_length + 1 bytes, or is
// longer than max_length.
bool TFieldReader::Read_Latin1(QString* text, int max_length, bool* cut)
{
    const qint64 start = d_device->pos();
    int size = 0;
    QByteArray head;
    if (!Read_Int32(&size) || size < 0 || !Fits(size)
        || !Read_Bytes(std::min<qint64>(size, qint64(max_length) + 1), &head)
        || !d_device->seek(start + int32_size + size)) {
        d_device->seek(start);
        return false;
    }
    const int zero = head.indexOf('\0');
    if (zero >= 0)
        head.truncate(zero);
    *cut = head.size() > max_length;
    *text = QString::fromLatin1(head.left(max_length));
    return true;
}

// In 64-bit arithmetic: position plus size cannot overflow.
bool TFieldReader::Fits(qint64 size) const
{
    return d_device->pos() + size <= d_device->size();
}

// A block of a damaged file may declare up to 2 GiB; where memory runs short
// the field counts as unreadable rather than ending the program.
bool TFieldReader::Read_Bytes(qint64 size, QByteArray* bytes)
{
    if (!Fits(size))
        return false;
    const qint64 start = d_device->pos();
    QByteArray read;
    try {
        read = d_device->read(size);
    } catch (const std::bad_alloc&) {
        read.clear();
    }
    if (read.size() != size) {
        d_device->seek(start);
        return false;
    }
    *bytes = read;
    return true;
}
