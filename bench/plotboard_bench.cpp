// The benchmark program: measures the main window's heavy flows (save, open,
// page display, exports, renumbering, memory and start-up) against the work
// they cannot avoid, on synthetic documents of realistic size. "--quick"
// runs the same steps with small sizes in a few seconds; "--threads N" runs
// them as on a machine of N processors.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThreadPool>

#include "benchchild.h"
#include "benchfailure.h"
#include "benchmark.h"
#include "benchsizes.h"
#include "processors.h"

namespace {

bool Has_Argument(int argc, char* argv[], const char* argument)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], argument) == 0)
            return true;
    }
    return false;
}

// "--threads N" stands for a machine of N processors, and so does the
// variable the run hands its children; otherwise the processors the program
// may use, as the program itself counts them.
int Thread_Count(int argc, char* argv[])
{
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::strcmp(argv[index], "--threads") == 0)
            return std::max(1, std::atoi(argv[index + 1]));
    }
    const int inherited = qEnvironmentVariableIntValue("PLOTBOARD_BENCH_THREADS");
    return inherited > 0 ? inherited : Usable_Processors();
}

// The benchmark's pages place their markers for the item size in picture
// pixels, as its goals count them: with the size following the picture, a
// page of 12 MP shown at actual size would show each marker ten times as
// large, and the flows would time other work.
bool Keep_Absolute_Marker_Size(const QString& home)
{
    if (!QDir(home).mkpath(QStringLiteral(".plotboard")))
        return false;
    QFile settings(home + QStringLiteral("/.plotboard/Settings.ini"));
    return settings.open(QIODevice::WriteOnly) && settings.write("[General]\nItem_Size_Follows_Picture=false\n") > 0;
}

int Run_Benchmark(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotboard.png")));
    const bool quick = Has_Argument(argc, argv, "--quick");
    TBenchmark benchmark(quick ? TBenchSizes::Quick() : TBenchSizes::Full(), QApplication::applicationFilePath());
    benchmark.Run();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Every run, and every child it starts, has a home folder of its own, so
    // that the program's settings file is never the user's, and draws on the
    // offscreen platform, so that no display is needed and none interferes.
    // The folder is private to the user, as Qt wants of the runtime folder.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "plotboard_bench: no temporary home folder\n");
        return 1;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (!Keep_Absolute_Marker_Size(home.path())) {
        std::fprintf(stderr, "plotboard_bench: cannot write the settings file\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int threads = Thread_Count(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    qputenv("PLOTBOARD_BENCH_THREADS", QByteArray::number(threads));

    try {
        const int child_result = TBenchChild::Run(argc, argv);
        return child_result >= 0 ? child_result : Run_Benchmark(argc, argv);
    } catch (const TBenchFailure& failure) {
        std::fprintf(stderr, "plotboard_bench: FAILED: %s\n", failure.what());
        return 1;
    }
}
