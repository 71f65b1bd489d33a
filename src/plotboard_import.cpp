#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "displaywidget.h"
#include "imageloading.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"

void TPlotboard::File_Import()
{
    const QStringList file_names = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Import one or more supported image files"), d_working_dir.absolutePath(),
        QStringLiteral("Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.pbm *.pgm *.ppm *.xbm *.xpm)"));

    for (int index = 0; index < file_names.size(); ++index) {
        Import_Image(file_names.at(index));
        if (index == 0) {
            Set_Working_Dir_To_Folder_Of(file_names.at(index));
            d_modified = true;
        }
    }

    Set_Document_Actions_Enabled(d_data.Get_Page_Count() > 0);
}

// An empty active page takes the image as its background; otherwise the image
// becomes a new last page, and what is on screen stays as it is.
void TPlotboard::Import_Image(const QString& file_name)
{
    const QImage image = Load_Image_File(file_name);
    if (image.isNull())
        return;

    if (d_data.Get_Active_Page_Id() < 0 || d_data.Has_Items()) {
        d_page_widget->Add_Page_Entry(d_data.Add_Page(image));
        return;
    }

    d_data.Set_Image(image);
    d_display_widget->Set_Background(QPixmap::fromImage(image));
    Fit_Picture_When_First_Shown();
    d_label_widget->setEnabled(true);
}
