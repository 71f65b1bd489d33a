#ifndef BENCHSIZES_H
#define BENCHSIZES_H

// TBenchSizes holds the sizes of one benchmark run: how big the synthetic
// pictures are, how many pages and markers the documents carry and how often
// every measurement is repeated. The full run uses the sizes users work with;
// the quick run keeps the same steps small enough to finish in seconds.

#include <vector>

struct TBenchSizes
{
    int page_count = 12;
    int page_width = 4000;
    int page_height = 3000;
    // Markers on the pages that the page display is measured with.
    std::vector<int> marker_counts{200, 2000, 10000, 50000};
    // Markers on the pages a tenth of whose markers are removed.
    std::vector<int> removal_counts{4000, 40000};
    // Markers on every page of the saved, opened and exported document.
    int document_markers = 200;
    // Markers on every page of the renumbered document.
    int reindex_markers = 2000;
    // Items on the page, and pages without items, of the read growth flows.
    std::vector<int> read_item_counts{10000, 100000, 300000};
    std::vector<int> read_page_counts{1000, 10000, 100000};
    // Items on the page whose memory in the window and New after it are measured.
    int large_page_items = 100000;
    // The PDF plan's A3 pages and the resolution they are imported at.
    int pdf_page_count = 20;
    int pdf_dpi = 150;
    int warm_ups = 1;
    int repetitions = 3;
    int startup_repetitions = 5;

    static TBenchSizes Full();
    static TBenchSizes Quick();
};

#endif
