#include "pictureimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QMimeData>
#include <QUndoCommand>
#include <QtConcurrent>

#include <algorithm>

#include "commands.h"
#include "documentsession.h"
#include "imageloading.h"
#include "importedpicture.h"
#include "importformats.h"
#include "picturework.h"
#include "progress.h"
#include "uniquepagename.h"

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

bool All_Made(const std::vector<TImportedPage>& pages)
{
    return std::all_of(pages.begin(), pages.end(), [](const TImportedPage& page) { return page.made; });
}

QString Failure_Line(const TImportPart& part, const QString& failure)
{
    if (part.is_pdf)
        return failure;
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(part.file_name), failure);
}

} // namespace

// Each file or page that cannot be imported is named in the result, so that
// the user learns of every skipped one at once. A cancelled import keeps the
// pages made before the cancel; an import none of whose pages could be made
// changes nothing.
TImportResult TPictureImport::Run(TDocumentSession& session, const std::vector<TImportPart>& parts,
                                  bool first_into_shown_page, TProgress& progress)
{
    TImportPages pages(parts);
    progress.Set_Step_Count(pages.Page_Count());
    progress.Wait_For(pages.Start(progress.Cancel_Flag()), &pages.Pages_Done());
    TImportResult result;
    result.cancelled = progress.Was_Cancelled();
    auto* import = new QUndoCommand(QCoreApplication::translate("TPictureImport", "Import"));
    TPlacing placing{session, import, first_into_shown_page, TUniquePageNames(session.Data()), -1, TPagePicture()};
    for (int part = 0; part < int(parts.size()); ++part)
        Add_Part(parts[std::size_t(part)], pages.Pages_Of(part), placing, result);
    if (result.pages_imported == 0) {
        delete import;
        return result;
    }
    if (session.Shown_Page_Id() < 0 || placing.filled_page_id >= 0)
        Decode_Before_Showing(placing.first_picture, progress);
    const int first_new_index = session.Data().Get_Page_Count();
    Push_New_Pages(session, import);
    result.first_page_id =
        placing.filled_page_id >= 0 ? placing.filled_page_id : session.Data().Get_Page_Ids().at(first_new_index);
    return result;
}

// The decoding may have started in the background already; asking for the
// pixels on a worker then waits for it.
void TPictureImport::Decode_Before_Showing(const TPagePicture& picture, TProgress& progress)
{
    progress.Wait_For(QtConcurrent::run([picture]() { picture.Image(); }));
}

TImportResult TPictureImport::Run(TDocumentSession& session, const QStringList& file_names, bool first_into_shown_page,
                                  TProgress& progress)
{
    std::vector<TImportPart> parts;
    for (const QString& file_name : file_names)
        parts.push_back(TImportPart::Picture(file_name));
    return Run(session, parts, first_into_shown_page, progress);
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
    TImportedPicture pasted;
    if (!file_type.isEmpty()) {
        const QFuture<TImportedPicture> making = QtConcurrent::run(Import_Picture_Bytes, clipboard.data(file_type));
        if (!progress.Wait_For(making))
            return QString();
        pasted = making.result();
    } else {
        const QImage image = qvariant_cast<QImage>(clipboard.imageData());
        pasted.failure = image.isNull() ? QCoreApplication::translate("TPictureImport", "not a readable image")
                                        : Pixel_Bound_Failure(image.size());
        if (pasted.failure.isEmpty())
            pasted.picture = Encode_In_Background(image);
    }
    if (!pasted.failure.isEmpty())
        return pasted.failure;
    if (session.Shown_Page_Id() < 0)
        Decode_Before_Showing(pasted.picture, progress);
    Push_New_Pages(session, new TAddPageCommand(&session.Document(), pasted.picture, pasted.picture_info));
    return QString();
}

// Only the import's first page may go into the shown page, and only when it
// was made.
void TPictureImport::Add_Part(const TImportPart& part, const std::vector<TImportedPage>& pages, TPlacing& placing,
                              TImportResult& result)
{
    if (!part.failure.isEmpty())
        result.failures << Failure_Line(part, part.failure);
    if (All_Made(pages))
        ++result.files_read;
    int added = 0;
    for (const TImportedPage& page : pages) {
        if (!page.made)
            continue;
        const bool into_shown = placing.into_shown_page;
        placing.into_shown_page = false;
        if (!page.failure.isEmpty()) {
            const QString line = Failure_Line(part, page.failure);
            if (!result.failures.contains(line))
                result.failures << line;
            continue;
        }
        Add_Page(page, placing, into_shown);
        ++added;
        if (part.is_pdf && page.dpi < part.dpi)
            result.lowered
                << QCoreApplication::translate("TPictureImport", "%1 at %2 dpi").arg(page.name).arg(page.dpi);
    }
    result.pages_imported += added;
    if (added > 0)
        ++result.files_imported;
}

// The page takes its name, one no other page has, in the same step.
void TPictureImport::Add_Page(const TImportedPage& page, TPlacing& placing, bool into_shown_page)
{
    TDocumentSession& session = placing.session;
    const QString name = placing.names.Take(page.name);
    if (placing.first_picture.Is_Empty())
        placing.first_picture = page.picture;
    const int page_id = session.Shown_Page_Id();
    const TPageItem* shown = session.Data().Get_Page(page_id);
    if (!into_shown_page || !shown || !shown->data_items.empty() || !shown->picture.Is_Empty()) {
        new TAddPageCommand(&session.Document(), page.picture, page.picture_info, name, placing.import);
        return;
    }
    new TSetPageImageCommand(&session.Document(), page_id, page.picture, page.picture_info, placing.import);
    new TRenamePageCommand(&session.Document(), page_id, name, placing.import);
    placing.filled_page_id = page_id;
}

void TPictureImport::Push_New_Pages(TDocumentSession& session, QUndoCommand* step)
{
    const bool none_shown = session.Shown_Page_Id() < 0;
    const int first_new_index = session.Data().Get_Page_Count();
    session.Push(step);
    if (none_shown && first_new_index < session.Data().Get_Page_Count())
        session.Show_Page(session.Data().Get_Page_Ids().at(first_new_index));
}
