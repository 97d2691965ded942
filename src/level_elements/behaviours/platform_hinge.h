#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "level_elements/behaviours/level_element.h"

namespace level_elements {

// A flap on a hinge, which the ball can push over.
class PlatformHinge : public LevelElement {
public:
    static void Describe(Fields<PlatformHinge>& fields);

    float width = 1;
    float platformLenght = 1;
    Vec3 anchor;  // a point of the axle, in the flap's space

    // Makes the flap a free body on its hinge, from its present pose.
    void SetDynamics();

private:
    void OnLevelReady() override { SetDynamics(); }
    void OnWorldReset() override;

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<RigidBody> rigidbody_;
    Ref<HingeJoint> joint_;
};

}  // namespace level_elements
