// TUniquePageNames gives the pages of an import names no page of the
// document has yet: a name already taken, by a page of the document or by
// one the import named before, gets " (2)", or the first of " (3)", " (4)"
// and on that is free.
#ifndef PLOTBOARD_UNIQUEPAGENAME_H
#define PLOTBOARD_UNIQUEPAGENAME_H

#include <QSet>
#include <QString>

class TData;

class TUniquePageNames
{
public:
    explicit TUniquePageNames(const TData& data);

    // The name free for a new page, taken from then on.
    QString Take(const QString& name);

private:
    QSet<QString> d_taken;
};

#endif // PLOTBOARD_UNIQUEPAGENAME_H
