#include "plotboard.h"

// Placeholder until the exports are written.
void TPlotboard::File_Export_Images() {}
void TPlotboard::File_Export_Pdf() {}
bool TPlotboard::Export_Images(const QString&, const QList<int>&) { return false; }
bool TPlotboard::Export_Pdf(const QString&, const QList<int>&, const TPdfOptions&) { return false; }
