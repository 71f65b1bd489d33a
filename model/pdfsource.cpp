#include "pdfsource.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <poppler-qt5.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "imageloading.h"
#include "regularfile.h"

namespace {

// Poppler's picture of a page is its size at the resolution, rounded up at
// most; counting whole pixels up keeps the estimate on the safe side.
qint64 Pixels_At(const QSizeF& page_points, int dpi)
{
    const double width = std::ceil(page_points.width() * dpi / 72.0);
    const double height = std::ceil(page_points.height() * dpi / 72.0);
    return qint64(width) * qint64(height);
}

// Poppler 22.12 sets up its colour profiles, statics shared by every
// document, lazily in the first drawing state it makes, without a lock: two
// first drawings at once may free a profile twice. The process's first
// drawing therefore runs alone; the others then only read the profiles.
QImage Render_Page_Image(const Poppler::Page& page, int dpi)
{
    static std::atomic<bool> profiles_made{false};
    static std::mutex first_drawing;
    if (profiles_made)
        return page.renderToImage(dpi, dpi);
    const std::lock_guard<std::mutex> alone(first_drawing);
    QImage image = page.renderToImage(dpi, dpi);
    profiles_made = true;
    return image;
}

} // namespace

// The file is opened once and handed to poppler as a device, so that a FIFO
// is refused before poppler would wait on it.
TPdfSource::TPdfSource(const QString& file_name) : d_name(QFileInfo(file_name).fileName()), d_file(file_name)
{
    QString reason;
    if (!Open_Regular_File(d_file, QIODevice::ReadOnly, &reason)) {
        d_failure = QFileInfo::exists(file_name)
                        ? QCoreApplication::translate("TPdfSource", "%1 cannot be read").arg(d_name)
                        : QCoreApplication::translate("TPdfSource", "%1 does not exist").arg(d_name);
        return;
    }
    d_document.reset(Poppler::Document::load(&d_file));
    if (!d_document)
        d_failure = QCoreApplication::translate("TPdfSource", "%1 is a damaged PDF").arg(d_name);
    else if (d_document->isLocked())
        d_failure = QCoreApplication::translate("TPdfSource", "%1 is protected by a password").arg(d_name);
    else if (d_document->numPages() <= 0)
        d_failure = QCoreApplication::translate("TPdfSource", "%1 has no pages").arg(d_name);
    if (!d_failure.isEmpty()) {
        d_document.reset();
        return;
    }
    d_document->setRenderHint(Poppler::Document::Antialiasing);
    d_document->setRenderHint(Poppler::Document::TextAntialiasing);
}

TPdfSource::~TPdfSource() = default;

int TPdfSource::Page_Count() const
{
    return d_document ? d_document->numPages() : 0;
}

// Poppler gives a page without a label of the PDF its number as label.
QString TPdfSource::Page_Label(int index) const
{
    const std::unique_ptr<Poppler::Page> page(d_document ? d_document->page(index) : nullptr);
    if (!page)
        return QString();
    const QString label = page->label();
    return label == QString::number(index + 1) ? QString() : label;
}

TPdfRendering TPdfSource::Render_Page(int index, int dpi) const
{
    TPdfRendering rendering;
    const std::unique_ptr<Poppler::Page> page(d_document ? d_document->page(index) : nullptr);
    if (!page) {
        rendering.failure = QCoreApplication::translate("TPdfSource", "%1 has no page %2").arg(d_name).arg(index + 1);
        return rendering;
    }
    rendering.dpi = Pdf_Render_Dpi(page->pageSizeF(), dpi, Image_Pixel_Bound());
    if (rendering.dpi > 0)
        rendering.image = Render_Page_Image(*page, rendering.dpi);
    if (rendering.image.isNull())
        rendering.failure =
            QCoreApplication::translate("TPdfSource", "page %1 of %2 could not be drawn").arg(index + 1).arg(d_name);
    return rendering;
}

int Pdf_Render_Dpi(const QSizeF& page_points, int dpi, qint64 pixel_bound)
{
    if (!(page_points.width() > 0 && page_points.height() > 0))
        return 0;
    int chosen = std::clamp(dpi, pdf_lowest_dpi, pdf_highest_dpi);
    if (Pixels_At(page_points, chosen) <= pixel_bound)
        return chosen;
    // The square root of the bound's share of the page's area at 72 dpi
    // comes within a step of the answer.
    const double estimate = 72 * std::sqrt(double(pixel_bound) / (page_points.width() * page_points.height()));
    chosen = std::min(chosen - 1, int(estimate));
    while (chosen > 0 && Pixels_At(page_points, chosen) > pixel_bound)
        --chosen;
    return std::max(chosen, 0);
}
