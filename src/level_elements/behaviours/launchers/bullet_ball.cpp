/*
 * Flies a ball from start to end at a set speed. Shot fixes the direction and length of the way,
 * and Launch sets isAlive, which FixedUpdate waits for. Each physics step then renews the
 * velocity, pulls the ball back to its launcher's axis and measures the distance from the start,
 * which either ends the flight or shrinks the ball.
 */
#include "level_elements/behaviours/launchers/bullet_ball.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "framework/audio/audio.h"
#include "gameplay/game.h"

namespace level_elements {
namespace {

constexpr float kAxisTolerance = 0.01f;
constexpr float kLoudestSpeed = 15;

}  // namespace

void BulletBall::Describe(Fields<BulletBall>& fields) {
    fields.Add("soundCollision", &BulletBall::soundCollision);
}

void BulletBall::Awake() {
    Projectile::Awake();
    if (!soundCollision) return;
    soundSource = object.Add<AudioSource>();
    soundSource->SetClip(soundCollision);
    soundSource->playOnAwake = false;
    soundSource->spatialBlend = 1;
    soundSource->rolloff = Rolloff::Linear;
    soundSource->spread = 360;
    soundSource->maxDistance = 30;
    soundSource->dopplerLevel = 0.1f;
}

void BulletBall::Shot(Vec3 start, Vec3 end, float flightSpeed, bool shrink) {
    speed = flightSpeed;
    finalShrink = shrink;
    direction = Normalized(end - start);
    distanceTotal = Distance(start, end);
    rigidbody->SetKinematic(false);
    const Vec3 spinAxis = Normalized(Random().InsideUnitSphere());
    // Unlike the velocity, the spin is set only once, so a collision can change it for the rest of
    // the flight.
    rigidbody->SetAngularVelocity(spinAxis * Random().Range(3, 6));
    Launch(start);
}

void BulletBall::FixedUpdate() {
    if (!isAlive) return;
    // Writing the velocity anew each step undoes what collisions and gravity did to it.
    rigidbody->SetVelocity(direction * speed);
    KeepOnAxis();
    const float distanceCurrent = Distance(startPosition, rigidbody->Position());
    // A way too short to have a direction is over at once.
    if (distanceCurrent >= distanceTotal || direction == Vec3{}) {
        Vanish();
        gameplay::Game::UnloadResourcesLater();
    } else if (finalShrink) {
        // The division can't be by zero: a way of no length has already ended in the branch above.
        ShrinkAt(distanceCurrent / distanceTotal);
    }
}

void BulletBall::KeepOnAxis() {
    const Ref<Object> launcher = object.Parent();
    if (!launcher) return;
    const Vec3 local = launcher->InverseTransformPoint(rigidbody->Position());
    // Only the sideways drift is removed and progress along z is kept: a local (0.05, 0, 4) goes
    // back to (0, 0, 4).
    if (std::abs(local.x) > kAxisTolerance || std::abs(local.y) > kAxisTolerance)
        rigidbody->MovePosition(launcher->TransformPoint(kForward * local.z));
}

void BulletBall::OnCollisionEnter(const Collision&) {
    // Volume follows the set flight speed, not the force of the hit: 6 gives 0.4, and 15 or more
    // gives 1.
    if (soundCollision) Audio::PlayShotSound(soundCollision, Clamp01(speed / kLoudestSpeed), soundSource);
}

}  // namespace level_elements
