// Writes the seed corpus of the readers' fuzz targets into the folder given
// as its argument: small valid documents, page items XML and legacy data
// files, and the inputs that once went past the readers' guards, made
// without the program's own writers so that the seeds also check the readers
// against the file formats as such. Run by hand; its output is committed
// under tests/fuzz/corpus/.
#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QtEndian>

namespace {

// Writes the value's four bytes lowest first, whatever the byte order of the machine that runs
// this. The 90210 at the start of a document, 0x00016062, becomes 62 60 01 00.
void Append_Int32(QByteArray& data, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    data.append(bytes, 4);
}

// The length counts bytes and does not include its own four. A null or empty block comes out as
// four zero bytes and nothing more.
void Append_Block(QByteArray& data, const QByteArray& block)
{
    Append_Int32(data, block.size());
    data.append(block);
}

// Latin-1 takes one byte per character, so the length is also the character count: "Site café"
// gives 9, where UTF-8 would give 10. Text outside Latin-1 does not survive the conversion.
void Append_String(QByteArray& data, const QString& text)
{
    Append_Block(data, text.toLatin1());
}

// Fills the whole image first, as a new QImage holds undefined pixels, then a second rectangle
// from (1, 1) at half the size: 4 x 3 pixels in an 8 x 6 image. The format is the name of a Qt
// image writer.
QByteArray Encoded_Image(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(QStringLiteral("#336699")));
    QPainter painter(&image);
    painter.fillRect(1, 1, width / 2, height / 2, QColor(QStringLiteral("#f79741")));
    // Ended before the save, as the painter would otherwise stay active on the image until the
    // function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// With_Closing_Tags_In_A_Doctype_Comment uses the length of this text, line break included, as its
// insertion point, so XML passed there must begin with exactly these bytes.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The items go in as they are, neither escaped nor checked for balance, which lets callers place
// unclosed elements inside the root.
QByteArray Items_Xml(const QByteArray& version, const QByteArray& items)
{
    return declaration + QByteArray("<Plotboard_Data File_Version=\"") + version + "\">" + items
           + "</Plotboard_Data>\n";
}

// The text must already be escaped for XML, as in "A&amp;B". The result must begin with the six
// bytes "<Item>", which main cuts off with mid(6) to put other elements first in an item.
QByteArray Item_Xml(int id, int value, const QByteArray& text, int border_type, const QByteArray& position)
{
    return "<Item><Id>" + QByteArray::number(id) + "</Id><Value>" + QByteArray::number(value) + "</Value><Text>" + text
           + "</Text><Border_Type>" + QByteArray::number(border_type) + "</Border_Type><Position>" + position
           + "</Position></Item>";
}

// The fields stand in the order in which Document writes them, and main fills them by position. An
// empty background is written as a block of length 0; the items are a complete XML text with its
// own declaration.
struct TPageRecord
{
    QString name;
    QByteArray background;
    QByteArray items;
};

// Nothing separates or pads the parts, so the order of the calls is the format. Without pages,
// with a seven-character color and empty headers, the result has 4 + 4 + 11 + 4 + 4 + 4 = 31
// bytes.
QByteArray Document(int label_size, const QString& color, const QString& header_1, const QString& header_2,
                    const QList<TPageRecord>& pages)
{
    QByteArray data;
    Append_Int32(data, 90210);
    Append_Int32(data, label_size);
    Append_String(data, color);
    Append_String(data, header_1);
    Append_String(data, header_2);
    Append_Int32(data, pages.size());
    for (const TPageRecord& page : pages) {
        Append_String(data, page.name);
        Append_Block(data, page.background);
        Append_Block(data, page.items);
    }
    return data;
}

QByteArray Legacy_Xml(int version, const QByteArray& items)
{
    return declaration + QByteArray("<Plotboard_Data File_Version=\"") + QByteArray::number(version)
           + "\"><Item_Size><Width>40</Width></Item_Size><Colors><Foreground>#20a040</Foreground></Colors>" + items
           + "</Plotboard_Data>\n";
}

// Unlike Item_Xml, this writes the tag as ID in capitals and has neither Value nor Text.
QByteArray Legacy_Item(int id, const QByteArray& id_text, int border_type, const QByteArray& position)
{
    QByteArray item = "<Item><ID>" + QByteArray::number(id) + "</ID>";
    // Null and empty differ here: QByteArray() leaves the element out, while "" would write an
    // empty ID_Text.
    if (!id_text.isNull())
        item += "<ID_Text>" + id_text + "</ID_Text>";
    return item + "<Border_Type>" + QByteArray::number(border_type) + "</Border_Type><Position>" + position
           + "</Position></Item>";
}

// Element starts never closed, deeper than Qt 5.15's DOM parser can recurse.
QByteArray Nested_Elements(int levels)
{
    // With no end tags, the closing tag of the surrounding root meets an open <a>, so the XML is
    // not well formed, but a parser notices only after going down all the levels.
    QByteArray elements;
    for (int level = 0; level < levels; ++level)
        elements += "<a>";
    return elements;
}

QByteArray Repeated(const QByteArray& bytes, int count)
{
    QByteArray result;
    for (int index = 0; index < count; ++index)
        result += bytes;
    return result;
}

// Levels nested and closed again, as Qt 5.15's DOM parser needs them to
// overflow its stack.
QByteArray Closed_Elements(int levels)
{
    return Repeated("<a>", levels) + Repeated("</a>", levels);
}

// The XML with a document type declaration after its XML declaration whose
// internal subset holds a comment of closing tags: a nesting guard that ends
// the declaration at its first '>' counts them and so misses as many levels.
QByteArray With_Closing_Tags_In_A_Doctype_Comment(const QByteArray& xml, int closing_tags)
{
    // Insert changes the array it is called on, hence the copy. The declaration has to stand
    // between the XML declaration and the root element, and its comment stays legal because "</a>"
    // holds no double hyphen.
    return QByteArray(xml).insert(static_cast<int>(qstrlen(declaration)),
                                  "<!DOCTYPE Plotboard_Data [ <!-- " + Repeated("</a>", closing_tags) + " --> ]>");
}

// The same guard ends the declaration at the '>' inside its system literal,
// and then takes the "<!--" there for a comment that runs to the "-->" in the
// text of the innermost element.
QByteArray Behind_A_Comment_Start_In_A_System_Literal(int levels)
{
    // To an XML parser the quoted "><!--" is just the literal's value and the later "-->" plain
    // text, so the input is well formed and nests levels + 1 deep, counting the root.
    return declaration + QByteArray("<!DOCTYPE Plotboard_Data SYSTEM \"><!--\"><Plotboard_Data File_Version=\"1\">")
           + Repeated("<a>", levels) + "-->" + Repeated("</a>", levels) + "</Plotboard_Data>\n";
}

bool Write(const QString& folder, const QString& name, const QByteArray& content)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString documents = root + QStringLiteral("/document");
    const QString items = root + QStringLiteral("/itemsxml");
    const QString legacy = root + QStringLiteral("/legacy");
    const QString nesting = root + QStringLiteral("/nesting");

    const QByteArray two_items = Item_Xml(7, 3, "A&amp;B", 2, "120.50,33.00") + Item_Xml(9, 4, "", 8, "1.00,2.00");
    const QByteArray all_outlines = Item_Xml(1, 1, "", 0, "0.00,0.00") + Item_Xml(2, 2, "&lt;q&gt;", 1, "3.00,4.00")
                                    + Item_Xml(3, 3, "\"x\"", 4, "5.50,6.25") + Item_Xml(4, -1, "", 8, "-7.00,8.00");

    const QByteArray picture_info = "<Picture_Info Taken=\"2026-12-01T10:22:31+01:00\" Latitude=\"48.13743\" "
                                    "Longitude=\"-11.57549\" Direction=\"271.5\" Camera=\"Pixel &amp; 9\" "
                                    "Source=\"IMG_0042.HEIC\"/>";

    // Combined with &= rather than &&, so that a failed write does not keep the later seeds from
    // being written; it only turns the exit code to 1.
    bool ok = true;
    ok &= Write(documents, QStringLiteral("no_pages.plotsheet"),
                Document(32, QStringLiteral("#f79741"), QString(), QString(), {}));
    ok &= Write(documents, QStringLiteral("one_page.plotsheet"),
                Document(24, QStringLiteral("#f79741"), QString(), QString(),
                         {{QStringLiteral("Page 1"), Encoded_Image(8, 6, "PNG"), Items_Xml("1", two_items)}}));
    ok &= Write(documents, QStringLiteral("two_pages_headers.plotsheet"),
                Document(64, QStringLiteral("#102030"), QStringLiteral("Site caf\u00e9"), QStringLiteral("Line 2"),
                         {{QStringLiteral("Front"), QByteArray(), Items_Xml("1", QByteArray())},
                          {QStringLiteral("Back"), Encoded_Image(5, 4, "PNG"), Items_Xml("1", all_outlines)}}));
    // A document stores no format name beside the picture bytes, so the format can be told only
    // from the bytes themselves.
    ok &= Write(documents, QStringLiteral("other_image_formats.plotsheet"),
                Document(16, QStringLiteral("#000000"), QString(), QString(),
                         {{QStringLiteral("Jpeg"), Encoded_Image(6, 6, "JPG"), Items_Xml("1", QByteArray())},
                          {QStringLiteral("Bitmap"), Encoded_Image(3, 2, "BMP"), Items_Xml("1", QByteArray())},
                          {QStringLiteral("Pixmap"), Encoded_Image(2, 2, "XPM"), Items_Xml("1", QByteArray())}}));

    ok &= Write(documents, QStringLiteral("nested_26000_elements.plotsheet"),
                Document(32, QStringLiteral("#f79741"), QString(), QString(),
                         {{QStringLiteral("Deep"), QByteArray(), Items_Xml("1", Nested_Elements(26000))}}));
    // The bytes C2 A0 are U+00A0 in UTF-8, which XML does not count as white space but
    // QChar::isSpace does.
    ok &= Write(documents, QStringLiteral("non_breaking_space_text.plotsheet"),
                Document(32, QStringLiteral("#f79741"), QString(), QString(),
                         {{QStringLiteral("Spaces"), QByteArray(),
                           Items_Xml("1", Item_Xml(1, 1, "<![CDATA[\xC2\xA0]]>", 0, "1.00,2.00"))}}));

    ok &= Write(items, QStringLiteral("nested_26000_elements.xml"), Items_Xml("1", Nested_Elements(26000)));
    ok &= Write(items, QStringLiteral("empty_page.xml"), Items_Xml("1", QByteArray()));
    ok &= Write(items, QStringLiteral("two_items.xml"), Items_Xml("1", two_items));
    ok &= Write(items, QStringLiteral("all_outlines.xml"), Items_Xml("1", all_outlines));
    // The second element holds a latitude beyond 90 degrees and a direction that is no number.
    ok &= Write(items, QStringLiteral("picture_info.xml"),
                Items_Xml("1", two_items + picture_info + "<Picture_Info Latitude=\"91\" Direction=\"x\"/>"));
    // The first item has its children in reverse order, a position without a second coordinate, a
    // value that is no number and an unknown child; the second repeats its Id 5.
    ok &= Write(items, QStringLiteral("namespaced_and_extra.xml"),
                declaration
                    + QByteArray("<Plotboard_Data xmlns=\"urn:x\" File_Version=\"1\"><Note/>"
                                 "<Item><Position>5,</Position><Border_Type>2</Border_Type><Text/>"
                                 "<Value>x</Value><Id>5</Id><Extra>1</Extra></Item>"
                                 "<Item><Id>5</Id><Value>6</Value><Text>dup</Text>"
                                 "<Border_Type>1</Border_Type><Position>1,2</Position></Item>"
                                 "</Plotboard_Data>"));

    // Id 4 comes twice, and the last position has one coordinate only.
    ok &= Write(legacy, QStringLiteral("version_1.pbd"),
                Legacy_Xml(1, Legacy_Item(4, QByteArray(), 1, "10.5,20") + Legacy_Item(6, QByteArray(), 3, "1,2")
                                  + Legacy_Item(4, QByteArray(), 2, "3,4") + Legacy_Item(8, QByteArray(), 2, "10")));
    ok &= Write(legacy, QStringLiteral("version_2.pbd"),
                Legacy_Xml(2, Legacy_Item(12, "12", 2, "1,1") + Legacy_Item(13, "A1", 4, "2.5,3.5")
                                  + Legacy_Item(14, "x&amp;y", 0, "1,2,3")));
    ok &= Write(legacy, QStringLiteral("version_3.pbd"), Legacy_Xml(3, QByteArray()));
    ok &= Write(legacy, QStringLiteral("nested_26000_elements.pbd"), Legacy_Xml(1, Nested_Elements(26000)));
    // 4294967300 is 2^32 + 4, so cutting it to 32 bits would give 4, the Id of the item before it.
    // It is spelled out because Legacy_Item takes an int.
    ok &= Write(
        legacy, QStringLiteral("id_beyond_the_int_range.pbd"),
        Legacy_Xml(1, Legacy_Item(4, QByteArray(), 1, "1,2")
                          + "<Item><ID>4294967300</ID><Border_Type>1</Border_Type><Position>3,4</Position></Item>"));

    // The reported inputs that crashed the readers behind the old nesting
    // guard, and for the guard's own target the same ways past it at a few
    // levels too many.
    const QByteArray deep_item = "<Item>" + Closed_Elements(30000) + Item_Xml(1, 1, "", 0, "1.00,2.00").mid(6);
    ok &= Write(documents, QStringLiteral("closing_tags_in_a_doctype_comment.plotsheet"),
                Document(32, QStringLiteral("#f79741"), QString(), QString(),
                         {{QStringLiteral("Deep"), QByteArray(),
                           With_Closing_Tags_In_A_Doctype_Comment(Items_Xml("1", deep_item), 30000)}}));
    ok &= Write(items, QStringLiteral("closing_tags_in_a_doctype_comment.xml"),
                With_Closing_Tags_In_A_Doctype_Comment(Items_Xml("1", deep_item), 30000));
    ok &= Write(legacy, QStringLiteral("closing_tags_in_a_doctype_comment.pbd"),
                With_Closing_Tags_In_A_Doctype_Comment(Legacy_Xml(1, Closed_Elements(30000)), 30000));
    // 300 levels and the root make 301, over the 256 that fuzz_nesting.cpp allows, in little more
    // than 3 kilobytes.
    ok &= Write(nesting, QStringLiteral("closing_tags_in_a_doctype_comment.xml"),
                With_Closing_Tags_In_A_Doctype_Comment(Items_Xml("1", Closed_Elements(300)), 300));
    ok &= Write(nesting, QStringLiteral("comment_start_in_a_system_literal.xml"),
                Behind_A_Comment_Start_In_A_System_Literal(300));
    // The root is a level too: 255 + 1 = 256, exactly the limit, which that target still accepts.
    ok &= Write(nesting, QStringLiteral("nested_256_levels.xml"), Items_Xml("1", Closed_Elements(255)));
    ok &= Write(nesting, QStringLiteral("two_items.xml"), Items_Xml("1", two_items));

    return ok ? 0 : 1;
}
