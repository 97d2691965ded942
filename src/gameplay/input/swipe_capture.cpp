/*
 * Merges the positions that arrive with frames into one movement for each taker. Move only
 * overwrites the newest position, and TakeDelta consumes it, so several frames between two steps
 * add up and a step without a new sample gets nothing. Begin and End also leave a transition to be
 * collected separately.
 */
#include "gameplay/input/swipe_capture.h"

namespace gameplay {

void SwipeCapture::Begin(Vec3 position) {
    touchBegan = true;
    currentTouchPosition = currentTouchStartPosition = position;
    prevTouchPosition.reset();
    transition = {true, position, Utils::TouchState::touchBegin};
}

void SwipeCapture::Move(Vec3 position) {
    if (!touchBegan) return;
    // The first movement counts from where the finger went down. Begin at x = 100 and Move to 130
    // yield 30 pixels, not nothing.
    if (!prevTouchPosition) prevTouchPosition = currentTouchStartPosition;
    currentTouchPosition = position;
}

void SwipeCapture::End(Vec3 position) {
    if (!std::exchange(touchBegan, false)) return;
    currentTouchPosition = position;
    transition = {true, position, Utils::TouchState::touchEnd};
}

void SwipeCapture::Cancel() {
    touchBegan = false;
    currentTouchPosition.reset();
    prevTouchPosition.reset();
}

std::optional<Vec2> SwipeCapture::TakeDelta() {
    if (!currentTouchPosition) return std::nullopt;
    // The position taken becomes the start of the next movement, so no travel is lost or counted
    // twice.
    const std::optional<Vec3> from = std::exchange(prevTouchPosition, currentTouchPosition);
    currentTouchPosition.reset();
    if (!from) return std::nullopt;
    return Vec2{*prevTouchPosition - *from} * screenTouchMultiplier;
}

SwipeCapture::Transition SwipeCapture::TakeTransition() {
    const Transition taken = transition;
    transition.recordTouch = false;
    return taken;
}

void SwipeCapture::CountFrame() {
    // A zero frame time would make the division below fail.
    if (Time::RealDelta() <= 0) return;
    fpsTimeleft -= Time::Delta();
    fpsAccum += 1 / Time::RealDelta();
    ++fpsFrames;
    if (fpsTimeleft > 0) return;
    const float fps = std::exchange(fpsAccum, 0) / std::exchange(fpsFrames, 0);
    fpsTimeleft = fpsUpdateInterval;
    screenTouchLimit = Utils::GetScreenTouchLimit(true, fps);
}

}  // namespace gameplay
