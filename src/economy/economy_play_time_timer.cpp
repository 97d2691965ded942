/*
 * Adds up the real time between samples and steps through the table of marks. Update samples at
 * intervals, PauseTimer takes a last sample, and both then compare the total with the mark that
 * follows lastTimeTrigger.
 */
#include "economy/economy_play_time_timer.h"

namespace economy {

int EconomyPlayTimeTimer::GetTimeInSecondsForTriggerValue(std::string_view value) {
    // "m90" gives 5400 and "h02" gives 7200. The table must stay in ascending order of these
    // values for the search below.
    const int factor = value.starts_with('m') ? 60 : value.starts_with('h') ? 3600 : 0;
    return factor == 0 ? 0 : ParseNumber<int>(value.substr(1)).value_or(0) * factor;
}

std::string_view EconomyPlayTimeTimer::GetPlayTimeFormatted(int seconds) {
    // For 1000 seconds the first mark beyond is "m30", so the result is "m15".
    const auto ahead =
        std::ranges::upper_bound(playTimeTriggerValues, seconds, {}, GetTimeInSecondsForTriggerValue);
    return ahead == playTimeTriggerValues.begin() ? playTimeTriggerValues.back() : *std::prev(ahead);
}

void EconomyPlayTimeTimer::Init(int totalSeconds) {
    totalPlayTime = totalSeconds;
    lastTimeTrigger = GetPlayTimeFormatted(totalSeconds);
}

void EconomyPlayTimeTimer::StartTimer() {
    Log::Info("Starting play time timer!");
    // On a return from the background the clock learns of the absence only with the next frame.
    lastTime.reset();
    running = true;
}

void EconomyPlayTimeTimer::PauseTimer() {
    if (!std::exchange(running, false)) return;
    Sample();
    Log::Info("Pausing play time timer! {:.7g}", totalPlayTime);
    CheckTrigger();
}

void EconomyPlayTimeTimer::Update() {
    if (!running) return;
    if (!lastTime) Sample();
    if (++frameCount < frameResetCounter) return;
    frameCount = 0;
    Sample();
    CheckTrigger();
}

void EconomyPlayTimeTimer::Sample() {
    // The first sample after a start only sets the reference time and adds nothing.
    if (lastTime) totalPlayTime += Time::RealNow() - *lastTime;
    lastTime = Time::RealNow();
}

// One mark at most, so that each gets a report of its own.
void EconomyPlayTimeTimer::CheckTrigger() {
    const auto next = std::next(std::ranges::find(playTimeTriggerValues, lastTimeTrigger));
    if (next == playTimeTriggerValues.end() || totalPlayTime <= GetTimeInSecondsForTriggerValue(*next))
        return;
    // Moved on before the event, so listeners already read the new mark.
    lastTimeTrigger = *next;
    FirePlayTimeTriggerEvent(lastTimeTrigger);
}

}  // namespace economy
