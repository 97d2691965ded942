/*
 * Sorts the screen into a device type by its aspect ratio, fits touch handling to its density and
 * size, and reads touches with the mouse as a fallback. The device type decides the retina test,
 * and both together make the file name suffix. GetScreenTouchLimit keeps its last result in
 * screenTouchLimit; the other functions work theirs out at each call.
 */
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "framework/utils/utils.h"

namespace framework {
namespace {

constexpr float kLowestDpi = 100;
constexpr float kHighestDpi = 1500;

std::string Without(std::string name, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) name = ReplaceAll(name, piece, "");
    return name;
}

}  // namespace

std::string_view Utils::getDeviceType() {
    const float ratio = Screen::Aspect();
    if (ratio == iphoneRatio) return kIphone;
    if (ratio == ipadRatio) return kIpad;
    // The exact ratios are tested first, so this range takes only what they left, such as a 16:9
    // screen at about 1.78.
    return ratio == iphone5Ratio || (ratio > 1.6f && ratio < 1.9555556f) ? kIphone5 : kUnknown;
}

bool Utils::isRetinaDevice() {
    const std::string_view type = getDeviceType();
    // The type must be known, and the width that counts as retina depends on it: above 1500 for
    // kIpad, above 500 for the others.
    return type != kUnknown && Screen::Width() > (type == kIpad ? 1500 : 500);
}

bool Utils::isHighResDevice() {
    return Screen::Width() > 1366;
}

float Utils::GetDPI() {
    return Screen::Dpi() < kLowestDpi || Screen::Dpi() > kHighestDpi ? 160 : Screen::Dpi();
}

bool Utils::isDPIAvailable() {
    return Screen::Dpi() > kLowestDpi && Screen::Dpi() < kHighestDpi;
}

float Utils::GetScreenTouchMultiplier() {
    // A screen twice as dense as the reference gives 0.5. Without a usable density, the height in
    // pixels is compared instead.
    return isDPIAvailable() ? iPhone6DPI / Screen::Dpi() : iPhone6ScreenHeight / Screen::Height();
}

float Utils::GetScreenTouchLimit(bool recalculate, float fps) {
    // Without recalculation the stored limit is returned, so a change of fps or screen has no
    // effect until a caller asks for it.
    if (recalculate) {
        const float relativeSize = Screen::Height() / Screen::Dpi() / iPhone6ScreenSize;
        // A lower frame rate means longer steps, so half the reference rate doubles the limit.
        // Size counts for only 66 percent of its difference: a screen twice as tall divides by
        // 1.66, not by 2.
        const float limit = iPhone6FPS / fps * iPhone6ScreenTouchLimit / ((relativeSize - 1) * 0.66f + 1);
        screenTouchLimit = isDPIAvailable() ? limit : 1000;
    }
    return std::max(75.f, screenTouchLimit);
}

std::string Utils::getFileNameDeviceSuffix() {
    if (getDeviceType() == kUnknown) return "";
    return fmt::format("~{}{}", getDeviceType(), isRetinaDevice() ? "@2x" : "");
}

std::string Utils::stripFileNameDeviceSuffix(std::string name) {
    // "~iphone5" must go before "~iphone", or a "5" would be left behind. The pieces are removed
    // wherever they stand in the name.
    return Without(std::move(name), {"@2x", "~ipad", "~iphone5", "~iphone"});
}

std::string Utils::stripFileNameMultiplierDeviceSuffix(std::string name) {
    return Without(std::move(name), {"@1x", "@2x", "@4x"});
}

Utils::TouchState Utils::getTouchState(MouseButton button) {
    // While a finger is down the mouse is not looked at, and only the first touch counts.
    if (Input::TouchCount() > 0) {
        switch (Input::Touches().front().phase) {
            case TouchPhase::Began: return TouchState::touchBegin;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: return TouchState::touchEnd;
            default: return TouchState::touchMove;
        }
    }
    const Press press = Input::Mouse(button);
    // A press that began and ended in the same frame is reported as a begin.
    if (press.began) return TouchState::touchBegin;
    if (press.ended) return TouchState::touchEnd;
    return press.isHeld ? TouchState::touchMove : TouchState::touchNone;
}

Vec2 Utils::getTouchPositionVector2(MouseButton button) {
    if (Input::TouchCount() > 0) return Input::Touches().front().position;
    return getTouchState(button) == TouchState::touchNone ? Vec2{} : Input::MousePosition();
}

int Utils::getTouchCount() {
    // A held mouse button counts as one touch, but is not added to real ones.
    return std::max(Input::TouchCount(), Input::Mouse().isHeld ? 1 : 0);
}

std::optional<Touch> Utils::getTouchForFingerId(int fingerId) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == fingerId) return touch;
    }
    return std::nullopt;
}

Vec3 Utils::getScreenPointOnPlane(Vec2 screenPoint, const Plane& plane, const Camera& camera) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    // If the ray has no distance to the plane, the result is the point at distance 0 on the ray.
    return ray.PointAt(plane.DistanceAlong(ray).value_or(0));
}

}  // namespace framework
