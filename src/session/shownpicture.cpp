/*
 * Keeps no copy of the picture info: Info looks it up in the session's document at each call, and
 * Changed carries no value, so a receiver calls Info again.
 */
#include "shownpicture.h"

#include "documentsession.h"

TShownPicture::TShownPicture(const TDocumentSession& session, QObject* parent) : QObject(parent), d_session(session)
{
    connect(&session, &TDocumentSession::Shown_Page_Changed, this, &TShownPicture::Changed);
    connect(&session, &TDocumentSession::Started, this, &TShownPicture::Changed);
    connect(&session.Document(), &TDocument::Page_Image_Changed, this, &TShownPicture::Page_Image_Changed);
}

TPictureInfo TShownPicture::Info() const
{
    const TPageItem* page = d_session.Data().Get_Page(d_session.Shown_Page_Id());
    return page ? page->picture_info : TPictureInfo();
}

void TShownPicture::Page_Image_Changed(int page_id)
{
    // Info depends on the shown page alone, so another page's new picture is not passed on.
    if (page_id == d_session.Shown_Page_Id())
        emit Changed();
}
