#ifndef SYNTHETICINPUT_H
#define SYNTHETICINPUT_H

// TSyntheticInput makes the benchmark's input: photo-like pictures (smooth
// gradients and waves under sensor-like noise, so that PNG compresses them
// about as well as real photographs) and the items placed on the pages.
// Everything is derived from a seed, so every run measures the same data.

#include <vector>

#include <QImage>
#include <QSize>

#include "data.h"

// One page as the benchmark builds it: its picture and its items.
struct TBenchPage
{
    QImage image;
    std::vector<TDataItem> items;
};

class TSyntheticInput
{
public:
    static QImage Make_Picture(const QSize& size, quint32 seed);
    // Items with distinct ids, values 1 to count, every outline in turn, a
    // short text on every tenth item, and positions spread over the page with
    // the markers inside the picture.
    static std::vector<TDataItem> Make_Items(int count, const QSize& page_size, quint32 seed);
};

#endif
