/*
 * Turns changes in a body's motion into impact sounds and its speed into a rolling loop. Each
 * physics step ends by remembering the velocities, and the next collision or spin check measures
 * against them. The loop's targets are set in the physics step, while the frame update moves the
 * source towards them.
 */
#include "framework/audio/sound_emitter.h"

#include "framework/audio/audio.h"
#include "framework/events/global_event_manager.h"
#include "gameplay/game.h"

namespace framework {
namespace {

constexpr float kSpinJump = 0.8f;  // radians a second
constexpr float kVolumePerSpeed = 0.02f;
constexpr float kContactVolumePerSquaredSpeed = 0.005f;
constexpr float kSpinVolumePerSquaredSpeed = 0.001f * kPi;
// The speeds at which the rolling loop reaches its full volume and its full pitch.
constexpr float kLoudestSpeed = 20;
constexpr float kHighestSpeed = 10;
constexpr float kLowestPitch = 0.8f;
constexpr float kVolumeResponse = 10;

}  // namespace

void ImpactEmitter::Describe(Fields<ImpactEmitter>& fields) {
    fields.Add("sound", &ImpactEmitter::sound);
    fields.Add("playOnCollision", &ImpactEmitter::playOnCollision);
    fields.Add("playOnAngularVelocityChange", &ImpactEmitter::playOnAngularVelocityChange);
    fields.Add("soundScale", &ImpactEmitter::soundScale);
}

// Has to run before the other methods are of use: until then there is neither a body to measure
// nor a source to play from.
void ImpactEmitter::SetUpImpacts() {
    body = object.Get<RigidBody>();
    soundSource = AddPositionalSource(sound);
}

Ref<AudioSource> ImpactEmitter::AddPositionalSource(const Asset<AudioClip>& clip) {
    const Ref<AudioSource> source = object.Add<AudioSource>();
    source->SetClip(clip);
    source->playOnAwake = false;
    source->spatialBlend = 1;
    source->rolloff = Rolloff::Linear;
    source->spread = 360;
    source->maxDistance = 30;
    source->dopplerLevel = 0.1f;
    return source;
}

void ImpactEmitter::PlayImpact(float volume, std::string_view complaintWithoutSource) {
    if (!soundSource) return Log::Info("{}", complaintWithoutSource);
    Audio::PlayShotSound(sound, volume * soundScale, soundSource);
}

// A collision can be reported for an object without a body, which then counts as no change and
// gives volume 0.
float ImpactEmitter::VelocityChange() const {
    return body ? Distance(body->Velocity(), prevVelocity) : 0;
}

// Reads the body without a check, so callers make sure of it first.
bool ImpactEmitter::HasSpinJumped() const {
    return Distance(body->AngularVelocity(), prevAngularVelocity) > kSpinJump;
}

void ImpactEmitter::RememberVelocities() {
    prevVelocity = body->Velocity();
    prevAngularVelocity = body->AngularVelocity();
}

void SoundEmitter::Describe(Fields<SoundEmitter>& fields) {
    fields.Inherit<ImpactEmitter>();
    fields.Add("soundRoll", &SoundEmitter::soundRoll);
    fields.Add("playRollSound", &SoundEmitter::playRollSound);
}

void SoundEmitter::Awake() {
    SetUpImpacts();
    soundSourceRoll = AddPositionalSource(soundRoll);
    soundSourceRoll->loop = true;
    soundSourceRoll->volume = 0;
    if (playRollSound) Audio::SetRollingSoundMode(RollingMode::previousMode, soundSourceRoll);
    GlobalEventManager::GameFreezeEvent.Add(this, &SoundEmitter::OnFreeze);
    GlobalEventManager::GameUnfreezeEvent.Add(this, &SoundEmitter::OnUnfreeze);
}

// Contacts are counted even when impacts are switched off, because the rolling loop needs to know
// whether the object touches anything.
void SoundEmitter::OnCollisionEnter(const Collision&) {
    ++contacts;
    if (playOnCollision) Knock(1);
}

void SoundEmitter::FixedUpdate() {
    if (freezed || !body) return;
    if (playOnAngularVelocityChange && HasSpinJumped()) Knock(kPi);
    if (playRollSound && contacts > 0) {
        const float speed = Length(body->Velocity());
        // The volume grows with the square of the speed: at 10 it is 100 / 400 = 0.25.
        soundRollVolume = Clamp01(speed * speed / (kLoudestSpeed * kLoudestSpeed));
        // At speed 5 the pitch is halfway between 0.8 and 1, which is 0.9.
        soundRollPitch = Lerp(kLowestPitch, 1, speed / kHighestSpeed);
    } else {
        // Only the volume target drops without contact; the pitch target stays, so the loop fades
        // out at the pitch it had.
        soundRollVolume = 0;
    }
    // Must stay last, since the spin check and its knock above compare with the previous step.
    RememberVelocities();
}

void SoundEmitter::Update() {
    if (freezed || !playRollSound) return;
    if (!Audio::isEnabledSound()) return soundSourceRoll->Stop();
    if (!soundSourceRoll->IsPlaying()) soundSourceRoll->Play();
    // In a frame of 0.02 seconds the volume covers a fifth of the way to its target and the pitch
    // a fiftieth, so short hops do not cut the loop.
    Audio::SetRollingSoundValues(
        Lerp(soundSourceRoll->volume, soundRollVolume, Time::Delta() * kVolumeResponse),
        Lerp(soundSourceRoll->pitch, soundRollPitch, Time::Delta()), soundSourceRoll);
}

// The source is silenced directly because Update returns early while frozen and would never fade
// it.
void SoundEmitter::OnFreeze() {
    freezed = true;
    soundRollVolume = 0;
    soundSourceRoll->volume = 0;
}

// A velocity change of 10 gives 10 * 0.02 = 0.2 on a collision, and pi times that on a spin jump,
// before soundScale.
void SoundEmitter::Knock(float loudness) {
    PlayImpact(VelocityChange() * kVolumePerSpeed * loudness, "WTF: SoundEmitter soundSource = null");
}

void CollisionSoundEmitter::OnCollisionEnter(const Collision&) {
    if (playOnCollision) Knock(kContactVolumePerSquaredSpeed);
}

void CollisionSoundEmitter::FixedUpdate() {
    if (!body) return;
    if (playOnAngularVelocityChange && !body->IsKinematic() && HasSpinJumped())
        Knock(kSpinVolumePerSquaredSpeed);
    RememberVelocities();
}

// With the contact factor, a velocity change of 10 gives 100 * 0.005 = 0.5, and a change of 5 only
// 0.125.
void CollisionSoundEmitter::Knock(float volumePerSquaredSpeed) {
    if (gameplay::Game::gameState != gameplay::GameState::Playing) return;
    const float change = VelocityChange();
    PlayImpact(change * change * volumePerSquaredSpeed, "WTF: CollisionSoundEmitter soundSource = null");
}

}  // namespace framework
