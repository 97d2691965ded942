/*
 * Adds up finished spans and the one still running. The getters and StopTimer go through Reading,
 * which also applies the limit, so the limit is noticed at a read and not at the moment it passes.
 */
#include "framework/game_time_keeper.h"

#include "framework/singletons.h"

namespace framework {

Ref<GameTimeKeeper> GameTimeKeeper::GetInstance() {
    constexpr char kName[] = "GameTimeKeeper";
    if (!FindInstance(instance, kName) && !FindObject(kName))
        instance = Object::Create(kName)->Add<GameTimeKeeper>();
    return instance;
}

void GameTimeKeeper::ResetTimer() {
    sessionTimeKeep = 0;
    sessionTimeStart = 0;
    sessionTimerState = TimerState::reset;
}

void GameTimeKeeper::StartTimer() {
    // A start while running is ignored, since a new start time would lose the span so far.
    if (sessionTimerState != TimerState::reset && sessionTimerState != TimerState::paused) return;
    sessionTimerState = TimerState::running;
    sessionTimeStart = Time::RealNow();
}

void GameTimeKeeper::StopTimer() {
    // Read before the state changes, because Reading counts the current span only while running.
    // It may also set hitlimit, which mustn't become paused, or StartTimer could resume.
    sessionTimeKeep = Reading();
    if (sessionTimerState == TimerState::running) sessionTimerState = TimerState::paused;
}

float GameTimeKeeper::GetTimer(int decimals) {
    return Utils::RoundFloat(static_cast<float>(Reading()), decimals);
}

std::string GameTimeKeeper::ToString() {
    return GetTimer().Text();
}

double GameTimeKeeper::Reading() {
    const bool isRunning = sessionTimerState == TimerState::running;
    // With 10 s kept and a start at 100, a reading at 105 gives 15.
    const double time = sessionTimeKeep + (isRunning ? Time::RealNow() - sessionTimeStart : 0);
    if (time <= gameTimeLimit) return time;
    sessionTimerState = TimerState::hitlimit;
    return sessionTimeKeep = gameTimeLimit;
}

}  // namespace framework
