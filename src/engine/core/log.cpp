/*
 * Formats a line on the calling thread, then passes it to the sink or standard error under one
 * mutex, so that lines from several threads don't mix.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/immortal.h"

namespace engine {
namespace {

std::atomic<bool> switchedOn = true;
std::atomic<bool> keptOn = false;
std::mutex outputMutex;

Log::Sink& CurrentSink() {
    static Immortal<Log::Sink> sink;
    return *sink;
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    switchedOn = enabled;
}

bool Log::IsEnabled() {
    return switchedOn || keptOn;
}

void Log::KeepEnabled() {
    keptOn = true;
}

void Log::SetSink(Sink sink) {
    // The sink runs under this same lock, so it must not log or call SetSink itself.
    const std::scoped_lock lock{outputMutex};
    CurrentSink() = std::move(sink);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level != Level::Error && !IsEnabled()) return;
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock{outputMutex};
    if (CurrentSink()) return CurrentSink()(level, line);
    // In the order of Level, whose value is the index.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
}

}  // namespace engine
