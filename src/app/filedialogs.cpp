#include "filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>

// The dialog adds the suffix before it asks about overwriting, so the
// question is about the file that will be written. A native dialog that
// ignores the default suffix gets it added here.
QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& caption, const QString& filter,
                           const QString& suffix)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString name = dialog.selectedFiles().first();
    if (name.isEmpty())
        return name;
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += QLatin1Char('.') + suffix;
    return name;
}

// The file dialogs answer with "/" separators on every platform. A file
// directly in the root folder keeps "/" as its folder: an empty path would
// make the next dialog start in the program's current folder instead.
QString Folder_Of(const QString& file_name)
{
    const int slash = file_name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return file_name;
    return slash == 0 ? QStringLiteral("/") : file_name.left(slash);
}
