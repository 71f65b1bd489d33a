/*
 * Appends each write to one growing byte array and reports a write it cannot hold as -1 with an
 * error string.
 */
#include "reportmemory.h"

#include <limits>
#include <new>

TReportMemory::TReportMemory()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TReportMemory::writeData(const char* data, qint64 length)
{
    // With 2147483000 bytes held, 647 more pass and 648 do not.
    if (length > std::numeric_limits<int>::max() - d_bytes.size()) {
        setErrorString(QStringLiteral("the report would be larger than 2 GiB"));
        return -1;
    }
    try {
        d_bytes.append(data, int(length));
    } catch (const std::bad_alloc&) {
        setErrorString(QStringLiteral("not enough memory to hold the report"));
        return -1;
    }
    return length;
}
