#include <memory>

#include <QColor>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include "labelwidget.h"
#include "pagewidget.h"
#include "plotboard.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Close_Writes_All_Keys_Before_The_Question();
    void Test_Close_Without_Changes_Asks_Nothing();
    void Test_Close_Answered_No_Closes_Without_Saving();
    void Test_Close_Answered_Yes_Saves_And_Closes();
    void Test_Close_Answered_Yes_On_An_Unnamed_Document_Asks_For_A_Name();
    void Test_Close_Answered_Yes_With_The_Save_Dialog_Cancelled_Keeps_The_Window_Open();
    void Test_Close_Answered_Yes_With_A_Failed_Write_Keeps_The_Window_Open();

private:
    QString Settings_File_Name() const;
    void Add_Page();
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    d_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(d_window.get()));
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

QString TPlotboardTest::Settings_File_Name() const
{
    return QDir::home().filePath(QStringLiteral(".plotboard/Settings.ini"));
}

void TPlotboardTest::Add_Page()
{
    const int page_id = d_window->d_data.Add_Page(QImage());
    d_window->d_page_widget->Add_Page_Entry(page_id);
    d_window->d_session->Mark_Modified();
}

void TPlotboardTest::Test_Close_Writes_All_Keys_Before_The_Question()
{
    TPlotboard& window = *d_window;
    window.move(120, 90);
    window.resize(640, 480);
    window.d_working_dir.setPath(d_folder->path());
    window.d_settings_widget->Set_Track_Item(false);
    window.d_session->Set_Label_Size(48);
    window.d_settings_widget->Set_Item_Display_Format(QStringLiteral("No. %1"));
    window.d_document.Set_Label_Color(QColor(QStringLiteral("#123456")));
    window.d_settings_widget->Set_Pdf_Orientation(TPdfOrientation(1));
    window.d_settings_widget->Set_Pdf_Resolution(TPdfResolution(4));
    window.d_settings_widget->Set_Item_Label(TItemLabel(1));
    window.d_label_widget->Set_Border_Type(Border_Diamond);
    window.d_page_dock->setVisible(false);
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
    QVERIFY(!window.close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(seen.text.contains(QStringLiteral(">Data Not Saved<")));
    QVERIFY(seen.informative_text.contains(QStringLiteral(">Do you want to save the Plotboard data?<")));
    QCOMPARE(seen.detailed_text, QString());
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(seen.default_button, QMessageBox::Yes);
    QVERIFY(window.isVisible());
    QCOMPARE(window.d_session->Is_Modified(), true);

    QVERIFY(QFile::exists(copy_name));
    QSettings settings(copy_name, QSettings::IniFormat);
    QCOMPARE(settings.childKeys().size(), 23);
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
    QCOMPARE(settings.value("Label_Visible").toBool(), true);
    QCOMPARE(settings.value("Settings_Visible").toBool(), true);
    QCOMPARE(settings.value("Page_Visible").toBool(), false);
    QCOMPARE(settings.value("Label_Floating").toBool(), false);
    QCOMPARE(settings.value("Settings_Floating").toBool(), true);
    QCOMPARE(settings.value("Page_Floating").toBool(), false);
    QCOMPARE(settings.value("Label_Position").toPoint(), window.d_label_dock->pos());
    QCOMPARE(settings.value("Settings_Position").toPoint(), window.d_settings_dock->pos());
    QCOMPARE(settings.value("Page_Position").toPoint(), window.d_page_dock->pos());
}

void TPlotboardTest::Test_Close_Without_Changes_Asks_Nothing()
{
    QFile::remove(Settings_File_Name());
    TModalScript script;
    QVERIFY(d_window->close());
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(QFile::exists(Settings_File_Name()));
}

void TPlotboardTest::Test_Close_Answered_No_Closes_Without_Saving()
{
    Add_Page();
    const QString file_name = d_folder->filePath(QStringLiteral("named.plotsheet"));
    d_window->d_session->Set_File_Name(file_name);

    TModalScript script;
    script.Answer_Box(QMessageBox::No);
    QVERIFY(d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(!QFile::exists(file_name));
}

void TPlotboardTest::Test_Close_Answered_Yes_Saves_And_Closes()
{
    Add_Page();
    const QString file_name = d_folder->filePath(QStringLiteral("named.plotsheet"));
    d_window->d_session->Set_File_Name(file_name);

    TModalScript script;
    script.Answer_Box(QMessageBox::Yes);
    QVERIFY(d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->Is_Modified(), false);
    TPlotboard reader;
    QVERIFY(reader.Read_Document(file_name));
    QCOMPARE(reader.d_data.Get_Page_Count(), 1);
}

void TPlotboardTest::Test_Close_Answered_Yes_On_An_Unnamed_Document_Asks_For_A_Name()
{
    Add_Page();
    const QString file_name = d_folder->filePath(QStringLiteral("chosen.plotsheet"));

    TModalScript script;
    script.Answer_Box(QMessageBox::Yes);
    script.Choose_File(file_name);
    QVERIFY(d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->File_Name(), file_name);
    QVERIFY(QFile::exists(file_name));
}

void TPlotboardTest::Test_Close_Answered_Yes_With_The_Save_Dialog_Cancelled_Keeps_The_Window_Open()
{
    Add_Page();

    TModalScript script;
    script.Answer_Box(QMessageBox::Yes);
    script.Cancel_File_Dialog();
    QVERIFY(!d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(d_window->isVisible());
    QCOMPARE(d_window->d_session->Is_Modified(), true);
    QCOMPARE(d_window->d_data.Get_Page_Count(), 1);
}

void TPlotboardTest::Test_Close_Answered_Yes_With_A_Failed_Write_Keeps_The_Window_Open()
{
    Add_Page();
    d_window->d_session->Set_File_Name(d_folder->filePath(QStringLiteral("missing_folder/named.plotsheet")));

    TModalScript script;
    TBoxSeen seen;
    script.Answer_Box(QMessageBox::Yes);
    script.Answer_Box(QMessageBox::Ok, &seen);
    QVERIFY(!d_window->close());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(seen.detailed_text, QStringLiteral("Cannot open file for writing"));
    QVERIFY(d_window->isVisible());
    QCOMPARE(d_window->d_session->Is_Modified(), true);
}

// Made before main, and so before the application object.
const TTestHome test_home;

QTEST_MAIN(TPlotboardTest)
#include "tst_close.moc"
