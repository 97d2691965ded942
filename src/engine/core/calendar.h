#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;
// A reading of a wall clock. The default is 1970-01-01 00:00.
using DateTime = std::chrono::sys_time<TimeSpan>;

// The date and the time of day. Any thread may read them.
class Calendar {
public:
    static DateTime UtcNow();
    // What the device's wall clock shows.
    static DateTime LocalNow();

    // Leaves the device's clock for one that stands at `utc`, in a zone without offset, until it is advanced.
    static void SetVirtual(DateTime utc);
    // Moves the virtual clock, forwards or back.
    static void Advance(std::chrono::microseconds span);
};

// "2026-03-09 14:05:00".
std::string FormatDate(DateTime date);
// Reads that form, or a day alone.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace engine
