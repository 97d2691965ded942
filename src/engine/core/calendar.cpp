/*
 * Tells the time from the system's clock or from a virtual one, and converts dates to and from
 * text. The virtual clock is two atomics shared by all threads; UtcNow chooses between the clocks,
 * and LocalNow adds the zone's offset only to the real one.
 */
#include "engine/core/calendar.h"

#include <atomic>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

using namespace std::chrono;

std::atomic<bool> isVirtual = false;
std::atomic<microseconds::rep> virtualNow = 0;

// Three numbers, none negative or over 9999, joined by `separator`.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, std::string_view separator) {
    const std::vector<std::string> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A piece that is no number becomes -1 and fails the range check below.
        numbers[i] = ParseNumber<int>(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > 9999) return std::nullopt;
    }
    return numbers;
}

}  // namespace

DateTime Calendar::UtcNow() {
    return isVirtual ? DateTime{floor<TimeSpan>(microseconds{virtualNow})}
                     : floor<TimeSpan>(system_clock::now());
}

DateTime Calendar::LocalNow() {
    const DateTime utc = UtcNow();
    if (isVirtual) return utc;
    const std::time_t moment = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&moment, &local);
    // The offset includes daylight saving time. The result is a local reading held in a UTC type,
    // so it shouldn't be converted again.
    return utc + seconds{local.tm_gmtoff};
}

void Calendar::SetVirtual(DateTime utc) {
    // The time is stored before the flag, so a thread that sees the flag also sees this time.
    virtualNow = microseconds{utc.time_since_epoch()}.count();
    isVirtual = true;
}

void Calendar::Advance(microseconds span) {
    virtualNow += span.count();
}

std::string FormatDate(DateTime date) {
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one second
    // earlier is 1969-12-31 23:59:59.
    const sys_days midnight = floor<days>(date);
    const year_month_day day{midnight};
    const hh_mm_ss time{date - midnight};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{day.year()}, unsigned{day.month()},
                       unsigned{day.day()}, time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const std::vector<std::string> halves = Split(Trim(text), " ");
    const auto date = ParseTriple(halves[0], "-");
    const auto time = ParseTriple(halves.size() == 2 ? halves[1] : "0:0:0", ":");
    if (halves.size() > 2 || !date || !time) return std::nullopt;

    const auto [y, m, d] = *date;
    const auto [hour, minute, second] = *time;
    const year_month_day day = year{y} / m / d;
    // Month and day are checked as plain integers too, because the calendar types may keep only
    // their low byte. `ok` rejects the likes of 30 February.
    if (m > 12 || d > 31 || !day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days{day} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace engine
