/*
 * Makes a flap a free body on a hinge once its level is ready, and on a world reset returns it to
 * its recorded pose and sets it up again.
 */
#include "level_elements/behaviours/platform_hinge.h"

namespace level_elements {
namespace {

constexpr float kMaxTipSpeed = 12.5f;

}  // namespace

void PlatformHinge::Describe(Fields<PlatformHinge>& fields) {
    fields.Add("width", &PlatformHinge::width);
    fields.Add("platformLenght", &PlatformHinge::platformLenght);
    fields.Add("anchor", &PlatformHinge::anchor);
}

void PlatformHinge::SetDynamics() {
    initialPosition = object.Position();
    initialRotation = object.Rotation();
    rigidbody_ = object.GetOrAdd<RigidBody>();
    // The mass follows the area: a flap of 2 by 3 weighs 6.
    rigidbody_->mass = width * platformLenght;
    // Tip speed is spin times length, so a longer flap may spin less: a length of 5 allows 2.5
    // radians a second.
    rigidbody_->maxAngularVelocity = kMaxTipSpeed / platformLenght;
    rigidbody_->SetKinematic(false);
    joint_ = object.GetOrAdd<HingeJoint>();
    joint_->anchor = anchor;
}

void PlatformHinge::OnWorldReset() {
    // The body is stopped and kept, since the flap's sound listens to it.
    joint_->RemoveNow();
    rigidbody_->SetKinematic(true);
    rigidbody_->SetPosition(initialPosition);
    rigidbody_->SetRotation(initialRotation);
    // This records the pose anew, so the old pose has to be restored first, or the tipped one
    // would become the start for later resets.
    SetDynamics();
}

}  // namespace level_elements
