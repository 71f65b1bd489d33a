/*
 * Turns the chosen pages of an import into pictures, through a job list that the constructor lays
 * out once and QtConcurrent runs. Run sends a job either to one picture page or to a loop that
 * claims PDF pages from a counter shared by that part's jobs. Results go into slots sized
 * beforehand, so the jobs write side by side without a lock. What they do share for writing, the
 * page counters, is atomic.
 */
#include "importpages.h"

#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

#include "importedpicture.h"
#include "pagechoice.h"
#include "pdfsource.h"
#include "picturework.h"

TImportPart TImportPart::Picture(const QString& file_name)
{
    TImportPart part;
    part.file_name = file_name;
    part.pages = {0};
    return part;
}

TImportPages::TImportPages(std::vector<TImportPart> parts)
    : d_parts(std::move(parts)),
      d_pages(d_parts.size()),
      d_pdf_progress(d_parts.size())
{
    const int cores = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    for (std::size_t part = 0; part < d_parts.size(); ++part) {
        const TImportPart& import = d_parts[part];
        // A part that already failed gets no slots and so no jobs.
        const int page_count = import.failure.isEmpty() ? import.pages.size() : 0;
        d_pages[part].resize(std::size_t(page_count));
        if (import.is_pdf) {
            // No more tasks than pages: on 8 cores a plan of 3 pages gets 3 tasks, one of 40 pages
            // gets 8.
            for (int task = 0; task < std::min(cores, page_count); ++task)
                d_jobs.push_back(TJob{int(part), -1});
        } else {
            for (int page = 0; page < page_count; ++page)
                d_jobs.push_back(TJob{int(part), page});
        }
    }
}

int TImportPages::Page_Count() const
{
    int count = 0;
    for (const std::vector<TImportedPage>& pages : d_pages)
        count += int(pages.size());
    return count;
}

QFuture<void> TImportPages::Start(const std::atomic<bool>& cancel)
{
    // The flag is kept by address and the jobs run on this object's own lists, so both must
    // outlive the future.
    d_cancel = &cancel;
    return QtConcurrent::map(d_jobs, [this](const TJob& job) { Run(job); });
}

void TImportPages::Run(const TJob& job)
{
    if (job.page < 0)
        Draw_Pdf_Pages(job.part);
    else if (!Is_Cancelled())
        Make_Picture_Page(job.part, job.page);
}

// A picture kept as its file's bytes starts decoding at once, so that the
// first page shown finds its pixels soonest; the import's first page, which
// the import shows, goes ahead of the background work.
void TImportPages::Make_Picture_Page(int part, int page)
{
    const TImportPart& import = d_parts[std::size_t(part)];
    const int index = import.pages.at(page);
    const TImportedPicture imported = Import_Picture_File(import.file_name, index);
    // A PDF job's page is -1, so when a PDF comes first no picture matches the front job and all
    // of them decode in the background.
    if (imported.failure.isEmpty() && part == d_jobs.front().part && page == d_jobs.front().page)
        Decode_For_Showing(imported.picture);
    else if (imported.failure.isEmpty())
        Decode_All_In_Background({imported.picture});
    TImportedPage& made = d_pages[std::size_t(part)][std::size_t(page)];
    made.picture = imported.picture;
    made.picture_info = imported.picture_info;
    made.failure = imported.failure;
    made.name = import.named_pages ? Page_Name(import.file_name, index, QString())
                                   : QFileInfo(import.file_name).completeBaseName();
    made.made = true;
    ++d_pages_done;
}

// A source that cannot be read now, the file having changed since its pages
// were chosen, gives each page it takes its reason.
void TImportPages::Draw_Pdf_Pages(int part)
{
    const TImportPart& import = d_parts[std::size_t(part)];
    std::vector<TImportedPage>& pages = d_pages[std::size_t(part)];
    const TPdfSource source(import.file_name);
    // The post-increment gives each position to one task only. Every task ends on a position past
    // the last page, so 2 uncancelled tasks on 3 pages leave the counter at 5. A position claimed
    // after a cancel keeps made at false.
    for (int page = d_pdf_progress[std::size_t(part)].next_page++; page < int(pages.size()) && !Is_Cancelled();
         page = d_pdf_progress[std::size_t(part)].next_page++) {
        const int index = import.pages.at(page);
        TImportedPage& made = pages[std::size_t(page)];
        const TPdfRendering rendering =
            source.Failure().isEmpty() ? source.Render_Page(index, import.dpi) : TPdfRendering{{}, 0, source.Failure()};
        made.failure = rendering.failure;
        if (rendering.failure.isEmpty()) {
            made.picture = Encode_In_Background(rendering.image);
            made.name = Page_Name(import.file_name, index, source.Page_Label(index));
            made.dpi = rendering.dpi;
        }
        // A failed page counts as made too, so progress still reaches Page_Count.
        made.made = true;
        ++d_pages_done;
    }
}

bool TImportPages::Is_Cancelled() const
{
    return d_cancel && *d_cancel;
}
