// The names the save dialogs give: Save As and the PDF export add their
// suffix to a name typed without one, and the exports refuse the open
// document's own file.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include "pagewidget.h"
#include "plotboard.h"
#include "reportheaderdialog.h"
#include "windowfixture.h"
#include "windowtest.h"

// The tests run Save As and the PDF export through the window's own actions, with a TModalScript
// answering the dialogs, and judge the result by the files then found in the folder.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Chosen_Name_Becomes_The_File_Written_data();
    void Test_Chosen_Name_Becomes_The_File_Written();
    void Test_Export_Is_Not_Refused_While_The_Document_File_Is_Missing();
};

// Gives the document one page, known to the data and to the page list by the same id, so that the
// export has something to write. The export action is enabled by hand.
void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    d_window->d_page_widget->Add_Page_Entry(d_window->d_data.Add_Page(image));
    d_window->d_action_export_pdf->setEnabled(true);
    d_window->d_settings.Set_Working_Path(d_folder->path());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

// An empty written name marks the row in which the export must be refused. In "report.v2" the
// ending counts as a suffix, so nothing is added to it.
void TPlotboardTest::Test_Chosen_Name_Becomes_The_File_Written_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("save as, no suffix") << false << "report"
                                        << "report.plotsheet";
    QTest::newRow("save as, with suffix") << false << "report.plotsheet"
                                          << "report.plotsheet";
    QTest::newRow("save as, another suffix") << false << "report.v2"
                                             << "report.v2";
    QTest::newRow("pdf, no suffix") << true << "report"
                                    << "report.pdf";
    QTest::newRow("pdf, with suffix") << true << "report.pdf"
                                      << "report.pdf";
    QTest::newRow("pdf, the open document") << true << "open.plotsheet" << QString();
}

void TPlotboardTest::Test_Chosen_Name_Becomes_The_File_Written()
{
    QFETCH(bool, pdf);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QString document = d_folder->filePath(QStringLiteral("open.plotsheet"));
    // The file holds plain text, not a real document, and only its name is given to the session;
    // any write to it would show in the bytes read back below.
    QVERIFY(Write_File(document, "the open document"));
    d_window->d_session->Set_File_Name(document);

    TModalScript script;
    TBoxSeen refusal;
    TBoxSeen replace_question;
    // The script's steps follow the order in which the dialogs appear: the header dialog comes
    // first, and for the PDF export alone, then the file dialog.
    if (pdf)
        script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
    if (written.isEmpty()) {
        // The chosen file exists, so the file dialog first asks whether to replace it. Even after
        // a Yes there, the program must still refuse, in a box of its own.
        script.Choose_File_To_Replace(d_folder->filePath(typed), QMessageBox::Yes, &replace_question);
        script.Answer_Box(QMessageBox::Ok, &refusal);
    } else {
        script.Choose_File(d_folder->filePath(typed));
    }
    if (pdf)
        d_window->d_action_export_pdf->trigger();
    else
        d_window->d_action_save_as->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QFile kept(document);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the open document"));
    QStringList expected = {QStringLiteral("open.plotsheet")};
    if (written.isEmpty()) {
        QVERIFY(replace_question.shown);
        QVERIFY(refusal.text.contains(QStringLiteral(">Export Refused<")));
        QVERIFY(refusal.informative_text.contains(QStringLiteral("the export would overwrite it")));
        QCOMPARE(refusal.icon, QMessageBox::Warning);
    } else {
        expected << written;
    }
    expected.sort();
    // The whole folder is compared, so a file written under the typed name without its suffix, or
    // left over beside the right one, fails too.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files, QDir::Name), expected);
    // Save As makes the written file the session's own: typing "report" must leave the full path
    // of report.plotsheet as its name.
    if (!pdf)
        QCOMPARE(d_window->d_session->File_Name(), d_folder->filePath(written));
}

// The document's name may name no file, as after a Save As that failed; a
// new report then is no file of the document's, although neither exists yet.
void TPlotboardTest::Test_Export_Is_Not_Refused_While_The_Document_File_Is_Missing()
{
    // Neither this file nor report.pdf exists. QFileInfo::canonicalFilePath(), for one, is empty
    // for both, so a comparison by it alone would take them for the same file.
    d_window->d_session->Set_File_Name(d_folder->filePath(QStringLiteral("unsaved.plotsheet")));

    TModalScript script;
    script.Answer_Dialog<TReportHeaderDialog>([](TReportHeaderDialog* dialog) { dialog->accept(); });
    script.Choose_File(d_folder->filePath(QStringLiteral("report.pdf")));
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    // The report is the one file there: the export has not created the document's file either.
    QCOMPARE(QDir(d_folder->path()).entryList(QDir::Files), QStringList({QStringLiteral("report.pdf")}));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)

#include "tst_savenames.moc"
