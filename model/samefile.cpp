/*
 * Compares canonical paths when both files exist, otherwise absolute ones, since a missing file's
 * canonical path is empty and two would match.
 */
#include "samefile.h"

#include <QFileInfo>

bool Is_Same_File(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QFileInfo first_file(first);
    const QFileInfo second_file(second);
    if (first_file.exists() && second_file.exists())
        return first_file.canonicalFilePath() == second_file.canonicalFilePath();
    return first_file.absoluteFilePath() == second_file.absoluteFilePath();
}
