#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

// How a tween goes on after each cycle: from the start again, back the way it came, or onwards from its end.
enum class Loop { Restart, Yoyo, Incremental };

// A handle to a running tween; Animate() in animate.h makes them. A tween first moves in the next tween pass,
// and reads its start value when its delay ends. Once it has ended, the handle does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // Out-quad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int cycles, Loop loop = Loop::Restart) const;
    // The end value is an offset from the start value.
    Tween SetRelative() const;
    // Keeps running while the game is paused.
    Tween SetUnscaled() const;
    // Advances in the fixed steps: for tweens that move a rigid body.
    Tween SetInFixedStep() const;
    // For Tweens::Kill; usually an entity's Id().
    Tween SetId(std::uint64_t id) const;

    // Callbacks run only while the tween's owner lives.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnCycleComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsActive() const;
    // Ends it where it is, without completing.
    void Kill() const;
    // Jumps to the end and completes. An endless tween is killed.
    void Complete() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

// Tweens and calls laid out along one timeline. Set a tween up before adding it; the sequence's clock is the
// one that counts.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    // Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

// All running tweens.
class Tweens {
public:
    static void Kill(std::uint64_t id);
    // Those that the entity owns or is the target of.
    static void KillAllOf(Entity& entity);

    // For the frame loop: a frame's pass, or inside a fixed step that step's.
    static void Advance();
};

}  // namespace engine
