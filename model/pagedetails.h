// TPageDetails is what a page's items XML holds besides the items, in one
// element of the root, Page_Details, that readers looking only for items
// pass over: the page's name and, in the first page's, the report's header
// lines, each as UTF-8 and only where the document file's own Latin-1 field
// cannot hold it, so that a name in any script reads back as it was typed;
// and the page's marker scale where its markers follow its picture.
// The Latin-1 field keeps its form with "?" for what it cannot hold, which
// other readers show; the UTF-8 form is taken only while it still matches
// that field, so that a name changed by another program is not undone.
#ifndef PLOTBOARD_PAGEDETAILS_H
#define PLOTBOARD_PAGEDETAILS_H

#include <QDomElement>
#include <QString>

class TXmlFile;

struct TPageDetails
{
    // Empty where the Latin-1 field holds the text whole.
    QString name;
    QString header_1;
    QString header_2;
    // The page's marker scale, written where it is not 1.
    double marker_scale = 1;

    // Each text kept where the Latin-1 field would change it.
    static TPageDetails Of(const QString& name, const QString& header_1, const QString& header_2);
    // The text to use: the UTF-8 form where it matches the Latin-1 field
    // read, otherwise that field.
    static QString Chosen(const QString& utf8, const QString& latin1);

    bool Is_Empty() const;
    // The element, first in the root, written only when there is something
    // to hold; each text as a child of its own, in a fixed order.
    void Write(TXmlFile& xml) const;
    // Whatever the root's element holds; none without it.
    static TPageDetails Read(const TXmlFile& xml);
};

#endif // PLOTBOARD_PAGEDETAILS_H
