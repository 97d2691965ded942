/*
 * Reads the input once a frame and turns it into two things: a short history of samples, and
 * gesture events for the hub. The samples come from Utils and feed the short-tap test, while the
 * events come from the list of fingers or, with none down, from the mouse buttons. Update keeps a
 * fixed order, as the tap test reads the sample that was just recorded. Both fingers and mouse
 * buttons push idleSince forward, which the idle time is measured from.
 */
#include "gameplay/input/touch_handler.h"

#include "engine/core/faults.h"
#include "framework/events/global_event_manager.h"
#include "framework/singletons.h"
#include "platform/services.h"

namespace gameplay {
namespace {

using Hub = GlobalEventManager;
using TouchState = Utils::TouchState;

constexpr size_t kSamplesKept = 21;

bool IsOneFingerDown() {
    return Input::TouchCount() == 1 || Input::Mouse().isHeld;
}

}  // namespace

void TouchHandler::Describe(Fields<TouchHandler>& fields) {
    fields.Add("tapTimeLimit", &TouchHandler::tapTimeLimit);
    fields.Add("tapMagnitudeLimit", &TouchHandler::tapMagnitudeLimit);
}

Ref<TouchHandler> TouchHandler::GetInstance() {
    return FindInstanceOrLog(instance, "MainManager");
}

void TouchHandler::Start() {
    idleSince = Time::RealNow();
    Input::multiTouchEnabled = false;
    // Scales the limit in place, so it may run only once. A limit of 10 at a ratio of 2 becomes 20
    // pixels.
    tapMagnitudeLimit *= Utils::GetDPIratio();
}

void TouchHandler::Update() {
    try {
        RecordSample();
        RaiseEvents();
        WatchShortTap();
        idleTime = GetIdleTime();
    } catch (const std::exception& error) {
        // An exception costs the remaining steps of this frame only; the next frame polls again.
        platform::Services::CrashReports().ReportNonFatal(error);
        Faults::Report(*this, error);
    }
}

void TouchHandler::RecordSample() {
    const TouchState state = Utils::getTouchState();
    if (state == TouchState::touchNone) return;
    // The end sample repeats the last known point instead of asking for a new position.
    const Vec2 point =
        state == TouchState::touchEnd && lastTouch ? lastTouch->point : Utils::getTouchPositionVector2();
    const auto now = static_cast<float>(Time::Now());
    if (state == TouchState::touchBegin) {
        lastTouchStartPoint = point;
        lastTouchStartTime = now;
        // The only place that raises this flag; WatchShortTap can just keep or clear it until the
        // next touch begins.
        shortTapPossible = IsOneFingerDown();
    }
    isScreenTouched = state != TouchState::touchEnd;

    lastTouch = TouchDetails{point, now, lastTouchStartPoint, lastTouchStartTime, state};
    if (lastTouches.size() == kSamplesKept) lastTouches.pop_front();
    lastTouches.push_back(*lastTouch);
}

// The end events go out before the raisers below overwrite previousTouchPosition, so they carry
// the last position of the gesture that closes.
void TouchHandler::RaiseEvents() {
    const std::span<const Touch> touches = Input::Touches();
    const int count = Input::TouchCount();
    // A gesture ends when the number of fingers changes. A lone finger reports its own lifting.
    if (handeledTouches == 2 && count != 2)
        Hub::FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
    if (handeledTouches == 1 && count > 1) Hub::FireOneTouchEnd(previousTouchPosition);
    // More than two fingers count as no gesture. Going from two to three raises the two-finger end
    // once, and then nothing while three stay down.
    handeledTouches = count <= 2 ? count : 0;

    if (count > 0) idleSince = Time::RealNow();
    if (count == 0) RaiseMouseEvents();
    if (count == 1) RaiseOneFingerEvents(touches[0]);
    if (count == 2) RaiseTwoFingerEvents(touches[0], touches[1]);
    // Updated last, because RaiseTwoFingerEvents compares it with two to tell a begin from a move.
    previousNumberOfTouches = count;
}

// The left button stands for one finger and the right for two fingers at distance 0. Moving the
// mouse with no button pressed raises nothing and does not end idleness.
void TouchHandler::RaiseMouseEvents() {
    const auto raise = [](Press button, auto begin, auto move, auto end, auto... arguments) {
        if (!button.began && !button.isHeld && !button.ended) return;
        (button.began ? begin : button.isHeld ? move : end)(arguments...);
        idleSince = Time::RealNow();
    };
    const Vec3 position{Input::MousePosition(), 0};
    raise(Input::Mouse(MouseButton::Left), Hub::FireOneTouchBegin, Hub::FireOneTouchMove,
          Hub::FireOneTouchEnd, position);
    raise(Input::Mouse(MouseButton::Right), Hub::FireTwoTouchBegin, Hub::FireTwoTouchMove,
          Hub::FireTwoTouchEnd, position, 0.f);
}

void TouchHandler::RaiseOneFingerEvents(const Touch& touch) {
    previousTouchPosition = {touch.position, 0};
    previousTouchDistance = 0;
    switch (touch.phase) {
        case TouchPhase::Began: return Hub::FireOneTouchBegin(previousTouchPosition);
        case TouchPhase::Moved: return Hub::FireOneTouchMove(previousTouchPosition);
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return Hub::FireOneTouchEnd(previousTouchPosition);
        case TouchPhase::Stationary: return;
    }
}

// Reports the midpoint and the gap: fingers at (100, 200) and (300, 200) give (200, 200) and 200.
void TouchHandler::RaiseTwoFingerEvents(const Touch& first, const Touch& second) {
    previousTouchPosition = {(first.position + second.position) / 2.f, 0};
    previousTouchDistance = Distance(first.position, second.position);
    const auto raise = previousNumberOfTouches == 2 ? Hub::FireTwoTouchMove : Hub::FireTwoTouchBegin;
    raise(previousTouchPosition, previousTouchDistance);
}

void TouchHandler::WatchShortTap() {
    // The flag is tested first, which keeps lastTouch from being read before a sample exists.
    // Distance is measured straight from the start point, so a finger that wanders within the
    // limit still passes.
    shortTapPossible = shortTapPossible && IsOneFingerDown() &&
                       lastTouch->time - lastTouch->startTime < tapTimeLimit &&
                       Distance(lastTouch->startPoint, lastTouch->point) <= tapMagnitudeLimit;
}

}  // namespace gameplay
