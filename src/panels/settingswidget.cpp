/*
 * Lays out the settings controls, gives them their initial values and turns the user's changes
 * into signals. The controls themselves hold the settings, which the getters read straight from
 * them; the colour is the exception, kept in d_color and painted on its button as a swatch. The
 * combos store enum values as entry data, written in Fill_Combos and looked up by Select_Data.
 * Typed display formats pass through Clean_Item_Display_Format before they are reported. The
 * constructor depends on its order: layout and ranges first, then values and entries, and the
 * connections last.
 */
#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QResizeEvent>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>

#include "dialogparts.h"
#include "document.h"
#include "itemdisplayformat.h"
#include "markerlookcontrols.h"
#include "settingswidget.h"

namespace {

// The swatch leaves this much of the button around it, but never shrinks
// below the smallest icon size.
const int Swatch_Margin = 6;
const int Min_Swatch_Side = 16;

QIcon Make_Color_Icon(const QSize& size, const QColor& color)
{
    // A new pixmap holds undefined pixels until it is filled, so the fill has to come before the
    // icon is made.
    QPixmap pixmap(size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Every choice the program passes has its entry.
void Select_Data(QComboBox* combo, int data)
{
    // findData gives -1 for a value without an entry, and max turns that into row 0. An
    // orientation that Fill_Combos does not list would thus show as Portrait, and the getter would
    // return Portrait too, rather than the combo being left with no current entry.
    combo->setCurrentIndex(std::max(combo->findData(data), 0));
}

} // namespace

// The child widgets are made with this panel as their parent, which deletes them. The initializers
// that need a label text pass it at once; the other texts are set in the body.
TSettingsWidget::TSettingsWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      d_marker_look(new TMarkerLookControls(this)),
      d_pdf_orientation_combo(new QComboBox(this)),
      d_pdf_resolution_combo(new QComboBox(this)),
      d_item_label_combo(new QComboBox(this)),
      d_track_item_check(new QCheckBox(this)),
      d_item_display_format_edit(new QLineEdit(this)),
      d_label_size_slider(new QSlider(Qt::Horizontal, this)),
      d_color_button(new QToolButton(this)),
      d_color(250, 8, 50, 255),
      d_first_resize(true),
      d_pdf_legend_combo(new QComboBox(this)),
      d_pdf_page_titles_check(new QCheckBox(tr("PDF Page Titles"), this)),
      d_pdf_pictures_combo(new QComboBox(this)),
      d_pdf_photo_details_check(new QCheckBox(tr("PDF Photo Details"), this)),
      d_size_follows_picture_check(new QCheckBox(this)),
      d_pdf_items_combo(new QComboBox(this))
{
    // Its signal carries the label kind, also to a spy or a queued connection.
    qRegisterMetaType<TItemLabel>();
    // The panel is still hidden here, so Qt holds the resize event back until it is about to be
    // shown. By then Build_Layout has run and resizeEvent finds the colour button in its place.
    resize(315, 217);
    Build_Layout();
    // This must follow Build_Layout, which sets the slider's range: a slider clamps its value to
    // the range it has at that moment, and a new one has 0 to 99.
    d_label_size_slider->setValue(default_label_size);
    // Set before Connect_Controls, since toggled is emitted for a change made by the program as
    // well and would be passed on as Track_Item_Option_Changed.
    d_track_item_check->setChecked(true);
    setWindowTitle(tr("Settings"));
    d_track_item_check->setText(tr("Track Selected Item"));
    d_size_follows_picture_check->setText(tr("Item Size Follows Picture"));
    d_size_follows_picture_check->setToolTip(
        tr("New pages draw their items at the item size as seen with the page fitted to the window"));
    d_item_display_format_edit->setText(Default_Item_Display_Format());
    Fill_Combos();
    Connect_Controls();
}

TSettingsWidget::~TSettingsWidget()
{
    // Qt 5 deletes the child widgets only in ~QWidget, when this class is
    // already gone; a focused editor still reports the end of editing then.
    for (QObject* child : children())
        child->disconnect(this);
}

// Brings a typed format into a form with at most one restored %1 and one restored %2, the other
// percent signs turned into underscores. For example, "  %1  of 50%, %2 " becomes "%1 of 50_, %2".
QString TSettingsWidget::Clean_Item_Display_Format(const QString& format)
{
    // Trims both ends and makes each inner run of white space one space, so a field of blanks
    // counts as empty and gets the fallback format.
    QString cleaned = format.simplified();
    if (cleaned.isEmpty())
        return Fallback_Item_Display_Format();
    // The positions are taken before the replacement hides the markers. They stay valid after it
    // because one character replaces one character. indexOf finds the first occurrence, so a
    // second one is not restored: "%1 %1" becomes "%1 _1".
    const int value_marker = cleaned.indexOf(QLatin1String("%1"));
    const int text_marker = cleaned.indexOf(QLatin1String("%2"));
    cleaned.replace(QLatin1Char('%'), QLatin1Char('_'));
    if (value_marker >= 0) {
        cleaned[value_marker] = QLatin1Char('%');
        // The text marker comes back only together with the value marker; "%2" alone ends up as
        // "_2". Their order does not matter, so "%2 %1" stays as it is.
        if (text_marker >= 0)
            cleaned[text_marker] = QLatin1Char('%');
    }
    return cleaned;
}

int TSettingsWidget::Get_Label_Size() const
{
    // While Label_Size_Changed is being delivered this is still the old size; a receiver has to
    // use the size the signal carries.
    return d_label_size_slider->value();
}

void TSettingsWidget::Set_Label_Size(int size)
{
    d_label_size_slider->setValue(size);
}

QColor TSettingsWidget::Get_Color() const
{
    return d_color;
}

void TSettingsWidget::Set_Color(const QColor& color)
{
    // Sets the colour without emitting Color_Changed, which is left to Select_Color. The swatch
    // has to be redrawn with each change of d_color, since the icon is a painted copy of it.
    d_color = color;
    Update_Color_Swatch();
}

bool TSettingsWidget::Get_Item_Size_Follows_Picture() const
{
    return d_size_follows_picture_check->isChecked();
}

void TSettingsWidget::Set_Item_Size_Follows_Picture(bool follows)
{
    // The connection listens to clicked, which setChecked does not emit, so this call is not
    // reported.
    d_size_follows_picture_check->setChecked(follows);
}

bool TSettingsWidget::Get_Track_Item() const
{
    return d_track_item_check->isChecked();
}

void TSettingsWidget::Set_Track_Item(bool track)
{
    // Unlike the other setters here, this one is reported when it changes the state: the
    // connection listens to toggled. Setting the state the box already has emits nothing.
    d_track_item_check->setChecked(track);
}

QString TSettingsWidget::Get_Item_Display_Format() const
{
    // The text as it stands in the field; during the user's editing it has not been through
    // Clean_Item_Display_Format yet.
    return d_item_display_format_edit->text();
}

// The field reports only the end of the user's editing.
void TSettingsWidget::Set_Item_Display_Format(const QString& format)
{
    // The format is shown as given, without cleaning. setText does not emit editingFinished, so
    // Display_Format_Updated can call this without being entered again.
    d_item_display_format_edit->setText(format);
}

TPdfOrientation TSettingsWidget::Get_Pdf_Orientation() const
{
    // The cast relies on Fill_Combos having stored values of this same enum in this combo. The
    // entry's data counts, not its row, and the same holds for the other combo getters.
    return static_cast<TPdfOrientation>(d_pdf_orientation_combo->currentData().toInt());
}

void TSettingsWidget::Set_Pdf_Orientation(TPdfOrientation orientation)
{
    Select_Data(d_pdf_orientation_combo, static_cast<int>(orientation));
}

TPdfResolution TSettingsWidget::Get_Pdf_Resolution() const
{
    return static_cast<TPdfResolution>(d_pdf_resolution_combo->currentData().toInt());
}

void TSettingsWidget::Set_Pdf_Resolution(TPdfResolution resolution)
{
    Select_Data(d_pdf_resolution_combo, static_cast<int>(resolution));
}

// The panel keeps ownership of the controls. Their signals are not relayed by this class, so
// whoever wants them connects to the returned object.
TMarkerLookControls* TSettingsWidget::Marker_Look() const
{
    return d_marker_look;
}

TItemLabel TSettingsWidget::Get_Item_Label() const
{
    return static_cast<TItemLabel>(d_item_label_combo->currentData().toInt());
}

void TSettingsWidget::Set_Item_Label(TItemLabel item_label)
{
    Select_Data(d_item_label_combo, static_cast<int>(item_label));
}

TPdfLegend TSettingsWidget::Get_Pdf_Legend() const
{
    return static_cast<TPdfLegend>(d_pdf_legend_combo->currentData().toInt());
}

void TSettingsWidget::Set_Pdf_Legend(TPdfLegend legend)
{
    Select_Data(d_pdf_legend_combo, static_cast<int>(legend));
}

bool TSettingsWidget::Get_Pdf_Page_Titles() const
{
    return d_pdf_page_titles_check->isChecked();
}

void TSettingsWidget::Set_Pdf_Page_Titles(bool titles)
{
    d_pdf_page_titles_check->setChecked(titles);
}

bool TSettingsWidget::Get_Pdf_Photo_Details() const
{
    return d_pdf_photo_details_check->isChecked();
}

void TSettingsWidget::Set_Pdf_Photo_Details(bool details)
{
    d_pdf_photo_details_check->setChecked(details);
}

TPdfPictures TSettingsWidget::Get_Pdf_Pictures() const
{
    return static_cast<TPdfPictures>(d_pdf_pictures_combo->currentData().toInt());
}

void TSettingsWidget::Set_Pdf_Pictures(TPdfPictures pictures)
{
    Select_Data(d_pdf_pictures_combo, static_cast<int>(pictures));
}

TPdfItems TSettingsWidget::Get_Pdf_Items() const
{
    return static_cast<TPdfItems>(d_pdf_items_combo->currentData().toInt());
}

void TSettingsWidget::Set_Pdf_Items(TPdfItems items)
{
    Select_Data(d_pdf_items_combo, static_cast<int>(items));
}

void TSettingsWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!d_first_resize)
        return;
    // The layout has placed the button by now. The swatch is sized once only:
    // a larger icon raises the button's size hint, so sizing it at every
    // resize would keep the panel from ever shrinking back.
    const QSize button_size = d_color_button->size();
    // A button of 120 by 20 gives 114 by 16: the width loses the margin, while the height would
    // fall to 14 and is held at the minimum.
    d_color_button->setIconSize(QSize(std::max(button_size.width() - Swatch_Margin, Min_Swatch_Side),
                                      std::max(button_size.height() - Swatch_Margin, Min_Swatch_Side)));
    // The icon made so far has the earlier icon size, and QIcon does not enlarge a pixmap, so the
    // swatch is painted anew at the new size.
    Update_Color_Swatch();
    d_first_resize = false;
}

void TSettingsWidget::Select_Color()
{
    // The dialog works on its own copy of the colour; when it is cancelled, d_color and the swatch
    // stay untouched and nothing is reported.
    QColorDialog dialog(d_color, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored before the signal goes out, so that a receiver calling Get_Color already gets the new
    // colour.
    d_color = dialog.currentColor();
    Update_Color_Swatch();
    emit Color_Changed(d_color);
}

// Runs on editingFinished, which comes with Return and with the loss of focus, so the same format
// can be reported more than once.
void TSettingsWidget::Display_Format_Updated()
{
    const QString format = Clean_Item_Display_Format(d_item_display_format_edit->text());
    // The field is rewritten only when cleaning changed something, because setText moves the
    // cursor to the end and clears the undo history.
    if (format != d_item_display_format_edit->text())
        Set_Item_Display_Format(format);
    emit Item_Display_Format_Changed(format);
}

void TSettingsWidget::Build_Layout()
{
    d_item_display_format_edit->setAlignment(Qt::AlignCenter);
    // The Minimum policy lets the button grow to the width of its column, which the swatch then
    // fills; the height stays at the size hint.
    d_color_button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d_label_size_slider->setRange(min_label_size, max_label_size);

    auto* layout = new QGridLayout(this);
    // Tight rows keep the main window within a 800 x 600 screen.
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(tr("Item Display Format:"), this), 0, 0);
    layout->addWidget(d_item_display_format_edit, 0, 1);
    layout->addWidget(new QLabel(tr("Item Color:"), this), 1, 0);
    layout->addWidget(d_color_button, 1, 1);
    layout->addWidget(new QLabel(tr("Item Size:"), this), 2, 0);
    layout->addWidget(d_label_size_slider, 2, 1);
    layout->addWidget(Make_Separator(this), 3, 0, 1, 2);
    layout->addWidget(new QLabel(tr("PDF Orientation"), this), 4, 0);
    layout->addWidget(d_pdf_orientation_combo, 4, 1);
    layout->addWidget(new QLabel(tr("PDF Resolution"), this), 5, 0);
    layout->addWidget(d_pdf_resolution_combo, 5, 1);
    // The label kind's entries are longer than the other combos' and get a
    // row of their own below their label, so that the panel, and with it the
    // window, stays narrow enough for a small screen.
    layout->addWidget(new QLabel(tr("Item Label"), this), 6, 0);
    layout->addWidget(d_item_label_combo, 7, 0, 1, 2);
    // These controls take rows 8 to 12. A further row in them means moving the separator at 13 and
    // everything below it down.
    Add_Pdf_Report_Controls(layout, 8);
    layout->addWidget(Make_Separator(this), 13, 0, 1, 2);
    layout->addWidget(d_track_item_check, 14, 0, 1, 2);
    layout->addWidget(d_size_follows_picture_check, 15, 0, 1, 2);
    layout->addWidget(d_marker_look, 16, 0, 1, 2);
    // The empty last row takes the spare height of a tall panel, which would otherwise be spread
    // between the rows above.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 17, 0, 1, 2);
}

// The report's content choices, five rows from first_row on.
void TSettingsWidget::Add_Pdf_Report_Controls(QGridLayout* layout, int first_row)
{
    // The panel keeps the width its older rows need.
    d_pdf_legend_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo now asks for room for about four characters instead of its longest entry, such as
    // "Below Picture"; the grid may still give it more.
    d_pdf_legend_combo->setMinimumContentsLength(4);
    layout->addWidget(new QLabel(tr("PDF Item Legend"), this), first_row, 0);
    layout->addWidget(d_pdf_legend_combo, first_row, 1);
    layout->addWidget(d_pdf_page_titles_check, first_row + 1, 0, 1, 2);
    layout->addWidget(new QLabel(tr("PDF Pictures"), this), first_row + 2, 0);
    layout->addWidget(d_pdf_pictures_combo, first_row + 2, 1);
    d_pdf_photo_details_check->setToolTip(tr("Tell in each page's title line when and where its photo was taken"));
    layout->addWidget(d_pdf_photo_details_check, first_row + 3, 0, 1, 2);
    d_pdf_items_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    d_pdf_items_combo->setMinimumContentsLength(4);
    d_pdf_items_combo->setToolTip(tr("All items, only those the item list's filter shows, or all after a page "
                                     "that counts them by status and by category"));
    layout->addWidget(new QLabel(tr("PDF Items"), this), first_row + 4, 0);
    layout->addWidget(d_pdf_items_combo, first_row + 4, 1);
}

// The first entry added to an empty combo becomes current, so the first line of each group sets
// the initial choice and also the one Select_Data falls back to. A new enum value needs its entry
// here, or its setter will show that first entry instead.
void TSettingsWidget::Fill_Combos()
{
    d_pdf_orientation_combo->addItem(tr("Portrait"), int(TPdfOrientation::Portrait));
    d_pdf_orientation_combo->addItem(tr("Landscape"), int(TPdfOrientation::Landscape));
    d_pdf_orientation_combo->addItem(tr("Automatic"), int(TPdfOrientation::Automatic));
    d_pdf_resolution_combo->addItem(tr("96 DPI"), int(TPdfResolution::Dpi_96));
    d_pdf_resolution_combo->addItem(tr("180 DPI"), int(TPdfResolution::Dpi_180));
    d_pdf_resolution_combo->addItem(tr("276 DPI"), int(TPdfResolution::Dpi_276));
    d_pdf_resolution_combo->addItem(tr("372 DPI"), int(TPdfResolution::Dpi_372));
    d_item_label_combo->addItem(tr("Number or Text"), int(TItemLabel::Number_Or_Text));
    d_item_label_combo->addItem(tr("Number and Caption"), int(TItemLabel::Number_And_Caption));
    d_pdf_legend_combo->addItem(tr("None"), int(TPdfLegend::None));
    d_pdf_legend_combo->addItem(tr("Below Picture"), int(TPdfLegend::Below_Picture));
    d_pdf_pictures_combo->addItem(tr("Lossless"), int(TPdfPictures::Lossless));
    d_pdf_pictures_combo->addItem(tr("Compact"), int(TPdfPictures::Compact));
    d_pdf_pictures_combo->addItem(tr("Original"), int(TPdfPictures::Original));
    d_pdf_items_combo->addItem(tr("All"), int(TPdfItems::All));
    d_pdf_items_combo->addItem(tr("As Filtered"), int(TPdfItems::As_Filtered));
    d_pdf_items_combo->addItem(tr("Summary Page"), int(TPdfItems::Summary_Page));
}

void TSettingsWidget::Connect_Controls()
{
    connect(d_color_button, &QToolButton::clicked, this, &TSettingsWidget::Select_Color);
    // Only the user's moves of the slider are reported, before the slider
    // takes the new size as its value.
    connect(d_label_size_slider, &QSlider::actionTriggered, this, [this]() {
        // actionTriggered comes when the slider position has moved but the value has not. One step
        // up from 12 gives position 13 and value 12, and 13 is reported. At the end of the range a
        // further step leaves both equal and nothing is sent.
        if (d_label_size_slider->sliderPosition() != d_label_size_slider->value())
            emit Label_Size_Changed(d_label_size_slider->sliderPosition());
    });
    connect(d_item_display_format_edit, &QLineEdit::editingFinished, this, &TSettingsWidget::Display_Format_Updated);
    connect(d_track_item_check, &QCheckBox::toggled, this, &TSettingsWidget::Track_Item_Option_Changed);
    connect(d_size_follows_picture_check, &QCheckBox::clicked, this,
            &TSettingsWidget::Item_Size_Follows_Picture_Changed);
    // Only the user's choice is reported; Set_Item_Label reports nothing.
    connect(d_item_label_combo, qOverload<int>(&QComboBox::activated), this,
            [this]() { emit Item_Label_Changed(Get_Item_Label()); });
}

void TSettingsWidget::Update_Color_Swatch()
{
    // Painted at the button's current icon size, so a change of that size has to be followed by
    // another call, as resizeEvent does.
    d_color_button->setIcon(Make_Color_Icon(d_color_button->iconSize(), d_color));
}
