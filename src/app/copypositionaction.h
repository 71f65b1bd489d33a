// TCopyPositionAction is "Copy Position" of a page: it puts the place where
// the shown page's photo was taken on the clipboard as a geo: link, which
// map programs open; it is disabled for a page without a place.
#ifndef PLOTBOARD_COPYPOSITIONACTION_H
#define PLOTBOARD_COPYPOSITIONACTION_H

#include <QAction>

class TShownPicture;

class TCopyPositionAction : public QAction
{
    Q_OBJECT

public:
    TCopyPositionAction(const TShownPicture& shown, QObject* parent);

private:
    void Follow_Shown_Page();
    void Copy_Position();

    const TShownPicture& d_shown;
};

#endif
