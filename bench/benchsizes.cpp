/*
 * Supplies the two sets of sizes for a run: the header's defaults as they stand, or smaller ones
 * set over them field by field.
 */
#include "benchsizes.h"

TBenchSizes TBenchSizes::Full()
{
    return TBenchSizes();
}

TBenchSizes TBenchSizes::Quick()
{
    // Fields not set below keep their defaults, such as pdf_dpi at 150.
    TBenchSizes sizes;
    sizes.page_count = 3;
    sizes.page_width = 400;
    sizes.page_height = 300;
    sizes.marker_counts = {20, 200, 1000};
    sizes.removal_counts = {200, 2000};
    sizes.document_markers = 20;
    sizes.reindex_markers = 200;
    sizes.read_item_counts = {1000, 3000};
    sizes.read_page_counts = {100, 1000};
    sizes.large_page_items = 2000;
    sizes.pdf_page_count = 2;
    sizes.warm_ups = 1;
    sizes.repetitions = 1;
    sizes.startup_repetitions = 1;
    return sizes;
}
