#ifndef LARGEPAGE_H
#define LARGEPAGE_H

// TLargePage measures a page of very many items shown in the window: the
// resident memory that the page view and the item list hold per item, taken
// from fresh processes that open the same document and show that page or
// another, against the memory of the items' data; and the time of New after
// the page, against destroying the items' data alone as reading the document
// left it. It writes its documents with TBenchDocument.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QString>

#include "data.h"

class TBenchReport;
class TBenchTimer;
class TPlotboardTest;

class TLargePage
{
public:
    TLargePage(TPlotboardTest& driver, const TBenchTimer& timer, TBenchReport& report, const QString& folder,
               const QString& program);

    void Measure(int item_count);

private:
    struct TReadItems
    {
        std::vector<TDataItem> items;
        std::unordered_map<int, std::size_t> indexes;
    };

    void Measure_Memory(int item_count, const QString& items_document, const QString& empty_document);
    double Median_Resident_Kb(const QString& document, int page_number) const;
    void Measure_New(int item_count, const QString& items_document, const QString& empty_document);
    static std::unique_ptr<TReadItems> Read_Items(const QString& document_file);
    QString Path(const QString& name) const;

    TPlotboardTest& d_driver;
    const TBenchTimer& d_timer;
    TBenchReport& d_report;
    QString d_folder;
    QString d_program;
};

#endif
