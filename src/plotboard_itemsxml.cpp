#include "plotboard.h"

// Placeholder until the items XML is written.
QByteArray TPlotboard::Write_Items_Xml() { return QByteArray(); }
void TPlotboard::Read_Items_Xml(const QByteArray&) {}
