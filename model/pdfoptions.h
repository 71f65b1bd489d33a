#ifndef PDFOPTIONS_H
#define PDFOPTIONS_H

// TPdfOptions carries the choices for one PDF report from the export command
// to the report writer.

#include <QString>

struct TPdfOptions
{
    int orientation = 0; // 0 portrait, 2 automatic per picture, any other value landscape
    int resolution = 2;  // resolution code 1 to 4 of the settings panel
    int legend = 0;      // 0 none, 1 the item legend below the picture
    bool page_titles = false;
    int pictures = 0; // 0 lossless, 1 compact: JPEG background, lossless markers
    QString header_1;
    QString header_2;
};

#endif
