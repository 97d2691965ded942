#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/hinge_joint.h"
#include "level_elements/behaviours/rotating.h"

namespace level_elements {

// A plank on an axle. It swings by itself, or else tilts under a load and levels out once it is left alone.
class PlatformBalance : public AxleElement, public ContactListener {
public:
    static void Describe(Fields<PlatformBalance>& fields);

    PlatformBalance() : AxleElement(kRight) {}

    float angleLimit = 15;
    bool autoMovement = false;
    float autoMovementSpeed = 10;  // degrees a second
    float autoMovementStartDelay = 0;

private:
    // Steps without a contact before the motor levels the plank.
    static constexpr int kSettlingSteps = 10;

    void Awake() override;
    void Initialize() override;
    void Step() override;
    void OnWorldReset() override;
    void OnCollisionEnter(const Collision&) override;
    void OnCollisionExit(const Collision&) override;

    void LevelOut();
    void SetFrozen(bool frozen);

    Ref<HingeJoint> hingeJoint;  // only while it tilts under loads
    int contacts = 0;
    bool activated = false;  // touched since the last wait began
    int wait = kSettlingSteps;
};

}  // namespace level_elements
