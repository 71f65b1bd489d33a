/*
 * Stores a document's report frame as child elements under the XML's root and reads it back.
 * Writing skips a default frame, and reading a root without the element gives that same default,
 * so the two directions agree. The cover and the texts of several lines each have a write and a
 * read helper that must stay mirror images, element names included. Lookups here are optional, so
 * a missing element yields an empty text instead of an exception.
 */
#include "reportframe.h"

#include <QDomElement>
#include <QStringList>

#include "xmlfile.h"

namespace {

const QString frame_name = QStringLiteral("Report_Frame");

QString Optional_Text(const TXmlFile& xml, const QDomElement& parent, const QString& name)
{
    const QDomElement child = xml.Get_Child(parent, name, true);
    return child.isNull() ? QString() : xml.Read_Text(child, true);
}

void Write_Child(TXmlFile& xml, const QDomElement& parent, const QString& name, const QString& text)
{
    xml.Write_Text(xml.Create_Node(parent, name), text);
}

// The compact XML keeps no line break inside a text, so a text of several
// lines goes as one child element a line.
void Write_Lines(TXmlFile& xml, const QDomElement& parent, const QString& name, const QString& text)
{
    const QDomElement element = xml.Create_Node(parent, name);
    for (const QString& line : text.split(QChar('\n')))
        Write_Child(xml, element, QStringLiteral("Line"), line);
}

// Undoes Write_Lines: "a\n\nb" is stored as three Line elements, the middle one empty, and joins
// to the same text again. An empty text is stored as one empty Line and comes back empty.
QString Read_Lines(const TXmlFile& xml, const QDomElement& parent, const QString& name)
{
    const QDomElement element = xml.Get_Child(parent, name, true);
    // Get_Child throws on a null parent, so a missing element has to end here.
    if (element.isNull())
        return QString();
    QStringList lines;
    for (QDomElement line = xml.Get_Child(element, QStringLiteral("Line"), true); !line.isNull();
         line = xml.Get_Next_Sibling(line, QStringLiteral("Line"), true))
        lines << xml.Read_Text(line, true);
    return lines.join(QChar('\n'));
}

void Write_Cover(TXmlFile& xml, const QDomElement& frame, const TReportCover& cover)
{
    // The fields are written even when the cover is not shown, so that hiding it does not lose its
    // texts.
    const QDomElement element = xml.Create_Node(frame, QStringLiteral("Cover"));
    xml.Write_Integer(xml.Create_Node(element, QStringLiteral("Shown")), cover.shown ? 1 : 0);
    Write_Child(xml, element, QStringLiteral("Title"), cover.title);
    Write_Child(xml, element, QStringLiteral("Project"), cover.project);
    Write_Lines(xml, element, QStringLiteral("Address"), cover.address);
    Write_Child(xml, element, QStringLiteral("Inspector"), cover.inspector);
    Write_Child(xml, element, QStringLiteral("Date"), cover.date);
    Write_Lines(xml, element, QStringLiteral("Text"), cover.text);
}

TReportCover Read_Cover(const TXmlFile& xml, const QDomElement& frame)
{
    TReportCover cover;
    const QDomElement element = xml.Get_Child(frame, QStringLiteral("Cover"), true);
    if (element.isNull())
        return cover;
    // A missing Shown reads as an empty text, which is not "1", so the cover stays hidden as by
    // default.
    cover.shown = Optional_Text(xml, element, QStringLiteral("Shown")) == QLatin1String("1");
    cover.title = Optional_Text(xml, element, QStringLiteral("Title"));
    cover.project = Optional_Text(xml, element, QStringLiteral("Project"));
    cover.address = Read_Lines(xml, element, QStringLiteral("Address"));
    cover.inspector = Optional_Text(xml, element, QStringLiteral("Inspector"));
    cover.date = Optional_Text(xml, element, QStringLiteral("Date"));
    cover.text = Read_Lines(xml, element, QStringLiteral("Text"));
    return cover;
}

} // namespace

bool TReportCover::operator==(const TReportCover& other) const
{
    return shown == other.shown && title == other.title && project == other.project && address == other.address
           && inspector == other.inspector && date == other.date && text == other.text;
}

// Is_Default rests on this comparison and the cover's: a field left out of them would not count as
// a change, and a frame differing only there would not be written.
bool TReportFrame::operator==(const TReportFrame& other) const
{
    return logo == other.logo && footer == other.footer && page_numbers == other.page_numbers && cover == other.cover;
}

bool TReportFrame::Is_Default() const
{
    return *this == TReportFrame();
}

void TReportFrame::Write_Xml(TXmlFile& xml) const
{
    if (Is_Default())
        return;
    const QDomElement frame = xml.Create_Node(xml.d_root, frame_name);
    Write_Child(xml, frame, QStringLiteral("Logo"), QString::fromLatin1(logo.toBase64()));
    Write_Child(xml, frame, QStringLiteral("Footer"), footer);
    xml.Write_Integer(xml.Create_Node(frame, QStringLiteral("Page_Numbers")), page_numbers ? 1 : 0);
    Write_Cover(xml, frame, cover);
}

TReportFrame TReportFrame::Read_Xml(const TXmlFile& xml)
{
    TReportFrame frame;
    const QDomElement element = xml.Get_Child(xml.d_root, frame_name, true);
    if (element.isNull())
        return frame;
    // Decoding that aborts gives no value for broken text; the lenient default would skip the bad
    // characters and return altered bytes.
    const auto logo = QByteArray::fromBase64Encoding(Optional_Text(xml, element, QStringLiteral("Logo")).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (logo)
        frame.logo = *logo;
    frame.footer = Optional_Text(xml, element, QStringLiteral("Footer"));
    // Compared with "0", the other way round from Shown, because numbering is on by default and a
    // missing element must leave it on.
    frame.page_numbers = Optional_Text(xml, element, QStringLiteral("Page_Numbers")) != QLatin1String("0");
    frame.cover = Read_Cover(xml, element);
    return frame;
}
