/*
 * Carries one rigid body through a fixed step. BeginStep fixes the mass, the starting velocities
 * and the accelerations, or for a kinematic body the way from start to goal. Each sub-step then
 * calls Accelerate, and Advance once the contacts are solved. The Bullet body sits at the centre
 * of mass while the pose sits at the object's origin, so the two are converted into each other on
 * the way in and out.
 */
#include "engine/physics/simulation/body.h"

#include "engine/core/immortal.h"
#include "engine/physics/simulation/proxy.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of 0 to mean a body that can't be moved, so a dynamic one must stay above
// it.
constexpr float kLeastMass = 1e-6f;

btVector3 Freedom(FrozenAxes frozen) {
    return {frozen.x ? 0. : 1., frozen.y ? 0. : 1., frozen.z ? 0. : 1.};
}

// The moments of inertia of a unit mass, from its mean squared distances along the axes.
btVector3 Moments(const btVector3& spread) {
    return {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()};
}

}  // namespace

Body::Body(RigidBody& owner) : owner(owner), pose(owner.object) {
    rigid.setFlags(0);  // no gyroscopic forces
}

btRigidBody& Body::Ground() {
    static Immortal<btRigidBody> ground{0, nullptr, nullptr};
    return *ground;
}

void Body::Stop() {
    rigid.setLinearVelocity(kZero);
    rigid.setAngularVelocity(kZero);
    forces = torques = {};
}

void Body::BeginStep(double step, const btVector3& gravity) {
    start = pose.Current();
    goal = pose.BeginStep(step);
    if (IsDynamic()) return BeginDynamicStep(step, gravity);

    centerOfMass = kZero;
    // Without mass, contacts can't push the body, though its velocities still push and carry
    // others.
    rigid.setMassProps(0, kZero);
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCenterOfMassTransform(start);
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(start, goal, step, velocity, spin);
    // Takes the short way round, as the blend in Advance does. A turn of 270 degrees is multiplied
    // by (270 - 360) / 270 and becomes 90 degrees the other way.
    if (const double angle = spin.length() * step; angle > SIMD_PI) spin *= (angle - SIMD_2_PI) / angle;
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
}

void Body::BeginDynamicStep(double step, const btVector3& gravity) {
    using enum ForceMode;
    // Mass and centre must be set before the transform below, which also refreshes the world
    // inertia that the torques are divided by.
    DistributeMass();
    rigid.setCollisionFlags(0);
    rigid.setLinearFactor(Freedom(owner.freezePosition));
    rigid.setAngularFactor(Freedom(owner.freezeRotation));
    rigid.setCenterOfMassTransform(start * Translation(centerOfMass));

    const double perMass = rigid.getInvMass();
    const btMatrix3x3& perInertia = rigid.getInvInertiaTensorWorld();
    acceleration = forces[Force] * perMass + forces[Acceleration] + (owner.useGravity ? gravity : kZero);
    angularAcceleration = perInertia * torques[Force] + torques[Acceleration];
    // Impulses and velocity changes act in full now, while forces and accelerations are spread
    // over the sub-steps by Accelerate.
    const btVector3 velocity = rigid.getLinearVelocity() + forces[Impulse] * perMass + forces[VelocityChange];
    btVector3 spin = rigid.getAngularVelocity() + perInertia * torques[Impulse] + torques[VelocityChange];
    forces = torques = {};

    // The floor of 0 lets strong drag stop the body but never reverse it: a drag of 60 over 0.02
    // seconds would give a factor of -0.2.
    spin *= std::max(0.0, 1 - owner.angularDrag * step);
    const double spinLimit = std::max(0.f, owner.maxAngularVelocity);
    if (spin.length() > spinLimit) spin *= spinLimit / spin.length();
    rigid.setLinearVelocity(velocity * std::max(0.0, 1 - owner.drag * step));
    rigid.setAngularVelocity(spin);
}

// Each solid part weighs in by its volume, as a ball or as the box around it.
void Body::DistributeMass() {
    double volume = 0;
    btVector3 center = kZero;
    btVector3 spread = kZero;
    for (const Proxy* part : parts) {
        if (part->collider.isTrigger) continue;
        // The small addition keeps a flat part, such as a plane, from weighing nothing.
        const btVector3 extents = part->Extents() + btVector3{1, 1, 1} * 1e-6;
        // Extents are half sizes, so this is an eighth of the volume. The missing factor cancels
        // out in the divisions below.
        const double weight = extents.x() * extents.y() * extents.z() * (part->IsSphere() ? SIMD_PI / 6 : 1);
        const btVector3& place = part->Offset().getOrigin();
        const btMatrix3x3 axes = part->Offset().getBasis().scaled(extents);
        const btVector3 reach{axes[0].length2(), axes[1].length2(), axes[2].length2()};
        volume += weight;
        center += place * weight;
        // The mean squared distance from the middle is a fifth of the squared radius for a ball
        // and a third of the squared half size for a box. The square of the part's place shifts it
        // to the body's origin.
        spread += (reach / (part->IsSphere() ? 5 : 3) + place * place) * weight;
    }
    centerOfMass = volume > 0 ? center / volume : kZero;
    // Subtracting the squared centre moves the spread from the origin to the centre of mass. A
    // lone unit cube has a spread of 1/12 along each axis and so moments of 1/6.
    const btVector3 moments =
        volume > 0 ? Moments(spread / volume - centerOfMass * centerOfMass) : btVector3{1, 1, 1};
    const double mass = std::max(owner.mass, kLeastMass);
    rigid.setMassProps(mass, moments * mass);
}

void Body::Accelerate(double seconds) {
    if (!IsDynamic()) return;
    // The factor covers the old velocity too, so whatever an impulse or a contact gave along a
    // frozen axis is removed.
    rigid.setLinearVelocity((rigid.getLinearVelocity() + acceleration * seconds) * rigid.getLinearFactor());
    rigid.setAngularVelocity((rigid.getAngularVelocity() + angularAcceleration * seconds) *
                             rigid.getAngularFactor());
}

void Body::Advance(double seconds, double progress) {
    btTransform next;
    if (IsDynamic()) {
        rigid.predictIntegratedTransform(seconds, next);
    } else {
        // Blending from the fixed start, not from the last sub-step, adds up no rounding and ends
        // exactly on the goal at a progress of 1.
        next = Blend(start, goal, progress);
    }
    rigid.setCenterOfMassTransform(next);
    pose.SetCurrent(next * Translation(-centerOfMass));
}

}  // namespace engine::physics
