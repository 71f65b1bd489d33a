// The import of pictures as pages: the Import and Paste commands, which the
// import commands run, and the files dropped on the window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include "importcommands.h"
#include "plotboard.h"

namespace {

QStringList Local_Files(const QMimeData* mime_data)
{
    QStringList file_names;
    for (const QUrl& url : mime_data->urls())
        if (url.isLocalFile())
            file_names << url.toLocalFile();
    return file_names;
}

} // namespace

// A cancelled import puts the document's actions right, as they follow its
// pages.
void TPlotboard::File_Import()
{
    if (!d_import_commands->Import())
        Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

void TPlotboard::Edit_Paste_Image()
{
    d_import_commands->Paste();
}

void TPlotboard::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Local_Files(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

// The program that the files are dragged from waits until the drop is
// accepted; the question about unsaved changes and the import's message
// come after that, from the event loop.
void TPlotboard::dropEvent(QDropEvent* event)
{
    const QStringList file_names = Local_Files(event->mimeData());
    if (file_names.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, file_names]() { Open_Files(file_names); }, Qt::QueuedConnection);
}
