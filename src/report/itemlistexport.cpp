/*
 * Collects each page's name, items and picture details, turns them into CSV text and writes it
 * through a QSaveFile, which replaces the target only on commit; failures return as lines in the
 * result.
 */
#include "itemlistexport.h"

#include <vector>

#include <QCoreApplication>
#include <QSaveFile>

#include "data.h"
#include "document.h"
#include "filewriting.h"
#include "itemlistcsv.h"

TItemListExport::TItemListExport(const TDocument& document) : d_document(document) {}

TExportResult TItemListExport::Run(const QString& file_name, const QList<int>& page_ids) const
{
    const TData& data = d_document.Data();
    std::vector<TItemListPage> pages;
    for (const int page_id : page_ids) {
        const TPageItem* page = data.Get_Page(page_id);
        // The page is dereferenced next, so the ids must be this document's own.
        Q_ASSERT_X(page != nullptr, "TItemListExport::Run", "every listed page is in the document");
        pages.push_back({data.Get_Page_Name(page_id), page->data_items, page->picture_info});
    }

    TExportResult result;
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.failures << QCoreApplication::translate("TItemListExport", "Cannot open file for writing: %1")
                               .arg(file.errorString());
        return result;
    }
    // A failed write skips the commit, and the QSaveFile then discards its temporary file when
    // destroyed.
    if (!Write_All(file, Item_List_Csv(pages)) || !file.commit()) {
        result.failures
            << QCoreApplication::translate("TItemListExport", "Cannot write file: %1").arg(file.errorString());
        return result;
    }
    result.pages_written = page_ids.size();
    return result;
}
