// TDocumentOpen reads a document file into a document of its own while the
// caller's thread shows the progress, and decodes its first page's picture on
// a worker, so that the page shows at once; the other pictures are decoded
// in the background from then on.
#ifndef PLOTBOARD_DOCUMENTOPEN_H
#define PLOTBOARD_DOCUMENTOPEN_H

#include <QFuture>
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
    // The decoding of the pictures after the first page, once the reading
    // is done.
    QFuture<bool> decoding;
    // What the reading had to change to read the file, such as texts it cut.
    QStringList warnings;
};

class TDocumentOpen
{
public:
    // The document starts with the settings the file may leave as they are.
    static TDocumentRead Run(const QString& file_name, TDocument& document, TProgress& progress);
};

#endif
