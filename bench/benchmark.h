#ifndef BENCHMARK_H
#define BENCHMARK_H

// TBenchmark runs every measurement once, in order: import and save, resave,
// open, page display by marker count, removing a selection by marker count,
// PDF export, image export, renumbering and its undo, the undo of a move, the
// memory of removing every page and undoing it, showing a page decoded again,
// the imports of photos and of a PDF plan, the growth of reading with items
// and pages, the memory of a page of very many items in the window and New
// after it, peak memory of opening and showing every page, and start-up. It
// makes the synthetic pictures and documents in a temporary folder of its own
// and prints each flow against its baseline.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "benchreport.h"
#include "benchsizes.h"
#include "benchtimer.h"

class TPlotboardTest;

class TBenchmark
{
public:
    TBenchmark(const TBenchSizes& sizes, const QString& program);
    ~TBenchmark();

    void Run();

private:
    void Make_Pictures();
    void Build_Document(const QStringList& pictures, const std::vector<int>& markers_per_page);
    void Build_Photo_Document(const std::vector<int>& markers_per_page);
    void Measure_Save();
    void Measure_Resave();
    void Measure_Open();
    void Measure_Page_Display();
    void Measure_Selection_Removal();
    void Report_Growth(const std::vector<double>& flow_ms, const std::vector<double>& baseline_ms);
    void Measure_Pdf_Export();
    void Measure_Compact_Pdf_Export();
    void Measure_Image_Export();
    void Measure_Reindex();
    void Measure_Undo_Move();
    void Measure_Undo_Remove_Pages();
    void Measure_Read_Growth();
    void Measure_Large_Page();
    void Measure_Punch_List();
    void Measure_Peak_Memory();
    void Measure_Page_Switch();
    void Measure_Imports();
    qint64 Decoded_Picture_Bytes() const;
    void Measure_Startup();
    QString Path(const QString& name) const;
    void Fresh_Folder(const QString& path) const;
    QString Pages_Text() const;

    TBenchSizes d_sizes;
    QString d_program;
    QTemporaryDir d_folder;
    TBenchTimer d_timer;
    TBenchTimer d_startup_timer;
    TBenchReport d_report;
    std::unique_ptr<TPlotboardTest> d_driver;
    std::vector<QImage> d_pictures;
    std::vector<QByteArray> d_picture_files_bytes;
    QStringList d_picture_files;
    QStringList d_photo_files;
    QString d_document_file;
};

#endif
