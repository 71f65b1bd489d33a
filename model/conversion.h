// Reading and writing fixed-size values at a byte index of a byte array.
// Multi-byte values are little-endian, floating-point values their IEEE 754
// bit patterns; the functions add no framing and never resize the array.
// The range is the caller's to respect: every function asserts it.
#ifndef PLOTBOARD_CONVERSION_H
#define PLOTBOARD_CONVERSION_H

#include <QByteArray>
#include <QtGlobal>

QByteArray Array_To_String(unsigned int index, const QByteArray& array);
short Array_To_Short(unsigned int index, const QByteArray& array);
int Array_To_Int(unsigned int index, const QByteArray& array);
float Array_To_Float(unsigned int index, const QByteArray& array);
double Array_To_Double(unsigned int index, const QByteArray& array);
qint64 Array_To_Int64(unsigned int index, const QByteArray& array);

void Bytes_To_Array(unsigned int index, const QByteArray& data, QByteArray* array);
void Short_To_Array(unsigned int index, const short& value, QByteArray* array);
void Int_To_Array(unsigned int index, const int& value, QByteArray* array);
void Float_To_Array(unsigned int index, const float& value, QByteArray* array);
void Double_To_Array(unsigned int index, const double& value, QByteArray* array);
void Int64_To_Array(unsigned int index, const qint64& value, QByteArray* array);

#endif
