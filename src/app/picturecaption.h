// TPictureCaption is the line under the page view that tells when and where
// the shown page's photo was taken, "Taken 1 Dec 2026 10:22 · 48.13743° N,
// 11.57549° E"; it is empty for a page that tells neither.
#ifndef PLOTBOARD_PICTURECAPTION_H
#define PLOTBOARD_PICTURECAPTION_H

#include <QLabel>

class TShownPicture;

class TPictureCaption : public QLabel
{
    Q_OBJECT

public:
    TPictureCaption(const TShownPicture& shown, QWidget* parent);

private:
    void Show_Caption();

    const TShownPicture& d_shown;
};

#endif
