// A PDF plan that the user imports: its page count, each page's label and
// each page drawn as a picture by poppler. A worker thread opens a source of
// its own, since one poppler document must not be used by two threads at
// once; opening reads the file's catalogue and no page, so that it is cheap
// to repeat, and nothing is shared between sources.
#ifndef PLOTBOARD_PDFSOURCE_H
#define PLOTBOARD_PDFSOURCE_H

#include <QFile>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace Poppler {
class Document;
}

// The resolutions a page may be asked for.
constexpr int pdf_lowest_dpi = 72;
constexpr int pdf_highest_dpi = 600;

// A drawn page and the resolution it was drawn at, which is below the one
// asked for when the page would have exceeded the picture bound; or a null
// image and the reason.
struct TPdfRendering
{
    QImage image;
    int dpi = 0;
    QString failure;
};

class TPdfSource
{
public:
    explicit TPdfSource(const QString& file_name);
    ~TPdfSource();
    TPdfSource(const TPdfSource&) = delete;
    TPdfSource& operator=(const TPdfSource&) = delete;

    // Empty when the file is a PDF of pages that can be drawn; otherwise
    // "<file> does not exist", "<file> cannot be read", "<file> is a damaged
    // PDF", "<file> is protected by a password" or "<file> has no pages",
    // naming the file without its folder.
    QString Failure() const { return d_failure; }
    int Page_Count() const;
    // The PDF's own label of the page, index from 0, such as "A-101" or
    // "iv"; empty where the PDF gives none, or only the page's number.
    QString Page_Label(int index) const;
    // The page at the resolution, kept within 72 to 600 dpi and lowered as
    // far as the picture bound needs, text and lines antialiased.
    TPdfRendering Render_Page(int index, int dpi) const;

private:
    QString d_name;
    // Poppler reads the file through it for as long as the document lives.
    QFile d_file;
    std::unique_ptr<Poppler::Document> d_document;
    QString d_failure;
};

// The resolution a page of that size in points is drawn at when asked for
// dpi: dpi kept within 72 to 600, or the highest below it whose picture has
// at most pixel_bound pixels; 0 when not even 1 dpi keeps within it.
int Pdf_Render_Dpi(const QSizeF& page_points, int dpi, qint64 pixel_bound);

#endif
