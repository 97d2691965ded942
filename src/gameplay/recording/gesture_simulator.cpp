/*
 * Sends a made-up one-finger swipe through GlobalEventManager: the begin at once, then one move in
 * each Update, and the end in the Update after the last move.
 */
#include "gameplay/recording/gesture_simulator.h"

#include "engine/core/application.h"
#include "framework/events/global_event_manager.h"
#include "framework/utils/utils.h"

namespace gameplay {
namespace {

constexpr int kTouchCount = 10;
constexpr float kSwipeUnitsPerTouch = 100;

}  // namespace

void GestureSimulator::TwoTouchEnd(Vec3, float) {
    if (simulate) return;
    BuildTouches();
    BeginSwipe();
}

void GestureSimulator::Update() {
    if (simulate && currentTouchIdx < touches.size()) {
        const Vec3 touch = touches[currentTouchIdx++];
        GlobalEventManager::FireOneTouchMove(touch);
        // The object follows the touch, in fractions of the screen.
        object.SetPosition({Vec2{touch} / Screen::Size(), 0});
    } else if (std::exchange(simulate, false)) {
        GlobalEventManager::FireOneTouchEnd(touches.back());
    }
    // Tested last, so a release in the very frame a swipe ends can start the next.
    if (Input::Mouse(MouseButton::Right).ended && !simulate) BeginSwipe();
}

void GestureSimulator::BuildTouches() {
    touches.clear();
    // With a multiplier of 2 the touches lie 50 apart, and the tenth is at a height of 450.
    const float step = kSwipeUnitsPerTouch / Utils::GetScreenTouchMultiplier();
    for (int i = 0; i < kTouchCount; ++i) touches.emplace_back(0.7f * Screen::Width(), i * step, 0);
}

void GestureSimulator::BeginSwipe() {
    currentTouchIdx = 0;
    simulate = true;
    GlobalEventManager::FireOneTouchBegin(touches.front());
}

}  // namespace gameplay
