#pragma once

#include "engine/physics/contact_listener.h"
#include "level_elements/behaviours/launchers/projectile.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace level_elements {

// A ball that flies along its launcher's z axis at a steady speed, whatever it hits.
class BulletBall : public Projectile, public ContactListener {
public:
    static void Describe(Fields<BulletBall>& fields);

    Asset<AudioClip> soundCollision;

    void Shot(Vec3 start, Vec3 end, float flightSpeed, bool shrink);

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision&) override;

    void KeepOnAxis();

    float speed = 0;
    Vec3 direction;
    float distanceTotal = 0;
    bool finalShrink = true;
    Ref<AudioSource> soundSource;
};

}  // namespace level_elements
