/*
 * Moves and turns the visible ball in two stages. Each physics step stores the last turn and works
 * out a new one from the ball's angular velocity or heading; each frame then shows a blend of the
 * two at the ball's position. A turn has two parts: the facing aims the object along the axis of
 * the roll, and the spin goes on the child below it. Freezing or clearing isActive stops both
 * stages, while hits and the drop-in run apart from them.
 */
#include "gameplay/ball/ball_vorn.h"

#include "engine/render/particles/particle_system.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/events/event_manager.h"
#include "framework/events/global_event_manager.h"
#include "framework/singletons.h"
#include "gameplay/ball/ball_behaviour.h"

namespace gameplay {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kDropInTime = 0.1f;
constexpr float kAppearTime = 0.11f;
// The share of the way to the roll's axis that the ball turns in one step.
constexpr float kFastestTurn = 0.25f;
constexpr float kUnderfootMargin = 0.1f;

Quat LerpRotation(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so the target's sign is flipped when
    // the two point apart. Without that the blend would take the long way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

void SpawnEffect(const Template& effect, Vec3 position, float scale) {
    const Ref<Object> spawned = effect.Instantiate(position, {});
    for (const Ref<ParticleSystem>& system : spawned->GetAllInChildren<ParticleSystem>()) {
        // Size and lifetime shrink together, so a weak hit is both smaller and shorter. The change
        // is made to the spawned copy, not to the template.
        system->startSize *= scale;
        system->startLifetime *= scale;
    }
}

}  // namespace

void BallVorn::Describe(Fields<BallVorn>& fields) {
    fields.Add("isActive", &BallVorn::isActive);
    fields.Add("rotationParent", &BallVorn::rotationParent);
    fields.Add("dummyBall", &BallVorn::dummyBall);
    fields.Add("particlesHit", &BallVorn::particlesHit);
    fields.Add("particlesPuff", &BallVorn::particlesPuff);
}

Ref<BallVorn> BallVorn::GetInstance() {
    return FindInstanceOrLog(instance, "BallVorn");
}

void BallVorn::Start() {
    ball = BallBehaviour::GetInstance();
    GlobalEventManager::GameFreezeEvent.Add(this, [this] { freezed = true; });
    GlobalEventManager::GameUnfreezeEvent.Add(this, [this] { freezed = false; });
    EventManager::Instance().AddListener(EventDelegate{this, &BallVorn::OnBallConsumeCoin}, OnObjectDestroy);
}

void BallVorn::FixedUpdate() {
    if (IsFollowing()) UpdateVorn();
}

void BallVorn::UpdateVorn() {
    // Must come before any change to the turn, because Update blends from this one to the new one.
    previousTurn = turn;
    const float speed = ball->velocityMagnitude;
    if (ball->angularVelocity != Vec3{}) lookVelocity = Horizontal(ball->angularVelocity);
    // At rest there is no roll to read, so the axis is taken from the heading: a heading of (0, 0,
    // 1) gives (1, 0, 0).
    if (speed < 0.001f || ball->initState) lookVelocity = Cross(kUp, ball->heading);

    if (const Vec3 axis = Normalized(lookVelocity); axis != Vec3{}) {
        const bool isLevel = std::abs(90 - Angle(kUp, ball->heading)) <= 1;
        // On a slope a slow ball turns more gently: a speed of 0.3 gives a share of 0.09, and from
        // 0.5 up the share stays at 0.25.
        const float share = isLevel ? kFastestTurn : std::min(speed * speed, kFastestTurn);
        turn.facing = LerpRotation(turn.facing, LookRotation(axis), ball->initState ? 1 : share);
    }
    // A degree a step for each radian a second is close to the true rate.
    turn.spin = glm::normalize(turn.spin * AngleAxis(Length(Horizontal(ball->angularVelocity)), kForward));
}

void BallVorn::Update() {
    if (!IsFollowing()) return;
    // Like the position, the turn is shown between its last two steps.
    const float fraction = Time::StepFraction();
    object.SetPose(ball->object.Position(), Slerp(previousTurn.facing, turn.facing, fraction));
    rotationParent->SetLocalRotation(Slerp(previousTurn.spin, turn.spin, fraction));
}

float BallVorn::Appear() {
    Show();
    StartRoutine(DropIn());
    return kAppearTime;
}

Routine BallVorn::DropIn() {
    co_await NextFrame{};
    // Only the child is lifted, so the object itself can go on following the ball during the drop.
    rotationParent->SetLocalPosition(kUp);
    Animate(this).LocalMove(rotationParent, {}, kDropInTime).SetEase(Ease::InSine);
    co_await Seconds{kDropInTime};
    Audio::PlaySoundRespawn();
}

void BallVorn::OnObjectCollision(const Collision& collision, float intensity) {
    // In a physics step this object still stands where the last frame showed it.
    const Vec3 center = ball->object.Position();
    const Vec3 toContact = collision.point - center;
    const Vec3 position = center + Normalized(toContact) * kRadius;
    // An intensity of 0 gives a scale of 0.2, and an intensity of 1 gives 0.84.
    const float scale = Lerp(0.2f, 1, 0.8f * intensity);
    SpawnEffect(particlesHit, position, scale);
    const float offCenter = std::max(std::abs(toContact.x), std::abs(toContact.z));
    // The puff needs a contact almost straight below the centre: an offset of (0.05, -0.49, 0)
    // passes, and one of (0.5, 0, 0) against a wall does not.
    if (toContact.y < -kUnderfootMargin && offCenter < kUnderfootMargin)
        SpawnEffect(particlesPuff, position, scale);
}

}  // namespace gameplay
