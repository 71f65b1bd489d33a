#ifndef REPORTMEMORY_H
#define REPORTMEMORY_H

// TReportMemory holds a compact report, or one of original pictures, in
// memory until its JPEGs take their stand-ins' places. Qt 5.15's QBuffer computes its new size in an int and past 2 GiB
// would write beyond its array; this device refuses what a QByteArray cannot
// hold, and turns an allocation failure into a failed write rather than
// throwing it through the PDF engine.

#include <QByteArray>
#include <QIODevice>

class TReportMemory : public QIODevice
{
public:
    TReportMemory();
    const QByteArray& Bytes() const { return d_bytes; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QByteArray d_bytes;
};

#endif
