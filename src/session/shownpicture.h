// TShownPicture follows what the session's shown page tells of when and
// where its picture was taken, for the parts of the window that show it or
// act on it: it reports every change of the shown page, of its picture and
// of the whole document.
#ifndef PLOTBOARD_SHOWNPICTURE_H
#define PLOTBOARD_SHOWNPICTURE_H

#include <QObject>

#include "pictureinfo.h"

class TDocumentSession;

class TShownPicture : public QObject
{
    Q_OBJECT

public:
    TShownPicture(const TDocumentSession& session, QObject* parent);

    // The shown page's, or none without a shown page.
    TPictureInfo Info() const;

signals:
    void Changed();

private:
    void Page_Image_Changed(int page_id);

    const TDocumentSession& d_session;
};

#endif
