// Pieces shared by the document writer and the readers of document and
// legacy files: an item's position as text, the check that keeps entity
// declarations, and with them unbounded entity expansion, out of the readers,
// the item value at which numbering goes on after a read, the reading of an
// item's id, and the bound on the texts a reader keeps.
#ifndef DOCUMENTFIELDS_H
#define DOCUMENTFIELDS_H

#include <QByteArray>
#include <QPointF>
#include <QString>

class QIODevice;

// "x,y", each coordinate in fixed point with two decimals and '.' as the
// decimal separator, whatever the user's locale.
QString Position_To_Text(const QPointF& position);

// Splits the text at every comma, empty parts kept; false unless that gives
// exactly two parts. A part that is no finite number reads as 0.
bool Position_From_Text(const QString& text, QPointF* position);

// True when the XML's document type declaration declares any entity. Only
// the prolog is looked at. A prolog that cannot be read through counts as
// declaring entities when the data begins with an XML declaration or holds a
// document type declaration; other XML that is not well formed there counts
// as declaring none, so that the parser reports it.
bool Declares_Xml_Entities(const QByteArray& xml);
bool Declares_Xml_Entities(QIODevice* device);

// The value after the largest one read; at the top of the int range it stays
// there instead of overflowing.
int Next_Item_Value(int largest_value);

// An id that is no number reads as 0. A number beyond the int range would
// read as 0 too and merge its item with others, so it throws
// TXmlFileException instead.
int Item_Id_From_Text(const QString& text);

// The longest item text, page name or header line that a reader keeps. Qt
// 5.15's text layout crashes on a text of some hundred million characters
// when the page is shown; a file can hold texts of up to 2 GiB.
constexpr int max_text_length = 1000;

// Cuts the text to max_text_length UTF-16 units, or to one less where the
// cut would split a surrogate pair; true when it was longer.
bool Cut_To_Max_Text_Length(QString& text);

// The readers' warning about an item text they cut, naming the item by its
// value and its page by its place in the document, counted from 1.
QString Item_Text_Cut_Warning(int value, int page_number);

#endif // DOCUMENTFIELDS_H
