#include "documentfile.h"

#include <algorithm>
#include <limits>
#include <new>

#include <QColor>
#include <QCoreApplication>
#include <QDomElement>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QtGlobal>

#include "conversion.h"
#include "document.h"
#include "documentfields.h"
#include "fieldreader.h"
#include "filewriting.h"
#include "itemfieldsxml.h"
#include "pagedetails.h"
#include "pictureinfoxml.h"
#include "xmlfile.h"

namespace {

constexpr int document_magic = 90210;
constexpr int int32_size = 4;
QString Invalid_File()
{
    return QCoreApplication::translate("TDocumentFile", "Invalid file.");
}

// Each field goes straight into the file, so that a save holds one block in
// memory at a time, whatever the size of the document.
bool Write_Int32(QSaveFile& file, int value)
{
    QByteArray bytes(int32_size, '\0');
    Int_To_Array(0, value, &bytes);
    return Write_All(file, bytes);
}

bool Write_Block(QSaveFile& file, const QByteArray& block)
{
    return Write_Int32(file, block.size()) && Write_All(file, block);
}

// One byte per UTF-16 unit, so the count is the text's length; units outside
// Latin-1 become '?'.
bool Write_Latin1(QSaveFile& file, const QString& text)
{
    return Write_Block(file, text.toLatin1());
}

// A page without background has an empty block. A failed write leaves the
// reason empty: the file's error string tells it.
bool Write_Picture(const TPagePicture& picture, QSaveFile& file, QString* reason)
{
    QByteArray bytes;
    return picture.Bytes(&bytes, reason) && Write_Block(file, bytes);
}

const QString items_root_name = QStringLiteral("Plotboard_Data");
constexpr int items_file_version = 1;

void Write_Item(TXmlFile& xml, const TDataItem& item)
{
    const QDomElement element = xml.Create_Node(xml.d_root, QStringLiteral("Item"));
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Id")), item.id);
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Value")), item.value);
    xml.Write_Text(xml.Create_Node(element, QStringLiteral("Text")), item.text);
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Border_Type")), item.border_type);
    xml.Write_Text(xml.Create_Node(element, QStringLiteral("Position")), Position_To_Text(item.position));
    Write_Item_Fields(xml, element, item);
}

// The child and its text must be there; text that is no integer gives 0.
int Read_Integer(const TXmlFile& xml, const QDomElement& item, const QString& name)
{
    return xml.Read_Text(xml.Get_Child(item, name, false), false).toInt();
}

// The children are looked up in the order of the fields, so that of several
// missing children the first field's is reported.
TDataItem Read_Item(const TXmlFile& xml, const QDomElement& element, bool* text_cut)
{
    TDataItem item;
    item.id = Item_Id_From_Text(xml.Read_Text(xml.Get_Child(element, QStringLiteral("Id"), false), false));
    item.value = Read_Integer(xml, element, QStringLiteral("Value"));
    item.text = xml.Read_Text(xml.Get_Child(element, QStringLiteral("Text"), false), true);
    *text_cut = Cut_To_Max_Text_Length(item.text);
    item.border_type = Read_Integer(xml, element, QStringLiteral("Border_Type"));
    const QString position = xml.Read_Text(xml.Get_Child(element, QStringLiteral("Position"), false), false);
    if (!Position_From_Text(position, &item.position))
        throw TXmlFileException(QCoreApplication::translate("TDocumentFile", "XML Item position invalid"), 1);
    Read_Item_Fields(xml, element, &item);
    return item;
}

void Warn(QStringList* warnings, const QString& warning)
{
    if (warnings != nullptr)
        warnings->append(warning);
}

// A page name or header line, cut to max_text_length.
bool Read_Text_Field(TFieldReader& reader, QString* text, QStringList* warnings, const QString& cut_warning)
{
    bool cut = false;
    if (!reader.Read_Latin1(text, max_text_length, &cut))
        return false;
    if (cut)
        Warn(warnings, cut_warning);
    return true;
}

QString Header_Cut_Warning(int line)
{
    return QCoreApplication::translate("TDocumentFile",
                                       "Header line %1 was longer than %2 characters and has been cut.")
        .arg(line)
        .arg(max_text_length);
}

QString Page_Name_Cut_Warning(int page_number)
{
    return QCoreApplication::translate("TDocumentFile",
                                       "The name of page %1 was longer than %2 characters and has been cut.")
        .arg(page_number)
        .arg(max_text_length);
}

// The items go last into the page, which the warnings name by its place in
// the page order; an item whose id the page has already is left out.
TPageDetails Read_Items(const QByteArray& xml_data, TData& data, int page_id, QStringList* warnings,
                        TReportFrame* frame)
{
    // The writer never declares entities. Qt 5.15's DOM parser limits the
    // expansion of each entity but not how often one is referenced, so a few
    // kilobytes could expand to gigabytes; such XML is refused unparsed.
    if (Declares_Xml_Entities(xml_data))
        throw TXmlFileException(QCoreApplication::translate("TDocumentFile", "XML entity declarations not allowed"), 1);

    TXmlFile xml;
    int version = 0;
    xml.Load_Data(xml_data, items_root_name, &version, true);
    if (version != items_file_version) {
        qWarning("version not recognized");
        throw TXmlFileException(QCoreApplication::translate("TDocumentFile", "XML Version not recognized"), 1);
    }

    const int page_number = data.Get_Page_Index(page_id) + 1;
    for (QDomElement element = xml.Get_Child(xml.d_root, QStringLiteral("Item"), true); !element.isNull();
         element = xml.Get_Next_Sibling(element, QStringLiteral("Item"), true)) {
        bool text_cut = false;
        const TDataItem item = Read_Item(xml, element, &text_cut);
        data.Insert_Item(page_id, std::numeric_limits<int>::max(), item);
        if (text_cut)
            Warn(warnings, Item_Text_Cut_Warning(item.value, page_number));
    }
    const QDomElement info = xml.Get_Child(xml.d_root, QLatin1String(picture_info_element), true);
    if (!info.isNull())
        data.Set_Page_Picture_Info(page_id, TPictureInfo::Read_Attributes(info));
    if (frame != nullptr)
        *frame = TReportFrame::Read_Xml(xml);
    return TPageDetails::Read(xml);
}

// The element goes in empty and its text, with its attributes in their
// order, replaces it in the bytes: the only "<Picture_Info/>" in them, as
// every '<' of a text is written as "&lt;".
QByteArray With_Picture_Info(const TXmlFile& xml, const TPictureInfo& info)
{
    const QByteArray placeholder = QByteArray("<") + picture_info_element + "/>";
    QByteArray bytes;
    xml.Save_Data(bytes, true);
    const int at = bytes.lastIndexOf(placeholder);
    Q_ASSERT_X(at >= 0, "With_Picture_Info", "the empty element is written as the placeholder");
    return bytes.replace(at, placeholder.size(), Picture_Info_Xml(info));
}

// The texts of the first page's details that stand in for the header lines
// read from the settings.
void Take_Header_Lines(const TPageDetails& details, TDocument& document)
{
    const QString header_1 = TPageDetails::Chosen(details.header_1, document.Get_Header_1());
    const QString header_2 = TPageDetails::Chosen(details.header_2, document.Get_Header_2());
    if (header_1 != document.Get_Header_1() || header_2 != document.Get_Header_2())
        document.Set_Header_Lines(header_1, header_2);
}

} // namespace

bool TDocumentFile::Write(const TDocument& document, QSaveFile& file, QString* error)
{
    return Write(Snapshot(document), file, error);
}

TDocumentSnapshot TDocumentFile::Snapshot(const TDocument& document)
{
    const TData& data = document.Data();
    TDocumentSnapshot snapshot;
    snapshot.label_size = document.Get_Label_Size();
    snapshot.color_name = document.Get_Label_Color().name();
    snapshot.header_1 = document.Get_Header_1();
    snapshot.header_2 = document.Get_Header_2();
    // The report's frame goes into the first page's items XML; a document
    // without pages has no frame to keep.
    for (const int page_id : data.Get_Page_Ids()) {
        const TPageItem* page = data.Get_Page(page_id);
        const bool first = snapshot.pages.empty();
        TPageDetails details =
            TPageDetails::Of(page->name, first ? snapshot.header_1 : QString(), first ? snapshot.header_2 : QString());
        details.marker_scale = page->marker_scale;
        const TReportFrame frame = first ? document.Get_Report_Frame() : TReportFrame();
        snapshot.pages.push_back(
            {page->name, page->picture, Write_Items_Xml(page->data_items, details, page->picture_info, frame)});
    }
    return snapshot;
}

bool TDocumentFile::Write(const TDocumentSnapshot& snapshot, QSaveFile& file, QString* error,
                          const TPageProgress& progress)
{
    const QString write_failed = QCoreApplication::translate("TDocumentFile", "Cannot write file: ");
    const int page_count = static_cast<int>(snapshot.pages.size());
    if (!Write_Int32(file, document_magic) || !Write_Int32(file, snapshot.label_size)
        || !Write_Latin1(file, snapshot.color_name) || !Write_Latin1(file, snapshot.header_1)
        || !Write_Latin1(file, snapshot.header_2) || !Write_Int32(file, page_count)) {
        *error = write_failed + file.errorString();
        return false;
    }

    for (int index = 0; index < page_count; ++index) {
        const TDocumentSnapshot::TPage& page = snapshot.pages[static_cast<std::size_t>(index)];
        if (!Write_Latin1(file, page.name)) {
            *error = write_failed + file.errorString();
            return false;
        }
        QString reason;
        if (!Write_Picture(page.picture, file, &reason)) {
            *error = reason.isEmpty()
                         ? write_failed + file.errorString()
                         : QCoreApplication::translate("TDocumentFile", "Cannot save the background of page \"%1\": %2")
                               .arg(page.name, reason);
            return false;
        }
        if (!Write_Block(file, page.items_xml)) {
            *error = write_failed + file.errorString();
            return false;
        }
        if (progress && !progress(index + 1, page_count)) {
            error->clear();
            return false;
        }
    }
    return true;
}

// The records are read from the file as they come, so that a document larger
// than memory can hold in one piece still opens. A damaged file may declare
// texts and blocks larger than memory holds; an allocation that fails on one
// of them ends the read as a field that does not fit.
bool TDocumentFile::Read(QFile& file, TDocument& document, bool* past_settings, QString* error, QStringList* warnings,
                         const TPageProgress& progress)
{
    *past_settings = false;
    try {
        TFieldReader reader(&file);
        *past_settings = file.size() >= 2 * int32_size && Read_Settings(reader, document, warnings);
        if (!*past_settings) {
            *error = Invalid_File();
            return false;
        }
        return Read_Page_Records(reader, document, error, warnings, progress);
    } catch (const std::bad_alloc&) {
        *error = Invalid_File();
        return false;
    }
}

// Two empty header lines leave the lines the document has.
bool TDocumentFile::Read_Settings(TFieldReader& reader, TDocument& document, QStringList* warnings)
{
    int magic = 0;
    int label_size = 0;
    if (!reader.Read_Int32(&magic) || magic != document_magic || !reader.Read_Int32(&label_size))
        return false;
    document.Set_Label_Size(label_size);

    QString color_name;
    if (!reader.Read_Latin1(&color_name))
        return false;
    QColor color;
    color.setNamedColor(color_name);
    document.Set_Label_Color(color);

    QString header_1;
    QString header_2;
    if (!Read_Text_Field(reader, &header_1, warnings, Header_Cut_Warning(1))
        || !Read_Text_Field(reader, &header_2, warnings, Header_Cut_Warning(2)))
        return false;
    if (!header_1.isEmpty() || !header_2.isEmpty())
        document.Set_Header_Lines(header_1, header_2);
    return true;
}

// A failure leaves the document the pages read so far, and the next value it
// had.
bool TDocumentFile::Read_Page_Records(TFieldReader& reader, TDocument& document, QString* error, QStringList* warnings,
                                      const TPageProgress& progress)
{
    int page_count = 0;
    if (!reader.Read_Int32(&page_count)) {
        *error = Invalid_File();
        return false;
    }

    TData& data = document.Data();
    int max_value = 0;
    TReportFrame frame;
    for (int page = 0; page < page_count; ++page) {
        QString name;
        QByteArray background;
        QByteArray items;
        if (!Read_Text_Field(reader, &name, warnings, Page_Name_Cut_Warning(page + 1))
            || !reader.Read_Block(&background) || !reader.Read_Block(&items)) {
            *error = Invalid_File();
            return false;
        }

        // An empty block is a page without background. Other bytes are the
        // page's picture, kept as they are also when they give no pixels.
        const int page_id = data.Add_Page(TPagePicture::From_Bytes(background));
        if (page_id < 0) {
            *error = Invalid_File();
            return false;
        }
        data.Set_Page_Name(page_id, name);

        try {
            const TPageDetails details = Read_Items_Xml(items, data, page_id, warnings, page == 0 ? &frame : nullptr);
            data.Set_Page_Name(page_id, TPageDetails::Chosen(details.name, name));
            data.Set_Page_Marker_Scale(page_id, details.marker_scale);
            if (page == 0)
                Take_Header_Lines(details, document);
        } catch (TXmlFileException exception) {
            *error = exception.d_message;
            return false;
        }
        max_value = std::max(max_value, data.Get_Max_Item_Value(page_id));
        if (progress && !progress(page + 1, page_count)) {
            error->clear();
            return false;
        }
    }
    document.Set_Next_Value(Next_Item_Value(max_value));
    document.Set_Report_Frame(frame);
    return true;
}

QByteArray TDocumentFile::Write_Items_Xml(const std::vector<TDataItem>& items, const TPageDetails& details,
                                          const TPictureInfo& info, const TReportFrame& frame)
{
    TXmlFile xml;
    xml.New_Document(items_root_name, items_file_version);
    details.Write(xml);
    for (const TDataItem& item : items)
        Write_Item(xml, item);
    frame.Write_Xml(xml);
    if (!info.Is_Empty()) {
        xml.Create_Node(xml.d_root, QLatin1String(picture_info_element));
        return With_Picture_Info(xml, info);
    }

    QByteArray result;
    xml.Save_Data(result, true);
    return result;
}

TPageDetails TDocumentFile::Read_Items_Xml(const QByteArray& xml, TData& data, int page_id, QStringList* warnings,
                                           TReportFrame* frame)
{
    try {
        return Read_Items(xml, data, page_id, warnings, frame);
    } catch (const std::bad_alloc&) {
        throw TXmlFileException(Invalid_File(), 1);
    }
}
