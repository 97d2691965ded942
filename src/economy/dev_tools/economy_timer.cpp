/*
 * Counts down to a UTC end date and renders the time left as a long and a short text on each
 * update. Init fixes the end, StartTimer lets Update run the countdown, and ResetTimer stops and
 * sets a new end without starting. While the timer isn't running, both texts show zero.
 */
#include "economy/dev_tools/economy_timer.h"

namespace economy {
namespace {

struct SpanParts {
    std::int64_t days, hours, minutes, seconds;
};

std::int64_t WholeSeconds(TimeSpan span) {
    return floor<std::chrono::seconds>(span).count();
}

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds; the days have no upper limit.
SpanParts PartsOf(TimeSpan span) {
    const std::int64_t seconds = WholeSeconds(span);
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace

Ref<EconomyTimer> EconomyTimer::AddTimer(Ref<Object> go, float duration) {
    if (!go) return {};
    const Ref<EconomyTimer> timer = go->Add<EconomyTimer>();
    timer->ResetTimer(duration);
    return timer;
}

void EconomyTimer::Init(float newTime) {
    startDate = Calendar::UtcNow();
    timerDuration = newTime;
    // The texts drop the fraction, so one more second lets them begin at the full duration.
    endDate = startDate + round<TimeSpan>(std::chrono::duration<double>{timerDuration + 1.0});
}

void EconomyTimer::ResetTimer(float newTime) {
    StopTimer();
    Init(newTime);
}

void EconomyTimer::StartTimer() {
    // A second start only logs: the end date stays where Init put it.
    if (running) Log::Info("Timer running , call stop timer before starting new one!");
    running = true;
}

void EconomyTimer::Update() {
    if (!running) return Show({});

    if (Calendar::UtcNow() >= endDate) {
        // Cleared before the event, so a listener that starts the timer again isn't overruled
        // afterwards.
        running = false;
        timeRemainingInSeconds = 0;
        Show({});
        OnTimerFinished();
    }
    // A listener may have set a new end.
    const TimeSpan span = std::max(endDate - Calendar::UtcNow(), TimeSpan::zero());
    timeRemainingInSeconds = static_cast<int>(WholeSeconds(span));
    Show(span);
}

void EconomyTimer::Show(TimeSpan span) {
    SetTimeRemainingString(span);
    SetTimeRemainingShortString(span);
}

void EconomyTimer::SetTimeRemainingString(TimeSpan span) {
    const auto [days, hours, minutes, seconds] = PartsOf(span);
    // The largest unit that isn't zero picks the form, and days drop the rest: 1 day and 5 hours
    // reads "1 day".
    timeRemainingAsString = days      ? fmt::format("{}{}", days, days == 1 ? " day" : " days")
                            : hours   ? fmt::format("{}h:{:02}m:{:02}s", hours, minutes, seconds)
                            : minutes ? fmt::format("{}m:{:02}s", minutes, seconds)
                                      : fmt::format("{}s", seconds);
}

void EconomyTimer::SetTimeRemainingShortString(TimeSpan span) {
    const auto [days, hours, minutes, seconds] = PartsOf(span);
    timeRemainingAsStringShort = days    ? fmt::format("{}d:{}h", days, hours)
                                 : hours ? fmt::format("{}h:{}m", hours, minutes)
                                         : fmt::format("{}m:{:02}s", minutes, seconds);
}

}  // namespace economy
