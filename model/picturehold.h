// TPictureHold keeps a page picture's pixels in the cache while it lives, so
// that the pixels of a picture in use (the shown page, a page being exported
// or drawn) are not given up for room meanwhile. The pixels are decoded when
// first asked for. A hold is moved, never copied.
#ifndef PLOTBOARD_PICTUREHOLD_H
#define PLOTBOARD_PICTUREHOLD_H

#include <QImage>

#include "pagepicture.h"

class TPictureHold
{
public:
    // Holds nothing.
    TPictureHold();
    explicit TPictureHold(const TPagePicture& picture);
    ~TPictureHold();
    TPictureHold(TPictureHold&& other) noexcept;
    TPictureHold& operator=(TPictureHold&& other) noexcept;
    TPictureHold(const TPictureHold&) = delete;
    TPictureHold& operator=(const TPictureHold&) = delete;

    const TPagePicture& Picture() const;
    QImage Image() const;

private:
    void Release();

    TPagePicture d_picture;
    bool d_holding;
};

#endif
