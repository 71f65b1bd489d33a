// TPictureImport turns picture files into pages of the session's document,
// in one undo step for the whole import: each file is decoded on a worker
// while the caller's thread shows the progress, and its picture is encoded
// in the background from then on. Every picture becomes a new last page,
// but the first may go into the shown page when that page was added empty,
// so that an import never takes the place of a picture. A window that shows
// no page shows the first new one.
#ifndef PLOTBOARD_PICTUREIMPORT_H
#define PLOTBOARD_PICTUREIMPORT_H

#include <QImage>
#include <QString>
#include <QStringList>

class QUndoCommand;
class TDocumentSession;
class TProgress;

struct TImportResult
{
    // The files looked at before the end or a cancel, and the pictures of
    // them that came in.
    int files_read = 0;
    int imported = 0;
    bool cancelled = false;
    // "file: reason" for each file that could not be imported.
    QStringList failures;
};

class TPictureImport
{
public:
    static TImportResult Run(TDocumentSession& session, const QStringList& file_names, bool first_into_shown_page,
                             TProgress& progress);
    // A picture from the clipboard, as a new last page.
    static void Paste(TDocumentSession& session, const QImage& image);

private:
    static QString Add_Part(TDocumentSession& session, const QString& file_name, bool into_shown_page,
                            QUndoCommand* import, TProgress& progress);
    static void Push_New_Pages(TDocumentSession& session, QUndoCommand* step);
};

#endif
