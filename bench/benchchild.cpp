#include "benchchild.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QProcess>
#include <QStyleFactory>
#include <QTimer>

#include "benchfailure.h"
#include "picturecache.h"
#include "plotboard.h"
#include "plotboardtest.h"
#include "referencewindow.h"

namespace {

const char startup_window_flag[] = "--child-startup-window";
const char startup_reference_flag[] = "--child-startup-reference";
const char startup_bare_flag[] = "--child-startup-bare";
const char startup_timer_flag[] = "--child-startup-timer";
const char startup_timer_tag[] = "startup-ms";
const char startup_shown_line[] = "shown\n";
const char peak_memory_flag[] = "--child-peak-memory";
const char peak_memory_tag[] = "peak-memory";
const char resident_flag[] = "--child-resident";
const char resident_tag[] = "resident-kb";
constexpr double kb_per_mb = 1024.0;
constexpr double bytes_per_mb = 1024.0 * 1024.0;

} // namespace

int TBenchChild::Run(int argc, char* argv[])
{
    if (argc < 2)
        return -1;
    for (const TWindow window : {TWindow::Program, TWindow::Reference, TWindow::Bare}) {
        if (std::strcmp(argv[1], Startup_Flag(window)) == 0)
            return Run_Startup(argc, argv, window);
        if (std::strcmp(argv[1], startup_timer_flag) == 0 && argc > 2
            && std::strcmp(argv[2], Startup_Flag(window)) == 0)
            return Run_Startup_Timer(argc, argv, Startup_Flag(window));
    }
    if (std::strcmp(argv[1], peak_memory_flag) == 0 && argc > 3)
        return Run_Peak_Memory(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    if (std::strcmp(argv[1], resident_flag) == 0 && argc > 3)
        return Run_Resident(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    return -1;
}

// The window is shown, and once the event loop has turned and painted it,
// the child tells the timer so and ends.
const char* TBenchChild::Startup_Flag(TWindow window)
{
    switch (window) {
    case TWindow::Program:
        return startup_window_flag;
    case TWindow::Reference:
        return startup_reference_flag;
    case TWindow::Bare:
        break;
    }
    return startup_bare_flag;
}

QMainWindow* TBenchChild::Make_Window(TWindow window)
{
    switch (window) {
    case TWindow::Program:
        return new TPlotboard();
    case TWindow::Reference:
        return TReferenceWindow::Make();
    case TWindow::Bare:
        break;
    }
    return new QMainWindow();
}

int TBenchChild::Run_Startup(int argc, char* argv[], TWindow kind)
{
    QApplication application(argc, argv);
    Start_Like_The_Program();
    QMainWindow* window = Make_Window(kind);
    window->show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    const int result = QApplication::exec();
    std::fputs(startup_shown_line, stdout);
    std::fflush(stdout);
    delete window;
    return result;
}

// The small process between the benchmark and the start-up child: it holds
// no more than Qt's libraries, so that the child is forked from a process of
// about the size a desktop launcher has. It prints the time until the child
// reported its window shown and the time until the child ended.
int TBenchChild::Run_Startup_Timer(int argc, char* argv[], const char* startup_flag)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = {QString::fromLatin1(startup_flag)};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits for the line, or for the child's end without one.
    while (!process.canReadLine() && process.waitForReadyRead(-1)) {
    }
    const double shown_ms = timer.nsecsElapsed() / 1.0e6;
    TBenchFailure::Require(process.readLine() == startup_shown_line,
                           QStringLiteral("the start-up child did not report its window shown"));
    Require_Normal_End(process, arguments);
    const double ended_ms = timer.nsecsElapsed() / 1.0e6;
    std::printf("%s %.3f %.3f\n", startup_timer_tag, shown_ms, ended_ms);
    return 0;
}

// The budget is set after the window, which gives the cache the stored one.
// What the child prints after the peak is taken decodes nothing.
int TBenchChild::Run_Peak_Memory(int argc, char* argv[], const QString& document, qint64 budget)
{
    QApplication application(argc, argv);
    Start_Like_The_Program();
    TPlotboardTest driver;
    if (budget > 0)
        TPictureCache::Instance().Set_Budget(budget);
    const qint64 before_kb = Status_Kb("VmHWM:");
    driver.Open(document);
    if (budget > 0)
        driver.Show_Every_Page();
    const qint64 after_kb = Status_Kb("VmHWM:");
    const QList<int> page_ids = driver.Page_Ids();
    qint64 kept_bytes = 0;
    for (const int page_id : page_ids)
        kept_bytes += driver.Picture_Bytes(page_id).size();
    const qint64 picture_bytes = driver.Document().Get_Page_Image(page_ids.last()).sizeInBytes();
    std::printf("%s %lld %lld %lld %lld\n", peak_memory_tag, static_cast<long long>(before_kb),
                static_cast<long long>(after_kb), static_cast<long long>(picture_bytes),
                static_cast<long long>(kept_bytes));
    return 0;
}

// glibc keeps what is freed for later allocations, resident; trimming gives
// back every free page, so that what remains is what the process holds.
int TBenchChild::Run_Resident(int argc, char* argv[], const QString& document, int page_number)
{
    QApplication application(argc, argv);
    Start_Like_The_Program();
    TPlotboardTest driver;
    driver.Open(document);
    const QList<int> page_ids = driver.Page_Ids();
    TBenchFailure::Require(page_number >= 1 && page_number <= page_ids.size(),
                           QStringLiteral("the document has no page %1").arg(page_number));
    driver.Show_Page(page_ids.at(page_number - 1));
    malloc_trim(0);
    std::printf("%s %lld\n", resident_tag, static_cast<long long>(Status_Kb("VmRSS:")));
    return 0;
}

// The program's own start: the "fusion" style and the application icon.
void TBenchChild::Start_Like_The_Program()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotboard.png")));
}

// A size the kernel reports of this process: VmHWM, the largest resident
// set it has had so far, or VmRSS, the present one.
qint64 TBenchChild::Status_Kb(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    TBenchFailure::Require(status.open(QIODevice::ReadOnly), QStringLiteral("cannot read /proc/self/status"));
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLongLong();
    }
    throw TBenchFailure(QStringLiteral("no %1 in /proc/self/status").arg(QString::fromLatin1(key)));
}

TBenchChild::TStartup TBenchChild::Startup(const QString& program, TWindow window)
{
    const QString output =
        Run_Child(program, {QString::fromLatin1(startup_timer_flag), QString::fromLatin1(Startup_Flag(window))});
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3 && fields.at(0) == QLatin1String(startup_timer_tag)) {
            TStartup startup;
            startup.shown_ms = fields.at(1).toDouble();
            startup.ended_ms = fields.at(2).toDouble();
            return startup;
        }
    }
    throw TBenchFailure(QStringLiteral("the start-up timer reported nothing: ") + output);
}

TBenchChild::TPeakMemory TBenchChild::Peak_Memory(const QString& program, const QString& document, qint64 budget)
{
    const QString output =
        Run_Child(program, {QString::fromLatin1(peak_memory_flag), document, QString::number(budget)});
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 5 && fields.at(0) == QLatin1String(peak_memory_tag)) {
            TPeakMemory memory;
            memory.before_open_mb = fields.at(1).toDouble() / kb_per_mb;
            memory.after_open_mb = fields.at(2).toDouble() / kb_per_mb;
            memory.picture_mb = fields.at(3).toDouble() / bytes_per_mb;
            memory.kept_mb = fields.at(4).toDouble() / bytes_per_mb;
            return memory;
        }
    }
    throw TBenchFailure(QStringLiteral("the memory child reported nothing: ") + output);
}

double TBenchChild::Resident_Kb(const QString& program, const QString& document, int page_number)
{
    const QString output =
        Run_Child(program, {QString::fromLatin1(resident_flag), document, QString::number(page_number)});
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 2 && fields.at(0) == QLatin1String(resident_tag))
            return fields.at(1).toDouble();
    }
    throw TBenchFailure(QStringLiteral("the resident memory child reported nothing: ") + output);
}

// The child inherits the environment: the offscreen platform; it makes a
// home folder of its own like every run of the benchmark.
QString TBenchChild::Run_Child(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    Require_Normal_End(process, arguments);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void TBenchChild::Require_Normal_End(QProcess& process, const QStringList& arguments)
{
    TBenchFailure::Require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
                               && process.exitCode() == 0,
                           QStringLiteral("child %1 failed").arg(arguments.join(QLatin1Char(' '))));
}
