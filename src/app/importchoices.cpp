#include "importchoices.h"

#include "imageloading.h"
#include "pagechoicedialog.h"
#include "pdfsource.h"
#include "settings.h"

TImportChoices::TImportChoices(QWidget* window, TSettings& settings) : d_window(window), d_settings(settings) {}

// A missing file or one of no format Import takes goes in as a picture,
// whose import then names the reason.
std::vector<TImportPart> TImportChoices::Ask(const QStringList& file_names)
{
    std::vector<TImportPart> parts;
    for (const QString& file_name : file_names) {
        const std::optional<TImportFormat> format = Import_File_Format(file_name);
        const std::optional<TImportPart> part = format == TImportFormat::Pdf    ? Pdf_Part(file_name)
                                                : format == TImportFormat::Tiff ? Tiff_Part(file_name)
                                                                                : TImportPart::Picture(file_name);
        if (part)
            parts.push_back(*part);
    }
    return parts;
}

// The source reads the file's catalogue alone, which is quick also for a
// plan of many pages.
std::optional<TImportPart> TImportChoices::Pdf_Part(const QString& file_name)
{
    TImportPart part;
    part.file_name = file_name;
    part.is_pdf = true;
    part.named_pages = true;
    const TPdfSource source(file_name);
    part.failure = source.Failure();
    if (!part.failure.isEmpty())
        return part;
    part.dpi = d_settings.Get_Pdf_Import_Dpi();
    const std::optional<QVector<int>> pages = Ask_Pages(file_name, source.Page_Count(), &part.dpi);
    if (!pages)
        return std::nullopt;
    part.pages = *pages;
    d_settings.Set_Pdf_Import_Dpi(part.dpi);
    return part;
}

// A TIFF of one page, or one whose pages cannot be counted, is a picture.
std::optional<TImportPart> TImportChoices::Tiff_Part(const QString& file_name)
{
    const int page_count = Import_Page_Count(file_name).count;
    if (page_count <= 1)
        return TImportPart::Picture(file_name);
    TImportPart part;
    part.file_name = file_name;
    part.named_pages = true;
    int no_dpi = 0;
    const std::optional<QVector<int>> pages = Ask_Pages(file_name, page_count, &no_dpi);
    if (!pages)
        return std::nullopt;
    part.pages = *pages;
    return part;
}

std::optional<QVector<int>> TImportChoices::Ask_Pages(const QString& file_name, int page_count, int* dpi)
{
    TPageChoiceDialog dialog(file_name, page_count, *dpi, d_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    *dpi = dialog.Dpi();
    return dialog.Chosen_Pages();
}
