/*
 * Keeps two sets of values, where the camera should be and where it is, and closes the gap between
 * them each frame. LateUpdate runs this in a fixed order: Aim sets the targets and the easing
 * rates, Ease moves the current values or JumpToTargets copies them, and Place turns the result
 * into a pose. Ball, trigger and freeze events only change state that later frames read. A custom
 * behaviour replaces the ball as the thing watched, and a shake moves the child camera, so it
 * never disturbs the pose.
 */
#include "gameplay/camera/orbit_camera.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/events/global_event_manager.h"
#include "framework/singletons.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/config/game_static.h"
#include "gameplay/config_params.h"
#include "gameplay/level/spawn_point.h"

namespace gameplay {
namespace {

using FollowMode = CameraHorizontalFollowMode;

constexpr float kSteepestDescent = 60;
constexpr float kFastestAngleRate = 5;
// The turn is bounded per second, so that the camera turns as fast at any frame rate: 5 degrees a frame
// at 60.
constexpr float kFastestYawSpeed = 300;  // degrees a second
constexpr float kIdleYawSpeed = 30;      // degrees a second
constexpr float kLightPitch = 15;
constexpr float kSpawnPullBack = 2;
// A ball that leaves the ground rising faster than this has jumped, and not just rolled off an edge.
constexpr float kJumpSpeed = 1;

// None for a direction that is straight up or down.
std::optional<float> YawOf(Vec3 direction) {
    if (Normalized(Horizontal(direction)) == Vec3{}) return std::nullopt;
    // Yaw is measured from the z axis towards the x axis: (1, 0, 0) gives 90, and (-1, 0, 0) gives
    // 270.
    return Repeat(Degrees(std::atan2(direction.x, direction.z)), 360);
}

}  // namespace

void OrbitCamera::Describe(Fields<OrbitCamera>& fields) {
    fields.Add("camera", &OrbitCamera::camera);
    fields.Add("light", &OrbitCamera::light);
    fields.Add("target", &OrbitCamera::target);
    fields.Add("snow", &OrbitCamera::snow);
    fields.Add("maxDistance", &OrbitCamera::maxDistance);
    fields.Add("lerpUpdate", &OrbitCamera::lerpUpdate);
    fields.Add("angleVertical", &OrbitCamera::angleVertical);
    fields.Add("distance", &OrbitCamera::distance);
    fields.Add("height", &OrbitCamera::height);
    fields.Add("currentAngleHorizontal", &OrbitCamera::currentAngleHorizontal);
    fields.Add("currentAngleVertical", &OrbitCamera::currentAngleVertical);
}

Ref<OrbitCamera> OrbitCamera::GetInstance() {
    return FindInstanceOrLog(instance, "Z Camera");
}

void OrbitCamera::Start() {
    if (target) targetPosition = target->Position();
    // The first pose is taken straight from the targets, so play does not open with a long ease.
    JumpToTargets();
    Place();

    BallBehaviour::BallLiftOffEvent.Add(this, &OrbitCamera::OnBallLiftOff);
    BallBehaviour::BallLandedEvent.Add(this, &OrbitCamera::OnBallLanded);
    BallBehaviour::BallInAirPeakedEvent.Add(this, [this] { inAirViewAscending = false; });
    BallBehaviour::BallResetEvent.Add(this, [this] { horizontalFollow = FollowMode::normal; });
    CameraViewTrigger::CameraViewTriggerEnterEvent.Add(this, &OrbitCamera::OnViewTriggerEnter);
    CameraViewTrigger::CameraViewTriggerExitEvent.Add(
        this, [this](FollowMode, Ref<Object>) { horizontalFollow = FollowMode::normal; });
    GlobalEventManager::GameFreezeEvent.Add(this, [this] {
        freezed = true;
        // ShakeRoutine checks this flag in its loop, so clearing it ends a running shake.
        shaking = false;
    });
    GlobalEventManager::GameUnfreezeEvent.Add(this, [this] { freezed = false; });
    if (snow) snow->SetActive(GameStatic::CurrentMode == CustomMode::Xmas);
}

void OrbitCamera::Enable(bool enabled) {
    camera->SetEnabled(enabled);
}

void OrbitCamera::LateUpdate() {
    // Returning here leaves a pending instantToTarget set, so the cut still happens on the first
    // frame that gets through.
    if (!camera->IsEnabled() || freezed || !target) return;
    Aim();
    if (lerpUpdate) Ease();
    // The exchange comes first in the condition so that the request is used up even when easing is
    // off.
    if (std::exchange(instantToTarget, false) || !lerpUpdate) JumpToTargets();
    Place();
}

void OrbitCamera::Aim() {
    const BallBehaviour& ball = *BallBehaviour::GetInstance();
    Vec3 velocity;
    if (customBehaviour.empty()) {
        velocity = ball.velocity;
        targetDirection =
            horizontalFollow == FollowMode::fix ? customTargetDirection : Normalized(ball.heading);
        targetPosition = ball.object.Position();
    } else if (customTarget) {
        targetDirection = customTarget->Forward();
        targetPosition = customTarget->Position();
    }

    const float speed = Length(velocity);
    // Positive uphill and negative downhill. A heading that climbs 20 degrees lowers the pitch by
    // 20, and a drop of 70 counts as 60.
    const float slope = std::max(90 - Angle(kUp, targetDirection), -kSteepestDescent);
    // A vertical direction has no yaw, so the last one is kept.
    angleHorizontal = YawOf(targetDirection).value_or(angleHorizontal);
    angleVertical = ConfigParams::camAngleVertical - (lockVertical ? 0 : slope);
    // A speed of 10 adds 1.8 to the distance. Place applies the upper limit later.
    distance = ConfigParams::camDistance + speed * (speed + 8) / 100;

    // The slower the ball, the less its heading means, and the more lazily the camera follows it.
    const float slowestYawRate = horizontalFollow == FollowMode::slow ? 0.2f : 0;
    // A horizontal speed of 2 gives a rate of 2, and the top rate of 5 is reached at about 3.2.
    lerpFactorAngleHorizontal =
        Clamp(SquaredLength(Horizontal(velocity)) / 2, slowestYawRate, kFastestAngleRate);
    lerpFactorAngleVertical = std::min(speed + 0.1f, 2.f);
    lerpFactorDistance = 4;
    if (speed < 0.01f && ball.initState)
        lerpFactorAngleHorizontal = lerpFactorAngleVertical = kFastestAngleRate;
    // Comes last because it overrides the distance, pitch and rates set above.
    if (inAirView) AimInAir(velocity, slope);
}

// Pulls back for a jump, and looks down for the landing only after the peak.
void OrbitCamera::AimInAir(Vec3 velocity, float slope) {
    // The easing rates below follow the vertical speed, so the camera's distance and height settle
    // near the peak and move again as the ball falls.
    const float verticalSpeed = std::min(std::abs(velocity.y), 10.f);
    distance = 1.5f * ConfigParams::camDistance + 0.08f * Length(velocity);
    if (inAirViewAscending) {
        angleVertical = ConfigParams::camAngleVertical;
        lerpFactorDistance = 0.6f * verticalSpeed;
        lerpFactorHeight = verticalSpeed / 10;
    } else {
        height = 0;
        // A heading 40 degrees below level adds 30 degrees of pitch.
        angleVertical = ConfigParams::camAngleVertical - 0.75f * slope;
        lerpFactorDistance = 0.3f * verticalSpeed;
        lerpFactorHeight = verticalSpeed / 20;
        lerpFactorAngleVertical = std::min(0.7f * verticalSpeed, 2.f);
    }
}

void OrbitCamera::Ease() {
    const float step = Time::Delta() * acceleration;
    EaseYaw();
    currentAngleVertical = Lerp(currentAngleVertical, angleVertical, step * lerpFactorAngleVertical);
    currentDistance = Lerp(currentDistance, distance, step * lerpFactorDistance);
    currentHeight = Lerp(currentHeight, height, step * lerpFactorHeight);
    // Climbs by 1 a second, so easing that restarts from 0 is back to full after a second.
    acceleration = std::min(acceleration + Time::Delta(), 1.f);
}

void OrbitCamera::EaseYaw() {
    // The signed short way round: from 350 to 10 it is 20, not -340.
    const float turnLeft = DeltaAngle(currentAngleHorizontal, angleHorizontal);
    const float rate = lerpFactorAngleHorizontal * acceleration;
    const float mostTurn = kFastestYawSpeed * Time::Delta();
    // With 90 degrees left, a rate of 5 and 60 frames a second, the share asks for 7.5 degrees and
    // the bound allows 5. At a rate of 0 the camera still drifts round, by at most 30 degrees a
    // second.
    const float turn = rate > 0 ? Clamp(turnLeft * Clamp01(Time::Delta() * rate), -mostTurn, mostTurn)
                                : Clamp(turnLeft, -kIdleYawSpeed, kIdleYawSpeed) * Time::Delta();
    // Counting back from the target keeps the current yaw within half a turn of it, so it may be
    // negative: for a target of 10 with 20 left, it starts from -10.
    currentAngleHorizontal = angleHorizontal - turnLeft + turn;
}

void OrbitCamera::JumpToTargets() {
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    currentHeight = height;
}

void OrbitCamera::Place() {
    // The limit is written back, so later easing starts from the distance really shown.
    currentDistance = Clamp(currentDistance, 1, maxDistance);
    const Quat rotation = Euler(currentAngleVertical, currentAngleHorizontal, 0);
    // The offset up and back turns with the camera, while currentHeight is added along the world's
    // up.
    object.SetPose(targetPosition + rotation * Vec3{0, 1, -currentDistance} + kUp * currentHeight, rotation);
    if (light) light->SetEulerAngles({kLightPitch, currentAngleHorizontal, 0});
}

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    inAirView = false;
    customBehaviour = "watchspawnpoint";
    customTarget = SpawnPoint::GetSpawnObject();
    targetPosition = customTarget->Position();
    angleHorizontal = YawOf(customTarget->Forward()).value_or(0);
    angleVertical = ConfigParams::camAngleVertical;
    // The extra distance belongs to the cut itself. Aim sets the distance afresh on later frames,
    // without it.
    distance = ConfigParams::camDistance + kSpawnPullBack;
    height = 0;
    JumpToTargets();
    Place();
}

void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    customBehaviour.clear();
    customTarget = {};
    customTargetDirection = kForward;
    // A low value makes the camera set off gently towards the ball, and 1 gives full easing at
    // once.
    acceleration = useAcceleration;
}

void OrbitCamera::OnBallLiftOff() {
    // A second lift-off before landing is ignored. For a jump, a rise of 2 sets the height to -3,
    // and anything above about 3.3 gives the lowest value, -5.
    if (inAirView || BallBehaviour::GetInstance()->velocity.y <= kJumpSpeed) return;
    // The camera hangs back below a rising ball, so that the jump looks as high as it is.
    height = Clamp(-1.5f * target->Get<RigidBody>()->Velocity().y, -5, 0);
    lerpFactorHeight = 1;
    inAirView = inAirViewAscending = true;
}

void OrbitCamera::OnBallLanded() {
    // A ball that merely rolled off an edge never started the air view, so there is nothing to
    // undo.
    if (!std::exchange(inAirView, false)) return;
    height = 0;
    lerpFactorHeight = 1;
}

void OrbitCamera::OnViewTriggerEnter(FollowMode type, Ref<Object> trigger) {
    horizontalFollow = type;
    if (type != FollowMode::fix) return;
    // Looks through the volume from whichever end the ball comes in.
    const Vec3 toBall = BallBehaviour::GetInstance()->object.Position() - trigger->Position();
    // A ball on the forward side of the trigger is looked at along the reversed axis.
    customTargetDirection = Dot(trigger->Forward(), toBall) > 0 ? -trigger->Forward() : trigger->Forward();
}

void OrbitCamera::Shake(float duration, float magnitude) {
    if (!shaking) StartRoutine(ShakeRoutine(duration, magnitude));
}

Routine OrbitCamera::ShakeRoutine(float duration, float magnitude) {
    shaking = true;
    // Ends early on a freeze or when the ball leaves the ground. A duration of 0 skips the loop,
    // so the division below never sees it.
    for (float elapsed = 0; elapsed < duration && shaking && !BallBehaviour::GetInstance()->isAirborne;) {
        elapsed += Time::Delta();
        // It dies away over its last quarter.
        const float reach = magnitude * Clamp01(4 * (1 - elapsed / duration));
        camera->object.SetLocalPosition({Random().Range(-reach, reach), Random().Range(-reach, reach), 0});
        co_await NextFrame{};
    }
    shaking = false;
    // However the loop ended, the camera returns to its place on the rig.
    camera->object.SetLocalPosition({});
}

}  // namespace gameplay
