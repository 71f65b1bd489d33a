// TPdfReportSize tells, before a lossless PDF report is written, about how
// many bytes its file will take, and whether Qt 5.15's QPdfWriter can write
// that many: it counts the offsets of its objects in an int, so a file past
// 2 GiB comes out damaged. Each page picture counts as three bytes a pixel,
// as the writer stores it before its compression, which gains little on a
// photo and cannot be known before the picture is drawn; each legend
// marker, drawn with transparency, counts a mask byte more. Each report page
// and the file take an allowance for their texts, fonts and structure.
#ifndef PLOTBOARD_PDFREPORTSIZE_H
#define PLOTBOARD_PDFREPORTSIZE_H

#include <QSize>
#include <QtGlobal>

class TPdfReportSize
{
public:
    // The size of the legend's marker pictures.
    explicit TPdfReportSize(const QSize& legend_marker_size);

    // A document page whose picture is drawn at these pixels, taking these
    // report pages and listing these legend rows.
    void Add_Page(const QSize& picture_pixels, int report_pages, int legend_rows);
    qint64 Bytes() const { return d_bytes; }
    // Whether QPdfWriter can write a file of Bytes().
    bool Fits() const;

private:
    qint64 d_marker_bytes;
    qint64 d_bytes;
};

#endif
