/*
 * Gives game code its handle on a rigid body, whose state lives in a physics::Body. Poses go
 * through the body's BodyPose, which keeps the object and the simulation in agreement. Velocities
 * are read and set on the Bullet body, while forces and torques are summed until the next step
 * uses them. Enabling and disabling only adds the body to the simulation or removes it, so its
 * state outlasts both.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

void FrozenAxes::Describe(Fields<FrozenAxes>& fields) {
    fields.Add("x", &FrozenAxes::x);
    fields.Add("y", &FrozenAxes::y);
    fields.Add("z", &FrozenAxes::z);
}

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::mass);
    fields.Add("drag", &RigidBody::drag);
    fields.Add("angularDrag", &RigidBody::angularDrag);
    fields.Add("maxAngularVelocity", &RigidBody::maxAngularVelocity);
    fields.Add("useGravity", &RigidBody::useGravity);
    fields.Add("isKinematic", &RigidBody::isKinematic);
    fields.Add("detectCollisions", &RigidBody::detectCollisions);
    fields.Add("interpolate", &RigidBody::interpolate);
    fields.Add("freezePosition", &RigidBody::freezePosition);
    fields.Add("freezeRotation", &RigidBody::freezeRotation);
}

// The body exists from construction on, so the other methods can use it before the component is
// enabled.
RigidBody::RigidBody() : body(std::make_unique<physics::Body>(*this)) {}

// Defined here because the unique_ptr needs the complete physics::Body to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    // A move under way is completed as a teleport, so its target isn't lost with the change of
    // mode. Stop then clears velocities and waiting pushes, which would otherwise carry over into
    // the new mode.
    body->pose.FinishMoves();
    body->Stop();
}

Vec3 RigidBody::Position() const {
    // Someone may have set the object's pose since the last step. That counts as a teleport and
    // has to be taken over before the pose is read, even in this const method.
    body->pose.FollowObject();
    return FromBullet(body->pose.Current().getOrigin());
}

Quat RigidBody::Rotation() const {
    body->pose.FollowObject();
    return FromBullet(body->pose.Current().getRotation());
}

void RigidBody::SetPosition(Vec3 position) {
    body->pose.Teleport(position);
}

void RigidBody::SetRotation(Quat rotation) {
    body->pose.Teleport(rotation);
}

void RigidBody::MovePosition(Vec3 position) {
    // A gradual move needs steps to carry it out, so a body that isn't running is put there at
    // once, as a dynamic one is.
    isKinematic&& IsRunning() ? body->pose.MoveTo(position) : SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    isKinematic&& IsRunning() ? body->pose.MoveTo(rotation) : SetRotation(rotation);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(body->rigid.getLinearVelocity());
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(body->rigid.getAngularVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A kinematic body's velocity is worked out from its move in each step, so a value set here
    // would be overwritten.
    if (!isKinematic) body->rigid.setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!isKinematic) body->rigid.setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic) body->forces.Add(force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!isKinematic) body->torques.Add(torque, mode);
}

void RigidBody::OnEnable() {
    physics::Simulation::Get().Add(*body);
}

void RigidBody::OnDisable() {
    physics::Simulation::Get().Remove(*body);
}

void RigidBody::OnRearranged() {
    physics::Simulation::Get().InvalidateBodyOrder();
}

}  // namespace engine
