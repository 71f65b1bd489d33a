#include "pdfjpegs.h"

#include <algorithm>
#include <limits>
#include <map>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSize>

namespace {

// Qt 5.15's QPdfWriter writes a classic cross-reference table of 20-byte
// entries and ends the file with its offset.
const QByteArray Xref_Keyword = QByteArrayLiteral("xref\n0 ");
const QByteArray Free_Entry = QByteArrayLiteral("0000000000 65535 f \n");
const QByteArray Used_Entry_End = QByteArrayLiteral(" 00000 n \n");
const QByteArray Trailer_Keyword = QByteArrayLiteral("trailer\n<<\n/Size ");
const QByteArray Startxref_Keyword = QByteArrayLiteral("\nstartxref\n");
const QByteArray File_End = QByteArrayLiteral(" \n%%EOF\n");
const QByteArray Object_End = QByteArrayLiteral("endobj\n");
const QByteArray Image_Start = QByteArrayLiteral("<<\n/Type /XObject\n/Subtype /Image\n");
const QByteArray Stream_Start = QByteArrayLiteral("\n>>\nstream\n");
const QByteArray Stream_End = QByteArrayLiteral("\nendstream\nendobj\n");
constexpr int entry_size = 20;
constexpr int offset_digits = 10;

// One object of the file: its bytes from "N 0 obj" to the end of its
// "endobj" line.
struct TPdfObject
{
    int number = 0;
    int begin = 0;
    int end = 0;
};

// Bytes [begin, end) of the file that the new file has in place of them.
struct TEdit
{
    int begin = 0;
    int end = 0;
    QByteArray bytes;
};

// The parts of the file that the rewrite reads and changes.
struct TPdfLayout
{
    int xref = 0;
    int entries_begin = 0;
    int entries_end = 0;
    int startxref_digits = 0;
    int startxref_digits_end = 0;
    std::vector<TPdfObject> objects;
};

// The unsigned decimal number of digits that starts at from, with where it
// ends; -1 when there is none or it overflows an int.
int Number_At(const QByteArray& bytes, int from, int* end)
{
    int position = from;
    qint64 value = 0;
    while (position < bytes.size() && position - from < offset_digits && bytes.at(position) >= '0'
           && bytes.at(position) <= '9')
        value = value * 10 + (bytes.at(position++) - '0');
    if (position == from || value > std::numeric_limits<int>::max())
        return -1;
    *end = position;
    return int(value);
}

bool Has_At(const QByteArray& bytes, int position, const QByteArray& expected)
{
    return position >= 0 && bytes.mid(position, expected.size()) == expected;
}

QByteArray Object_Start(int number)
{
    return QByteArray::number(number) + QByteArrayLiteral(" 0 obj\n");
}

bool Read_Tail(const QByteArray& pdf, TPdfLayout* layout, QString* failure)
{
    const int keyword = pdf.lastIndexOf(Startxref_Keyword);
    const int digits = keyword + Startxref_Keyword.size();
    int digits_end = 0;
    layout->xref = keyword < 0 ? -1 : Number_At(pdf, digits, &digits_end);
    if (layout->xref < 0 || !Has_At(pdf, digits_end, File_End) || digits_end + File_End.size() != pdf.size()) {
        *failure = QStringLiteral("it does not end with the start of its cross-reference table");
        return false;
    }
    layout->startxref_digits = digits;
    layout->startxref_digits_end = digits_end;
    return true;
}

bool Read_Entry(const QByteArray& pdf, int number, int position, TPdfLayout* layout)
{
    int digits_end = 0;
    const int offset = Number_At(pdf, position, &digits_end);
    if (offset < 0 || digits_end != position + offset_digits || !Has_At(pdf, digits_end, Used_Entry_End)
        || offset >= layout->xref || !Has_At(pdf, offset, Object_Start(number)))
        return false;
    layout->objects.push_back({number, offset, 0});
    return true;
}

bool Read_Xref(const QByteArray& pdf, TPdfLayout* layout, QString* failure)
{
    int count_end = 0;
    const int count =
        Has_At(pdf, layout->xref, Xref_Keyword) ? Number_At(pdf, layout->xref + Xref_Keyword.size(), &count_end) : -1;
    layout->entries_begin = count_end + 1;
    if (count < 1 || !Has_At(pdf, count_end, QByteArrayLiteral("\n")) || !Has_At(pdf, layout->entries_begin, Free_Entry)
        || qint64(count) * entry_size > pdf.size() - layout->entries_begin) {
        *failure = QStringLiteral("its cross-reference table is not where its end says");
        return false;
    }
    layout->entries_end = layout->entries_begin + count * entry_size;
    for (int number = 1; number < count; ++number) {
        if (!Read_Entry(pdf, number, layout->entries_begin + number * entry_size, layout)) {
            *failure = QStringLiteral("object %1 is not where its cross-reference entry says").arg(number);
            return false;
        }
    }
    const QByteArray size = Trailer_Keyword + QByteArray::number(count) + QByteArrayLiteral(" \n");
    if (!Has_At(pdf, layout->entries_end, size)) {
        *failure = QStringLiteral("its trailer does not follow its cross-reference table");
        return false;
    }
    return true;
}

// Each object runs up to the next one, the last up to the table.
bool Find_Object_Ends(const QByteArray& pdf, TPdfLayout* layout, QString* failure)
{
    std::vector<TPdfObject>& objects = layout->objects;
    std::sort(objects.begin(), objects.end(),
              [](const TPdfObject& a, const TPdfObject& b) { return a.begin < b.begin; });
    for (std::size_t index = 0; index < objects.size(); ++index) {
        TPdfObject& object = objects.at(index);
        object.end = index + 1 < objects.size() ? objects.at(index + 1).begin : layout->xref;
        if (object.end - Object_End.size() < object.begin || !Has_At(pdf, object.end - Object_End.size(), Object_End)) {
            *failure = QStringLiteral("object %1 does not end where the next one starts").arg(object.number);
            return false;
        }
    }
    return true;
}

// The number that the pattern, a key with its value and what follows,
// captures in the dictionary; -1 when the key is not there.
int Dictionary_Number(const QString& dictionary, const QString& pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\n/") + pattern).match(dictionary);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A JPEG image stream of the file with what stands in its dictionary, and
// where the digits of its width and height are.
struct TJpegStream
{
    int number = 0;
    int data_begin = 0;
    int data_end = 0;
    QSize size;
    int length_object = -1;
    TEdit width_digits;
    TEdit height_digits;
};

// The digits that follow the key in the dictionary's bytes [begin, end).
TEdit Value_Digits(const QByteArray& pdf, const QByteArray& key, int begin, int end)
{
    TEdit digits;
    const int found = pdf.indexOf(key, begin);
    if (found < 0 || found >= end)
        return digits;
    digits.begin = found + key.size();
    if (Number_At(pdf, digits.begin, &digits.end) < 0)
        digits.end = digits.begin;
    return digits;
}

// The object's JPEG stream; false when the object is no image stored as
// JPEG.
bool Read_Jpeg_Stream(const QByteArray& pdf, const TPdfObject& object, TJpegStream* stream)
{
    const int dictionary_begin = object.begin + Object_Start(object.number).size();
    if (!Has_At(pdf, dictionary_begin, Image_Start))
        return false;
    const int dictionary_end = pdf.indexOf(Stream_Start, dictionary_begin);
    if (dictionary_end < 0 || dictionary_end > object.end)
        return false;
    const QString dictionary = QString::fromLatin1(pdf.mid(dictionary_begin, dictionary_end - dictionary_begin + 1));
    if (!dictionary.contains(QStringLiteral("\n/Filter /DCTDecode\n")))
        return false;
    stream->number = object.number;
    stream->data_begin = dictionary_end + Stream_Start.size();
    stream->data_end = object.end - Stream_End.size();
    stream->size = QSize(Dictionary_Number(dictionary, QStringLiteral("Width (\\d{1,9})\n")),
                         Dictionary_Number(dictionary, QStringLiteral("Height (\\d{1,9})\n")));
    stream->length_object = Dictionary_Number(dictionary, QStringLiteral("Length (\\d{1,9}) 0 R\n"));
    stream->width_digits = Value_Digits(pdf, QByteArrayLiteral("\n/Width "), dictionary_begin, dictionary_end);
    stream->height_digits = Value_Digits(pdf, QByteArrayLiteral("\n/Height "), dictionary_begin, dictionary_end);
    return true;
}

// The digits of the length object that holds the stream's length; false
// when that object is not as Qt writes it or states another length.
bool Find_Length_Digits(const QByteArray& pdf, const std::map<int, TPdfObject>& by_number, const TJpegStream& stream,
                        TEdit* digits)
{
    const auto found = by_number.find(stream.length_object);
    if (found == by_number.end() || !Has_At(pdf, stream.data_end, Stream_End))
        return false;
    const TPdfObject& object = found->second;
    digits->begin = object.begin + Object_Start(object.number).size();
    const int length = Number_At(pdf, digits->begin, &digits->end);
    return length == stream.data_end - stream.data_begin && digits->end + 1 + Object_End.size() == object.end
           && Has_At(pdf, digits->end, "\n" + Object_End);
}

QSize Jpeg_Size(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    return reader.size();
}

// The stream's width and height become its new JPEG's; false when the JPEG
// tells no size or the dictionary states none.
bool Plan_Size_Edits(const TJpegStream& stream, const QByteArray& jpeg, std::vector<TEdit>* edits)
{
    const QSize size = Jpeg_Size(jpeg);
    if (!size.isValid() || stream.width_digits.end == stream.width_digits.begin
        || stream.height_digits.end == stream.height_digits.begin)
        return false;
    edits->push_back({stream.width_digits.begin, stream.width_digits.end, QByteArray::number(size.width())});
    edits->push_back({stream.height_digits.begin, stream.height_digits.end, QByteArray::number(size.height())});
    return true;
}

bool Plan_Jpeg_Edits(const QByteArray& pdf, const TPdfLayout& layout, const std::vector<QByteArray>& jpegs,
                     std::vector<TEdit>* edits, QString* failure)
{
    std::map<int, TPdfObject> by_number;
    for (const TPdfObject& object : layout.objects)
        by_number[object.number] = object;
    std::size_t found = 0;
    for (const TPdfObject& object : layout.objects) {
        TJpegStream stream;
        if (!Read_Jpeg_Stream(pdf, object, &stream))
            continue;
        TEdit length;
        if (!Find_Length_Digits(pdf, by_number, stream, &length)) {
            *failure = QStringLiteral("the length of the picture in object %1 is not as stated").arg(stream.number);
            return false;
        }
        ++found;
        if (found > jpegs.size())
            continue;
        const QByteArray& jpeg = jpegs.at(found - 1);
        if (jpeg.isEmpty()) {
            *failure = QStringLiteral("picture %1 could not be encoded as JPEG").arg(found);
            return false;
        }
        if (!Plan_Size_Edits(stream, jpeg, edits)) {
            *failure = QStringLiteral("picture %1 has no size for its new JPEG").arg(found);
            return false;
        }
        length.bytes = QByteArray::number(jpeg.size());
        edits->push_back({stream.data_begin, stream.data_end, jpeg});
        edits->push_back(length);
    }
    if (found != jpegs.size()) {
        *failure = QStringLiteral("it holds %1 JPEG pictures for %2 new ones").arg(found).arg(jpegs.size());
        return false;
    }
    return true;
}

// Where a byte of the old file that no edit covers lies in the new one.
int New_Position(int position, const std::vector<TEdit>& edits)
{
    int shift = 0;
    for (const TEdit& edit : edits)
        if (edit.end <= position)
            shift += edit.bytes.size() - (edit.end - edit.begin);
    return position + shift;
}

// The table's entries after the free one, and the table's start, moved by
// the edits before them.
void Plan_Xref_Edits(const TPdfLayout& layout, std::vector<TEdit>* edits)
{
    std::vector<int> offsets(layout.objects.size() + 1, 0);
    for (const TPdfObject& object : layout.objects)
        offsets.at(std::size_t(object.number)) = New_Position(object.begin, *edits);
    const int xref = New_Position(layout.xref, *edits);
    TEdit entries{layout.entries_begin + entry_size, layout.entries_end, QByteArray()};
    for (std::size_t number = 1; number < offsets.size(); ++number)
        entries.bytes += QByteArray::number(offsets.at(number)).rightJustified(offset_digits, '0') + Used_Entry_End;
    edits->push_back(entries);
    edits->push_back({layout.startxref_digits, layout.startxref_digits_end, QByteArray::number(xref)});
}

// The size of the file with the edits made.
qint64 Edited_Size(const QByteArray& pdf, const std::vector<TEdit>& edits)
{
    qint64 size = pdf.size();
    for (const TEdit& edit : edits)
        size += edit.bytes.size() - (edit.end - edit.begin);
    return size;
}

// The pieces go to the output as they are, without a copy of the whole;
// the first write that the output does not take whole ends it.
void Write_Edited(const QByteArray& pdf, std::vector<TEdit> edits, QIODevice* output)
{
    std::sort(edits.begin(), edits.end(), [](const TEdit& a, const TEdit& b) { return a.begin < b.begin; });
    const auto write = [output](const char* data, qint64 length) {
        return length == 0 || output->write(data, length) == length;
    };
    int copied = 0;
    for (const TEdit& edit : edits) {
        if (!write(pdf.constData() + copied, edit.begin - copied) || !write(edit.bytes.constData(), edit.bytes.size()))
            return;
        copied = edit.end;
    }
    write(pdf.constData() + copied, pdf.size() - copied);
}

QString Too_Large_Failure()
{
    return QCoreApplication::translate("TPdfJpegs", "The report would be larger than 2 GiB.");
}

// False with the reason when the PDF is not as Qt writes it or the JPEGs do
// not fit it, with no reason when the result would pass 2 GiB.
bool Edit_Pdf_Jpegs(const QByteArray& pdf, const std::vector<QByteArray>& jpegs, QIODevice* output, QString* reason)
{
    TPdfLayout layout;
    std::vector<TEdit> edits;
    if (!Read_Tail(pdf, &layout, reason) || !Read_Xref(pdf, &layout, reason) || !Find_Object_Ends(pdf, &layout, reason)
        || !Plan_Jpeg_Edits(pdf, layout, jpegs, &edits, reason))
        return false;
    Plan_Xref_Edits(layout, &edits);
    if (Edited_Size(pdf, edits) > std::numeric_limits<int>::max())
        return false;
    Write_Edited(pdf, edits, output);
    return true;
}

} // namespace

QByteArray Encode_Report_Jpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(report_jpeg_quality);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return QByteArray();
    return bytes;
}

bool Replace_Pdf_Jpegs(const QByteArray& pdf, const std::vector<QByteArray>& jpegs, QIODevice* output, QString* failure)
{
    QString reason;
    if (Edit_Pdf_Jpegs(pdf, jpegs, output, &reason))
        return true;
    *failure =
        reason.isEmpty()
            ? Too_Large_Failure()
            : QCoreApplication::translate("TPdfJpegs", "The report's pictures could not be stored: %1.").arg(reason);
    return false;
}
