// The item list export of the main window: every item of every page as one
// row of a CSV file, the pages in the page list's order.

#include <vector>

#include <QSaveFile>
#include <QStringList>

#include "filewriting.h"
#include "itemlistcsv.h"
#include "pagewidget.h"
#include "plotboard.h"

// Gathers the rows by walking the document's pages and writes them only after a target is chosen
// that is not the open document's own file. An empty name ends the export silently. Either method
// puts the cause of a failure in d_error_text before Show_Error runs.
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
    if (!Export_Item_List(file_name, d_page_widget->Get_Page_Ids()))
        Show_Error(QStringLiteral("Error Exporting Item List"), QStringLiteral("The item list cannot be saved."));
}

bool TPlotboard::Export_Item_List(const QString& file_name, const QList<int>& page_ids)
{
    std::vector<TItemListPage> pages;
    // Get_Item_Count and Get_Item take no page id and read the active page, so the loop switches
    // pages and this id is needed to switch back.
    const int active_page_id = d_data.Get_Active_Page_Id();
    for (const int page_id : page_ids) {
        // The call stays outside the assertion, which expands to nothing in release builds and
        // would take the page switch with it.
        const bool found = d_data.Set_Active_Page(page_id);
        Q_ASSERT_X(found, "TPlotboard::Export_Item_List", "every listed page is in the document");
        TItemListPage page;
        page.name = d_page_widget->Get_Page_Name(page_id);
        for (int index = 0; index < d_data.Get_Item_Count(); ++index)
            page.items.push_back(d_data.Get_Item(index));
        pages.push_back(page);
    }
    d_data.Set_Active_Page(active_page_id);

    // The file keeps its old content unless the new content is complete.
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        d_error_text = QStringLiteral("Cannot open file for writing: ") + file.errorString();
        return false;
    }
    // A failed write skips commit, so the QSaveFile destructor discards the temporary file and the
    // target is not replaced.
    if (!Write_All(file, Item_List_Csv(pages)) || !file.commit()) {
        d_error_text = QStringLiteral("Cannot write file: ") + file.errorString();
        return false;
    }
    return true;
}
