#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/prelude.h"

namespace economy {

// Adds up the real time that the game spends in the foreground, and announces each mark that the total
// passes.
class EconomyPlayTimeTimer : public Component {
public:
    using PlayTimeTriggerEventHandler = Event<std::string_view>;

    // "m" counts minutes and "h" hours.
    static constexpr std::array<std::string_view, 21> playTimeTriggerValues{
        "m00", "m05", "m10", "m15", "m30", "m45", "m60", "m90", "h02", "h03", "h04",
        "h05", "h07", "h10", "h15", "h20", "h30", "h45", "h60", "h80", "h99"};

    // 0 for a text that is no such mark.
    static int GetTimeInSecondsForTriggerValue(std::string_view value);
    // The last mark at or before that time.
    static std::string_view GetPlayTimeFormatted(int seconds);

    // The marks that this total has already passed aren't announced again.
    void Init(int totalSeconds);
    void StartTimer();
    void PauseTimer();

    int GetTotalPlayTime() const { return RoundToInt(totalPlayTime); }
    int GetTotalPlayTimeInMinutes() const { return RoundToInt(totalPlayTime / 60); }
    std::string_view GetLastTimeTrigger() const { return lastTimeTrigger; }

    PlayTimeTriggerEventHandler PlayTimeTriggerEvent;
    void FirePlayTimeTriggerEvent(std::string_view value) const { PlayTimeTriggerEvent(value); }

private:
    static constexpr int frameResetCounter = 60;  // frames between samples

    void Update() override;
    void Sample();
    void CheckTrigger();

    int frameCount = 0;
    bool running = false;
    double totalPlayTime = 0;  // seconds
    std::string_view lastTimeTrigger = playTimeTriggerValues.front();
    std::optional<double> lastTime;  // the real time of the last sample; none until a frame after the start
};

}  // namespace economy
