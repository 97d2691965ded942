/*
 * Keeps one list of delayed calls for the whole program and runs those that are due. The list owns
 * the entries and a Timer holds a weak reference, so a handle may outlive its call. Cancelling
 * only sets a flag, and RunDue alone removes entries, after its loop, so positions stay put while
 * calls run.
 */
#include "engine/scene/timers.h"

#include <algorithm>

#include "engine/core/faults.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace engine {

struct Timer::Entry {
    Timers::Clock clock;
    double due;
    float interval;
    Delegate<> call;
    bool isOver = false;

    bool IsPending() const { return !isOver && call; }
};

namespace {

double Read(Timers::Clock clock) {
    return clock == Timers::Clock::Real ? Time::RealNow() : Time::Now();
}

}  // namespace

bool Timer::IsPending() const {
    const auto waiting = entry.lock();
    return waiting && waiting->IsPending();
}

void Timer::Cancel() const {
    if (const auto waiting = entry.lock()) waiting->isOver = true;
}

std::vector<std::shared_ptr<Timer::Entry>>& Timers::Entries() {
    static Immortal<std::vector<std::shared_ptr<Timer::Entry>>> entries;
    return *entries;
}

Timer Timers::Start(Clock clock, float delay, float interval, Delegate<> call) {
    Timer timer;
    timer.entry = Entries().emplace_back(
        std::make_shared<Timer::Entry>(Timer::Entry{clock, Read(clock) + delay, interval, std::move(call)}));
    return timer;
}

bool Timers::IsPending(const Delegate<>& call) {
    return std::ranges::any_of(Entries(),
                               [&](const auto& entry) { return entry->IsPending() && entry->call == call; });
}

void Timers::Cancel(const Delegate<>& call) {
    // An entry that is already over stays over when it doesn't match.
    for (const auto& entry : Entries()) entry->isOver |= entry->call == call;
}

void Timers::CancelAll(Entity* owner) {
    for (const auto& entry : Entries()) entry->isOver |= entry->call.Owner() == owner;
}

void Timers::RunDue() {
    // Timers started on the way wait for the next frame.
    for (size_t i = 0, count = Entries().size(); i < count; ++i) {
        // The call may start timers and make the list reallocate, but the entry has its own
        // allocation and stays where it is.
        Timer::Entry& entry = *Entries()[i];
        const double now = Read(entry.clock);
        if (!entry.IsPending() || now < entry.due - kTimeTolerance) continue;
        // Settled before the call, so a single call no longer counts as pending while it runs, and
        // a repeating one can cancel itself.
        entry.isOver = entry.interval <= 0;
        // Due at 1.0 with an interval of 0.5, a run at 1.1 sets 1.5 and keeps the rhythm. A run at
        // 3.0 sets 3.0, so missed repeats are dropped.
        entry.due = std::max(entry.due + entry.interval, now);
        Faults::Guard(*entry.call.Owner(), entry.call);
    }
    std::erase_if(Entries(), [](const auto& entry) { return !entry->IsPending(); });
}

}  // namespace engine
