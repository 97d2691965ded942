/*
 * Keeps the list of colliders the ball touches and derives slippery ground, impact effects, the
 * camera lock and the rolling sound from it or from the collisions themselves. Contacts are added
 * on enter and removed on exit. SetRollSound sets target values in the physics step, and
 * FadeRollSound moves the audible ones towards them in each frame. Ground is not read from the
 * list: IsGrounded tests a sphere around the ball.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "framework/audio/audio.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_vorn.h"
#include "gameplay/camera/orbit_camera.h"

// What the ball touches, and how that sounds and shows.
namespace gameplay {
namespace {

constexpr float kGroundReach = 1.05f;  // of the radius

// An impact's intensity grows with the square of the change in velocity.
constexpr float kIntensityPerSquaredSpeed = 0.005f;
// Applies to objects tagged "LowCollision": an intensity of 0.5 drops to 0.125.
constexpr float kCushionedShare = 0.25f;
// Reached at a speed change of about 1.4; weaker impacts are heard but neither shake the camera
// nor reach BallVorn.
constexpr float kFaintestVisibleImpact = 0.01f;
constexpr float kLongestShake = 0.2f;
constexpr float kWidestShake = 0.15f;

constexpr float kLoudestRollSpeed = 20;
constexpr float kHighestPitchSpeed = 10;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& entry) {
    if (std::ranges::count(list, Ref<T>{entry}) == 0) list.push_back(entry);
}

}  // namespace

bool BallBehaviour::IsGrounded() const {
    // The sphere is slightly larger than the ball, so it overlaps a surface the ball merely
    // touches. It looks in all directions, so a wall on these layers counts as ground too.
    return Physics::CheckSphere(object.Position(), theCollider->Radius() * kGroundReach,
                                obstaclesLayers | terrainLayers);
}

bool BallBehaviour::IsOnSlippery() const {
    return std::ranges::any_of(currentContacts, [](const Ref<Collider>& contact) {
        // A contact may have gone since it was listed, so the reference is tested before its tag
        // is read.
        return contact && contact->object.tag == "slippery";
    });
}

void BallBehaviour::OnCollisionEnter(const Collision& collision) {
    // A ball held or moved by hand makes no impacts. OnCollisionExit has no such test, so contacts
    // that end meanwhile still leave the lists.
    if (rigidbody->IsKinematic()) return;
    AddOnce(currentContacts, collision.collider);
    // The drop after a spawn is silent, but its contact is already listed, since the ground under
    // it matters from the first swipe.
    if (!initState) ReactToImpact(collision);
    if (Utils::IsInLayerMask(collision.object, noVerticalCameraLayers))
        AddOnce(noVerticalContacts, collision.object);
    UpdateCameraLock();
}

void BallBehaviour::OnCollisionExit(const Collision& collision) {
    std::erase(currentContacts, Ref<Collider>{collision.collider});
    // The camera lock lasts until the last such object has left the list.
    std::erase(noVerticalContacts, Ref<Object>{collision.object});
    UpdateCameraLock();
}

void BallBehaviour::UpdateCameraLock() const {
    if (const Ref<OrbitCamera> camera = OrbitCamera::GetInstance())
        camera->lockVertical = !noVerticalContacts.empty();
}

void BallBehaviour::ReactToImpact(const Collision& collision) {
    // A speed change of 10 gives 100 * 0.005 = 0.5; from about 14 on the sound is at its loudest,
    // as it is clamped to 1.
    float intensity =
        SquaredLength(collision.relativeVelocity + rigidbody->Velocity()) * kIntensityPerSquaredSpeed;
    if (collision.object.tag == "LowCollision") intensity *= kCushionedShare;
    if (Utils::IsInLayerMask(collision.object, soundRollPipeLayers)) {
        Audio::PlaySoundCollisionPipe(Clamp01(intensity));
    } else {
        Audio::PlaySoundCollisionFloor(Clamp01(intensity));
    }

    const float excess = intensity - kFaintestVisibleImpact;
    if (excess <= 0) return;
    // The excess is halved, so the full shake of 0.2 and 0.15 is reached at an excess of 2.
    OrbitCamera::GetInstance()->Shake(Lerp(0, kLongestShake, excess / 2), Lerp(0, kWidestShake, excess / 2));
    BallVorn::GetInstance()->OnObjectCollision(collision, excess);
}

void BallBehaviour::SetRollSound(bool grounded) {
    // Off the ground only the volume target changes; pitch and mode keep their last values.
    soundRollVolume = 0;
    if (!grounded) return;

    Vec3 groundVelocity;
    if (!currentContacts.empty()) {
        const auto floor = std::ranges::find_if(currentContacts, [this](const Ref<Collider>& contact) {
            return contact && Utils::IsInLayerMask(contact->object, soundRollFloorLayers);
        });
        const bool isOnFloor = floor != currentContacts.end();
        // A moving floor's velocity is taken off below, so a ball carried along without rolling
        // stays quiet. A floor without a body leaves the ground velocity as it was.
        if (const Ref<RigidBody> body = isOnFloor ? (*floor)->AttachedBody() : nullptr)
            groundVelocity = body->Velocity();
        // Any contact that is not a floor counts as pipe; with no contacts the last mode stays.
        Audio::SetRollingSoundMode(isOnFloor ? RollingMode::floor : RollingMode::pipe);
    }
    // The share is squared: at half of kLoudestRollSpeed the volume is 0.25.
    soundRollVolume = Clamp01(SquaredLength((velocity - groundVelocity) / kLoudestRollSpeed));
    // Pitch follows the ball's own speed, not the speed over the floor: 5 gives 0.9.
    soundRollPitch = Lerp(0.8f, 1, velocityMagnitude / kHighestPitchSpeed);
}

void BallBehaviour::FadeRollSound() const {
    // Volume closes its gap ten times as fast as pitch: at 60 frames a second, about a sixth of it
    // in each frame against a sixtieth.
    Audio::SetRollingSoundValues(Lerp(Audio::rollingSoundVolume(), soundRollVolume, 10 * Time::Delta()),
                                 Lerp(Audio::rollingSoundPitch(), soundRollPitch, Time::Delta()));
}

}  // namespace gameplay
