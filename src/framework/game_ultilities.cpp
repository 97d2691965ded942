/*
 * Turns a point in time into whole seconds since the epoch, and a duration in seconds into a short
 * text.
 */
#include "framework/game_ultilities.h"

namespace framework {

std::int64_t GameUltilities::GetTimeStamp(DateTime from) const {
    return std::chrono::duration_cast<std::chrono::seconds>(from.time_since_epoch()).count();
}

// For 93784: 1 day leaves 7384, 2 hours leave 184, so the text is "1d, 02:03:04".
std::string GameUltilities::GetTextTime(int times) const {
    const int days = times / 86400;
    const int hours = FloorToInt((times - days * 86400) / 3600.f);
    const int rest = times - days * 86400 - hours * 3600;
    const std::string clock = fmt::format("{:02}:{:02}", rest / 60, rest % 60);
    if (days >= 1) return fmt::format("{}d, {:02}:{}", days, hours, clock);
    return hours >= 1 ? fmt::format("{:02}:{}", hours, clock) : clock;
}

}  // namespace framework
