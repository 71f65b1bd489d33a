// TImportChoices asks, for each file of an import that holds several pages
// (a PDF plan, a multi-page TIFF), which of them come in and, for a PDF, at
// which resolution, which it remembers for the next PDF; every other file
// comes in as the one picture it holds. A PDF that cannot be read asks
// nothing and is named with its reason.
#ifndef IMPORTCHOICES_H
#define IMPORTCHOICES_H

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "importpages.h"

class QWidget;
class TSettings;

class TImportChoices
{
public:
    TImportChoices(QWidget* window, TSettings& settings);

    // The parts in the files' order; a file whose question the user
    // cancelled is left out.
    std::vector<TImportPart> Ask(const QStringList& file_names);

private:
    std::optional<TImportPart> Pdf_Part(const QString& file_name);
    std::optional<TImportPart> Tiff_Part(const QString& file_name);
    // The pages chosen in the dialog, or nothing when it was cancelled.
    std::optional<QVector<int>> Ask_Pages(const QString& file_name, int page_count, int* dpi);

    QWidget* d_window;
    TSettings& d_settings;
};

#endif
