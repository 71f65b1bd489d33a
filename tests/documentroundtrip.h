// A document saved into a file and read back as the program does it, for
// the tests of what a document file keeps.
#ifndef DOCUMENTROUNDTRIP_H
#define DOCUMENTROUNDTRIP_H

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "document.h"
#include "documentfile.h"

// False, with the reason, when the file could not be written whole.
inline bool Write_Document_File(const TDocument& document, const QString& file_name, QString* error)
{
    QSaveFile file(file_name);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    return TDocumentFile::Write(document, file, error) && file.commit();
}

// The warnings of the reading go into warnings unless that is null.
inline bool Read_Document_File(const QString& file_name, TDocument& document, QString* error,
                               QStringList* warnings = nullptr)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    bool past_settings = false;
    return TDocumentFile::Read(file, document, &past_settings, error, warnings);
}

#endif
