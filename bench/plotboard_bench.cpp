// The benchmark program: measures the main window's heavy flows (save, open,
// page display, exports, renumbering, memory and start-up) against the work
// they cannot avoid, on synthetic documents of realistic size. "--quick"
// runs the same steps with small sizes in a few seconds.

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "benchchild.h"
#include "benchfailure.h"
#include "benchmark.h"
#include "benchsizes.h"

namespace {

bool Has_Argument(int argc, char* argv[], const char* argument)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], argument) == 0)
            return true;
    }
    return false;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");

    try {
        const int child_result = TBenchChild::Run(argc, argv);
        return child_result >= 0 ? child_result : Run_Benchmark(argc, argv);
    } catch (const TBenchFailure& failure) {
        std::fprintf(stderr, "plotboard_bench: FAILED: %s\n", failure.what());
        return 1;
    }
}
