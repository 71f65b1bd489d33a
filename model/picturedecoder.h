// TPictureDecoder decodes the kept bytes of a page picture: PNG or JPEG, told
// by their signature and decoded only by that format's decoder, within the
// pixel bound of imageloading.h. It reads the header when made, so that why
// the bytes can give no pixels is mostly known before any pixel is decoded.
#ifndef PLOTBOARD_PICTUREDECODER_H
#define PLOTBOARD_PICTUREDECODER_H

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The pixels, or a null image and why there are none; a decoding that was
// short of memory may succeed later.
struct TDecodedPicture
{
    QImage image;
    QString failure;
    bool out_of_memory = false;
};

class TPictureDecoder
{
public:
    explicit TPictureDecoder(const QByteArray& bytes);
    TPictureDecoder(const TPictureDecoder&) = delete;
    TPictureDecoder& operator=(const TPictureDecoder&) = delete;

    // "not a picture" for bytes that are neither PNG nor JPEG, "damaged
    // picture" for a header that cannot be read, "too large to show: W x H"
    // beyond the pixel bound; empty when the header promises pixels.
    QString Header_Failure() const;
    // About what the decoded pixels take, from the header; 0 when unknown.
    qint64 Pixel_Bytes() const;
    // Once only. A failure of the header's kind, or "out of memory", or
    // "damaged picture" for bytes the decoder cannot read.
    TDecodedPicture Decode();

private:
    QBuffer d_buffer;
    QImageReader d_reader;
    QSize d_size;
    QString d_header_failure;
};

#endif
