// The frame header of a JPEG file, read without decoding it: the picture's
// size, how it is coded and of how many components, which tells whether a
// PDF can show the file's own bytes as a picture of RGB colours. It touches
// only bytes, so it may run on any thread.
#ifndef PLOTBOARD_JPEGFRAME_H
#define PLOTBOARD_JPEGFRAME_H

#include <QByteArray>
#include <QSize>

struct TJpegFrame
{
    // Invalid when the bytes have no frame header before their first scan.
    QSize size;
    int components = 0;
    int precision = 0;
    // Baseline, extended or progressive Huffman coding, which a PDF's
    // DCTDecode filter reads; arithmetic and lossless coding it does not.
    bool huffman_coded = false;

    // Three components of 8 bits in Huffman coding: what a PDF reader shows
    // as RGB from the bytes as they are.
    bool Fits_Pdf_Rgb() const { return size.isValid() && huffman_coded && components == 3 && precision == 8; }
};

TJpegFrame Read_Jpeg_Frame(const QByteArray& bytes);

#endif
