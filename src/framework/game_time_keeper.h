#pragma once

#include "framework/utils/utils.h"

namespace framework {

// The level timer. It runs on real time, and stops for good at its limit until it is reset.
class GameTimeKeeper : public Component {
public:
    enum class TimerState { hitlimit = -1, reset = 0, running = 1, paused = 2 };

    // Creates the object "GameTimeKeeper" when the scene has none.
    static Ref<GameTimeKeeper> GetInstance();

    void ResetTimer();
    void StartTimer();
    void StopTimer();
    bool IsStarted() const { return sessionTimerState != TimerState::reset; }

    // Seconds, rounded to that many decimals.
    float GetTimer(int decimals);
    Utils::SplitTime GetTimer() { return Utils::GetSplitedTime(GetTimer(2)); }
    // "01:05.37".
    std::string ToString();

private:
    static constexpr float gameTimeLimit = 3599.99f;

    double Reading();

    static inline Ref<GameTimeKeeper> instance;

    TimerState sessionTimerState = TimerState::reset;
    double sessionTimeKeep = 0;  // seconds of the spans that have ended
    double sessionTimeStart = 0;
};

}  // namespace framework
