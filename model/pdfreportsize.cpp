#include "pdfreportsize.h"

#include <limits>

namespace {

// What the writer stores of a pixel: red, green and blue, and the soft mask
// of a picture with transparency.
constexpr qint64 colour_bytes = 3;
constexpr qint64 mask_bytes = 1;
// The header and footer lines, the rules, a page's legend texts and the
// page's objects are a few kilobytes; a page full of legend text is less
// than this once compressed.
constexpr qint64 report_page_bytes = 64 * 1024;
// The fonts' glyphs, the catalogue and the cross-reference table.
constexpr qint64 file_bytes = 4 * 1024 * 1024;

qint64 Pixels(const QSize& size)
{
    return qint64(qMax(size.width(), 0)) * qint64(qMax(size.height(), 0));
}

} // namespace

TPdfReportSize::TPdfReportSize(const QSize& legend_marker_size)
    : d_marker_bytes(Pixels(legend_marker_size) * (colour_bytes + mask_bytes)),
      d_bytes(file_bytes)
{}

void TPdfReportSize::Add_Page(const QSize& picture_pixels, double share, int report_pages, int legend_rows)
{
    d_bytes += qint64(double(Pixels(picture_pixels) * colour_bytes) * qBound(0.0, share, 1.0))
               + report_pages * report_page_bytes + legend_rows * d_marker_bytes;
}

// PNG filters each line before it deflates, the writer deflates the pixels
// as they are: on photos the writer keeps up to about half as much again.
double TPdfReportSize::Kept_Share(const QByteArray& kept_bytes, const QSize& picture_size)
{
    static const QByteArray png_signature("\x89PNG\r\n\x1a\n", 8);
    const qint64 raw_bytes = Pixels(picture_size) * colour_bytes;
    if (!kept_bytes.startsWith(png_signature) || raw_bytes == 0)
        return 1.0;
    constexpr double writer_over_png = 1.5;
    return qMin(1.0, writer_over_png * double(kept_bytes.size()) / double(raw_bytes));
}

// The last offset the writer writes, that of its cross-reference table,
// lies within the file.
bool TPdfReportSize::Fits() const
{
    return d_bytes <= std::numeric_limits<int>::max();
}
