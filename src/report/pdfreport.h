#ifndef PDFREPORT_H
#define PDFREPORT_H

// TPdfReport writes the PDF report onto a device, page by page: the frame of
// header lines, rules and the "Page k of n" footer, the optional page title,
// the page picture (stored losslessly, compact as JPEG, or a stand-in for a
// photo's own JPEG) with its markers drawn over it as lines and text, and
// the item legend, a table whose texts wrap onto as many lines as they need,
// with the columns of category, status and responsible that the report's
// items use, and which runs on over pages of its own when it does not fit
// with the picture; a summary page may count the items first. It writes a
// PDF file, or prints the same pages. It
// needs no widget, so that the report can be painted on a worker thread; all
// its calls then come from that one thread.

#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "legendplan.h"
#include "legendtable.h"
#include "markerpainter.h"
#include "markerstyle.h"
#include "pagerenderer.h"
#include "pdflayout.h"
#include "pdfoptions.h"
#include "pdftrailercheck.h"
#include "reportsummary.h"

// Passes the report's bytes on to the output device and keeps the reason of
// the first write that the device did not take whole; once the last byte is
// written, it tells whether the bytes the device took end as a PDF must.
class TCheckedOutput : public QIODevice
{
public:
    explicit TCheckedOutput(QIODevice* target);
    const QString& Failure() const { return d_failure; }
    // Empty when the bytes end with the place of their cross-reference
    // table; otherwise why the file is damaged.
    QString End_Failure() const;

protected:
    qint64 readData(char* data, qint64 length) override;
    qint64 writeData(const char* data, qint64 length) override;

private:
    QIODevice* d_target;
    QString d_failure;
    TPdfTrailerCheck d_trailer;
};

// A legend row as a report page shows it: the item's marker beside its
// text and the texts of the legend's further columns. A text longer than a
// page's whole legend goes on in further blocks of the same item on the
// pages after.
struct TLegendBlock
{
    int value = 0;
    int border_type = 0;
    QString text;
    QStringList cells;
};

// A document page as the report draws it.
struct TReportPage
{
    QString name;
    // The page's own size, which decides the report page's orientation and
    // plan.
    QSize size;
    // The size the picture takes on the report page.
    QSize shown_size;
    // The page without its markers drawn at its shown size, or at its own
    // size where that is smaller: the PDF scales the picture onto its place.
    QImage picture;
    // Draws the page's markers over the picture's place.
    std::shared_ptr<const TPageRenderer> markers;
    // A picture that goes as a JPEG of its own, a photo's bytes or a compact
    // report's encoding: where it lies in the pixels of the page's own size,
    // the picture then being a stand-in of a pixel that the export replaces
    // by that JPEG. Empty for every other picture.
    QRectF jpeg_place;
    std::vector<TLegendRow> legend;
};

// The report pages a document page takes, and the size at which its
// picture shows on the first of them.
struct TPageMeasure
{
    int report_pages = 1;
    QSize picture_size;
};

class TPdfReport
{
    Q_DECLARE_TR_FUNCTIONS(TPdfReport)

public:
    // The legend's markers are drawn in the style.
    TPdfReport(QIODevice* device, const TPdfOptions& options, const TMarkerStyle& style, const QString& title);
    // The same report on a printer's pages, its pictures drawn as the
    // options say but for the JPEGs that only a PDF's bytes can take.
    TPdfReport(QPrinter& printer, const TPdfOptions& options, const TMarkerStyle& style, const QString& title);

    const TPdfOptions& Options() const { return d_options; }
    // What a document page of this size, name and legend takes on the
    // report.
    TPageMeasure Measure_Page(const QSize& page_size, const QString& name, const std::vector<TLegendRow>& legend) const;
    // The columns beside the items' texts, for every page measured or
    // written after.
    void Set_Legend_Columns(const TLegendColumns& columns);
    // A summary page goes first, after the cover page if there is one.
    void Set_Summary(const TReportSummary& summary);
    // The pages of the document's pages; a cover page and a summary page
    // add one each.
    void Set_Page_Count(int page_count);
    // The page with its legend; false when the writer cannot start a page.
    bool Write_Page(const TReportPage& page);
    // Ends the painting; false when it failed, never began, the device lost
    // bytes or the bytes it took do not end as a PDF must.
    bool Finish();
    // Why the report could not be written, once a step has failed.
    QString Failure() const;

private:
    // A line of a text as it wraps: where it starts and how long it is.
    struct TTextSpan
    {
        int start;
        int length;
    };

    void Make_Layouts();
    std::vector<TLegendBlock> Legend_Blocks(const std::vector<TLegendRow>& legend,
                                            QPageLayout::Orientation orientation) const;
    std::vector<TTextSpan> Text_Spans(const QString& text, int points, int width) const;
    QStringList Text_Lines(const QString& text, int width) const;
    int Lines_Height(int lines) const;
    int Legend_Text_Width(int column_width) const;
    std::vector<int> Cell_Widths(int column_width) const;
    int Heading_Height() const;
    int Most_Block_Lines(int room) const;
    QStringList Text_Pieces(const QString& text, int width, int most_lines) const;
    TPicturePlan Plan_Page(const QSize& page_size, const QString& name, const std::vector<TLegendBlock>& blocks) const;
    bool Write_Picture_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks, const TPicturePlan& plan);
    bool Write_Continuation_Page(const TReportPage& page, const std::vector<TLegendBlock>& blocks,
                                 const TLegendPage& legend);
    QString Continued_Title(const QString& name) const;
    int Title_Lines(QPageLayout::Orientation orientation, const QString& title) const;
    QPageLayout::Orientation Orientation_For(const QSize& picture_size) const;
    const TPdfLayout& Layout(QPageLayout::Orientation orientation, int title_lines) const;
    TPdfLayout Make_Layout(QPageLayout::Orientation orientation, int title_lines) const;
    int Legend_Row_Height() const;
    bool Start_Page(QPageLayout::Orientation orientation);
    bool Write_Cover_Page();
    bool Write_Summary_Page();
    void Draw_Count_Table(QRect& room, const QString& heading, const std::vector<std::pair<QString, int>>& counts);
    void Draw_Cover_Text(QRect& room, const QFont& font, const QString& text);
    void Draw_Page_Frame(const TPdfLayout& layout);
    void Draw_Title(const TPdfLayout& layout, const QString& title);
    void Draw_Picture(const QRect& target, const TReportPage& page);
    void Draw_Compact_Picture(const QRect& target, const TReportPage& page);
    void Draw_Jpeg_Stand_In(const QRect& target, const TReportPage& page);
    void Draw_Legend(const std::vector<TLegendBlock>& blocks, const TLegendPage& legend);
    void Draw_Legend_Marker(const QRectF& square, const TLegendBlock& block);
    void Draw_Legend_Cells(const QRect& row, const QStringList& texts, int text_left);
    void Draw_Legend_Headings(const QRect& row);

    // A PDF's output and writer; a printer has neither.
    std::unique_ptr<TCheckedOutput> d_output;
    std::unique_ptr<QPdfWriter> d_writer;
    // What the report is painted on, which answers the font metrics.
    QPagedPaintDevice* d_device;
    QPainter d_painter;
    TPdfOptions d_options;
    const TMarkerPainter d_marker_painter;
    TLegendTable d_table;
    std::optional<TReportSummary> d_summary;
    QPageSize d_paper;
    // The frame's logo, null without one.
    QImage d_logo;
    // Portrait, then landscape, each without a title band, with one of one
    // line and with one of two.
    std::vector<TPdfLayout> d_layouts;
    int d_page_number = 0;
    int d_page_count = 0;
    bool d_ended = false;
};

#endif
