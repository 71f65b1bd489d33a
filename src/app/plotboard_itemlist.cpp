// The item list export of the main window: every item of every page as one
// row of a CSV file, the pages in the document's order.

#include <QStringList>

#include "filedialogs.h"
#include "itemlistexport.h"
#include "plotboard.h"
#include "samefile.h"

void TPlotboard::File_Export_Item_List()
{
    const QString file_name = Ask_Save_File_Name(QStringLiteral("Export item list"), QStringLiteral("CSV File (*.csv)"),
                                                 QStringLiteral("csv"));
    if (file_name.isEmpty())
        return;
    d_settings.Set_Working_Path(Folder_Of(file_name));
    if (Is_Same_File(file_name, d_session->File_Name())) {
        d_error_text = QStringLiteral("Open document: ") + d_session->File_Name();
        d_messages.Show_Error(
            QStringLiteral("Error Exporting Item List"),
            QStringLiteral("The item list would replace the open Plotboard file. Choose another file name."),
            d_error_text);
        return;
    }
    const TExportResult result = TItemListExport(d_document).Run(file_name, d_data.Get_Page_Ids());
    if (result.failures.isEmpty())
        return;
    d_error_text = result.failures.join(QLatin1Char('\n'));
    d_messages.Show_Error(QStringLiteral("Error Exporting Item List"), QStringLiteral("The item list cannot be saved."),
                          d_error_text);
}
