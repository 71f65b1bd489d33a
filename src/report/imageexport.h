#ifndef IMAGEEXPORT_H
#define IMAGEEXPORT_H

// TImageExport writes one PNG picture per document page into a folder: the
// page as the page renderer draws it in the marker style, named from the
// page's name, one time stamp and the page's running number, in the order
// of the page ids given. The pages are drawn and written on worker threads;
// a page that fails is listed with its reason and the export goes on with
// the pages after it, and a page with nothing to draw is passed over. A
// cancelled export keeps the pages written so far. No picture is written
// over the open document's file.

#include <QList>
#include <QString>

#include "exportresult.h"
#include "markerstyle.h"

class TDocument;
class TProgress;

class TImageExport
{
public:
    TImageExport(const TDocument& document, const TMarkerStyle& style, const QString& document_file_name);

    TExportResult Run(const QString& folder, const QList<int>& page_ids, TProgress& progress) const;

private:
    const TDocument& d_document;
    const TMarkerStyle d_style;
    const QString d_document_file_name;
};

#endif
