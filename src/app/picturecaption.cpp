/*
 * Copies the shown picture's caption into a label, once at construction and again whenever
 * TShownPicture reports a change.
 */
#include "picturecaption.h"

#include "shownpicture.h"

TPictureCaption::TPictureCaption(const TShownPicture& shown, QWidget* parent) : QLabel(parent), d_shown(shown)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    connect(&shown, &TShownPicture::Changed, this, &TPictureCaption::Show_Caption);
    Show_Caption();
}

void TPictureCaption::Show_Caption()
{
    setText(d_shown.Info().Caption());
}
