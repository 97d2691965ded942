/*
 * Tells its caller when a shot is due. Step is polled, waits out the delay and then returns true
 * once per interval; Restart leads back to the delay.
 */
#include "level_elements/behaviours/launchers/shot_timer.h"

#include "engine/core/random.h"
#include "level_elements/behaviours/step_clocks.h"

namespace level_elements {
namespace {

float Jitter(const ShotTiming& timing) {
    const float reach = timing.intervalVariation;
    return reach > 0 ? Random().Range(-reach, reach) : 0;
}

}  // namespace

bool ShotTimer::Step(const ShotTiming& timing) {
    if (std::exchange(init, false)) startTime = Time::Now();
    if (!running) {
        if (!HasPhaseEnded(startTime, timing.delay)) return false;
        running = true;
        const bool atOnce = firstShot == FirstShot::AtOnce;
        // For AtOnce the last interval is dated one interval back, so the first shot is due now,
        // give or take its jitter.
        lastIntervalTime = Time::Now() - (atOnce ? timing.interval : 0);
        nextDuration = Jitter(timing) + (atOnce ? 0 : timing.interval);
    }
    if (!HasPhaseEnded(lastIntervalTime, nextDuration)) return false;
    // Adding the plain interval keeps jitter and late steps from piling up: at an interval of 2,
    // shots stay centred on 2, 4 and 6.
    lastIntervalTime += timing.interval;
    nextDuration = timing.interval + Jitter(timing);
    return true;
}

void ShotTimer::Restart() {
    init = true;
    running = false;
}

}  // namespace level_elements
