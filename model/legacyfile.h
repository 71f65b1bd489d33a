// TLegacyFile reads the two-file documents of the program's first versions: a
// background picture (base name + ".pbi") and an XML file of settings and
// items (base name + ".pbd"), version 1 or 2, into a document of one page.
#ifndef LEGACYFILE_H
#define LEGACYFILE_H

#include <QString>
#include <QStringList>

class TDocument;

class TLegacyFile
{
public:
    // False with the reason in error, "Invalid file." for a short memory;
    // the label size and colour read before a failure stay applied to the
    // document. Each item text longer than max_text_length is cut, with a
    // warning appended to warnings unless that is null.
    static bool Read(const QString& base_name, TDocument& document, QString* error, QStringList* warnings);
};

#endif // LEGACYFILE_H
