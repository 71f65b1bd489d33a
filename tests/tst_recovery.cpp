// The recovery of the documents that earlier sessions left when they ended
// without closing them, as the window offers it at start-up: a session
// killed after an edit and an autosave is offered at the next start, and the
// recovered document, saved, is the edited one byte for byte, under the
// original's name; each choice of the dialog recovers, deletes or keeps the
// copy as it says, and a copy that cannot be read is kept. The killed
// session is this test's executable started again.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QtTest>

#include "autosave.h"
#include "documentbytes.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "documentopen.h"
#include "documentsession.h"
#include "plotboard.h"
#include "progress.h"
#include "recoverydialog.h"
#include "recoverystore.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

const char edit_argument[] = "--edit-and-wait";

bool Write_Document(const TDocument& document, const QString& file_name)
{
    QSaveFile file(file_name);
    QString error;
    return file.open(QIODevice::WriteOnly) && TDocumentFile::Write(document, file, &error) && file.commit();
}

// A plan of one page with two markers.
bool Write_Plan(const QString& file_name)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(200, 180, 90));
    TDocument document;
    const int page_id = document.Add_Page(TPagePicture(picture));
    document.Insert_Item(page_id, 0, Make_Item(1, 1, QStringLiteral("crack"), 0, QPointF(5, 6)));
    document.Insert_Item(page_id, 1, Make_Item(2, 2, QStringLiteral("leak"), 1, QPointF(20, 12)));
    return Write_Document(document, file_name);
}

// The session to be killed: opens the plan, adds a marker, waits for the
// autosave's copy, writes the edited document to the second file for the
// test to compare, says so, and runs until it is killed.
int Edit_And_Wait(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString plan = QString::fromLocal8Bit(argv[2]);
    TDocument read;
    TQuietProgress progress;
    if (!TDocumentOpen::Run(plan, read, progress).end.Is_Done())
        return 1;
    TDocumentSession session;
    session.Start(read, plan);
    session.Show_Page(session.Data().Get_Page_Ids().first());
    TRecoveryStore store;
    TAutosave autosave(&session, &store);
    autosave.Set_Interval(20);
    QSignalSpy written(&autosave, &TAutosave::Copy_Written);
    session.Add_Item(QPointF(30, 25), 2);
    session.Change_Item_Text(3, QStringLiteral("door sticks"));
    if (!written.wait(10000) || !Write_Document(session.Document(), QString::fromLocal8Bit(argv[3])))
        return 1;
    std::printf("written\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A copy of an instance that has ended: the store's lock goes with it.
bool Leave_Ended_Copy(const QString& document_path)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TDocument document;
    document.Add_Page(TPagePicture(picture));
    TRecoveryStore ended;
    return ended.Write_Own(TDocumentFile::Snapshot(document), TRecoveryNote::Of(document, document_path))
        .result()
        .Is_Done();
}

QStringList Files_In(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_A_Killed_Session_Is_Offered_And_Its_Edits_Are_Recovered();
    void Test_Each_Choice_Does_What_It_Says_data();
    void Test_Each_Choice_Does_What_It_Says();
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    QDir(TRecoveryStore().Folder()).removeRecursively();
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

void TPlotboardTest::Test_A_Killed_Session_Is_Offered_And_Its_Edits_Are_Recovered()
{
    const QString plan = d_folder->filePath(QStringLiteral("plan.plotsheet"));
    const QString edited = d_folder->filePath(QStringLiteral("edited.plotsheet"));
    QVERIFY(Write_Plan(plan));
    QProcess session;
    session.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(edit_argument), plan, edited});
    while (!session.canReadLine() && session.waitForReadyRead(10000)) {
    }
    QCOMPARE(session.readLine().trimmed(), QByteArray("written"));
    session.kill();
    QVERIFY(session.waitForFinished(10000));

    TModalScript script;
    script.Answer_Dialog<TRecoveryDialog>([](TRecoveryDialog* dialog) { dialog->accept(); });
    d_window->Offer_Recovery();
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->File_Name(), plan);
    QVERIFY(d_window->d_session->Is_Modified());
    QVERIFY(d_window->windowTitle().contains(QStringLiteral("plan.plotsheet")));

    QVERIFY(d_window->d_document_commands->Save());
    QCOMPARE(File_Bytes(plan), File_Bytes(edited));
    // The window's own copy goes once the document is saved; its lock stays
    // as long as the window runs.
    QTRY_COMPARE(Files_In(TRecoveryStore().Folder()).filter(QStringLiteral(".plotsheet")), QStringList());
    QVERIFY(TRecoveryStore().Ended_Copies().isEmpty());
}

void TPlotboardTest::Test_Each_Choice_Does_What_It_Says_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("copy_readable");
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<bool>("kept");

    QTest::newRow("recover") << "Recover" << true << true << false;
    QTest::newRow("discard") << "Discard" << true << false << false;
    QTest::newRow("later") << "Later" << true << false << true;
    QTest::newRow("decide later") << "Decide Later" << true << false << true;
    QTest::newRow("recover a copy that cannot be read") << "Recover" << false << false << true;
}

// A copy recovered is held by the window's own copy until the document is
// saved; another start finds nothing to offer then.
void TPlotboardTest::Test_Each_Choice_Does_What_It_Says()
{
    QFETCH(QString, choice);
    QFETCH(bool, copy_readable);
    QFETCH(bool, recovered);
    QFETCH(bool, kept);
    const QString original = d_folder->filePath(QStringLiteral("site.plotsheet"));
    QVERIFY(Leave_Ended_Copy(original));
    const TRecoveryCopy copy = TRecoveryStore().Ended_Copies().value(0);
    if (!copy_readable)
        QVERIFY(Write_File(copy.file_name, "not a document"));

    TModalScript script;
    script.Answer_Dialog<TRecoveryDialog>([choice](TRecoveryDialog* dialog) {
        if (choice == "Decide Later") {
            dialog->reject();
            return;
        }
        dialog->Set_Choice(0, choice == "Recover"   ? TRecoveryDialog::TChoice::Recover
                              : choice == "Discard" ? TRecoveryDialog::TChoice::Discard
                                                    : TRecoveryDialog::TChoice::Later);
        dialog->accept();
    });
    TBoxSeen failure;
    if (!copy_readable)
        script.Answer_Box(QMessageBox::Ok, &failure);
    d_window->Offer_Recovery();
    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);

    QCOMPARE(d_window->d_session->File_Name(), recovered ? original : QString());
    QCOMPARE(d_window->d_session->Is_Modified(), recovered);
    QCOMPARE(d_window->d_data.Get_Page_Count(), recovered ? 1 : 0);
    QCOMPARE(QFile::exists(copy.file_name), kept);
    QCOMPARE(TRecoveryStore().Ended_Copies().size(), kept ? 1 : 0);
    if (!copy_readable)
        QVERIFY(failure.informative_text.contains(QDir::toNativeSeparators(copy.file_name)));
}

PLOTBOARD_WINDOW_TEST_MAIN_WITH_INSTANCE(TPlotboardTest, edit_argument, Edit_And_Wait)

#include "tst_recovery.moc"
