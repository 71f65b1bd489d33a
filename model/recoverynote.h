// TRecoveryNote is what the program keeps beside a recovery copy, so that the
// next start can offer the copy by what it holds without reading it: the
// document it is a copy of, when it was written, and how many pages and items
// it has. It is kept as a small JSON object.
#ifndef PLOTBOARD_RECOVERYNOTE_H
#define PLOTBOARD_RECOVERYNOTE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TDocument;

struct TRecoveryNote
{
    // Empty for a document never saved.
    QString document_path;
    QDateTime written;
    int page_count = 0;
    int item_count = 0;

    // The note of a copy of the document written now.
    static TRecoveryNote Of(const TDocument& document, const QString& document_path);

    QByteArray To_Json() const;
    // False, with the reason, for bytes that are no note.
    static bool From_Json(const QByteArray& json, TRecoveryNote* note, QString* reason);
};

#endif
