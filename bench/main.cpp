// The game's benchmarks. docs/benchmarks.md says what each measures; tools/bench runs them all.
#include <benchmark/benchmark.h>

#include "play_bench.h"
#include "system_bench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RegisterSystemBenchmarks();
    bench::RegisterPlayBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
