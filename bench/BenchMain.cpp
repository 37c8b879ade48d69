// Entry point of the benchmark programs: an offscreen Qt application with its
// settings and data in a temporary folder, then Google Benchmark. A program's
// own options (those benchSetUp takes) come before benchmark's.

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Common/Registry/MClassRegistration.h"
#include "ScratchHome.h"

// Defined by each benchmark program: handles its own options and returns
// false when it has done its work and no benchmark is to run.
bool benchSetUp(int& argc, char** argv);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    useScratchHome(home);
    QApplication app(argc, argv);
    registerCommonClasses();
    if (!benchSetUp(argc, argv))
        return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
