#ifndef PDFOPTIONS_H
#define PDFOPTIONS_H

// TPdfOptions carries the choices for one PDF report from the export command
// to the report writer. The settings file and the settings panel keep each
// choice as a number; they alone convert it.

#include <QString>

#include "itemfilter.h"
#include "reportframe.h"

// How the report pages are turned: upright, on their side, or each as its
// page's picture is.
enum class TPdfOrientation
{
    Portrait = 0,
    Landscape = 1,
    Automatic = 2
};

// The report's resolution, named by its dots per inch.
enum class TPdfResolution
{
    Dpi_96 = 1,
    Dpi_180 = 2,
    Dpi_276 = 3,
    Dpi_372 = 4
};

// Whether each page lists its items below the picture.
enum class TPdfLegend
{
    None = 0,
    Below_Picture = 1
};

// How the pictures are stored: without loss, as JPEG at the report's size,
// or a photo kept as JPEG in its own bytes at its own size, the others
// without loss.
enum class TPdfPictures
{
    Lossless = 0,
    Compact = 1,
    Original = 2
};

// Which items the report holds: all of them; those that the item list's
// filter shows, on the pages that have any of them; or all of them after a
// first page that counts them by status and by category.
enum class TPdfItems
{
    All = 0,
    As_Filtered = 1,
    Summary_Page = 2
};

struct TPdfOptions
{
    TPdfOrientation orientation = TPdfOrientation::Portrait;
    TPdfResolution resolution = TPdfResolution::Dpi_180;
    TPdfLegend legend = TPdfLegend::None;
    bool page_titles = false;
    // Whether each page's title line tells when and where its photo was
    // taken; pages then have a title line also without page titles.
    bool photo_details = false;
    TPdfPictures pictures = TPdfPictures::Lossless;
    TPdfItems items = TPdfItems::All;
    // The item list's filter, which As_Filtered applies on every page.
    TItemFilter filter;
    QString header_1;
    QString header_2;
    // The logo, footer, page numbers and cover page, which the document holds.
    TReportFrame frame;
};

#endif
