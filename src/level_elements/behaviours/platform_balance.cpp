/*
 * Runs a plank in one of two modes. With autoMovement the body stays kinematic and the base class
 * swings it; otherwise it hangs free on a hinge whose motor levels it. Collisions count contacts
 * and stop the motor, and the steps wait for the plank to settle before starting it again. A world
 * reset takes the hinge away, and the next active step builds a new one through Initialize.
 */
#include "level_elements/behaviours/platform_balance.h"

#include "framework/events/global_event_manager.h"

namespace level_elements {
namespace {

constexpr float kLevelWithin = 0.5f;  // degrees
constexpr float kForcePerDegree = 4;
constexpr float kMaxForce = 20;

}  // namespace

void PlatformBalance::Describe(Fields<PlatformBalance>& fields) {
    fields.Inherit<AxleElement>();
    fields.Add("angleLimit", &PlatformBalance::angleLimit);
    fields.Add("autoMovement", &PlatformBalance::autoMovement);
    fields.Add("autoMovementSpeed", &PlatformBalance::autoMovementSpeed);
    fields.Add("autoMovementStartDelay", &PlatformBalance::autoMovementStartDelay);
}

void PlatformBalance::Awake() {
    AxleElement::Awake();
    GlobalEventManager::GameFreezeEvent.Add(this, [this] { SetFrozen(true); });
    GlobalEventManager::GameUnfreezeEvent.Add(this, [this] { SetFrozen(false); });
}

void PlatformBalance::Initialize() {
    AxleElement::Initialize();
    // The base call has just made the body kinematic, as the driven swing needs; only a plank that
    // tilts under loads goes on to be freed.
    if (autoMovement) return;
    rigidbody->SetKinematic(false);
    hingeJoint = object.Add<HingeJoint>();
    hingeJoint->useLimits = true;
    hingeJoint->minAngle = -angleLimit;
    hingeJoint->maxAngle = angleLimit;
}

void PlatformBalance::Step() {
    if (autoMovement) {
        Turn({angleLimit, true, autoMovementSpeed, autoMovementStartDelay});
        return;
    }
    // The flag is cleared only in a step without contacts, which restarts the count. That same
    // step already raises wait to 1, so levelling begins in the tenth step without a contact.
    if (contacts == 0 && std::exchange(activated, false)) wait = 0;
    wait = std::min(wait + 1, kSettlingSteps);
    if (contacts == 0 && wait == kSettlingSteps) LevelOut();
}

void PlatformBalance::LevelOut() {
    const float angle = hingeJoint->Angle();
    hingeJoint->useMotor = std::abs(angle) > kLevelWithin;
    const float tilt = hingeJoint->useMotor ? std::abs(angle) : 0;
    // The speed grows with the square of the angle and points back to level. At 4 degrees the
    // velocity is -16 and the force 16; from 5 degrees on the force stays at 20. Within half a
    // degree tilt is 0 and the motor is off.
    hingeJoint->motorVelocity = -angle * tilt;
    hingeJoint->motorForce = std::min(kForcePerDegree * tilt, kMaxForce);
}

void PlatformBalance::OnCollisionEnter(const Collision&) {
    // A plank that swings by itself has no hinge, so its touches are not counted.
    if (!hingeJoint) return;
    hingeJoint->useMotor = false;
    activated = true;
    ++contacts;
}

void PlatformBalance::OnCollisionExit(const Collision&) {
    // A contact from before a reset ends after it.
    contacts = std::max(contacts - 1, 0);
}

void PlatformBalance::SetFrozen(bool frozen) {
    // Without its hinge a free plank would drop.
    if (hingeJoint) rigidbody->SetKinematic(frozen);
}

void PlatformBalance::OnWorldReset() {
    // The body is made kinematic before its hinge goes, so it cannot drop in between, and the base
    // call then restores its rotation.
    rigidbody->SetKinematic(true);
    if (hingeJoint) hingeJoint->RemoveNow();
    AxleElement::OnWorldReset();
    contacts = 0;
    wait = 0;
    activated = false;
}

}  // namespace level_elements
