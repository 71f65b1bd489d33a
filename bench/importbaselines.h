#ifndef IMPORTBASELINES_H
#define IMPORTBASELINES_H

// TImportBaselines does the work that an import cannot avoid, with Qt and
// poppler alone: reading and decoding a photo's JPEG file, the same for all
// of them at once on all cores, and drawing a PDF's pages on all cores, one
// poppler document per thread as poppler requires. Each gives the pixels it
// made, which the caller keeps past the timing as the import keeps its own:
// letting go of large pictures costs as much as some of their decoding.

#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

class TImportBaselines
{
public:
    static QImage Read_And_Decode(const QString& file_name);
    // One task per file on Qt's global thread pool.
    static std::vector<QImage> Read_And_Decode_In_Parallel(const QStringList& file_names);
    // As many tasks as cores, each drawing the next page not yet taken.
    static std::vector<QImage> Render_Pdf_In_Parallel(const QString& file_name, int dpi);
};

#endif
