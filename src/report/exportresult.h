#ifndef EXPORTRESULT_H
#define EXPORTRESULT_H

// TExportResult is what an export did, for the window to tell the user:
// whether the user cancelled it, how many document pages it wrote, and why
// it failed, one line per failure; an export that was not cancelled and
// lists no failure has succeeded.

#include <QStringList>

struct TExportResult
{
    bool cancelled = false;
    int pages_written = 0;
    QStringList failures;
};

#endif
