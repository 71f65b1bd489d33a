#ifndef ITEMLISTEXPORT_H
#define ITEMLISTEXPORT_H

// TItemListExport writes every item of the document's pages as one row of a
// CSV file, the pages in the order of the page ids given and named as the
// document names them. The file keeps its old content unless the new
// content is complete.

#include <QList>
#include <QString>

#include "exportresult.h"

class TDocument;

class TItemListExport
{
public:
    explicit TItemListExport(const TDocument& document);

    TExportResult Run(const QString& file_name, const QList<int>& page_ids) const;

private:
    const TDocument& d_document;
};

#endif
