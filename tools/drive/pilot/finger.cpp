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
Vec2 OnScreen(Vec3 direction, const Finger::View& view) {
    const float planePitch = view.pitch - kSwipePlaneAngle;
    const float viewAngle = view.cameraPitch - planePitch;
    const Vec3 seen = Euler(0, -view.yaw, 0) * direction;
    return Normalized(Vec2{seen.x, seen.z * std::sin(Radians(viewAngle)) / std::cos(Radians(planePitch))});
}

}  // namespace

Finger::View Finger::Look() {
    const Object& orbit = gameplay::OrbitCamera::GetInstance()->object;
    return {.yaw = orbit.EulerAngles().y,
            .pitch = DeltaAngle(0, orbit.EulerAngles().x),
            .cameraPitch = DeltaAngle(0, Camera::Main()->object.EulerAngles().x)};
}

Finger::Finger(Driver& driver, const Hands& hands, float noise, std::uint64_t seed)
    : driver(driver),
      hands(hands),
      framesPerStroke(CeilToInt(static_cast<float>(Driver::kFramesPerSecond) / hands.mostStrokesPerSecond)),
      noise(noise),
      chance(seed),
      framesSincePress(framesPerStroke) {}

float Finger::Reach() {
    return kFastest * kMostFrames;
}

int Finger::Begin(Vec3 push, const View& view) {
    const float intended = std::min(Length(push), Reach());
    const float shortest = hands.shortestStroke * std::max(Screen::Width(), Screen::Height());
    if (intended / Utils::GetScreenTouchMultiplier() < shortest) return 0;
    const float miss = hands.worstMiss > 0 ? chance.Range(-hands.worstMiss, hands.worstMiss) : 0;
    const float length =
        std::max(intended * (1 + Error() + miss), shortest * Utils::GetScreenTouchMultiplier());
    framesLeft = std::clamp(CeilToInt(length / kEasiest), 1, kMostFrames);
    pixelsPerFrame = std::max(length / framesLeft, kSlowest) / Utils::GetScreenTouchMultiplier();
    direction = Normalized(push);
    slant = Error();
    if (hands.worstMiss > 0) slant += std::atan(chance.Range(-hands.worstMiss, hands.worstMiss));
    step = AngleAxis(Degrees(slant), kForward) * Vec3{OnScreen(direction, view) * pixelsPerFrame, 0};

    position = Vec2{0.5f} - OnScreen(direction, view) * (pixelsPerFrame * framesLeft / 2) / Screen::Size();
    driver.Press(position);
    isDown = true;
    framesSincePress = 0;
    return std::clamp(CeilToInt(intended / kEasiest), 1, kMostFrames);
}

void Finger::Advance() {
    if (framesSincePress++ == 0 || !isDown) return;
    if (framesLeft-- == 0) return Lift();
    // Precise hands bend the stroke with the camera, so that it keeps its direction in the world.
    if (hands.correctsMidStroke)
        step = AngleAxis(Degrees(slant), kForward) * Vec3{OnScreen(direction, Look()) * pixelsPerFrame, 0};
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
