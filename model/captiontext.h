// The text a marker's caption shows of an item's text: a short text as it
// is, a long one wrapped at word boundaries to a width of some forty
// characters, its own line breaks kept, in at most four lines, the last of
// them elided where the text goes on. The item keeps its whole text; only
// the caption is shortened.
#ifndef PLOTBOARD_CAPTIONTEXT_H
#define PLOTBOARD_CAPTIONTEXT_H

#include <QFont>
#include <QString>

QString Caption_Text(const QString& text, const QFont& font);

#endif // PLOTBOARD_CAPTIONTEXT_H
