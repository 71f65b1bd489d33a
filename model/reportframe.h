// TReportFrame is the document's own frame of its PDF report beyond the
// header lines: a logo at the header's right, a footer text, whether pages
// are numbered, and an optional cover page. A document keeps it in its first
// page's items XML as one element beside the items, which readers that do
// not know it skip; a frame as a new document has it is not written at all,
// so that such a document is written as before.
#ifndef PLOTBOARD_REPORTFRAME_H
#define PLOTBOARD_REPORTFRAME_H

#include <QByteArray>
#include <QString>

class TXmlFile;

struct TReportCover
{
    bool shown = false;
    QString title;
    QString project;
    QString address;
    QString inspector;
    QString date;
    QString text;

    bool operator==(const TReportCover& other) const;
};

struct TReportFrame
{
    // The logo's PNG or JPEG bytes, as they came; empty for no logo.
    QByteArray logo;
    QString footer;
    bool page_numbers = true;
    TReportCover cover;

    bool operator==(const TReportFrame& other) const;
    bool operator!=(const TReportFrame& other) const { return !(*this == other); }
    bool Is_Default() const;

    // Writes the element under the XML's root unless the frame is the
    // default; each field is a child element of its own, in a fixed order.
    void Write_Xml(TXmlFile& xml) const;
    // The frame of the element under the XML's root, the default without
    // one; a field that is missing keeps its default, a logo that is not
    // base64 is none.
    static TReportFrame Read_Xml(const TXmlFile& xml);
};

#endif
