#include "engine/physics/simulation/body_pose.h"

#include "engine/core/time.h"

namespace engine::physics {
namespace {

// Re-parenting changes a pose by rounding, which must not count as a teleport.
constexpr float kPositionTolerance = 1e-4f;
constexpr float kRotationTolerance = 1e-6f;

// Frames and steps don't keep time with each other. Moves made in frames therefore all arrive equally late,
// by enough that every step has a target ahead of it; a steady tween then gives a steady velocity.
double ArrivalTime() {
    return Time::Now() + (Time::InFixedStep() ? 0 : std::max(Time::Delta(), Time::FixedDelta()));
}

// The share of the remaining way that this step covers.
double ShareOfStep(double arrival, double step) {
    const double timeAfterStep = arrival - Time::Now();
    return timeAfterStep < kTimeTolerance ? 1 : step / (step + timeAfterStep);
}

}  // namespace

btTransform Blend(const btTransform& from, const btTransform& to, double fraction) {
    if (fraction >= 1) return to;
    btTransform pose{from.getBasis(), from.getOrigin() + (to.getOrigin() - from.getOrigin()) * fraction};
    if (from.getBasis() == to.getBasis()) return pose;
    pose.setRotation(from.getRotation().slerp(to.getRotation(), fraction));
    return pose;
}

void BodyPose::FollowObject() {
    if (Distance(object.Position(), objectPosition) > kPositionTolerance) JumpTo(ToBullet(object.Position()));
    if (glm::length(object.Rotation() - objectRotation) > kRotationTolerance)
        JumpTo(ToBullet(object.Rotation()));
}

void BodyPose::Teleport(Vec3 position) {
    object.SetPosition(position);
    JumpTo(ToBullet(position));
}

void BodyPose::Teleport(Quat rotation) {
    object.SetRotation(rotation);
    JumpTo(ToBullet(rotation));
}

void BodyPose::JumpTo(const btVector3& position) {
    for (btTransform* pose : {&current, &previous, &shown}) pose->setOrigin(position);
    objectPosition = object.Position();
    move.reset();
}

void BodyPose::JumpTo(const btQuaternion& rotation) {
    for (btTransform* pose : {&current, &previous, &shown}) pose->setRotation(rotation);
    objectRotation = object.Rotation();
    turn.reset();
}

void BodyPose::MoveTo(Vec3 position) {
    FollowObject();
    move = {position, ArrivalTime()};
}

void BodyPose::MoveTo(Quat rotation) {
    FollowObject();
    turn = {rotation, ArrivalTime()};
}

void BodyPose::FinishMoves() {
    FollowObject();
    if (move) Teleport(move->target);
    if (turn) Teleport(turn->target);
}

btTransform BodyPose::BeginStep(double step) {
    previous = current;
    btTransform goal = current;
    if (move) {
        const double share = ShareOfStep(move->arrival, step);
        goal.setOrigin(current.getOrigin().lerp(ToBullet(move->target), share));
        // A belt is put back and moved home in every step, and must be seen to stand still.
        if (goal.getOrigin().distance(settled) < kPositionTolerance) previous.setOrigin(goal.getOrigin());
        if (share == 1) move.reset();
    }
    if (turn) {
        const double share = ShareOfStep(turn->arrival, step);
        goal.setBasis(Blend(current, btTransform{ToBullet(turn->target)}, share).getBasis());
        if (share == 1) turn.reset();
    }
    return goal;
}

void BodyPose::Show(double fraction, bool mayRest) {
    const btTransform pose = Blend(previous, current, fraction);
    if (mayRest && pose == shown) return;
    shown = pose;
    object.SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    objectPosition = object.Position();
    objectRotation = object.Rotation();
}

}  // namespace engine::physics
