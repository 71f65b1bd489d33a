#include "pagesinflight.h"

#include <algorithm>

#include "data.h"

TPagesInFlight::TPagesInFlight(int threads, qint64 budget) : d_threads(std::max(1, threads)), d_budget(budget) {}

// The drawn page is about as large as its picture, markers beside the
// picture aside.
qint64 TPagesInFlight::Weight(const TPageItem& page)
{
    return 2 * page.picture.Pixel_Bytes();
}

bool TPagesInFlight::Has_Room(qint64 weight) const
{
    return d_pages == 0 || (d_pages < d_threads && d_weight + weight <= d_budget);
}

void TPagesInFlight::Add(qint64 weight)
{
    ++d_pages;
    d_weight += weight;
}

void TPagesInFlight::Remove(qint64 weight)
{
    --d_pages;
    d_weight -= weight;
}
