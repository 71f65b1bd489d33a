// The pages the user picks from a file of several, a PDF plan or a
// multi-page TIFF, and the names those pages get.
#ifndef PLOTBOARD_PAGECHOICE_H
#define PLOTBOARD_PAGECHOICE_H

#include <QString>
#include <QVector>

// The chosen pages' indexes from 0, in the order typed, each once; or none
// and the reason the choice is refused.
struct TPageChoice
{
    QVector<int> indexes;
    QString failure;
};

// Page numbers from 1 and ranges, separated by commas, such as "1-3, 7";
// empty text chooses every page. Refused: a part that is no number or range
// ("\"x\" is not a page or a range of pages such as 1-3"), a page the file
// does not have ("no page 9: the file has 5 pages") and a range that runs
// backwards ("\"5-3\" runs backwards").
TPageChoice Parse_Page_Choice(const QString& text, int page_count);

// The file's base name and the page number, "Level 2 p3" for the third page
// of Level 2.pdf, or the PDF's own label of the page where it has one; a
// label of digits only is the page's number in the PDF's own counting.
QString Page_Name(const QString& file_name, int index, const QString& label);

#endif
