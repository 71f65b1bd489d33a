#ifndef REPORTMEASURES_H
#define REPORTMEASURES_H

// TReportMeasures measures the report of original pictures against the work
// it cannot avoid: a document of the benchmark's pictures as JPEG photos,
// with the document's markers, against writing those JPEG bytes with a PDF
// of the markers drawn, and its size against the JPEG files.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "benchsizes.h"

class TBenchReport;
class TBenchTimer;
class TDocument;
class TPlotboardTest;

class TReportMeasures
{
public:
    TReportMeasures(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const TBenchSizes& sizes,
                    const QString& folder);
    ~TReportMeasures();

    // On the document the driver has open, of these pictures.
    void Measure_Original_Report(const std::vector<QImage>& pictures);

private:
    void Make_Photo_Document(const std::vector<QImage>& pictures);
    QString Path(const QString& name) const;

    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
    TBenchSizes d_sizes;
    QString d_folder;
    std::unique_ptr<TDocument> d_photo_document;
    std::vector<QByteArray> d_photos;
    qint64 d_photo_bytes = 0;
};

#endif
