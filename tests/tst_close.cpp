/*
 * Drives a real main window through the commands that close its document and checks the question
 * about unsaved changes, the files written and the state left behind. The fixture gives every test
 * a window and a folder, and init() shows the window before the test body runs. A modal dialog
 * holds up the call that opens it, so a test queues its answers in a TModalScript first, then
 * triggers the command, and reads what the boxes showed afterwards. Remaining_Steps() and
 * Unexpected_Dialogs() then tell whether the dialogs that came up were those the script was told
 * of.
 */
#include <memory>

#include <QAction>
#include <QColor>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include "documentcommands.h"
#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// d_window and d_folder come from the private fixture base. Qt Test runs the private slots as
// tests, calling init() and cleanup() around every data row, so the rows of one test do not share
// a window.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Close_Writes_All_Keys_Before_The_Question();
    void Test_Close_Without_Changes_Asks_Nothing();
    void Test_Closing_The_Document_Asks_The_Same_Question_data();
    void Test_Closing_The_Document_Asks_The_Same_Question();
    void Test_Saving_An_Unnamed_Document_Before_Closing_Asks_For_A_Name();
    void Test_A_Cancelled_Save_Dialog_Keeps_The_Window_Open();
    void Test_New_Numbers_From_One_And_Keeps_The_Marker_Settings();

private:
    QString Settings_File_Name() const;
    void Add_Page();
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    d_window->show();
    // show() only asks the window system for the window. The tests compare positions and
    // visibility, so they wait until it is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(d_window.get()));
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// A document that ended at 627 does not make the next one start at 628.
void TPlotboardTest::Test_New_Numbers_From_One_And_Keeps_The_Marker_Settings()
{
    d_window->d_session->Set_Next_Value(628);
    d_window->d_session->Set_Label_Size(48);
    // No script is set up here, so the test counts on New asking nothing after the two setters
    // above.
    d_window->d_action_new->trigger();

    QCOMPARE(d_window->d_document.Get_Next_Value(), 1);
    QCOMPARE(d_window->d_document.Get_Label_Size(), 48);
}

QString TPlotboardTest::Settings_File_Name() const
{
    // One test deletes this file and closing a window writes it again, so the home directory in
    // force here must be one the tests may change.
    return QDir::home().filePath(QStringLiteral(".plotboard/Settings.ini"));
}

void TPlotboardTest::Add_Page()
{
    // The data, the page list and the session are told of the page separately, joined only by the
    // id. Marking the session modified is what makes a later close ask its question. A null image
    // will do, as no test here looks at the picture.
    const int page_id = d_window->d_data.Add_Page(QImage());
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_session->Mark_Modified();
}

void TPlotboardTest::Test_Close_Writes_All_Keys_Before_The_Question()
{
    TPlotboard& window = *d_window;
    window.move(120, 90);
    window.resize(640, 480);
    // The values are set on the settings, the session, the document and several widgets, so the
    // file compared below has to gather them from all of these.
    window.d_settings.Set_Working_Path(d_folder->path());
    window.d_settings_widget->Set_Track_Item(false);
    window.d_session->Set_Label_Size(48);
    window.d_settings_widget->Set_Item_Display_Format(QStringLiteral("No. %1"));
    window.d_document.Set_Label_Color(QColor(QStringLiteral("#123456")));
    window.d_settings_widget->Set_Pdf_Orientation(TPdfOrientation(1));
    window.d_settings_widget->Set_Pdf_Resolution(TPdfResolution(4));
    window.d_settings_widget->Set_Item_Label(TItemLabel(1));
    window.d_label_widget->Set_Border_Type(Border_Diamond);
    window.d_page_dock->setVisible(false);
    // A docked widget is placed by the main window's layout, so it has to float before move() can
    // give it a position of its own.
    window.d_settings_dock->setFloating(true);
    window.d_settings_dock->move(300, 310);
    window.d_session->Mark_Modified();

    // The settings file is copied while the question is open: what is on
    // disk then is what a program ended at the question would have kept.
    const QString copy_name = d_folder->filePath(QStringLiteral("at_question.ini"));
    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Cancel, &seen,
                      [this, copy_name]() { QFile::copy(Settings_File_Name(), copy_name); });
    // close() returns once the box is answered. Cancel refuses the close, which QWidget::close()
    // reports as false.
    QVERIFY(!window.close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The angle brackets match the markup around the sentence, so nothing else may stand in the
    // same element.
    QVERIFY(seen.text.contains(QStringLiteral(">Save changes to \"Untitled\" before closing?<")));
    QCOMPARE(seen.detailed_text, QString());
    QCOMPARE(seen.icon, QMessageBox::Question);
    QVERIFY(window.isVisible());
    QCOMPARE(window.d_session->Is_Modified(), true);

    QVERIFY(QFile::exists(copy_name));
    QSettings settings(copy_name, QSettings::IniFormat);
    // childKeys() lists the keys outside any group. Only 20 of the 32 are compared below, so the
    // count guards the rest: adding or dropping a key at this level means changing this number.
    QCOMPARE(settings.childKeys().size(), 32);
    // Compared with the window's own values and not with 120, 90 and 640, 480, because a window
    // system may place or size the window differently.
    QCOMPARE(settings.value("Mainwindow_Position").toPoint(), window.pos());
    QCOMPARE(settings.value("Mainwindow_Size").toSize(), window.size());
    QCOMPARE(settings.value("Working_Path").toString(), QDir(d_folder->path()).absolutePath());
    QCOMPARE(settings.value("Track_Selected_Label").toBool(), false);
    QCOMPARE(settings.value("Label_Size").toInt(), 48);
    QCOMPARE(settings.value("Item_Display_Format").toString(), QStringLiteral("No. %1"));
    QCOMPARE(settings.value("Label_Color").toString(), QStringLiteral("#123456"));
    QCOMPARE(settings.value("PDF_Orientation").toInt(), 1);
    QCOMPARE(settings.value("PDF_Resolution").toInt(), 4);
    QCOMPARE(settings.value("Item_Label").toInt(), 1);
    QCOMPARE(settings.value("Border_Type").toInt(), int(Border_Diamond));
    // Only the page dock was hidden and only the settings dock was floated, so in each group of
    // three flags one differs from the other two.
    QCOMPARE(settings.value("Label_Visible").toBool(), true);
    QCOMPARE(settings.value("Settings_Visible").toBool(), true);
    QCOMPARE(settings.value("Page_Visible").toBool(), false);
    QCOMPARE(settings.value("Label_Floating").toBool(), false);
    QCOMPARE(settings.value("Settings_Floating").toBool(), true);
    QCOMPARE(settings.value("Page_Floating").toBool(), false);
    // The cancelled close left the window open, so the docks still stand where they stood when the
    // file was copied.
    QCOMPARE(settings.value("Label_Position").toPoint(), window.d_label_dock->pos());
    QCOMPARE(settings.value("Settings_Position").toPoint(), window.d_settings_dock->pos());
    QCOMPARE(settings.value("Page_Position").toPoint(), window.d_page_dock->pos());
}

void TPlotboardTest::Test_Close_Without_Changes_Asks_Nothing()
{
    // Removed after the window was made, so a file found at the end can only come from this close.
    QFile::remove(Settings_File_Name());
    TModalScript script;
    QVERIFY(d_window->close());
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(QFile::exists(Settings_File_Name()));
}

void TPlotboardTest::Test_Closing_The_Document_Asks_The_Same_Question_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("save_fails");
    QTest::addColumn<bool>("goes_on");
    QTest::addColumn<bool>("saved");

    // Five commands with four answers each give 20 rows. A save that fails has to end like Cancel:
    // the command does not go on and nothing is saved.
    for (const QString command : {"New", "Open", "Recent", "Close", "Quit"}) {
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + ", save") << command << int(QMessageBox::Save) << false << true << true;
        QTest::newRow(name + ", discard") << command << int(QMessageBox::Discard) << false << true << false;
        QTest::newRow(name + ", cancel") << command << int(QMessageBox::Cancel) << false << false << false;
        QTest::newRow(name + ", save that fails") << command << int(QMessageBox::Save) << true << false << false;
    }
}

// New, Open, a recent file, closing the window and Quit all close the
// document: with unsaved changes each asks whether to save them first, and
// goes on only when they are saved or let go.
void TPlotboardTest::Test_Closing_The_Document_Asks_The_Same_Question()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, save_fails);
    QFETCH(bool, goes_on);
    QFETCH(bool, saved);
    const QString other = d_folder->filePath(QStringLiteral("other.plotsheet"));
    {
        // A second window saves its empty document, which gives Open and Recent a real file to
        // load. The block ends that window before the test goes on.
        TPlotboard writer;
        QVERIFY(writer.d_document_commands->Save_To(other).Is_Done());
    }
    Add_Page();
    // The folder "missing" is never created, so a save to a file in it fails. Since the session
    // has a name in every row, Save does not need to ask for one.
    const QString file_name =
        d_folder->filePath(save_fails ? QStringLiteral("missing/named.plotsheet") : QStringLiteral("named.plotsheet"));
    d_window->d_session->Set_File_Name(file_name);

    TModalScript script;
    TBoxSeen question;
    TBoxSeen failure;
    script.Answer_Box(QMessageBox::StandardButton(answer), &question);
    if (save_fails)
        script.Answer_Box(QMessageBox::Ok, &failure);
    // Open reaches its file dialog only when the question lets it go on. After Cancel or a failed
    // save this step would be left over, and the check of Remaining_Steps() would fail.
    if (goes_on && command == "Open")
        script.Choose_File(other);
    bool closed = false;
    if (command == "New")
        d_window->d_action_new->trigger();
    else if (command == "Open")
        d_window->d_action_open->trigger();
    else if (command == "Recent")
        d_window->d_document_commands->Open_Recent(other);
    else if (command == "Close")
        closed = d_window->close();
    else
        d_window->d_action_quit->trigger();
    // The Quit action returns no result as close() does, so a hidden window stands for a closed
    // one.
    if (command == "Quit")
        closed = !d_window->isVisible();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(question.text.contains(QStringLiteral(">Save changes to \"named.plotsheet\" before closing?<")));
    QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(question.default_button, QMessageBox::Save);
    QCOMPARE(QFile::exists(file_name), saved);
    if (save_fails) {
        QVERIFY2(failure.informative_text.contains(QDir::toNativeSeparators(file_name)),
                 qPrintable(failure.informative_text));
        QVERIFY(failure.buttons & QMessageBox::Save);
    }
    const bool window_closes = command == "Close" || command == "Quit";
    if (window_closes)
        QCOMPARE(closed, goes_on);
    else if (goes_on)
        QCOMPARE(d_window->d_session->File_Name(), command == "New" ? QString() : other);
    else
        QCOMPARE(d_window->d_session->File_Name(), file_name);
    // A closed window keeps what it was not told to save.
    QCOMPARE(d_window->d_session->Is_Modified(), window_closes ? !saved : !goes_on);
}

void TPlotboardTest::Test_Saving_An_Unnamed_Document_Before_Closing_Asks_For_A_Name()
{
    Add_Page();
    const QString file_name = d_folder->filePath(QStringLiteral("chosen.plotsheet"));

    TModalScript script;
    TBoxSeen question;
    script.Answer_Box(QMessageBox::Save, &question);
    // Save on a document without a name leads on to the file dialog, so this close needs two
    // answers.
    script.Choose_File(file_name);
    QVERIFY(d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(question.text.contains(QStringLiteral(">Save changes to \"Untitled\" before closing?<")));
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QVERIFY(QFile::exists(file_name));
}

void TPlotboardTest::Test_A_Cancelled_Save_Dialog_Keeps_The_Window_Open()
{
    Add_Page();

    TModalScript script;
    script.Answer_Box(QMessageBox::Save);
    // Giving up the file dialog must not count as discarding: the close stops, and the page and
    // the modified mark stay.
    script.Cancel_File_Dialog();
    QVERIFY(!d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(d_window->isVisible());
    QCOMPARE(d_window->d_session->Is_Modified(), true);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
}

// Made before main, and so before the application object.
const TTestHome test_home;

QTEST_MAIN(TPlotboardTest)
#include "tst_close.moc"
