// TSettings without a window: what each stored text is read as, the values of
// a first start, and the file written for a set of values as the program has
// always written it.
#include <algorithm>
#include <memory>

#include <unistd.h>

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtTest>

#include "data.h"
#include "settings.h"
#include "windowtest.h"

namespace {

// Worked out anew on each call, since the home folder changes with every test function and row; a
// path kept from an earlier call would point into another test's folder.
QString Settings_Path()
{
    return QDir::home().absoluteFilePath(QStringLiteral(".plotboard/Settings.ini"));
}

// Replaces the settings file by the given text and must run before the TSettings under test is
// made. The folder is created first, as QFile does not create one. A failed QVERIFY leaves only
// this helper: the test is marked as failed, but its caller goes on.
void Write_Settings_Text(const QByteArray& text)
{
    QDir::home().mkpath(QStringLiteral(".plotboard"));
    QFile file(Settings_Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Gives an empty text when there is no file to open, so a comparison with expected content then
// fails by itself.
QByteArray Settings_Text()
{
    QFile file(Settings_Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A quarter of the machine's physical memory, at least 512 MB.
int Default_Picture_Memory_Mb()
{
    // Multiplied as 64-bit numbers, because the bytes of a few gigabytes already exceed an int.
    const qint64 physical = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    // With 16 GiB, 17179869184 / 4 / 1048576 gives 4096 MB; with 1 GiB the quarter is 256, and the
    // floor makes it 512.
    return static_cast<int>(std::max<qint64>(512, physical / 4 / (1 << 20)));
}

// Every getter's answer under its key's name, each choice as its code.
QVariantMap Values(const TSettings& settings)
{
    // The names are those of the keys in the file, so a row of the table below can look up its
    // answer by the key it stored. Choices are turned into int to compare with the plain codes the
    // tests expect. The map sorts by key, so the order here does not matter.
    // Item_Size_Follows_Picture is left out and has a test of its own. A getter added here needs
    // its key in the expected maps too, as Compare_Values() compares the key lists.
    return {{"Mainwindow_Position", settings.Get_Window_Position()},
            {"Mainwindow_Size", settings.Get_Window_Size()},
            {"Working_Path", settings.Get_Working_Path()},
            {"Track_Selected_Label", settings.Get_Track_Selected_Label()},
            {"Label_Size", settings.Get_Label_Size()},
            {"Item_Display_Format", settings.Get_Item_Display_Format()},
            {"Label_Color", settings.Get_Label_Color()},
            {"Item_Label", int(settings.Get_Item_Label())},
            {"Border_Type", settings.Get_Border_Type()},
            {"PDF_Orientation", int(settings.Get_Pdf_Orientation())},
            {"PDF_Resolution", int(settings.Get_Pdf_Resolution())},
            {"PDF_Legend", int(settings.Get_Pdf_Legend())},
            {"PDF_Page_Titles", settings.Get_Pdf_Page_Titles()},
            {"PDF_Photo_Details", settings.Get_Pdf_Photo_Details()},
            {"PDF_Pictures", int(settings.Get_Pdf_Pictures())},
            {"PDF_Items", int(settings.Get_Pdf_Items())},
            {"Label_Visible", settings.Get_Label_Visible()},
            {"Settings_Visible", settings.Get_Settings_Visible()},
            {"Page_Visible", settings.Get_Page_Visible()},
            {"Label_Floating", settings.Get_Label_Floating()},
            {"Settings_Floating", settings.Get_Settings_Floating()},
            {"Page_Floating", settings.Get_Page_Floating()},
            {"Label_Position", settings.Get_Label_Position()},
            {"Settings_Position", settings.Get_Settings_Position()},
            {"Page_Position", settings.Get_Page_Position()},
            {"Recent_Files", settings.Get_Recent_Files()},
            {"Autosave_Minutes", settings.Get_Autosave_Minutes()},
            {"Picture_Memory_MB", settings.Get_Picture_Memory_Mb()},
            {"PDF_Import_DPI", settings.Get_Pdf_Import_Dpi()}};
}

// Each setter given the value of its key's name in the map.
void Set_Values(TSettings& settings, const QVariantMap& values)
{
    // Looking up a key that the constant map lacks gives an empty QVariant, so a missing or
    // misspelt key would set 0, false or an empty value without any warning. The map therefore
    // needs every key named here.
    settings.Set_Window_Position(values["Mainwindow_Position"].toPoint());
    settings.Set_Window_Size(values["Mainwindow_Size"].toSize());
    settings.Set_Working_Path(values["Working_Path"].toString());
    settings.Set_Track_Selected_Label(values["Track_Selected_Label"].toBool());
    settings.Set_Label_Size(values["Label_Size"].toInt());
    settings.Set_Item_Display_Format(values["Item_Display_Format"].toString());
    settings.Set_Label_Color(values["Label_Color"].value<QColor>());
    // The choices are cast from their codes without a check, so the map must hold codes that the
    // enumerations have.
    settings.Set_Item_Label(TItemLabel(values["Item_Label"].toInt()));
    settings.Set_Border_Type(values["Border_Type"].toInt());
    settings.Set_Pdf_Orientation(TPdfOrientation(values["PDF_Orientation"].toInt()));
    settings.Set_Pdf_Resolution(TPdfResolution(values["PDF_Resolution"].toInt()));
    settings.Set_Pdf_Legend(TPdfLegend(values["PDF_Legend"].toInt()));
    settings.Set_Pdf_Page_Titles(values["PDF_Page_Titles"].toBool());
    settings.Set_Pdf_Photo_Details(values["PDF_Photo_Details"].toBool());
    settings.Set_Pdf_Pictures(TPdfPictures(values["PDF_Pictures"].toInt()));
    settings.Set_Pdf_Items(TPdfItems(values["PDF_Items"].toInt()));
    settings.Set_Label_Visible(values["Label_Visible"].toBool());
    settings.Set_Settings_Visible(values["Settings_Visible"].toBool());
    settings.Set_Page_Visible(values["Page_Visible"].toBool());
    settings.Set_Label_Floating(values["Label_Floating"].toBool());
    settings.Set_Settings_Floating(values["Settings_Floating"].toBool());
    settings.Set_Page_Floating(values["Page_Floating"].toBool());
    settings.Set_Label_Position(values["Label_Position"].toPoint());
    settings.Set_Settings_Position(values["Settings_Position"].toPoint());
    settings.Set_Page_Position(values["Page_Position"].toPoint());
    settings.Set_Recent_Files(values["Recent_Files"].toStringList());
    settings.Set_Autosave_Minutes(values["Autosave_Minutes"].toInt());
    settings.Set_Picture_Memory_Mb(values["Picture_Memory_MB"].toInt());
    settings.Set_Pdf_Import_Dpi(values["PDF_Import_DPI"].toInt());
}

// A value of every key other than its default, with texts that the file
// must quote and escape.
QVariantMap Example_Values()
{
    // These values and example_file below describe the same settings and must be changed together:
    // one test reads the text and expects this map, another sets this map and expects the text.
    // Border_Triangle, for example, stands in the file as 4.
    return {{"Mainwindow_Position", QPoint(120, 90)},
            {"Mainwindow_Size", QSize(792, 480)},
            {"Working_Path", QString::fromUtf8("/plans/Übersicht, 2 = zwei")},
            {"Track_Selected_Label", false},
            {"Label_Size", 48},
            {"Item_Display_Format", QStringLiteral("No. %1; \"a\", b")},
            {"Label_Color", QColor(1, 2, 3)},
            {"Item_Label", 1},
            {"Border_Type", int(Border_Triangle)},
            {"PDF_Orientation", 2},
            {"PDF_Resolution", 4},
            {"PDF_Legend", 1},
            {"PDF_Page_Titles", true},
            {"PDF_Photo_Details", true},
            {"PDF_Pictures", 1},
            {"PDF_Items", 2},
            {"Label_Visible", true},
            {"Settings_Visible", true},
            {"Page_Visible", false},
            {"Label_Floating", false},
            {"Settings_Floating", true},
            {"Page_Floating", false},
            {"Label_Position", QPoint(0, 73)},
            {"Settings_Position", QPoint(300, 310)},
            {"Page_Position", QPoint(457, 73)},
            {"Recent_Files", QStringList({QString::fromUtf8("/d/a, b & ü.plotsheet"), "/d/one.plotsheet"})},
            {"Autosave_Minutes", 15},
            {"Picture_Memory_MB", 3000},
            {"PDF_Import_DPI", 300}};
}

// The example values as the window has always stored them at its close and
// with its list of recent files.
const QByteArray example_file = "[General]\n"
                                "Autosave_Minutes=15\n"
                                "Border_Type=4\n"
                                "Item_Display_Format=\"No. %1; \\\"a\\\", b\"\n"
                                "Item_Label=1\n"
                                "Label_Color=#010203\n"
                                "Label_Floating=false\n"
                                "Label_Position=@Point(0 73)\n"
                                "Label_Size=48\n"
                                "Label_Visible=true\n"
                                "Mainwindow_Position=@Point(120 90)\n"
                                "Mainwindow_Size=@Size(792 480)\n"
                                "PDF_Import_DPI=300\n"
                                "PDF_Items=2\n"
                                "PDF_Legend=1\n"
                                "PDF_Orientation=2\n"
                                "PDF_Page_Titles=true\n"
                                "PDF_Photo_Details=true\n"
                                "PDF_Pictures=1\n"
                                "PDF_Resolution=4\n"
                                "Page_Floating=false\n"
                                "Page_Position=@Point(457 73)\n"
                                "Page_Visible=false\n"
                                "Picture_Memory_MB=3000\n"
                                "Recent_Files=\"/d/a, b & \\xfc.plotsheet\", /d/one.plotsheet\n"
                                "Settings_Floating=true\n"
                                "Settings_Position=@Point(300 310)\n"
                                "Settings_Visible=true\n"
                                "Track_Selected_Label=false\n"
                                "Working_Path=\"/plans/\\xdc\\x62\\x65rsicht, 2 = zwei\"\n";

// Key by key, so that a failure names the key and the value it read.
void Compare_Values(const QVariantMap& values, const QVariantMap& expected)
{
    // The key lists come first, so a key found on one side only fails here and not as a puzzling
    // empty value in the loop.
    QCOMPARE(values.keys(), expected.keys());
    for (const QString& key : expected.keys()) {
        QString read;
        // The temporary QDebug is gone at the end of this statement, so its text is complete in
        // the string before the check uses it. The text also names the type, which tells a number
        // from the same digits stored as text.
        QDebug(&read) << values.value(key);
        // QVERIFY2 returns from this helper on the first difference, so one run names one key at
        // most.
        QVERIFY2(values.value(key) == expected.value(key), qPrintable(key + QStringLiteral(" reads ") + read));
    }
}

} // namespace

// Each test prepares the settings file or leaves it out, then makes a TSettings and asks its
// getters, or reads the file back. The object has to be made after the file is written, as it
// takes its values from there.
class TSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void Test_First_Start_Makes_The_Folder_And_Reads_The_Defaults();
    void Test_Stored_Text_Is_Read_As_A_Usable_Value_data();
    void Test_Stored_Text_Is_Read_As_A_Usable_Value();
    void Test_File_Is_Read_Value_For_Value();
    void Test_Item_Size_Follows_Picture_Unless_An_Older_File_Says_Nothing_data();
    void Test_Item_Size_Follows_Picture_Unless_An_Older_File_Says_Nothing();
    void Test_Values_Are_Written_Byte_For_Byte_As_The_File_Has_Always_Held_Them();

private:
    // QSettings keeps a file it has read in a cache and takes a file that was
    // rewritten within the same millisecond at the same size for the one it
    // knows; every test function and row has a home folder of its own.
    std::unique_ptr<TTestHome> d_home;
};

// Runs before each test function and each data row, so none sees a settings file that another one
// wrote.
void TSettingsTest::init()
{
    d_home = std::make_unique<TTestHome>();
}

void TSettingsTest::Test_First_Start_Makes_The_Folder_And_Reads_The_Defaults()
{
    // Making the object is enough to create the folder; no setter is called in this test.
    const TSettings settings;
    QVERIFY(QFileInfo(QDir::home().filePath(QStringLiteral(".plotboard"))).isDir());
    // These defaults return as the expected fallbacks in the table of stored texts: marker size
    // 32, the ellipse, the colour #f79741, 2 minutes, 150 dpi.
    const QVariantMap expected = {{"Mainwindow_Position", QPoint(30, 30)},
                                  {"Mainwindow_Size", QSize(800, 600)},
                                  {"Working_Path", QDir::home().absolutePath()},
                                  {"Track_Selected_Label", true},
                                  {"Label_Size", 32},
                                  {"Item_Display_Format", QStringLiteral("Item[%1]")},
                                  {"Label_Color", QColor(QStringLiteral("#f79741"))},
                                  {"Item_Label", 1},
                                  {"Border_Type", int(Border_Ellipse)},
                                  {"PDF_Orientation", 0},
                                  {"PDF_Resolution", 2},
                                  {"PDF_Legend", 0},
                                  {"PDF_Page_Titles", false},
                                  {"PDF_Photo_Details", false},
                                  {"PDF_Pictures", 0},
                                  {"PDF_Items", 0},
                                  {"Label_Visible", true},
                                  {"Settings_Visible", true},
                                  {"Page_Visible", true},
                                  {"Label_Floating", false},
                                  {"Settings_Floating", false},
                                  {"Page_Floating", false},
                                  {"Label_Position", QPoint(0, 0)},
                                  {"Settings_Position", QPoint(0, 0)},
                                  {"Page_Position", QPoint(0, 0)},
                                  {"Recent_Files", QStringList()},
                                  {"Autosave_Minutes", 2},
                                  {"Picture_Memory_MB", Default_Picture_Memory_Mb()},
                                  {"PDF_Import_DPI", 150}};
    Compare_Values(Values(settings), expected);
    // Reading the defaults must not store them. A file that exists but lacks a key is taken for an
    // older one, which changes how Item_Size_Follows_Picture is read.
    QVERIFY(!QFile::exists(Settings_Path()));
}

// Each row stores one key and names the value its getter must give. The stored text goes into the
// file as it stands, so it follows the rules of QSettings: "@Point(1 2)" is read as a point, and
// commas outside quotes make a list.
void TSettingsTest::Test_Stored_Text_Is_Read_As_A_Usable_Value_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("expected");
    // Gives each column its type in one place: a literal streamed directly into the row would not
    // match the QString, QByteArray or QVariant column.
    const auto row = [](const char* name, const QString& key, const QByteArray& stored, const QVariant& expected) {
        QTest::newRow(name) << key << stored << expected;
    };

    // The window keeps the rectangle on the screen; coordinates are bounded
    // before, and what is no point or size reads as Qt's empty one.
    row("window position", "Mainwindow_Position", "@Point(-20 40)", QPoint(-20, 40));
    // The bound is 1048576 to either side, so the smallest and the largest int end there, and sums
    // of such coordinates still fit an int.
    row("window position far off", "Mainwindow_Position", "@Point(-2147483648 2147483647)", QPoint(-1048576, 1048576));
    // A text that is no point gives (0, 0) and not the first start's (30, 30): the default stands
    // in for a missing key, not for a damaged one.
    row("window position a word", "Mainwindow_Position", "left", QPoint(0, 0));
    row("window position a size", "Mainwindow_Position", "@Size(10 10)", QPoint(0, 0));
    row("window size huge", "Mainwindow_Size", "@Size(2147483647 2147483647)", QSize(1048576, 1048576));
    // Only the amount is bounded, not the sign, so a small negative size comes through as stored.
    row("window size negative", "Mainwindow_Size", "@Size(-5 -5)", QSize(-5, -5));
    // Qt's empty size is (-1, -1), not (0, 0) and not the default of 800 by 600.
    row("window size a word", "Mainwindow_Size", "big", QSize());
    // Each coordinate is bounded by itself: x is cut to -1048576 while y keeps its 50.
    row("dock position far off", "Page_Position", "@Point(-99999999 50)", QPoint(-1048576, 50));
    row("dock position of letters", "Settings_Position", "@Point(a b)", QPoint(0, 0));

    row("working path", "Working_Path", "/plans", QStringLiteral("/plans"));
    // An empty expectation stands for the row's own home folder.
    row("working path empty", "Working_Path", "", QString());
    // The commas turn the value into a list of three, which QVariant cannot give as one text, so
    // it counts as an empty path and the home folder takes its place.
    row("working path a list", "Working_Path", "a, b, c", QString());

    // The marker sizes the settings panel offers, 16 to 128.
    row("label size", "Label_Size", "64", 64);
    row("label size smallest", "Label_Size", "16", 16);
    // A number out of the range moves to the nearer end, 200 to 128 and -3 to 16, unlike the
    // minutes and megabytes further down, which fall back to their default.
    row("label size above the range", "Label_Size", "200", 128);
    row("label size below the range", "Label_Size", "-3", 16);
    row("label size huge", "Label_Size", "100000", 128);
    // What is no number gives the default 32; taken as 0 it would have ended at the smallest size,
    // 16.
    row("label size no number", "Label_Size", "large", 32);
    row("label size a point", "Label_Size", "@Point(1 2)", 32);

    // As stored: the settings panel cleans it.
    row("format", "Item_Display_Format", "No. %1", QStringLiteral("No. %1"));
    row("format of percent signs", "Item_Display_Format", "%%%%", QStringLiteral("%%%%"));
    // The list has no single text, so the format becomes empty, not the default "Item[%1]".
    row("format a list", "Item_Display_Format", "one, two", QString());

    row("colour", "Label_Color", "#102030", QColor(0x10, 0x20, 0x30));
    row("colour by name", "Label_Color", "red", QColor(Qt::red));
    // Qt reads no colour with five hexadecimal digits, so this is as invalid as an unknown name
    // and gives the default colour.
    row("colour of five digits", "Label_Color", "#12345", QColor(0xf7, 0x97, 0x41));
    row("colour no name", "Label_Color", "no colour", QColor(0xf7, 0x97, 0x41));
    row("colour a rectangle", "Label_Color", "@Rect(1 2 3 4)", QColor(0xf7, 0x97, 0x41));

    row("border", "Border_Type", "8", int(Border_Diamond));
    row("border a word", "Border_Type", "round", int(Border_Ellipse));
    row("border a list", "Border_Type", "1, 2", int(Border_Ellipse));
    row("border none", "Border_Type", "0", int(Border_None));
    // The border codes have gaps: 4 and 8 are borders, 3 is none, so a range check would not be
    // enough here.
    row("border no outline", "Border_Type", "3", int(Border_Ellipse));
    row("border negative", "Border_Type", "-8", int(Border_Ellipse));

    // Orientation codes other than portrait and automatic have always meant
    // landscape, resolution codes without a resolution 96 DPI; a text that
    // is no number means the default.
    row("orientation portrait", "PDF_Orientation", "0", 0);
    row("orientation landscape", "PDF_Orientation", "1", 1);
    row("orientation automatic", "PDF_Orientation", "2", 2);
    row("orientation beyond", "PDF_Orientation", "5", 1);
    row("orientation negative", "PDF_Orientation", "-1", 1);
    row("orientation a word", "PDF_Orientation", "sideways", 0);
    row("orientation a size", "PDF_Orientation", "@Size(1 1)", 0);
    row("resolution 96 DPI", "PDF_Resolution", "1", 1);
    row("resolution 372 DPI", "PDF_Resolution", "4", 4);
    row("resolution code 0", "PDF_Resolution", "0", 1);
    row("resolution beyond", "PDF_Resolution", "7", 1);
    row("resolution negative", "PDF_Resolution", "-2", 1);
    // Too large for an int, but still a number: it counts as a code without a resolution and gives
    // 1, while the word in the next row gives the default 2.
    row("resolution beyond an int", "PDF_Resolution", "99999999999", 1);
    row("resolution a word", "PDF_Resolution", "sharp", 2);

    // Of two choices, every code but the second one's means the first. The
    // label kind's first choice is the number with a caption.
    row("label kind caption", "Item_Label", "1", 1);
    row("label kind number or text", "Item_Label", "0", 0);
    // The first choice has the code 1 here, so a negative code gives 1, where the legend below
    // gives 0.
    row("label kind negative", "Item_Label", "-7", 1);
    row("label kind a word", "Item_Label", "caption", 1);
    row("legend below", "PDF_Legend", "1", 1);
    row("legend beyond", "PDF_Legend", "5", 0);
    row("legend negative", "PDF_Legend", "-1", 0);
    // The pictures and the items have three choices each, 0 to 2; any other code, and any text
    // that is no number, gives 0.
    row("pictures compact", "PDF_Pictures", "1", 1);
    row("pictures original", "PDF_Pictures", "2", 2);
    row("pictures beyond", "PDF_Pictures", "3", 0);
    row("pictures a size", "PDF_Pictures", "@Size(1 1)", 0);
    row("items as filtered", "PDF_Items", "1", 1);
    row("items summary page", "PDF_Items", "2", 2);
    row("items beyond", "PDF_Items", "3", 0);
    row("items a word", "PDF_Items", "open", 0);

    // The page titles and photo details switches take true, false, 1 and 0
    // alone.
    row("titles true", "PDF_Page_Titles", "true", true);
    row("titles 1", "PDF_Page_Titles", "1", true);
    // Upper and lower case make no difference to the word.
    row("titles upper case", "PDF_Page_Titles", "TRUE", true);
    row("titles 0", "PDF_Page_Titles", "0", false);
    row("titles a word", "PDF_Page_Titles", "perhaps", false);
    row("titles a point", "PDF_Page_Titles", "@Point(1 2)", false);
    row("photo details true", "PDF_Photo_Details", "true", true);
    row("photo details a word", "PDF_Photo_Details", "perhaps", false);

    // The other switches read a text as QVariant does: only an empty text,
    // 0 and false are false.
    row("tracking off", "Track_Selected_Label", "false", false);
    // The same word that leaves the page titles off switches tracking on.
    row("tracking a word", "Track_Selected_Label", "perhaps", true);
    row("dock hidden", "Label_Visible", "false", false);
    row("dock shown by a word", "Label_Visible", "maybe", true);
    row("dock shown by a number", "Settings_Visible", "7", true);
    // A key stored with an empty text is not a missing key: it hides the dock, although a first
    // start shows it.
    row("dock hidden by nothing", "Page_Visible", "", false);
    row("dock floating 1", "Settings_Floating", "1", true);
    row("dock floating yes", "Label_Floating", "yes", true);

    // The minutes between recovery copies, 0 to 120; 0 writes none, and a
    // value out of the range is damage that must not turn them off.
    row("autosave", "Autosave_Minutes", "10", 10);
    row("autosave off", "Autosave_Minutes", "0", 0);
    row("autosave longest", "Autosave_Minutes", "120", 120);
    // One minute too many gives the default 2, not the nearest allowed value of 120.
    row("autosave above the range", "Autosave_Minutes", "121", 2);
    row("autosave negative", "Autosave_Minutes", "-1", 2);
    row("autosave a word", "Autosave_Minutes", "often", 2);

    // The megabytes of decoded pictures, 64 MB to 1 TiB; a value out of the
    // range is damage, read as a quarter of the physical memory.
    row("picture memory", "Picture_Memory_MB", "2048", 2048);
    row("picture memory least", "Picture_Memory_MB", "64", 64);
    row("picture memory most", "Picture_Memory_MB", "1048576", 1048576);
    row("picture memory below the range", "Picture_Memory_MB", "63", Default_Picture_Memory_Mb());
    row("picture memory above the range", "Picture_Memory_MB", "1048577", Default_Picture_Memory_Mb());
    row("picture memory negative", "Picture_Memory_MB", "-512", Default_Picture_Memory_Mb());
    row("picture memory a word", "Picture_Memory_MB", "plenty", Default_Picture_Memory_Mb());

    // The resolution of imported PDF pages, 72 to 600 dpi; a value out of
    // the range reads as 150 dpi.
    row("pdf import dpi", "PDF_Import_DPI", "300", 300);
    row("pdf import dpi least", "PDF_Import_DPI", "72", 72);
    row("pdf import dpi most", "PDF_Import_DPI", "600", 600);
    row("pdf import dpi below the range", "PDF_Import_DPI", "71", 150);
    row("pdf import dpi above the range", "PDF_Import_DPI", "601", 150);
    row("pdf import dpi a word", "PDF_Import_DPI", "fine", 150);

    // As stored: the list behind File > Open Recent drops empty names and
    // repeats.
    row("recent files", "Recent_Files", "/d/1.plotsheet, /d/2.plotsheet",
        QStringList({"/d/1.plotsheet", "/d/2.plotsheet"}));
    // Without a comma QSettings gives a single text and no list; it must still arrive as a list of
    // one name.
    row("recent files one", "Recent_Files", "/d/1.plotsheet", QStringList({"/d/1.plotsheet"}));
}

void TSettingsTest::Test_Stored_Text_Is_Read_As_A_Usable_Value()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, expected);
    // The table is built before init() has made this row's home folder, so the row cannot hold the
    // path; it is filled in here, when the folder is known.
    if (key == QLatin1String("Working_Path") && expected.toString().isEmpty())
        expected = QDir::home().absolutePath();
    // The file holds this one key, so a wrong answer cannot come from another stored value.
    Write_Settings_Text("[General]\n" + key.toLatin1() + "=" + stored + "\n");
    const TSettings settings;
    const QVariantMap values = Values(settings);
    // Guards against a misspelt key in the table: value() would give an empty QVariant for it, and
    // the comparison would blame the reading.
    QVERIFY(values.contains(key));
    QCOMPARE(values.value(key), expected);
}

void TSettingsTest::Test_Item_Size_Follows_Picture_Unless_An_Older_File_Says_Nothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("follows");
    QTest::newRow("no file yet") << QByteArray() << true;
    // The file has a setting but not this one, so it comes from before the switch existed and the
    // size stays as it was, off. With no file at all the switch starts on.
    QTest::newRow("an older file") << QByteArray("[General]\nLabel_Size=40\n") << false;
    QTest::newRow("stored off") << QByteArray("[General]\nItem_Size_Follows_Picture=false\n") << false;
    QTest::newRow("stored on in an older file")
        << QByteArray("[General]\nLabel_Size=40\nItem_Size_Follows_Picture=true\n") << true;
}

void TSettingsTest::Test_Item_Size_Follows_Picture_Unless_An_Older_File_Says_Nothing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, follows);
    // The first row must leave the file out altogether; writing an empty one would test a
    // different case.
    if (!text.isEmpty())
        Write_Settings_Text(text);
    {
        // The object lives in a block of its own because nothing calls Sync() here: the file is
        // read only after the object is gone and its change has been written.
        TSettings settings;
        QCOMPARE(settings.Get_Item_Size_Follows_Picture(), follows);
        // Stores the opposite of what was read, so the text found afterwards can only come from
        // this call, even in the rows whose file already held the key.
        settings.Set_Item_Size_Follows_Picture(!follows);
    }
    QVERIFY(Settings_Text().contains(QByteArray("Item_Size_Follows_Picture=") + (follows ? "false" : "true")));
}

void TSettingsTest::Test_File_Is_Read_Value_For_Value()
{
    // Covers the reading alone, from a fixed text. The writing has its own test, so an error made
    // alike in both directions cannot cancel itself out.
    Write_Settings_Text(example_file);
    const TSettings settings;
    Compare_Values(Values(settings), Example_Values());
}

// Writes all the example values and compares the file as bytes, so a changed key name, number
// format or way of quoting shows at once. Item_Size_Follows_Picture is not set here and must not
// turn up in the file.
void TSettingsTest::Test_Values_Are_Written_Byte_For_Byte_As_The_File_Has_Always_Held_Them()
{
    {
        TSettings settings;
        Set_Values(settings, Example_Values());
        settings.Sync();
        // QSettings sorts the keys, so the order of the setter calls leaves no trace. In the path,
        // Ü becomes \xdc, and the letters b and e after it are written as \x62\x65, since they are
        // hexadecimal digits and would otherwise be read as part of that escape; the r that
        // follows needs none.
        QCOMPARE(Settings_Text(), example_file);
    }
    // Compared again after the object is gone: its end must neither add a key nor change one.
    QCOMPARE(Settings_Text(), example_file);
    // A new object reads the written file back, quotes, commas and umlauts included.
    Compare_Values(Values(TSettings()), Example_Values());
}

// Runs without a GUI application and so without a display; QColor, QPoint and QSize are plain
// values that need neither.
QTEST_GUILESS_MAIN(TSettingsTest)

#include "tst_settings.moc"
