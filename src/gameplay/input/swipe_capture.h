#pragma once

#include <optional>

#include "framework/utils/utils.h"

namespace gameplay {

// Turns a finger's samples, which come with the frames, into one movement for each physics step. Movements
// are in swipe units, which measure the same on every screen.
class SwipeCapture {
public:
    // The last time that the finger went down or up, for the recorder.
    struct Transition {
        bool recordTouch = false;  // it has not been taken before
        Vec3 recordTouchPosition;
        Utils::TouchState recordTouchState = Utils::TouchState::touchNone;
    };

    // Swipe units in a pixel.
    float screenTouchMultiplier = 1;

    bool IsOpen() const { return touchBegan; }
    // The longest movement that counts in one step.
    float Limit() const { return screenTouchLimit; }

    // In pixels. Without an open swipe, Move and End do nothing.
    void Begin(Vec3 position);
    void Move(Vec3 position);
    void End(Vec3 position);
    // Drops the swipe, with what it has moved since the last step.
    void Cancel();

    // The movement since the last call; none when the finger has reported nothing new.
    std::optional<Vec2> TakeDelta();
    Transition TakeTransition();
    // Once a frame: the limit depends on the frame rate.
    void CountFrame();

private:
    static constexpr float fpsUpdateInterval = 0.5f;

    bool touchBegan = false;
    Vec3 currentTouchStartPosition;
    std::optional<Vec3> currentTouchPosition;  // until a step takes it
    std::optional<Vec3> prevTouchPosition;
    Transition transition;

    float screenTouchLimit = 1000;
    float fpsAccum = 0;
    int fpsFrames = 0;
    float fpsTimeleft = fpsUpdateInterval;
};

}  // namespace gameplay
