#include "jpegframe.h"

namespace {

constexpr uchar marker_prefix = 0xff;
constexpr uchar start_of_image = 0xd8;
constexpr uchar start_of_scan = 0xda;

uchar Byte_At(const QByteArray& bytes, int position)
{
    return uchar(bytes.at(position));
}

int Word_At(const QByteArray& bytes, int position)
{
    return Byte_At(bytes, position) * 256 + Byte_At(bytes, position + 1);
}

// The markers that start a frame: 0xc0 to 0xcf but for the Huffman tables
// (0xc4), the reserved 0xc8 and the arithmetic conditioning (0xcc).
bool Is_Frame_Marker(uchar marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: the restarts and TEM.
bool Has_No_Length(uchar marker)
{
    return (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01;
}

TJpegFrame Frame_At(const QByteArray& bytes, uchar marker, int position)
{
    TJpegFrame frame;
    if (position + 8 > bytes.size())
        return frame;
    frame.precision = Byte_At(bytes, position + 2);
    const int height = Word_At(bytes, position + 3);
    const int width = Word_At(bytes, position + 5);
    frame.components = Byte_At(bytes, position + 7);
    // A height of 0 is given later in the file, which PDF readers do not
    // all take.
    if (width > 0 && height > 0)
        frame.size = QSize(width, height);
    frame.huffman_coded = marker == 0xc0 || marker == 0xc1 || marker == 0xc2;
    return frame;
}

} // namespace

// Segments are walked from the start of the image; fill bytes before a
// marker are skipped.
TJpegFrame Read_Jpeg_Frame(const QByteArray& bytes)
{
    if (bytes.size() < 4 || Byte_At(bytes, 0) != marker_prefix || Byte_At(bytes, 1) != start_of_image)
        return TJpegFrame();
    int position = 2;
    while (position + 4 <= bytes.size()) {
        if (Byte_At(bytes, position) != marker_prefix)
            return TJpegFrame();
        const uchar marker = Byte_At(bytes, position + 1);
        if (marker == marker_prefix) {
            ++position;
            continue;
        }
        if (Has_No_Length(marker)) {
            position += 2;
            continue;
        }
        if (Is_Frame_Marker(marker))
            return Frame_At(bytes, marker, position + 2);
        if (marker == start_of_scan)
            return TJpegFrame();
        position += 2 + Word_At(bytes, position + 2);
    }
    return TJpegFrame();
}
