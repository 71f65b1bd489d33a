#include "pictureimport.h"

#include <QDir>
#include <QUndoCommand>
#include <QtConcurrent>

#include "commands.h"
#include "documentsession.h"
#include "imageloading.h"
#include "picturework.h"
#include "progress.h"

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

void TPictureImport::Paste(TDocumentSession& session, const QImage& image)
{
    Push_New_Pages(session, new TAddPageCommand(&session.Document(), Encode_In_Background(image)));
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
    if (!into_shown_page || !page || !page->data_items.empty() || !page->picture.Is_Null())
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
