#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/physics/simulation/body.h"

namespace engine::physics {

// The constraint behind a running HingeJoint. The library's own hinge jitters at its limits, so this is its
// general joint with all but one turn locked.
class Hinge {
public:
    explicit Hinge(const HingeJoint& joint) : joint(joint) {}

    // The constraint for the step that the bodies have begun; null when there is no free body to hold.
    btTypedConstraint* BeginStep();
    float Angle() const;

private:
    void TakeHold(Body& body);

    const HingeJoint& joint;
    Ref<RigidBody> held;
    // The hinge's x axis is the one it turns about.
    btTransform onBody = btTransform::getIdentity();
    btTransform inWorld = btTransform::getIdentity();
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::physics
