#include "plotboard.h"

// Placeholder until the legacy import is written.
bool TPlotboard::Import_Legacy(const QString&) { return false; }
void TPlotboard::Read_Legacy_Items_V1(TXmlFile&, std::vector<TDataItem>&) {}
void TPlotboard::Read_Legacy_Items_V2(TXmlFile&, std::vector<TDataItem>&) {}
