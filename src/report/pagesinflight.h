#ifndef PAGESINFLIGHT_H
#define PAGESINFLIGHT_H

// TPagesInFlight tells an export how many pages it may have drawn, encoded
// and written on worker threads at once: no more than there are threads, and
// no more than their pixels fit a working budget, so that the export's
// memory does not grow with the number of cores. A page larger than the
// budget may always go alone.

#include <QtGlobal>

struct TPageItem;

class TPagesInFlight
{
public:
    // What the image export holds at most beside the picture cache: about
    // five pages of 4000 x 3000 pixels.
    static constexpr qint64 export_budget = qint64(512) << 20;

    TPagesInFlight(int threads, qint64 budget);

    // The memory a page in flight takes: its picture decoded and the page
    // drawn from it, from the size its picture's header tells.
    static qint64 Weight(const TPageItem& page);

    // Whether a page of the weight may start beside those in flight.
    bool Has_Room(qint64 weight) const;
    void Add(qint64 weight);
    void Remove(qint64 weight);

private:
    const int d_threads;
    const qint64 d_budget;
    int d_pages = 0;
    qint64 d_weight = 0;
};

#endif
