#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// A tween or sequence behind its handles.
struct TweenState {
    // Sets the target to a progress: 0 is the start value and 1 the end value.
    using Apply = std::function<void(float progress)>;
    // Reads the start value.
    using Begin = std::function<Apply(bool isRelative)>;

    struct Step {
        double time;
        std::shared_ptr<TweenState> tween;
    };

    // Registers a tween, which runs from the next pass on.
    static std::shared_ptr<TweenState> Start(Ref<Entity> owner, Ref<Entity> target, float duration,
                                             Begin begin);

    bool IsActive() const { return !isKilled && owner && target; }
    double Length() const;
    // Moves forwards to a time counted from before the delay, making the calls on the way.
    void AdvanceTo(double time);

    Ref<Entity> owner;
    Ref<Entity> target;
    std::uint64_t id = 0;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int cycles = 1;
    Loop loop = Loop::Restart;
    bool isRelative = false;
    bool isUnscaled = false;
    bool isInFixedStep = false;
    Begin begin;
    Callback onStart, onUpdate, onCycleComplete, onComplete;

    std::vector<Step> steps;  // of a sequence, in order of time
    double lastAppendTime = 0;
    bool isNested = false;

    double elapsed = 0;
    bool isKilled = false;
    bool isComplete = false;

private:
    void PlayCycle(double timeInCycle);
    // Sets the values for a time without making any call.
    void Show(double time);
    void ShowCycle(int index, double timeInCycle);
    void Rewind();
    bool Notify(const Callback& callback);

    Apply apply;
    bool hasStarted = false;
    int cycle = 0;
};

}  // namespace engine
