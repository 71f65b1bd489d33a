// TPdfReportSize tells, before a lossless PDF report is written, about how
// many bytes its file will take, and whether Qt 5.15's QPdfWriter can write
// that many: it counts the offsets of its objects in an int, so a file past
// 2 GiB comes out damaged. Each page picture counts as three bytes a pixel,
// as the writer stores it before its compression, times the share of those
// bytes that its compression leaves: that share cannot be known before the
// picture is drawn, but a picture kept as PNG tells it well, since PNG and
// the writer compress alike; a plan of lines keeps a few hundredths, a photo
// most. Each legend marker, drawn with transparency, counts a mask byte
// more. Each report page and the file take an allowance for their texts,
// fonts and structure.
#ifndef PLOTBOARD_PDFREPORTSIZE_H
#define PLOTBOARD_PDFREPORTSIZE_H

#include <QByteArray>
#include <QSize>
#include <QtGlobal>

class TPdfReportSize
{
public:
    // The size of the legend's marker pictures.
    explicit TPdfReportSize(const QSize& legend_marker_size);

    // A document page whose picture is drawn at these pixels, of which the
    // compression keeps the share (0 to 1), taking these report pages and
    // listing these legend rows.
    void Add_Page(const QSize& picture_pixels, double share, int report_pages, int legend_rows);
    // The share of a page's picture, from the bytes it keeps: the size of a
    // PNG against the raw pixels, with room for the writer's plainer
    // compression; 1 for a JPEG, whose pixels the writer stores losslessly,
    // and for a picture not yet encoded.
    static double Kept_Share(const QByteArray& kept_bytes, const QSize& picture_size);
    qint64 Bytes() const { return d_bytes; }
    // Whether QPdfWriter can write a file of Bytes().
    bool Fits() const;

private:
    qint64 d_marker_bytes;
    qint64 d_bytes;
};

#endif
