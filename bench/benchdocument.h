#ifndef BENCHDOCUMENT_H
#define BENCHDOCUMENT_H

// TBenchDocument writes the benchmark's documents itself, in the file format:
// one record per page, each with an items block and a picture, so that the
// read and large-page measurements need no save of the window's.

#include <vector>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "data.h"

class TBenchDocument
{
public:
    // The items XML of a page, with no item or with the given ones.
    static QByteArray Empty_Items_Block();
    static QByteArray Items_Block(const std::vector<TDataItem>& items);
    // A white picture: PNG keeps it in a few kilobytes.
    static QByteArray Picture_Png(const QSize& size);
    // One page per items block, the first named "Page 1" and so on, each
    // with the picture given (none when it is empty); answers the file name.
    static QString Write(const QString& file_name, const std::vector<QByteArray>& items_blocks,
                         const QByteArray& picture);
};

#endif
