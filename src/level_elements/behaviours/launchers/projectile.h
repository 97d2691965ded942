#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "framework/prelude.h"

namespace level_elements {

// What a launcher fires: a body that can shrink away at the end of its way, and goes with a world reset.
class Projectile : public Component {
protected:
    // An override calls this one.
    void Awake() override;

    void Launch(Vec3 start);
    // Full size for three quarters of the way, then down to nothing. True once it has begun to shrink.
    bool ShrinkAt(float shareOfWay);
    virtual void Vanish();

    Vec3 startPosition;
    bool isAlive = false;
    Ref<Renderer> renderer;
    Ref<RigidBody> rigidbody;

private:
    Vec3 startScale{1};
};

}  // namespace level_elements
