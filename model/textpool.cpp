/*
 * Appends texts to one string and returns their positions; nothing is moved or removed before
 * Clear, so earlier positions stay valid until then.
 */
#include "textpool.h"

#include <QStringView>

namespace {

// Below this many unused characters a fresh pool would save too little.
const int Fewest_Unused_To_Renew = 4096;

} // namespace

TPooledText TTextPool::Add(const QString& text)
{
    TPooledText pooled;
    pooled.start = d_characters.size();
    pooled.length = text.size();
    d_characters += text;
    return pooled;
}

QString TTextPool::Text(const TPooledText& text) const
{
    return text.length == 0 ? QString() : d_characters.mid(text.start, text.length);
}

QStringView TTextPool::View(const TPooledText& text) const
{
    return QStringView(d_characters).mid(text.start, text.length);
}

bool TTextPool::Holds(const TPooledText& text, const QString& other) const
{
    return QStringView(d_characters).mid(text.start, text.length) == QStringView(other);
}

// Only counts the characters, so letting go of one text twice would count it twice.
void TTextPool::Let_Go(const TPooledText& text)
{
    d_unused += text.length;
}

bool TTextPool::Is_Wasteful() const
{
    // Of 10000 characters, 5000 unused are not yet wasteful, 5001 are.
    return d_unused >= Fewest_Unused_To_Renew && 2 * d_unused > d_characters.size();
}

// The characters' memory goes with them.
void TTextPool::Clear()
{
    d_characters = QString();
    d_unused = 0;
}
