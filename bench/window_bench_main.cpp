// The main function of the benchmarks that need the window layer: the application object on
// the offscreen platform lives exactly as long as the benchmarks run, so every Qt object is
// gone before Qt's own globals are torn down at exit.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "window/application.hpp"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    spulora::window::Application application(argc, argv, "Spulora");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
