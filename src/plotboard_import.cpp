#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "displaywidget.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"

namespace {

// Qt's file dialogs return "/" separators on every platform.
QString Folder_Of(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}

} // namespace

void TPlotboard::File_Import()
{
    const QStringList file_names = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Import one or more supported image files"), d_working_dir.absolutePath(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));

    for (int index = 0; index < file_names.size(); ++index) {
        Import_Image(file_names.at(index));
        if (index == 0) {
            d_working_dir.setPath(Folder_Of(file_names.at(index)));
            d_modified = true;
        }
    }

    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

// An empty active page takes the image as its background; otherwise the image
// becomes a new last page, and what is on screen stays as it is.
void TPlotboard::Import_Image(const QString& file_name)
{
    QImage image;
    if (!image.load(file_name))
        return;

    if (d_data.Get_Active_Page_Id() < 0 || d_data.Has_Items()) {
        d_page_widget->Add_Page_Entry(d_data.Add_Page(image));
        return;
    }

    d_data.Set_Image(image);
    d_display_widget->Set_Background(QPixmap::fromImage(image));
    d_label_widget->setEnabled(true);
}
