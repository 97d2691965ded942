/*
 * Runs a measurement in a forked child, which sends its findings through a pipe as lines of text.
 * The parent parses them, adds the child's peak memory from wait4 and passes the result to the
 * benchmark library as counters, label and manual time. An exception in the child travels the same
 * way, as an error line. With BENCH_IN_PROCESS set there is no fork or pipe, and the findings are
 * filled in directly.
 */
#include "apart.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

void WriteAll(int descriptor, const std::string& text) {
    for (size_t written = 0; written < text.size();) {
        // write may take less than it was given, so each call goes on after the bytes already
        // taken.
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count <= 0) return;
        written += static_cast<size_t>(count);
    }
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
}

// One line a figure, "name value", then "label TEXT"; "error TEXT" for a failure.
std::string Encode(const Findings& findings) {
    std::ostringstream lines;
    // Seventeen significant digits bring a double back exactly after its trip through text.
    lines.precision(17);
    for (const auto& [name, value] : findings.figures) lines << name << ' ' << value << '\n';
    if (!findings.label.empty()) lines << "label " << findings.label << '\n';
    return lines.str();
}

// Under a profiler the measurement runs in the bench's own process, where the profiler sees it.
ApartResult RunHere(const std::function<void(Findings&)>& measure) {
    ApartResult result;
    try {
        measure(result.findings);
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    rusage usage{};
    // This peak belongs to the whole process so far, so it includes whatever ran before the
    // measurement.
    getrusage(RUSAGE_SELF, &usage);
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    return result;
}

}  // namespace

ApartResult RunApart(const std::function<void(Findings&)>& measure) {
    if (std::getenv("BENCH_IN_PROCESS")) return RunHere(measure);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error{"no pipe"};
    // Output still buffered here would be copied into the child and printed twice, since the child
    // flushes too.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error{"no fork"};
    if (child == 0) {
        close(ends[0]);
        Findings findings;
        std::string text;
        try {
            measure(findings);
            text = Encode(findings);
        } catch (const std::exception& error) {
            text = std::string{"error "} + error.what() + '\n';
        }
        WriteAll(ends[1], text);
        close(ends[1]);
        std::fflush(nullptr);
        // The game's own shut-down is not measured, and its static objects are the parent's business.
        _exit(0);
    }
    // read reports the end only when no write end is open, so with this copy left open ReadAll
    // would wait for ever.
    close(ends[1]);
    // Reading comes before wait4: a child with more text than the pipe holds blocks until someone
    // reads it.
    const std::string text = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    ApartResult result;
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    std::istringstream lines{text};
    // A figure's name has to be one word other than "error" and "label", which take the rest of
    // their line.
    for (std::string name; lines >> name;) {
        if (name == "error") {
            std::getline(lines >> std::ws, result.error);
        } else if (name == "label") {
            std::getline(lines >> std::ws, result.findings.label);
        } else {
            lines >> result.findings.figures[name];
        }
    }
    // A caught exception still exits with 0 and keeps its own message; this is for a child that
    // crashed or exited otherwise.
    if (result.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        result.error = "the measuring process died";
    return result;
}

void RunAndReport(benchmark::State& state, const std::function<void(Findings&)>& measure,
                  const std::string& seconds) {
    for (auto _ : state) {
        const ApartResult result = RunApart(measure);
        if (!result.error.empty()) return state.SkipWithError(result.error.c_str());
        for (const auto& [name, value] : result.findings.figures) state.counters[name] = value;
        state.counters["peak_MB"] = result.peakMegabytes;
        if (!result.findings.label.empty()) state.SetLabel(result.findings.label);
        const auto time = result.findings.figures.find(seconds);
        // Manual time counts only for benchmarks registered with UseManualTime; without the named
        // figure it is 0.
        state.SetIterationTime(time == result.findings.figures.end() ? 0 : time->second);
    }
}

}  // namespace bench
