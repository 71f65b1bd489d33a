#include <algorithm>
#include <iterator>

#include <QCoreApplication>
#include <QDomImplementation>
#include <QDomText>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include "regularfile.h"
#include "xmlfile.h"

namespace {
const int Access_Failure = 0;
const int Structure_Failure = 1;

// Qt 5.15's DOM parser crashes with a segmentation fault under the
// ReturnNullNode policy when the text holds a character above U+FFFF or a
// character reference to a control character, and the same policy refuses
// every character above U+FFFF in a new text node. Parsing and text-node
// creation therefore run under Qt's default policy; ReturnNullNode, on which
// element creation relies, is put back when the scope ends, whatever the
// outcome.
class TDefaultPolicyScope
{
public:
    TDefaultPolicyScope() { QDomImplementation::setInvalidDataPolicy(QDomImplementation::AcceptInvalidChars); }
    ~TDefaultPolicyScope() { QDomImplementation::setInvalidDataPolicy(QDomImplementation::ReturnNullNode); }
    TDefaultPolicyScope(const TDefaultPolicyScope&) = delete;
    TDefaultPolicyScope& operator=(const TDefaultPolicyScope&) = delete;
};

struct TParseError
{
    QString text;
    int line = 0;
    int column = 0;
};

bool Parse(QDomDocument& document, const QByteArray& source, bool namespace_processing, TParseError& error)
{
    const TDefaultPolicyScope default_policy;
    return document.setContent(source, namespace_processing, &error.text, &error.line, &error.column);
}

// Only a text node's line feeds: a CDATA section holds white space alone,
// which the parser would not keep beside a reference.
bool Is_Text_With_Line_Feed(const QDomNode& node)
{
    return node.isText() && !node.isCDATASection() && node.nodeValue().contains(QLatin1Char('\n'));
}

bool Has_Line_Feed_In_Text(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (Is_Text_With_Line_Feed(child) || Has_Line_Feed_In_Text(child))
            return true;
    }
    return false;
}

// The text node becomes its lines with a reference to a line feed between
// each two, which the serialiser writes as "&#10;" and the parser reads back
// into one text. Qt 5.15 makes a reference to a character only under its
// default policy.
void Split_At_Line_Feeds(QDomDocument& document, QDomNode text_node)
{
    const QStringList lines = text_node.nodeValue().split(QLatin1Char('\n'));
    QDomNode parent = text_node.parentNode();
    const TDefaultPolicyScope default_policy;
    for (int index = 0; index < lines.size(); ++index) {
        if (index > 0)
            parent.insertBefore(document.createEntityReference(QStringLiteral("#10")), text_node);
        if (!lines.at(index).isEmpty())
            parent.insertBefore(document.createTextNode(lines.at(index)), text_node);
    }
    parent.removeChild(text_node);
}

void Split_Texts_At_Line_Feeds(QDomDocument& document, const QDomNode& node)
{
    QDomNode child = node.firstChild();
    while (!child.isNull()) {
        const QDomNode next = child.nextSibling();
        if (Is_Text_With_Line_Feed(child))
            Split_At_Line_Feeds(document, child);
        else
            Split_Texts_At_Line_Feeds(document, child);
        child = next;
    }
}

// A copy, so that the document keeps its texts as they were written.
QDomDocument With_Line_Feed_References(const QDomDocument& original)
{
    QDomDocument copy = original.cloneNode(true).toDocument();
    Split_Texts_At_Line_Feeds(copy, copy);
    return copy;
}

// The program's own files nest three levels deep.
const int Max_Nesting_Depth = 256;

// The text as the DOM parser decodes it: after a byte order mark in the
// Unicode form it names, otherwise in the encoding the XML declaration names
// where Qt knows it, otherwise as UTF-8.
QString Decoded_As_Parsed(const QByteArray& data)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(data, nullptr);
    if (codec == nullptr) {
        static const QRegularExpression declared(QStringLiteral(R"(^<\?xml[^>]*\sencoding\s*=\s*["']([^"']+)["'])"));
        const QRegularExpressionMatch match = declared.match(QString::fromLatin1(data.left(256)));
        if (match.hasMatch())
            codec = QTextCodec::codecForName(match.captured(1).toLatin1());
    }
    if (codec == nullptr)
        codec = QTextCodec::codecForName("UTF-8");
    return codec->toUnicode(data);
}

bool Is_Xml_Character(ushort code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD);
}

// The Char rule of XML 1.0: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD, and U+10000 to U+10FFFF as correctly paired
// surrogates. A lone surrogate falls outside every range.
bool Is_Xml_Text(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            ++i;
        else if (!Is_Xml_Character(text.at(i).unicode()))
            return false;
    }
    return true;
}

bool Is_Xml_White_Space(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t') || character == QLatin1Char('\n')
           || character == QLatin1Char('\r');
}

// The DOM parser reads a document whose XML declaration names another
// version or an encoding the tokenizer does not know; the text is decoded
// already, so the tokenizer's copy has the declaration, and a byte order
// mark, blanked. Line breaks stay, so that its lines are the text's.
void Blank_Declaration(QString& text)
{
    const int start = text.startsWith(QChar(QChar::ByteOrderMark)) ? 1 : 0;
    int end = start;
    if (text.midRef(start, 5) == QLatin1String("<?xml") && start + 5 < text.size()
        && Is_Xml_White_Space(text.at(start + 5))) {
        const int close = text.indexOf(QLatin1String("?>"), start);
        end = close < 0 ? start : close + 2;
    }
    for (int index = 0; index < end; ++index) {
        if (text.at(index) != QLatin1Char('\n') && text.at(index) != QLatin1Char('\r'))
            text[index] = QLatin1Char(' ');
    }
}

// The DOM parser takes characters outside XML as they are; for the
// tokenizer each becomes U+FFFD, one unit for one, so that no column moves.
void Replace_Non_Xml_Characters(QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            ++i;
        else if (!Is_Xml_Character(text.at(i).unicode()))
            text[i] = QChar(QChar::ReplacementCharacter);
    }
}

bool Is_Xml_Code_Point(uint code)
{
    return code <= 0xFFFF ? Is_Xml_Character(static_cast<ushort>(code)) : code >= 0x10000 && code <= 0x10FFFF;
}

// The DOM parser takes a character reference to a character outside XML,
// "&#1;" among them; for the tokenizer such a reference becomes underscores
// of the same length. A reference is no markup, nor is its replacement.
void Blank_Invalid_Character_References(QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QRegularExpressionMatchIterator matches = reference.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QStringRef digits = match.capturedRef(1);
        bool ok = false;
        const uint code = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        if (!ok || !Is_Xml_Code_Point(code))
            text.replace(match.capturedStart(), match.capturedLength(),
                         QString(match.capturedLength(), QLatin1Char('_')));
    }
}

// An entity that is not declared stops the tokenizer, while the DOM parser
// reads on; it is no markup either way, so the tokenizer reads it as a blank.
class TBlankEntities : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString&) override { return QStringLiteral(" "); }
};

TXmlFileException Parse_Error(const char* source, qint64 line, qint64 column, const QString& text)
{
    return TXmlFileException(
        QCoreApplication::translate("TXmlFile", "ERR: Reference %1 XML parse error at line %2 column %3: %4")
            .arg(QLatin1String(source))
            .arg(line)
            .arg(column)
            .arg(text),
        Structure_Failure);
}

// Qt 5.15's DOM parser recurses once per nesting level, and some tens of
// thousands of levels overflow the stack; the levels are counted first by
// QXmlStreamReader, a tokenizer that reads the markup as the DOM parser
// does, the document type declaration and the comments in it included. The
// DOM parser gets only a text that the tokenizer has read to its end, or to
// where the text ends: where the tokenizer stops earlier it cannot tell how
// deep the rest nests, and its reason is the parse error. Each of the things
// that the DOM parser reads on past but that would stop the tokenizer is
// made harmless in the tokenizer's copy of the text beforehand.
void Refuse_Deep_Nesting(const QByteArray& data, const char* source)
{
    QString text = Decoded_As_Parsed(data);
    Blank_Declaration(text);
    Replace_Non_Xml_Characters(text);
    Blank_Invalid_Character_References(text);
    TBlankEntities blank_entities;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    reader.setEntityResolver(&blank_entities);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > Max_Nesting_Depth)
            throw TXmlFileException(
                QCoreApplication::translate("TXmlFile", "ERR: Reference %1 XML nested deeper than %2 levels")
                    .arg(QLatin1String(source))
                    .arg(Max_Nesting_Depth),
                Structure_Failure);
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw Parse_Error(source, reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

// Qt 5.15's DOM parser drops every text node made only of characters that
// QChar counts as spaces. A text of XML's own white space has always read
// back empty; one that holds other spaces, a non-breaking space among them,
// is written as a CDATA section, which the parser keeps.
bool Needs_Cdata(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.isSpace(); })
           && !std::all_of(text.cbegin(), text.cend(), Is_Xml_White_Space);
}

QString First_Child_Text(const QDomNode& node, const QString& node_name, bool optional)
{
    if (node.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot read data from a NULL node"),
                                Structure_Failure);
    // A CDATA section is a text node too.
    const QDomNode child = node.firstChild();
    if (child.isText())
        return child.nodeValue();
    if (!optional)
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: Node Text for '%1' is not optional.").arg(node_name),
            Structure_Failure);
    return QString();
}

QDomElement Checked_Child(const QDomElement& child, const QString& name, const QString& parent_name, bool optional)
{
    if (child.isNull() && !optional)
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: Node '%1' is missing from node '%2' and not optional.")
                .arg(name, parent_name),
            Structure_Failure);
    return child;
}

QDomNode Checked_First_Node(const QDomNode& parent, const QString& parent_name, bool optional)
{
    const QDomNode first = parent.firstChild();
    if (first.isNull() && !optional)
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: Parent '%1' does not have nodes and they are not optional.")
                .arg(parent_name),
            Structure_Failure);
    return first;
}

TXmlFileException Cannot_Write(const QFile& file)
{
    return TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot write file '%1'.  Reason: %2")
                                 .arg(file.fileName(), file.errorString()),
                             Structure_Failure);
}
} // namespace

TXmlFileException::TXmlFileException(const QString& message, int code) : d_message(message), d_code(code) {}

TXmlFile::TXmlFile()
{
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::ReturnNullNode);
}

void TXmlFile::New_Document(const QString& root_name, int file_version)
{
    d_document.clear();
    d_document.appendChild(d_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    Append_Root(root_name, file_version);
}

void TXmlFile::New_Document(const QString& document_type, const QString& root_name, int file_version)
{
    d_document = QDomDocument(document_type);
    Append_Root(root_name, file_version);
}

void TXmlFile::Append_Root(const QString& root_name, int file_version)
{
    d_root = d_document.createElement(root_name);
    d_root.setAttribute(QStringLiteral("File_Version"), QStringLiteral("%1").arg(file_version));
    d_document.appendChild(d_root);
}

void TXmlFile::Load_Data(const QByteArray& data, const QString& identification, int* file_version,
                         bool namespace_processing)
{
    Load_Bytes(data, "data", identification, file_version, namespace_processing);
}

void TXmlFile::Load_File(const QString& identification, int* file_version, bool namespace_processing)
{
    if (!QFileInfo(d_xml_file_name).isReadable())
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR:  Cannot open file '%1' for reading.").arg(d_xml_file_name),
            Access_Failure);
    QFile file(d_xml_file_name);
    QString reason;
    if (!Open_Regular_File(file, QIODevice::ReadOnly | QIODevice::Text, &reason))
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot open file: '%1'.  Reason: %2")
                                    .arg(d_xml_file_name, reason),
                                Access_Failure);
    const QByteArray data = file.readAll();
    file.close();
    Load_Bytes(data, "file", identification, file_version, namespace_processing);
}

// The messages name the source, "data" or "file".
void TXmlFile::Load_Bytes(const QByteArray& data, const char* source, const QString& identification, int* file_version,
                          bool namespace_processing)
{
    Refuse_Deep_Nesting(data, source);
    TParseError error;
    if (!Parse(d_document, data, namespace_processing, error))
        throw Parse_Error(source, error.line, error.column, error.text);
    Check_Root(identification, file_version);
}

void TXmlFile::Check_Root(const QString& identification, int* file_version)
{
    d_root = d_document.documentElement();
    if (d_root.tagName() != identification)
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Identification '%1' does not match '%2'")
                                    .arg(identification, d_root.tagName()),
                                Structure_Failure);
    d_document_type = d_document.doctype().name();
    d_identification = identification;
    if (!file_version)
        return;
    if (!d_root.hasAttribute(QStringLiteral("File_Version")))
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: The 'File_Version' attribute is missing."),
            Structure_Failure);
    *file_version = d_root.attribute(QStringLiteral("File_Version")).toInt(nullptr, 10);
}

void TXmlFile::Save_Data(QByteArray& data, bool compact) const
{
    data.clear();
    if (compact) {
        data = Compact_Bytes();
        return;
    }
    QTextStream stream(&data, QIODevice::WriteOnly);
    d_document.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
}

// The serialiser puts every node on a line of its own even without
// indentation; dropping every carriage return and line feed afterwards gives
// one line. A line feed inside element text is written as a character
// reference first, which the dropping leaves alone; the serialiser itself
// writes a carriage return in text as one already.
QByteArray TXmlFile::Compact_Bytes() const
{
    QByteArray buffer;
    {
        QTextStream stream(&buffer, QIODevice::WriteOnly);
        const QDomDocument document =
            Has_Line_Feed_In_Text(d_document) ? With_Line_Feed_References(d_document) : d_document;
        document.save(stream, 0, QDomNode::EncodingFromDocument);
        stream.flush();
    }
    QByteArray compact;
    compact.reserve(buffer.size());
    std::copy_if(buffer.cbegin(), buffer.cend(), std::back_inserter(compact),
                 [](char byte) { return byte != '\r' && byte != '\n'; });
    return compact;
}

void TXmlFile::Save_File(bool compact) const
{
    const QFileInfo file_info(d_xml_file_name);
    if (file_info.exists() && !file_info.isWritable())
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR:  Cannot open file '%1' for writing").arg(d_xml_file_name),
            Access_Failure);
    QFile file(d_xml_file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        throw Cannot_Write(file);
    bool written = false;
    if (compact) {
        const QByteArray bytes = Compact_Bytes();
        written = file.write(bytes) == bytes.size();
    } else {
        QTextStream stream(&file);
        d_document.save(stream, 4, QDomNode::EncodingFromDocument);
        stream.flush();
        written = stream.status() == QTextStream::Ok;
    }
    // The file buffers what is written, so a full disk may show only when the
    // buffer is flushed; a file that did not get all its bytes is reported,
    // never passed off as saved.
    if (!file.flush() || !written)
        throw Cannot_Write(file);
    file.close();
}

QDomElement TXmlFile::Get_Child(const QDomElement& parent, const QString& name, bool optional) const
{
    if (parent.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot get child from a NULL node"),
                                Structure_Failure);
    return Checked_Child(parent.firstChildElement(name), name, parent.tagName(), optional);
}

QDomElement TXmlFile::Get_Child(const QDomNode& parent, const QString& name, bool optional) const
{
    if (parent.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot get child from a NULL node"),
                                Structure_Failure);
    return Checked_Child(parent.firstChildElement(name), name, parent.nodeName(), optional);
}

QDomElement TXmlFile::Get_Next_Sibling(const QDomElement& current, const QString& name, bool optional) const
{
    if (current.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot get sibling from a NULL node"),
                                Structure_Failure);
    return Checked_Child(current.nextSiblingElement(name), name, current.tagName(), optional);
}

QDomNode TXmlFile::Get_First_Node(const QDomElement& parent, bool optional) const
{
    return Checked_First_Node(parent, parent.tagName(), optional);
}

QDomNode TXmlFile::Get_First_Node(const QDomNode& parent, bool optional) const
{
    return Checked_First_Node(parent, parent.localName(), optional);
}

QDomNode TXmlFile::Get_Next_Node(const QDomNode& current, bool optional) const
{
    const QDomNode next = current.nextSibling();
    if (next.isNull() && !optional)
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: Node '%1' does not have siblings and they are not optional.")
                .arg(current.localName()),
            Structure_Failure);
    return next;
}

QString TXmlFile::Read_Text(const QDomElement& node, bool optional) const
{
    return First_Child_Text(node, node.tagName(), optional);
}

QString TXmlFile::Read_Text(const QDomNode& node, bool optional) const
{
    return First_Child_Text(node, node.localName(), optional);
}

QString TXmlFile::Read_Attribute(const QDomElement& node, const QString& name, bool optional) const
{
    return Read_Attribute(static_cast<const QDomNode&>(node), name, optional);
}

QString TXmlFile::Read_Attribute(const QDomNode& node, const QString& name, bool optional) const
{
    if (node.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot read attribute from a NULL node"),
                                Structure_Failure);
    // A node that is not an element has an empty attribute map.
    const QDomNode attribute = node.attributes().namedItem(name);
    if (attribute.isNull() && !optional)
        throw TXmlFileException(
            QCoreApplication::translate("TXmlFile", "ERR: Node attribute '%1' missing and not optional.").arg(name),
            Structure_Failure);
    return attribute.nodeValue();
}

QDomElement TXmlFile::Create_Node(const QDomNode& parent, const QString& name)
{
    if (parent.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot create node from a NULL node"),
                                Structure_Failure);
    if (name.isEmpty())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot create an unnamed node"),
                                Structure_Failure);
    // Under ReturnNullNode a name that is not an XML name gives a null
    // element, which is handed back as it is.
    const QDomElement element = d_document.createElement(name);
    QDomNode target = parent;
    target.appendChild(element);
    return element;
}

void TXmlFile::Write_Text(const QDomElement& node, const QString& text)
{
    if (node.isNull())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot append data to a NULL node"),
                                Structure_Failure);
    if (!Is_Xml_Text(text))
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot write node '%1' with data '%2'")
                                    .arg(node.tagName(), text),
                                Structure_Failure);
    QDomText text_node;
    {
        const TDefaultPolicyScope default_policy;
        text_node = Needs_Cdata(text) ? d_document.createCDATASection(text) : d_document.createTextNode(text);
    }
    QDomElement target = node;
    target.appendChild(text_node);
}

void TXmlFile::Write_Integer(const QDomElement& node, int value)
{
    Write_Text(node, QStringLiteral("%1").arg(value));
}

void TXmlFile::Write_Double(const QDomElement& node, const double& value, int precision)
{
    Write_Text(node, QStringLiteral("%1").arg(value, 0, 'f', precision));
}

void TXmlFile::Write_Attribute(const QDomElement& node, const QString& name, const QString& value)
{
    if (name.isEmpty())
        throw TXmlFileException(QCoreApplication::translate("TXmlFile", "ERR:  Cannot create an unnamed attribute"),
                                Structure_Failure);
    QDomElement target = node;
    target.setAttribute(name, value);
}

void TXmlFile::Write_Attribute(const QDomElement& node, const QString& name, const double& value, int precision)
{
    Write_Attribute(node, name, QStringLiteral("%1").arg(value, 0, 'f', precision));
}

void TXmlFile::Write_Attribute(const QDomElement& node, const QString& name, int value)
{
    Write_Attribute(node, name, QStringLiteral("%1").arg(value));
}
