/*
 * Advances the frame clock once a frame, after which the loop calls NextFixedStep until it answers
 * false, letting the fixed clock catch up step by step.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kShortestStep = 1e-4f;

}  // namespace

float Time::StepFraction() {
    // Divides by the step last taken, not by fixedDelta, which may have changed since or be 0. The
    // tolerance can put fixedNow slightly ahead of now, hence the clamp.
    return Clamp01(static_cast<float>(now - fixedNow) / stepTaken);
}

void Time::BeginFrame(double elapsed) {
    elapsed = std::max(elapsed, 0.0);
    // After a hitch of 0.5 s, realNow moves by 0.5, but realDelta is 0.1 and now moves by 0.1
    // times the scale.
    const double capped = std::min(elapsed, kLongestFrame);
    ++frameCount;
    realNow += elapsed;
    realDelta = static_cast<float>(capped);
    now += capped * scale;
    delta = static_cast<float>(capped * scale);
    // Time that passes without steps is not made up for later.
    if (fixedDelta < kShortestStep) fixedNow += capped * scale;
}

bool Time::NextFixedStep() {
    inFixedStep = fixedDelta >= kShortestStep && fixedNow + fixedDelta <= now + kTimeTolerance;
    if (inFixedStep) {
        stepTaken = fixedDelta;
        fixedNow += fixedDelta;
    }
    return inFixedStep;
}

}  // namespace engine
