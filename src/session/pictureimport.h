// TPictureImport turns picture files and the chosen pages of PDF plans into
// pages of the session's document, in one undo step for the whole import:
// the pages are made on the workers while the caller's thread shows the
// progress, and what has to be encoded is encoded in the background from
// then on, while the pictures kept as they came are decoded ahead of being
// shown. Every picture becomes a new last page, but the first may go into
// the shown page when that page was added empty, so that an import never
// takes the place of a picture. Each page is named after its file, with a
// number added where the document has a page of that name. A window that
// shows no page shows the first new one.
#ifndef PLOTBOARD_PICTUREIMPORT_H
#define PLOTBOARD_PICTUREIMPORT_H

#include <QString>
#include <QStringList>

#include <vector>

#include "importpages.h"
#include "uniquepagename.h"

class QMimeData;
class QUndoCommand;
class TDocumentSession;
class TProgress;

struct TImportResult
{
    // The files looked at before the end or a cancel, those of them that
    // gave pages, and the pages that came in.
    int files_read = 0;
    int files_imported = 0;
    int pages_imported = 0;
    bool cancelled = false;
    // "file: reason" for each file or page that could not be imported; a
    // PDF's reasons name the file themselves.
    QStringList failures;
    // "Level 2 p3 at 97 dpi" for each PDF page drawn below the resolution
    // chosen, to keep within the picture bound.
    QStringList lowered;
    // The page that took the import's first picture, -1 without one.
    int first_page_id = -1;
};

class TPictureImport
{
public:
    static TImportResult Run(TDocumentSession& session, const std::vector<TImportPart>& parts,
                             bool first_into_shown_page, TProgress& progress);
    // Each file as a picture file of one page.
    static TImportResult Run(TDocumentSession& session, const QStringList& file_names, bool first_into_shown_page,
                             TProgress& progress);
    // Whether the clipboard holds a picture: an image, or the bytes of a
    // picture file of a format that Import takes.
    static bool Has_Picture(const QMimeData& clipboard);
    // The clipboard's picture as a new last page. The bytes of a picture
    // file are preferred and made into the page's picture on a worker, as an
    // imported file's are, while the caller's thread shows the progress; a
    // picture beyond the pixel bound is refused before it is decoded or
    // encoded. Why nothing was pasted, "too large: W x H" or "not a readable
    // image", or an empty text; a cancel pastes nothing. The new page is the
    // document's last.
    static QString Paste(TDocumentSession& session, const QMimeData& clipboard, TProgress& progress);

    // Waits, showing the progress, until the picture's pixels are decoded,
    // so that showing its page then does not hold the window. A shown page
    // that takes the import's first picture, or the first new page of a
    // window that showed none, is shown only after this.
    static void Decode_Before_Showing(const TPagePicture& picture, TProgress& progress);

private:
    // Where the import's pages go: the step that adds them, whether the next
    // one goes into the shown page, the names taken so far and the shown
    // page that took a picture.
    struct TPlacing
    {
        TDocumentSession& session;
        QUndoCommand* import;
        bool into_shown_page;
        TUniquePageNames names;
        // The empty shown page that took the first picture, or -1.
        int filled_page_id;
        TPagePicture first_picture;
    };

    static void Add_Part(const TImportPart& part, const std::vector<TImportedPage>& pages, TPlacing& placing,
                         TImportResult& result);
    static void Add_Page(const TImportedPage& page, TPlacing& placing, bool into_shown_page);
    static void Push_New_Pages(TDocumentSession& session, QUndoCommand* step);
};

#endif
