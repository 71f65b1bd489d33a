#ifndef PDFBYTES_H
#define PDFBYTES_H

// PDF files written byte by byte for the tests of the PDF pages, for what
// QPdfWriter cannot write: page labels and a document without pages.

#include <QByteArray>
#include <QList>

// Pages of 200 x 100 points, none drawn on; the page labels, when given, are
// the catalogue's /PageLabels dictionary. The cross-reference table gives
// each object's true offset.
inline QByteArray Handmade_Pdf(int page_count, const QByteArray& page_labels = QByteArray())
{
    QByteArray kids;
    for (int page = 0; page < page_count; ++page)
        kids += QByteArray::number(page + 3) + " 0 R ";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R " + (page_labels.isEmpty() ? QByteArray() : "/PageLabels " + page_labels)
                   + " >>";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(page_count) + " >>";
    for (int page = 0; page < page_count; ++page)
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>";

    QByteArray pdf("%PDF-1.4\n");
    QList<int> offsets;
    for (int index = 0; index < objects.size(); ++index) {
        offsets << pdf.size();
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects.at(index) + "\nendobj\n";
    }
    const int table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

#endif
