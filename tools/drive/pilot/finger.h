#pragma once

#include "drive/driver.h"
#include "engine/core/random.h"

namespace drive {

// The pilot's one finger. A stroke is decided when it begins, stays in the middle of the screen, and is not
// corrected on the way; at most four begin in a second.
class Finger {
public:
    static constexpr int kFramesPerStroke = Driver::kFramesPerSecond / 4;
    static constexpr float kSecondsPerStroke = 0.25f;

    // `noise` is the usual error of a stroke's length, as a share of it, and of its direction, in radians.
    Finger(Driver& driver, float noise, std::uint64_t seed) : driver(driver), noise(noise), chance(seed) {}

    bool IsReady() const { return !isDown && framesSincePress >= kFramesPerStroke; }
    // Begins the stroke that pushes the ball in a horizontal direction of the world. The push's length is in
    // swipe units, and is cut to what one stroke can do.
    void Begin(Vec3 push);
    // Moves on by a frame.
    void Advance();
    void Lift();

private:
    float Error();

    Driver& driver;
    float noise;
    RandomStream chance;

    bool isDown = false;
    int framesSincePress = kFramesPerStroke;
    int framesLeft = 0;
    Vec2 position;  // in fractions of the screen
    Vec3 direction;
    float pixelsPerFrame = 0;
    float slant = 0;  // radians
};

}  // namespace drive
