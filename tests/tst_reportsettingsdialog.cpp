/*
 * Tests the report settings dialog first by itself, through its setters and getters, and then
 * through the main window, where accepting it must change the document. Each test function and
 * each data row gets a new window and folder from init(), so a test starts from a document without
 * header lines or undo steps. The window tests queue their answers in a TModalScript before they
 * trigger the action, since the dialog is filled in and closed while trigger() runs. What the
 * dialog left behind is then read from the document, its frame and its undo history.
 */
#include <memory>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "documentsession.h"
#include "reportheaderdialog.h"
#include "reportsettingsdialog.h"
#include "windowfixture.h"
#include "windowtest.h"

// The report settings dialog gives back the frame and lines it was given and
// takes a logo only from a PNG or JPEG file; File > Report Settings ... and
// the report header dialog's button make its accepted settings the
// document's as one undo step.
class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Dialog_Gives_Back_What_It_Was_Given_data();
    void Test_Dialog_Gives_Back_What_It_Was_Given();
    void Test_Logo_Is_Taken_From_Png_Or_Jpeg_Files_Alone_data();
    void Test_Logo_Is_Taken_From_Png_Or_Jpeg_Files_Alone();
    void Test_Accepted_Settings_Are_The_Documents_As_One_Step_data();
    void Test_Accepted_Settings_Are_The_Documents_As_One_Step();
    void Test_Header_Dialog_Leads_To_The_Settings();
};

namespace {

// Encodes the picture in memory: QImage writes into the open QBuffer, which fills the byte array.
// The same format gives the same bytes on each call, and the tests lean on this when they compare
// the frames of two separate Full_Frame() calls, logos included.
QByteArray Picture_Bytes(const char* format)
{
    QImage picture(QSize(60, 20), QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The other extreme to a default TReportFrame(). The two-line address also checks that a line
// break survives the way through the dialog.
TReportFrame Full_Frame()
{
    TReportFrame frame;
    frame.logo = Picture_Bytes("PNG");
    frame.footer = QStringLiteral("ACME Building Services");
    frame.page_numbers = false;
    // Filled by position, so the values must stay in the order in which the cover's fields are
    // declared. The leading true switches the cover on.
    frame.cover = {true,
                   QStringLiteral("Handover inspection"),
                   QStringLiteral("North wing"),
                   QStringLiteral("1 Main Street\nSpringfield"),
                   QStringLiteral("A. Smith"),
                   QStringLiteral("3 January 2027"),
                   QStringLiteral("To be done before the handover.")};
    return frame;
}

} // namespace

// QtTest runs this before each test function and each data row; when the check fails, the test
// itself is skipped, so no test runs without d_window and d_folder.
void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

void TPlotboardTest::Test_Dialog_Gives_Back_What_It_Was_Given_data()
{
    QTest::addColumn<bool>("full");

    QTest::newRow("a new document's frame") << false;
    QTest::newRow("every field set") << true;
}

// Sets the header lines and the frame by separate calls and reads all of it back without showing
// the dialog, so neither call may disturb what the other one set.
void TPlotboardTest::Test_Dialog_Gives_Back_What_It_Was_Given()
{
    QFETCH(bool, full);
    const TReportFrame frame = full ? Full_Frame() : TReportFrame();
    TReportSettingsDialog dialog(nullptr);
    dialog.Set_Header_Lines(QStringLiteral("Site survey"), QStringLiteral("North wing"));
    dialog.Set_Frame(frame);

    QVERIFY(dialog.Frame() == frame);
    QCOMPARE(dialog.Header_1(), QStringLiteral("Site survey"));
    QCOMPARE(dialog.Header_2(), QStringLiteral("North wing"));
    // Asked for without a name, findChild() returns the first group box it meets, so this holds as
    // long as that is the one that follows the cover's switch: off for a default frame, on for
    // Full_Frame().
    QCOMPARE(dialog.findChild<QGroupBox*>()->isChecked(), full);
}

void TPlotboardTest::Test_Logo_Is_Taken_From_Png_Or_Jpeg_Files_Alone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");

    QTest::newRow("PNG") << Picture_Bytes("PNG") << true;
    QTest::newRow("JPEG") << Picture_Bytes("JPEG") << true;
    // A BMP is a sound picture, but of a format the logo may not have, so being a picture is not
    // enough.
    QTest::newRow("BMP") << Picture_Bytes("BMP") << false;
    QTest::newRow("text") << QByteArray("not a picture") << false;
    // 30 bytes keep the 8-byte signature and most of the header chunk but no pixel data, so a
    // check of the signature alone would take this file.
    QTest::newRow("PNG signature, damaged") << Picture_Bytes("PNG").left(30) << false;
}

// A refused file leaves the logo as it was.
void TPlotboardTest::Test_Logo_Is_Taken_From_Png_Or_Jpeg_Files_Alone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    // The name has no suffix, so only the bytes can tell what kind of file it is.
    const QString file_name = d_folder->filePath(QStringLiteral("logo"));
    QVERIFY(Write_File(file_name, bytes));
    TReportSettingsDialog dialog(nullptr);
    const TReportFrame frame = Full_Frame();
    // The dialog starts with a logo, so that a refusal which cleared it would show.
    dialog.Set_Frame(frame);

    QString failure;
    QCOMPARE(dialog.Set_Logo_File(file_name, &failure), taken);
    // An accepted file is kept byte for byte and not encoded anew; the JPEG row would differ from
    // the frame's own PNG logo.
    QCOMPARE(dialog.Frame().logo, taken ? bytes : frame.logo);
    // The message is filled only on a refusal, so an empty one goes with a logo that was taken.
    QCOMPARE(failure.isEmpty(), taken);
    // A file that cannot be opened is refused in every row, with a message of its own.
    QVERIFY(!dialog.Set_Logo_File(d_folder->filePath(QStringLiteral("missing.png")), &failure));
    QVERIFY(failure.contains(QStringLiteral("cannot be read")));
}

void TPlotboardTest::Test_Accepted_Settings_Are_The_Documents_As_One_Step_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// Both rows fill in the same settings and differ only in how the dialog ends, so the cancelled row
// shows that typing alone changes nothing in the document.
void TPlotboardTest::Test_Accepted_Settings_Are_The_Documents_As_One_Step()
{
    QFETCH(bool, accept);
    TModalScript script;
    script.Answer_Dialog<TReportSettingsDialog>([accept](TReportSettingsDialog* dialog) {
        dialog->Set_Header_Lines(QStringLiteral("Site survey"), QString());
        dialog->Set_Frame(Full_Frame());
        accept ? dialog->accept() : dialog->reject();
    });
    d_window->d_action_report_settings->trigger();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_document.Get_Header_1(), accept ? QStringLiteral("Site survey") : QString());
    QVERIFY(d_window->d_document.Get_Report_Frame() == (accept ? Full_Frame() : TReportFrame()));
    QCOMPARE(d_window->d_session->History()->count(), accept ? 1 : 0);
    if (!accept)
        return;
    // One undo must take back the header line and the frame together; were they two steps, one of
    // the checks below would fail.
    d_window->d_session->History()->undo();
    QCOMPARE(d_window->d_document.Get_Header_1(), QString());
    QVERIFY(d_window->d_document.Get_Report_Frame() == TReportFrame());
}

// The settings start from the lines typed in the header dialog, which
// shows the accepted ones after.
void TPlotboardTest::Test_Header_Dialog_Leads_To_The_Settings()
{
    d_window->d_data.Add_Page(QImage(QSize(40, 30), QImage::Format_RGB32));
    // The page went straight into the document's data, so the test enables the export itself
    // before triggering it.
    d_window->d_action_export_pdf->setEnabled(true);
    QString started_with;
    TModalScript script;
    // The dialogs are nested: the export opens the header dialog, whose button opens the settings
    // dialog. The inner script is made and filled before the click, and lives until click()
    // returns.
    script.Answer_Dialog<TReportHeaderDialog>([&started_with](TReportHeaderDialog* header) {
        header->Set_Header_1_Text(QStringLiteral("Typed line"));
        TModalScript inner;
        inner.Answer_Dialog<TReportSettingsDialog>([&started_with](TReportSettingsDialog* dialog) {
            started_with = dialog->Header_1();
            dialog->Set_Header_Lines(QStringLiteral("Accepted line"), QString());
            TReportFrame frame;
            frame.footer = QStringLiteral("ACME");
            dialog->Set_Frame(frame);
            dialog->accept();
        });
        // The button is found by its caption, the mnemonic's ampersand included. With another
        // caption nothing is clicked, started_with stays empty and the check of the typed line
        // fails.
        for (QPushButton* button : header->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Report &Settings ..."))
                button->click();
        // The export is given up here, yet the accepted settings must stay in the document: they
        // do not depend on how the header dialog ends.
        header->reject();
    });
    d_window->d_action_export_pdf->trigger();

    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(started_with, QStringLiteral("Typed line"));
    QCOMPARE(d_window->d_document.Get_Report_Frame().footer, QStringLiteral("ACME"));
    QCOMPARE(d_window->d_document.Get_Header_1(), QStringLiteral("Accepted line"));
    // Read after the header dialog has closed, so the window must still own it at this point.
    QCOMPARE(d_window->findChild<TReportHeaderDialog*>()->Get_Header_1_Text(), QStringLiteral("Accepted line"));
}

PLOTBOARD_WINDOW_TEST_MAIN(TPlotboardTest)
#include "tst_reportsettingsdialog.moc"
