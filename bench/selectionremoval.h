#ifndef SELECTIONREMOVAL_H
#define SELECTIONREMOVAL_H

// TSelectionRemoval measures how removing a selection grows with the page:
// a tenth of a page's markers selected and removed with Delete, on pages of
// several sizes, against removing the same items from a copy of the page's
// items in one pass. It notes the growth exponent between the sizes, which
// should stay at most 1.1, and the time on the largest page.

#include <vector>

#include <QSize>
#include <QString>

class TBenchReport;
class TBenchTimer;
class TPlotboardTest;

class TSelectionRemoval
{
public:
    // The pages are made on the picture of the file, of that size.
    TSelectionRemoval(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const QString& picture,
                      const QSize& picture_size);

    void Measure(const std::vector<int>& marker_counts);

private:
    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
    QString d_picture;
    QSize d_picture_size;
};

#endif
