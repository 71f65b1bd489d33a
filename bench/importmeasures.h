#ifndef IMPORTMEASURES_H
#define IMPORTMEASURES_H

// TImportMeasures measures the imports: of the benchmark's pictures as real
// JPEG photos (until the first page shows, until every page is decoded, the
// page switches while that goes on in the background, and the first save
// after it with the size of the document it writes), and of an A3 PDF plan
// at 150 dpi, with the page switches while its pages are encoded in the
// background. Each against the work it cannot avoid, on all cores where
// that work can use them.

#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

#include "benchsizes.h"

class TBenchReport;
class TBenchTimer;
class TPlotboardTest;

class TImportMeasures
{
public:
    // The photos are those Write_Photos wrote.
    TImportMeasures(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const TBenchSizes& sizes,
                    const QString& folder, const QStringList& photos);

    // The pictures as JPEG files of quality 90 in the folder, as a camera
    // writes them; answers their names.
    static QStringList Write_Photos(const std::vector<QImage>& pictures, const QString& folder);
    void Measure_Photo_Import();
    void Measure_Save_After_Photo_Import();
    void Measure_Pdf_Import();

private:
    // The longest of the switches to each page after the first, made at
    // once after an import while its background work goes on, and how many
    // found their page not decoded yet.
    struct TSwitches
    {
        double longest_ms = 0;
        int undecoded = 0;
    };
    TSwitches Switch_Through_Pages();
    void Report_Switches(const QString& flow, const std::vector<TSwitches>& runs);
    void Fresh_Document();
    QString Path(const QString& name) const;

    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
    TBenchSizes d_sizes;
    QString d_folder;
    QStringList d_photos;
    qint64 d_photo_bytes = 0;
};

#endif
