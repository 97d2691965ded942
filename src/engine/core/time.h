#pragma once

#include <cstdint>

namespace engine {

// The game's clocks, in seconds. They move only between frames and fixed steps.
class Time {
public:
    // Scaled time since the start, and its last advance. Inside a fixed step both are the step's.
    static double Now() { return inFixedStep ? fixedNow : now; }
    static float Delta() { return inFixedStep ? stepTaken : delta; }
    // The same, unaffected by the time scale.
    static double RealNow() { return realNow; }
    static float RealDelta() { return realDelta; }
    static std::int64_t FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }
    // A fixed step of 0 means no steps.
    static float FixedDelta() { return fixedDelta; }
    static void SetFixedDelta(float value) { fixedDelta = value > 0 ? value : 0; }
    static bool InFixedStep() { return inFixedStep; }
    // How far the frame lies past the last fixed step, from 0 to 1 of a step.
    static float StepFraction();

    // For the frame loop. A long frame is capped, so that a hitch slows the game and doesn't skip it ahead.
    static void BeginFrame(double elapsed);
    // For the frame loop: enters the next fixed step that is due, or leaves the last one and answers false.
    static bool NextFixedStep();

private:
    static inline double now = 0;
    static inline double realNow = 0;
    static inline double fixedNow = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline float fixedDelta = 0.02f;
    static inline float stepTaken = 0.02f;
    static inline bool inFixedStep = false;
    static inline std::int64_t frameCount = 0;
};

// Slack for comparing times, so that rounding never costs a wait an extra frame.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
