// TTextPool keeps many short texts in one block of memory: a text kept is
// where it starts and how long it is, so that a page of texts costs their
// characters, and letting go of them all is one release, where a string each
// would be released one by one. A text let go leaves its characters unused
// until the owner lays the texts it still has into a fresh pool.
#ifndef PLOTBOARD_TEXTPOOL_H
#define PLOTBOARD_TEXTPOOL_H

#include <QString>
#include <QStringView>

// Where a text lies in its pool; the empty text takes no characters.
struct TPooledText
{
    int start = 0;
    int length = 0;
};

class TTextPool
{
public:
    TPooledText Add(const QString& text);
    // A copy of the text's characters.
    QString Text(const TPooledText& text) const;
    // The text's characters where the pool holds them, until the next Add.
    QStringView View(const TPooledText& text) const;
    bool Holds(const TPooledText& text, const QString& other) const;
    void Let_Go(const TPooledText& text);
    // Whether more characters are unused than used, and enough of them to
    // be worth laying the texts into a fresh pool.
    bool Is_Wasteful() const;
    void Clear();

private:
    QString d_characters;
    int d_unused = 0;
};

#endif
