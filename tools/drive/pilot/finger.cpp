#include "drive/pilot/finger.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "framework/utils/utils.h"
#include "gameplay/camera/orbit_camera.h"

namespace drive {
namespace {

using framework::Utils;

constexpr int kMostFrames = 10;
// In swipe units a frame. Slower strokes don't start a resting ball, and faster ones are cut off by the game.
constexpr float kSlowest = 8;
constexpr float kEasiest = 30;
constexpr float kFastest = 43;
// The game lays a swipe on a plane that the follow camera looks down on at this angle.
constexpr float kSwipePlaneAngle = 20;

// The direction on the screen that the game turns into this horizontal direction of the world.
Vec2 OnScreen(Vec3 direction) {
    const Object& orbit = gameplay::OrbitCamera::GetInstance()->object;
    const float planePitch = DeltaAngle(0, orbit.EulerAngles().x) - kSwipePlaneAngle;
    const float viewAngle = DeltaAngle(0, Camera::Main()->object.EulerAngles().x) - planePitch;
    const Vec3 seen = Euler(0, -orbit.EulerAngles().y, 0) * direction;
    return Normalized(Vec2{seen.x, seen.z * std::sin(Radians(viewAngle)) / std::cos(Radians(planePitch))});
}

}  // namespace

void Finger::Begin(Vec3 push) {
    const float length = std::min(Length(push), kFastest * kMostFrames) * (1 + Error());
    framesLeft = std::clamp(CeilToInt(length / kEasiest), 1, kMostFrames);
    pixelsPerFrame = std::max(length / framesLeft, kSlowest) / Utils::GetScreenTouchMultiplier();
    direction = Normalized(push);
    slant = Error();

    position = Vec2{0.5f} - OnScreen(direction) * (pixelsPerFrame * framesLeft / 2) / Screen::Size();
    driver.Press(position);
    isDown = true;
    framesSincePress = 0;
}

void Finger::Advance() {
    if (framesSincePress++ == 0 || !isDown) return;
    if (framesLeft-- == 0) return Lift();
    // The stroke bends with the camera, so that it keeps its direction in the world.
    const Vec2 step = AngleAxis(Degrees(slant), kForward) * Vec3{OnScreen(direction) * pixelsPerFrame, 0};
    position = glm::clamp(position + step / Screen::Size(), 0.02f, 0.98f);
    driver.Drag(position);
}

void Finger::Lift() {
    if (std::exchange(isDown, false)) driver.Release(position);
}

float Finger::Error() {
    // Three even draws from -1 to 1 add up to nearly a bell curve with a deviation of 1.
    return noise * (chance.Range(-1, 1) + chance.Range(-1, 1) + chance.Range(-1, 1));
}

}  // namespace drive
