// What guards a document in the window against a second window and against
// another program: a document another running instance has open names who
// has it and opens read-only, anyway or not at all, and a read-only document
// is saved under another name; a lock its holder left behind is taken over
// without a word; a file changed on disk since the open is saved over only
// when the user says so, and then with the pictures as they were opened,
// never those now on disk. The other instance is this test's executable
// started again to hold the lock.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QtTest>

#include "documentbytes.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "documentlock.h"
#include "documentsession.h"
#include "plotboard.h"
#include "windowfixture.h"
#include "windowtest.h"

namespace {

const char hold_argument[] = "--hold";

// The other instance: takes the document's lock, tells its process id and
// holds the lock until its input ends or it is killed.
int Hold_Lock(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    TDocumentLock lock;
    if (lock.Take(QString::fromLocal8Bit(argv[2])) != TDocumentLock::Taken)
        return 1;
    std::printf("%lld\n", QCoreApplication::applicationPid());
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// A document of one page whose picture is all of the colour.
bool Write_Document(const QString& file_name, const QColor& colour, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    TDocument document;
    document.Add_Page(TPagePicture(picture));
    QSaveFile file(file_name);
    QString error;
    return file.open(QIODevice::WriteOnly) && TDocumentFile::Write(document, file, &error) && file.commit();
}

// The colour of the first page's picture in the file; invalid when it
// cannot be read.
QColor Picture_Colour(const QString& file_name)
{
    QFile file(file_name);
    TDocument document;
    bool past_settings = false;
    QString error;
    if (!file.open(QIODevice::ReadOnly)
        || !TDocumentFile::Read(file, document, &past_settings, &error, nullptr)
        || document.Data().Get_Page_Count() == 0)
        return QColor();
    return document.Data().Get_Page(document.Data().Get_Page_Ids().first())->picture.Image().pixelColor(0, 0);
}

} // namespace

class TPlotboardTest : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_A_Document_Another_Instance_Has_Open_Names_Who_Has_It_data();
    void Test_A_Document_Another_Instance_Has_Open_Names_Who_Has_It();
    void Test_A_Read_Only_Document_Is_Saved_Under_Another_Name();
    void Test_A_File_Changed_On_Disk_Is_Saved_Over_Only_When_Asked_data();
    void Test_A_File_Changed_On_Disk_Is_Saved_Over_Only_When_Asked();

private:
    QString d_document_path;
};

void TPlotboardTest::init()
{
    QVERIFY(Make_Window_And_Folder());
    d_document_path = d_folder->filePath(QStringLiteral("site.plotsheet"));
    QVERIFY(Write_Document(d_document_path, Qt::red, QSize(20, 20)));
}

void TPlotboardTest::cleanup()
{
    Drop_Window_And_Folder();
}

void TPlotboardTest::Test_A_Document_Another_Instance_Has_Open_Names_Who_Has_It_data()
{
    QTest::addColumn<bool>("holder_running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("read_only");

    QTest::newRow("open read-only") << true << int(QMessageBox::Open) << true << true;
    QTest::newRow("open anyway") << true << int(QMessageBox::Ignore) << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("holder killed: its lock is taken over") << false << int(QMessageBox::NoButton) << true << false;
}

void TPlotboardTest::Test_A_Document_Another_Instance_Has_Open_Names_Who_Has_It()
{
    QFETCH(bool, holder_running);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, read_only);
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(hold_argument), d_document_path});
    while (!holder.canReadLine() && holder.waitForReadyRead(10000)) {
    }
    const QByteArray holder_pid = holder.readLine().trimmed();
    QVERIFY(!holder_pid.isEmpty());
    if (!holder_running) {
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
    }

    TModalScript script;
    TBoxSeen question;
    if (holder_running)
        script.Answer_Box(QMessageBox::StandardButton(answer), &question);
    QCOMPARE(d_window->d_document_commands->Open_Document(d_document_path), opened);

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QCOMPARE(d_window->d_session->File_Name(), opened ? d_document_path : QString());
    QCOMPARE(d_window->d_session->Is_Read_Only(), read_only);
    QCOMPARE(d_window->windowTitle().contains(QStringLiteral("[read-only]")), read_only);
    if (holder_running) {
        QVERIFY(question.text.contains(QStringLiteral("site.plotsheet is open in another window")));
        QVERIFY2(question.informative_text.contains(QStringLiteral("process ") + QString::fromLatin1(holder_pid)),
                 qPrintable(question.informative_text));
        QVERIFY(question.informative_text.contains(QSysInfo::machineHostName()));
        QCOMPARE(question.buttons, QMessageBox::Open | QMessageBox::Ignore | QMessageBox::Cancel);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }
}

// Save asks for a name, as Save As does, and the file the other window has
// stays as it is.
void TPlotboardTest::Test_A_Read_Only_Document_Is_Saved_Under_Another_Name()
{
    TDocumentLock other_window;
    QCOMPARE(other_window.Take(d_document_path), TDocumentLock::Taken);
    const QByteArray stored = File_Bytes(d_document_path);
    const QString copy_path = d_folder->filePath(QStringLiteral("my copy.plotsheet"));
    {
        TModalScript script;
        script.Answer_Box(QMessageBox::Open);
        QVERIFY(d_window->d_document_commands->Open_Document(d_document_path));
        QCOMPARE(script.Unexpected_Dialogs(), 0);
    }
    d_window->d_session->Add_Item(QPointF(5, 5), 0);

    TModalScript script;
    TFileDialogSeen dialog;
    script.Choose_File(copy_path, &dialog);
    QVERIFY(d_window->d_document_commands->Save());

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(dialog.shown);
    QCOMPARE(File_Bytes(d_document_path), stored);
    QCOMPARE(d_window->d_session->File_Name(), copy_path);
    QVERIFY(!d_window->d_session->Is_Read_Only());
    QVERIFY(!d_window->windowTitle().contains(QStringLiteral("[read-only]")));
}

void TPlotboardTest::Test_A_File_Changed_On_Disk_Is_Saved_Over_Only_When_Asked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QColor>("on_disk");
    QTest::addColumn<bool>("saved_elsewhere");

    QTest::newRow("save anyway") << int(QMessageBox::Save) << QColor(Qt::red) << false;
    QTest::newRow("save as") << int(QMessageBox::SaveAll) << QColor(Qt::blue) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QColor(Qt::blue) << false;
}

// Another program replaces the file with a document of another picture
// after the open; a save over it writes the picture the window opened.
void TPlotboardTest::Test_A_File_Changed_On_Disk_Is_Saved_Over_Only_When_Asked()
{
    QFETCH(int, answer);
    QFETCH(QColor, on_disk);
    QFETCH(bool, saved_elsewhere);
    QVERIFY(d_window->d_document_commands->Open_Document(d_document_path));
    QVERIFY(Write_Document(d_document_path, Qt::blue, QSize(30, 10)));
    d_window->d_session->Add_Item(QPointF(5, 5), 0);
    const QString other = d_folder->filePath(QStringLiteral("other.plotsheet"));

    TModalScript script;
    TBoxSeen question;
    script.Answer_Box(QMessageBox::StandardButton(answer), &question);
    if (saved_elsewhere)
        script.Choose_File(other);
    const bool saved = d_window->d_document_commands->Save();

    QCOMPARE(script.Remaining_Steps(), 0);
    QCOMPARE(script.Unexpected_Dialogs(), 0);
    QVERIFY(question.text.contains(QStringLiteral("The file was changed by another program since it was opened.")));
    QVERIFY(question.informative_text.contains(QDir::toNativeSeparators(d_document_path)));
    QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel);
    QCOMPARE(question.default_button, QMessageBox::Cancel);
    QCOMPARE(saved, answer != int(QMessageBox::Cancel));
    QCOMPARE(d_window->d_session->Is_Modified(), !saved);
    QCOMPARE(Picture_Colour(d_document_path), on_disk);
    QCOMPARE(Picture_Colour(other), saved_elsewhere ? QColor(Qt::red) : QColor());
}

PLOTBOARD_WINDOW_TEST_MAIN_WITH_INSTANCE(TPlotboardTest, hold_argument, Hold_Lock)

#include "tst_fileguards.moc"
