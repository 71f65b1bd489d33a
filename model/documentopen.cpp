/*
 * Reads a document file into the caller's document and sorts the outcome into cancelled, failed or
 * complete. Control passes from the open check to TDocumentFile::Read, whose page callback drives
 * the progress, then to the wait for the first picture and last to the picture warnings.
 */
#include "documentopen.h"

#include <QCoreApplication>
#include <QFile>

#include "document.h"
#include "documentfile.h"
#include "picturework.h"
#include "progress.h"
#include "regularfile.h"

namespace {

// The pictures known to give no pixels: those whose header tells so, and
// the first page's, which is decoded by now.
void Warn_Of_Pictures_Not_Shown(const TData& data, QStringList* warnings)
{
    const QList<int> page_ids = data.Get_Page_Ids();
    // The message counts pages from 1 in page order, not by id: a first page with id 7 is reported
    // as page 1.
    for (int index = 0; index < page_ids.size(); ++index) {
        const int page_id = page_ids.at(index);
        const QString failure = data.Get_Page_Picture(page_id).Failure();
        if (!failure.isEmpty())
            warnings->append(QCoreApplication::translate(
                                 "TDocumentOpen", "The picture of page %1, \"%2\", cannot be shown (%3); it is kept as "
                                                  "stored.")
                                 .arg(index + 1)
                                 .arg(data.Get_Page_Name(page_id), failure));
    }
}

} // namespace

// The first page is decoded on a worker, so that the caller's thread
// repaints meanwhile, and ahead of any background work.
TDocumentRead TDocumentOpen::Run(const QString& file_name, TDocument& document, TProgress& progress)
{
    TDocumentRead read;
    QFile file(file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly, &reason)) {
        read.end = TFlowEnd::Failure(QCoreApplication::translate("TDocumentOpen", "Cannot open file for reading"));
        return read;
    }
    QString error;
    const bool whole = TDocumentFile::Read(file, document, &read.past_settings, &error, &read.warnings,
                                           [&progress](int done, int count) {
                                               progress.Set_Step_Count(count);
                                               return progress.Step(done);
                                           });
    const TData& data = document.Data();
    // Without the count check, first() would be called on an empty list for a document with no
    // pages.
    if (whole && data.Get_Page_Count() > 0) {
        const TPagePicture first = data.Get_Page_Picture(data.Get_Page_Ids().first());
        progress.Wait_For(Decode_For_Showing(first));
    }
    // Tested before whole, since a read stopped by the progress returns false with an empty error
    // and would otherwise end as a failure without a reason. A cancel during the wait for the
    // picture also ends here.
    if (progress.Was_Cancelled()) {
        read.end = {TFlowEnd::Cancelled, QString()};
        return read;
    }
    // A failed read gets these warnings too, for the pages added before the failure.
    Warn_Of_Pictures_Not_Shown(data, &read.warnings);
    if (!whole)
        read.end = TFlowEnd::Failure(error);
    return read;
}
