// The File menu's exports, which the export commands run.

#include "exportcommands.h"
#include "plotboard.h"

// Each slot hands its request to the one export object, passing no arguments and using no result;
// the pointer starts null, so that object must be created before any slot runs.
void TPlotboard::File_Export_Images()
{
    d_export_commands->Export_Images();
}

void TPlotboard::File_Export_Pdf()
{
    d_export_commands->Export_Pdf();
}

void TPlotboard::File_Report_Settings()
{
    d_export_commands->Report_Settings();
}

void TPlotboard::File_Print()
{
    d_export_commands->Print();
}

void TPlotboard::File_Print_Preview()
{
    d_export_commands->Print_Preview();
}

void TPlotboard::File_Export_Item_List()
{
    d_export_commands->Export_Item_List();
}
