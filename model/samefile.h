// Whether two file names lead to one file, as the exports ask before they
// write beside or over the open document. Both names are compared as the
// files they lead to, so that a link or a detour through ".." is no way
// round; a name of no file yet is compared as written, so that two files
// still to be made never count as one. An empty name is no file.
#ifndef PLOTBOARD_SAMEFILE_H
#define PLOTBOARD_SAMEFILE_H

#include <QString>

bool Is_Same_File(const QString& first, const QString& second);

#endif
