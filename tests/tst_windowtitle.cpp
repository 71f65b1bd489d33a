// The window title names the document's file, or "Untitled", and carries the
// modified mark while the document has unsaved changes.
#include <QAction>
#include <QImage>
#include <QtTest>

#include "pagewidget.h"
#include "plotboard.h"
#include "settingswidget.h"
#include "windowfixture.h"
#include "windowtest.h"

// The window and folder used below come from the private base.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Title_Follows_The_File_And_Its_Changes();

private:
    void Check_Title(const QString& title, bool modified);
};

// Qt Test calls this before each test function and skips the function if the QVERIFY fails.
void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    d_window->d_settings.Set_Working_Path(d_folder->path());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// windowTitle() returns the text with its "[*]" placeholder still in it, so the titles are
// compared in that form. The mark itself is read from the window and from the session, which must
// agree. A failed comparison leaves only this helper, and the calling test runs on.
void TPlotboardTest::Check_Title(const QString& title, bool modified)
{
    QCOMPARE(d_window->windowTitle(), title);
    QCOMPARE(d_window->isWindowModified(), modified);
    QCOMPARE(d_window->d_session->Is_Modified(), modified);
}

void TPlotboardTest::Test_Title_Follows_The_File_And_Its_Changes()
{
    Check_Title(QStringLiteral("Untitled[*] - Plotboard"), false);

    // Emitting the widget's signal runs whatever is connected to it without a simulated click.
    emit d_window->d_page_widget->Add_Page();
    Check_Title(QStringLiteral("Untitled[*] - Plotboard"), true);

    const QString file_name = d_folder->filePath(QStringLiteral("report.plotsheet"));
    TModalScript script;
    script.Choose_File(file_name);
    d_window->d_action_save_as->trigger();
    Check_Title(QStringLiteral("report.plotsheet[*] - Plotboard"), false);

    d_window->d_session->Set_Label_Size(40);
    Check_Title(QStringLiteral("report.plotsheet[*] - Plotboard"), true);
    d_window->d_action_save->trigger();
    Check_Title(QStringLiteral("report.plotsheet[*] - Plotboard"), false);

    // The document was saved just before, so New has no changes to ask about; a question would be
    // counted as an unexpected dialog at the end.
    d_window->d_action_new->trigger();
    Check_Title(QStringLiteral("Untitled[*] - Plotboard"), false);

    // The file choice has to be queued before Open is triggered.
    script.Choose_File(file_name);
    d_window->d_action_open->trigger();
    Check_Title(QStringLiteral("report.plotsheet[*] - Plotboard"), false);
    // Zero remaining steps shows that both queued file choices were used.
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_windowtitle.moc"
