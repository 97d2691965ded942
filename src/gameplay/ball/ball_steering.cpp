#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/config_params.h"
#include "gameplay/game.h"
#include "ui/dialogs/user_interface.h"

// How a swipe becomes a push on the ball.
namespace gameplay {
namespace {

// Swipes are laid on a plane that the camera always looks down on at this angle, whatever the slope.
constexpr float kSwipePlaneTilt = 20;
constexpr float kRestingSpeed = 0.2f;
constexpr float kTremblePixels = 4;
constexpr float kTopSpeed = 23.187023f;

// The share of a forward push that is left: nearly all up to 20 m/s, and none at the top speed.
float ForwardShare(float speed) {
    return 1 - std::tan(std::min(speed, kTopSpeed) / 15) / 40;
}

// A ball that was still dropping in takes touches again while the game waits. Its first move would then start
// play behind the pause, or call off the respawn.
bool IsPlayOnHold() {
    return Game::gameState == GameState::WillSpawn || Game::gameState == GameState::CanceledSpawn ||
           Game::gameState == GameState::Paused;
}

}  // namespace

void BallBehaviour::OneTouchBegin(Vec3 position) {
    if (ui::UserInterface::touchCatched || !ProcessTouch() || IsPlayOnHold()) return;
    if (initState) FireBallFirstMove();
    initState = false;
    swipe.Begin(position);
}

void BallBehaviour::OneTouchMove(Vec3 position) {
    if (ui::UserInterface::touchCatched) return swipe.Cancel();
    if (!ProcessTouch()) return swipe.End(position);
    swipe.Move(position);
}

void BallBehaviour::HandleTouch() {
    const std::optional<Vec2> delta = swipe.TakeDelta();
    if (!delta) return;
    const float strength = std::min(Length(*delta), swipe.Limit()) * ConfigParams::touchSensitivity;
    const Vec3 push = Normalized(Horizontal(getDirectionForTouchOffset(*delta))) * strength;
    const auto pushAndSpin = [&](float forcePower, float torquePower) {
        rigidbody->AddForce(push * forcePower);
        rigidbody->AddTorque(Cross(kUp, push * torquePower));
    };

    // In the first moments off the ground a swipe does nothing.
    if (isGrounded && isOnSlippery) {
        pushAndSpin(ConfigParams::forcePowerSlippery, ConfigParams::torquePowerSlippery);
    } else if (isGrounded) {
        rigidbody->AddForce(ForceOnPlainGround(push, *delta));
    } else if (isAirborne) {
        pushAndSpin(ConfigParams::forcePowerAir, ConfigParams::torquePowerAir);
    }
}

Vec3 BallBehaviour::ForceOnPlainGround(Vec3 push, Vec2 delta) const {
    Vec3 force = push * ConfigParams::forcePower;
    const Vec3 ahead = Normalized(velocity);
    force -= ahead * std::max(Dot(force, ahead), 0.f) * (1 - ForwardShare(velocityMagnitude));
    // A trembling finger leaves a resting ball where it is.
    if (velocityMagnitude < kRestingSpeed && Length(delta) < kTremblePixels * swipe.screenTouchMultiplier)
        force *= velocityMagnitude + 0.02f;
    return force;
}

Vec3 BallBehaviour::getDirectionForTouchOffset(Vec2 delta) const {
    const OrbitCamera& view = *OrbitCamera::GetInstance();
    const Camera& camera = *view.camera;
    const Vec2 center{Screen::Width() / 2, Screen::Height() / 2};
    const Plane plane{
        Euler(view.currentAngleVertical - kSwipePlaneTilt, view.currentAngleHorizontal, 0) * kUp,
        camera.ScreenPointToRay(center).PointAt(camera.farClip)};

    const Ray ray = camera.ScreenPointToRay(center + delta);
    const std::optional<float> distanceOnRay = plane.DistanceAlong(ray);
    // A ray along the plane meets it at the horizon.
    Vec3 direction = distanceOnRay ? ray.PointAt(*distanceOnRay) - plane.point : ray.direction;
    if (distanceOnRay && *distanceOnRay < 0) {
        Log::Info("getDirectionForTouchOffset distanceOnRay < 0 ({:.1f}, {:.1f})", delta.x, delta.y);
        direction = -direction;
    }

    const float speed = Length(rigidbody->Velocity());
    return speed < kRestingSpeed ? Lerp(Horizontal(camera.object.Forward()), direction, speed + 0.6f)
                                 : direction;
}

}  // namespace gameplay
