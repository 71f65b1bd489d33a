#include "documentsave.h"

#include <atomic>
#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent>

#include "document.h"
#include "documentfile.h"
#include "filewriting.h"
#include "picturework.h"
#include "progress.h"
#include "xmlfile.h"

namespace {

struct TSaveResult
{
    bool written = false;
    QString error;
};

QString No_Memory_To_Save()
{
    return QCoreApplication::translate("TDocumentSave", "Not enough memory to save the document");
}

// A save writes a temporary file beside the document and puts it in the
// document's place only once it is complete, so it needs a folder it may
// make files in, even to replace a file it may write.
QString Open_Failure(const QString& file_name, const QString& reason)
{
    const QFileInfo folder(QFileInfo(file_name).absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return QCoreApplication::translate(
                   "TDocumentSave",
                   "The folder %1 does not let the program make a file in it. A save writes the document "
                   "to a temporary file in the document's folder first, so that the old file stays "
                   "whole until the new one is complete. (%2)")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()), reason);
    return QCoreApplication::translate("TDocumentSave", "Cannot open file for writing: ") + reason;
}

// On a worker thread: the snapshot and the file are all it touches.
TSaveResult Save_Snapshot(const TDocumentSnapshot& snapshot, const QString& file_name, std::atomic<int>* pages_done,
                          const std::atomic<bool>* cancelled)
{
    TSaveResult result;
    if (!Check_Save_Target(file_name, &result.error))
        return result;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = Open_Failure(file_name, file.errorString());
        return result;
    }
    try {
        result.written = TDocumentFile::Write(snapshot, file, &result.error, [pages_done, cancelled](int done, int) {
            *pages_done = done;
            return !*cancelled;
        });
    } catch (const std::bad_alloc&) {
        result.error = No_Memory_To_Save();
    }
    if (result.written && !file.commit()) {
        result.written = false;
        result.error = QCoreApplication::translate("TDocumentSave", "Cannot write file: ") + file.errorString();
    }
    return result;
}

QList<TPagePicture> Pictures_Of(const TDocumentSnapshot& snapshot)
{
    QList<TPagePicture> pictures;
    for (const TDocumentSnapshot::TPage& page : snapshot.pages)
        pictures << page.picture;
    return pictures;
}

} // namespace

TFlowEnd TDocumentSave::Run(const TDocument& document, const QString& file_name, TProgress& progress)
{
    TDocumentSnapshot snapshot;
    try {
        snapshot = TDocumentFile::Snapshot(document);
    } catch (TXmlFileException exception) {
        return TFlowEnd::Failure(exception.d_message);
    } catch (const std::bad_alloc&) {
        return TFlowEnd::Failure(No_Memory_To_Save());
    }
    const QList<TPagePicture> pictures = Pictures_Of(snapshot);
    Encode_All_In_Background(pictures);

    progress.Set_Step_Count(pictures.size());
    std::atomic<int> pages_done{0};
    // The writer has a thread of its own: on the global pool it would queue
    // behind the decoding of pictures, which a save never needs, and on a
    // machine of few cores wait for all of it.
    QThreadPool writer;
    writer.setMaxThreadCount(1);
    const QFuture<TSaveResult> saving =
        QtConcurrent::run(&writer, Save_Snapshot, snapshot, file_name, &pages_done, &progress.Cancel_Flag());
    progress.Wait_For(saving, &pages_done);
    const TSaveResult result = saving.result();
    if (!result.written) {
        const bool cancelled = progress.Was_Cancelled() && result.error.isEmpty();
        return {cancelled ? TFlowEnd::Cancelled : TFlowEnd::Failed, result.error};
    }
    return {};
}
