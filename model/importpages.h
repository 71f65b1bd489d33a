// TImportPages makes the pages of an import on worker threads: each chosen
// page of a picture file in a task of its own, which starts decoding its
// picture in the background as soon as it is made, and the chosen pages of a
// PDF plan by as many tasks as there are cores, each drawing with a PDF
// source of its own (poppler's document must not be shared between threads)
// and taking the next page not yet taken, so that pages of different cost
// keep every core busy. The tasks touch only files, pictures and their own
// results.
#ifndef PLOTBOARD_IMPORTPAGES_H
#define PLOTBOARD_IMPORTPAGES_H

#include <QFuture>
#include <QString>
#include <QVector>

#include <atomic>
#include <vector>

#include "pagepicture.h"
#include "pictureinfo.h"

// One file of an import and what of it comes in.
struct TImportPart
{
    QString file_name;
    bool is_pdf = false;
    // The chosen pages, indexes from 0, in the order they become pages.
    QVector<int> pages;
    // The resolution a PDF's pages are drawn at.
    int dpi = 0;
    // Each page takes the file's name and its number, as the pages of a PDF
    // and of a multi-page TIFF do; the one page of another file takes the
    // file's name without its suffix.
    bool named_pages = false;
    // Why the file gives no page, found before the import; it then has none.
    QString failure;

    // The one page of a picture file.
    static TImportPart Picture(const QString& file_name);
};

// A page as it was made: its picture and name, or why it gives none.
struct TImportedPage
{
    // False for a page the import was cancelled before.
    bool made = false;
    TPagePicture picture;
    TPictureInfo picture_info;
    QString name;
    // What a PDF's page was drawn at: below the part's resolution where the
    // picture bound asked for that.
    int dpi = 0;
    QString failure;
};

class TImportPages
{
public:
    explicit TImportPages(std::vector<TImportPart> parts);
    TImportPages(const TImportPages&) = delete;
    TImportPages& operator=(const TImportPages&) = delete;

    int Page_Count() const;
    const std::vector<TImportPart>& Parts() const { return d_parts; }

    // Starts the tasks, once; the future finishes when they have all ended.
    // A task takes no further page once the cancel flag is set.
    QFuture<void> Start(const std::atomic<bool>& cancel);
    const std::atomic<int>& Pages_Done() const { return d_pages_done; }
    // The part's pages in its order, once the future has finished.
    const std::vector<TImportedPage>& Pages_Of(int part) const { return d_pages.at(std::size_t(part)); }

private:
    // A picture file's page, or a task drawing a PDF's pages (page -1).
    struct TJob
    {
        int part;
        int page;
    };
    struct TPdfProgress
    {
        std::atomic<int> next_page{0};
    };

    void Run(const TJob& job);
    void Make_Picture_Page(int part, int page);
    void Draw_Pdf_Pages(int part);
    bool Is_Cancelled() const;

    std::vector<TImportPart> d_parts;
    std::vector<std::vector<TImportedPage>> d_pages;
    std::vector<TPdfProgress> d_pdf_progress;
    std::vector<TJob> d_jobs;
    std::atomic<int> d_pages_done{0};
    const std::atomic<bool>* d_cancel = nullptr;
};

#endif
