// Fuzz target of the page items reader: the input is the items XML of one
// page, read into an empty page.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "plotboardtest.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TPlotboardTest::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TPlotboardTest::Read_Items_Into_Empty_Page(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
