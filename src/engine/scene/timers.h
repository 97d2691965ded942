#pragma once

#include <memory>

#include "engine/core/delegate.h"

namespace engine {

// A call that is waiting for its time.
class Timer {
public:
    Timer() = default;

    bool IsPending() const;
    void Cancel() const;

private:
    friend class Timers;
    struct Entry;

    std::weak_ptr<Entry> entry;
};

// Delayed calls. They come after the frame's updates, whether or not their owner is active, and end with it.
class Timers {
public:
    enum class Clock { Scaled, Real };

    static Timer After(float seconds, Entity* owner, Callback call) {
        return Start(Clock::Scaled, seconds, 0, {owner, std::move(call)});
    }
    static Timer AfterRealTime(float seconds, Entity* owner, Callback call) {
        return Start(Clock::Real, seconds, 0, {owner, std::move(call)});
    }
    // An interval over 0 repeats the call.
    static Timer Start(Clock clock, float delay, float interval, Delegate<> call);

    // These find a call by its object and member function.
    static bool IsPending(const Delegate<>& call);
    static void Cancel(const Delegate<>& call);
    static void CancelAll(Entity* owner);

    // For the frame loop.
    static void RunDue();

private:
    static std::vector<std::shared_ptr<Timer::Entry>>& Entries();
};

}  // namespace engine
