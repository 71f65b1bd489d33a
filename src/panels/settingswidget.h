// The settings panel: the presentation settings of the item markers (entry
// format, colour, size, tracking of the selected item) and of the PDF report
// (page orientation, resolution code, what the markers show of a text, item
// legend, page titles, photo details, picture storage, which items). It keeps each value in its control
// and reports the user's changes of the marker settings by signals.
#ifndef SETTINGSWIDGET_H
#define SETTINGSWIDGET_H

#include <QColor>
#include <QString>
#include <QWidget>

#include "markerstyle.h"
#include "pdfoptions.h"

class QCheckBox;
class QComboBox;
class TMarkerLookControls;
class QGridLayout;
class QLineEdit;
class QResizeEvent;
class QSlider;
class QToolButton;

class TSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TSettingsWidget() override;

    // The entry format as the item list may take it: white space cleaned, an
    // empty format replaced by the default one, and every "%" turned into "_"
    // except those of the first "%1" and, only together with it, the first "%2".
    static QString Clean_Item_Display_Format(const QString& format);

    int Get_Label_Size() const;
    void Set_Label_Size(int size);
    QColor Get_Color() const;
    void Set_Color(const QColor& color);
    bool Get_Track_Item() const;
    void Set_Track_Item(bool track);
    bool Get_Item_Size_Follows_Picture() const;
    // Shows the choice; only the user's choice is reported.
    void Set_Item_Size_Follows_Picture(bool follows);
    QString Get_Item_Display_Format() const;
    void Set_Item_Display_Format(const QString& format);
    TPdfOrientation Get_Pdf_Orientation() const;
    void Set_Pdf_Orientation(TPdfOrientation orientation);
    TPdfResolution Get_Pdf_Resolution() const;
    void Set_Pdf_Resolution(TPdfResolution resolution);
    TItemLabel Get_Item_Label() const;
    void Set_Item_Label(TItemLabel item_label);
    TPdfLegend Get_Pdf_Legend() const;
    void Set_Pdf_Legend(TPdfLegend legend);
    bool Get_Pdf_Page_Titles() const;
    void Set_Pdf_Page_Titles(bool titles);
    bool Get_Pdf_Photo_Details() const;
    void Set_Pdf_Photo_Details(bool details);
    TPdfPictures Get_Pdf_Pictures() const;
    void Set_Pdf_Pictures(TPdfPictures pictures);
    TPdfItems Get_Pdf_Items() const;
    void Set_Pdf_Items(TPdfItems items);
    // The rows of the markers' colours by status and their style.
    TMarkerLookControls* Marker_Look() const;

signals:
    void Label_Size_Changed(int size);
    void Color_Changed(QColor color);
    void Item_Display_Format_Changed(QString format);
    void Track_Item_Option_Changed(bool track);
    void Item_Size_Follows_Picture_Changed(bool follows);
    void Item_Label_Changed(TItemLabel item_label);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void Select_Color();
    void Display_Format_Updated();

private:
    void Build_Layout();
    void Add_Pdf_Report_Controls(QGridLayout* layout, int first_row);
    void Fill_Combos();
    void Connect_Controls();
    void Update_Color_Swatch();

    TMarkerLookControls* d_marker_look;
    QComboBox* d_pdf_orientation_combo;
    QComboBox* d_pdf_resolution_combo;
    QComboBox* d_item_label_combo;
    QCheckBox* d_track_item_check;
    QLineEdit* d_item_display_format_edit;
    QSlider* d_label_size_slider;
    QToolButton* d_color_button;
    QColor d_color;
    bool d_first_resize;
    QComboBox* d_pdf_legend_combo;
    QCheckBox* d_pdf_page_titles_check;
    QComboBox* d_pdf_pictures_combo;
    QCheckBox* d_pdf_photo_details_check;
    QCheckBox* d_size_follows_picture_check;
    QComboBox* d_pdf_items_combo;
};

#endif // SETTINGSWIDGET_H
