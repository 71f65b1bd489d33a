// The File menu's document commands and the window's close, which the
// document commands run.

#include <QCloseEvent>

#include "documentcommands.h"
#include "importcommands.h"
#include "plotboard.h"

void TPlotboard::File_New()
{
    d_document_commands->New();
}

void TPlotboard::File_Open()
{
    d_document_commands->Open();
}

void TPlotboard::File_Save()
{
    d_document_commands->Save();
}

void TPlotboard::File_SaveAs()
{
    d_document_commands->Save_As();
}

// The documents open in turn; the images then become new pages of the
// document that is open, so that no page already there takes one of them.
void TPlotboard::Open_Files(const QStringList& file_names)
{
    const QStringList images = d_document_commands->Open_Documents(file_names);
    if (!images.isEmpty())
        d_import_commands->Add_Files(images);
}

// The preferences are stored before the question, so that they are kept
// also when the user then cancels the close.
void TPlotboard::closeEvent(QCloseEvent* event)
{
    Store_Settings();
    if (!d_document_commands->May_Close_Document()) {
        event->ignore();
        return;
    }
    d_document_commands->End_Cleanly();
    event->accept();
}
