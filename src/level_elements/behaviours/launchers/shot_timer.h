#pragma once

#include "framework/prelude.h"

namespace level_elements {

// When a launcher fires, in seconds.
struct ShotTiming {
    template <class Owner>
    static void DescribeTiming(Fields<Owner>& fields) {
        fields.Add("delay", &ShotTiming::delay);
        fields.Add("interval", &ShotTiming::interval);
        fields.Add("intervalVariation", &ShotTiming::intervalVariation);
    }

    ShotTiming& Timing() { return *this; }
    const ShotTiming& Timing() const { return *this; }

    float delay = 0;
    float interval = 1;
    float intervalVariation = 0;  // a shot comes up to this much early or late
};

// Times a launcher's shots on a grid of intervals, so that their jitter never adds up.
class ShotTimer {
public:
    // What follows the delay.
    enum class FirstShot { AtOnce, AfterInterval };

    explicit ShotTimer(FirstShot firstShot) : firstShot(firstShot) {}

    // Once in every physics step of an active launcher. True when it is to fire.
    bool Step(const ShotTiming& timing);
    // The delay runs again from the next step.
    void Restart();

private:
    FirstShot firstShot;
    bool init = true;
    bool running = false;
    double startTime = 0;
    double lastIntervalTime = 0;
    float nextDuration = 0;
};

}  // namespace level_elements
