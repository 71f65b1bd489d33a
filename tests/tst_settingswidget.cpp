/*
 * Drives a settings panel through its setters, its getters and simulated keys and clicks, then
 * checks what it shows and which signals it sends. Qt Test calls init before and cleanup after
 * each test function and each data row, so every run meets a newly built, visible panel. A
 * function ending in _data fills the table that the test of the same name fetches row by row.
 * Where signals are counted, the listener is attached before the action under test and after any
 * preparing call. Tests that open the colour dialog register their answer before the click, since
 * they check the results as soon as the click returns.
 */
#include <memory>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "settingswidget.h"
#include "windowtest.h"

namespace {

// Several combo boxes share one type, so the text of the first entry tells them apart. Renaming or
// reordering a first entry in the panel therefore breaks the lookup, which then gives null. An
// empty combo box yields an empty text and is passed over for the texts used here.
QComboBox* Combo_Starting_With(QWidget* parent, const QString& first_text)
{
    for (QComboBox* combo : parent->findChildren<QComboBox*>())
        if (combo->itemText(0) == first_text)
            return combo;
    return nullptr;
}

// Keeps the order of the list, so a comparison with the result checks the order of the entries as
// well as their wording.
QStringList Entry_Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// Reads the number stored behind each entry, which need not equal its row. Data that is absent or
// not a number comes out as 0.
QList<int> Entry_Data(const QComboBox* combo)
{
    QList<int> data;
    for (int index = 0; index < combo->count(); ++index)
        data << combo->itemData(index).toInt();
    return data;
}

// Called from within the dialog's scripted answer, so the click is what closes the dialog and lets
// the test go on.
void Click_Dialog_Button(QColorDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    // QFAIL returns from this helper alone, not from the test. The dialog is rejected first so
    // that it does not stay open with nobody left to answer it.
    if (!button) {
        dialog->reject();
        QFAIL("the colour dialog has no such button");
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Qt Test finds the tests through the private slots, with init, cleanup and the _data suffix
// having their special meaning. Helpers stand in the plain private section so that they are not
// run as tests.
class TestSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Panel_Starts_With_Its_Controls();
    void Test_Format_Cleaning_data();
    void Test_Format_Cleaning();
    void Test_Finished_Edit_Shows_And_Reports_Cleaned_Format_data();
    void Test_Finished_Edit_Shows_And_Reports_Cleaned_Format();
    void Test_Return_Without_Change_Reports_The_Format_Again();
    void Test_Set_Item_Display_Format_Keeps_Text_And_Reports_Nothing();
    void Test_Set_Label_Size_Is_Clamped_And_Not_Reported_data();
    void Test_Set_Label_Size_Is_Clamped_And_Not_Reported();
    void Test_Moving_The_Slider_Reports_The_Size();
    void Test_Set_Pdf_Orientation_data();
    void Test_Set_Pdf_Orientation();
    void Test_Set_Pdf_Resolution_data();
    void Test_Set_Pdf_Resolution();
    void Test_Set_Item_Label_data();
    void Test_Set_Item_Label();
    void Test_Chosen_Item_Label_Is_Reported();
    void Test_Set_Pdf_Report_Choices_data();
    void Test_Set_Pdf_Report_Choices();
    void Test_Track_Item_Reports_Changes_Of_State();
    void Test_Only_The_Users_Choice_Of_Item_Size_Following_Is_Reported();
    void Test_Accepted_Colour_Dialog_Reports_The_Colour_data();
    void Test_Accepted_Colour_Dialog_Reports_The_Colour();
    void Test_Cancelled_Colour_Dialog_Changes_Nothing();
    void Test_Set_Color_Repaints_Swatch_Without_Reporting();
    void Test_First_Resize_Sizes_The_Swatch_From_The_Button_data();
    void Test_First_Resize_Sizes_The_Swatch_From_The_Button();
    void Test_Later_Resizes_Leave_The_Swatch_Alone();
    void Test_Destroying_The_Panel_Reports_No_Format();

private:
    void Replace_Format(const QString& text);
    QColor Swatch_Color() const;

    // Sole owner of the panel under test, and through it of the child widgets below.
    std::unique_ptr<TSettingsWidget> d_panel;
    // This pointer and the ones after it are borrowed from d_panel. They dangle once the panel is
    // reset and are valid again only after the next init.
    QLineEdit* d_format_edit = nullptr;
    QToolButton* d_color_button = nullptr;
    QSlider* d_size_slider = nullptr;
    QCheckBox* d_track_check = nullptr;
    QComboBox* d_orientation_combo = nullptr;
    QComboBox* d_resolution_combo = nullptr;
    QComboBox* d_item_label_combo = nullptr;
};

void TestSettingsWidget::init()
{
    d_panel = std::make_unique<TSettingsWidget>();
    d_format_edit = d_panel->findChild<QLineEdit*>();
    d_color_button = d_panel->findChild<QToolButton*>();
    d_size_slider = d_panel->findChild<QSlider*>();
    // The panel has more than one check box; findChild gives the first, which is the tracking
    // option.
    d_track_check = d_panel->findChild<QCheckBox*>();
    d_orientation_combo = Combo_Starting_With(d_panel.get(), "Portrait");
    d_resolution_combo = Combo_Starting_With(d_panel.get(), "96 DPI");
    d_item_label_combo = Combo_Starting_With(d_panel.get(), "Number or Text");
    // A failure here makes Qt Test skip the test function, so the tests can use these pointers
    // without checking them for null.
    QVERIFY(d_format_edit && d_color_button && d_size_slider && d_track_check && d_orientation_combo
            && d_resolution_combo && d_item_label_combo);
    // Showing the panel delivers its first resize, which is when the colour swatch is made. The
    // tests that read the swatch of d_panel depend on this.
    d_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_panel.get()));
}

// Runs after a failed test too. Resetting an already empty pointer does nothing, so a test may
// destroy the panel itself.
void TestSettingsWidget::cleanup()
{
    d_panel.reset();
}

// Selects the whole format, deletes it and types the new one, as a user would.
void TestSettingsWidget::Replace_Format(const QString& text)
{
    d_format_edit->setFocus();
    QTest::keyClick(d_format_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d_format_edit, Qt::Key_Delete);
    // An empty text sends no keys and leaves the field empty. Return is not pressed here, so the
    // edit stays unfinished until the caller ends it.
    QTest::keyClicks(d_format_edit, text);
}

// Samples the middle pixel of the icon as drawn at the button's icon size. The middle is taken
// from the image's own width and height, as a scaled display can give more pixels than were asked
// for. The swatch must exist already, so the panel has to have had its first resize.
QColor TestSettingsWidget::Swatch_Color() const
{
    const QSize size = d_color_button->iconSize();
    const QImage swatch = d_color_button->icon().pixmap(size).toImage();
    return swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
}

void TestSettingsWidget::Test_Panel_Starts_With_Its_Controls()
{
    // A second panel that is never shown: the starting size and the missing icon can be seen only
    // before the first resize, which d_panel has already had.
    const TSettingsWidget fresh;
    QCOMPARE(fresh.size(), QSize(315, 217));
    QVERIFY(fresh.findChild<QToolButton*>()->icon().isNull());

    QCOMPARE(d_panel->windowTitle(), QString("Settings"));
    QStringList labels;
    // The children come in the order of the object tree, so the expected list fixes the order of
    // the labels as well as their texts.
    for (const QLabel* label : d_panel->findChildren<QLabel*>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"Item Colors:", "Item Style:", "Item Display Format:", "Item Color:", "Item Size:",
                                  "PDF Orientation", "PDF Resolution", "Item Label", "PDF Item Legend", "PDF Pictures",
                                  "PDF Items"}));
    // The starting format is not the one that replaces an empty entry: that one is "Item [%1] %2",
    // as the cleaning table shows.
    QCOMPARE(d_format_edit->text(), QString("Item[%1]"));
    QCOMPARE(d_format_edit->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(d_panel->Get_Item_Display_Format(), QString("Item[%1]"));
    QCOMPARE(d_panel->Get_Color(), QColor(250, 8, 50, 255));
    QCOMPARE(d_size_slider->orientation(), Qt::Horizontal);
    QCOMPARE(d_size_slider->minimum(), 16);
    QCOMPARE(d_size_slider->maximum(), 128);
    QCOMPARE(d_panel->Get_Label_Size(), 32);
    QCOMPARE(d_track_check->text(), QString("Track Selected Item"));
    QVERIFY(d_panel->Get_Track_Item());
    QCOMPARE(Entry_Texts(d_orientation_combo), QStringList({"Portrait", "Landscape", "Automatic"}));
    QCOMPARE(Entry_Data(d_orientation_combo), QList<int>({0, 1, 2}));
    QCOMPARE(Entry_Texts(d_resolution_combo), QStringList({"96 DPI", "180 DPI", "276 DPI", "372 DPI"}));
    // Resolutions count from 1, unlike the other lists with checked data, so row 0 holds the value
    // 1. Row and value must not be mixed up.
    QCOMPARE(Entry_Data(d_resolution_combo), QList<int>({1, 2, 3, 4}));
    QCOMPARE(d_panel->Get_Pdf_Orientation(), TPdfOrientation(0));
    QCOMPARE(d_panel->Get_Pdf_Resolution(), TPdfResolution(1));
    QCOMPARE(Entry_Texts(d_item_label_combo), QStringList({"Number or Text", "Number and Caption"}));
    QCOMPARE(Entry_Data(d_item_label_combo), QList<int>({0, 1}));
    QCOMPARE(d_panel->Get_Item_Label(), TItemLabel(0));
    QCOMPARE(Entry_Texts(Combo_Starting_With(d_panel.get(), "None")), QStringList({"None", "Below Picture"}));
    QCOMPARE(Entry_Texts(Combo_Starting_With(d_panel.get(), "Lossless")),
             QStringList({"Lossless", "Compact", "Original"}));
    QCOMPARE(d_panel->Get_Pdf_Legend(), TPdfLegend(0));
    QCOMPARE(d_panel->Get_Pdf_Pictures(), TPdfPictures(0));
    QVERIFY(!d_panel->Get_Pdf_Page_Titles());
    // Check boxes are picked by position here: 0 is the tracking option, then page titles and
    // photo details. A new check box placed ahead of them would shift the numbers.
    QCOMPARE(d_panel->findChildren<QCheckBox*>().at(1)->text(), QString("PDF Page Titles"));
    QVERIFY(!d_panel->Get_Pdf_Photo_Details());
    QCOMPARE(d_panel->findChildren<QCheckBox*>().at(2)->text(), QString("PDF Photo Details"));
}

// These rows serve two tests, the direct call and the typed edit, so each entered text must be one
// that can be typed with simulated keys.
void TestSettingsWidget::Test_Format_Cleaning_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("format");

    // Blanks at both ends are dropped and each inner run shrinks to a single one.
    QTest::newRow("white space") << "  Item  [%1]   %2 "
                                 << "Item [%1] %2";
    // Only the first %1 stays a marker. The percent sign of a repeat becomes an underscore and its
    // digit is kept, so "%1 - %1" gives "%1 - _1".
    QTest::newRow("second value marker") << "%1 - %1"
                                         << "%1 - _1";
    QTest::newRow("stray percent") << "100% %1"
                                   << "100_ %1";
    // The two markers may come in either order.
    QTest::newRow("text marker first") << "%2: %1"
                                       << "%2: %1";
    QTest::newRow("second text marker") << "%1 %2 %2"
                                        << "%1 %2 _2";
    // %2 counts as a marker only when %1 is also present; alone it is treated like any stray
    // percent sign.
    QTest::newRow("text marker without value marker") << "%2 only"
                                                      << "_2 only";
    // A text without markers is accepted as it is, apart from its percent sign; no %1 is added to
    // it.
    QTest::newRow("no marker") << "50% off"
                               << "50_ off";
    QTest::newRow("unchanged") << "Item[%1]"
                               << "Item[%1]";
    // Nothing left after trimming means the fallback format, for an empty entry and for one of
    // blanks alike.
    QTest::newRow("empty") << ""
                           << "Item [%1] %2";
    QTest::newRow("blanks only") << "    "
                                 << "Item [%1] %2";
}

void TestSettingsWidget::Test_Format_Cleaning()
{
    QFETCH(QString, entered);
    QFETCH(QString, format);

    QCOMPARE(TSettingsWidget::Clean_Item_Display_Format(entered), format);
}

// Borrows the cleaning table, so typing and the direct call are held to the same results.
void TestSettingsWidget::Test_Finished_Edit_Shows_And_Reports_Cleaned_Format_data()
{
    Test_Format_Cleaning_data();
}

void TestSettingsWidget::Test_Finished_Edit_Shows_And_Reports_Cleaned_Format()
{
    QFETCH(QString, entered);
    QFETCH(QString, format);
    QSignalSpy format_spy(d_panel.get(), &TSettingsWidget::Item_Display_Format_Changed);

    Replace_Format(entered);
    // Typing alone must stay silent; the format is reported only when the edit is finished.
    QCOMPARE(format_spy.count(), 0);
    QTest::keyClick(d_format_edit, Qt::Key_Return);

    // Exactly one report, so writing the cleaned text back into the field must not set off
    // another.
    QCOMPARE(format_spy.count(), 1);
    QCOMPARE(format_spy.at(0).at(0).toString(), format);
    QCOMPARE(d_format_edit->text(), format);
    QCOMPARE(d_panel->Get_Item_Display_Format(), format);
}

// Each Return counts as a finished edit even when the text is the same, so two presses give two
// equal reports.
void TestSettingsWidget::Test_Return_Without_Change_Reports_The_Format_Again()
{
    QSignalSpy format_spy(d_panel.get(), &TSettingsWidget::Item_Display_Format_Changed);
    d_format_edit->setFocus();

    QTest::keyClick(d_format_edit, Qt::Key_Return);
    QTest::keyClick(d_format_edit, Qt::Key_Return);

    QCOMPARE(format_spy.count(), 2);
    QCOMPARE(format_spy.at(0).at(0).toString(), QString("Item[%1]"));
    QCOMPARE(format_spy.at(1).at(0).toString(), QString("Item[%1]"));
}

// The setter takes the text as given and skips the cleaning. Typed by the user, "  %2 x " would
// lose its outer blanks and, having no %1, become "_2 x".
void TestSettingsWidget::Test_Set_Item_Display_Format_Keeps_Text_And_Reports_Nothing()
{
    QSignalSpy format_spy(d_panel.get(), &TSettingsWidget::Item_Display_Format_Changed);

    d_panel->Set_Item_Display_Format("  %2 x ");

    QCOMPARE(d_panel->Get_Item_Display_Format(), QString("  %2 x "));
    QCOMPARE(format_spy.count(), 0);
}

// Sizes are held between 16 and 128: 200 becomes 128, while 5 and -40 both become 16. The start
// column also allows a request above the range when the slider is already at its top.
void TestSettingsWidget::Test_Set_Label_Size_Is_Clamped_And_Not_Reported_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("size");

    QTest::newRow("inside") << 32 << 64 << 64;
    QTest::newRow("above") << 32 << 200 << 128;
    QTest::newRow("above at the top") << 128 << 200 << 128;
    QTest::newRow("below") << 32 << 5 << 16;
    QTest::newRow("negative") << 32 << -40 << 16;
    QTest::newRow("same") << 32 << 32 << 32;
}

// The panel shows the document's size; only the user's choice is reported.
void TestSettingsWidget::Test_Set_Label_Size_Is_Clamped_And_Not_Reported()
{
    QFETCH(int, start);
    QFETCH(int, requested);
    QFETCH(int, size);
    d_panel->Set_Label_Size(start);
    // Attached after the start size is set, so the count covers the second call alone.
    QSignalSpy size_spy(d_panel.get(), &TSettingsWidget::Label_Size_Changed);

    d_panel->Set_Label_Size(requested);

    QCOMPARE(d_panel->Get_Label_Size(), size);
    QCOMPARE(size_spy.count(), 0);
}

// From 32, Right steps to 33 and End jumps to 128. The last Right cannot move the slider any
// further, so three keys give only two reports.
void TestSettingsWidget::Test_Moving_The_Slider_Reports_The_Size()
{
    QSignalSpy size_spy(d_panel.get(), &TSettingsWidget::Label_Size_Changed);

    QTest::keyClick(d_size_slider, Qt::Key_Right);
    QTest::keyClick(d_size_slider, Qt::Key_End);
    QTest::keyClick(d_size_slider, Qt::Key_Right);

    QCOMPARE(size_spy.count(), 2);
    QCOMPARE(size_spy.at(0).at(0).toInt(), 33);
    QCOMPARE(size_spy.at(1).at(0).toInt(), 128);
}

void TestSettingsWidget::Test_Set_Pdf_Orientation_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("orientation");

    QTest::newRow("portrait") << 0 << "Portrait" << 0;
    QTest::newRow("landscape") << 1 << "Landscape" << 1;
    QTest::newRow("automatic") << 2 << "Automatic" << 2;
}

void TestSettingsWidget::Test_Set_Pdf_Orientation()
{
    QFETCH(int, requested);
    QFETCH(QString, text);
    QFETCH(int, orientation);
    // Starts from a different orientation than the one requested, so a setter that did nothing
    // would fail. For 0 it starts at 1, for 1 and 2 at 0.
    d_panel->Set_Pdf_Orientation(TPdfOrientation(requested == 0 ? 1 : 0));

    d_panel->Set_Pdf_Orientation(TPdfOrientation(requested));

    QCOMPARE(d_orientation_combo->currentText(), text);
    QCOMPARE(d_panel->Get_Pdf_Orientation(), TPdfOrientation(orientation));
}

void TestSettingsWidget::Test_Set_Pdf_Resolution_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("resolution");

    QTest::newRow("96") << 1 << "96 DPI" << 1;
    QTest::newRow("180") << 2 << "180 DPI" << 2;
    QTest::newRow("276") << 3 << "276 DPI" << 3;
    QTest::newRow("372") << 4 << "372 DPI" << 4;
}

void TestSettingsWidget::Test_Set_Pdf_Resolution()
{
    QFETCH(int, requested);
    QFETCH(QString, text);
    QFETCH(int, resolution);
    // Moves away from the requested value first: 3 starts from 4, and the others start from 3. All
    // stay within the valid values 1 to 4.
    d_panel->Set_Pdf_Resolution(TPdfResolution(requested == 3 ? 4 : 3));

    d_panel->Set_Pdf_Resolution(TPdfResolution(requested));

    QCOMPARE(d_resolution_combo->currentText(), text);
    QCOMPARE(d_panel->Get_Pdf_Resolution(), TPdfResolution(resolution));
}

void TestSettingsWidget::Test_Set_Item_Label_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("item_label");

    QTest::newRow("number or text") << 0 << "Number or Text" << 0;
    QTest::newRow("number and caption") << 1 << "Number and Caption" << 1;
}

void TestSettingsWidget::Test_Set_Item_Label()
{
    QFETCH(int, requested);
    QFETCH(QString, text);
    QFETCH(int, item_label);
    // Picks the other of the two labels, so the call under test has to change the choice, and must
    // do so without a signal.
    d_panel->Set_Item_Label(TItemLabel(requested == 1 ? 0 : 1));
    QSignalSpy label_spy(d_panel.get(), &TSettingsWidget::Item_Label_Changed);

    d_panel->Set_Item_Label(TItemLabel(requested));

    QCOMPARE(d_item_label_combo->currentText(), text);
    QCOMPARE(d_panel->Get_Item_Label(), TItemLabel(item_label));
    QCOMPARE(label_spy.count(), 0);
}

// Chosen from the open list with the keys, as the user would.
void TestSettingsWidget::Test_Chosen_Item_Label_Is_Reported()
{
    QSignalSpy label_spy(d_panel.get(), &TSettingsWidget::Item_Label_Changed);
    d_item_label_combo->setFocus();

    // The first entry is selected in a new panel, so Down moves to the second and Up later returns
    // to the first, each with its own report.
    QTest::keyClick(d_item_label_combo, Qt::Key_Down);
    QCOMPARE(label_spy.count(), 1);
    QCOMPARE(qvariant_cast<TItemLabel>(label_spy.at(0).at(0)), TItemLabel::Number_And_Caption);
    QCOMPARE(d_panel->Get_Item_Label(), TItemLabel(1));

    QTest::keyClick(d_item_label_combo, Qt::Key_Up);
    QCOMPARE(label_spy.count(), 2);
    QCOMPARE(qvariant_cast<TItemLabel>(label_spy.at(1).at(0)), TItemLabel::Number_Or_Text);
}

// Separates the two ways to change the option: the setter moves it silently, the click moves it
// and reports the new state.
void TestSettingsWidget::Test_Only_The_Users_Choice_Of_Item_Size_Following_Is_Reported()
{
    QCheckBox* check = nullptr;
    // No member is kept for this check box, so it is looked up by its text.
    for (QCheckBox* box : d_panel->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Item Size Follows Picture"))
            check = box;
    QVERIFY(check != nullptr);
    QSignalSpy follows_spy(d_panel.get(), &TSettingsWidget::Item_Size_Follows_Picture_Changed);

    d_panel->Set_Item_Size_Follows_Picture(true);
    QVERIFY(d_panel->Get_Item_Size_Follows_Picture());
    QCOMPARE(follows_spy.count(), 0);

    // Aims near the left edge, where the mark is drawn. A check box stretched wider than its text
    // may not respond to a click in its centre.
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
    QCOMPARE(follows_spy.count(), 1);
    QCOMPARE(follows_spy.at(0).at(0).toBool(), false);
    QVERIFY(!d_panel->Get_Item_Size_Follows_Picture());
}

// One requested number goes to both lists, but the expected results are kept apart because the
// lists differ in length.
void TestSettingsWidget::Test_Set_Pdf_Report_Choices_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("legend_text");
    QTest::addColumn<QString>("pictures_text");
    QTest::addColumn<int>("pictures_choice");

    QTest::newRow("first") << 0 << 0 << "None"
                           << "Lossless" << 0;
    QTest::newRow("second") << 1 << 1 << "Below Picture"
                            << "Compact" << 1;
    // The legend has no third choice.
    QTest::newRow("third") << 2 << 0 << "None"
                           << "Original" << 2;
}

void TestSettingsWidget::Test_Set_Pdf_Report_Choices()
{
    QFETCH(int, requested);
    QFETCH(int, choice);
    QFETCH(QString, legend_text);
    QFETCH(QString, pictures_text);
    QFETCH(int, pictures_choice);
    // Sets the opposite of what is expected. In the third row the legend starts at 1, is asked for
    // 2 and must end at 0, which shows that an unknown choice selects the first entry and does not
    // just keep the old one.
    d_panel->Set_Pdf_Legend(TPdfLegend(1 - choice));
    // The remainder keeps the starting value valid and different from the result: 0 starts from 1,
    // 1 from 0 and 2 from 1.
    d_panel->Set_Pdf_Pictures(TPdfPictures(1 - pictures_choice % 2));
    d_panel->Set_Pdf_Page_Titles(requested != 1);

    d_panel->Set_Pdf_Legend(TPdfLegend(requested));
    d_panel->Set_Pdf_Pictures(TPdfPictures(requested));
    d_panel->Set_Pdf_Page_Titles(requested == 1);

    QCOMPARE(d_panel->Get_Pdf_Legend(), TPdfLegend(choice));
    QCOMPARE(Combo_Starting_With(d_panel.get(), "None")->currentText(), legend_text);
    QCOMPARE(d_panel->Get_Pdf_Pictures(), TPdfPictures(pictures_choice));
    QCOMPARE(Combo_Starting_With(d_panel.get(), "Lossless")->currentText(), pictures_text);
    QCOMPARE(d_panel->Get_Pdf_Page_Titles(), requested == 1);
}

// Unlike the other setters tested here for signals, Set_Track_Item does report, but only when the
// state changes. The click turns tracking off, setting false again is silent, and setting true
// gives the second report.
void TestSettingsWidget::Test_Track_Item_Reports_Changes_Of_State()
{
    QSignalSpy track_spy(d_panel.get(), &TSettingsWidget::Track_Item_Option_Changed);

    QTest::mouseClick(d_track_check, Qt::LeftButton);
    QCOMPARE(track_spy.count(), 1);
    QCOMPARE(track_spy.at(0).at(0).toBool(), false);
    QVERIFY(!d_panel->Get_Track_Item());

    d_panel->Set_Track_Item(false);
    QCOMPARE(track_spy.count(), 1);
    d_panel->Set_Track_Item(true);
    QCOMPARE(track_spy.count(), 2);
    QCOMPARE(track_spy.at(1).at(0).toBool(), true);
}

void TestSettingsWidget::Test_Accepted_Colour_Dialog_Reports_The_Colour_data()
{
    QTest::addColumn<QColor>("chosen");
    // Accepting the dialog counts as a choice even when the colour is the same, so this row also
    // expects one report.
    QTest::newRow("unchanged colour") << QColor(250, 8, 50);
    QTest::newRow("new colour") << QColor(10, 120, 200);
}

void TestSettingsWidget::Test_Accepted_Colour_Dialog_Reports_The_Colour()
{
    QFETCH(QColor, chosen);
    QSignalSpy color_spy(d_panel.get(), &TSettingsWidget::Color_Changed);
    TModalScript script;
    // Stays an invalid colour if the dialog never opens, so the comparison after the click fails
    // in that case. Comparing out there also matters because a failed check inside the lambda
    // would leave only the lambda.
    QColor start_color;
    script.Answer_Dialog<QColorDialog>([chosen, &start_color](QColorDialog* dialog) {
        start_color = dialog->currentColor();
        dialog->setCurrentColor(chosen);
        Click_Dialog_Button(dialog, QDialogButtonBox::Ok);
    });

    QTest::mouseClick(d_color_button, Qt::LeftButton);

    QCOMPARE(start_color, QColor(250, 8, 50));
    QCOMPARE(color_spy.count(), 1);
    QCOMPARE(color_spy.at(0).at(0).value<QColor>(), chosen);
    QCOMPARE(d_panel->Get_Color(), chosen);
    QCOMPARE(Swatch_Color(), chosen);
}

void TestSettingsWidget::Test_Cancelled_Colour_Dialog_Changes_Nothing()
{
    QSignalSpy color_spy(d_panel.get(), &TSettingsWidget::Color_Changed);
    TModalScript script;
    QColor start_color;
    script.Answer_Dialog<QColorDialog>([&start_color](QColorDialog* dialog) {
        start_color = dialog->currentColor();
        // A different colour is picked before cancelling, so there is a real change for the panel
        // to discard.
        dialog->setCurrentColor(QColor(10, 120, 200));
        Click_Dialog_Button(dialog, QDialogButtonBox::Cancel);
    });

    QTest::mouseClick(d_color_button, Qt::LeftButton);

    QCOMPARE(start_color, QColor(250, 8, 50));
    QCOMPARE(color_spy.count(), 0);
    QCOMPARE(d_panel->Get_Color(), QColor(250, 8, 50));
    QCOMPARE(Swatch_Color(), QColor(250, 8, 50));
}

// A colour set by code must reach both the getter and the visible swatch, with no signal sent.
void TestSettingsWidget::Test_Set_Color_Repaints_Swatch_Without_Reporting()
{
    QSignalSpy color_spy(d_panel.get(), &TSettingsWidget::Color_Changed);

    d_panel->Set_Color(QColor(0, 200, 0));

    QCOMPARE(d_panel->Get_Color(), QColor(0, 200, 0));
    QCOMPARE(Swatch_Color(), QColor(0, 200, 0));
    QCOMPARE(color_spy.count(), 0);
}

// Only the panel sizes are listed; the swatch size depends on the layout and is worked out in the
// test.
void TestSettingsWidget::Test_First_Resize_Sizes_The_Swatch_From_The_Button_data()
{
    QTest::addColumn<QSize>("panel_size");
    QTest::newRow("initial size") << QSize(315, 217);
    QTest::newRow("wide") << QSize(600, 300);
    QTest::newRow("narrow") << QSize(150, 217);
}

void TestSettingsWidget::Test_First_Resize_Sizes_The_Swatch_From_The_Button()
{
    QFETCH(QSize, panel_size);
    // A panel of its own that is never shown, because the one from init has already had its first
    // resize. Resizing a hidden widget sends no event at once, so the event sent by hand below is
    // the first.
    TSettingsWidget panel;
    auto* button = panel.findChild<QToolButton*>();
    panel.resize(panel_size);

    // The layout places the button before the panel sees the event.
    QResizeEvent first(panel_size, QSize(315, 217));
    QApplication::sendEvent(&panel, &first);

    const QSize laid_out = button->size();
    // The swatch is 6 pixels smaller than the button each way but never under 16. A button of 40
    // by 20 would give 34 by 16, since 20 - 6 = 14 is raised to the minimum.
    const QSize swatch_size(qMax(laid_out.width() - 6, 16), qMax(laid_out.height() - 6, 16));
    QCOMPARE(button->iconSize(), swatch_size);
    // A single available size means the icon holds one picture, made for exactly this button.
    QCOMPARE(button->icon().availableSizes(), QList<QSize>({swatch_size}));
    const QImage swatch = button->icon().pixmap(swatch_size).toImage();
    // Two opposite corners show that the colour fills the swatch right to its edges.
    QCOMPARE(swatch.pixelColor(0, 0), QColor(250, 8, 50));
    QCOMPARE(swatch.pixelColor(swatch.width() - 1, swatch.height() - 1), QColor(250, 8, 50));
}

void TestSettingsWidget::Test_Later_Resizes_Leave_The_Swatch_Alone()
{
    const QSize swatch_size = d_color_button->iconSize();
    const int button_width = d_color_button->width();
    QCOMPARE(Swatch_Color(), QColor(250, 8, 50));

    d_panel->resize(d_panel->width() + 200, d_panel->height() + 100);
    // Waits until the layout has really widened the button; before that, an unchanged icon size
    // would prove nothing.
    QTRY_VERIFY(d_color_button->width() > button_width);

    QCOMPARE(d_color_button->iconSize(), swatch_size);
    // Repainting in a new colour must also reuse the first size and not measure the wider button.
    d_panel->Set_Color(QColor(0, 0, 255));
    QCOMPARE(d_color_button->icon().availableSizes(), QList<QSize>({swatch_size}));
}

void TestSettingsWidget::Test_Destroying_The_Panel_Reports_No_Format()
{
    d_panel->activateWindow();
    d_format_edit->setFocus();
    // Without real focus there would be no focus loss during destruction, and the test would pass
    // without testing anything.
    QTRY_VERIFY(d_format_edit->hasFocus());
    int reports = 0;
    // Context object for the connection. It is separate from the panel and outlives it, so a
    // report sent during destruction would still be counted.
    QObject receiver;
    connect(d_panel.get(), &TSettingsWidget::Item_Display_Format_Changed, &receiver, [&reports] { ++reports; });

    // The focused format edit loses its focus while the panel is taken apart.
    d_panel.reset();

    QCOMPARE(reports, 0);
}

// Made before main, and so before the application object.
const TTestHome test_home;

// Supplies main, which creates the application object and runs the class. The moc output is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestSettingsWidget)
#include "tst_settingswidget.moc"
