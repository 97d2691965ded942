#pragma once

#include "engine/scene/component.h"

namespace engine {

// Pins its object's rigid body to the world, free to turn about one axis. The joint takes hold in its first
// fixed step, at the pose that the body has then; its limits and motor may change at any time.
class HingeJoint final : public Component {
public:
    static void Describe(Fields<HingeJoint>& fields);

    // In the object's local space.
    Vec3 anchor;
    Vec3 axis = kRight;

    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;

    bool useMotor = false;
    float motorVelocity = 0;  // degrees a second
    float motorForce = 0;     // the greatest torque

    // How far the body has turned since the joint took hold, from -180 to 180 degrees.
    float Angle() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
