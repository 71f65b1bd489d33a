/*
 * Holds a reference to the shown picture and asks it for the place anew on each change and each
 * copy, so the picture must outlive the action.
 */
#include "copypositionaction.h"

#include <QClipboard>
#include <QGuiApplication>

#include "shownpicture.h"

TCopyPositionAction::TCopyPositionAction(const TShownPicture& shown, QObject* parent)
    : QAction(tr("Copy &Position"), parent),
      d_shown(shown)
{
    setToolTip(tr("Copy where the photo was taken, as a geo: link"));
    connect(&shown, &TShownPicture::Changed, this, &TCopyPositionAction::Follow_Shown_Page);
    connect(this, &QAction::triggered, this, &TCopyPositionAction::Copy_Position);
    // The signal reports only later changes; this sets the state for the page already shown.
    Follow_Shown_Page();
}

void TCopyPositionAction::Follow_Shown_Page()
{
    setEnabled(d_shown.Info().place.has_value());
}

// A disabled action emits no triggered signal, which keeps pages without a place out.
void TCopyPositionAction::Copy_Position()
{
    QGuiApplication::clipboard()->setText(d_shown.Info().Geo_Uri());
}
