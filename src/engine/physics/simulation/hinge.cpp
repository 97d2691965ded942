/*
 * Ties a body to the fixed ground with a constraint that leaves one turn free. BeginStep rebuilds
 * it when the joint's body has changed, then copies in the current limits and motor; Angle
 * compares the body's rotation with the frames that TakeHold stored.
 */
#include "engine/physics/simulation/hinge.h"

#include "engine/scene/object.h"

namespace engine::physics {
namespace {

// The library numbers a joint's three slides first, then its turns.
constexpr int kTurnAboutX = 3;

}  // namespace

btTypedConstraint* Hinge::BeginStep() {
    Body* body = Body::Of(joint.object.Get<RigidBody>());
    if (!body) return nullptr;
    if (held.Get() != &body->owner) TakeHold(*body);
    if (!body->IsDynamic()) return nullptr;

    // The library measures a body's frame from its centre of mass, but onBody starts at the
    // object's origin. This also replaces the unshifted frame from TakeHold.
    constraint->setFrames(Translation(-body->CenterOfMass()) * onBody, inWorld);
    if (joint.useLimits) {
        constraint->setLimit(kTurnAboutX, Radians(joint.minAngle), Radians(joint.maxAngle));
    } else {
        constraint->setLimit(kTurnAboutX, 1, -1);  // crossed limits mean none
    }
    constraint->enableMotor(kTurnAboutX, joint.useMotor);
    constraint->setTargetVelocity(kTurnAboutX, Radians(joint.motorVelocity));
    constraint->setMaxMotorForce(kTurnAboutX, joint.motorForce);
    return constraint.get();
}

float Hinge::Angle() const {
    if (!held) return 0;
    // For a turn about x these two entries are its sine and cosine: 0.5 and 0.866 give 30 degrees.
    const btMatrix3x3 turn =
        inWorld.getBasis().transposeTimes(btMatrix3x3{ToBullet(held->Rotation())} * onBody.getBasis());
    return Degrees(static_cast<float>(std::atan2(turn[2].y(), turn[1].y())));
}

void Hinge::TakeHold(Body& body) {
    held = body.owner;
    onBody = btTransform{ToBullet(FromToRotation(kRight, joint.axis)),
                         ToBullet(joint.anchor * joint.object.WorldScale())};
    inWorld = body.pose.Current() * onBody;
    constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(body.rigid, Body::Ground(), onBody, inWorld);
    for (int freedom = 0; freedom < 6; ++freedom) constraint->setLimit(freedom, 0, 0);
}

}  // namespace engine::physics
