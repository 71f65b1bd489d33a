#include "picturehold.h"

#include <utility>

#include "picturecache.h"

TPictureHold::TPictureHold() : d_holding(false) {}

TPictureHold::TPictureHold(const TPagePicture& picture) : d_picture(picture), d_holding(true)
{
    TPictureCache::Instance().Hold(d_picture.Key());
}

TPictureHold::~TPictureHold()
{
    Release();
}

// The picture is copied, not moved, so that the hold moved from still names
// a picture, though it holds none.
TPictureHold::TPictureHold(TPictureHold&& other) noexcept
    : d_picture(other.d_picture),
      d_holding(std::exchange(other.d_holding, false))
{}

TPictureHold& TPictureHold::operator=(TPictureHold&& other) noexcept
{
    if (this != &other) {
        Release();
        d_picture = other.d_picture;
        d_holding = std::exchange(other.d_holding, false);
    }
    return *this;
}

const TPagePicture& TPictureHold::Picture() const
{
    return d_picture;
}

QImage TPictureHold::Image() const
{
    return d_picture.Image();
}

void TPictureHold::Release()
{
    if (d_holding)
        TPictureCache::Instance().Release(d_picture.Key());
    d_holding = false;
}
