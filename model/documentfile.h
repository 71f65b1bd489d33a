// TDocumentFile is the program's document format, apart from any window: it
// writes a document field by field into a save file, reads one back from a
// file into a document, and turns a page's items into their XML and back.
// Every failure leaves its reason in the error text it is given.
#ifndef DOCUMENTFILE_H
#define DOCUMENTFILE_H

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "data.h"
#include "reportframe.h"
#include "pagedetails.h"

class QFile;
class QSaveFile;
class TDocument;
class TFieldReader;

// What a save writes, taken from the document on the window's thread, so
// that the writing itself can run on a worker: the settings, and for each
// page its name, its picture and its items as XML.
struct TDocumentSnapshot
{
    struct TPage
    {
        QString name;
        TPagePicture picture;
        QByteArray items_xml;
    };

    int label_size = 0;
    QString color_name;
    QString header_1;
    QString header_2;
    std::vector<TPage> pages;
};

// Told the number of pages done, and of all pages, after each page; false
// stops the reading or writing.
using TPageProgress = std::function<bool(int pages_done, int page_count)>;

class TDocumentFile
{
public:
    // The settings, then one record per page in the document's page order;
    // names and header lines beyond Latin-1 go whole into the pages' details.
    // A picture that cannot be encoded, a failed write and a short memory
    // (std::bad_alloc) or an item text XML cannot hold (TXmlFileException)
    // are thrown or reported; the caller commits the file.
    static bool Write(const TDocument& document, QSaveFile& file, QString* error);
    // An item text XML cannot hold is thrown as TXmlFileException.
    static TDocumentSnapshot Snapshot(const TDocument& document);
    // Touches only the snapshot and the file, so it may run on any thread.
    // Each picture's bytes are written as they are kept, encoded only when
    // none are. A write stopped by the progress returns false with an empty
    // error.
    static bool Write(const TDocumentSnapshot& snapshot, QSaveFile& file, QString* error,
                      const TPageProgress& progress = {});

    // Each setting is applied to the document as soon as it is read, and the
    // pages are added in record order, so that what was read before a field
    // that does not fit stays in it. True when the file was read whole;
    // past_settings tells whether its settings were. A short memory is one
    // more field that does not fit: "Invalid file.".
    // Each picture's bytes are read into memory and kept with its page, so
    // that whatever happens to the file afterwards a save writes them as
    // they were; they are decoded when first asked for. Reading stopped by
    // the progress returns false with an empty error.
    // Each page name, header line and item text longer than max_text_length
    // is cut, with a warning appended to warnings unless that is null. A
    // page's name and the header lines are taken from the page's details
    // where these hold them beyond Latin-1.
    static bool Read(QFile& file, TDocument& document, bool* past_settings, QString* error, QStringList* warnings,
                     const TPageProgress& progress = {});

    // The page's details where it has any, the items, the report's frame
    // where it has any, then the picture information as a Picture_Info
    // element when there is any; a page without any of them has no such
    // elements.
    static QByteArray Write_Items_Xml(const std::vector<TDataItem>& items, const TPageDetails& details = TPageDetails(),
                                      const TPictureInfo& info = TPictureInfo(),
                                      const TReportFrame& frame = TReportFrame());
    // Into the page of data with the id, after its items, with the picture
    // information of its Picture_Info element: of the root's children only the
    // page's details, the items, that element and the report's frame are
    // read, any other is skipped, as readers that know none of them skip them.
    // A failure is thrown as TXmlFileException, a short memory with the
    // message "Invalid file.". The warnings about item texts cut are appended
    // to warnings unless that is null; the report's frame that the XML holds
    // goes into frame unless that is null. Answers the page's details.
    static TPageDetails Read_Items_Xml(const QByteArray& xml, TData& data, int page_id, QStringList* warnings,
                                       TReportFrame* frame = nullptr);

private:
    static bool Read_Settings(TFieldReader& reader, TDocument& document, QStringList* warnings);
    static bool Read_Page_Records(TFieldReader& reader, TDocument& document, QString* error, QStringList* warnings,
                                  const TPageProgress& progress);
};

#endif // DOCUMENTFILE_H
