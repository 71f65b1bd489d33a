// The JPEG pictures of the PDF report: those of the compact report at the
// report's own quality, and photos kept as JPEG in their own bytes. Qt
// 5.15's PDF engine stores every picture drawn without the lossless hint as
// JPEG at a fixed quality that no interface changes, so the report's JPEGs
// are put in place of Qt's streams in the written PDF, leaving every other
// byte as Qt wrote it.
#ifndef PLOTBOARD_PDFJPEGS_H
#define PLOTBOARD_PDFJPEGS_H

#include <vector>

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

// The quality at which the compact report stores its pictures.
constexpr int report_jpeg_quality = 90;

// The picture as the report draws it, opaque, encoded as JPEG at the
// report's quality; empty bytes when the encoder fails. Touches only the
// picture and its bytes, so it may run on a worker thread.
QByteArray Encode_Report_Jpeg(const QImage& picture);

// The PDF as Qt 5.15's QPdfWriter writes it with its JPEG image streams, in
// file order, replaced by the given JPEGs, one for each stream and of any
// size, such as a picture's JPEG in place of a stand-in of a pixel: each
// stream's width and height become its JPEG's, and the PDF scales it onto
// the stand-in's place. The streams' length objects, the cross-reference
// offsets and the start of the cross-reference table follow. The new file
// goes to output piece by piece, up to the first write that output does not
// take whole, which output tells of. False with the reason when the PDF is
// not laid out as Qt writes it or the JPEGs do not fit its streams; nothing
// is written then.
bool Replace_Pdf_Jpegs(const QByteArray& pdf, const std::vector<QByteArray>& jpegs, QIODevice* output,
                       QString* failure);

#endif
