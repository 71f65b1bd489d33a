/*
 * Moves numbers and runs of bytes between C++ values and a given index in a byte array. The typed
 * functions are thin wrappers round one reading and one writing template, which check the range
 * and convert the byte order. Each wrapper passes its own condition text, so a failed assertion
 * tells which type was being read or written. The checks are assertions and vanish from a build
 * without them, so callers have to make sure of the range beforehand.
 */
#include <algorithm>

#include <QtEndian>

#include "conversion.h"

namespace {
const char* const Source_Name = "core/conversion";

// The last byte of a value must lie inside the array. The sum is formed in
// 64 bits so that an index near the top of the 32-bit range cannot wrap
// around and pass the test.
bool Fits(unsigned int index, qint64 width, const QByteArray& array)
{
    // With 8 bytes, a 4-byte value fits at index 4 (4 + 4 - 1 = 7) but not at 5. A width of 0
    // passes even at index 8, which lets an empty copy end the array.
    return (static_cast<qint64>(index) + width - 1) < static_cast<qint64>(array.size());
}

template <typename TValue>
TValue Read_Value(unsigned int index, const QByteArray& array, const char* condition)
{
    Q_ASSERT_X(Fits(index, sizeof(TValue), array), Source_Name, condition);
    // Reads byte by byte as far as alignment goes, so the index may be odd.
    return qFromLittleEndian<TValue>(array.constData() + index);
}

template <typename TValue>
void Write_Value(unsigned int index, const TValue& value, QByteArray* array, const char* condition)
{
    Q_ASSERT_X(array, Source_Name, "array");
    Q_ASSERT_X(Fits(index, sizeof(TValue), *array), Source_Name, condition);
    // The non-const data() detaches an array that shares its bytes, so other copies keep their old
    // content.
    qToLittleEndian<TValue>(value, array->data() + index);
}
} // namespace

// The result includes the terminating zero: from index 0, the bytes a, b, 0, c, d give three
// bytes. Without a zero, as from index 3, it runs to the end of the array. The index must lie
// inside the array, so an empty array is never valid here.
QByteArray Array_To_String(unsigned int index, const QByteArray& array)
{
    Q_ASSERT_X(index < static_cast<unsigned int>(array.size()), Source_Name,
               "index < static_cast<unsigned int>(array.size())");
    const int zero = array.indexOf('\0', static_cast<int>(index));
    const int end = zero < 0 ? array.size() : zero + 1;
    return array.mid(static_cast<int>(index), end - static_cast<int>(index));
}

short Array_To_Short(unsigned int index, const QByteArray& array)
{
    return Read_Value<short>(index, array, "(index + sizeof(short) -1) < static_cast<unsigned int>(array.size())");
}

int Array_To_Int(unsigned int index, const QByteArray& array)
{
    return Read_Value<int>(index, array, "(index + sizeof(int) -1) < static_cast<unsigned int>(array.size())");
}

float Array_To_Float(unsigned int index, const QByteArray& array)
{
    return Read_Value<float>(index, array, "(index + sizeof(float) -1) < static_cast<unsigned int>(array.size())");
}

double Array_To_Double(unsigned int index, const QByteArray& array)
{
    return Read_Value<double>(index, array, "(index + sizeof(double) -1) < static_cast<unsigned int>(array.size())");
}

qint64 Array_To_Int64(unsigned int index, const QByteArray& array)
{
    return Read_Value<qint64>(index, array, "(index + sizeof(qint64) -1) < static_cast<unsigned int>(array.size())");
}

// The array must already be large enough. Neither a length nor a terminator is stored, so the
// reader has to know how many bytes to take.
void Bytes_To_Array(unsigned int index, const QByteArray& data, QByteArray* array)
{
    Q_ASSERT_X(array, Source_Name, "array");
    Q_ASSERT_X(Fits(index, data.size(), *array), Source_Name,
               "(index + data.size() -1) < static_cast<unsigned int>(array->size())");
    std::copy(data.cbegin(), data.cend(), array->begin() + index);
}

void Short_To_Array(unsigned int index, const short& value, QByteArray* array)
{
    Write_Value(index, value, array, "(index + sizeof(short) -1) < static_cast<unsigned int>(array->size())");
}

// Fills four bytes from the index on, lowest first: 258 becomes 02 01 00 00. The next value may
// start at index + 4.
void Int_To_Array(unsigned int index, const int& value, QByteArray* array)
{
    Write_Value(index, value, array, "(index + sizeof(int) -1) < static_cast<unsigned int>(array->size())");
}

void Float_To_Array(unsigned int index, const float& value, QByteArray* array)
{
    Write_Value(index, value, array, "(index + sizeof(float) -1) < static_cast<unsigned int>(array->size())");
}

void Double_To_Array(unsigned int index, const double& value, QByteArray* array)
{
    Write_Value(index, value, array, "(index + sizeof(double) -1) < static_cast<unsigned int>(array->size())");
}

void Int64_To_Array(unsigned int index, const qint64& value, QByteArray* array)
{
    Write_Value(index, value, array, "(index + sizeof(qint64) -1) < static_cast<unsigned int>(array->size())");
}
