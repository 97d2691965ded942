/*
 * Runs the ball through its states: held, rolling, airborne, dying, and moved by hand. FixedUpdate
 * reads the ground, raises the flight events, caches the speeds and then applies the swipe; Update
 * measures falls and fades the sound. Two switches matter: isActive lets FixedUpdate run at all,
 * while a kinematic body keeps physics and swipes off it. Reset stops the ball, places it at the
 * spawn point and schedules ResumeMovement, which frees it.
 */
#include "gameplay/ball/ball_behaviour.h"

#include "engine/physics/colliders.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/events/global_event_manager.h"
#include "framework/singletons.h"
#include "gameplay/config_params.h"
#include "gameplay/game.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/spawn_point.h"

// The ball's life, from a spawn to a fall or the finish. ball_steering.cpp and ball_contacts.cpp have the
// rest.
namespace gameplay {
namespace {

constexpr float kMaxSpin = 53;  // radians a second
constexpr Vec3 kParkingPlace{10000};

// A rolling ball is pressed down in proportion to its speed, so that it keeps to a track that bends away.
constexpr float kGripPerSpeed = 2;
// The pull grows to 20 at this speed and then stays there; at a speed of 5 it is 10.
constexpr float kFullGripSpeed = 10;

// The faster the ball flies, the longer the drop that it may be meant to survive.
constexpr float kFatalDropAtRest = 17;
constexpr float kFatalDropAtSpeed = 25;
constexpr float kLongJumpSpeed = 18;
// Measured from the start of the fall; a dying ball keeps falling this far before it is stopped.
constexpr float kDropOutOfSight = 100;

constexpr float kFinishHeight = 0.75f;
constexpr float kFinishMoveTime = 0.4f;
constexpr float kBobDepth = 0.1f;
constexpr int kBobCount = 100;

}  // namespace

// The class reads the layer masks and IsEnableTouch but never assigns them itself, so ground
// checks, roll sounds and touch depend on what is set from outside.
void BallBehaviour::Describe(Fields<BallBehaviour>& fields) {
    fields.Add("obstaclesLayers", &BallBehaviour::obstaclesLayers);
    fields.Add("terrainLayers", &BallBehaviour::terrainLayers);
    fields.Add("noVerticalCameraLayers", &BallBehaviour::noVerticalCameraLayers);
    fields.Add("soundRollFloorLayers", &BallBehaviour::soundRollFloorLayers);
    fields.Add("soundRollPipeLayers", &BallBehaviour::soundRollPipeLayers);
    fields.Add("IsEnableTouch", &BallBehaviour::IsEnableTouch);
    fields.Add("isGrounded", &BallBehaviour::isGrounded);
    fields.Add("isOnSlippery", &BallBehaviour::isOnSlippery);
    fields.Add("isAirborne", &BallBehaviour::isAirborne);
}

Ref<BallBehaviour> BallBehaviour::GetInstance() {
    return FindInstance(instance, "TheBall");
}

void BallBehaviour::Awake() {
    rigidbody = object.Get<RigidBody>();
    // The ball is held until ResumeMovement frees it, so it cannot drop before it has been placed.
    rigidbody->SetKinematic(true);
}

void BallBehaviour::Start() {
    Audio::followTarget = object;
    theCollider = object.Get<SphereCollider>();
    rigidbody->maxAngularVelocity = kMaxSpin;
    swipe.screenTouchMultiplier = Utils::GetScreenTouchMultiplier();
    GlobalEventManager::OneTouchBeginEvent.Add(this, &BallBehaviour::OneTouchBegin);
    GlobalEventManager::OneTouchMoveEvent.Add(this, &BallBehaviour::OneTouchMove);
    GlobalEventManager::OneTouchEndEvent.Add(this, &BallBehaviour::OneTouchEnd);
    GlobalEventManager::GameFreezeEvent.Add(this, &BallBehaviour::OnFreeze);
    // This opens the gate whatever its state was before the freeze, which is why OneTouchBegin
    // checks the game state as well.
    GlobalEventManager::GameUnfreezeEvent.Add(this, [this] { _processTouch = true; });
    LevelEnd::LevelEndEnterEvent.Add(this, &BallBehaviour::OnLevelEndEnter);
}

void BallBehaviour::OnFreeze() {
    _processTouch = false;
    Audio::StopRollingSound();
}

void BallBehaviour::FixedUpdate() {
    if (!isActive) return;
    // The ground flags must be fresh before the sound and the flight use them. Both still see the
    // velocity cached in the step before.
    isGrounded = IsGrounded();
    isOnSlippery = IsOnSlippery();
    SetRollSound(isGrounded);
    UpdateFlight();
    // The little drop after a spawn must not count as a heading.
    if (initState ? Length(Horizontal(velocity)) > 0.01f : velocityMagnitude > 0.001f) heading = velocity;
    // A ball moved by hand keeps the speeds given to SetManualData; reading them from the body
    // below would overwrite them.
    if (rigidbody->IsKinematic()) return;

    // Copied at each step, so a change in ConfigParams takes effect during play.
    rigidbody->mass = ConfigParams::ballMass;
    rigidbody->drag = ConfigParams::ballDrag;
    rigidbody->angularDrag = 3 * ConfigParams::ballDrag;
    // HandleTouch relies on these values to weaken a push along the current motion, so they are
    // cached first.
    CacheVelocities(rigidbody->Velocity(), rigidbody->AngularVelocity());
    HandleTouch();
    if (isGrounded) {
        const float grip = kGripPerSpeed * std::min(velocityMagnitude, kFullGripSpeed);
        rigidbody->AddForce(-kUp * grip, ForceMode::Acceleration);
    }
}

void BallBehaviour::UpdateFlight() {
    // This must come before isAirborne is updated, as it needs the state of the last step. A hop
    // too short to lift off therefore fires no landing either.
    if (isGrounded && isAirborne) FireBallLanded();
    inAir = isGrounded ? 0 : inAir + 1;
    // With a limit of 5, lift-off fires on the sixth step in a row without ground.
    if (inAir > airborneFrameLimit && !isAirborne) {
        FireBallLiftOff();
        // Starting as rising makes the first falling step fire the peak. A ball that rolls off an
        // edge is already falling, so its lift-off and peak come in the same step.
        airborneDirection = 1;
    }
    isAirborne = inAir > airborneFrameLimit;
    if (isAirborne) {
        const int direction = object.Position().y >= previousPosition.y ? 1 : -1;
        if (direction < airborneDirection) FireBallInAirPeaked();
        airborneDirection = direction;
    }
    previousPosition = object.Position();
}

void BallBehaviour::Update() {
    // Comes before the pause check, so the rolling sound is still updated while the game is
    // paused.
    FadeRollSound();
    if (Game::gameState == GameState::Paused) return;
    WatchFall();
    swipe.CountFrame();
}

void BallBehaviour::WatchFall() {
    if (!isAirborne) return freeFallStartY.reset();
    // The height is taken in the first frame seen airborne and not raised at the peak, so climbing
    // after that does not add to the drop.
    if (!freeFallStartY) freeFallStartY = object.Position().y;

    const float drop = *freeFallStartY - object.Position().y;
    // At a horizontal speed of 9, half of kLongJumpSpeed, the fatal drop is 21.
    const float fatalDrop =
        Lerp(kFatalDropAtRest, kFatalDropAtSpeed, Length(Horizontal(velocity)) / kLongJumpSpeed);
    if (dying) {
        if (drop > kDropOutOfSight && isActive) StopMovement();
    } else if (drop > fatalDrop && !rigidbody->IsKinematic()) {
        dying = true;
        FireBallWillDie();
    }
}

void BallBehaviour::StopMovement() {
    isActive = false;
    rigidbody->SetKinematic(true);
    _processTouch = false;
    CacheVelocities({}, {});
    // FixedUpdate returns early from now on and would leave the last volume standing; with the
    // target at 0, Update fades the sound out.
    SetRollSound(false);
}

void BallBehaviour::ResumeMovement() {
    isActive = true;
    rigidbody->SetKinematic(false);
    _processTouch = true;
    // A swipe begun before the release must not push the ball.
    swipe.Cancel();
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    FireBallResumed();
}

void BallBehaviour::Reset(float resumeDelay) {
    // A finish animation still running would pull the ball away from the spawn point.
    KillLevelEndTween();
    // Fired before the ball is stopped or moved, so listeners still find it where it was.
    FireBallReset();
    StopMovement();
    initState = true;
    freeFallStartY.reset();
    dying = false;
    // Old contacts would otherwise go on counting for slippery ground and the camera lock. The
    // body is kinematic by now, so OnCollisionEnter adds no new ones before the release.
    currentContacts.clear();
    noVerticalContacts.clear();
    SetToSpawnPoint();
    Invoke(&BallBehaviour::ResumeMovement, resumeDelay);
}

void BallBehaviour::SetToSpawnPoint() {
    if (const Ref<Object> spawn = SpawnPoint::GetSpawnObject())
        return PlaceAt(spawn->Position(), spawn->Forward());
    Log::Info("nu ar trebui sa ajunga aici ... lasat cazul pentru debug ... whatever");
    // Without a spawn point, the ball goes one unit above the origin.
    PlaceAt(kUp, kForward);
}

void BallBehaviour::SetToNeutralPosition() {
    // Either of these would set it moving again.
    KillLevelEndTween();
    CancelInvoke(&BallBehaviour::ResumeMovement);
    PlaceAt(kParkingPlace, kForward);
}

void BallBehaviour::PlaceAt(Vec3 position, Vec3 newHeading) {
    rigidbody->SetPosition(position);
    heading = newHeading;
}

void BallBehaviour::CacheVelocities(Vec3 newVelocity, Vec3 newAngularVelocity) {
    velocity = newVelocity;
    angularVelocity = newAngularVelocity;
    velocityMagnitude = Length(velocity);
    angularVelocityMagnitude = Length(angularVelocity);
}

void BallBehaviour::SetManualData(Vec3 position, Quat rotation, Vec3 newVelocity, Vec3 newAngularVelocity) {
    // Being active keeps the ground check, flight events and roll sound running in FixedUpdate,
    // while the kinematic body stays out of the physics until ResumeMovement.
    isActive = true;
    rigidbody->SetKinematic(true);
    rigidbody->MovePosition(position);
    rigidbody->MoveRotation(rotation);
    CacheVelocities(newVelocity, newAngularVelocity);
}

BallBehaviour::RecordData BallBehaviour::GetRecordData() {
    // The speeds are the cached ones, so a ball moved by hand reports those it was given.
    return {rigidbody->Position(), rigidbody->Rotation(), velocity, angularVelocity, swipe.TakeTransition()};
}

void BallBehaviour::SetRigidbodyPosition(Vec3 position) {
    // The cached speeds are passed back unchanged; during the finish they are the zeros that
    // StopMovement left.
    SetManualData(position, rigidbody->Rotation(), velocity, angularVelocity);
}

void BallBehaviour::OnLevelEndEnter(Ref<Object> finish) {
    StopMovement();
    // Entering a finish again must not leave two sets of animations moving the same ball.
    KillLevelEndTween();
    const auto moveTo = [this](Vec3 position) { SetRigidbodyPosition(position); };
    const Vec3 perch = finish->Position() + kUp * kFinishHeight;
    levelEndMove = Animate(this)
                       .FromTo(GetRigidbodyPosition(), perch, kFinishMoveTime, moveTo)
                       .SetEase(Ease::OutCubic)
                       .SetInFixedStep()
                       .OnComplete([this] { LevelEndAnimationFinished(); });
    // The delay equals the length of the first move, so the bobbing starts from the perch just as
    // the ball arrives and the two never pull against each other. The game's finish event comes
    // from the first move and does not wait for the bobbing.
    levelEndTween = Animate(this)
                        .FromTo(perch, perch - kUp * kBobDepth, 1, moveTo)
                        .SetDelay(kFinishMoveTime)
                        .SetEase(Ease::InOutSine)
                        .SetInFixedStep()
                        .SetLoops(kBobCount, Loop::Yoyo);
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

void BallBehaviour::KillLevelEndTween() {
    levelEndMove.Kill();
    levelEndTween.Kill();
}

}  // namespace gameplay
