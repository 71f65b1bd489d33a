#ifndef READGROWTH_H
#define READGROWTH_H

// TReadGrowth measures how reading grows with the size of what is read:
// opening a document whose page holds many items (the page is shown at the
// end, as the Open command shows it), showing that page again, and opening a
// document of many pages without items. It writes its documents with
// TBenchDocument, prints every size against a QXmlStreamReader parse of the
// same items XML into the items' fields, and notes the growth exponents
// between the sizes and the peak memory.

#include <vector>

#include <QString>

class TBenchReport;
class TBenchTimer;
class TPlotboardTest;

class TReadGrowth
{
public:
    TReadGrowth(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const QString& folder,
                const QString& program);

    void Measure_Items(const std::vector<int>& item_counts);
    void Measure_Pages(const std::vector<int>& page_counts);

private:
    QString Path(const QString& name) const;
    void Note_Exponents(const QString& flow, const std::vector<int>& sizes, const std::vector<double>& times,
                        const std::vector<double>& baseline_times);

    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
    QString d_folder;
    QString d_program;
};

#endif
