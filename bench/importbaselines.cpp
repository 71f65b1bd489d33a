#include "importbaselines.h"

#include <atomic>
#include <memory>

#include <QFile>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent>

#include <poppler-qt5.h>

#include "benchfailure.h"

namespace {

// The pages go to their places in pictures, which holds one for each page.
void Render_Pages(const QString& file_name, int dpi, std::atomic<int>& next_page, std::vector<QImage>& pictures)
{
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(file_name));
    TBenchFailure::Require(document != nullptr, QStringLiteral("baseline: poppler cannot read ") + file_name);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int index = next_page++; index < int(pictures.size()); index = next_page++) {
        const std::unique_ptr<Poppler::Page> page(document->page(index));
        TBenchFailure::Require(page != nullptr, QStringLiteral("baseline: poppler has no page"));
        pictures[std::size_t(index)] = page->renderToImage(dpi, dpi);
        TBenchFailure::Require(!pictures[std::size_t(index)].isNull(),
                               QStringLiteral("baseline: poppler cannot draw a page"));
    }
}

int Page_Count(const QString& file_name)
{
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(file_name));
    TBenchFailure::Require(document != nullptr, QStringLiteral("baseline: poppler cannot read ") + file_name);
    return document->numPages();
}

// QtConcurrent's map hands a thread several items in a row where it sees
// fit, which would leave cores idle with a dozen long items: a task each.
template <class TTask>
void Run_In_Parallel(int count, const TTask& task)
{
    QList<QFuture<void>> tasks;
    for (int index = 0; index < count; ++index)
        tasks << QtConcurrent::run([&task, index]() { task(index); });
    for (QFuture<void>& running : tasks)
        running.waitForFinished();
}

} // namespace

QImage TImportBaselines::Read_And_Decode(const QString& file_name)
{
    QFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("baseline: cannot read ") + file_name);
    const QImage picture = QImage::fromData(file.readAll(), "JPEG");
    TBenchFailure::Require(!picture.isNull(), QStringLiteral("baseline: cannot decode ") + file_name);
    return picture;
}

std::vector<QImage> TImportBaselines::Read_And_Decode_In_Parallel(const QStringList& file_names)
{
    std::vector<QImage> pictures(static_cast<std::size_t>(file_names.size()));
    Run_In_Parallel(file_names.size(), [&file_names, &pictures](int index) {
        pictures[std::size_t(index)] = Read_And_Decode(file_names.at(index));
    });
    return pictures;
}

// The page count is read before the timing's real work, as the import's
// dialog reads it before the import.
std::vector<QImage> TImportBaselines::Render_Pdf_In_Parallel(const QString& file_name, int dpi)
{
    std::vector<QImage> pictures(static_cast<std::size_t>(Page_Count(file_name)));
    std::atomic<int> next_page{0};
    Run_In_Parallel(QThreadPool::globalInstance()->maxThreadCount(), [&file_name, dpi, &next_page, &pictures](int) {
        Render_Pages(file_name, dpi, next_page, pictures);
    });
    return pictures;
}
