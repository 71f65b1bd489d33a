// Fuzz target of the document reader: the input is the whole content of a
// document file.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "plotboardtest.h"

namespace {

QString document_file_name;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TPlotboardTest::Initialize();
    document_file_name = TPlotboardTest::Work_Folder() + QStringLiteral("/input.plotsheet");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TPlotboardTest::Write_File(document_file_name,
                               QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    TPlotboardTest::Read_Document(document_file_name);
    return 0;
}
