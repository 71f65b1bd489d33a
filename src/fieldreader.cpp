#include "conversion.h"
#include "fieldreader.h"

namespace {

constexpr qint64 int32_size = 4;

} // namespace

TFieldReader::TFieldReader(const QByteArray& data) : d_data(data), d_position(0) {}

bool TFieldReader::Read_Int32(int* value)
{
    if (!Fits(int32_size))
        return false;
    *value = Array_To_Int(static_cast<unsigned int>(d_position), d_data);
    d_position += int32_size;
    return true;
}

bool TFieldReader::Read_Block(QByteArray* block)
{
    const qint64 start = d_position;
    int size = 0;
    if (!Read_Int32(&size) || size < 0 || !Fits(size)) {
        d_position = start;
        return false;
    }
    *block = d_data.mid(static_cast<int>(d_position), size);
    d_position += size;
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

// In 64-bit arithmetic: position plus size cannot overflow.
bool TFieldReader::Fits(qint64 size) const
{
    return d_position + size <= d_data.size();
}
