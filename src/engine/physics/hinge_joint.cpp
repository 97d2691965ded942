/*
 * Keeps a hinge joint in the simulation while it is enabled, and reads its angle from there.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Add("anchor", &HingeJoint::anchor);
    fields.Add("axis", &HingeJoint::axis);
    fields.Add("useLimits", &HingeJoint::useLimits);
    fields.Add("minAngle", &HingeJoint::minAngle);
    fields.Add("maxAngle", &HingeJoint::maxAngle);
    fields.Add("useMotor", &HingeJoint::useMotor);
    fields.Add("motorVelocity", &HingeJoint::motorVelocity);
    fields.Add("motorForce", &HingeJoint::motorForce);
}

float HingeJoint::Angle() const {
    // The simulation is asked only while the joint runs, between OnEnable and OnDisable. At other
    // times the angle is 0, which can't be told from a joint that hasn't turned.
    return IsRunning() ? physics::Simulation::Get().HingeOf(*this).Angle() : 0;
}

void HingeJoint::OnEnable() {
    physics::Simulation::Get().Add(*this);
}

void HingeJoint::OnDisable() {
    physics::Simulation::Get().Remove(*this);
}

}  // namespace engine
