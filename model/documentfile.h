// TDocumentFile is the program's document format, apart from any window: it
// writes a document field by field into a save file, reads one back from a
// file into a document, and turns a page's items into their XML and back.
// Every failure leaves its reason in the error text it is given.
#ifndef DOCUMENTFILE_H
#define DOCUMENTFILE_H

#include <vector>

#include <QByteArray>
#include <QString>

#include "data.h"

class QFile;
class QSaveFile;
class TDocument;
class TFieldReader;

class TDocumentFile
{
public:
    // The settings, then one record per page in the document's page order.
    // A picture that cannot be encoded, a failed write and a short memory
    // (std::bad_alloc) or an item text XML cannot hold (TXmlFileException)
    // are thrown or reported; the caller commits the file.
    static bool Write(const TDocument& document, QSaveFile& file, QString* error);

    // Each setting is applied to the document as soon as it is read, and the
    // pages are added in record order, so that what was read before a field
    // that does not fit stays in it. True when the file was read whole;
    // past_settings tells whether its settings were.
    static bool Read(QFile& file, TDocument& document, bool* past_settings, QString* error);

    static QByteArray Write_Items_Xml(const std::vector<TDataItem>& items);
    // Into the active page of data; a failure is thrown as TXmlFileException.
    static void Read_Items_Xml(const QByteArray& xml, TData& data);

private:
    static bool Read_Settings(TFieldReader& reader, TDocument& document);
    static bool Read_Page_Records(TFieldReader& reader, TDocument& document, QString* error);
};

#endif // DOCUMENTFILE_H
