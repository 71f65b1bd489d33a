#include "plotboard.h"

// Placeholder until renumbering is written.
void TPlotboard::Edit_Reindex() {}
