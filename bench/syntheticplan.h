#ifndef SYNTHETICPLAN_H
#define SYNTHETICPLAN_H

// TSyntheticPlan writes the benchmark's PDF plan: A3 pages of a building's
// floor, drawn as vectors the way a drawing program exports them (a grid of
// axes, walls, rooms with their names and areas, doors, dimension lines),
// each page from a seed of its own, so that every run draws the same pages.

#include <QString>

class TSyntheticPlan
{
public:
    static void Write_Pdf(const QString& file_name, int page_count);
};

#endif
