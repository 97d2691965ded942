#pragma once

#include <array>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/body_pose.h"

namespace engine::physics {

class Proxy;

// The forces, or the torques, that wait for the next step.
class Pushes {
public:
    void Add(Vec3 push, ForceMode mode) { sums[static_cast<int>(mode)] += push; }
    btVector3 operator[](ForceMode mode) const { return ToBullet(sums[static_cast<int>(mode)]); }

private:
    std::array<Vec3, 4> sums;
};

// The motion of a RigidBody.
class Body {
public:
    explicit Body(RigidBody& owner);

    // Null when the component is absent or not running.
    static Body* Of(Ref<RigidBody> owner) {
        return owner && owner->IsRunning() ? owner->body.get() : nullptr;
    }
    // The library's stand-in for all that is fixed.
    static btRigidBody& Ground();

    RigidBody& owner;
    BodyPose pose;
    // Lies at the centre of mass.
    btRigidBody rigid{0, nullptr, nullptr};
    Pushes forces;
    Pushes torques;
    // The colliders, oldest first.
    std::vector<Proxy*> parts;

    bool IsDynamic() const { return !owner.IsKinematic(); }
    // In the body's own space.
    const btVector3& CenterOfMass() const { return centerOfMass; }
    void Stop();

    void BeginStep(double step, const btVector3& gravity);
    // A sub-step, before and after the contacts are solved. `progress` is how much of the step is done after
    // it.
    void Accelerate(double seconds);
    void Advance(double seconds, double progress);

private:
    void BeginDynamicStep(double step, const btVector3& gravity);
    void DistributeMass();

    btVector3 centerOfMass = kZero;
    btVector3 acceleration = kZero;
    btVector3 angularAcceleration = kZero;
    // The way of a kinematic body through this step.
    btTransform start = btTransform::getIdentity();
    btTransform goal = btTransform::getIdentity();
};

}  // namespace engine::physics
