#include "pictureimport.h"

#include <QDir>
#include <QMimeData>
#include <QUndoCommand>
#include <QtConcurrent>

#include "commands.h"
#include "documentsession.h"
#include "imageloading.h"
#include "importformats.h"
#include "picturework.h"
#include "progress.h"

namespace {

// The first type of the clipboard's that is a picture file of a format that
// Import takes, in the clipboard's order; empty when there is none.
QString Picture_File_Type(const QMimeData& clipboard)
{
    for (const QString& type : clipboard.formats()) {
        for (const TImportFormatInfo& format : Import_Formats()) {
            if (format.format != TImportFormat::Pdf && format.mime_types.contains(type))
                return type;
        }
    }
    return QString();
}

} // namespace

// Each file that cannot be imported is named in the result, so that the
// user learns of every skipped file at once. A cancelled import keeps the
// pictures read before the cancel; an import of pictures none of which
// could be read changes nothing.
TImportResult TPictureImport::Run(TDocumentSession& session, const QStringList& file_names, bool first_into_shown_page,
                                  TProgress& progress)
{
    TImportResult result;
    auto* import = new QUndoCommand(QStringLiteral("Import"));
    progress.Set_Step_Count(file_names.size());
    for (; result.files_read < file_names.size() && progress.Step(result.files_read); ++result.files_read) {
        const QString& file_name = file_names.at(result.files_read);
        const QString failure =
            Add_Part(session, file_name, first_into_shown_page && result.files_read == 0, import, progress);
        if (!failure.isEmpty())
            result.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file_name), failure);
    }
    result.cancelled = result.files_read < file_names.size();
    result.imported = import->childCount();
    if (result.imported > 0)
        Push_New_Pages(session, import);
    else
        delete import;
    return result;
}

bool TPictureImport::Has_Picture(const QMimeData& clipboard)
{
    return clipboard.hasImage() || !Picture_File_Type(clipboard).isEmpty();
}

// The clipboard is read before the wait, during which its content may
// change. An image the clipboard gives only as pixels is decoded already.
QString TPictureImport::Paste(TDocumentSession& session, const QMimeData& clipboard, TProgress& progress)
{
    const QString file_type = Picture_File_Type(clipboard);
    TImportedImage pasted;
    if (!file_type.isEmpty()) {
        const QFuture<TImportedImage> loading =
            QtConcurrent::run(Load_Image_Bytes_For_Paste, clipboard.data(file_type));
        if (!progress.Wait_For(loading))
            return QString();
        pasted = loading.result();
    } else {
        const QImage image = qvariant_cast<QImage>(clipboard.imageData());
        pasted.failure = image.isNull() ? QStringLiteral("not a readable image") : Pixel_Bound_Failure(image.size());
        if (pasted.failure.isEmpty())
            pasted.image = image;
    }
    if (pasted.image.isNull())
        return pasted.failure;
    Push_New_Pages(session, new TAddPageCommand(&session.Document(), Encode_In_Background(pasted.image)));
    return QString();
}

// Why the file could not be imported, or an empty text.
QString TPictureImport::Add_Part(TDocumentSession& session, const QString& file_name, bool into_shown_page,
                                 QUndoCommand* import, TProgress& progress)
{
    const QFuture<TImportedImage> loading = QtConcurrent::run(Load_Image_For_Import, file_name);
    progress.Wait_For(loading);
    const TImportedImage imported = loading.result();
    if (imported.image.isNull())
        return imported.failure;
    const TPagePicture picture = Encode_In_Background(imported.image);
    const int page_id = session.Shown_Page_Id();
    const TPageItem* page = session.Data().Get_Page(page_id);
    if (!into_shown_page || !page || !page->data_items.empty() || !page->picture.Is_Empty())
        new TAddPageCommand(&session.Document(), picture, import);
    else
        new TSetPageImageCommand(&session.Document(), page_id, picture, import);
    return QString();
}

void TPictureImport::Push_New_Pages(TDocumentSession& session, QUndoCommand* step)
{
    const bool none_shown = session.Shown_Page_Id() < 0;
    const int first_new_index = session.Data().Get_Page_Count();
    session.Push(step);
    if (none_shown && first_new_index < session.Data().Get_Page_Count())
        session.Show_Page(session.Data().Get_Page_Ids().at(first_new_index));
}
