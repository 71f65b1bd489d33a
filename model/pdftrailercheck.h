// TPdfTrailerCheck follows the bytes of a PDF as they are written and tells
// whether the file ends as a PDF reader needs it to: with "startxref", the
// offset at which its cross-reference table starts, and "%%EOF". Qt 5.15's
// QPdfWriter counts its offsets in an int, so a report past 2 GiB ends with
// a negative or wrapped offset that readers take for a damaged file. The
// bytes pass through without being kept, but for the last few.
#ifndef PLOTBOARD_PDFTRAILERCHECK_H
#define PLOTBOARD_PDFTRAILERCHECK_H

#include <string>

#include <QString>
#include <QtGlobal>

class TPdfTrailerCheck
{
public:
    // The next bytes of the file.
    void Add(const char* data, qint64 length);
    // Empty when the bytes so far end with an offset of the start of the
    // last cross-reference table among them; otherwise why they do not.
    QString Failure() const;

private:
    // How many bytes have passed.
    qint64 d_size = 0;
    // Where the last "xref" line starts, -1 before there is one.
    qint64 d_xref = -1;
    // The last bytes, which hold the "startxref" line of a whole file and
    // what a keyword split between two writes began with.
    std::string d_tail;
};

#endif
