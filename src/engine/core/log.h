#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// The engine's log, on standard error. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    // A log that is switched off still reports errors.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // From now on the log stays on, whatever SetEnabled is told.
    static void KeepEnabled();
    // Sends the lines elsewhere; an empty sink restores standard error.
    static void SetSink(Sink sink);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
