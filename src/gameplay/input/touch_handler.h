#pragma once

#include <deque>
#include <optional>

#include "framework/utils/utils.h"

namespace gameplay {

// One sample of the first finger: pixels, and scaled seconds.
struct TouchDetails {
    Vec2 point;
    float time = 0;
    Vec2 startPoint;
    float startTime = 0;
    Utils::TouchState phase = Utils::TouchState::touchNone;
};

// Polls the fingers, or else the mouse, and raises the one-finger and two-finger events of the hub.
class TouchHandler : public Component {
public:
    static void Describe(Fields<TouchHandler>& fields);
    static Ref<TouchHandler> GetInstance();
    // Real seconds since the last input.
    static float GetIdleTime() { return static_cast<float>(Time::RealNow() - idleSince); }

    // A short tap lasts less than this, and travels no further than these pixels of a low-density screen.
    float tapTimeLimit = 0.4f;
    float tapMagnitudeLimit = 10;

    bool isScreenTouched = false;
    bool shortTapPossible = false;
    std::optional<TouchDetails> lastTouch;
    std::deque<TouchDetails> lastTouches;
    float idleTime = 0;

private:
    void Start() override;
    void Update() override;

    void RecordSample();
    void RaiseEvents();
    void RaiseMouseEvents();
    void RaiseOneFingerEvents(const Touch& touch);
    void RaiseTwoFingerEvents(const Touch& first, const Touch& second);
    void WatchShortTap();

    static inline Ref<TouchHandler> instance;
    static inline double idleSince = 0;

    Vec2 lastTouchStartPoint;
    float lastTouchStartTime = 0;
    int previousNumberOfTouches = 0;
    int handeledTouches = 0;  // the fingers of the gesture that is open
    Vec3 previousTouchPosition;
    float previousTouchDistance = 0;
};

}  // namespace gameplay
