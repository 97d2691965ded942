#pragma once

#include <string>

#include "engine/core/calendar.h"
#include "framework/prelude.h"

namespace economy {

// A countdown on the calendar's clock, with its remaining time as texts.
class EconomyTimer : public Component {
public:
    using TimerFinishedEvent = Event<>;

    // A timer that has yet to be started; empty without an object.
    static Ref<EconomyTimer> AddTimer(Ref<Object> go, float duration);

    // The time runs from this call, in seconds.
    void Init(float newTime);
    void ResetTimer(float newTime);
    void StartTimer();
    void StopTimer() { running = false; }

    // "2 days", "1h:03m:07s", "3m:07s" or "7s".
    const std::string& GetTimeRemaining() const { return timeRemainingAsString; }
    // "2d:5h", "1h:3m" or "0m:07s".
    const std::string& GetTimeRemainingShortened() const { return timeRemainingAsStringShort; }
    int GetTimeRemainingInSeconds() const { return timeRemainingInSeconds; }

    TimerFinishedEvent OnTimerFinished;

private:
    void Update() override;
    void Show(TimeSpan span);
    void SetTimeRemainingString(TimeSpan span);
    void SetTimeRemainingShortString(TimeSpan span);

    DateTime startDate;
    float timerDuration = 0;
    int timeRemainingInSeconds = 0;
    std::string timeRemainingAsString;
    std::string timeRemainingAsStringShort;
    DateTime endDate;
    bool running = false;
};

}  // namespace economy
