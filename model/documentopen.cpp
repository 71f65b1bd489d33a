#include "documentopen.h"

#include <QFile>
#include <QList>
#include <QtConcurrent>

#include "document.h"
#include "documentfile.h"
#include "picturework.h"
#include "progress.h"
#include "regularfile.h"

namespace {

QList<TPagePicture> Pictures_Of(const TData& data)
{
    QList<TPagePicture> pictures;
    for (const int page_id : data.Get_Page_Ids())
        pictures << data.Get_Page_Picture(page_id);
    return pictures;
}

} // namespace

// The first page is decoded on a worker, so that the caller's thread
// repaints meanwhile.
TDocumentRead TDocumentOpen::Run(const QString& file_name, TDocument& document, TProgress& progress)
{
    TDocumentRead read;
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        read.end = TFlowEnd::Failure(QStringLiteral("Cannot open file for reading"));
        return read;
    }
    QString error;
    const bool whole = TDocumentFile::Read(file, file_name, document, &read.past_settings, &error, &read.warnings,
                                           [&progress](int done, int count) {
                                               progress.Set_Step_Count(count);
                                               return progress.Step(done);
                                           });
    const TData& data = document.Data();
    if (whole && data.Get_Page_Count() > 0) {
        const TPagePicture first = data.Get_Page_Picture(data.Get_Page_Ids().first());
        progress.Wait_For(QtConcurrent::run([first]() { first.Decode(); }));
    }
    if (progress.Was_Cancelled()) {
        read.end = {TFlowEnd::Cancelled, QString()};
        return read;
    }
    if (read.past_settings)
        read.decoding = Decode_In_Background(Pictures_Of(data));
    if (!whole)
        read.end = TFlowEnd::Failure(error);
    return read;
}
