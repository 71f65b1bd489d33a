// What the page view shows for a page whose picture cannot be shown: the
// dashed frame of the empty page around "Picture Not Shown", with the reason
// the picture gives below it, such as "too large to show: 17000 x 16000".
#ifndef PLOTBOARD_PICTUREPLACEHOLDER_H
#define PLOTBOARD_PICTUREPLACEHOLDER_H

#include <QPixmap>
#include <QString>

QPixmap Picture_Placeholder(const QString& reason);

#endif
