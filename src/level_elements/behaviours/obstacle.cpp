/*
 * Turns sudden changes of a body's motion into knocks. Each physics step stores the body's
 * velocities, and both the spin check and the collision callback compare the present motion with
 * the stored one, so a knock's volume follows the size of the change.
 */
#include "level_elements/behaviours/obstacle.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "framework/audio/audio.h"

namespace level_elements {
namespace {

constexpr float kAudibleSpinChange = 0.8f;  // radians a second
constexpr float kVolumePerSpinChange = 0.5f;
constexpr float kVolumePerSpeedChange = 0.02f;

}  // namespace

void Obstacle::Describe(Fields<Obstacle>& fields) {
    fields.Add("soundHit", &Obstacle::soundHit);
    fields.Add("angularVelocitySound", &Obstacle::angularVelocitySound);
}

void Obstacle::Start() {
    rigidbody = object.Get<RigidBody>();
    soundSource = object.GetOrAdd<AudioSource>();
    soundSource->SetClip(soundHit);
    soundSource->loop = false;
    soundSource->rolloff = Rolloff::Linear;
    soundSource->maxDistance = 30;
    soundSource->dopplerLevel = 0.1f;
}

void Obstacle::FixedUpdate() {
    // The distance between the two vectors also catches a reversal at an equal rate. A change of 1
    // passes the threshold of 0.8 and asks for a volume of 0.5.
    const float spinChange = Distance(rigidbody->AngularVelocity(), prevAngularVelocity);
    if (angularVelocitySound && spinChange > kAudibleSpinChange)
        Audio::PlayShotSound(soundHit, spinChange * kVolumePerSpinChange, soundSource);
    // Stored after the comparison, or the spin change would come out as zero in every step.
    prevVelocity = rigidbody->Velocity();
    prevAngularVelocity = rigidbody->AngularVelocity();
}

void Obstacle::OnCollisionEnter(const Collision&) {
    // The velocity from the last step stands for the motion before the hit. A change of 10 asks
    // for a volume of 0.2.
    const float speedChange = Distance(rigidbody->Velocity(), prevVelocity);
    Audio::PlayShotSound(soundHit, speedChange * kVolumePerSpeedChange, soundSource);
}

}  // namespace level_elements
