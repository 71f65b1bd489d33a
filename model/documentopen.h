// TDocumentOpen reads a document file into a document of its own while the
// caller's thread shows the progress: every picture's bytes come into memory
// with their page, and the first page's picture is decoded on a worker, so
// that the page shows at once. The other pictures are decoded when first
// asked for.
#ifndef PLOTBOARD_DOCUMENTOPEN_H
#define PLOTBOARD_DOCUMENTOPEN_H

#include <QString>
#include <QStringList>

#include "flowend.h"

class TDocument;
class TProgress;

struct TDocumentRead
{
    TFlowEnd end;
    // Whether the settings were read whole; a file that failed after them
    // still gives the pages read before the failure.
    bool past_settings = false;
    // What the reading had to change to read the file, such as texts it
    // cut, and the pages whose pictures cannot be shown, kept as stored.
    QStringList warnings;
};

class TDocumentOpen
{
public:
    // The document starts with the settings the file may leave as they are.
    static TDocumentRead Run(const QString& file_name, TDocument& document, TProgress& progress);
};

#endif
