#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGlobal>

#include "documentcommands.h"
#include "documentfile.h"
#include "plotboard.h"
#include "plotboardtest.h"
#include "xmlfile.h"

namespace {

QTemporaryDir* home_folder = nullptr;
TPlotboard* window = nullptr;

// Millions of inputs pass through the readers; only messages that end the
// run are worth printing, and Qt aborts after a fatal one by itself.
void Print_Fatal_Only(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// The libraries' own one-time allocations are no finding of these targets.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" PLOTBOARD_LSAN_SUPPRESSIONS;
}

// The application and the window live until the process ends; libFuzzer
// leaves by exit(), so they are never destroyed and are not leaks either, as
// these pointers keep them reachable.
void TPlotboardTest::Initialize()
{
    home_folder = new QTemporaryDir();
    if (!home_folder->isValid()) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        std::abort();
    }
    qputenv("HOME", home_folder->path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Print_Fatal_Only);

    static int argc = 1;
    static char name[] = "plotboard_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    window = new TPlotboard();
    window->show();
    Close_Message_Boxes();
}

// A read that warns of what it changed, or of pictures it cannot show, says
// so in a message box; the box is closed as soon as it shows, so that the
// next input comes.
void TPlotboardTest::Close_Message_Boxes()
{
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, []() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->close();
    });
    timer->start(0);
}

QString TPlotboardTest::Work_Folder()
{
    return home_folder->path();
}

void TPlotboardTest::Write_File(const QString& file_name, const QByteArray& content)
{
    QFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file_name));
        std::abort();
    }
}

TPlotboard& TPlotboardTest::Window()
{
    return *window;
}

// Every input starts from the same empty document, so that a finding
// replays from its input alone.
void TPlotboardTest::Start_Empty_Document()
{
    TPlotboard& w = Window();
    TDocument empty;
    w.d_session->Start(empty, QString());
}

// Every picture is decoded before the next input replaces the file, so
// that the decoding of the input's picture bytes is fuzzed as well.
bool TPlotboardTest::Read_Document(const QString& file_name)
{
    Start_Empty_Document();
    TPlotboard& window = Window();
    const bool read = window.d_document_commands->Read(file_name).Is_Done();
    for (const int page_id : window.d_data.Get_Page_Ids())
        window.d_data.Get_Page_Picture(page_id).Image();
    return read;
}

void TPlotboardTest::Read_Items_Into_Empty_Page(const QByteArray& xml)
{
    Start_Empty_Document();
    TPlotboard& w = Window();
    const int page_id = w.d_data.Add_Page();
    try {
        TDocumentFile::Read_Items_Xml(xml, w.d_data, page_id, nullptr);
    } catch (TXmlFileException) {
        // The reader's way of refusing an input; what it added before stays.
    }
}

bool TPlotboardTest::Import_Legacy(const QString& base_name)
{
    Start_Empty_Document();
    return Window().d_document_commands->Read_Legacy(base_name);
}
