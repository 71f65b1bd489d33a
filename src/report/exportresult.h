#ifndef EXPORTRESULT_H
#define EXPORTRESULT_H

// TExportResult is what an export did, for the window to tell the user:
// whether the user cancelled it, how many document pages it wrote, and why
// it failed, one line per failure; an export that was not cancelled and
// lists no failure has succeeded. It also names the pages whose markers lie
// too far beside their pictures to be drawn, which a successful export left
// out of them.

#include <QString>
#include <QStringList>

struct TExportResult
{
    bool cancelled = false;
    int pages_written = 0;
    QStringList failures;
    // One line per page, by running number, and the markers in all.
    QStringList left_out;
    int markers_left_out = 0;

    void Add_Left_Out(int number, const QString& page_name, int count)
    {
        if (count == 0)
            return;
        left_out << QStringLiteral("%1. %2: %3")
                        .arg(number)
                        .arg(page_name,
                             count == 1 ? QStringLiteral("1 marker") : QStringLiteral("%1 markers").arg(count));
        markers_left_out += count;
    }
};

#endif
