/*
 * Makes a recovery copy's note from a document and turns it into JSON and back. Writing and
 * reading share the four key names, so a key changed here leaves the notes already on disk
 * unreadable. Reading is all or nothing: the fields gather in a local note, and the caller's is
 * set only after each has passed its check.
 */
#include "recoverynote.h"

#include <limits>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include "document.h"

namespace {

const QString document_key = QStringLiteral("document");
const QString written_key = QStringLiteral("written");
const QString pages_key = QStringLiteral("pages");
const QString items_key = QStringLiteral("items");

// A count must be a whole number of at least 0 that an int holds.
bool Read_Count(const QJsonObject& object, const QString& key, int* count)
{
    const QJsonValue value = object.value(key);
    const double number = value.toDouble(-1);
    // The bounds are tested before the cast, since casting a double that an int cannot hold is
    // undefined. 2.5 becomes 2, differs and is refused.
    if (!value.isDouble() || number < 0 || number > std::numeric_limits<int>::max() || number != int(number))
        return false;
    *count = int(number);
    return true;
}

} // namespace

TRecoveryNote TRecoveryNote::Of(const TDocument& document, const QString& document_path)
{
    TRecoveryNote note;
    note.document_path = document_path;
    note.written = QDateTime::currentDateTimeUtc();
    const TData& data = document.Data();
    note.page_count = data.Get_Page_Count();
    // Summed over the pages: 4, 0 and 2 items give 6.
    for (const int page_id : data.Get_Page_Ids())
        note.item_count += static_cast<int>(data.Get_Page(page_id)->data_items.size());
    return note;
}

// The time in UTC to the millisecond, which reads back as the same time.
QByteArray TRecoveryNote::To_Json() const
{
    const QJsonObject object{{document_key, document_path},
                             {written_key, written.toUTC().toString(Qt::ISODateWithMs)},
                             {pages_key, page_count},
                             {items_key, item_count}};
    return QJsonDocument(object).toJson();
}

bool TRecoveryNote::From_Json(const QByteArray& json, TRecoveryNote* note, QString* reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = error.errorString();
        return false;
    }
    const QJsonObject object = document.object();
    TRecoveryNote read;
    read.document_path = object.value(document_key).toString();
    read.written = QDateTime::fromString(object.value(written_key).toString(), Qt::ISODateWithMs);
    // A JSON array gives an empty object here, and a missing path would read like the empty one of
    // a document never saved, so the kinds are tested as well.
    if (!document.isObject() || !object.value(document_key).isString() || !read.written.isValid()
        || !Read_Count(object, pages_key, &read.page_count) || !Read_Count(object, items_key, &read.item_count)) {
        *reason = QCoreApplication::translate("TRecoveryNote", "a field is missing or out of its range");
        return false;
    }
    *note = read;
    return true;
}
