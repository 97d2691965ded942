/*
 * Sets up tweens through weak handles: each setter gives With a small change, which is applied to
 * the shared state if that still exists, and returns the handle for chaining. Sequences are built
 * the same way, with tweens and calls alike ending up in Insert, which files a step by time and
 * stretches the duration. Settings are only stored for later passes, whereas Complete advances the
 * tween at once.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {

template <class Change>
Tween Tween::With(Change change) const {
    // The lock also keeps the state alive during the change, which in Complete runs callbacks.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int cycles, Loop loop) const {
    return With([&](TweenState& tween) {
        // A count of 0 becomes 1, because AdvanceTo finishes when its raised cycle count, 1 at the
        // least, equals this number.
        tween.cycles = cycles < 0 ? kForever : std::max(cycles, 1);
        tween.loop = loop;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& tween) { tween.isRelative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::SetInFixedStep() const {
    return With([](TweenState& tween) { tween.isInFixedStep = true; });
}

Tween Tween::SetId(std::uint64_t id) const {
    return With([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnCycleComplete(Callback callback) const {
    return With([&](TweenState& tween) { tween.onCycleComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    // A completed tween stays in the running list until the pass ends, so completion is checked
    // separately.
    return tween && tween->IsActive() && !tween->isComplete;
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.isKilled = true; });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // Length includes the delay and all cycles: 0.5 plus three cycles of 1 is 3.5. The kill
        // comes afterwards, since Notify makes no calls for a killed tween.
        if (tween.cycles != kForever) tween.AdvanceTo(tween.Length());
        tween.isKilled = true;
    });
}

Sequence Sequence::Append(const Tween& tween) const {
    // Marks the start for later Joins. With a duration of 2, appending a tween of 1 puts it at 2
    // and ends at 3; a Join then also starts at 2.
    With([&](TweenState& sequence) { sequence.lastAppendTime = sequence.duration; });
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& sequence) {
        sequence.lastAppendTime = sequence.duration;
        sequence.duration += std::max(seconds, 0.f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // Leaves lastAppendTime alone, so a Join after a callback still starts with the last appended
    // tween.
    With([&](TweenState& sequence) { InsertCallback(sequence.duration, std::move(callback)); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](TweenState& sequence) { Insert(sequence.lastAppendTime, tween); });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto step = tween.state.lock();
    if (!step) return *this;
    if (step->cycles == kForever) throw std::logic_error{"an endless tween can't be part of a sequence"};
    // Advance now leaves the tween to its sequence and drops it from the running list; the step's
    // shared pointer keeps it alive.
    step->isNested = true;
    With([&](TweenState& sequence) {
        // Goes behind steps of equal time, so those play in the order they were added.
        const auto after = std::ranges::upper_bound(sequence.steps, time, {}, &TweenState::Step::time);
        sequence.steps.insert(after, {time, step});
        sequence.duration = std::max(sequence.duration, time + step->Length());
    });
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    With([&](TweenState& sequence) {
        // A tween of no length, whose completion is the call. The handle is weak, but the running
        // list holds the state until Insert shares it.
        const Tween call{TweenState::Start(sequence.owner, sequence.owner, 0, nullptr)};
        Insert(time, call.OnComplete(std::move(callback)));
    });
    return *this;
}

}  // namespace engine
