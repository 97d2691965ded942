#include "level_elements/behaviours/rotating.h"

namespace level_elements {

void AxleElement::Describe(Fields<AxleElement>& fields) {
    fields.Add("currentAngle", &AxleElement::currentAngle);
}

void AxleElement::Awake() {
    LevelElement::Awake();
    rigidbody = object.Get<RigidBody>();
}

void AxleElement::OnLevelReady() {
    rotateDirection = object.TransformDirection(localAxle);
    // Taken here, so that a reset before the first step has a pose to return to.
    inititalRotation = rigidbody->Rotation();
}

void AxleElement::OnWorldReset() {
    rigidbody->SetRotation(inititalRotation);
    currentAngle = 0;
    direction = 1;
}

void AxleElement::FixedUpdate() {
    if (IsStepPaused()) return;
    myTime.Tick();
    if (!isActive) return;
    if (std::exchange(init, false)) Initialize();
    Step();
}

void AxleElement::Initialize() {
    startTime = myTime.Now();
    rigidbody->SetKinematic(true);
}

void AxleElement::Turn(const Turning& turning) {
    if (!myTime.HasPassed(startTime, turning.startDelay)) return;
    currentAngle += Time::FixedDelta() * turning.rotationSpeed * direction;
    if (!turning.yoyoLoop) {
        // Whole turns are dropped, or the angle would grow too coarse for a step's share.
        currentAngle = std::fmod(currentAngle, 360.f);
    } else if (currentAngle * direction > turning.angleLimit) {
        direction = -direction;
    }
    rigidbody->MoveRotation(AngleAxis(currentAngle, rotateDirection) * inititalRotation);
}

void RotatingObstacle::Describe(Fields<RotatingObstacle>& fields) {
    fields.Inherit<AxleElement>();
    fields.Add("angleLimit", &RotatingObstacle::angleLimit);
    fields.Add("yoyoLoop", &RotatingObstacle::yoyoLoop);
    fields.Add("rotationSpeed", &RotatingObstacle::rotationSpeed);
    fields.Add("startDelay", &RotatingObstacle::startDelay);
}

}  // namespace level_elements
