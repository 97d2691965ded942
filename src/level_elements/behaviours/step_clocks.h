#pragma once

#include "engine/core/time.h"

// The two ways in which level elements time themselves inside the physics step.
namespace level_elements {

// A pause shrinks the fixed step to nothing.
inline bool IsStepPaused() {
    return engine::Time::FixedDelta() < 0.001f;
}

// On the game's clock: true from the step nearest to the end of a phase, so that rounding to whole steps
// doesn't add up. A tie ends the phase.
inline bool HasPhaseEnded(double startTime, double duration, double now = engine::Time::Now(),
                          float step = engine::Time::FixedDelta()) {
    return now - startTime - duration >= -step / 2 - engine::kTimeTolerance;
}

// An element's own clock, which reads 0 in its first physics step and then counts the steps' lengths.
class StepClock {
public:
    static constexpr double kNotStarted = -9999;

    // Once in every physics step.
    void Tick() { seconds = IsStarted() ? seconds + engine::Time::FixedDelta() : 0; }

    bool IsStarted() const { return seconds != kNotStarted; }
    double Now() const { return seconds; }
    float Since(double reading) const { return static_cast<float>(seconds - reading); }
    // True from the step in which exactly `duration` has passed since the reading.
    bool HasPassed(double reading, float duration) const {
        return seconds - reading >= duration - engine::kTimeTolerance;
    }

private:
    double seconds = kNotStarted;
};

}  // namespace level_elements
