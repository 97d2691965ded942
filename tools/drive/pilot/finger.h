#pragma once

#include "drive/driver.h"
#include "drive/pilot/hands.h"
#include "engine/core/random.h"

namespace drive {

// The pilot's one finger. A stroke is decided when it begins, stays in the middle of the screen, and is not
// corrected on the way; the hands say how many begin in a second.
class Finger {
public:
    // The follow camera's angles, through which a direction in the world becomes one on the screen.
    struct View {
        float yaw = 0;
        float pitch = 0;
        float cameraPitch = 0;
    };
    static View Look();

    // `noise` is the usual error of a stroke's length, as a share of it, and of its direction, in radians; it
    // adds to the hands' own misses.
    Finger(Driver& driver, const Hands& hands, float noise, std::uint64_t seed);

    bool IsReady() const { return !isDown && framesSincePress >= framesPerStroke; }
    float SecondsPerStroke() const { return static_cast<float>(framesPerStroke) / Driver::kFramesPerSecond; }
    // The longest push of one stroke, in swipe units.
    static float Reach();
    // Begins the stroke that pushes the ball in a horizontal direction of the world, as seen in the view. The
    // push's length is in swipe units, and is cut to Reach(). Gives the frames that the stroke is meant to
    // last, or 0 when the hands think it too small to make.
    int Begin(Vec3 push, const View& view);
    // Moves on by a frame.
    void Advance();
    void Lift();

private:
    float Error();

    Driver& driver;
    const Hands hands;
    const int framesPerStroke;
    float noise;
    RandomStream chance;

    bool isDown = false;
    int framesSincePress;
    int framesLeft = 0;
    Vec2 position;  // in fractions of the screen
    Vec3 direction;
    Vec2 step;  // on the screen, in pixels a frame, for hands that don't follow the view
    float pixelsPerFrame = 0;
    float slant = 0;  // radians
};

}  // namespace drive
