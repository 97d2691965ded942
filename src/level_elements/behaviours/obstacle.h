#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace level_elements {

// The knocks of a loose obstacle: when it hits something, and optionally when its spin changes suddenly.
class Obstacle : public Component, public ContactListener {
public:
    static void Describe(Fields<Obstacle>& fields);

    Asset<AudioClip> soundHit;
    bool angularVelocitySound = false;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override;

    Ref<AudioSource> soundSource;
    Ref<RigidBody> rigidbody;
    Vec3 prevVelocity;
    Vec3 prevAngularVelocity;
};

}  // namespace level_elements
