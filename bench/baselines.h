#ifndef BASELINES_H
#define BASELINES_H

// TBaselines does the work that a flow cannot avoid, with Qt alone: painting
// markers, drawing pictures into a PDF, composing and saving page pictures,
// and setting item values in the model.
// Each flow's time is compared with the time of its baseline.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include "data.h"
#include "pdfoptions.h"
#include "syntheticinput.h"

class TBaselineMarkers;

class TBaselines
{
public:
    // One PDF page per picture, each scaled smoothly into the report's picture
    // area at the report's resolution, as the PDF report needs its pixels;
    // lossless keeps the pictures' pixels exact (deflate) instead of letting
    // Qt store them as JPEG where that is smaller.
    static void Draw_Into_Printer(const std::vector<QPixmap>& pictures, const QString& file_name,
                                  const TPdfOptions& options, bool lossless);
    // Each page's picture with its markers painted on it; then all of them
    // saved as PNG at once, one worker thread per picture.
    static void Render_And_Save(const std::vector<TBenchPage>& pages, const TBaselineMarkers& markers,
                                const QString& folder);
    // The values that renumbering all pages gives, set by a direct loop over
    // the pages' items in page order.
    static void Renumber(std::vector<TBenchPage>& pages, int first_value, int increment);
};

#endif
