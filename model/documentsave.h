// TDocumentSave writes a document into a file while the caller's thread
// shows the progress: the pictures that still need their bytes are encoded
// on all workers at once while one worker writes the pages in order. The file
// keeps its old content until the new content is complete and committed, so
// a failure or a cancel at any point leaves the old document on disk. Once
// written, the pictures' bytes are known to lie in the saved file and memory
// holds them no more.
#ifndef PLOTBOARD_DOCUMENTSAVE_H
#define PLOTBOARD_DOCUMENTSAVE_H

#include <QFuture>
#include <QString>

#include "flowend.h"

class TDocument;
class TProgress;

class TDocumentSave
{
public:
    // pending is work on the pictures that must end before the file is
    // replaced: the pictures may still be read from it.
    static TFlowEnd Run(const TDocument& document, const QString& file_name, const QFuture<bool>& pending,
                        TProgress& progress);
};

#endif
