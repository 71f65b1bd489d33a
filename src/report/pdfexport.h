#ifndef PDFEXPORT_H
#define PDFEXPORT_H

// TPdfExport writes the PDF report of document pages, in the order of the
// page ids given, with the report's options: each page's picture drawn by
// the page renderer at the size it takes on its report page, or at its own
// where that is smaller, and its markers drawn over it in the marker style
// as lines and text. The pages are drawn here while the report's thread
// paints the pages before them into the report. A lossless report that
// would pass the 2 GiB the PDF writer can address is refused before a byte
// is written. The report goes to a temporary file beside the target, which
// replaces the target only when the whole report is written and ends as a
// PDF must; a compact report is held in memory until its pictures are
// stored at the report's JPEG quality, a report of original pictures until
// its photos' own JPEGs take their places. A failed or cancelled export leaves
// the target as it was. A report of the items the filter shows leaves out
// the others, and the pages without any.

#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include "data.h"
#include "exportresult.h"
#include "markerstyle.h"
#include "pdfoptions.h"
#include "pdfreport.h"

class TDocument;
class QPrinter;
class TPdfReport;
class TPageRenderer;
class TPdfReportSize;
class TProgress;
struct TPageMeasure;

class TPdfExport
{
    Q_DECLARE_TR_FUNCTIONS(TPdfExport)

public:
    // The open document's file name gives the report its title when the
    // first header line is empty.
    TPdfExport(const TDocument& document, const TMarkerStyle& style, const TPdfOptions& options,
               const QString& document_file_name);

    TExportResult Run(const QString& file_name, const QList<int>& page_ids, TProgress& progress) const;
    // The same pages printed; the options choose no original pictures.
    TExportResult Print(QPrinter& printer, const QList<int>& page_ids, TProgress& progress) const;

private:
    // The pages whose markers are left out go into left_out.
    bool Write(const QString& file_name, const QList<int>& page_ids, TProgress& progress, QString* failure,
               TExportResult* left_out) const;
    // The size each page's picture is shown at; the lossless report's bytes
    // go into size.
    bool Paint_Pages(TPdfReport& report, const QList<int>& page_ids, const std::vector<QSize>& picture_sizes,
                     TProgress& progress, std::vector<QByteArray>* jpegs) const;
    std::vector<QSize> Plan_Report(TPdfReport& report, const QList<int>& page_ids, TPdfReportSize* size,
                                   TExportResult* left_out) const;
    void Add_Page_Size(const TPageItem& page, const TPageRenderer& renderer, const QByteArray& original_jpeg,
                       const TPageMeasure& measure, int legend_rows, TPdfReportSize* size) const;
    // A page's picture as a worker thread draws it, and its JPEG for a
    // compact PDF, which then needs the picture no more; empty bytes for a
    // picture that could not be encoded.
    struct TDrawnPicture
    {
        QImage picture;
        QByteArray jpeg;
    };
    // A page ready for the report but for its picture, which is drawn on a
    // worker thread unless the page shows a photo in its own JPEG, whose
    // stand-in it has then, with the photo's bytes. A page that takes a JPEG
    // in place of its stand-in hands it over in page order.
    struct TPreparedPage
    {
        TReportPage page;
        QFuture<TDrawnPicture> picture;
        bool takes_jpeg = false;
        QByteArray jpeg;
    };
    // For a PDF, the pictures that go as JPEG are made ready for it.
    TPreparedPage Prepare_Page(int page_id, const QSize& picture_size, bool to_pdf) const;
    // The pages given that the report holds.
    QList<int> Report_Page_Ids(const QList<int>& page_ids) const;
    // Why there is no report of the pages given, or nothing.
    QString No_Report_Failure(const QList<int>& page_ids, const QList<int>& report_page_ids) const;
    // The page as the report shows it, with the items the report holds.
    const TPageItem& Page(int page_id) const;

    const TDocument& d_document;
    const TMarkerStyle d_style;
    const TPdfOptions d_options;
    const QString d_title;
    // A report of the items the filter shows: each page with those items.
    std::unordered_map<int, TPageItem> d_filtered_pages;
};

#endif
