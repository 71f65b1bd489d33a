// TDocumentSave writes a document into a file while the caller's thread
// shows the progress: the pictures that still need their bytes are encoded
// on all workers at once while a thread of the save's own writes the pages in
// order; every other picture's bytes are written from memory as they are
// kept, whatever decoding the workers are busy with. The file
// keeps its old content until the new content is complete and committed, so
// a failure or a cancel at any point leaves the old document on disk.
#ifndef PLOTBOARD_DOCUMENTSAVE_H
#define PLOTBOARD_DOCUMENTSAVE_H

#include <QString>

#include "flowend.h"

class TDocument;
class TProgress;

class TDocumentSave
{
public:
    static TFlowEnd Run(const TDocument& document, const QString& file_name, TProgress& progress);
};

#endif
