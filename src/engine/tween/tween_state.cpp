/*
 * Runs the tweens: Start puts a state in one list, and Advance walks it each pass, adding the time
 * gone by to elapsed and handing that to AdvanceTo. AdvanceTo works through the cycles that are
 * due and makes the callbacks, while PlayCycle sets a value or advances a sequence's steps. Show
 * and ShowCycle set values without callbacks. Callbacks may start or kill tweens during a pass, so
 * removal waits until its end.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/faults.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Bounds the work of a pass for a tween that loops without taking any time.
constexpr int kMostCyclesPerPass = 1000;

std::vector<std::shared_ptr<TweenState>>& Running() {
    static Immortal<std::vector<std::shared_ptr<TweenState>>> tweens;
    return *tweens;
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(Ref<Entity> owner, Ref<Entity> target, float duration,
                                              Begin begin) {
    const auto tween = std::make_shared<TweenState>();
    tween->owner = owner;
    tween->target = target;
    tween->duration = std::max(duration, 0.f);
    tween->begin = std::move(begin);
    return Running().emplace_back(tween);
}

double TweenState::Length() const {
    return cycles == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * cycles;
}

void TweenState::AdvanceTo(double time) {
    time -= delay;
    if (!IsActive() || isComplete || time < -kTimeTolerance) return;
    // Marked first, so that onStart runs once even if it completes the tween itself. The start
    // value is read after the call and may still be changed by it.
    if (!std::exchange(hasStarted, true)) {
        if (!Notify(onStart)) return;
        if (begin) apply = begin(isRelative);
    }
    for (int i = 0; i < kMostCyclesPerPass; ++i) {
        // One pass may finish several cycles. With a duration of 1 and a time of 2.5, cycles 0 and
        // 1 play to their ends and cycle 2 to 0.5.
        const double timeInCycle = time - cycle * duration;
        const bool endsCycle = timeInCycle >= duration - kTimeTolerance;
        PlayCycle(endsCycle ? duration : timeInCycle);
        if (!Notify(onUpdate) || !endsCycle || !Notify(onCycleComplete)) return;
        if (++cycle == cycles) {
            // Set before the call, so the handle already counts as ended inside onComplete.
            isComplete = true;
            Notify(onComplete);
            return;
        }
        if (loop != Loop::Yoyo) {
            for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
        }
    }
}

void TweenState::PlayCycle(double timeInCycle) {
    // A sequence makes its steps' calls on its first way forwards, and again after each rewind.
    if (apply || (loop == Loop::Yoyo && cycle > 0)) return ShowCycle(cycle, timeInCycle);
    // A step not yet due gets a negative time, which AdvanceTo ignores. Indexing allows a callback
    // to insert steps, and the check stops the loop if one kills the sequence.
    for (size_t i = 0; i < steps.size() && IsActive(); ++i)
        steps[i].tween->AdvanceTo(timeInCycle - steps[i].time);
}

void TweenState::Show(double time) {
    // A step that never started has no start value to go back to.
    if (!hasStarted || !IsActive()) return;
    time = std::clamp(time - delay, 0.0, Length() - delay);
    // The tolerance keeps a cycle's exact end in that cycle: at time 2 with a duration of 1, the
    // index is 1 and the time in it 1, not 2 and 0.
    const int index = duration > 0 ? static_cast<int>(std::max(time - kTimeTolerance, 0.0) / duration) : 0;
    ShowCycle(index, time - index * duration);
}

void TweenState::ShowCycle(int index, double timeInCycle) {
    const bool isBackwards = loop == Loop::Yoyo && index % 2 == 1;
    float t = duration > 0 ? static_cast<float>(timeInCycle / duration) : 1;
    if (isBackwards) t = 1 - t;
    // Each incremental cycle adds a whole progress: halfway in value through index 2 gives 2.5.
    if (apply) apply(Evaluate(ease, t) + (loop == Loop::Incremental ? index : 0));

    // Steps still to come go back to their start values first, so that the earlier ones have the last word.
    const double time = t * duration;
    for (const Step& step : steps | std::views::reverse) {
        if (step.time > time) step.tween->Show(0);
    }
    for (const Step& step : steps) {
        if (step.time <= time) step.tween->Show(time - step.time);
    }
}

void TweenState::Rewind() {
    // hasStarted stays set, so another run keeps the first start value and doesn't repeat onStart.
    Show(0);
    isComplete = false;
    cycle = 0;
    for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
}

bool TweenState::Notify(const Callback& callback) {
    // Called through a copy, since it may replace itself.
    if (callback && IsActive()) Callback{callback}();
    // False tells the caller to stop, since the callback may have killed the tween or destroyed
    // its owner.
    return IsActive();
}

void Tweens::Kill(std::uint64_t id) {
    // An id of 0 means none was set, so it matches nothing.
    for (const auto& tween : Running()) tween->isKilled |= id != 0 && tween->id == id;
}

void Tweens::KillAllOf(Entity& entity) {
    for (const auto& tween : Running()) tween->isKilled |= tween->owner == entity || tween->target == entity;
}

void Tweens::Advance() {
    // The count is taken beforehand, so tweens started by callbacks wait for the next pass.
    // Indexing stays valid if the list grows.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        TweenState& tween = *Running()[i];
        if (!tween.IsActive() || tween.isNested || tween.isInFixedStep != Time::InFixedStep()) continue;
        const float delta = tween.isUnscaled ? Time::RealDelta() : Time::Delta();
        if (delta <= 0) continue;
        tween.elapsed += delta;
        if (!Faults::Guard(*tween.owner, [&] { tween.AdvanceTo(tween.elapsed); })) tween.isKilled = true;
    }
    std::erase_if(Running(), [](const auto& tween) {
        return !tween->IsActive() || tween->isComplete || tween->isNested;
    });
}

}  // namespace engine
