#pragma once

#include <functional>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// What a measurement found, by name.
using Figures = std::map<std::string, double>;

// What a measurement gives back: its figures, and a word on what it measured.
struct Findings {
    Figures figures;
    std::string label;
};

// What a process of its own gave back, and what it cost.
struct ApartResult {
    Findings findings;
    std::string error;         // empty when the measurement ran to its end
    double peakMegabytes = 0;  // the process's largest resident set
};

// Runs the measurement in a forked process, as the engine's process-wide state asks: every measurement
// starts from a fresh process, and the bench's own process never touches OpenGL. With BENCH_IN_PROCESS set,
// as for a profiler, it runs in this process instead: then run one benchmark at a time.
ApartResult RunApart(const std::function<void(Findings&)>& measure);

// Runs the measurement apart, once for each of the benchmark's iterations, and gives its figures as the
// benchmark's counters, with the peak memory. The figure named `seconds`, if any, is the iteration's time.
void RunAndReport(benchmark::State& state, const std::function<void(Findings&)>& measure,
                  const std::string& seconds = {});

}  // namespace bench
