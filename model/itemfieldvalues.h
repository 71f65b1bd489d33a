// The categories and responsibles that the items of a document use, each
// once, sorted as the user reads them, for the editors to offer.
#ifndef PLOTBOARD_ITEMFIELDVALUES_H
#define PLOTBOARD_ITEMFIELDVALUES_H

#include <QStringList>

class TData;

struct TItemFieldValues
{
    QStringList categories;
    QStringList responsibles;
};

TItemFieldValues Used_Field_Values(const TData& data);

#endif
