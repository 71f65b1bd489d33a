#ifndef PDFOPTIONS_H
#define PDFOPTIONS_H

// TPdfOptions carries the choices for one PDF report from the export command
// to the report writer.

#include <QString>

struct TPdfOptions
{
    int orientation = 0;  // 0 portrait, any other value landscape
    int resolution = 2;   // resolution code 1 to 4 of the settings panel
    QString header_1;
    QString header_2;
};

#endif
