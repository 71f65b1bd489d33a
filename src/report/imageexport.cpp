#include "imageexport.h"

#include <QCoreApplication>
#include <QDateTime>

#include "data.h"
#include "document.h"
#include "pngwrites.h"
#include "progress.h"
#include "samefile.h"

namespace {

// A page name made fit for a file name: the characters that separate folders
// or drives are replaced, everything else stays.
QString File_Name_Part(const QString& page_name, int page_id)
{
    if (page_name.isEmpty())
        return QStringLiteral("Image_%1").arg(page_id);
    QString name = page_name;
    for (const QChar character : {QChar('/'), QChar('\\'), QChar(':'), QChar('>'), QChar('<')})
        name.replace(character, QChar('_'));
    return name;
}

// The running number follows the stamp directly. The pieces are joined
// rather than substituted, so a "%" in a page name stays as typed.
QString Image_File_Path(const QString& folder, const QString& name, const QString& stamp, int number)
{
    QString path = folder;
    if (!path.endsWith(QChar('/')) && !path.endsWith(QChar('\\')))
        path += QChar('/');
    return path + name + QChar('-') + stamp + QString::number(number) + QStringLiteral(".png");
}

} // namespace

TImageExport::TImageExport(const TDocument& document, const TMarkerStyle& style, const QString& document_file_name)
    : d_document(document),
      d_style(style),
      d_document_file_name(document_file_name)
{}

// The progress counts the pages handed to the worker threads and done.
TExportResult TImageExport::Run(const QString& folder, const QList<int>& page_ids, TProgress& progress) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
    TExportResult result;
    if (page_ids.isEmpty()) {
        result.failures << QCoreApplication::translate("TImageExport", "The document has no pages.");
        return result;
    }
    const TData& data = d_document.Data();
    TPngWrites writes(progress);
    int index = 0;
    for (; index < page_ids.size() && progress.Step(index - writes.Waiting()); ++index) {
        const int page_id = page_ids.at(index);
        const QString page_name = data.Get_Page_Name(page_id);
        const TPageItem* page = data.Get_Page(page_id);
        if (page == nullptr) {
            writes.Fail(index + 1, page_name,
                        QCoreApplication::translate("TImageExport", "the page is missing from the document"));
            continue;
        }
        writes.Wait_For_Room(*page);
        if (progress.Was_Cancelled())
            break;
        const QString file_name = Image_File_Path(folder, File_Name_Part(page_name, page_id), stamp, index + 1);
        const QString refusal =
            Is_Same_File(file_name, d_document_file_name)
                ? QCoreApplication::translate("TImageExport", "its file would overwrite the open document")
                : QString();
        writes.Start(index + 1, page_name, *page, d_style, file_name, refusal);
    }
    writes.Finish(page_ids.size());
    result.cancelled = index < page_ids.size();
    result.pages_written = writes.Written();
    result.failures = writes.Failures();
    writes.Add_Left_Out_To(result);
    return result;
}
