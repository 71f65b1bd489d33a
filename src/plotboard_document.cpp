#include <QCloseEvent>

#include "plotboard.h"

// Placeholder until the document flows are written.
void TPlotboard::File_Open() {}
void TPlotboard::File_Save() {}
void TPlotboard::File_SaveAs() {}
void TPlotboard::closeEvent(QCloseEvent* event) { event->accept(); }
bool TPlotboard::Write_Document(const QString&) { return false; }
bool TPlotboard::Read_Document(const QString&) { return false; }
