// The item list export of the main window: every item of every page as one
// row of a CSV file, the pages in the document's order.

#include <QStringList>

#include "itemlistexport.h"
#include "plotboard.h"

void TPlotboard::File_Export_Item_List()
{
    const QString file_name = Ask_Save_File_Name(QStringLiteral("Export item list"), QStringLiteral("CSV File (*.csv)"),
                                                 QStringLiteral("csv"));
    if (file_name.isEmpty())
        return;
    Set_Working_Dir_To_Folder_Of(file_name);
    if (Is_Open_Document_File(file_name)) {
        d_error_text = QStringLiteral("Open document: ") + d_session->File_Name();
        Show_Error(QStringLiteral("Error Exporting Item List"),
                   QStringLiteral("The item list would replace the open Plotboard file. Choose another file name."));
        return;
    }
    const TExportResult result = TItemListExport(d_document).Run(file_name, d_data.Get_Page_Ids());
    if (result.failures.isEmpty())
        return;
    d_error_text = result.failures.join(QLatin1Char('\n'));
    Show_Error(QStringLiteral("Error Exporting Item List"), QStringLiteral("The item list cannot be saved."));
}
