#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "framework/prelude.h"

namespace framework {

// What the emitters share: a sound at a body's place, as loud as the body's speed has just changed.
class ImpactEmitter : public Component, public ContactListener {
public:
    static void Describe(Fields<ImpactEmitter>& fields);

    Asset<AudioClip> sound;
    bool playOnCollision = true;
    bool playOnAngularVelocityChange = false;
    float soundScale = 1;

protected:
    void SetUpImpacts();
    Ref<AudioSource> AddPositionalSource(const Asset<AudioClip>& clip);
    void PlayImpact(float volume, std::string_view complaintWithoutSource);

    // Both since the last RememberVelocities.
    float VelocityChange() const;
    bool HasSpinJumped() const;
    void RememberVelocities();

    Ref<RigidBody> body;

private:
    Ref<AudioSource> soundSource;
    Vec3 prevVelocity;
    Vec3 prevAngularVelocity;
};

// Gives a loose object its impacts and, if it rolls, a rolling loop.
class SoundEmitter : public ImpactEmitter {
public:
    static void Describe(Fields<SoundEmitter>& fields);

    Asset<AudioClip> soundRoll;
    bool playRollSound = false;

    void OnCollisionEnter(const Collision&) override;
    void OnCollisionExit(const Collision&) override { --contacts; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    void OnFreeze();
    void OnUnfreeze() { freezed = false; }
    void Knock(float loudness);

    Ref<AudioSource> soundSourceRoll;
    // What the loop is heading for.
    float soundRollVolume = 0;
    float soundRollPitch = 1;
    bool freezed = false;
    int contacts = 0;
};

// Gives an obstacle impacts that grow with the square of the blow, and are heard only during play.
class CollisionSoundEmitter : public ImpactEmitter {
public:
    void OnCollisionEnter(const Collision&) override;

private:
    void Start() override { SetUpImpacts(); }
    void FixedUpdate() override;

    void Knock(float volumePerSquaredSpeed);
};

}  // namespace framework
