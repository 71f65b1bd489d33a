// TPictureImport turns picture files into pages of the session's document,
// in one undo step for the whole import: each file is decoded on a worker
// while the caller's thread shows the progress, and its picture is encoded
// in the background from then on. Every picture becomes a new last page,
// but the first may go into the shown page when that page was added empty,
// so that an import never takes the place of a picture. A window that shows
// no page shows the first new one.
#ifndef PLOTBOARD_PICTUREIMPORT_H
#define PLOTBOARD_PICTUREIMPORT_H

#include <QString>
#include <QStringList>

class QMimeData;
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
    // Whether the clipboard holds a picture: an image, or the bytes of a
    // picture file of a format that Import takes.
    static bool Has_Picture(const QMimeData& clipboard);
    // The clipboard's picture as a new last page. The bytes of a picture
    // file are preferred and decoded on a worker while the caller's thread
    // shows the progress; a picture beyond the pixel bound is refused before
    // it is decoded or encoded. Why nothing was pasted, "too large: W x H"
    // or "not a readable image", or an empty text; a cancel pastes nothing.
    static QString Paste(TDocumentSession& session, const QMimeData& clipboard, TProgress& progress);

private:
    static QString Add_Part(TDocumentSession& session, const QString& file_name, bool into_shown_page,
                            QUndoCommand* import, TProgress& progress);
    static void Push_New_Pages(TDocumentSession& session, QUndoCommand* step);
};

#endif
