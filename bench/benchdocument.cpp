/*
 * Builds a document file in memory and writes it in one go. Its two primitives are a 32-bit
 * integer and a block, which is a length followed by that many bytes. Write strings them together:
 * the settings, the page count, then the name, picture and items of each page. It takes pictures
 * and items as ready-made bytes, such as the other methods return.
 */
#include "benchdocument.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include "benchfailure.h"
#include "documentfields.h"

namespace {

constexpr int document_magic = 90210;
constexpr int label_size = 32;
const QByteArray items_start = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Plotboard_Data File_Version=\"1\">";
const QByteArray items_end = "</Plotboard_Data>";

void Append_Int32(QByteArray& data, int value)
{
    char bytes[4];
    // The byte order is little-endian on any machine: 32 becomes 20 00 00 00 in hex. The append
    // needs the explicit length because the bytes can contain zeros.
    qToLittleEndian<qint32>(value, bytes);
    data.append(bytes, 4);
}

void Append_Block(QByteArray& data, const QByteArray& block)
{
    // An empty block still writes its length of 0, so the fields after it keep their place.
    // "#f79741" takes 4 + 7 = 11 bytes.
    Append_Int32(data, block.size());
    data.append(block);
}

} // namespace

QByteArray TBenchDocument::Empty_Items_Block()
{
    return items_start + items_end;
}

QByteArray TBenchDocument::Items_Block(const std::vector<TDataItem>& items)
{
    // This copy grows while items_start stays as it is; with no items the result equals
    // Empty_Items_Block().
    QByteArray xml = items_start;
    for (const TDataItem& item : items) {
        xml += "<Item><Id>" + QByteArray::number(item.id) + "</Id><Value>" + QByteArray::number(item.value)
               + "</Value><Text>" + item.text.toUtf8() + "</Text><Border_Type>" + QByteArray::number(item.border_type)
               + "</Border_Type><Position>" + Position_To_Text(item.position).toUtf8() + "</Position></Item>";
    }
    return xml + items_end;
}

QByteArray TBenchDocument::Picture_Png(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    TBenchFailure::Require(picture.save(&buffer, "PNG"), QStringLiteral("cannot encode the picture"));
    return png;
}

QString TBenchDocument::Write(const QString& file_name, const std::vector<QByteArray>& items_blocks,
                              const QByteArray& picture)
{
    QByteArray data;
    Append_Int32(data, document_magic);
    Append_Int32(data, label_size);
    Append_Block(data, "#f79741");
    Append_Block(data, QByteArray());
    Append_Block(data, QByteArray());
    // The count has to match the number of records the loop appends, each of three blocks in a
    // fixed order.
    Append_Int32(data, static_cast<int>(items_blocks.size()));
    for (std::size_t index = 0; index < items_blocks.size(); ++index) {
        Append_Block(data, "Page " + QByteArray::number(static_cast<int>(index + 1)));
        Append_Block(data, picture);
        Append_Block(data, items_blocks[index]);
    }
    QFile file(file_name);
    // Opening with WriteOnly empties an existing file, and a write that takes fewer bytes than
    // given counts as a failure.
    TBenchFailure::Require(file.open(QIODevice::WriteOnly) && file.write(data) == data.size(),
                           QStringLiteral("cannot write ") + file_name);
    return file_name;
}
