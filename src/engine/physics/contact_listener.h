#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A contact between two solids, as one of them sees it. The references are good during the callback.
struct Collision {
    // The other collider, and its body's object or, when it is fixed, its own.
    Collider& collider;
    Object& object;
    Vec3 point;
    // Away from the other collider.
    Vec3 normal;
    // The other's velocity minus one's own, before the impact.
    Vec3 relativeVelocity;
};

// A component derives from this too, to hear of the contacts of the colliders on its object and of those that
// form its object's body. The calls follow each fixed step, for as long as the component is running. When a
// collider is disabled or destroyed, the exits of its contacts come at once.
class ContactListener {
public:
    // Between two solids of which at least one has a body that isn't kinematic.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Between a trigger and another collider when at least one has a body. Both sides hear of it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
