// Fuzz target of the legacy import: the input is the ".pbd" data file, read
// beside a valid ".pbi" background.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include "plotboardtest.h"

namespace {

// Path without a suffix, set once before the first input; the .pbi, the .pbd and the import all
// start from it.
QString base_name;

QByteArray Small_Png()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#336699")));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TPlotboardTest::Initialize();
    base_name = TPlotboardTest::Work_Folder() + QStringLiteral("/legacy");
    // Written once, because the inputs replace only the .pbd beside it.
    TPlotboardTest::Write_File(base_name + QStringLiteral(".pbi"), Small_Png());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input overwrites the same file, and Write_File truncates it, so no tail of a longer
    // earlier input survives.
    TPlotboardTest::Write_File(base_name + QStringLiteral(".pbd"),
                               QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    TPlotboardTest::Import_Legacy(base_name);
    return 0;
}
