#ifndef BASELINES_H
#define BASELINES_H

// TBaselines does the work that a flow cannot avoid, with Qt and the model
// alone: drawing pictures into a PDF, scaling them to the report's size as
// JPEG, composing and saving page pictures, and renumbering items in the
// model.
// Each flow's time is compared with the time of its baseline.

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include "data.h"
#include "pdfoptions.h"
#include "renumbering.h"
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
    // The pictures scaled smoothly into the report's picture area at the
    // report's resolution and encoded as JPEG of the report's quality, a task
    // each on Qt's global thread pool; answers the bytes of all of them.
    static qint64 Scale_And_Encode_Jpegs(const std::vector<QImage>& pictures, const TPdfOptions& options);
    // Each page's picture with its markers drawn on it and saved as PNG, a
    // task per page on Qt's global thread pool.
    static void Render_And_Save(const std::vector<TBenchPage>& pages, const TBaselineMarkers& markers,
                                const QString& folder);
    // The model's renumbering of all pages of before, in page order, its new
    // values set into the same items of renumbered: the flow's work without
    // its dialog, undo step and window.
    static void Renumber(const TData& before, TData& renumbered, int first_value, TPageStart start);
};

#endif
